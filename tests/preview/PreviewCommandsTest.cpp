// The preview's commands on a small report: the hold copy and the group filter, the Filters
// dialog and its marks, hiding the header, Format through the pick-one and font dialogs, the
// filler beside the header, the drill-down no report offers, Exit.
#include "PreviewTestBase.h"

#include "support/UiDriver.h"
#include "ui/TFontDialog.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"

#include <QTest>

namespace {

using previewtest::PreviewTest;
using Rows = std::vector<std::pair<QString, int>>;

// By group: Adams and Davis are 0 (Members), Baker and Evans 1 (Prospects), Clark 2 (Other). The
// groups are interleaved so that a filter that regrouped the rows would be noticed.
const Rows Sample = {
    {"Adams", 0}, {"Baker", 1}, {"Clark", 2}, {"Davis", 0}, {"Evans", 1},
};

// Answers the filter dialog: clicks the given cells (column, row), then closes with `result`.
void ExpectFilters(testsupport::ScriptedDialogs& dialogs, std::vector<std::pair<int, int>> clicks,
                   int result, QStringList* shown = nullptr)
{
    // The handler runs later, when the dialog opens, so clicks and result are captured by value;
    // shown is a bare pointer and its list must outlive the showing. The rows are recorded before
    // the clicks, so they show the marks the dialog opened with.
    dialogs.ExpectForm(QStringLiteral("Filters"), [clicks, result, shown](ui::TForm&) {
        if (shown) {
            const ui::TStringGrid& grid = *FFilters->SGInclude;
            for (int r = 0; r < grid.RowCount(); ++r)
                *shown << grid.CellText(0, r) + QStringLiteral("|") + grid.CellText(1, r);
        }
        for (const auto& [col, row] : clicks)
            testsupport::ClickGridCellThroughWindow(*FFilters->SGInclude, col, row);
        return result;
    });
}

TEST_F(PreviewTest, ShowingListsEveryRowInOrderAndTheFilterDialogMarksTheThreeGroups)
{
    FillGroupedReport(Sample);
    QStringList shown;
    ExpectFilters(Dialogs, {}, ui::mrOk, &shown);
    QStringList rows;
    ShowPreview([&](TFPreview& p) {
        rows = GridColumn(*p.StringGrid);
        p.BFilter->Click();
    });
    EXPECT_EQ(rows, QStringList({"Adams", "Baker", "Clark", "Davis", "Evans"}));
    // Row 0 is the heading, so group k stands in row k + 1. Groups without a name get no row.
    EXPECT_EQ(shown, QStringList({"Group|X", "Members|X", "Prospects|X", "Other|X"}));
    EXPECT_EQ(FFilters->SGInclude->FixedRows(), 1);
}

TEST_F(PreviewTest, LeavingOutProspectsAndTakingThemBackKeepsTheReportOrder)
{
    FillGroupedReport(Sample);
    // Column 1 holds the marks and row 2 is Prospects, group 1. Two answers are queued because the
    // button is pressed twice: the first takes the mark off, the second puts it back.
    ExpectFilters(Dialogs, {{1, 2}}, ui::mrOk);
    ExpectFilters(Dialogs, {{1, 2}}, ui::mrOk);
    QStringList without;
    QStringList again;
    ShowPreview([&](TFPreview& p) {
        p.BFilter->Click();
        without = GridColumn(*p.StringGrid);
        p.BFilter->Click();
        again = GridColumn(*p.StringGrid);
    });
    EXPECT_EQ(without, QStringList({"Adams", "Clark", "Davis"}));
    // Baker and Evans return to their old places rather than to the end, so the rows must be
    // rebuilt from the full report and not from the filtered grid.
    EXPECT_EQ(again, QStringList({"Adams", "Baker", "Clark", "Davis", "Evans"}));
    EXPECT_TRUE(FPreview->GroupInclude[1]);
}

TEST_F(PreviewTest, AllGroupsLeftOutLeaveOneEmptyRow)
{
    FillGroupedReport(Sample);
    ExpectFilters(Dialogs, {{1, 1}, {1, 2}, {1, 3}}, ui::mrOk);
    QStringList rows;
    ShowPreview([&](TFPreview& p) {
        p.BFilter->Click();
        rows = GridColumn(*p.StringGrid);
    });
    // The grid keeps one row even when nothing passes the filter; its text must be blank, or a
    // left-out name would still show.
    EXPECT_EQ(rows, QStringList({""}));
}

TEST_F(PreviewTest, MarksToggleOnlyInTheirColumnAndCancelDropsEveryToggle)
{
    FillGroupedReport(Sample);
    QStringList afterClicks;
    // A name, then the same mark twice, then another mark once.
    Dialogs.ExpectForm(QStringLiteral("Filters"), [&](ui::TForm&) {
        // The name column must not react. The two clicks on row 2 cancel out, which leaves only
        // Other, row 3, without its mark when the dialog is cancelled.
        testsupport::ClickGridCellThroughWindow(*FFilters->SGInclude, 0, 1);
        testsupport::ClickGridCellThroughWindow(*FFilters->SGInclude, 1, 2);
        testsupport::ClickGridCellThroughWindow(*FFilters->SGInclude, 1, 2);
        testsupport::ClickGridCellThroughWindow(*FFilters->SGInclude, 1, 3);
        afterClicks = FilterRows();
        return ui::mrCancel;
    });
    QStringList rows;
    ShowPreview([&](TFPreview& p) {
        p.BFilter->Click();
        rows = GridColumn(*p.StringGrid);
    });
    EXPECT_EQ(afterClicks, QStringList({"Group|X", "Members|X", "Prospects|X", "Other| "}));
    EXPECT_EQ(rows.size(), 5);
    // The mark was off in the dialog, but only OK may carry it over to the flags.
    EXPECT_TRUE(FPreview->GroupInclude[2]);
}

TEST_F(PreviewTest, TenGroupNamesGiveElevenRowsInTheFilterDialog)
{
    FillGroupedReport(Sample);
    // Must follow FillGroupedReport, which sets the first three names and flags itself. Even
    // groups are included: G0 in row 1 is marked, G1 in row 2 and G9 in row 10 are not.
    for (int k = 0; k < TFPreview::GroupCount; ++k) {
        FPreview->GroupNames[std::size_t(k)] = QStringLiteral("G%1").arg(k);
        FPreview->GroupInclude[std::size_t(k)] = k % 2 == 0;
    }
    QStringList shown;
    ExpectFilters(Dialogs, {}, ui::mrCancel, &shown);
    ShowPreview([&](TFPreview& p) { p.BFilter->Click(); });
    ASSERT_EQ(shown.size(), 11);
    EXPECT_EQ(shown[1], "G0|X");
    EXPECT_EQ(shown[2], "G1| ");
    EXPECT_EQ(shown[10], "G9| ");
}

TEST_F(PreviewTest, FiltersWithoutGroupNamesShowTheGridErrorAndNoDialog)
{
    FillGroupedReport(Sample);
    // With no named group only the heading row is left, and one fixed row is not less than one
    // row, hence the grid's error instead of a dialog.
    FPreview->GroupNames.fill(QString());
    Dialogs.ExpectErrorBox(QStringLiteral("Fixed row count must be less then row count."));
    ShowPreview([&](TFPreview& p) { testsupport::ClickControl(*p.BFilter); });
}

TEST_F(PreviewTest, AReportWithoutTheFiltersButtonIsShownAsBuilt)
{
    FillGroupedReport(Sample);
    // The button's visibility decides whether the flags count at showing. With all flags off a
    // filtered report would shrink to one empty row, so five rows prove that no filter ran.
    FPreview->BFilter->SetVisible(false);
    FPreview->GroupInclude.fill(false);
    QStringList rows;
    ShowPreview([&](TFPreview& p) { rows = GridColumn(*p.StringGrid); });
    EXPECT_EQ(rows.size(), 5);
}

TEST_F(PreviewTest, ShowingStepsRunOncePerShowing)
{
    FillGroupedReport(Sample);
    // Takes the mark off Members, so Adams and Davis must stay away after the second activation.
    ExpectFilters(Dialogs, {{1, 1}}, ui::mrOk);
    QStringList rows;
    ShowPreview([&](TFPreview& p) {
        p.BFilter->Click();
        // Activated again in the same showing (after its dialog): the filtered rows stay.
        p.ShowForm();
        ProcessEvents();
        rows = GridColumn(*p.StringGrid);
    });
    EXPECT_EQ(rows, QStringList({"Baker", "Clark", "Evans"}));
}

TEST_F(PreviewTest, ARowNumberBeyondAThousandKeepsItsGroup)
{
    Rows rows;
    // Only row 1400 is in group 1. A group stored together with a row number of limited width
    // would be lost or land on another row here.
    for (int r = 0; r < 1500; ++r)
        rows.push_back({QStringLiteral("R%1").arg(r), r == 1400 ? 1 : 0});
    FillGroupedReport(rows);
    // Set after filling, which turns the flags on, and before showing, which applies them without
    // the dialog. Group 2 stays included but has no rows.
    FPreview->GroupInclude[0] = false;
    FPreview->GroupInclude[1] = true;
    // The report sets the flags; leaving members out must keep only row 1400.
    QStringList shown;
    ShowPreview([&](TFPreview& p) { shown = GridColumn(*p.StringGrid); });
    EXPECT_EQ(shown, QStringList({"R1400"}));
}

TEST_F(PreviewTest, HideHeaderTogglesThePanelAndTheCaption)
{
    FillGroupedReport(Sample);
    QStringList captions;
    // The caption names what the next click will do, so it reads Show Header while the panel is
    // hidden. The third click leaves the panel hidden for the second showing below.
    ShowPreview([&](TFPreview& p) {
        captions << p.BHeader->Caption();
        p.BHeader->Click();
        captions << p.BHeader->Caption() << (p.HeaderPanel->Visible() ? "shown" : "hidden");
        p.BHeader->Click();
        captions << p.BHeader->Caption() << (p.HeaderPanel->Visible() ? "shown" : "hidden");
        p.BHeader->Click();
    });
    EXPECT_EQ(captions,
              QStringList({"Hide Header", "Show Header", "hidden", "Hide Header", "shown"}));
    // A hidden panel is captioned so at the next showing.
    ShowPreview([&](TFPreview& p) { captions << p.BHeader->Caption(); });
    EXPECT_EQ(captions.last(), "Show Header");
}

TEST_F(PreviewTest, ExitAndEscCloseWithCancelAndPrintCancelledClosesWithOk)
{
    FillGroupedReport(Sample);
    EXPECT_EQ(ShowPreview([](TFPreview& p) { testsupport::ClickControl(*p.BExit); }), ui::mrCancel);
    // The key goes to the grid, which has the focus, and must still reach the form's cancel
    // button.
    EXPECT_EQ(
        ShowPreview([](TFPreview& p) { testsupport::PressKey(*p.StringGrid, Qt::Key_Escape); }),
        ui::mrCancel);
    // An empty answer stands for a cancelled print dialog. The preview still closes with OK,
    // because that is the Print button's own result, but the printing window must not be showing.
    Dialogs.ExpectPrintDialog(std::nullopt);
    EXPECT_EQ(ShowPreview([](TFPreview& p) { testsupport::ClickControl(*p.BPrint); }), ui::mrOk);
    EXPECT_FALSE(FPrinting->Showing());
}

TEST_F(PreviewTest, ADoubleClickAsksForNoDrillDown)
{
    FillGroupedReport(Sample);
    int result = ShowPreview([](TFPreview& p) {
        // With rows 24 high, y = 30 falls on the second row, so the double click meets a real
        // entry.
        testsupport::DoubleClickThroughWindow(*p.StringGrid, QPoint(20, 30));
        ProcessEvents();
        EXPECT_EQ(p.ModalResult(), ui::mrNone);
    });
    // This result comes from ShowPreview, which closes with Cancel when the user's action left
    // none; the check inside the showing is what proves that the double click did not close it.
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_FALSE(FPreview->Expanded);
}

// One path through the Format command. With the header hidden no pick-one dialog is expected, so
// picked and pickOk have no effect then.
struct FormatCase {
    const char* name;
    bool headerShown;
    // Pick-one answer: the entry selected (-1 none) and whether OK closes it.
    int picked;
    bool pickOk;
    bool fontDialogShown;
    bool headerChanges;
    bool gridChanges;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class FormatTest : public PreviewTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, TheChosenFontGoesWhereThePickOneDialogSays)
{
    const FormatCase& c = GetParam();
    FillGroupedReport(Sample);
    FPreview->HeaderPanel->SetVisible(c.headerShown);
    // Copies taken before the command, as the font dialog may change the originals.
    const ui::TFont header = FPreview->Header->Font();
    const ui::TFont grid = FPreview->StringGrid->Font();
    if (c.headerShown)
        Dialogs.ExpectForm(QStringLiteral("Format Options"), [c](ui::TForm&) {
            EXPECT_EQ(FPickOne->Prompt->Caption(), "Change font for...");
            EXPECT_EQ(FPickOne->ListBox->Items().StringCount(), 2);
            FPickOne->ListBox->SetSelectedIndex(c.picked);
            if (c.pickOk)
                testsupport::ClickControl(*FPickOne->OKBtn);
            // Clicking OK has already set the dialog's result, so none is returned to leave it
            // standing; otherwise Cancel closes it.
            return c.pickOk ? ui::mrNone : ui::mrCancel;
        });
    QString offered;
    if (c.fontDialogShown)
        Dialogs.ExpectFontDialog([&offered](ui::TFont& font) {
            // Noted before the change, to prove later that the dialog started from the font of the
            // chosen target.
            offered = font.Name();
            font.SetName(QStringLiteral("Times New Roman"));
            return true;
        });
    ShowPreview([](TFPreview& p) { p.BFormat->Click(); });
    // Compared with the flag in both directions: a font that changes when it should not fails just
    // as one that stays.
    EXPECT_EQ(FPreview->Header->Font().Name() == "Times New Roman", c.headerChanges);
    EXPECT_EQ(FPreview->StringGrid->Font().Name() == "Times New Roman", c.gridChanges);
    if (!c.headerChanges) {
        EXPECT_TRUE(FPreview->Header->Font().SameLook(header));
    }
    if (!c.gridChanges) {
        EXPECT_TRUE(FPreview->StringGrid->Font().SameLook(grid));
    }
    if (c.headerChanges) {
        EXPECT_EQ(offered, header.Name());
    }
    if (c.gridChanges) {
        EXPECT_EQ(offered, grid.Name());
    }
}

// Entry 0 is the heading and 1 the report grid. With nothing selected OK still leads to the font
// dialog, but its answer goes nowhere; cancelling the pick-one dialog skips the font dialog even
// though entry 0 is selected.
INSTANTIATE_TEST_SUITE_P(
    Format, FormatTest,
    ::testing::Values(FormatCase{"Heading", true, 0, true, true, true, false},
                      FormatCase{"Report", true, 1, true, true, false, true},
                      FormatCase{"NothingSelected", true, -1, true, true, false, false},
                      FormatCase{"PickOneCancelled", true, 0, false, false, false, false},
                      FormatCase{"HeaderHiddenGoesStraightToTheGridFont", false, 0, false, true,
                                 false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewTest, TabIntoThePickOneListSelectsNothingSoOkPicksNothing)
{
    FPickOne->ListBox->Items().RemoveAll();
    FPickOne->ListBox->Items().AppendString(QStringLiteral("Heading"));
    FPickOne->ListBox->Items().AppendString(QStringLiteral("Report"));
    // Starts without a selection, so any index found after the Tab keys would come from the focus
    // change alone.
    FPickOne->ListBox->SetSelectedIndex(-1);
    Dialogs.ExpectForm(QStringLiteral("Pick One"), [](ui::TForm&) {
        // OK has the focus; Tab goes on to Cancel, then to the list.
        testsupport::PressKeyInFocus(Qt::Key_Tab);
        testsupport::PressKeyInFocus(Qt::Key_Tab);
        ProcessEvents();
        EXPECT_EQ(FPickOne->ListBox->SelectedIndex(), -1);
        testsupport::ClickControl(*FPickOne->OKBtn);
        return ui::mrNone;
    });
    FPickOne->SetCaption(QStringLiteral("Pick One"));
    // A stale choice is put in first, so the -1 read at the end shows that OK wrote the empty
    // selection over it.
    FPickOne->SetTag(1);
    EXPECT_EQ(FPickOne->RunModal(), ui::mrOk);
    EXPECT_EQ(FPickOne->Tag(), -1);
}

TEST_F(PreviewTest, ADoubleClickOnAnEntryPicksItAndCloses)
{
    FPickOne->ListBox->Items().RemoveAll();
    FPickOne->ListBox->Items().AppendString(QStringLiteral("Heading"));
    FPickOne->ListBox->Items().AppendString(QStringLiteral("Report"));
    Dialogs.ExpectForm(QStringLiteral("Pick One"), [](ui::TForm&) {
        // Items are 13 high, so y = 20 falls on the second one, Report, and the Tag must become 1.
        testsupport::DoubleClickThroughWindow(*FPickOne->ListBox, QPoint(20, 20));
        ProcessEvents();
        // No result is supplied and no button clicked, so the OK below can only come from the
        // double click.
        return ui::mrNone;
    });
    FPickOne->SetCaption(QStringLiteral("Pick One"));
    EXPECT_EQ(FPickOne->RunModal(), ui::mrOk);
    EXPECT_EQ(FPickOne->Tag(), 1);
}

TEST_F(PreviewTest, TheFillerShowsWhenTheRowsFillTheGridAndKeepsItsStateAfterAFilter)
{
    struct Case {
        int rows;
        bool fillerShown;
    };
    for (const Case c : {Case{20, true}, Case{3, false}}) {
        SCOPED_TRACE(c.rows);
        Rows rows;
        for (int r = 0; r < c.rows; ++r)
            rows.push_back({QStringLiteral("Row %1").arg(r), r % 3});
        FillGroupedReport(rows);
        // Leaving out groups 0 and 1 keeps the rows with r % 3 == 2: of 20 rows six remain (2, 5,
        // 8, 11, 14, 17), of 3 rows one. Six rows would no longer fill the grid, yet the filler
        // has to stay as it was.
        ExpectFilters(Dialogs, {{1, 1}, {1, 2}}, ui::mrOk);
        // Both start as the opposite of what is expected, so a value that is never assigned fails
        // the check.
        bool shown = !c.fillerShown;
        bool afterFilter = !c.fillerShown;
        ShowPreview([&](TFPreview& p) {
            shown = p.PanelFill->Visible();
            p.BFilter->Click();
            afterFilter = p.PanelFill->Visible();
        });
        EXPECT_EQ(shown, c.fillerShown);
        EXPECT_EQ(afterFilter, c.fillerShown);
    }
}

} // namespace
