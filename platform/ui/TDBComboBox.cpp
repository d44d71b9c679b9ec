/*
 * Carries text between a combo box and its field: ShowField reads the field, and StoreValue writes
 * the pick back.
 */
#include "ui/TDBComboBox.h"

#include "db/TField.h"

#include <QComboBox>

namespace ui {

TDBComboBox::TDBComboBox(TWinControl* parent) : TComboBox(parent)
{
    UpdateAllowed();
}

void TDBComboBox::UpdateAllowed()
{
    // A closed dataset or a read-only field leaves nothing to pick.
    Widget()->setEnabled(Enabled() && CanModify());
}

void TDBComboBox::ShowField()
{
    const db::TField* field = Field();
    SetText(field ? field->StringValue() : QString());
}

void TDBComboBox::StoreValue(db::TField& field)
{
    field.SetStringValue(Text());
}

void TDBComboBox::UserChanged()
{
    // Remembered because starting the edit may show the field's old text again; the pick is then
    // put back.
    const QString chosen = Text();
    if (!BeginUserEdit())
        return;
    if (Text() != chosen)
        SetText(chosen);
    TComboBox::UserChanged();
}

void TDBComboBox::FocusLeft()
{
    HandOver();
}

} // namespace ui
