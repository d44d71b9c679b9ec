#pragma once
// The open-file dialog: it shows host folders and hands the program the DOS name of the file
// chosen. FileName keeps the last choice, so the next showing starts on it.
#include "ui/TComponent.h"
#include "ui/TDialogService.h"

#include <QString>

namespace ui {

enum TFileEditStyle { fsEdit, fsComboBox };

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(QObject* owner);

    QString DefaultExt() const { return m_defaultExt; }
    void SetDefaultExt(const QString& extension) { m_defaultExt = extension; }
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }
    // "Vestrio Files|*.vtr": description and pattern pairs.
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& filter) { m_filter = filter; }
    QString InitialDir() const { return m_initialDir; }
    void SetInitialDir(const QString& directory) { m_initialDir = directory; }
    TOpenOptions Options() const { return m_options; }
    void SetOptions(TOpenOptions options) { m_options = options; }
    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    TFileEditStyle FileEditStyle() const { return m_fileEditStyle; }
    void SetFileEditStyle(TFileEditStyle style) { m_fileEditStyle = style; }

    // True when a file was chosen; FileName then holds its full DOS path.
    bool Execute();

protected:
    virtual bool Saves() const { return false; }

private:
    QString m_defaultExt;
    QString m_fileName;
    QString m_filter;
    QString m_initialDir;
    TOpenOptions m_options;
    QString m_title;
    TFileEditStyle m_fileEditStyle = fsEdit;
};

} // namespace ui
