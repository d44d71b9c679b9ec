#pragma once
// The program's file dialog: Qt's folder view and name box, with the typed name read the way
// the program reads names (DOS paths, any case, relative to the folder shown) and the questions
// it asks put through the dialog service.
#include "ui/TDialogService.h"

#include <QFileDialog>

#include <optional>

class QLineEdit;

namespace ui::detail {

class FileDialogWindow : public QFileDialog {
public:
    FileDialogWindow(QWidget* parent, const FileDialogRequest& request, TDialogService& dialogs);

    // The chosen file's DOS path once the dialog was accepted.
    std::optional<QString> Chosen() const { return m_chosen; }
    QLineEdit* NameEdit() const { return m_nameEdit; }
    // The folder shown, as a DOS path.
    QString Folder() const;

    // Reads the name box, as Enter and the Open/Save button do.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NameEdited(const QString& text);

    FileDialogRequest m_request;
    TDialogService& m_dialogs;
    QLineEdit* m_nameEdit = nullptr;
    std::optional<QString> m_chosen;
};

} // namespace ui::detail
