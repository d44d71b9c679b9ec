/*
 * Builds the filter dialog in code: a two-column grid whose narrow second column holds marks, with
 * OK, Cancel and Help beside it. A click in the grid goes to SGIncludeClick, which flips the mark
 * of the current row. The marks live in the grid's cells and nowhere else in the form.
 */
#include "Filters.h"

#include "ui/TBevel.h"
#include "ui/TButton.h"
#include "ui/TLabel.h"
#include "ui/TStringGrid.h"

// The constructor does not set this pointer; the destructor clears it if it points to the form
// being destroyed.
TFFilters* FFilters = nullptr;

namespace {

// The buttons share one column and size, so only y differs: steps of 32 with a height of 27 leave
// 5 pixels between them.
ui::TButton* MakeButton(ui::TForm* form, const char* name, int y, const char* caption, int result)
{
    auto* button = new ui::TButton(form);
    button->SetName(QString::fromLatin1(name));
    button->SetBounds(300, y, 77, 27);
    button->SetCaption(QString::fromLatin1(caption));
    button->SetModalResult(result);
    return button;
}

} // namespace

TFFilters::TFFilters()
{
    SetName(QStringLiteral("FFilters"));
    SetCaption(QStringLiteral("Filters"));
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientSize(388, 179);

    Bevel1 = new ui::TBevel(this);
    Bevel1->SetName(QStringLiteral("Bevel1"));
    Bevel1->SetBounds(8, 8, 281, 161);
    Bevel1->SetShape(ui::bsFrame);

    Label1 = new ui::TLabel(this);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetBounds(16, 16, 60, 13);
    Label1->SetCaption(QStringLiteral("Include:"));

    SGInclude = new ui::TStringGrid(this);
    SGInclude->SetName(QStringLiteral("SGInclude"));
    SGInclude->SetBounds(16, 32, 129, 97);
    SGInclude->SetColCount(2);
    SGInclude->SetFixedCols(0);
    SGInclude->SetDefaultRowHeight(16);
    // The two columns take 106 + 20 = 126 of the grid's 129 pixels, so both fit without a scroll
    // bar.
    SGInclude->SetColumnWidth(0, 106);
    SGInclude->SetColumnWidth(1, 20);
    SGInclude->SetScrollBars(ui::ssNone);
    SGInclude->SetOptions(ui::TGridOptions(ui::goFixedVertLine) | ui::goFixedHorzLine
                          | ui::goVertLine | ui::goHorzLine);
    Label1->SetFocusControl(SGInclude);

    OKBtn = MakeButton(this, "OKBtn", 8, "OK", ui::mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = MakeButton(this, "CancelBtn", 40, "Cancel", ui::mrCancel);
    CancelBtn->SetCancel(true);
    // No help topic: pressing it does nothing.
    HelpBtn = MakeButton(this, "HelpBtn", 72, "&Help", ui::mrNone);
    SetActiveControl(OKBtn);

    SGInclude->OnClick = [this](ui::TObject* sender) { SGIncludeClick(sender); };
}

void TFFilters::SGIncludeClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    // Only the mark column reacts; a click on the text beside it changes nothing.
    if (SGInclude->CurrentColumn() != 1)
        return;
    const int row = SGInclude->CurrentRow();
    // Anything but exactly "X" counts as unmarked, so an empty cell gets its mark on the first
    // click. Clearing writes a space, not an empty text, so code reading the marks must compare
    // with "X".
    const bool marked = SGInclude->CellText(1, row) == QLatin1String("X");
    SGInclude->SetCellText(1, row, marked ? QStringLiteral(" ") : QStringLiteral("X"));
}

TFFilters::~TFFilters()
{
    // Destroying another instance must not clear a pointer to a form still in use.
    if (FFilters == this)
        FFilters = nullptr;
}
