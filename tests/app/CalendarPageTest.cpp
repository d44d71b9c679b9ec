// The Calendar page: the birthday and anniversary list, the reminders record of the date, week
// or month, the month combo, the year spin edit and the Preferences menu, on a small church.
#include "MainWindowTestBase.h"

#include "support/QtPrinters.h"
#include "support/UiDriver.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TDBMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TSpinEdit.h"
#include "ui/TStringGrid.h"

#include <QList>

#include <map>

using apptest::MainWindowTest;

// The test library looks PrintTo up in the namespace of the type. QDate is global, so this stands
// outside the unnamed namespace; inside it, failures would not print readable dates.
static void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace {

using apptest::Dir;
using apptest::File;

// Tests add their records first and then call StartOn, as moving the calendar is what builds the
// list and picks the reminders record.
class CalendarPageTest : public MainWindowTest {
protected:
    CalendarPageTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        WriteWinIni(Dir, File);
    }

    static void AddHousehold(const QString& lastName, int nameIndex, const QString& mailName,
                             QDate anniversary = {}, const QString& group = "Member")
    {
        testsupport::FieldValues values{{"LAST NAME", lastName},
                                        {"NAME INDEX", QString::number(nameIndex)},
                                        {"MAIL NAME", mailName},
                                        {"GROUP", group}};
        // Without a date the field is left out, so the household has no anniversary and gives no
        // row of its own.
        if (anniversary.isValid())
            values.emplace_back("ANNIVERSARY", anniversary);
        testsupport::AppendRecord(Dir, "church1", values);
    }

    static void AddPerson(const QString& lastName, int nameIndex, const QString& firstName,
                          QDate birthday = {}, int memberNo = 0)
    {
        testsupport::FieldValues values{{"LAST NAME", lastName},
                                        {"NAME INDEX", QString::number(nameIndex)},
                                        {"FIRST NAME", firstName},
                                        {"Member No", QString::number(memberNo)}};
        if (birthday.isValid())
            values.emplace_back("BIRTHDAY", birthday);
        testsupport::AppendRecord(Dir, "church2", values);
    }

    // Reminders are kept in the church's third table, one record for a date.
    static void AddReminder(QDate date, const QString& text)
    {
        testsupport::AppendRecord(Dir, "church3", {{"Date", date}, {"Reminders", text}});
    }

    // The calendar on a date in one change (one refresh).
    void SetCalendar(QDate date) { Window->Calendar1->SetCalendarDate(rtl::FromQDate(date)); }

    void StartOn(QDate date)
    {
        Start();
        ASSERT_TRUE(Window->Table1.Active());
        // Most tests need a fixed date, as both the list and the reminders depend on the one the
        // calendar shows.
        SetCalendar(date);
    }

    void Choose(ui::TMenuItem* item)
    {
        testsupport::ChooseMenuItem(*item);
        ProcessEvents();
    }

    // The list's rows below the heading as "name | date".
    QStringList Rows() const
    {
        QStringList rows;
        const ui::TStringGrid& grid = *Window->StringGrid1;
        // The heading in row 0 is skipped. An empty list still has one blank row, which comes out
        // as " | ".
        for (int row = 1; row < grid.RowCount(); ++row)
            rows << grid.CellText(0, row) + " | " + grid.CellText(1, row);
        return rows;
    }

    QDate CalendarDate() const { return rtl::ToQDate(Window->Calendar1->CalendarDate()); }
    // Taken from the current record of Table3, so it tells which reminder the refresh settled on,
    // stored or new.
    QDate ReminderDate() const { return rtl::ToQDate(Window->Table3Date.DateTimeValue()); }
};

} // namespace

// ---- the birthday list ----

TEST_F(CalendarPageTest, EmptyHouseholdsTableGivesTheHeadingAndOneEmptyRow)
{
    AddHousehold("Adams", 1, "Ann", QDate(1980, 1, 12));
    StartOn(QDate(1997, 1, 20));
    ASSERT_EQ(Window->ListCount, 1);

    // A month without entries empties the row the last list filled.
    SetCalendar(QDate(1997, 6, 20));
    const ui::TStringGrid& grid = *Window->StringGrid1;
    EXPECT_EQ(grid.CellText(0, 0), "Name");
    EXPECT_EQ(grid.CellText(1, 0), "Birthday/Anniv.");
    // The heading and the one blank row; ListCount is what tells an empty list from a list of one.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(Rows(), QStringList({" | "}));
    EXPECT_EQ(Window->ListCount, 0);
}

TEST_F(CalendarPageTest, NamesAndDatesOfHouseholdsAndPeople)
{
    AddHousehold("Baker", 1, "", QDate(1970, 3, 8));
    AddHousehold("Smith", 1, "John and Mary", QDate(1965, 3, 14));
    AddPerson("Smith", 1, "John", QDate(1940, 3, 14));
    // Mary has no birthday and Paul's anniversary is in April, so neither gives a row for March.
    AddPerson("Smith", 1, "Mary");
    AddHousehold("Smith", 2, "Paul", QDate(1990, 4, 14));
    StartOn(QDate(1997, 3, 1));

    // A household without a mail name starts with the blank; the date keeps its own year; a
    // person and the household in the same period give two rows, the household's first.
    EXPECT_EQ(Rows(), QStringList({" Baker | 3/8/70", "John and Mary Smith | 3/14/65",
                                   "John Smith | 3/14/40"}));
    EXPECT_EQ(Window->ListCount, 3);
}

TEST_F(CalendarPageTest, ByDateListsTwentyNinthOfFebruaryOnlyOnThatDay)
{
    AddHousehold("Cole", 1, "Ed");
    AddPerson("Cole", 1, "Ed", QDate(1960, 2, 29));
    AddPerson("Cole", 1, "Flo", QDate(1962, 2, 28));
    // 1996 is a leap year, so the day exists in the calendar.
    StartOn(QDate(1996, 2, 29));
    Choose(Window->MBByDate);
    EXPECT_EQ(Rows(), QStringList({"Ed Cole | 2/29/60"}));

    SetCalendar(QDate(1997, 2, 28));
    EXPECT_EQ(Rows(), QStringList({"Flo Cole | 2/28/62"}));
    // In 1997 the birthday of the 29th shows neither on 28 February nor on 1 March.
    SetCalendar(QDate(1997, 3, 1));
    EXPECT_EQ(Window->ListCount, 0);
}

TEST_F(CalendarPageTest, ByWeekListsTheSevenDaysFromSundayInDateOrder)
{
    AddHousehold("Dane", 1, "Al and Bea", QDate(1975, 2, 1));
    // The 25th is the day before the week begins and 2 February the day after it ends; both must
    // be left out.
    for (const int day : {25, 31, 28, 26})
        AddPerson("Dane", 1, "Jan" + QString::number(day), QDate(1950, 1, day));
    AddPerson("Dane", 1, "Feb2", QDate(1950, 2, 2));
    // 30 January 1997 is a Thursday, so its week runs from Sunday the 26th to Saturday 1 February.
    StartOn(QDate(1997, 1, 30));
    Choose(Window->MBByWeek);

    EXPECT_EQ(Window->WeekStart, rtl::MakeDate(1997, 1, 26));
    // The next month's day comes after the days of January.
    EXPECT_EQ(Rows(), QStringList({"Jan26 Dane | 1/26/50", "Jan28 Dane | 1/28/50",
                                   "Jan31 Dane | 1/31/50", "Al and Bea Dane | 2/1/75"}));
}

TEST_F(CalendarPageTest, ByWeekOverNewYearListsTheDaysOfBothYears)
{
    AddHousehold("Eads", 1, "Eve");
    // The week runs from 29 December to 4 January, so 28 December and 5 January lie just outside.
    // December has to come before January although its month number is higher.
    for (const QDate date : {QDate(1950, 1, 3), QDate(1950, 12, 28), QDate(1950, 12, 30),
                             QDate(1950, 1, 1), QDate(1950, 1, 5)})
        AddPerson("Eads", 1, date.toString("MMMd"), date);

    const struct {
        QDate shown;
        QStringList rows;
    } cases[] = {
        // Week of Sunday 29 December 1996, seen from both of its years.
        {QDate(1996, 12, 30),
         {"Dec30 Eads | 12/30/50", "Jan1 Eads | 1/1/50", "Jan3 Eads | 1/3/50"}},
        {QDate(1997, 1, 2), {"Dec30 Eads | 12/30/50", "Jan1 Eads | 1/1/50", "Jan3 Eads | 1/3/50"}},
    };
    // A date far from both cases, so that each of them is a real move of the calendar.
    StartOn(QDate(1997, 5, 5));
    Choose(Window->MBByWeek);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toString(Qt::ISODate).toStdString());
        SetCalendar(c.shown);
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(CalendarPageTest, ByWeekPlacesTwentyNinthOfFebruaryOnTheTwentyEighthInOtherYears)
{
    AddHousehold("Ford", 1, "Gus");
    AddPerson("Ford", 1, "Leap", QDate(1960, 2, 29));
    AddPerson("Ford", 1, "March", QDate(1960, 3, 1));
    AddPerson("Ford", 1, "Before", QDate(1960, 2, 27));
    const struct {
        QDate shown;
        QStringList rows;
    } cases[] = {
        // Sunday 22 to Saturday 28 February 1998, then Sunday 1 March.
        {QDate(1998, 2, 25), {"Before Ford | 2/27/60", "Leap Ford | 2/29/60"}},
        {QDate(1998, 3, 2), {"March Ford | 3/1/60"}},
        // In a leap year the day is its own: Sunday 25 February to Saturday 2 March 1996.
        {QDate(1996, 2, 28),
         {"Before Ford | 2/27/60", "Leap Ford | 2/29/60", "March Ford | 3/1/60"}},
    };
    StartOn(QDate(1997, 6, 1));
    Choose(Window->MBByWeek);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toString(Qt::ISODate).toStdString());
        SetCalendar(c.shown);
        // Only the place in the week is shifted: the row still shows the true date, 2/29/60, and
        // in the first case it follows the 27th.
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(CalendarPageTest, ByMonthSortsByDayWithTheExchangeOrderForEqualDays)
{
    AddHousehold("Gray", 1, "Hal", QDate(1980, 5, 5));
    AddPerson("Gray", 1, "Ida", QDate(1981, 5, 5));
    AddPerson("Gray", 1, "Jo", QDate(1982, 5, 3));
    // Kit's birthday is in June and Lee has none, so neither is listed.
    AddPerson("Gray", 1, "Kit", QDate(1983, 6, 3));
    AddPerson("Gray", 1, "Lee");
    StartOn(QDate(1997, 5, 20));

    // Days 5, 5, 3 end as 3, the second 5, the first 5.
    EXPECT_EQ(Rows(), QStringList({"Jo Gray | 5/3/82", "Ida Gray | 5/5/81", "Hal Gray | 5/5/80"}));
}

TEST_F(CalendarPageTest, ListHoldsMoreThanAHundredEntries)
{
    AddHousehold("Hart", 1, "Max");
    // The days count down from 31 to 1 and start again, so each day of July gets four or five of
    // the 130 people, and the order of the names is not the order of the days.
    for (int i = 0; i < 130; ++i)
        AddPerson("Hart", 1, QString("P%1").arg(i, 3, 10, QChar('0')), QDate(1950, 7, 31 - i % 31));
    StartOn(QDate(1997, 7, 1));

    EXPECT_EQ(Window->ListCount, 130);
    // The 130 entries and the heading.
    EXPECT_EQ(Window->StringGrid1->RowCount(), 131);
    const QStringList rows = Rows();
    EXPECT_TRUE(rows.first().endsWith("| 7/1/50"));
    EXPECT_TRUE(rows.last().endsWith("| 7/31/50"));
}

TEST_F(CalendarPageTest, BothTablesAreLeftOnTheirFirstRecords)
{
    AddHousehold("Ames", 1, "Ann");
    AddPerson("Ames", 1, "Ann");
    AddHousehold("Zorn", 1, "Zed");
    AddPerson("Zorn", 1, "Zed", QDate(1950, 1, 2));
    AddPerson("Zorn", 1, "Zoe", QDate(1950, 1, 3));
    StartOn(QDate(1997, 1, 10));
    Window->Table1.GoToLast();
    Window->Table2.GoToLast();
    // The people table is linked to the household, so its last record is the last of the Zorns.
    ASSERT_EQ(Window->Table2FIRSTNAME.StringValue(), "Zoe");

    // Nothing was written since StartOn built the list, and the call must still bring both tables
    // back to their first records.
    Window->BuildBirthdayList();
    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Ames");
    EXPECT_EQ(Window->Table2FIRSTNAME.StringValue(), "Ann");
    EXPECT_EQ(Window->ListCount, 2);
}

// The list takes each household's own people whatever view a page gave the people table, and
// a person still being edited is stored first.
TEST_F(CalendarPageTest, ListTakesEachHouseholdsPeopleInEveryPeopleView)
{
    // The three ways a page may leave the people table: tied to the current household, over
    // everyone in name order, or over everyone by member number.
    const struct {
        const char* view;
        const char* index;
        const char* masterFields;
    } views[] = {
        {"linked", "Last Name;Name Index", "Last Name;Name Index"},
        {"every person", "Last Name;Name Index", ""},
        {"member number order", "Member No", ""},
    };
    AddHousehold("Ames", 1, "Ann");
    AddPerson("Ames", 1, "Ann", QDate(1950, 9, 4), 3);
    AddHousehold("Ames", 2, "Bo");
    AddPerson("Ames", 2, "Bo", QDate(1951, 9, 2), 1);
    AddPerson("Ames", 2, "Cy", QDate(1952, 9, 3), 2);
    StartOn(QDate(1997, 9, 1));

    // The rows expected, keyed by the day in September, so that going through the map gives them
    // in the order of the list.
    std::map<int, QString> byDay{
        {2, "Bo Ames | 9/2/51"}, {3, "Cy Ames | 9/3/52"}, {4, "Ann Ames | 9/4/50"}};
    int day = 10;
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        db::TTable& people = Window->Table2;
        // The table is closed while its index and link change, then opened in the new view.
        people.CloseDataset();
        people.SetIndexFieldNames(v.index);
        people.SetMasterFields(v.masterFields);
        people.OpenDataset();
        people.GoToFirst();
        people.StartEdit();
        const QString first = Window->Table2FIRSTNAME.StringValue();
        // The new birthday is left unsaved on purpose, so that the build has to store it before it
        // reads the people.
        Window->Table2BIRTHDAY.SetDateTimeValue(rtl::MakeDate(1960, 9, day));
        // The person's old row goes before the new one is added. Ann moves from 4 to 10 in the
        // first view and to 11 in the second; in the third, Bo has the lowest member number and
        // moves from 2 to 12, leaving Cy 3, Ann 11 and Bo 12.
        std::erase_if(byDay, [&](const auto& entry) { return entry.second.startsWith(first); });
        byDay[day] = first + QString(" Ames | 9/%1/60").arg(day);
        ++day;

        Window->BuildBirthdayList();
        EXPECT_FALSE(people.Editing());
        QStringList expected;
        for (const auto& entry : byDay)
            expected << entry.second;
        EXPECT_EQ(Rows(), expected);
        // The view is put back as the page had it, at its first record.
        EXPECT_EQ(Window->Table2FIRSTNAME.StringValue(), first);
    }
}

TEST_F(CalendarPageTest, ListKeepsToTheHouseholdsAPageLimitedTheTableTo)
{
    AddHousehold("Ames", 1, "Ann", QDate(1980, 4, 1), "Member");
    AddPerson("Ames", 1, "Ann", QDate(1950, 4, 2));
    AddHousehold("Burr", 1, "Bo", QDate(1981, 4, 3), "Prospect");
    AddPerson("Burr", 1, "Bo", QDate(1951, 4, 4));
    AddHousehold("Cobb", 1, "Cy", QDate(1982, 4, 5), "Prospect");
    StartOn(QDate(1997, 4, 10));
    // Three anniversaries and two birthdays.
    ASSERT_EQ(Window->ListCount, 5);

    // The index comes first, because the range is given in values of the index in use.
    Window->Table1.SetIndexName("GroupName");
    Window->Table1.LimitToRange({"Prospect"}, {"Prospect"});
    Window->Table1.GoToLast();
    Window->BuildBirthdayList();
    // Ames is a Member, so both the household and its person drop out of the list.
    EXPECT_EQ(Rows(), QStringList({"Bo Burr | 4/3/81", "Bo Burr | 4/4/51", "Cy Cobb | 4/5/82"}));
    // The table goes back to the first household of the range, not of the file, and the range of
    // two stays in force.
    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Burr");
    EXPECT_EQ(Window->Table1.RecordCount(), 2);
}

TEST_F(CalendarPageTest, HouseholdThatCannotBeStoredEndsTheRefreshWithItsError)
{
    AddHousehold("Ames", 1, "Ann", QDate(1980, 4, 1));
    StartOn(QDate(1997, 4, 10));
    Window->Table1.StartEdit();
    // A household without a last name cannot be stored, and the refresh has to store the edit
    // before it can read the table.
    Window->Table1LASTNAME.SetStringValue("");
    Dialogs.ExpectErrorBox("Field 'LAST NAME' must have a value.");
    Choose(Window->MBByWeek);
    // The list is left empty rather than half built, and the household stays in edit so that the
    // name can be put right.
    EXPECT_EQ(Window->ListCount, 0);
    EXPECT_EQ(Window->StringGrid1->RowCount(), 2);
    EXPECT_TRUE(Window->Table1.Editing());
}

TEST_F(CalendarPageTest, ClosedHouseholdsTableShowsTheErrorAndKeepsTheCheckMark)
{
    StartOn(QDate(1997, 1, 10));
    Window->Table1.CloseDataset();
    Dialogs.ExpectErrorBox("Cannot perform this operation on a closed dataset.");
    Choose(Window->MBByWeek);
    // The check mark moves even though the refresh that follows it fails.
    EXPECT_TRUE(Window->MBByWeek->Checked());
    EXPECT_EQ(Window->ListCount, 0);
}

// ---- the reminders record ----

TEST_F(CalendarPageTest, ReminderKeyOfEachChoiceAndTheRecordItFinds)
{
    AddReminder(QDate(1997, 1, 26), "Choir on Sunday");
    AddReminder(QDate(1997, 1, 1), "Budget month");
    // The key is the Sunday of the week, the first of the month or the date itself: for Wednesday
    // 29 January 1997 that is the 26th, the 1st or the 29th.
    const struct {
        const char* item;
        QDate key;
        QString text;
        db::TDataSetState state;
    } cases[] = {
        {"MRByWeek", QDate(1997, 1, 26), "Choir on Sunday", db::dsBrowse},
        {"MRByMonth", QDate(1997, 1, 1), "Budget month", db::dsBrowse},
        // Appended at the start and stored, empty, by the next search.
        {"MRByDate", QDate(1997, 1, 29), "", db::dsBrowse},
    };
    StartOn(QDate(1997, 1, 29));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Choose(Window->findChild<ui::TMenuItem*>(c.item));
        EXPECT_EQ(Window->ReminderKey, rtl::FromQDate(c.key));
        // The start of the week is worked out for every choice, not just for the week.
        EXPECT_EQ(Window->WeekStart, rtl::MakeDate(1997, 1, 26));
        EXPECT_EQ(ReminderDate(), c.key);
        EXPECT_EQ(Window->Table3Reminders.StringValue(), c.text);
        EXPECT_EQ(Window->Table3.State(), c.state);
    }

    // A key without a record gets a new one, shown empty.
    SetCalendar(QDate(1997, 1, 30));
    // The new record is not stored yet; the search for the next key does that.
    EXPECT_EQ(Window->Table3.State(), db::dsInsert);
    EXPECT_EQ(ReminderDate(), QDate(1997, 1, 30));
    EXPECT_EQ(Window->Table3Reminders.StringValue(), "");

    // The week's Sunday and the month's first day are also those days' own records.
    SetCalendar(QDate(1997, 1, 26));
    EXPECT_EQ(Window->Table3Reminders.StringValue(), "Choir on Sunday");
    SetCalendar(QDate(1997, 1, 1));
    EXPECT_EQ(Window->Table3Reminders.StringValue(), "Budget month");
}

TEST_F(CalendarPageTest, EveryKeyShownKeepsARecordEmptyOrNot)
{
    StartOn(QDate(1997, 1, 29));
    Choose(Window->MRByWeek);
    // 3 and 4 February share the Sunday 2 February and so share one record, and 29 January goes
    // back to the record of the 26th.
    for (const QDate date : {QDate(1997, 2, 3), QDate(1997, 2, 4), QDate(1997, 1, 29)})
        SetCalendar(date);
    Choose(Window->MRByMonth);
    // The last key, 1 January, is still a new record at this point; closing the table stores it,
    // and the list below counts on that.
    Window->Table3.CloseDataset();

    // 29 January, its week's Sunday, the next week's Sunday, the month's first day.
    db::TTable reminders;
    reminders.SetDatabaseName(Dir);
    reminders.SetTableName("church3");
    reminders.OpenDataset();
    QList<QDate> keys;
    for (reminders.GoToFirst(); !reminders.AtEnd(); reminders.GoToNext())
        keys << rtl::ToQDate(reminders.FieldByName("Date").DateTimeValue());
    EXPECT_EQ(keys, QList<QDate>({QDate(1997, 1, 1), QDate(1997, 1, 26), QDate(1997, 1, 29),
                                  QDate(1997, 2, 2)}));
}

TEST_F(CalendarPageTest, MemoEditsTheRecordShownAndTheNextDateStoresIt)
{
    AddReminder(QDate(1997, 1, 30), "Elders meet");
    StartOn(QDate(1997, 1, 29));
    EXPECT_EQ(Window->DBMemo1->Text(), "");

    Window->DBMemo1->TakeFocus();
    testsupport::TypeText(*Window->DBMemo1, "Choir at 7");
    // Moving to another day is what stores the text typed; there is no separate save.
    testsupport::ClickCalendarDay(*Window->Calendar1, 30);
    ProcessEvents();
    EXPECT_EQ(Window->DBMemo1->Text(), "Elders meet");

    SetCalendar(QDate(1997, 1, 29));
    EXPECT_EQ(Window->DBMemo1->Text(), "Choir at 7");
    // The record for the 29th was found again, not added a second time.
    EXPECT_EQ(Window->Table3.State(), db::dsBrowse);
}

// ---- the Preferences menu ----

TEST_F(CalendarPageTest, CheckMarksMoveWithinEachSubmenu)
{
    StartOn(QDate(1997, 1, 29));
    // One character for each item: the first three are the birthday list's date, week and month,
    // the last three the same for the reminders.
    const auto marks = [this] {
        QString text;
        for (ui::TMenuItem* item : {Window->MBByDate, Window->MBByWeek, Window->MBByMonth,
                                    Window->MRByDate, Window->MRByWeek, Window->MRByMonth})
            text += item->Checked() ? 'x' : '-';
        return text;
    };
    // The window starts with birthdays by month and reminders by date.
    EXPECT_EQ(marks(), "--xx--");
    Choose(Window->MBByWeek);
    EXPECT_EQ(marks(), "-x-x--");
    Choose(Window->MRByMonth);
    EXPECT_EQ(marks(), "-x---x");
    Choose(Window->MBByDate);
    EXPECT_EQ(marks(), "x----x");
}

TEST_F(CalendarPageTest, AlreadyCheckedItemRefreshesNothing)
{
    AddHousehold("Ames", 1, "Ann", QDate(1980, 1, 5));
    AddHousehold("Zorn", 1, "Zed");
    StartOn(QDate(1997, 1, 29));
    // The table's position and the changed cell are traces that a refresh would wipe, so finding
    // them afterwards proves there was none.
    Window->Table1.GoToLast();
    Window->StringGrid1->SetCellText(0, 1, "(kept)");
    Window->Table3.GoToFirst();

    Choose(Window->MBByMonth);
    Choose(Window->MRByDate);
    EXPECT_EQ(Window->StringGrid1->CellText(0, 1), "(kept)");
    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Zorn");
    EXPECT_EQ(Window->Table3.State(), db::dsBrowse);

    Choose(Window->MBByWeek);
    Choose(Window->MRByWeek);
    // Ann's anniversary on 5 January is outside the week of the 26th, so the refreshed list is
    // empty.
    EXPECT_EQ(Window->StringGrid1->CellText(0, 1), "");
    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Ames");
    EXPECT_EQ(ReminderDate(), QDate(1997, 1, 26));
}

// ---- the month combo, the year spin edit and the calendar ----

TEST_F(CalendarPageTest, MonthComboClampsTheDayFirstAndRefreshesForEachChange)
{
    // The day is cut to the length of the new month while the old month still stands, which makes
    // two changes: 31 March goes to 30 March and then to 30 April. February counts as 28 days even
    // in 1996, and a day that fits needs one change.
    const struct {
        QDate from;
        int toMonth;
        QList<QDate> refreshes;
    } cases[] = {
        {QDate(1997, 3, 31), 4, {QDate(1997, 3, 30), QDate(1997, 4, 30)}},
        {QDate(1996, 1, 30), 2, {QDate(1996, 1, 28), QDate(1996, 2, 28)}},
        {QDate(1997, 5, 29), 2, {QDate(1997, 5, 28), QDate(1997, 2, 28)}},
        {QDate(1997, 5, 30), 6, {QDate(1997, 6, 30)}},
        {QDate(1997, 1, 15), 12, {QDate(1997, 12, 15)}},
    };
    StartOn(QDate(1997, 1, 29));
    const ui::TNotifyEvent refresh = Window->Calendar1->OnChange;
    QList<QDate> refreshes;
    // The handler notes the date and then calls the one it replaces, so the refresh itself still
    // takes place.
    Window->Calendar1->OnChange = [&](ui::TObject* sender) {
        refreshes << CalendarDate();
        refresh(sender);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString());
        SetCalendar(c.from);
        // The combo is set to the calendar's month so that the choice below is a real change, and
        // the refresh caused by SetCalendar is cleared before counting.
        Window->ComboBox1->SetSelectedIndex(c.from.month() - 1);
        refreshes.clear();
        testsupport::ChooseComboItem(*Window->ComboBox1, c.toMonth - 1);
        ProcessEvents();
        EXPECT_EQ(refreshes, c.refreshes);
        EXPECT_EQ(ReminderDate(), c.refreshes.last());
    }
}

TEST_F(CalendarPageTest, YearSpinEditShowsTheCalendarsErrorUntilAYearHasTheDay)
{
    StartOn(QDate(1996, 2, 29));
    Window->SpinEdit1->SetValue(1996);
    // One error for each of 1997, 1998 and 1999, which have no 29 February.
    for (int i = 0; i < 3; ++i)
        Dialogs.ExpectErrorBox("Invalid argument to date encode.");

    for (const int year : {1997, 1998, 1999}) {
        SCOPED_TRACE(year);
        testsupport::PressKey(*Window->SpinEdit1, Qt::Key_Up);
        ProcessEvents();
        // The spin edit keeps the year it was moved to while the calendar stays where it was, so
        // the next press goes on from there.
        EXPECT_EQ(Window->SpinEdit1->Value(), year);
        EXPECT_EQ(CalendarDate(), QDate(1996, 2, 29));
    }
    testsupport::PressKey(*Window->SpinEdit1, Qt::Key_Up);
    ProcessEvents();
    // 2000 is a leap year, so the date is valid again and the calendar follows.
    EXPECT_EQ(CalendarDate(), QDate(2000, 2, 29));
    EXPECT_EQ(ReminderDate(), QDate(2000, 2, 29));
    EXPECT_EQ(Dialogs.Asked().size(), 3u);
}

TEST_F(CalendarPageTest, ClickOnADayRefreshesTheListAndTheReminders)
{
    AddHousehold("Ames", 1, "Ann");
    AddPerson("Ames", 1, "Ann", QDate(1950, 1, 14));
    StartOn(QDate(1997, 1, 29));
    Choose(Window->MBByDate);
    // Nobody has a birthday on the 29th, so the row below can come only from the click.
    ASSERT_EQ(Window->ListCount, 0);

    testsupport::ClickCalendarDay(*Window->Calendar1, 14);
    ProcessEvents();
    EXPECT_EQ(Rows(), QStringList({"Ann Ames | 1/14/50"}));
    EXPECT_EQ(ReminderDate(), QDate(1997, 1, 14));
}
