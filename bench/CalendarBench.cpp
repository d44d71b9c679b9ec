// The Calendar page's birthday list on generated churches of 2,000 households with 6,000 people
// and of 10,000 households with 30,000 people, by month (the start-up choice, about a twelfth
// of all dates listed) and by week:
//   list      TFVestrio::BuildBirthdayList on the main window, its tables open on the church
//   direct    the same walk written against SQLite: the households in index order, each
//             household's people by one reused statement, the same test of each date, the
//             same row texts and the same exchange sort, without a window
// The summary at the end puts the two side by side with their ratio.
#include "BenchSupport.h"

#include "app/Menu.h"
#include "os/DosPath.h"
#include "os/IntlSettings.h"
#include "rtl/DateText.h"
#include "rtl/DateTime.h"
#include "support/FixtureChurch.h"
#include "support/RawSqlite.h"
#include "ui/TApplication.h"
#include "ui/TCalendar.h"
#include "ui/TMenuItem.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The date the calendar shows: a week that runs from March into April.
const QDate Shown(1997, 3, 27);

// The values travel as the second benchmark argument, so a run named ".../2000/1" is the one by
// week.
enum PeriodArg { ByMonth = 0, ByWeek = 1 };

struct ChurchSize {
    int households;
    int peoplePerHousehold;
};

QString ChurchDir(int households)
{
    return QStringLiteral("C:\\CHURCH%1").arg(households);
}

// The host path of table k, for opening it with SQLite directly; here 1 holds the households and 2
// the people.
QString HostTable(int households, int k)
{
    return os::HostPathOf(ChurchDir(households) + QStringLiteral("\\church%1.DB").arg(k));
}

// ---- the generated churches ---------------------------------------------------------------

using testsupport::RawSqlite;
using testsupport::RawStatement;

// Leap days are not counted in years * 365, so the range stops a little early: from 1950 over 45
// years the last possible day is 1994-12-20, not 1994-12-31.
QString RandomDate(QRandomGenerator& random, int fromYear, int years)
{
    const QDate date = QDate(fromYear, 1, 1).addDays(random.bounded(years * 365));
    return date.toString(Qt::ISODate);
}

// Households with a mail name and (nine in ten) an anniversary; people with (most) a birthday.
void BuildChurch(const ChurchSize& size)
{
    const QString dir = ChurchDir(size.households);
    QDir().mkpath(os::HostPathOf(dir));
    for (int k = 1; k <= 3; ++k)
        testsupport::BuildChurchTable(dir, k, QStringLiteral("church%1").arg(k));

    static const char* const surnames[] = {
        "Smith",     "Johnson", "Williams", "Brown",    "Jones",  "Miller", "Davis",     "Garcia",
        "Rodriguez", "Wilson",  "Martinez", "Anderson", "Taylor", "Thomas", "Hernandez", "Moore",
        "Martin",    "Jackson", "Thompson", "White",    "Lopez",  "Lee",    "Gonzalez",  "Harris",
        "Clark",     "Lewis",   "Robinson", "Walker",   "Perez",  "Hall",   "Young",     "Allen"};
    static const char* const firstNames[] = {"Mary", "John",  "Anna",  "James", "Ruth",
                                             "Paul", "Grace", "Peter", "Sarah"};
    // The fixed seed gives the same church in every run, so times and entry counts can be compared
    // between runs.
    QRandomGenerator random(1997);
    RawSqlite households(HostTable(size.households, 1));
    RawSqlite people(HostTable(size.households, 2));
    households.UseEngineSettings();
    people.UseEngineSettings();
    // One transaction per file holds all the inserts; without it each row would be committed by
    // itself.
    households.Exec("BEGIN");
    people.Exec("BEGIN");
    {
        // Both statements live in this block so that they are gone before the COMMITs below.
        RawStatement addHousehold(
            households,
            "INSERT INTO records (\"GROUP\", \"LAST NAME\", \"NAME INDEX\", ANNIVERSARY, "
            "\"MAIL NAME\") VALUES (?1, ?2, ?3, ?4, ?5)");
        RawStatement addPerson(
            people,
            "INSERT INTO records (\"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", \"Member No\", "
            "BIRTHDAY) VALUES (?1, ?2, ?3, ?4, ?5)");
        // Counts the households of each surname, which makes the pair of last name and name index
        // unique. People carry the same pair, and the walks find them by it.
        std::map<QString, int> numbers;
        int memberNo = 0;
        for (int i = 0; i < size.households; ++i) {
            // Every seventh household gets a number after its surname: i = 98 is divisible by 7
            // and 98 % 97 is 1, so a Smith becomes "Smith1".
            const QString surname = QString::fromLatin1(surnames[random.bounded(32)])
                                    + (i % 7 ? QString() : QString::number(i % 97));
            const int nameIndex = ++numbers[surname];
            addHousehold.BindText(1, i % 3 ? "Member" : "Prospect");
            addHousehold.BindText(2, surname);
            sqlite3_bind_int(addHousehold.Handle(), 3, nameIndex);
            // Bindings survive sqlite3_reset, so a missing anniversary has to be bound as null;
            // otherwise the previous household's date would be stored again.
            if (i % 10)
                addHousehold.BindText(4, RandomDate(random, 1950, 45));
            else
                sqlite3_bind_null(addHousehold.Handle(), 4);
            addHousehold.BindText(5, QStringLiteral("Mr. and Mrs."));
            sqlite3_step(addHousehold.Handle());
            sqlite3_reset(addHousehold.Handle());
            for (int k = 0; k < size.peoplePerHousehold; ++k) {
                addPerson.BindText(1, surname);
                sqlite3_bind_int(addPerson.Handle(), 2, nameIndex);
                // The steps of 4 modulo 9 keep first names apart within a household: for i = 0 the
                // three people are Mary, Ruth and Sarah.
                addPerson.BindText(3, QString::fromLatin1(firstNames[(i + k * 4) % 9]));
                sqlite3_bind_int(addPerson.Handle(), 4, ++memberNo);
                // One person in eight has no birthday, bound as null for the same reason as the
                // anniversary.
                if ((i + k) % 8)
                    addPerson.BindText(5, RandomDate(random, 1920, 75));
                else
                    sqlite3_bind_null(addPerson.Handle(), 5);
                sqlite3_step(addPerson.Handle());
                sqlite3_reset(addPerson.Handle());
            }
        }
    }
    households.Exec("COMMIT");
    people.Exec("COMMIT");
}

// ---- the program's list -----------------------------------------------------------------

void OpenWindowOn(int households)
{
    TFVestrio& window = *FVestrio;
    // The tables are closed and renamed in one loop and opened in another, so none is open on the
    // new church while another still stands on the old one.
    for (int k = 1; k <= 3; ++k) {
        db::TTable& table = window.TableNumber(k);
        table.CloseDataset();
        table.SetDatabaseName(ChurchDir(households));
        table.SetTableName(QStringLiteral("church%1").arg(k));
    }
    for (int k = 1; k <= 3; ++k)
        window.TableNumber(k).OpenDataset();
}

// Leaves the three tables closed when the next benchmark begins.
void CloseWindowTables()
{
    for (int k = 1; k <= 3; ++k)
        FVestrio->TableNumber(k).CloseDataset();
}

void ChoosePeriod(PeriodArg period)
{
    TFVestrio& window = *FVestrio;
    window.MBByDate->SetChecked(false);
    window.MBByWeek->SetChecked(period == ByWeek);
    window.MBByMonth->SetChecked(period == ByMonth);
}

// Opening the tables and choosing the period happen before the timed loop. The first argument is
// the number of households, the second the PeriodArg.
void BM_BuildBirthdayList(benchmark::State& state)
{
    const int households = int(state.range(0));
    OpenWindowOn(households);
    ChoosePeriod(PeriodArg(state.range(1)));
    for (auto _ : state) {
        // Built afresh each time, as after a change of the calendar's date.
        FVestrio->BirthdayListBuiltFrom.reset();
        FVestrio->BuildBirthdayList();
    }
    // Read after the loop, so it is the length of the last list built; the summary compares it
    // with the direct walk's count.
    state.counters["entries"] = FVestrio->ListCount;
    CloseWindowTables();
}

// ---- the same walk against SQLite ------------------------------------------------------

struct Entry {
    QString name;
    QString date;
    int place;
};

// The day on which a yearly date falls in the given year. 29 February moves to the 28th in a
// common year, so 1997 gives 28 February; a day that does not exist, such as 31 April, gives
// nullopt.
std::optional<double> PlaceInYear(int year, int month, int day)
{
    if (month == 2 && day == 29 && !QDate::isLeapYear(year))
        day = 28;
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return rtl::MakeDate(year, month, day);
}

// 0, or the place in the period, as the page tests a stored date.
int PlaceOf(PeriodArg period, int month, int day, double weekStart)
{
    // The stored year plays no part: any date in the shown month has its day of the month as its
    // place, 1 to 31.
    if (period == ByMonth)
        return month == Shown.month() ? day : 0;
    // The neighbouring years are tried too because a week can cross New Year, and a January date
    // then belongs to the year after the shown one.
    for (const int year : {Shown.year() - 1, Shown.year(), Shown.year() + 1}) {
        if (const std::optional<double> placed = PlaceInYear(year, month, day)) {
            const double offset = *placed - weekStart;
            // A date on weekStart has offset 0 and place 1, one six days later has place 7. Adding
            // 1 keeps the first day apart from 0, which means not in the period.
            if (offset >= 0 && offset < 7)
                return int(offset) + 1;
        }
    }
    return 0;
}

// The files are opened and the statements made in the constructor, outside the timed loop, so that
// Run measures the walk alone. Run leaves both statements reset and can be called again and again.
class DirectWalk {
public:
    explicit DirectWalk(int households)
        : m_households(HostTable(households, 1)),
          m_people(HostTable(households, 2)),
          m_householdRows(
              m_households,
              "SELECT \"LAST NAME\", \"NAME INDEX\", \"MAIL NAME\", ANNIVERSARY FROM records "
              "ORDER BY \"LAST NAME\", \"NAME INDEX\", _seq"),
          m_personRows(m_people, "SELECT \"FIRST NAME\", \"LAST NAME\", BIRTHDAY FROM records "
                                 "WHERE \"LAST NAME\" = ?1 AND \"NAME INDEX\" = ?2 "
                                 "ORDER BY \"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", _seq"),
          m_formats(os::CurrentIntlFormats())
    {
        m_households.UseEngineSettings();
        m_people.UseEngineSettings();
    }

    // Steps through the households and, for each, through its people, collecting the dates in the
    // period, then sorts them by place.
    std::vector<Entry> Run(PeriodArg period)
    {
        const double weekStart = rtl::SundayOf(rtl::FromQDate(Shown));
        std::vector<Entry> entries;
        sqlite3_stmt* h = m_householdRows.Handle();
        sqlite3_stmt* p = m_personRows.Handle();
        while (sqlite3_step(h) == SQLITE_ROW) {
            AddIfInPeriod(entries, period, weekStart, Text(h, 2) + u' ' + Text(h, 0), h, 3);
            // The key is bound from the household's current row with its stored type, without a
            // detour through QString or int.
            sqlite3_bind_value(p, 1, sqlite3_column_value(h, 0));
            sqlite3_bind_value(p, 2, sqlite3_column_value(h, 1));
            while (sqlite3_step(p) == SQLITE_ROW) {
                // Tested before the call so that no name is put together for a person without a
                // birthday.
                if (sqlite3_column_type(p, 2) != SQLITE_NULL)
                    AddIfInPeriod(entries, period, weekStart, Text(p, 0) + u' ' + Text(p, 1), p, 2);
            }
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // without this the next household's key would not be taken.
            sqlite3_reset(p);
        }
        sqlite3_reset(h);
        // Compares each entry with all later ones, so the work grows with the square of the list,
        // and entries of equal place can change their order: places 3a, 3b, 1 end as 1, 3b, 3a.
        // Writing i + 1 < size() keeps an empty list from wrapping the unsigned size.
        for (size_t i = 0; i + 1 < entries.size(); ++i)
            for (size_t j = i + 1; j < entries.size(); ++j)
                if (entries[i].place > entries[j].place)
                    std::swap(entries[i], entries[j]);
        return entries;
    }

private:
    // A null column has a null pointer and a length of 0 and comes out as an empty string.
    static QString Text(sqlite3_stmt* statement, int column)
    {
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    }

    // Adds the row's date if it falls in the period; a null, or text that does not read as three
    // numbers, is passed over. The year does not affect the test but is kept in the text:
    // 1950-03-09 by month is listed at place 9 with its year 1950.
    void AddIfInPeriod(std::vector<Entry>& entries, PeriodArg period, double weekStart,
                       const QString& name, sqlite3_stmt* statement, int column) const
    {
        if (sqlite3_column_type(statement, column) == SQLITE_NULL)
            return;
        const char* iso = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        int year = 0, month = 0, day = 0;
        if (std::sscanf(iso, "%d-%d-%d", &year, &month, &day) != 3)
            return;
        if (const int place = PlaceOf(period, month, day, weekStart))
            entries.push_back(
                {name, rtl::DateToText(rtl::MakeDate(year, month, day), m_formats), place});
    }

    // The databases are declared before the statements made from them, so they are constructed
    // first and destroyed last.
    RawSqlite m_households;
    RawSqlite m_people;
    RawStatement m_householdRows;
    RawStatement m_personRows;
    rtl::IntlFormats m_formats;
};

// The entries are kept outside the loop so that the last run's count can be reported after it.
void BM_DirectWalk(benchmark::State& state)
{
    DirectWalk walk(int(state.range(0)));
    std::vector<Entry> entries;
    for (auto _ : state) {
        entries = walk.Run(PeriodArg(state.range(1)));
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["entries"] = double(entries.size());
}

// Gives each benchmark four runs. The order of the arguments sets the run names, "/2000/0" for
// 2,000 households by month, and main builds the same names to look them up.
void Sizes(benchmark::internal::Benchmark* b)
{
    for (const int households : {2000, 10000})
        for (const int period : {ByMonth, ByWeek})
            b->Args({households, period});
}

// MinTime adds a "/min_time" part to the run's name, which the reporter cuts off before storing
// the figure.
BENCHMARK(BM_BuildBirthdayList)->Apply(Sizes)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DirectWalk)->Apply(Sizes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    // Takes the benchmark's own flags out of argv before the application object sees the rest.
    benchmark::Initialize(&argc, argv);
    const bench::BenchHome home;

    ui::TApplication app(argc, argv);
    app.InstantiateForm(FVestrio);
    // The list is refreshed by the benchmark itself, not by the calendar's change.
    FVestrio->Calendar1->OnChange = nullptr;
    // DirectWalk takes Shown directly and the window takes its calendar's date, so the two must
    // agree for the lists to match.
    FVestrio->Calendar1->SetCalendarDate(rtl::FromQDate(Shown));
    // Three people per household is also what the summary assumes when it prints households * 3.
    for (const ChurchSize size : {ChurchSize{2000, 3}, ChurchSize{10000, 3}})
        BuildChurch(size);

    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-28s %12s %12s %8s %9s\n", "church, period", "list (ms)", "direct (ms)",
                "ratio", "entries");
    for (const int households : {2000, 10000}) {
        for (const auto& [period, label] :
             {std::pair{ByMonth, "by month"}, std::pair{ByWeek, "by week"}}) {
            const std::string args =
                "/" + std::to_string(households) + "/" + std::to_string(int(period));
            const auto* list = reporter.Find("BM_BuildBirthdayList" + args);
            const auto* direct = reporter.Find("BM_DirectWalk" + args);
            // A filter on the command line can leave out either side; without both there is no
            // ratio to print.
            if (!list || !direct)
                continue;
            const QString name = QStringLiteral("%1 / %2, %3")
                                     .arg(households)
                                     .arg(households * 3)
                                     .arg(QString::fromLatin1(label));
            // A ratio above 1 means the window's list is slower than the direct walk. Differing
            // counts are marked because the two times then stand for different work.
            std::printf(
                "%-28s %12.1f %12.1f %8.2f %9.0f%s\n", name.toLocal8Bit().constData(),
                list->milliseconds, direct->milliseconds, list->milliseconds / direct->milliseconds,
                list->Counter("entries"),
                list->Counter("entries") == direct->Counter("entries") ? "" : "  (counts differ!)");
        }
    }
    benchmark::Shutdown();
    return 0;
}
