// The notebook's page changes on generated churches of 2,000 and 10,000 households (2.5 people
// a household, a position for every tenth household, a gift for every household spread over
// ten Sundays), in the real main window with its data-aware controls (offscreen).
//
// Each benchmark times one change to a page from the page named after "from", which is chosen
// outside the timing. A change's cost should grow no faster than the records it reads afresh
// (the tables it reopens, the households it orders anew): the summary at the end puts the two
// sizes side by side with the growth of those records.
#include "BenchSupport.h"
#include "ChurchWindows.h"

#include "app/Menu.h"
#include "os/DosPath.h"
#include "support/FixtureChurch.h"
#include "ui/TApplication.h"
#include "ui/TTabbedNotebook.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

using notebook::Page;
using enum notebook::Page;

// A page's name in a benchmark's name: its caption without spaces.
std::string PageName(Page page)
{
    std::string name = notebook::Captions[page];
    std::erase(name, ' ');
    return name;
}

// Record counts of a generated church.
struct ChurchSize {
    int households = 0;
    int people = 0;
    int positions = 0;
    int gifts = 0;
};

ChurchSize SizeFor(int households)
{
    ChurchSize size;
    size.households = households;
    for (int i = 0; i < households; ++i)
        size.people += 1 + i % 4;
    size.positions = households / 10;
    size.gifts = households;
    return size;
}

// The records a change reads afresh: those of the tables it closes and opens again, and of the
// households when it orders them by another index in place (the first group page after the
// name order).
int ReadAfresh(Page from, Page to, const ChurchSize& s)
{
    const bool groupPage = to == Prospects || to == Members;
    const bool householdsReordered = groupPage && from != Prospects && from != Members;
    int records = householdsReordered ? s.households : 0;
    switch (to) {
    case Calendar:
    case AddressBook:
        records += s.households + s.people;
        break;
    case Members:
        records += s.people + s.positions;
        break;
    case Organizations:
        records += s.positions;
        break;
    case Giving:
        records += s.people + s.gifts;
        break;
    default:
        break;
    }
    return records;
}

// Appends rows through one open table: one table file open, each row its own save.
class RowWriter {
public:
    RowWriter(const QString& dir, const QString& name)
    {
        m_table.SetDatabaseName(dir);
        m_table.SetTableName(name);
        m_table.OpenDataset();
    }
    void Add(const testsupport::FieldValues& values)
    {
        m_table.StartAppend();
        for (const auto& [field, value] : values) {
            if (value.typeId() == QMetaType::QDate)
                m_table.FieldByName(field).SetDateTimeValue(rtl::FromQDate(value.toDate()));
            else
                m_table.FieldByName(field).SetStringValue(value.toString());
        }
        m_table.SaveRecord();
    }

private:
    db::TTable m_table;
};

const QDate ThisSunday(1997, 1, 26);

// A church of that many households in C:\CHURCH<n>, with its church file.
QString BuildChurch(int households)
{
    const QString tag = QString::number(households);
    const QString dir = QStringLiteral("C:\\CHURCH") + tag;
    QDir().mkpath(os::HostPathOf(dir));
    testsupport::BuildChurchTables(dir, QStringLiteral("ch"));
    static const char* const surnames[] = {
        "Smith",  "Johnson", "Williams", "Brown", "Jones",  "Miller",  "Davis", "Garcia",
        "Wilson", "Taylor",  "Thomas",   "Moore", "Martin", "Jackson", "White", "Harris"};
    static const char* const groups[] = {"Member", "Member", "Prospect", "Other"};
    static const char* const firstNames[] = {"Mary", "John", "Anna", "James", "Ruth", "Paul"};
    RowWriter h(dir, QStringLiteral("ch1"));
    RowWriter p(dir, QStringLiteral("ch2"));
    RowWriter positions(dir, QStringLiteral("ch4"));
    RowWriter gifts(dir, QStringLiteral("ch7"));
    int memberNo = 0;
    for (int i = 0; i < households; ++i) {
        const QString last = QString::fromLatin1(surnames[i % 16]) + QString::number(i / 16);
        h.Add({{"LAST NAME", last},
               {"NAME INDEX", 1},
               {"GROUP", groups[i % 4]},
               {"ADDRESS", QString::number(i) + " Main Street"},
               {"CITY", "Springfield"},
               {"STATE", "IL"},
               {"PHONE (Home)", "555-0100"}});
        for (int k = 0; k <= i % 4; ++k)
            p.Add({{"LAST NAME", last},
                   {"NAME INDEX", 1},
                   {"FIRST NAME", firstNames[k]},
                   {"Member No", ++memberNo},
                   {"DATE JOINED", QDate(1990, 5, 1)}});
        if (i % 10 == 0)
            positions.Add({{"Organization", "Council"},
                           {"Node", i / 10 + 1},
                           {"Parent", 0},
                           {"Last Name", last},
                           {"Name Index", 1},
                           {"First Name", "Mary"},
                           {"Title", "Member"}});
        gifts.Add({{"Date", ThisSunday.addDays(-7 * (i % 10))},
                   {"Member No", memberNo},
                   {"Account", 100},
                   {"Amount", "10"}});
    }
    const QString file = dir + QStringLiteral("\\CHURCH.VTR");
    testsupport::WriteChurchFile(
        file, testsupport::ChurchLines(QStringLiteral("ch"), QStringLiteral("Bench Church")));
    return file;
}

// The program's main window on a home of its own, with the churches built once.
class Bench : public bench::ChurchWindows {
public:
    Bench() : ChurchWindows({2000, 10000}, BuildChurch) {}
};

// Made at the first benchmark, gone before the application.
Bench& TheBench()
{
    return bench::Instance<Bench>();
}

// Milliseconds a change, by (page, from, households); the last run of a benchmark counts.
std::map<std::tuple<Page, Page, int>, double>& Results()
{
    static std::map<std::tuple<Page, Page, int>, double> results;
    return results;
}

void BM_PageChange(benchmark::State& state, Page from, Page to)
{
    const int households = int(state.range(0));
    ui::TTabbedNotebook& notebook = *TheBench().WindowOn(households).TabbedNotebook1;
    double total = 0;
    for (auto _ : state) {
        notebook.SetPageIndex(from);
        QElapsedTimer timer;
        timer.start();
        notebook.SetPageIndex(to);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    if (notebook.PageIndex() != to)
        state.SkipWithError("the page did not change");
    state.counters["records"] = ReadAfresh(from, to, SizeFor(households));
    Results()[{to, from, households}] = total * 1000 / double(state.iterations());
}

void PrintSummary()
{
    std::printf("\n%-14s %-12s %11s %11s %8s %9s\n", "page", "from", "2000 (ms)", "10000 (ms)",
                "growth", "records");
    for (const auto& [key, small] : Results()) {
        const auto [to, from, households] = key;
        const auto large = Results().find({to, from, 10000});
        if (households != 2000 || large == Results().end())
            continue;
        const int r2 = ReadAfresh(from, to, SizeFor(2000));
        const int r10 = ReadAfresh(from, to, SizeFor(10000));
        std::printf("%-14s %-12s %11.3f %11.3f %7.2fx %8.2fx\n", PageName(to).c_str(),
                    PageName(from).c_str(), small, large->second, large->second / small,
                    r2 > 0 ? double(r10) / r2 : 1.0);
    }
}

const struct {
    Page from;
    Page to;
} Changes[] = {
    {Budget, Calendar},    {Calendar, AddressBook}, {AddressBook, Prospects},
    {Prospects, Members},  {AddressBook, Members},  {Members, Organizations},
    {Budget, Giving},      {Giving, Organizations}, {Giving, Budget},
    {AddressBook, Events},
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::TApplication app(argc, argv);
    for (const auto& change : Changes) {
        const std::string name =
            std::string("PageChange/") + PageName(change.to) + "/from" + PageName(change.from);
        benchmark::RegisterBenchmark(
            name.c_str(),
            [change](benchmark::State& state) { BM_PageChange(state, change.from, change.to); })
            ->Arg(2000)
            ->Arg(10000)
            ->UseManualTime()
            // A fixed count: a change that costs next to nothing would otherwise be run until its
            // own time adds up, paying for the slow change back each time.
            ->Iterations(30)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    bench::Slot<Bench>().reset();
    benchmark::Shutdown();
    return 0;
}
