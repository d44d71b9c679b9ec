// The main window's shell: its design state at start, the tool bar and menus, Exit, Print Setup,
// About and the help contents.
#include "MainWindowTestBase.h"

#include "os/HelpFile.h"
#include "preview/Filters.h"
#include "preview/Pickone.h"
#include "preview/Preview.h"
#include "preview/Printing.h"
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "ui/HelpViewer.h"
#include "ui/TButton.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TPanel.h"
#include "ui/TSpeedButton.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

using apptest::MainWindowTest;

namespace {

// One row per menu item. Items are looked up by name because captions repeat: "&Mailing Labels"
// belongs to both PMailLabels and MMailingLabels, and "By &Date" to MBByDate and MRByDate.
struct MenuCase {
    const char* name;
    const char* caption;
    bool enabled;
    bool checked;
};

} // namespace

// The window is created but not shown here, so no church has been opened and the states are those
// it is made with.
TEST_F(MainWindowTest, FreshStartHasTheDesignedMenuStates)
{
    const MenuCase cases[] = {
        {"MFile", "&File", true, false},
        {"MNew", "&New", true, false},
        {"MOpen", "&Open", true, false},
        {"MSaveAs", "&Save As...", false, false},
        {"MPrintSetup", "P&rint Setup", true, false},
        {"MPrint", "&Print", true, false},
        {"PMailLabels", "&Mailing Labels", true, false},
        {"PPhoneList", "&Phone List", true, false},
        {"PReturnAddr", "&Return Address Labels", true, false},
        {"MExit", "E&xit", true, false},
        {"MView", "&View", true, false},
        {"MMailingLabels", "&Mailing Labels", true, false},
        {"MPhoneList", "&Phone List", true, false},
        {"MPreferences", "&Preferences", true, false},
        {"MBirthdays", "&Birthdays", true, false},
        {"MBByDate", "By &Date", true, false},
        {"MBByWeek", "By &Week", true, false},
        {"MBByMonth", "By &Month", true, true},
        {"MReminders", "&Reminders", true, false},
        {"MRByDate", "By &Date", true, true},
        {"MRByWeek", "By &Week", true, false},
        {"MRByMonth", "By &Month", true, false},
        {"MHelp", "&Help", true, false},
        {"MAbout", "&About", true, false},
        {"MContents", "&Contents", true, false},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* item = Window->findChild<ui::TMenuItem*>(QString::fromLatin1(c.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(item->Enabled(), c.enabled);
        EXPECT_EQ(item->Checked(), c.checked);
    }
    EXPECT_EQ(Window->MPrint->Count(), 3);
    EXPECT_EQ(Window->MBirthdays->Count(), 3);
}

TEST_F(MainWindowTest, ToolBarHasSixButtonsWithHintsAndOnlySaveDisabled)
{
    struct ButtonCase {
        ui::TSpeedButton* button;
        int x;
        const char* hint;
        bool enabled;
    };
    // The buttons are 25 pixels wide but placed 24 apart, so neighbours share one pixel column.
    // The second group starts at 80: SBSave ends at 48 + 25 = 73, which leaves a gap of 7.
    const ButtonCase cases[] = {
        {Window->SBNew, 0, "New Church", true},
        {Window->SBOpen, 24, "Open Church", true},
        {Window->SBSave, 48, "Save Church", false},
        {Window->SBReturnAddress, 80, "Return Address Labels", true},
        {Window->SBMailingLabels, 104, "Mailing Labels", true},
        {Window->SBPhoneList, 128, "Phone List", true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(c.button->Left(), c.x);
        EXPECT_EQ(c.button->Width(), 25);
        EXPECT_EQ(c.button->Height(), 25);
        EXPECT_EQ(c.button->Hint(), QString::fromLatin1(c.hint));
        EXPECT_EQ(c.button->Enabled(), c.enabled);
        EXPECT_FALSE(c.button->Glyph().Empty());
    }
    EXPECT_EQ(Window->PanelSB->Height(), 25);
    // DBNames is a hidden memo that holds the lines of the church file; opening a church replaces
    // them.
    EXPECT_FALSE(Window->DBNames->Visible());
    EXPECT_FALSE(Window->NoticeLabel->Caption().isEmpty());
}

TEST_F(MainWindowTest, NotebookHasTenPagesInTwoRowsOnTheCalendarPage)
{
    ui::TTabbedNotebook& notebook = *Window->TabbedNotebook1;
    const QStringList captions{"Calendar", "Address Book", "Prospects",  "Members", "Organizations",
                               "Sermons",  "Events",       "Attendance", "Giving",  "Budget"};
    // Asserted first because the loop indexes both the pages and the captions up to 9.
    ASSERT_EQ(notebook.PageCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(notebook.Page(i)->Caption(), captions[i]);
    }
    EXPECT_EQ(notebook.TabsPerRow(), 5);
    EXPECT_EQ(notebook.PageIndex(), 0);
    // Counted from 0, page 6 is "Events" and page 7 is "Attendance".
    EXPECT_EQ(Window->Label44->Parent(), notebook.Page(6));
    EXPECT_EQ(Window->Label44->Caption(), "(to be developed)");
    EXPECT_EQ(Window->Label45->Parent(), notebook.Page(7));
    EXPECT_EQ(Window->Label45->Caption(), "(to be developed)");
}

// Until a church is opened, the memo holds design lines laid out like a church file, with table
// names and the church's own data at fixed positions.
TEST_F(MainWindowTest, StartsClosedWithTheChurchFileTemplate)
{
    EXPECT_EQ(Window->Caption(), "Vestrio");
    EXPECT_TRUE(OpenTables().isEmpty());
    const rtl::TStrings& lines = Window->DBNames->Lines();
    // Positions count from 0, so the city line is the tenth and "vestri9" the fifteenth and last.
    // The reads below need all of them, hence the assert.
    ASSERT_EQ(lines.StringCount(), 15);
    EXPECT_EQ(lines.StringAt(0), "DBNames");
    EXPECT_EQ(lines.StringAt(9), "Church City, State Zip");
    EXPECT_EQ(lines.StringAt(14), "vestri9");
    EXPECT_EQ(Window->TableCount, 7);
    EXPECT_FALSE(Window->NewChurchPending);
}

TEST_F(MainWindowTest, WindowsAreMadeInTheirOrderWithTheMainWindowFirst)
{
    EXPECT_EQ(App.MainForm(), FVestrio);
    EXPECT_NE(AboutBox, nullptr);
    EXPECT_NE(FPickOne, nullptr);
    EXPECT_NE(FPreview, nullptr);
    EXPECT_NE(FPrinting, nullptr);
    EXPECT_NE(FFilters, nullptr);
    EXPECT_FALSE(AboutBox->Showing());
    EXPECT_FALSE(FPreview->Showing());
}

TEST_F(MainWindowTest, AboutShowsItsCaptionEveryTime)
{
    EXPECT_EQ(AboutBox->Caption(), "About");
    // Both answers are scripted before the first click, as each click shows the box once. The
    // second click checks that the caption also holds when the box is reopened.
    Dialogs.ExpectForm("About Vestrio", ui::mrOk).ExpectForm("About Vestrio", ui::mrOk);
    Window->MAbout->Click();
    Window->MAbout->Click();
    EXPECT_TRUE(Dialogs.AllAnswered());
}

TEST_F(MainWindowTest, AboutBoxClosesWithItsOkButton)
{
    // The function runs while the box is up, when its button can have the focus. Clicking OK sets
    // ModalResult, which the function hands back as the answer.
    Dialogs.ExpectForm("About Vestrio", [](ui::TForm& form) {
        auto& box = static_cast<TAboutBox&>(form);
        EXPECT_TRUE(box.OKButton->HasFocus());
        box.OKButton->Click();
        return box.ModalResult();
    });
    Window->MAboutClick(nullptr);
    EXPECT_EQ(AboutBox->ModalResult(), ui::mrOk);
}

TEST_F(MainWindowTest, PrintSetupShowsThePrinterSetupDialog)
{
    Dialogs.ExpectPrinterSetup(true);
    Window->MPrintSetup->Click();
    // Without this check the test would pass even if the click showed no dialog.
    EXPECT_TRUE(Dialogs.AllAnswered());
}

TEST_F(MainWindowTest, ExitWithAnUnsavedNewChurchEndsWithoutAQuestion)
{
    // No last church is written to WIN.INI, so the first activation tries Sample.vtr and fails.
    // Its error box has to be scripted before ShowForm.
    Dialogs.ExpectErrorBox("Cannot open file Sample.vtr.");
    Window->ShowForm();
    ProcessEvents();
    // Set after the window is shown, so that the opening at first activation cannot reset the
    // flag. No question is scripted for Exit.
    Window->NewChurchPending = true;
    Window->MExit->Click();
    ProcessEvents();
    EXPECT_FALSE(Window->Showing());
}

namespace {

class HelpTest : public MainWindowTest {
protected:
    HelpTest()
    {
        App.SetHelpFileName("C:\\vestrio\\vestrio.hlp");
        // The lambda keeps a pointer to this test, so it must not be called once Help is gone.
        App.SetHelpViewer(
            [this](const QString& file, int context) { Help.ShowTopic(file, context); });
    }
    // Closes the viewer while the application, which belongs to the base class and is destroyed
    // later, still exists.
    ~HelpTest() override { Help.Close(); }
    ui::HelpViewer Help;
};

} // namespace

TEST_F(HelpTest, ContentsShowsTopicZeroOfTheHelpFile)
{
    QDir().mkpath(Home.DriveC() + "/vestrio");
    os::HelpFile file;
    file.AddTopic(0, "Contents", {"How to use Vestrio."});
    // A second topic, so that the title and text checked below tell topic 0 from another one.
    file.AddTopic(5, "Other", {"Something else."});
    file.Save(Home.DriveC() + "/vestrio/VESTRIO.HLP");

    Window->MContents->Click();
    EXPECT_TRUE(Help.IsShowing());
    EXPECT_EQ(Help.TopicTitle(), "Contents");
    EXPECT_EQ(Help.TopicText(), "How to use Vestrio.");
}

TEST_F(HelpTest, ContentsWithoutAHelpFileSaysWhichFileIsMissing)
{
    Dialogs.ExpectErrorBox("Cannot open file C:\\vestrio\\vestrio.hlp.");
    testsupport::ChooseMenuItem(*Window->MContents);
    ProcessEvents();
    EXPECT_FALSE(Help.IsShowing());
}
