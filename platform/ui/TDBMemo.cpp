#include "ui/TDBMemo.h"

#include "db/TField.h"

#include <QTextEdit>

namespace ui {

TDBMemo::TDBMemo(TWinControl* parent) : TMemo(parent)
{
    UpdateAllowed();
}

void TDBMemo::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    UpdateAllowed();
}

void TDBMemo::UpdateAllowed()
{
    static_cast<QTextEdit*>(Widget())->setReadOnly(m_readOnly || !CanModify());
}

void TDBMemo::ShowField()
{
    const db::TField* field = Field();
    m_showing = true;
    SetText(field ? field->StringValue() : QString());
    SetModified(false);
    m_showing = false;
}

void TDBMemo::StoreValue(db::TField& field)
{
    field.SetStringValue(Text());
}

void TDBMemo::TextChanged()
{
    if (!m_showing && !m_readOnly)
        BeginUserEdit();
    TMemo::TextChanged();
}

void TDBMemo::FocusLeft()
{
    HandOver();
}

} // namespace ui
