/*
 * Builds the modal pick-one dialog, which answers its caller through two values: the modal result
 * says whether the user accepted, and Tag holds the chosen index. OK and a double-click on the
 * list both write the index, while Cancel has no handler and leaves Tag as it was. A caller fills
 * in the caption, prompt and list before running the dialog and reads Tag afterwards.
 */
#include "Pickone.h"

#include "ui/TBevel.h"
#include "ui/TButton.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"

TFPickOne* FPickOne = nullptr;

TFPickOne::TFPickOne()
{
    SetName(QStringLiteral("FPickOne"));
    SetCaption(QStringLiteral("Pick One"));
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientSize(224, 145);

    Bevel1 = new ui::TBevel(this);
    Bevel1->SetName(QStringLiteral("Bevel1"));
    Bevel1->SetBounds(8, 8, 209, 129);
    Bevel1->SetShape(ui::bsFrame);

    Prompt = new ui::TLabel(this);
    Prompt->SetName(QStringLiteral("Prompt"));
    Prompt->SetBounds(16, 24, 90, 13);
    Prompt->SetCaption(QStringLiteral("Select From List"));

    OKBtn = new ui::TButton(this);
    OKBtn->SetName(QStringLiteral("OKBtn"));
    OKBtn->SetBounds(24, 48, 75, 27);
    OKBtn->SetCaption(QStringLiteral("OK"));
    OKBtn->SetModalResult(ui::mrOk);
    OKBtn->SetDefault(true);

    CancelBtn = new ui::TButton(this);
    CancelBtn->SetName(QStringLiteral("CancelBtn"));
    CancelBtn->SetBounds(24, 88, 75, 27);
    CancelBtn->SetCaption(QStringLiteral("Cancel"));
    CancelBtn->SetModalResult(ui::mrCancel);
    CancelBtn->SetCancel(true);

    ListBox = new ui::TListBox(this);
    ListBox->SetName(QStringLiteral("ListBox"));
    ListBox->SetAccessibleName(QStringLiteral("Choices"));
    ListBox->SetBounds(120, 24, 81, 105);
    ListBox->SetItemHeight(13);
    Prompt->SetFocusControl(ListBox);

    // The same value the click handlers store when no entry is selected. BFormatClick puts 1 here
    // first and, while the header is hidden, reads it back without running the dialog.
    SetTag(-1);
    SetActiveControl(OKBtn);

    OKBtn->OnClick = [this](ui::TObject* sender) { OKBtnClick(sender); };
    ListBox->OnDblClick = [this](ui::TObject* sender) { ListBoxDblClick(sender); };
}

void TFPickOne::OKBtnClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    SetTag(ListBox->SelectedIndex());
}

void TFPickOne::ListBoxDblClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    SetTag(ListBox->SelectedIndex());
    // OKBtn carries its own modal result, but the list has none, so the double-click must set it
    // here.
    SetModalResult(ui::mrOk);
}

TFPickOne::~TFPickOne()
{
    if (FPickOne == this)
        FPickOne = nullptr;
}
