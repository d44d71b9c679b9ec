// The Calendar page: the reminders record and the list of birthdays and anniversaries for the
// calendar's date, week or month; the month, year and calendar handlers; the Preferences menu.
#include "Menu.h"

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TMenuItem.h"
#include "ui/TSpinEdit.h"
#include "ui/TStringGrid.h"

#include <QDate>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The fields that tie a person to a household, as the form links the two tables.
const QString HouseholdKey = QStringLiteral("LAST NAME;NAME INDEX");

enum class Period { ByDate, ByWeek, ByMonth };

Period CheckedPeriod(const ui::TMenuItem& byWeek, const ui::TMenuItem& byMonth)
{
    if (byWeek.Checked())
        return Period::ByWeek;
    if (byMonth.Checked())
        return Period::ByMonth;
    return Period::ByDate;
}

// A stored month and day in another year; 29 February in a year without it is kept on
// 28 February, the day the month combo clamps to as well. Nothing for a year out of range.
std::optional<rtl::TDateTime> PlaceInYear(int year, int month, int day)
{
    if (month == 2 && day == 29 && !QDate::isLeapYear(year))
        day = 28;
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return rtl::MakeDate(year, month, day);
}

// Whether a stored anniversary or birthday falls on the calendar's date, in its week or in its
// month (the stored year plays no part), and where in that period: the list is sorted by it.
class PeriodTest {
public:
    PeriodTest(Period period, const rtl::DateParts& shown, rtl::TDateTime weekStart)
        : m_period(period), m_shown(shown), m_weekStart(weekStart)
    {
    }

    // 0: not in the period. Otherwise the day of the month, or by week the day of the week
    // from its Sunday (1) to its Saturday (7), so a week that runs into the next month keeps
    // its days in order.
    int PlaceOf(rtl::TDateTime stored) const
    {
        if (stored == 0)
            return 0;
        const rtl::DateParts date = rtl::SplitDate(stored);
        switch (m_period) {
        case Period::ByDate:
            return date.Month == m_shown.Month && date.Day == m_shown.Day ? date.Day : 0;
        case Period::ByMonth:
            return date.Month == m_shown.Month ? date.Day : 0;
        case Period::ByWeek:
            // A week that holds 1 January lies in two years; its days are tried in both.
            for (const int year : {m_shown.Year - 1, m_shown.Year, m_shown.Year + 1}) {
                const std::optional<rtl::TDateTime> placed = PlaceInYear(year, date.Month, date.Day);
                if (!placed)
                    continue;
                const double offset = *placed - m_weekStart;
                if (offset >= 0 && offset < 7)
                    return int(offset) + 1;
            }
            return 0;
        }
        return 0;
    }

private:
    Period m_period;
    rtl::DateParts m_shown;
    rtl::TDateTime m_weekStart;
};

struct ListEntry {
    QString Name;
    QString Date;
    int Place = 0;
};

// Exchange sort: for every row, each later row with a smaller place is swapped in. Equal places
// are never swapped, though their walk order is not kept either.
void SortByPlace(std::vector<ListEntry>& entries)
{
    for (size_t i = 0; i + 1 < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i].Place > entries[j].Place)
                std::swap(entries[i], entries[j]);
}

// Rows 1 to the entries' count; row 0 is the heading.
void ShowEntries(ui::TStringGrid& grid, const std::vector<ListEntry>& entries)
{
    if (entries.empty())
        return;
    grid.SetRowCount(int(entries.size()) + 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = int(i) + 1;
        grid.SetCellText(0, row, entries[i].Name);
        grid.SetCellText(1, row, entries[i].Date);
    }
}

// The people of the households table's current household, in the people table's order.
// While the people table follows the households table (the form's link, kept by most pages)
// that is the table itself. A page that lifted the link or ordered the people otherwise keeps
// its view: a reader of its own on the same file then follows the households.
class HouseholdPeople {
public:
    explicit HouseholdPeople(TFVestrio& form)
    {
        db::TTable& people = form.Table2;
        if (FollowsHouseholds(form)) {
            m_table = &people;
            m_birthday = &form.Table2BIRTHDAY;
            m_firstName = &form.Table2FIRSTNAME;
            m_lastName = &form.Table2LASTNAME;
            return;
        }
        // Ends a pending edit the way the walk through the link would, so an edited person is
        // listed as stored (and an error of that store ends the refresh).
        people.GoToFirst();
        m_reader = std::make_unique<db::TTable>();
        m_reader->SetDatabaseName(people.DatabaseName());
        m_reader->SetTableName(people.TableName());
        m_reader->SetTableType(people.TableType());
        m_reader->SetIndexFieldNames(HouseholdKey);
        m_reader->SetMasterSource(&form.DataSource1);
        m_reader->SetMasterFields(HouseholdKey);
        m_reader->OpenDataset();
        m_table = m_reader.get();
        m_birthday = &m_reader->FieldByName(form.Table2BIRTHDAY.FieldName());
        m_firstName = &m_reader->FieldByName(form.Table2FIRSTNAME.FieldName());
        m_lastName = &m_reader->FieldByName(form.Table2LASTNAME.FieldName());
    }

    db::TDataset& Table() const { return *m_table; }
    const db::TField& Birthday() const { return *m_birthday; }
    const db::TField& FirstName() const { return *m_firstName; }
    const db::TField& LastName() const { return *m_lastName; }

private:
    static bool FollowsHouseholds(const TFVestrio& form)
    {
        const db::TTable& people = form.Table2;
        return people.MasterSource() == &form.DataSource1 &&
               people.MasterFields().compare(HouseholdKey, Qt::CaseInsensitive) == 0 &&
               people.IndexFieldNames().startsWith(HouseholdKey, Qt::CaseInsensitive);
    }

    std::unique_ptr<db::TTable> m_reader;
    db::TDataset* m_table = nullptr;
    const db::TField* m_birthday = nullptr;
    const db::TField* m_firstName = nullptr;
    const db::TField* m_lastName = nullptr;
};

// Moves a submenu's check mark to the item clicked; false when it was there already.
bool MoveCheckMark(ui::TMenuItem& clicked, ui::TMenuItem& byDate, ui::TMenuItem& byWeek,
                   ui::TMenuItem& byMonth)
{
    if (clicked.Checked())
        return false;
    for (ui::TMenuItem* item : {&byDate, &byWeek, &byMonth})
        item->SetChecked(item == &clicked);
    return true;
}

} // namespace

void TFVestrio::BuildBirthdayList()
{
    StringGrid1->SetRowCount(2);
    StringGrid1->SetCellText(0, 0, QStringLiteral("Name"));
    StringGrid1->SetCellText(1, 0, QStringLiteral("Birthday/Anniv."));
    StringGrid1->RowStrings(1).RemoveAll();
    ListCount = 0;

    const rtl::DateParts shown{Calendar1->Year(), Calendar1->Month(), Calendar1->Day()};
    WeekStart = rtl::SundayOf(rtl::MakeDate(shown.Year, shown.Month, shown.Day));
    const PeriodTest test(CheckedPeriod(*MBByWeek, *MBByMonth), shown, WeekStart);

    // The rows are kept here and shown once; an error on the way shows those found so far,
    // unsorted, and ends the refresh.
    std::vector<ListEntry> entries;
    const auto add = [&](QString name, QString date, int place) {
        entries.push_back({std::move(name), std::move(date), place});
        ListCount = int(entries.size());
    };
    try {
        const HouseholdPeople people(*this);
        db::TDataset& persons = people.Table();
        // In the households table's order and bounds as a page left them.
        for (Table1.GoToFirst(); !Table1.AtEnd(); Table1.GoToNext()) {
            if (const int place = test.PlaceOf(Table1ANNIVERSARY.DateTimeValue()))
                add(Table1MAILNAME.StringValue() + u' ' + Table1LASTNAME.StringValue(),
                    Table1ANNIVERSARY.StringValue(), place);
            for (persons.GoToFirst(); !persons.AtEnd(); persons.GoToNext()) {
                if (const int place = test.PlaceOf(people.Birthday().DateTimeValue()))
                    add(people.FirstName().StringValue() + u' ' + people.LastName().StringValue(),
                        people.Birthday().StringValue(), place);
            }
        }
        Table1.GoToFirst();
        Table2.GoToFirst();
    } catch (...) {
        ShowEntries(*StringGrid1, entries);
        throw;
    }
    SortByPlace(entries);
    ShowEntries(*StringGrid1, entries);
}

void TFVestrio::ShowReminders()
{
    const int year = Calendar1->Year();
    const int month = Calendar1->Month();
    const int day = Calendar1->Day();
    WeekStart = rtl::SundayOf(rtl::MakeDate(year, month, day));
    if (MRByWeek->Checked())
        ReminderKey = WeekStart;
    else if (MRByMonth->Checked())
        ReminderKey = rtl::MakeDate(year, month, 1);
    else
        ReminderKey = rtl::MakeDate(year, month, day);

    // The search stores a record appended for an earlier key (its date was set), so every key
    // shown keeps a record, empty or not.
    if (Table3.SeekExactKey({ReminderKey}))
        return;
    Table3.StartAppend();
    Table3Date.SetDateTimeValue(ReminderKey);
}

void TFVestrio::Calendar1Change(ui::TObject*)
{
    BuildBirthdayList();
    ShowReminders();
}

void TFVestrio::ComboBox1Change(ui::TObject*)
{
    const int month = ComboBox1->SelectedIndex() + 1;
    const int keptMonth = Calendar1->Month();
    const int keptDay = Calendar1->Day();
    // The day first, so the new month has it: each change refreshes the page.
    if (month == 2 && keptDay > 28)
        Calendar1->SetDay(28);
    if ((month == 4 || month == 6 || month == 9 || month == 11) && keptDay == 31)
        Calendar1->SetDay(30);
    try {
        Calendar1->SetMonth(month);
    } catch (const rtl::EConvertError&) {
        Calendar1->SetMonth(keptMonth);
        Calendar1->SetDay(keptDay);
        ComboBox1->SetSelectedIndex(Calendar1->Month() - 1);
    }
}

void TFVestrio::SpinEdit1Change(ui::TObject*)
{
    // A year without the calendar's day is refused with the calendar's error; the spin edit
    // keeps the year, so the next arrow click tries the one after it.
    Calendar1->SetYear(SpinEdit1->Value());
}

void TFVestrio::MBByDateClick(ui::TObject*)
{
    if (MoveCheckMark(*MBByDate, *MBByDate, *MBByWeek, *MBByMonth))
        BuildBirthdayList();
}

void TFVestrio::MBByWeekClick(ui::TObject*)
{
    if (MoveCheckMark(*MBByWeek, *MBByDate, *MBByWeek, *MBByMonth))
        BuildBirthdayList();
}

void TFVestrio::MBByMonthClick(ui::TObject*)
{
    if (MoveCheckMark(*MBByMonth, *MBByDate, *MBByWeek, *MBByMonth))
        BuildBirthdayList();
}

void TFVestrio::MRByDateClick(ui::TObject*)
{
    if (MoveCheckMark(*MRByDate, *MRByDate, *MRByWeek, *MRByMonth))
        ShowReminders();
}

void TFVestrio::MRByWeekClick(ui::TObject*)
{
    if (MoveCheckMark(*MRByWeek, *MRByDate, *MRByWeek, *MRByMonth))
        ShowReminders();
}

void TFVestrio::MRByMonthClick(ui::TObject*)
{
    if (MoveCheckMark(*MRByMonth, *MRByDate, *MRByWeek, *MRByMonth))
        ShowReminders();
}
