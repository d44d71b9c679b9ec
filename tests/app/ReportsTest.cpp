// The phone list and the mailing labels built from a small church's households: lines, order,
// header, group numbers, label blocks, sizes at two screen resolutions, and what each report
// leaves of the one before.
#include "MainWindowTestBase.h"

#include "db/TTable.h"
#include "preview/Preview.h"
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "ui/TBitBtn.h"
#include "ui/TButton.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TStringGrid.h"

using apptest::Dir;
using apptest::File;

namespace {

// Builds the phone list and the mailing labels through the main window's own commands and checks
// what the preview shows. A test adds its households to the church file first, calls Start, then
// runs a report. Run reads the preview into a Shown while the form is up, so the checks can follow
// after it has closed. The preview form lives on from one report to the next, which is why several
// tests run two reports in a row and look for leftovers.
struct Household {
    QString last;
    QString mail;
    QString address;
    QString phone;
    QString group;
    QString city = QStringLiteral("Salem");
    QString state = QStringLiteral("OR");
    QString zip = QStringLiteral("97301");
};

// The constructor prepares the church but does not start the window, which leaves each test time
// to add households before Start.
class ReportsTest : public apptest::MainWindowTest {
protected:
    ReportsTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        WriteWinIni(Dir, File);
        // Fixes the resolution, so that sizes do not depend on the machine; the test of sizes sets
        // its own.
        App.Screen().SetPixelsPerInch(96);
    }

    void Add(const Household& h)
    {
        // Counts on through all tests of one run and never starts again, so households of the same
        // last name still get different keys. No test should rely on its value.
        static int index = 0;
        testsupport::AppendRecord(Dir, QStringLiteral("church1"),
                                  {{"LAST NAME", h.last},
                                   {"NAME INDEX", QString::number(++index)},
                                   {"MAIL NAME", h.mail},
                                   {"ADDRESS", h.address},
                                   {"CITY", h.city},
                                   {"STATE", h.state},
                                   {"ZIP", h.zip},
                                   {"PHONE (Home)", h.phone},
                                   {"GROUP", h.group}});
    }

    // The report as shown, read while the preview shows; `user` may act on it then.
    struct Shown {
        QStringList rows; // column 0, or the cells of a row joined with "|"
        QStringList header;
        bool headerPanel = false;
        bool filters = false;
        bool headerButton = false;
        int colWidth = 0;
        int rowHeight = 0;
        int gridFontHeight = 0;
        int headerFontHeight = 0;
        QString caption;
    };
    // The expectation is set before the command runs, because the callback is called while the
    // command is still showing the form. That also keeps the reference to the local result valid.
    Shown Run(void (TFVestrio::*command)(ui::TObject*), const QString& caption,
              std::function<void(TFPreview&)> user = {})
    {
        Shown shown;
        Dialogs.ExpectForm(caption, [&](ui::TForm&) {
            TFPreview& p = *FPreview;
            const ui::TStringGrid& grid = *p.StringGrid;
            for (int r = 0; r < grid.RowCount(); ++r) {
                // A phone list has one column, so its row is the bare line; a label row has three
                // cells and therefore always two bars.
                QStringList cells;
                for (int c = 0; c < grid.ColCount(); ++c)
                    cells << grid.CellText(c, r);
                shown.rows << cells.join(u'|');
            }
            for (int i = 0; i < p.Header->Lines().StringCount(); ++i)
                shown.header << p.Header->Lines().StringAt(i);
            shown.headerPanel = p.HeaderPanel->Visible();
            shown.filters = p.BFilter->Visible();
            shown.headerButton = p.BHeader->Visible();
            shown.colWidth = grid.ColumnWidth(0);
            shown.rowHeight = grid.RowHeight(0);
            shown.gridFontHeight = grid.Font().Height();
            shown.headerFontHeight = p.Header->Font().Height();
            shown.caption = p.Caption();
            // Comes after the reading, so what the test does to the form does not change the
            // result returned.
            if (user)
                user(p);
            return ui::mrNone;
        });
        (Window->*command)(nullptr);
        return shown;
    }
    Shown PhoneList(std::function<void(TFPreview&)> user = {})
    {
        return Run(&TFVestrio::MPhoneListClick, QStringLiteral("Phone List"), std::move(user));
    }
    Shown Labels()
    {
        return Run(&TFVestrio::MMailingLabelsClick, QStringLiteral("Mailing Labels"));
    }
};

TEST_F(ReportsTest, PhoneListHasOneFixedWidthLinePerHouseholdInNameOrderUnderTheChurchName)
{
    // Young is stored before Abbott, so the rows below show the order by name and not the order of
    // entry.
    Add({"Young", "Ann and Bob", "12 Elm Street", "555-0101", "Member"});
    Add({"Abbott", "The Abbott family of the old mill road", "1 Mill Road", "555-0102",
         "Prospect"});
    Start();
    const Shown shown = PhoneList();
    EXPECT_EQ(shown.caption, "Phone List");
    EXPECT_EQ(shown.header, QStringList({"First Church", "Phone List"}));
    EXPECT_TRUE(shown.headerPanel);
    EXPECT_TRUE(shown.filters);
    ASSERT_EQ(shown.rows.size(), 2);
    // The columns take 17, 25, 25 and 12 characters, 79 in all. The long mail name is cut to its
    // column, losing "old mill road", so the address still starts in the same place as in the
    // other row.
    EXPECT_EQ(shown.rows[0],
              "Abbott           The Abbott family of the 1 Mill Road              555-0102    ");
    EXPECT_EQ(shown.rows[1],
              "Young            Ann and Bob              12 Elm Street            555-0101    ");
    EXPECT_EQ(shown.rows[0].size(), 79);
    EXPECT_FALSE(FPreview->BExpand->Visible());
    // The walk leaves the table on its last household.
    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Young");
}

TEST_F(ReportsTest, GroupTextsOtherThanProspectAndOtherCountAsMembers)
{
    // Only the exact texts "Prospect" and "Other" give 1 and 2. A small first letter, a space at
    // the end or an empty text falls back to 0, the members.
    const char* groups[] = {"Member", "Prospect", "Other", "", "prospect", "Visitor", "Other "};
    const int expected[] = {0, 1, 2, 0, 0, 0, 0};
    // The names H0 to H6 sort in the order of the array, so row r of the list belongs to
    // groups[r].
    int k = 0;
    for (const char* group : groups)
        Add({QStringLiteral("H%1").arg(k++), "", "", "", group});
    Start();
    PhoneList();
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(FPreview->RowGroup[std::size_t(r)], expected[r]) << groups[r];
    EXPECT_EQ(FPreview->GroupNames[0], "Members");
    EXPECT_EQ(FPreview->GroupNames[1], "Prospects");
    EXPECT_EQ(FPreview->GroupNames[2], "Other");
    EXPECT_TRUE(FPreview->GroupNames[3].isEmpty());
}

TEST_F(ReportsTest, AnEmptyTableGivesOneEmptyRowOrFourEmptyLabelRows)
{
    Start();
    EXPECT_EQ(PhoneList().rows, QStringList({""}));
    // Even without a household one whole block of labels is laid out: four rows of three empty
    // cells.
    EXPECT_EQ(Labels().rows, QStringList({"||", "||", "||", "||"}));
}

TEST_F(ReportsTest, LabelsFillThreeAcrossInBlocksOfFourRows)
{
    Add({"Adams", "Ann", "1 First St", "", "Member"});
    Add({"Baker", "A mail name of thirty letters!", "2 Second St", "", "Member"});
    // Empty mail name, city, state and zip, the last three in place of the defaults. The fixed
    // separators remain: the name line is a space and "Clark", the city line a comma and three
    // spaces.
    Add({"Clark", "", "3 Third St", "", "Member", "", "", ""});
    // The fourth household no longer fits across, so it opens the second block, at row 4 in column
    // 0.
    Add({"Davis", "Dan", "4 Fourth St", "", "Member"});
    Start();
    const Shown shown = Labels();
    EXPECT_FALSE(shown.headerPanel);
    EXPECT_FALSE(shown.filters);
    EXPECT_FALSE(shown.headerButton);
    EXPECT_TRUE(shown.header.isEmpty());
    EXPECT_EQ(shown.rows, QStringList({
                              "Ann Adams|A mail name of thirty letters! Baker| Clark",
                              "1 First St|2 Second St|3 Third St",
                              "Salem, OR  97301|Salem, OR  97301|,   ",
                              "||",
                              "Dan Davis||",
                              "4 Fourth St||",
                              "Salem, OR  97301||",
                              "||",
                          }));
}

TEST_F(ReportsTest, SizesAndFontsFollowTheScreenResolution)
{
    struct Case {
        int ppi;
        // The sizes grow with the resolution: 7 inches, 2.75 inches and a quarter inch. At 96 that
        // is 672, 264 and 24, at 120 it is 840, 330 and 30.
        int phoneWidth, labelWidth, rowHeight;
        // A font height is points times pixels per inch over 72, rounded to the nearest: 10 points
        // at 96 give 13.3, so 13, and at 120 give 16.7, so 17.
        int phoneFont, labelFont, headerFont;
    };
    // 10, 12 and 16 points at the screen's pixels per inch.
    for (const Case c : {Case{96, 672, 264, 24, 13, 16, 21}, Case{120, 840, 330, 30, 17, 20, 27}}) {
        SCOPED_TRACE(c.ppi);
        App.Screen().SetPixelsPerInch(c.ppi);
        // Only the first pass starts the window. The second changes the resolution under a running
        // one, so the sizes must be worked out anew for each report.
        if (!Window->Table1.Active())
            Start();
        const Shown phone = PhoneList();
        EXPECT_EQ(phone.colWidth, c.phoneWidth);
        EXPECT_EQ(phone.rowHeight, c.rowHeight);
        EXPECT_EQ(phone.gridFontHeight, c.phoneFont);
        EXPECT_EQ(phone.headerFontHeight, c.headerFont);
        const Shown labels = Labels();
        EXPECT_EQ(labels.colWidth, c.labelWidth);
        EXPECT_EQ(labels.rowHeight, c.rowHeight);
        EXPECT_EQ(labels.gridFontHeight, c.labelFont);
    }
}

TEST_F(ReportsTest, AReportBuiltAfterAnotherShowsOnlyItsOwnRows)
{
    for (int k = 0; k < 7; ++k)
        Add({QStringLiteral("Name%1").arg(k), "M", "A", "P", "Member"});
    Start();
    // Leaves a grid of twelve rows and three columns, more than the phone list needs in both
    // directions.
    Labels();
    const Shown phone = PhoneList();
    ASSERT_EQ(phone.rows.size(), 7);
    for (const QString& row : phone.rows) {
        EXPECT_FALSE(row.contains(u'|')) << row.toStdString();
    }
    EXPECT_EQ(FPreview->StringGrid->ColCount(), 1);
    const Shown labels = Labels();
    // Seven households need three blocks of three, and three blocks of four rows make twelve.
    EXPECT_EQ(labels.rows.size(), 12);
    EXPECT_FALSE(labels.filters);
    EXPECT_EQ(labels.rows[11], "||");
}

TEST_F(ReportsTest, LabelsOfOneHouseholdAfterThePhoneListShowNoAddressOfAnEarlierLabel)
{
    Add({"Adams", "Ann", "1 First St", "", "Member"});
    Add({"Baker", "Bob", "2 Second St", "", "Member"});
    Add({"Clark", "Cy", "3 Third St", "", "Member"});
    Start();
    // Fills all three cells of the first block, so Baker and Clark would show again if the next
    // labels did not clear them.
    Labels();
    PhoneList();
    // Down to one household, as after opening a smaller church.
    Window->Table1.GoToLast();
    Window->Table1.DeleteCurrentRecord();
    // Going to the last record again makes sure that the second deletion takes Baker and leaves
    // Adams.
    Window->Table1.GoToLast();
    Window->Table1.DeleteCurrentRecord();
    EXPECT_EQ(Labels().rows,
              QStringList({"Ann Adams||", "1 First St||", "Salem, OR  97301||", "||"}));
}

TEST_F(ReportsTest, HideHeaderThenExitThenANewPhoneListShowsTheHeaderAgain)
{
    Add({"Adams", "Ann", "1 First St", "555", "Member"});
    Start();
    PhoneList([](TFPreview& p) {
        // Hides the header and then leaves by the form's own button, as a user would.
        p.BHeader->Click();
        testsupport::ClickControl(*p.BExit);
    });
    // The form keeps its hidden header after closing; it is the next report that has to bring it
    // back.
    EXPECT_FALSE(FPreview->HeaderPanel->Visible());
    QString caption;
    // The button's caption is not part of Shown, so it is picked up while the form is up.
    const Shown again = PhoneList([&](TFPreview& p) { caption = p.BHeader->Caption(); });
    EXPECT_TRUE(again.headerPanel);
    EXPECT_EQ(caption, "Hide Header");
}

TEST_F(ReportsTest, ProspectsLeftOutInOnePhoneListAreBackInTheNext)
{
    Add({"Adams", "", "", "", "Member"});
    Add({"Baker", "", "", "", "Prospect"});
    Start();
    // Index 1 is the prospects' group. Switching it off here stands for a choice left from an
    // earlier list, which building a new one must undo.
    FPreview->GroupInclude[1] = false;
    const Shown shown = PhoneList();
    EXPECT_EQ(shown.rows.size(), 2);
}

TEST_F(ReportsTest, AClosedHouseholdsTableEndsTheCommandWithTheErrorBox)
{
    Start();
    Window->Table1.CloseDataset();
    Dialogs.ExpectErrorBox(QStringLiteral("Cannot perform this operation on a closed dataset."));
    // Goes through the menu and not through Run, since the error is to reach the user as a box and
    // no preview form is expected.
    testsupport::ChooseMenuItem(*Window->MPhoneList);
    ProcessEvents();
}

} // namespace
