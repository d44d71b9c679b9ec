// The program at the size of a large church: generated churches of 1,000, 10,000 and 100,000
// households (three people each, the sample's tables), each operation beside its anchor:
//   startup   a process started as the program starts (the engine, the windows, the main window
//             shown and activated on the church: its tables opened and its birthday list),
//             until that window is ready, against a process that shows a bare Qt window; both
//             are this benchmark started again in a mode of its own
//   add       one household saved with its numbering, against editing and saving one
//             household, and against a bare SQLite UPDATE of one row (same pragmas)
//   page      the change from the Calendar page to the Address Book, against the same change
//             at 1,000 households
//   birthdays the month's birthday list, against the same walk written against SQLite (the
//             households in index order, each household's people by one reused statement)
//   walk      every household and its people through a master link, every field read, the
//             tables' opening included, against the same walk against SQLite (opening
//             included)
// The table at the end gives the figures and the ratios.
#include "BenchSupport.h"
#include "ChurchWindows.h"
#include "ScaleChurch.h"

#include "app/DatabaseEngine.h"
#include "app/Menu.h"
#include "app/NotebookPages.h"
#include "app/VestrioMain.h"
#include "db/TDataSource.h"
#include "db/TDateField.h"
#include "db/TIntegerField.h"
#include "db/TMemoField.h"
#include "db/TSmallintField.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "support/FixtureChurch.h"
#include "support/RawSqlite.h"
#include "ui/TApplication.h"
#include "ui/TCalendar.h"
#include "ui/TMenuItem.h"
#include "ui/TTabbedNotebook.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

const int Sizes[] = {1000, 10000, 100000};

QString ChurchDir(int households)
{
    return QStringLiteral("C:\\SCALE%1").arg(households);
}

QString HostFile(int households, const QString& name)
{
    return os::HostPathOf(ChurchDir(households) + u'\\' + name);
}

// ---- SQLite by hand, for the anchors ----------------------------------------------------

using testsupport::RawSqlite;
using testsupport::RawStatement;
constexpr auto AsTheEngine = RawSqlite::Settings::AsTheEngine;

// ---- the program's tables for the walk --------------------------------------------------

struct Households {
    db::TTable Table;
    db::TStringField GROUP{Table, "GROUP", 12};
    db::TStringField LASTNAME{Table, "LAST NAME", 16, db::Required};
    db::TSmallintField NAMEINDEX{Table, "NAME INDEX"};
    db::TStringField CITY{Table, "CITY", 16};
    db::TStringField ADDRESS{Table, "ADDRESS", 32};
    db::TStringField STATE{Table, "STATE", 2};
    db::TStringField ZIP{Table, "ZIP", 10};
    db::TStringField PHONEHome{Table, "PHONE (Home)", 12};
    db::TDateField ANNIVERSARY{Table, "ANNIVERSARY"};
    db::TStringField MAILNAME{Table, "MAIL NAME", 32};
    db::TMemoField Notes{Table, "Notes", 240};
    db::TDataSource Source{&Table};
};

struct People {
    db::TTable Table;
    db::TStringField LASTNAME{Table, "LAST NAME", 16};
    db::TSmallintField NAMEINDEX{Table, "NAME INDEX"};
    db::TStringField FIRSTNAME{Table, "FIRST NAME", 16};
    db::TSmallintField SORTINDEX{Table, "SORT INDEX"};
    db::TIntegerField MemberNo{Table, "Member No"};
    db::TDateField BIRTHDAY{Table, "BIRTHDAY"};
    db::TStringField GROUP{Table, "GROUP", 12};
    db::TDateField DATEJOINED{Table, "DATE JOINED"};
    db::TStringField HOWJOINED{Table, "HOW JOINED", 12};
};

// Reads every field of the current record; the sum keeps the reads from being dropped.
qint64 ReadAll(const db::TDataset& dataset)
{
    qint64 sum = 0;
    for (int i = 0; i < dataset.NumberOfFields(); ++i) {
        const db::TField& field = dataset.FieldAt(i);
        sum += field.DataType() == db::ftString || field.DataType() == db::ftMemo
                   ? field.StringValue().size()
                   : qint64(field.DataType() == db::ftDate ? field.DateTimeValue()
                                                           : field.IntegerValue());
    }
    return sum;
}

qint64 EngineWalk(int households)
{
    Households h;
    People p;
    for (db::TTable* table : {&h.Table, &p.Table}) {
        table->SetDatabaseName(ChurchDir(households));
        table->SetIndexFieldNames(QStringLiteral("LAST NAME;NAME INDEX"));
    }
    h.Table.SetTableName(QStringLiteral("sc1"));
    p.Table.SetTableName(QStringLiteral("sc2"));
    p.Table.SetMasterSource(&h.Source);
    p.Table.SetMasterFields(QStringLiteral("LAST NAME;NAME INDEX"));
    h.Table.OpenDataset();
    p.Table.OpenDataset();
    qint64 sum = 0;
    for (h.Table.GoToFirst(); !h.Table.AtEnd(); h.Table.GoToNext()) {
        sum += ReadAll(h.Table);
        for (p.Table.GoToFirst(); !p.Table.AtEnd(); p.Table.GoToNext())
            sum += ReadAll(p.Table);
    }
    return sum;
}

qint64 ReadAllColumns(const RawStatement& statement, const std::vector<int>& textColumns,
                      int columns)
{
    qint64 sum = 0;
    for (int c = 0; c < columns; ++c) {
        if (std::find(textColumns.begin(), textColumns.end(), c) != textColumns.end())
            sum += statement.Text(c).size();
        else if (sqlite3_column_type(statement.Handle(), c) == SQLITE_TEXT) // dates
            sum += rtl::FromQDate(QDate::fromString(statement.Text(c), Qt::ISODate)) > 0;
        else
            sum += sqlite3_column_int64(statement.Handle(), c);
    }
    return sum;
}

qint64 DirectWalk(int households)
{
    RawSqlite h(HostFile(households, QStringLiteral("direct1.DB")), AsTheEngine);
    RawSqlite p(HostFile(households, QStringLiteral("direct2.DB")), AsTheEngine);
    RawStatement rows(h,
                      "SELECT \"GROUP\", \"LAST NAME\", \"NAME INDEX\", CITY, ADDRESS, STATE, ZIP, "
                      "\"PHONE (Home)\", ANNIVERSARY, \"MAIL NAME\", Notes FROM records "
                      "ORDER BY \"LAST NAME\", \"NAME INDEX\", _seq");
    RawStatement family(
        p, "SELECT \"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", \"SORT INDEX\", \"Member No\", "
           "BIRTHDAY, \"GROUP\", \"DATE JOINED\", \"HOW JOINED\" FROM records "
           "WHERE \"LAST NAME\" IS ?1 AND \"NAME INDEX\" IS ?2 "
           "ORDER BY \"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", _seq");
    const std::vector<int> householdTexts{0, 1, 3, 4, 5, 6, 7, 9, 10};
    const std::vector<int> personTexts{0, 2, 6, 8};
    qint64 sum = 0;
    while (sqlite3_step(rows.Handle()) == SQLITE_ROW) {
        sum += ReadAllColumns(rows, householdTexts, 11);
        sqlite3_bind_value(family.Handle(), 1, sqlite3_column_value(rows.Handle(), 1));
        sqlite3_bind_value(family.Handle(), 2, sqlite3_column_value(rows.Handle(), 2));
        while (sqlite3_step(family.Handle()) == SQLITE_ROW)
            sum += ReadAllColumns(family, personTexts, 9);
        sqlite3_reset(family.Handle());
    }
    return sum;
}

// The month's list written against SQLite: the page's plan, its test of each date, its texts.
int DirectBirthdays(int households, int month)
{
    RawSqlite h(HostFile(households, QStringLiteral("direct1.DB")), AsTheEngine);
    RawSqlite p(HostFile(households, QStringLiteral("direct2.DB")), AsTheEngine);
    RawStatement rows(
        h, "SELECT \"LAST NAME\", \"NAME INDEX\", \"MAIL NAME\", ANNIVERSARY FROM records "
           "ORDER BY \"LAST NAME\", \"NAME INDEX\", _seq");
    RawStatement family(p, "SELECT \"FIRST NAME\", \"LAST NAME\", BIRTHDAY FROM records "
                           "WHERE \"LAST NAME\" IS ?1 AND \"NAME INDEX\" IS ?2 "
                           "ORDER BY \"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", _seq");
    struct Entry {
        QString name;
        QString date;
        int place;
    };
    std::vector<Entry> entries;
    const auto consider = [&](const RawStatement& s, int dateColumn, QString name) {
        if (sqlite3_column_type(s.Handle(), dateColumn) == SQLITE_NULL)
            return;
        const QDate date = QDate::fromString(s.Text(dateColumn), Qt::ISODate);
        if (date.month() == month)
            entries.push_back(
                {std::move(name), date.toString(QStringLiteral("M/d/yy")), date.day()});
    };
    while (sqlite3_step(rows.Handle()) == SQLITE_ROW) {
        consider(rows, 3, rows.Text(2) + u' ' + rows.Text(0));
        sqlite3_bind_value(family.Handle(), 1, sqlite3_column_value(rows.Handle(), 0));
        sqlite3_bind_value(family.Handle(), 2, sqlite3_column_value(rows.Handle(), 1));
        while (sqlite3_step(family.Handle()) == SQLITE_ROW)
            consider(family, 2, family.Text(0) + u' ' + family.Text(1));
        sqlite3_reset(family.Handle());
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.place < b.place; });
    return int(entries.size());
}

// ---- the churches and the window ---------------------------------------------------------

// The churches of every size; the anchors read copies, since the window holds its files locked.
class Bench : public bench::ChurchWindows {
public:
    Bench()
        : ChurchWindows({std::begin(Sizes), std::end(Sizes)}, [](int n) {
              const QString file = bench::BuildScaleChurch(ChurchDir(n), n);
              for (const char* k : {"1", "2"})
                  QFile::copy(HostFile(n, QStringLiteral("sc%1.DB").arg(k)),
                              HostFile(n, QStringLiteral("direct%1.DB").arg(k)));
              return file;
          })
    {
    }
};

// Made at the first benchmark, gone before the application.
Bench& TheBench()
{
    return bench::Instance<Bench>();
}

// Milliseconds per run, by (figure, households).
std::map<std::pair<std::string, int>, double>& Results()
{
    static std::map<std::pair<std::string, int>, double> results;
    return results;
}

// Times step() (its own return: seconds) once per iteration.
void Measure(benchmark::State& state, const std::string& figure,
             const std::function<double()>& step)
{
    double total = 0;
    for (auto _ : state) {
        const double seconds = step();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    Results()[{figure, int(state.range(0))}] = total * 1000 / double(state.iterations());
}

double Seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// ---- start-up, in a process of its own -------------------------------------------------

const char* const BareChild = "--start-bare-window";
const char* const ProgramChild = "--start-program";

// Runs this benchmark again in that mode; the seconds until it says it is ready.
double SecondsToReady(const char* mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    double seconds = -1;
    while (child.waitForReadyRead(60000)) {
        if (child.readAll().contains("ready")) {
            seconds = Seconds(timer);
            break;
        }
    }
    child.waitForFinished(60000);
    if (seconds < 0)
        std::fprintf(stderr, "%s never became ready\n", mode);
    return std::max(seconds, 0.0);
}

// Checks at each turn of the event loop whether the window is ready, then says so and ends.
void SayWhenReady(QTimer& poll, const std::function<bool()>& ready,
                  const std::function<void()>& end)
{
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&poll, ready, end] {
        if (!ready())
            return;
        poll.stop();
        std::puts("ready");
        std::fflush(stdout);
        end();
    });
    poll.start();
}

int RunBareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Vestrio"), &window));
    window.resize(640, 480);
    window.show();
    QTimer poll;
    SayWhenReady(
        poll, [&] { return window.windowHandle() && window.windowHandle()->isExposed(); },
        [&] { app.quit(); });
    return app.exec();
}

int RunProgram(int argc, char** argv)
{
    ui::TApplication app(argc, argv);
    QTimer poll;
    // Ready once the main window shows the church: activated, its birthday list built.
    SayWhenReady(
        poll, [] { return FVestrio && FVestrio->BirthdayListBuiltFrom.has_value(); },
        [&] { app.Terminate(); });
    return VestrioMain(app, StartDatabaseEngine);
}

void BM_StartUp(benchmark::State& state)
{
    const int n = int(state.range(0));
    Bench& bench = TheBench();
    bench.CloseWindow();
    bench.UseChurch(n);
    Measure(state, "startup", [] { return SecondsToReady(ProgramChild); });
}

// The main window made and shown, before its first activation opens a church.
void BM_WindowMade(benchmark::State& state)
{
    TheBench().CloseWindow();
    Measure(state, "window made", [] {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<TFVestrio>();
        window->ShowForm();
        const double seconds = Seconds(timer);
        window.reset();
        return seconds;
    });
}

void BM_BareWindow(benchmark::State& state)
{
    Measure(state, "bare window", [] { return SecondsToReady(BareChild); });
}

void BM_AddHousehold(benchmark::State& state)
{
    TFVestrio& window = TheBench().WindowOn(int(state.range(0)));
    window.TabbedNotebook1->SetPageIndex(1);
    Measure(state, "add", [&] {
        window.Table1.StartAppend();
        window.Table1LASTNAME.SetStringValue(bench::ScaleSurname(7));
        QElapsedTimer timer;
        timer.start();
        window.Table1.SaveRecord();
        const double seconds = Seconds(timer);
        window.Table1.DeleteCurrentRecord();
        return seconds;
    });
}

void BM_EditHousehold(benchmark::State& state)
{
    TFVestrio& window = TheBench().WindowOn(int(state.range(0)));
    window.TabbedNotebook1->SetPageIndex(1);
    window.Table1.SeekNearestKey({bench::ScaleSurname(7), 1});
    int turn = 0;
    Measure(state, "edit", [&] {
        QElapsedTimer timer;
        timer.start();
        window.Table1.StartEdit();
        window.Table1CITY.SetStringValue(++turn % 2 ? QStringLiteral("Shelbyville")
                                                    : QStringLiteral("Springfield"));
        window.Table1.SaveRecord();
        return Seconds(timer);
    });
}

void BM_BareUpdate(benchmark::State& state)
{
    const int n = int(state.range(0));
    TheBench();
    RawSqlite db(HostFile(n, QStringLiteral("direct1.DB")), AsTheEngine);
    RawStatement update(db, "UPDATE records SET CITY = ?1 WHERE _seq = ?2");
    int turn = 0;
    Measure(state, "bare update", [&] {
        QElapsedTimer timer;
        timer.start();
        sqlite3_bind_text(update.Handle(), 1, ++turn % 2 ? "Shelbyville" : "Springfield", -1,
                          SQLITE_STATIC);
        sqlite3_bind_int64(update.Handle(), 2, n / 2);
        sqlite3_step(update.Handle());
        sqlite3_reset(update.Handle());
        return Seconds(timer);
    });
}

// The change from the Calendar to that page, timed as the figure.
void MeasurePageChange(benchmark::State& state, int page, const std::string& figure)
{
    ui::TTabbedNotebook& notebook = *TheBench().WindowOn(int(state.range(0))).TabbedNotebook1;
    Measure(state, figure, [&] {
        notebook.SetPageIndex(notebook::Calendar);
        QElapsedTimer timer;
        timer.start();
        notebook.SetPageIndex(page);
        return Seconds(timer);
    });
}

void BM_PageChange(benchmark::State& state)
{
    MeasurePageChange(state, notebook::AddressBook, "page");
}

// The change to a page that shows one group of households: the members.
void BM_GroupPageChange(benchmark::State& state)
{
    MeasurePageChange(state, notebook::Members, "group page");
}

void BM_Birthdays(benchmark::State& state)
{
    TFVestrio& window = TheBench().WindowOn(int(state.range(0)));
    window.TabbedNotebook1->SetPageIndex(0);
    window.MBByDate->SetChecked(false);
    window.MBByWeek->SetChecked(false);
    window.MBByMonth->SetChecked(true);
    Measure(state, "birthdays", [&] {
        // Built afresh each time, as after a change of the calendar's date.
        window.BirthdayListBuiltFrom.reset();
        QElapsedTimer timer;
        timer.start();
        window.BuildBirthdayList();
        return Seconds(timer);
    });
    state.counters["entries"] = window.ListCount;
}

void BM_DirectBirthdays(benchmark::State& state)
{
    const int n = int(state.range(0));
    TheBench();
    const int month = QDate::currentDate().month();
    int entries = 0;
    Measure(state, "direct birthdays", [&] {
        QElapsedTimer timer;
        timer.start();
        entries = DirectBirthdays(n, month);
        return Seconds(timer);
    });
    state.counters["entries"] = entries;
}

void BM_Walk(benchmark::State& state)
{
    const int n = int(state.range(0));
    TheBench().CloseWindow();
    Measure(state, "walk", [&] {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(EngineWalk(n));
        return Seconds(timer);
    });
}

void BM_DirectWalk(benchmark::State& state)
{
    const int n = int(state.range(0));
    TheBench();
    Measure(state, "direct walk", [&] {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(DirectWalk(n));
        return Seconds(timer);
    });
}

// A walk of the whole church takes seconds at 100,000 households; a save, milliseconds.
enum class Cost { Walk, Step };

void Register(const char* name, void (*function)(benchmark::State&), Cost cost, bool perSize = true)
{
    for (const int n : Sizes) {
        if (!perSize && n != Sizes[0])
            break;
        // A fixed count: the slow figures at 100,000 households would otherwise run for minutes.
        const int iterations = cost == Cost::Step ? 50 : (n >= 100000 ? 3 : (n >= 10000 ? 10 : 30));
        benchmark::RegisterBenchmark(name, function)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    }
}

double Figure(const std::string& name, int n)
{
    const auto found = Results().find({name, n});
    return found == Results().end() ? 0 : found->second;
}

void PrintSummary()
{
    std::printf("\n%-32s %12s %12s %12s\n", "operation (ms; ratio to anchor)", "1,000", "10,000",
                "100,000");
    const auto row = [](const char* label, const std::string& figure,
                        const std::function<double(int)>& anchor) {
        std::printf("%-32s", label);
        for (const int n : Sizes) {
            const double value = Figure(figure, n);
            const double base = anchor ? anchor(n) : 0;
            if (base > 0)
                std::printf(" %6.2f (%4.2fx)", value, value / base);
            else
                std::printf(" %12.2f", value);
        }
        std::printf("\n");
    };
    row("start-up (a process)", "startup", [](int) { return Figure("bare window", Sizes[0]); });
    row("  bare Qt window (a process)", "bare window", nullptr);
    row("  main window made and shown", "window made", nullptr);
    row("add a household", "add", [](int n) { return Figure("edit", n); });
    row("  edit a household", "edit", [](int n) { return Figure("bare update", n); });
    row("  bare SQLite update", "bare update", nullptr);
    row("Calendar -> Address Book", "page", [](int) { return Figure("page", Sizes[0]); });
    row("Calendar -> Members", "group page", [](int) { return Figure("group page", Sizes[0]); });
    row("birthday list of a month", "birthdays",
        [](int n) { return Figure("direct birthdays", n); });
    row("  direct SQLite", "direct birthdays", nullptr);
    row("walk households + people", "walk", [](int n) { return Figure("direct walk", n); });
    row("  direct SQLite", "direct walk", nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strcmp(argv[1], BareChild) == 0)
        return RunBareWindow(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], ProgramChild) == 0)
        return RunProgram(argc, argv);
    ui::TApplication app(argc, argv);
    Register("BareWindow", BM_BareWindow, Cost::Step, false);
    Register("WindowMade", BM_WindowMade, Cost::Step, false);
    Register("StartUp", BM_StartUp, Cost::Walk);
    Register("BareUpdate", BM_BareUpdate, Cost::Step);
    Register("EditHousehold", BM_EditHousehold, Cost::Step);
    Register("AddHousehold", BM_AddHousehold, Cost::Step);
    Register("PageChange", BM_PageChange, Cost::Step);
    Register("GroupPageChange", BM_GroupPageChange, Cost::Step);
    Register("Birthdays", BM_Birthdays, Cost::Walk);
    Register("DirectBirthdays", BM_DirectBirthdays, Cost::Walk);
    Register("Walk", BM_Walk, Cost::Walk);
    Register("DirectWalk", BM_DirectWalk, Cost::Walk);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    bench::Slot<Bench>().reset();
    benchmark::Shutdown();
    return 0;
}
