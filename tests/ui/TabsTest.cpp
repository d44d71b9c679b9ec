/*
 * Checks how a tabbed notebook and a plain tab set change their selection, by mouse click and by
 * direct call. Each fixture installs an OnChange handler that records the request together with
 * the index still reported at that moment, then answers with its Allow flag. The tests set the
 * flags, ask for a change, and compare the records and the final index. GoogleTest builds a new
 * fixture for each test, so records and flags don't carry over.
 */
#include "rtl/Exceptions.h"
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TForm.h"
#include "ui/TTabPage.h"
#include "ui/TTabSet.h"
#include "ui/TTabbedNotebook.h"
#include "ui/detail/TabStrip.h"
#include "ui/detail/WidgetOf.h"

namespace {

using testsupport::UiTest;

// One OnChange call: the index asked for, and the index the control reported during the call. The
// pair {8, 0} shows that the handler ran while page 0 was still current.
struct Change {
    int newTab;
    int shownWhenAsked;
};

class NotebookTest : public UiTest {
protected:
    NotebookTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(489, 360);
        Notebook = new ui::TTabbedNotebook(Form);
        Notebook->SetAlign(ui::alClient);
        Notebook->SetTabsPerRow(5);
        // Ten captions at five tabs per row give the two rows that the first test expects.
        for (const char* caption :
             {"Calendar", "Address Book", "Prospects", "Members", "Organizations", "Sermons",
              "Events", "Attendance", "Giving", "Budget"})
            Notebook->AddPage(QString::fromLatin1(caption));
        Notebook->OnChange = [this](ui::TObject*, int newTab, bool& allow) {
            // Recorded before the throw, so a failing request would leave its entry too.
            Changes.push_back({newTab, Notebook->PageIndex()});
            if (Fail)
                throw rtl::EDatabaseError(
                    QStringLiteral("Table 'SAMPLE1' has no index for fields 'GROUP'"));
            allow = Allow;
        };
        Form->ShowForm();
    }
    ui::TForm* Form = nullptr;
    ui::TTabbedNotebook* Notebook = nullptr;
    std::vector<Change> Changes;
    bool Fail = false;
    bool Allow = true;
};

TEST_F(NotebookTest, TenTabsStandInTwoRowsAndPageZeroShowsFirst)
{
    auto* strip = ui::detail::WidgetOf(*Notebook)->findChild<ui::detail::TabStrip*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->RowCount(), 2);
    EXPECT_EQ(Notebook->PageIndex(), 0);
    EXPECT_EQ(Notebook->ActivePage(), QStringLiteral("Calendar"));
    EXPECT_TRUE(Notebook->Page(0)->Showing());
    EXPECT_FALSE(Notebook->Page(1)->Showing());
    // The row of the selected tab lies next to the page.
    EXPECT_GT(strip->Button(0)->y(), strip->Button(5)->y());
}

TEST_F(NotebookTest, OnChangeRunsBeforeTheChangeAndNotForThePageShown)
{
    testsupport::ClickTab(*Notebook, 8);
    // Page 8 is already shown, so this call must add no record: three requests leave two entries,
    // {8, 0} and {0, 8}.
    Notebook->SetPageIndex(8);
    Notebook->SetPageIndex(0);
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[0].newTab, 8);
    EXPECT_EQ(Changes[0].shownWhenAsked, 0);
    EXPECT_EQ(Changes[1].newTab, 0);
    EXPECT_EQ(Changes[1].shownWhenAsked, 8);
    EXPECT_EQ(Notebook->PageIndex(), 0);
}

TEST_F(NotebookTest, ErrorInOnChangeKeepsTheOldPage)
{
    Fail = true;
    // The expected box text ends with a full stop that the thrown message lacks. After a click the
    // error ends in this box, while the direct call below passes the exception to its caller.
    Dialogs.ExpectErrorBox(QStringLiteral("Table 'SAMPLE1' has no index for fields 'GROUP'."));
    testsupport::ClickTab(*Notebook, 2);
    EXPECT_EQ(Notebook->PageIndex(), 0);
    EXPECT_TRUE(Notebook->Page(0)->Showing());
    EXPECT_THROW(Notebook->SetPageIndex(3), rtl::EDatabaseError);
    EXPECT_EQ(Notebook->PageIndex(), 0);
}

TEST_F(NotebookTest, RefusedChangeKeepsTheOldPage)
{
    Allow = false;
    Notebook->SetPageIndex(4);
    EXPECT_EQ(Notebook->PageIndex(), 0);
}

class TabSetTest : public UiTest {
protected:
    TabSetTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(480, 100);
        Tabs = new ui::TTabSet(Form);
        Tabs->SetBounds(0, 60, 480, 21);
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            Tabs->Tabs().AppendString(QString(QLatin1Char(letter)));
        // Selected before OnChange is assigned, so the setup leaves Changes empty and the tests
        // can count from zero.
        Tabs->SetTabIndex(0);
        Tabs->OnChange = [this](ui::TObject*, int newTab, bool& allow) {
            Changes.push_back({newTab, Tabs->TabIndex()});
            allow = Allow;
        };
        Form->ShowForm();
    }
    ui::TForm* Form = nullptr;
    ui::TTabSet* Tabs = nullptr;
    std::vector<Change> Changes;
    bool Allow = true;
};

TEST_F(TabSetTest, SettingTheSelectedTabDoesNothing)
{
    Tabs->SetTabIndex(0);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(TabSetTest, OtherTabRunsOnChangeThenIsSelected)
{
    Tabs->SetTabIndex(16);
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].newTab, 16);
    EXPECT_EQ(Changes[0].shownWhenAsked, 0);
    EXPECT_EQ(Tabs->TabIndex(), 16);
}

TEST_F(TabSetTest, MinusOneSelectsNoTab)
{
    // Clearing the selection also goes through OnChange, with -1 as the new index.
    Tabs->SetTabIndex(-1);
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].newTab, -1);
    EXPECT_EQ(Tabs->TabIndex(), -1);
}

TEST_F(TabSetTest, ClickOnATabGoesThroughOnChange)
{
    testsupport::ClickTab(*Tabs, 25);
    EXPECT_EQ(Tabs->TabIndex(), 25);
    Allow = false;
    testsupport::ClickTab(*Tabs, 3);
    EXPECT_EQ(Tabs->TabIndex(), 25);
    // The refused click is recorded as well, though the index stays at 25.
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[1].newTab, 3);
}

TEST_F(TabSetTest, TabsCarryTheirLettersForAssistiveTechnology)
{
    auto* strip = ui::detail::WidgetOf(*Tabs)->findChild<ui::detail::TabStrip*>();
    EXPECT_EQ(strip->Button(21)->accessibleName(), QStringLiteral("V"));
    // The lower-case "v" finds "V", so the lookup ignores case; counting from A at 0, V is 21.
    EXPECT_EQ(Tabs->Tabs().FindIndex(QStringLiteral("v")), 21);
}

} // namespace
