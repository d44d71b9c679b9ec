// The notebook's page change: what each page sets up on the tables, what stays in force on
// later pages, and what a failing change leaves.
#include "PagesTestBase.h"

using PageViewTest = apptest::PagesTest;
using namespace apptest;

// Clicks through the notebook's tabs on a started main window over the fixture's small church,
// then reads the tables directly to see their ranges, orders, links, open state and visible people
// fields. Each page change starts from whatever the page before left, so the order of the Choose
// calls is part of each case. The walking helpers move the table they read and leave it past its
// last record, so anything about the current record is read before a walk or after moving again.
// Where a change is meant to fail, the error box is announced before the tab is clicked.
TEST_F(PageViewTest, EachPageShowsItsPeopleFields)
{
    struct Case {
        Page page;
        QStringList shown;
    };
    // The pages run in this order in one window, so each row also checks that the fields of the
    // page before are hidden again: Members, for example, must drop the LAST CONTACT that
    // Prospects showed.
    const Case cases[] = {
        {AddressBook, {"FIRST NAME", "BIRTHDAY", "WORK PHONE"}},
        {Prospects, {"FIRST NAME", "LAST CONTACT"}},
        {Members, {"FIRST NAME"}},
        {Organizations, {}},
        {Sermons, {}},
        {Events, {}},
        {Attendance, {}},
        {Giving, {}},
        {Budget, {}},
        {Calendar, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Choose(c.page);
        // Stops here if the page did not change, since the fields would then be those of the page
        // before.
        ASSERT_EQ(Window->TabbedNotebook1->PageIndex(), c.page);
        EXPECT_EQ(ShownPeopleFields(), c.shown);
    }
}

TEST_F(PageViewTest, ChoosingThePageAlreadyShownChangesNothing)
{
    Choose(Prospects);
    GoToHousehold("Evans");
    // Prospects normally hides BIRTHDAY, so showing it by hand leaves a mark that a second set-up
    // of the page would wipe out. Evans serves the same end: setting the range again would go back
    // to Baker.
    Window->Table2BIRTHDAY.SetVisible(true);
    OpenCloseCounter households(Window->DataSource1);

    Choose(Prospects);
    // The same page is chosen both by its tab and through the property.
    Window->TabbedNotebook1->SetPageIndex(Prospects);

    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Evans");
    EXPECT_TRUE(Window->Table2BIRTHDAY.Visible());
    EXPECT_EQ(households.Changes, 0);
}

TEST_F(PageViewTest, ProspectsAndMembersShowTheirGroupWithTheHouseholdsPeople)
{
    Choose(Prospects);
    // Read before Households(), whose walk would move the table off its first record; the people
    // in the next check depend on that record too.
    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Baker") << "the range starts on its first";
    EXPECT_EQ(FirstNames(), QStringList{"Bob"});
    EXPECT_EQ(Households(), (QStringList{"Baker", "Evans"}));

    Choose(Members);
    EXPECT_EQ(Households(), (QStringList{"Adams", "Davis"}));
    // The walk above ended past Davis, so the household must be made current again before its
    // people are read.
    GoToHousehold("Adams");
    EXPECT_EQ(FirstNames(), (QStringList{"John", "Mary"}));
}

TEST_F(PageViewTest, ProspectsStraightToMembersChangesTheRangeWithoutReopeningHouseholds)
{
    Choose(Prospects);
    // Attached after the first change, so it counts only what the step to Members does.
    OpenCloseCounter households(Window->DataSource1);

    Choose(Members);

    EXPECT_EQ(households.Changes, 0);
    EXPECT_EQ(Window->Table1.IndexName(), "GroupName");
    EXPECT_EQ(Households(), (QStringList{"Adams", "Davis"}));
}

TEST_F(PageViewTest, LeavingAGroupPageForTheAddressBookShowsEveryHouseholdInNameOrder)
{
    for (const Page from : {Prospects, Members}) {
        SCOPED_TRACE(from);
        Choose(from);
        // Made anew on each pass, so the count starts at zero for each group page.
        OpenCloseCounter households(Window->DataSource1);

        Choose(AddressBook);

        EXPECT_EQ(households.Changes, 2) << "closed and opened again";
        EXPECT_EQ(Window->Table1.IndexFieldNames(), "Last Name;Name Index");
        EXPECT_EQ(Households(), (QStringList{"Adams", "Baker", "Clark", "Davis", "Evans"}));
    }
}

TEST_F(PageViewTest, GroupRangeStillLimitsTheHouseholdsOnLaterPages)
{
    for (const Page later : {Organizations, Sermons, Events, Attendance, Giving, Budget}) {
        SCOPED_TRACE(later);
        Choose(Prospects);
        Choose(later);
        // None of these pages sets a range on the households, so the two prospects are still all
        // that a walk finds.
        EXPECT_EQ(Households(), (QStringList{"Baker", "Evans"}));
        Choose(Calendar);
        EXPECT_EQ(Households().size(), 5) << "the Calendar page reopens the households";
    }
}

TEST_F(PageViewTest, MembersPageShowsThePositionsOfTheCurrentPerson)
{
    Choose(Members);
    GoToHousehold("Adams");
    Window->Table2.GoToFirst();
    EXPECT_EQ(Window->Table2FIRSTNAME.StringValue(), "John");
    EXPECT_EQ(Titles(), QStringList{"Chair"});
    // Titles() walks only the positions, so the people table is still on John and this step
    // reaches Mary.
    Window->Table2.GoToNext();
    EXPECT_EQ(Titles(), QStringList{"Secretary"});
}

TEST_F(PageViewTest, OrganizationsShowEveryPersonAndThePositionsInOutlineOrder)
{
    // Members ties the positions to one person and the people to one household; coming from there
    // shows that Organizations lifts both limits.
    Choose(Members);
    Choose(Organizations);
    // The order is that of Node 1, 2, 3, while the fixture stores them as 3, 1, 2.
    EXPECT_EQ(Titles(), (QStringList{"Chair", "Treasurer", "Secretary"}));
    EXPECT_EQ(FirstNames(), (QStringList{"John", "Mary", "Bob", "Carl", "Dan", "Eve"}));
}

TEST_F(PageViewTest, OrganizationsEnteredFromGivingKeepThePeopleInMemberNumberOrder)
{
    Choose(Giving);
    Choose(Organizations);
    EXPECT_EQ(Window->Table2.IndexFieldNames(), "Member No");
    // Member numbers 5, 10, 11, 15, 20, 30. Ordered by name the list would begin with John.
    EXPECT_EQ(FirstNames(), (QStringList{"Dan", "John", "Mary", "Carl", "Bob", "Eve"}));
}

TEST_F(PageViewTest, GivingAlwaysGoesBackToThisWeeksSunday)
{
    Choose(Giving);
    EXPECT_EQ(rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()), ThisSunday);
    // The church has two gifts, one on each Sunday, so a single one means that the list is limited
    // to the date.
    EXPECT_EQ(Walk(Window->Table7, Window->Table7Amount).size(), 1);

    // A date chosen on the page is not kept once the page is entered again.
    Window->TableDateTempDate.SetDateTimeValue(rtl::FromQDate(LastSunday));
    // The detour is needed because choosing the page already shown does nothing.
    Choose(Budget);
    Choose(Giving);

    EXPECT_EQ(rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()), ThisSunday);
    Window->Table7.GoToFirst();
    // Member 10 gave this Sunday and member 11 the Sunday before, so the number tells which date's
    // gifts are listed.
    EXPECT_EQ(Window->Table7MemberNo.IntegerValue(), 10);
}

TEST_F(PageViewTest, EventsAndAttendanceOnlyHideThePeopleFields)
{
    for (const Page page : {Events, Attendance}) {
        SCOPED_TRACE(page);
        // Starts from a page that shows three people fields, so that there is something to hide.
        Choose(AddressBook);
        GoToHousehold("Clark");
        OpenCloseCounter households(Window->DataSource1);
        OpenCloseCounter people(Window->DataSource2);

        Choose(page);

        EXPECT_EQ(ShownPeopleFields(), QStringList{});
        // The counts only go up, so a sum of zero means that neither table was closed or opened.
        EXPECT_EQ(households.Changes + people.Changes, 0);
        EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Clark");
        EXPECT_EQ(Window->Table2.MasterFields(), "Last Name;Name Index");
        EXPECT_EQ(FirstNames(), QStringList{"Carl"});
        Choose(Calendar);
    }
}

TEST_F(PageViewTest, TypedGiftSurvivesThePageChangeThatClosesTheGifts)
{
    Choose(Giving);
    // The gift is never saved here; the page change has to do it.
    Window->Table7.StartAppend();
    Window->Table7MemberNo.SetIntegerValue(20);
    Window->Table7Amount.SetMoneyValue(12.5);
    Choose(Budget);
    Choose(Giving);

    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church7"), 3);
    // The typed gift was given no date, yet it is listed with this Sunday's. Member 11's gift
    // belongs to the other Sunday and stays out.
    EXPECT_EQ(Walk(Window->Table7, Window->Table7MemberNo), (QStringList{"10", "20"}));
}

TEST_F(PageViewTest, TypedPositionSurvivesThePageChangesThatCloseThePositions)
{
    // The Organizations page edits positions; entering it again or the Members page closes them.
    const std::vector<std::vector<Page>> ways{{Sermons, Organizations}, {Members}};
    for (const std::vector<Page>& way : ways) {
        SCOPED_TRACE(way.size());
        Choose(Organizations);
        Window->Table4.GoToFirst();
        Window->Table4.StartEdit();
        // Each way types its own title, so the second pass cannot succeed on what the first one
        // saved.
        Window->Table4Title.SetStringValue(way.size() == 2 ? "Deacon" : "Elder");
        for (const Page page : way)
            Choose(page);
        // Does nothing after the first way, which already ends here. After Members it brings back
        // the whole outline, whose first position is the one edited.
        Choose(Organizations);
        EXPECT_EQ(Window->Table4.State(), db::dsBrowse);
        EXPECT_EQ(Titles().first(), way.size() == 2 ? "Deacon" : "Elder");
    }
}

TEST_F(PageViewTest, FailedChangeKeepsThePageAndTheStepsDone)
{
    Choose(Prospects);
    // A household that cannot be saved: the Address Book closes the people first, then fails
    // to close the households.
    Window->Table1.StartEdit();
    // An empty last name makes the save fail, and closing the table in the middle of an edit has
    // to save first.
    Window->Table1LASTNAME.SetStringValue(QString());
    Dialogs.ExpectErrorBox("Field 'LAST NAME' must have a value.");

    Choose(AddressBook);

    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), Prospects);
    EXPECT_FALSE(Window->Table2.Active());
    EXPECT_TRUE(Window->Table1.Active());
    // The fields were hidden before the failure, so Prospects stays up without its two columns.
    EXPECT_EQ(ShownPeopleFields(), QStringList{});
}

TEST_F(PageViewTest, GivingWithoutTheDateHolderFailsAndStaysOnThePage)
{
    // Giving writes its Sunday into this table, and a closed table cannot take it.
    Window->TableDate.CloseDataset();
    Choose(Budget);
    Dialogs.ExpectErrorBox("Dataset not in edit or insert mode.");

    Choose(Giving);

    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), Budget);
    EXPECT_FALSE(Window->Table2.Active());
    EXPECT_FALSE(Window->Table7.Active());
}

TEST_F(PageViewTest, OpeningAChurchEndsTheRangeAndShowsTheCalendarView)
{
    Choose(Prospects);
    Window->OpenChurchFile(File);
    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), Calendar);
    // Five rather than the two prospects: the range did not outlive the opening.
    EXPECT_EQ(Households().size(), 5);
    EXPECT_EQ(ShownPeopleFields(), QStringList{});
}
