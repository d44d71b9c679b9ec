/*
 * Links a line edit to a field. Text set by ShowField is marked by m_showing, so only other
 * changes start an edit of the dataset; leaving the edit hands the text over, and Esc drops it.
 */
#include "ui/TDBEdit.h"

#include "db/TField.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

TDBEdit::TDBEdit(TWinControl* parent) : TEdit(parent)
{
    UpdateAllowed();
}

void TDBEdit::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    UpdateAllowed();
}

void TDBEdit::UpdateAllowed()
{
    auto* edit = static_cast<QLineEdit*>(Widget());
    edit->setReadOnly(m_readOnly || !CanModify());
    const db::TField* field = Field();
    // Zero means no limit. A string field of size 20 with an own limit of 10 gives 10, with 30 or
    // 0 it gives 20; other field types leave just the own limit.
    int size = field && field->DataType() == db::ftString ? field->Size() : 0;
    if (m_ownMaxLength > 0 && (size == 0 || m_ownMaxLength < size))
        size = m_ownMaxLength;
    // The base version is called because this class's SetMaxLength would overwrite the own limit
    // and call back here.
    if (size != MaxLength())
        TEdit::SetMaxLength(size);
}

void TDBEdit::SetMaxLength(int length)
{
    m_ownMaxLength = std::max(0, length);
    UpdateAllowed();
}

void TDBEdit::ShowField()
{
    const db::TField* field = Field();
    QString text;
    if (field)
        text = HasFocus() ? field->EditText() : field->DisplayText();
    m_showing = true;
    SetText(text);
    SetModified(false);
    m_showing = false;
}

void TDBEdit::StoreValue(db::TField& field)
{
    field.SetFromText(Text());
}

void TDBEdit::TextChanged()
{
    if (!m_showing && !m_readOnly)
        BeginUserEdit();
    TEdit::TextChanged();
}

void TDBEdit::FocusEntered()
{
    // Switches to the edit form of the text, but never over something the user has typed.
    if (!UserModified())
        ShowField();
}

void TDBEdit::FocusLeft()
{
    try {
        HandOver();
    } catch (...) {
        // The text that the field refused stays in front of the user.
        SelectAll();
        if (CanFocus())
            TakeFocus();
        throw;
    }
    if (!UserModified())
        ShowField();
}

bool TDBEdit::WidgetEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && UserModified()) {
        // Esc gives back the field's value; showing it runs the program's OnChange.
        RunFromQt([this] {
            ForgetUserEdit();
            ShowField();
        });
        return true;
    }
    return TEdit::WidgetEvent(event);
}

} // namespace ui
