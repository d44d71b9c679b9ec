/*
 * A Qt dialog bound by reference to one TFindDialog, which must stay alive while the window uses
 * it; ShowState takes the text and options together, and the accessors hand out widgets the window
 * keeps.
 */
#pragma once
// The window of a find dialog.
#include "ui/TFindDialog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui::detail {

class FindWindow : public QDialog {
public:
    FindWindow(TFindDialog& dialog, QWidget* parent);

    void ShowState(const QString& text, TFindOptions options);
    QLineEdit* TextEdit() const { return m_text; }
    QPushButton* FindButton() const { return m_find; }

private:
    TFindOptions ChosenOptions() const;

    TFindDialog& m_dialog;
    QLineEdit* m_text;
    QCheckBox* m_wholeWord;
    QCheckBox* m_matchCase;
    QRadioButton* m_up;
    QRadioButton* m_down;
    QPushButton* m_find;
};

} // namespace ui::detail
