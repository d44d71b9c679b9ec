// The designs of the preview and its dialogs: what a report and the preview's commands rely on
// finding when the windows are made.
#include "preview/Filters.h"
#include "preview/Pickone.h"
#include "preview/Preview.h"
#include "preview/Printing.h"
#include "support/UiTest.h"
#include "ui/TBitBtn.h"
#include "ui/TButton.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TStringGrid.h"

using PreviewLayout = testsupport::UiTest;

TEST_F(PreviewLayout, PreviewHasItsDesignedButtonsHeaderAndGrid)
{
    // Built directly, with no report put into it, so every value below is the design's own.
    TFPreview preview;
    EXPECT_EQ(preview.Caption(), "Preview Report");
    EXPECT_EQ(preview.ClientWidth(), 433);
    EXPECT_EQ(preview.ClientHeight(), 221);

    // The result decides what a click does to the preview: mrNone leaves it open, any other value
    // closes it with that result.
    struct ButtonCase {
        ui::TButton* button;
        int x;
        const char* caption;
        bool visible;
        int result;
    };
    // Buttons are 70 wide and stand edge to edge, so each x is 70 times its position. Filters is
    // the only one hidden; a report with groups has to show it, and the preview filters at showing
    // only when it is visible.
    const ButtonCase buttons[] = {
        {preview.BExpand, 0, "Expand", true, ui::mrNone},
        {preview.BHeader, 70, "Hide Header", true, ui::mrNone},
        {preview.BFilter, 140, "Filters", false, ui::mrNone},
        {preview.BFormat, 210, "Format", true, ui::mrNone},
        {preview.BPrint, 280, "Print", true, ui::mrOk},
        {preview.BExit, 350, "Exit", true, ui::mrCancel},
    };
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->Left(), b.x);
        EXPECT_EQ(b.button->Width(), 70);
        EXPECT_EQ(b.button->Height(), 25);
        EXPECT_EQ(b.button->Caption(), QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button->Visible(), b.visible);
        EXPECT_EQ(b.button->ModalResult(), b.result);
    }
    // Enter acts as Print and Esc as Exit, whichever control of the preview has the focus, unless
    // that control takes the key itself.
    EXPECT_TRUE(preview.BPrint->Default());
    EXPECT_TRUE(preview.BExit->Cancel());

    EXPECT_EQ(preview.HeaderPanel->Height(), 64);
    EXPECT_EQ(preview.PanelFill->Width(), 17);
    EXPECT_EQ(preview.Header->Alignment(), ui::taCenter);
    EXPECT_EQ(preview.Header->Font().Name(), "Arial");
    EXPECT_EQ(preview.Header->Font().Height(), 16);
    EXPECT_TRUE(preview.Header->Font().Style().testFlag(ui::fsBold));
    EXPECT_EQ(preview.Header->Font().Color(), ui::clNavy);

    const ui::TStringGrid& grid = *preview.StringGrid;
    EXPECT_EQ(grid.RowCount(), 20);
    EXPECT_EQ(grid.ColCount(), 5);
    // No fixed rows or columns: row 0 is already a report row, and reports fill the grid from
    // there.
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.DefaultRowHeight(), 20);
    const int widths[] = {62, 74, 80, 80, 80};
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(grid.ColumnWidth(col), widths[col]) << col;
    // The grid leaves painting to the preview's own cell drawing, which decides what is painted
    // white and lets pictures reach beyond their cell.
    EXPECT_FALSE(grid.DefaultDrawing());
    EXPECT_TRUE(grid.Options().testFlag(ui::goRowSelect));
    EXPECT_FALSE(grid.Options().testFlag(ui::goEditing));
    EXPECT_FALSE(grid.Options().testFlag(ui::goVertLine));
    EXPECT_EQ(grid.Font().Name(), "Arial");
    EXPECT_EQ(grid.Font().Height(), 11);
    EXPECT_EQ(grid.Font().Pitch(), ui::fpFixed);
    // The grid has the focus at the start, so the keyboard moves through the report at once.
    EXPECT_EQ(preview.ActiveControl(), preview.StringGrid);

    // The hold copy is never meant to be seen, and its columns and fixed rows agree with the
    // visible grid, so cells correspond one to one between the two.
    EXPECT_FALSE(preview.HoldGrid->Visible());
    EXPECT_EQ(preview.HoldGrid->ColCount(), 5);
    EXPECT_EQ(preview.HoldGrid->FixedRows(), 0);
    EXPECT_FALSE(preview.Expanded);
    // An empty name marks an unused group, which gets no row in the Filters dialog.
    EXPECT_TRUE(preview.GroupNames[0].isEmpty());
}

TEST_F(PreviewLayout, PrintingWindowStaysOnTopWithCancelFocused)
{
    TFPrinting printing;
    EXPECT_EQ(printing.Caption(), "Printing...");
    EXPECT_EQ(printing.ClientWidth(), 276);
    EXPECT_EQ(printing.ClientHeight(), 84);
    EXPECT_EQ(printing.Left(), 292);
    EXPECT_EQ(printing.Top(), 222);
    EXPECT_EQ(printing.FormStyle(), ui::fsStayOnTop);
    // Without the system menu the title bar offers no close box, which leaves the Cancel button as
    // the visible way to stop.
    EXPECT_FALSE(printing.BorderIcons().testFlag(ui::biSystemMenu));
    EXPECT_EQ(printing.Panel1->Caption(), " Now Printing...");
    EXPECT_EQ(printing.Panel1->Alignment(), ui::taLeftJustify);
    EXPECT_EQ(printing.LPage->Caption(), "Page 1");
    // The page label sits inside the panel, so it moves and hides together with it.
    EXPECT_EQ(printing.LPage->Parent(), printing.Panel1);
    EXPECT_EQ(printing.BitBtn1->Kind(), ui::bkCancel);
    EXPECT_EQ(printing.ActiveControl(), printing.BitBtn1);
}

TEST_F(PreviewLayout, FiltersDialogHasTheIncludeGridAndThreeButtons)
{
    TFFilters filters;
    EXPECT_EQ(filters.Caption(), "Filters");
    EXPECT_EQ(filters.ClientWidth(), 388);
    EXPECT_EQ(filters.ClientHeight(), 179);
    EXPECT_EQ(filters.Label1->Caption(), "Include:");
    const ui::TStringGrid& grid = *filters.SGInclude;
    EXPECT_EQ(grid.Left(), 16);
    EXPECT_EQ(grid.Top(), 32);
    // Column 0 is the wide one for the group name and column 1 the narrow one for its mark; the
    // commands read and click the cells by these numbers.
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.ColumnWidth(0), 106);
    EXPECT_EQ(grid.ColumnWidth(1), 20);
    EXPECT_EQ(grid.DefaultRowHeight(), 16);
    EXPECT_EQ(grid.ScrollBars(), ui::ssNone);
    // With editing on, a click on a mark could open a cell editor instead of toggling it.
    EXPECT_FALSE(grid.Options().testFlag(ui::goEditing));
    EXPECT_EQ(filters.OKBtn->ModalResult(), ui::mrOk);
    EXPECT_EQ(filters.CancelBtn->ModalResult(), ui::mrCancel);
    // Help carries no result, so pressing it leaves the dialog and its marks open.
    EXPECT_EQ(filters.HelpBtn->ModalResult(), ui::mrNone);
    EXPECT_EQ(filters.HelpBtn->Top(), 72);
    EXPECT_EQ(filters.ActiveControl(), filters.OKBtn);
}

TEST_F(PreviewLayout, PickOneDialogStartsWithNoChoice)
{
    TFPickOne pick;
    EXPECT_EQ(pick.Caption(), "Pick One");
    EXPECT_EQ(pick.ClientWidth(), 224);
    EXPECT_EQ(pick.ClientHeight(), 145);
    EXPECT_EQ(pick.Prompt->Caption(), "Select From List");
    EXPECT_EQ(pick.ListBox->Left(), 120);
    // The height turns a click position into an entry: y from 13 to 25 is the second one.
    EXPECT_EQ(pick.ListBox->ItemHeight(), 13);
    EXPECT_EQ(pick.OKBtn->ModalResult(), ui::mrOk);
    EXPECT_EQ(pick.CancelBtn->ModalResult(), ui::mrCancel);
    // The same -1 the list uses for no selection, so a dialog that was never answered cannot be
    // taken for a choice of entry 0.
    EXPECT_EQ(pick.Tag(), -1);
    // Keyboard use starts at OK; from there Tab passes Cancel before it reaches the list.
    EXPECT_EQ(pick.ActiveControl(), pick.OKBtn);
}
