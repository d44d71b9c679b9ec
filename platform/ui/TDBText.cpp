/*
 * Shows the bound field's display text as the label's caption, or an empty caption without a
 * field.
 */
#include "ui/TDBText.h"

#include "db/TField.h"

namespace ui {

TDBText::TDBText(TWinControl* parent) : TLabel(parent)
{
    SetAutoSize(false);
}

void TDBText::ShowField()
{
    const db::TField* field = Field();
    SetCaption(field ? field->DisplayText() : QString());
}

} // namespace ui
