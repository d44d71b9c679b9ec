// The notebook's page change: what each page sets up on the tables, what stays in force on
// later pages, and what a failing change leaves.
#include "MainWindowTestBase.h"

#include "db/TDataLink.h"
#include "support/UiDriver.h"
#include "ui/TTabbedNotebook.h"

using apptest::MainWindowTest;

namespace {

const QString Dir = QStringLiteral("C:\\VESTRIO");
const QString File = QStringLiteral("C:\\VESTRIO\\FIRST.VTR");
const QString People = QStringLiteral("church2");

enum Page { Calendar, AddressBook, Prospects, Members, Organizations, Sermons, Events, Attendance,
            Giving, Budget };

// Counts the opens and closes of the table a data source shows.
class OpenCloseCounter : public db::TDataLink {
public:
    explicit OpenCloseCounter(db::TDataSource& source) : db::TDataLink(&source) { Changes = 0; }
    int Changes = 0;

protected:
    void ActiveChanged() override { ++Changes; }
};

class PageViewTest : public MainWindowTest {
protected:
    PageViewTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        AddHouseholds();
        AddPeople();
        AddPositions();
        AddGifts();
        WriteWinIni(Dir, File);
        Start();
    }

    void AddHouseholds()
    {
        // Stored out of name order, so the orders the pages choose show.
        const char* households[][2] = {{"Davis", "Member"},   {"Baker", "Prospect"},
                                       {"Adams", "Member"},   {"Evans", "Prospect"},
                                       {"Clark", "Other"}};
        for (const auto& h : households)
            testsupport::AppendRecord(Dir, "church1",
                                      {{"LAST NAME", h[0]}, {"NAME INDEX", 1}, {"GROUP", h[1]}});
    }

    void AddPeople()
    {
        struct Person {
            const char* last;
            const char* first;
            int memberNo;
        };
        // Member-number order differs from name order: Dan, John, Mary, Carl, Bob, Eve.
        const Person people[] = {{"Adams", "Mary", 11}, {"Davis", "Dan", 5},  {"Baker", "Bob", 20},
                                 {"Adams", "John", 10}, {"Evans", "Eve", 30}, {"Clark", "Carl", 15}};
        for (const Person& p : people)
            testsupport::AppendRecord(Dir, People,
                                      {{"LAST NAME", p.last},
                                       {"NAME INDEX", 1},
                                       {"FIRST NAME", p.first},
                                       {"Member No", p.memberNo}});
    }

    void AddPositions()
    {
        struct Position {
            int node;
            const char* last;
            const char* first;
            const char* title;
        };
        const Position positions[] = {{3, "Adams", "Mary", "Secretary"},
                                      {1, "Adams", "John", "Chair"},
                                      {2, "Davis", "Dan", "Treasurer"}};
        for (const Position& p : positions)
            testsupport::AppendRecord(Dir, "church4",
                                      {{"Organization", "Council"},
                                       {"Node", p.node},
                                       {"Parent", 0},
                                       {"Last Name", p.last},
                                       {"Name Index", 1},
                                       {"First Name", p.first},
                                       {"Title", p.title}});
    }

    void AddGifts()
    {
        testsupport::AppendRecord(Dir, "church7",
                                  {{"Date", ThisSunday}, {"Member No", 10}, {"Amount", "25"}});
        testsupport::AppendRecord(Dir, "church7",
                                  {{"Date", LastSunday}, {"Member No", 11}, {"Amount", "40"}});
    }

    void Choose(int page)
    {
        testsupport::ClickTab(*Window->TabbedNotebook1, page);
        ProcessEvents();
    }

    // Walks the table from its first record, as the reports do.
    static QStringList Walk(db::TTable& table, const db::TField& field)
    {
        QStringList values;
        for (table.GoToFirst(); !table.AtEnd(); table.GoToNext())
            values << field.StringValue();
        return values;
    }

    QStringList Households() { return Walk(Window->Table1, Window->Table1LASTNAME); }
    QStringList FirstNames() { return Walk(Window->Table2, Window->Table2FIRSTNAME); }
    QStringList Titles() { return Walk(Window->Table4, Window->Table4Title); }

    QStringList ShownPeopleFields() const
    {
        QStringList shown;
        for (int i = 0; i < Window->Table2.NumberOfFields(); ++i)
            if (Window->Table2.FieldAt(i).Visible())
                shown << Window->Table2.FieldAt(i).FieldName();
        return shown;
    }

    // Makes the households table current on a household of that name.
    void GoToHousehold(const QString& lastName)
    {
        db::TTable& households = Window->Table1;
        for (households.GoToFirst(); !households.AtEnd(); households.GoToNext())
            if (Window->Table1LASTNAME.StringValue() == lastName)
                return;
        FAIL() << "no household " << lastName.toStdString();
    }

    const QDate ThisSunday{1997, 1, 26};
    const QDate LastSunday{1997, 1, 19};
};

} // namespace

TEST_F(PageViewTest, EachPageShowsItsPeopleFields)
{
    struct Case {
        Page page;
        QStringList shown;
    };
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
        ASSERT_EQ(Window->TabbedNotebook1->PageIndex(), c.page);
        EXPECT_EQ(ShownPeopleFields(), c.shown);
    }
}

TEST_F(PageViewTest, ChoosingThePageAlreadyShownChangesNothing)
{
    Choose(Prospects);
    GoToHousehold("Evans");
    Window->Table2BIRTHDAY.SetVisible(true);
    OpenCloseCounter households(Window->DataSource1);

    Choose(Prospects);
    Window->TabbedNotebook1->SetPageIndex(Prospects);

    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Evans");
    EXPECT_TRUE(Window->Table2BIRTHDAY.Visible());
    EXPECT_EQ(households.Changes, 0);
}

TEST_F(PageViewTest, ProspectsAndMembersShowTheirGroupWithTheHouseholdsPeople)
{
    Choose(Prospects);
    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Baker") << "the range starts on its first";
    EXPECT_EQ(FirstNames(), QStringList{"Bob"});
    EXPECT_EQ(Households(), (QStringList{"Baker", "Evans"}));

    Choose(Members);
    EXPECT_EQ(Households(), (QStringList{"Adams", "Davis"}));
    GoToHousehold("Adams");
    EXPECT_EQ(FirstNames(), (QStringList{"John", "Mary"}));
}

TEST_F(PageViewTest, ProspectsStraightToMembersChangesTheRangeWithoutReopeningHouseholds)
{
    Choose(Prospects);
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
    Window->Table2.GoToNext();
    EXPECT_EQ(Titles(), QStringList{"Secretary"});
}

TEST_F(PageViewTest, OrganizationsShowEveryPersonAndThePositionsInOutlineOrder)
{
    Choose(Members);
    Choose(Organizations);
    EXPECT_EQ(Titles(), (QStringList{"Chair", "Treasurer", "Secretary"}));
    EXPECT_EQ(FirstNames(), (QStringList{"John", "Mary", "Bob", "Carl", "Dan", "Eve"}));
}

TEST_F(PageViewTest, OrganizationsEnteredFromGivingKeepThePeopleInMemberNumberOrder)
{
    Choose(Giving);
    Choose(Organizations);
    EXPECT_EQ(Window->Table2.IndexFieldNames(), "Member No");
    EXPECT_EQ(FirstNames(), (QStringList{"Dan", "John", "Mary", "Carl", "Bob", "Eve"}));
}

TEST_F(PageViewTest, GivingAlwaysGoesBackToThisWeeksSunday)
{
    Choose(Giving);
    EXPECT_EQ(rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()), ThisSunday);
    EXPECT_EQ(Walk(Window->Table7, Window->Table7Amount).size(), 1);

    // A date chosen on the page is not kept once the page is entered again.
    Window->TableDateTempDate.SetDateTimeValue(rtl::FromQDate(LastSunday));
    Choose(Budget);
    Choose(Giving);

    EXPECT_EQ(rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()), ThisSunday);
    Window->Table7.GoToFirst();
    EXPECT_EQ(Window->Table7MemberNo.IntegerValue(), 10);
}

TEST_F(PageViewTest, EventsAndAttendanceOnlyHideThePeopleFields)
{
    for (const Page page : {Events, Attendance}) {
        SCOPED_TRACE(page);
        Choose(AddressBook);
        GoToHousehold("Clark");
        OpenCloseCounter households(Window->DataSource1);
        OpenCloseCounter people(Window->DataSource2);

        Choose(page);

        EXPECT_EQ(ShownPeopleFields(), QStringList{});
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
    Window->Table7.StartAppend();
    Window->Table7MemberNo.SetIntegerValue(20);
    Window->Table7Amount.SetMoneyValue(12.5);
    Choose(Budget);
    Choose(Giving);

    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church7"), 3);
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
        Window->Table4Title.SetStringValue(way.size() == 2 ? "Deacon" : "Elder");
        for (const Page page : way)
            Choose(page);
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
    Window->Table1LASTNAME.SetStringValue(QString());
    Dialogs.ExpectErrorBox("Field 'LAST NAME' must have a value.");

    Choose(AddressBook);

    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), Prospects);
    EXPECT_FALSE(Window->Table2.Active());
    EXPECT_TRUE(Window->Table1.Active());
    EXPECT_EQ(ShownPeopleFields(), QStringList{});
}

TEST_F(PageViewTest, GivingWithoutTheDateHolderFailsAndStaysOnThePage)
{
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
    EXPECT_EQ(Households().size(), 5);
    EXPECT_EQ(ShownPeopleFields(), QStringList{});
}
