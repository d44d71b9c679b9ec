// The Calendar page: the reminders record and the list of birthdays and anniversaries for the
// calendar's date, week or month; the month, year and calendar handlers; the Preferences menu.
#include "ExchangeSortOrder.h"
#include "Menu.h"

#include "os/IntlSettings.h"
#include "rtl/DateText.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TMenuItem.h"
#include "ui/TSpinEdit.h"
#include "ui/TStringGrid.h"

#include <QDate>
#include <QHash>
#include <QVariantList>

#include <algorithm>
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
                const std::optional<rtl::TDateTime> placed =
                    PlaceInYear(year, date.Month, date.Day);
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

// A date field's text as the field gives it, in the short-date format read once per refresh
// rather than once per entry (finding WIN.INI is a directory search each time).
QString DateText(const db::TField& date, const rtl::IntlFormats& formats)
{
    return rtl::DateToText(date.DateTimeValue(), formats);
}

struct ListEntry {
    QString Name;
    QString Date;
    int Place = 0;
};

// The order of an exchange sort by place: for every row, each later row with a smaller place is
// swapped in. Equal places are never swapped, though their walk order is not kept either.
void SortByPlace(std::vector<ListEntry>& entries)
{
    std::vector<int> places;
    places.reserve(entries.size());
    for (const ListEntry& entry : entries)
        places.push_back(entry.Place);
    std::vector<ListEntry> sorted;
    sorted.reserve(entries.size());
    for (const int row : ExchangeSortOrder(places))
        sorted.push_back(std::move(entries[size_t(row)]));
    entries = std::move(sorted);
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

// A household's key as the form's link compares it: the last name, and the name index or none.
QString HouseholdKeyOf(const db::TField& lastName, const db::TField& nameIndex)
{
    QString key = lastName.StringValue() + QChar(0x1f);
    if (!nameIndex.IsNull())
        key += QString::number(nameIndex.IntegerValue());
    return key;
}

// The people's entries in the period by household key, each household's in the order the
// form's link shows them (its index on the household key). One read of the people table's file,
// in the order it stores them, stands in for a search per household, and leaves the people
// table's own view as a page set it.
// An entry with the place of its record in its table's view.
struct PlacedEntry {
    ListEntry entry;
    db::TTable::ViewPlace place;
};

QHash<QString, std::vector<PlacedEntry>>
PeopleInPeriod(const TFVestrio& form, const PeriodTest& test, const rtl::IntlFormats& formats)
{
    const db::TTable& people = form.Table2;
    db::TTable reader;
    reader.SetDatabaseName(people.DatabaseName());
    reader.SetTableName(people.TableName());
    reader.SetTableType(people.TableType());
    reader.SetIndexFieldNames(HouseholdKey);
    reader.OpenDataset();
    const db::TField& birthday = reader.FieldByName(form.Table2BIRTHDAY.FieldName());
    const db::TField& firstName = reader.FieldByName(form.Table2FIRSTNAME.FieldName());
    const db::TField& lastName = reader.FieldByName(form.Table2LASTNAME.FieldName());
    const db::TField& nameIndex = reader.FieldByName(form.Table2NAMEINDEX.FieldName());

    QHash<QString, std::vector<PlacedEntry>> byHousehold;
    reader.ReadEachStored({&birthday, &firstName, &lastName, &nameIndex},
                          [&](const std::function<db::TTable::ViewPlace()>& place) {
                              if (const int day = test.PlaceOf(birthday.DateTimeValue()))
                                  byHousehold[HouseholdKeyOf(lastName, nameIndex)].push_back(
                                      {{firstName.StringValue() + u' ' + lastName.StringValue(),
                                        DateText(birthday, formats), day},
                                       place()});
                          });
    for (std::vector<PlacedEntry>& people : byHousehold) {
        std::sort(people.begin(), people.end(), [&](const PlacedEntry& a, const PlacedEntry& b) {
            return reader.PlacedBefore(a.place, b.place);
        });
    }
    return byHousehold;
}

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
    const rtl::DateParts shownDate{Calendar1->Year(), Calendar1->Month(), Calendar1->Day()};
    WeekStart = rtl::SundayOf(rtl::MakeDate(shownDate.Year, shownDate.Month, shownDate.Day));
    const auto clear = [this] {
        BirthdayListBuiltFrom.reset();
        StringGrid1->SetRowCount(2);
        StringGrid1->SetCellText(0, 0, QStringLiteral("Name"));
        StringGrid1->SetCellText(1, 0, QStringLiteral("Birthday/Anniv."));
        StringGrid1->RowStrings(1).RemoveAll();
        ListCount = 0;
    };
    // The moves end pending edits first, so an edited household or person is listed as stored;
    // they also leave both tables on their first records.
    try {
        Table1.GoToFirst();
        Table2.GoToFirst();
    } catch (...) {
        clear();
        throw;
    }
    const BirthdayListInputs inputs{shownDate.Year,
                                    shownDate.Month,
                                    shownDate.Day,
                                    int(CheckedPeriod(*MBByWeek, *MBByMonth)),
                                    os::CurrentIntlFormats(),
                                    Table1.Stamp(),
                                    Table2.Stamp(),
                                    Table2.TableFileName()};
    // Nothing the list is made from has changed since it was built: it stands as it is. (With
    // the people table closed, a write to its file would go unseen.)
    if (Table2.Active() && BirthdayListBuiltFrom == inputs)
        return;
    clear();

    const PeriodTest test(CheckedPeriod(*MBByWeek, *MBByMonth), shownDate, WeekStart);

    // The rows are kept here and shown once; an error on the way shows those found so far,
    // unsorted, and ends the refresh.
    std::vector<ListEntry> entries;
    const auto add = [&](QString name, QString date, int place) {
        entries.push_back({std::move(name), std::move(date), place});
        ListCount = int(entries.size());
    };
    // The households that have entries, each with its anniversary and then its people's.
    struct Listed {
        db::TTable::ViewPlace place;
        std::vector<ListEntry> entries;
    };
    std::vector<Listed> listed;
    const auto addListed = [&] {
        for (Listed& household : listed)
            for (ListEntry& entry : household.entries)
                add(std::move(entry.Name), std::move(entry.Date), entry.Place);
    };
    try {
        // The walk reads the households' view as a page left it (its index and range) without
        // moving it, so neither the people table's link nor the pages' controls follow every
        // household. The file is read in the order it stores them; the households listed are
        // then put in the view's order.
        const rtl::IntlFormats& formats = inputs.formats;
        const QHash<QString, std::vector<PlacedEntry>> people =
            PeopleInPeriod(*this, test, formats);
        Table1.ReadEachStored(
            {&Table1ANNIVERSARY, &Table1MAILNAME, &Table1LASTNAME, &Table1NAMEINDEX},
            [&](const std::function<db::TTable::ViewPlace()>& place) {
                Listed household;
                if (const int day = test.PlaceOf(Table1ANNIVERSARY.DateTimeValue()))
                    household.entries.push_back(
                        {Table1MAILNAME.StringValue() + u' ' + Table1LASTNAME.StringValue(),
                         DateText(Table1ANNIVERSARY, formats), day});
                const auto found =
                    people.constFind(HouseholdKeyOf(Table1LASTNAME, Table1NAMEINDEX));
                if (found != people.constEnd()) {
                    for (const PlacedEntry& person : *found)
                        household.entries.push_back(person.entry);
                }
                if (!household.entries.empty()) {
                    household.place = place();
                    listed.push_back(std::move(household));
                }
            });
        std::sort(listed.begin(), listed.end(), [&](const Listed& a, const Listed& b) {
            return Table1.PlacedBefore(a.place, b.place);
        });
    } catch (...) {
        addListed();
        ShowEntries(*StringGrid1, entries);
        throw;
    }
    addListed();
    SortByPlace(entries);
    ShowEntries(*StringGrid1, entries);
    BirthdayListBuiltFrom = inputs;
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
