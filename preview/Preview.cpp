/*
 * Builds the report preview window and connects its events; the handlers' bodies do the filtering,
 * formatting, painting and printing. A report fills Header and StringGrid before the form is
 * shown, and FormActivate then copies the rows to HoldGrid. From there the group filter rebuilds
 * StringGrid out of HoldGrid, while painting and printing read StringGrid, so a print holds just
 * the rows that the filter kept.
 */
#include "Preview.h"

#include "ui/TBitBtn.h"
#include "ui/TBitmap.h"
#include "ui/TButton.h"
#include "ui/TFontDialog.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TPrintDialog.h"
#include "ui/TStringGrid.h"

TFPreview* FPreview = nullptr;

namespace {

// Button is TButton or TBitBtn, and returning the concrete type lets the constructor call SetGlyph
// on the result. Each button is 70 pixels wide, so x goes up in steps of 70 and the six end at
// 420, inside the client width of 433.
template <class Button>
Button* MakeButton(ui::TPanel* bar, const char* name, int x, const char* caption)
{
    auto* button = new Button(bar);
    button->SetName(QString::fromLatin1(name));
    button->SetBounds(x, 0, 70, 25);
    button->Font() = ui::TFont(QStringLiteral("MS Sans Serif"), 11);
    button->SetCaption(QString::fromLatin1(caption));
    return button;
}

} // namespace

TFPreview::TFPreview()
{
    SetName(QStringLiteral("FPreview"));
    SetCaption(QStringLiteral("Preview Report"));
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poScreenCenter);
    SetClientSize(433, 221);

    PanelGrid = new ui::TPanel(this);
    PanelGrid->SetName(QStringLiteral("PanelGrid"));
    PanelGrid->SetAlign(ui::alClient);
    PanelGrid->SetBevelInner(ui::bvLowered);
    PanelGrid->SetBevelWidth(2);
    PanelGrid->SetBorderWidth(1);
    PanelGrid->SetBorderStyle(ui::bsSingle);

    SpeedPanel = new ui::TPanel(PanelGrid);
    SpeedPanel->SetName(QStringLiteral("SpeedPanel"));
    SpeedPanel->SetHeight(24);
    SpeedPanel->SetAlign(ui::alTop);
    SpeedPanel->SetBevelInner(ui::bvLowered);
    SpeedPanel->SetAccessibleName(QStringLiteral("Preview commands"));

    // Made in their tab order.
    BExpand = MakeButton<ui::TButton>(SpeedPanel, "BExpand", 0, "Expand");
    BHeader = MakeButton<ui::TButton>(SpeedPanel, "BHeader", 70, "Hide Header");
    BFormat = MakeButton<ui::TBitBtn>(SpeedPanel, "BFormat", 210, "Format");
    BPrint = MakeButton<ui::TBitBtn>(SpeedPanel, "BPrint", 280, "Print");
    BPrint->SetGlyph(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Print));
    BPrint->SetDefault(true);
    BPrint->SetModalResult(ui::mrOk);
    BExit = MakeButton<ui::TBitBtn>(SpeedPanel, "BExit", 350, "Exit");
    BExit->SetGlyph(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Exit));
    BExit->SetCancel(true);
    BExit->SetModalResult(ui::mrCancel);
    // Made last, so it ends the tab order although it sits third from the left, between Hide
    // Header and Format. It starts hidden, and FormActivate applies the group filter only while it
    // is visible.
    BFilter = MakeButton<ui::TButton>(SpeedPanel, "BFilter", 140, "Filters");
    BFilter->SetVisible(false);

    HeaderPanel = new ui::TPanel(PanelGrid);
    HeaderPanel->SetName(QStringLiteral("HeaderPanel"));
    HeaderPanel->SetHeight(64);
    HeaderPanel->SetAlign(ui::alTop);
    HeaderPanel->SetBevelOuter(ui::bvNone);

    // FormActivate shows this strip only when the grid's drawn rows are exactly as high as its
    // client area.
    PanelFill = new ui::TPanel(HeaderPanel);
    PanelFill->SetName(QStringLiteral("PanelFill"));
    PanelFill->SetWidth(17);
    PanelFill->SetAlign(ui::alRight);
    PanelFill->SetBevelOuter(ui::bvNone);
    PanelFill->SetBorderStyle(ui::bsSingle);

    Header = new ui::TMemo(HeaderPanel);
    Header->SetName(QStringLiteral("Header"));
    Header->SetAccessibleName(QStringLiteral("Report header"));
    Header->SetAlign(ui::alClient);
    Header->SetAlignment(ui::taCenter);
    Header->SetBorderStyle(ui::bsNone);
    Header->Font() = ui::TFont(QStringLiteral("Arial"), 16, ui::fsBold);
    Header->Font().SetColor(ui::clNavy);

    StringGrid = new ui::TStringGrid(PanelGrid);
    StringGrid->SetName(QStringLiteral("StringGrid"));
    StringGrid->SetAccessibleName(QStringLiteral("Report rows"));
    StringGrid->SetAlign(ui::alClient);
    StringGrid->SetBorderStyle(ui::bsNone);
    StringGrid->SetDefaultDrawing(false);
    StringGrid->SetOptions(ui::TGridOptions(ui::goRowSelect) | ui::goTabs | ui::goThumbTracking);
    StringGrid->SetScrollBars(ui::ssBoth);
    // With no fixed rows, row 0 is already a report row; ApplyGroupFilter and PrintCopy both count
    // from 0.
    StringGrid->SetFixedRows(0);
    StringGrid->SetFixedCols(0);
    StringGrid->SetRowCount(20);
    StringGrid->SetColCount(5);
    StringGrid->SetDefaultRowHeight(20);
    // Screen pixels, which PrintCopy scales for the paper. With 96 pixels per inch on the screen
    // and 600 on the printer the scale is 6.25, so the first column takes 62 * 6.25 = 387.5,
    // rounded to 388.
    const int widths[] = {62, 74, 80, 80, 80};
    for (int col = 0; col < 5; ++col)
        StringGrid->SetColumnWidth(col, widths[col]);
    ui::TFont gridFont(QStringLiteral("Arial"), 11);
    gridFont.SetPitch(ui::fpFixed);
    StringGrid->Font() = gridFont;

    // A store that stays hidden. TakeHoldCopy sets its row count and fills it, and
    // ApplyGroupFilter reads it back, so a group that was filtered out can return. Its five
    // columns match the most that the filter copies.
    HoldGrid = new ui::TStringGrid(PanelGrid);
    HoldGrid->SetName(QStringLiteral("HoldGrid"));
    HoldGrid->SetVisible(false);
    HoldGrid->SetFixedRows(0);
    HoldGrid->SetFixedCols(0);
    HoldGrid->SetColCount(5);
    HoldGrid->SetScrollBars(ui::ssNone);

    PrintDialog1 = new ui::TPrintDialog(this);
    PrintDialog1->SetName(QStringLiteral("PrintDialog1"));
    FontDialog = new ui::TFontDialog(this);
    FontDialog->SetName(QStringLiteral("FontDialog"));
    // BFormatClick replaces this with the header's or the grid's font before the dialog opens,
    // unless no entry was picked.
    FontDialog->Font() = ui::TFont(QStringLiteral("System"), 13);
    FontDialog->SetEffects(true);
    FontDialog->SetMinFontSize(6);
    FontDialog->SetMaxFontSize(20);
    FontDialog->SetLimitSize(false);

    SetActiveControl(StringGrid);

    // Attached last, when the controls that the handlers use exist. BExit gets no handler because
    // its modal result is enough to leave the preview.
    OnActivate = [this](ui::TObject* sender) { FormActivate(sender); };
    BExpand->OnClick = [this](ui::TObject* sender) { BExpandClick(sender); };
    BHeader->OnClick = [this](ui::TObject* sender) { BHeaderClick(sender); };
    BFilter->OnClick = [this](ui::TObject* sender) { BFilterClick(sender); };
    BFormat->OnClick = [this](ui::TObject* sender) { BFormatClick(sender); };
    BPrint->OnClick = [this](ui::TObject* sender) { BPrintClick(sender); };
    StringGrid->OnDrawCell = [this](ui::TObject* sender, int col, int row, const ui::TRect& rect,
                                    ui::TGridDrawState state) {
        StringGridDrawCell(sender, col, row, rect, state);
    };
    StringGrid->OnDblClick = [this](ui::TObject* sender) { StringGridDblClick(sender); };
}

TFPreview::~TFPreview()
{
    // Destroying some other instance must not clear the pointer to the shared one.
    if (FPreview == this)
        FPreview = nullptr;
}
