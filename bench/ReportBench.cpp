// The phone list on generated churches of 1,000, 10,000 and 100,000 households:
//   phone list  TFVestrio::MPhoneListClick with the preview's showing (hold copy and group
//               filter), the preview closed as soon as it has shown
//   direct      the same rows read straight from SQLite in index order and formatted into the
//               same lines, without a window
// The summary at the end puts the two side by side with their ratio.
#include "BenchSupport.h"

#include "app/Menu.h"
#include "os/DosPath.h"
#include "preview/Filters.h"
#include "preview/Pickone.h"
#include "preview/Preview.h"
#include "preview/Printing.h"
#include "rtl/FormatText.h"
#include "support/FixtureChurch.h"
#include "support/RawSqlite.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TQtDialogService.h"
#include "ui/TStringGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

const int Sizes[] = {1000, 10000, 100000};

QString ChurchDir(int households)
{
    return QStringLiteral("C:\\CHURCH%1").arg(households);
}

QString HouseholdsFile(int households)
{
    return os::HostPathOf(ChurchDir(households) + QStringLiteral("\\church1.DB"));
}

constexpr auto AsTheEngine = testsupport::RawSqlite::Settings::AsTheEngine;

void BuildChurch(int households)
{
    const QString dir = ChurchDir(households);
    QDir().mkpath(os::HostPathOf(dir));
    testsupport::BuildChurchTable(dir, 1, QStringLiteral("church1"));
    static const char* const surnames[] = {"Smith",  "Johnson", "Williams", "Brown",
                                           "Jones",  "Miller",  "Davis",    "Garcia",
                                           "Wilson", "Taylor",  "Moore",    "Clark"};
    static const char* const groups[] = {"Member", "Prospect", "Other"};
    testsupport::RawSqlite db(HouseholdsFile(households), AsTheEngine);
    // One transaction for all rows, as SQLite would otherwise commit each of up to 100,000 inserts
    // separately.
    db.Exec("BEGIN");
    {
        testsupport::RawStatement add(
            db, "INSERT INTO records (\"GROUP\", \"LAST NAME\", \"NAME INDEX\", "
                "\"MAIL NAME\", ADDRESS, "
                "\"PHONE (Home)\") VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        for (int i = 0; i < households; ++i) {
            // Twelve is a multiple of three, so each surname stays in one group: every Smith is a
            // Member, every Johnson a Prospect.
            add.BindText(1, QString::fromUtf8(groups[i % 3]));
            add.BindText(2, QString::fromUtf8(surnames[i % 12]));
            // The index rises each time the surnames start over, so name and index together are
            // unique: i = 0 is Smith 1, i = 12 is Smith 2, i = 13 is Johnson 2.
            sqlite3_bind_int(add.Handle(), 3, i / 12 + 1);
            add.BindText(4, QStringLiteral("Mr. and Mrs. John and Mary"));
            add.BindText(5, QString::fromUtf8(QByteArray::number(i) + " Church Street"));
            add.BindText(6, QStringLiteral("503-555-0100"));
            add.Run();
        }
    }
    db.Exec("COMMIT");
}

// Shows a form as a modal showing does (so the preview's showing steps run) and closes it.
class ClosingDialogs : public ui::TQtDialogService {
public:
    // Returns without waiting for a user, so the phone list can be run in a loop. The form is
    // cancelled right after its pending events have been handled, and that handling counts in the
    // time measured.
    int RunModalForm(ui::TForm& form) override
    {
        form.BeginModalShowing();
        QCoreApplication::processEvents();
        form.SetModalResult(ui::mrCancel);
        return form.EndModalShowing();
    }
};

void BM_PhoneList(benchmark::State& state)
{
    const int households = int(state.range(0));
    db::TTable& table = FVestrio->Table1;
    // The window's household table is shared by all sizes, so it is closed before it is pointed at
    // another church. Opening it is not timed.
    table.CloseDataset();
    table.SetDatabaseName(ChurchDir(households));
    table.SetTableName(QStringLiteral("church1"));
    table.OpenDataset();
    for (auto _ : state)
        FVestrio->MPhoneListClick(nullptr);
    // The grid still holds the last list after the preview has closed, so its row count can be
    // read here.
    state.counters["rows"] = FPreview->StringGrid->RowCount();
    table.CloseDataset();
}

void BM_DirectPhoneList(benchmark::State& state)
{
    const int households = int(state.range(0));
    testsupport::RawSqlite db(HouseholdsFile(households), AsTheEngine);
    // Prepared once, outside the loop. The order is surname, then index, then _seq for equal keys,
    // so Smith 2 comes before Smith 10.
    testsupport::RawStatement rows(
        db,
        "SELECT \"LAST NAME\", \"MAIL NAME\", ADDRESS, \"PHONE (Home)\", \"GROUP\" FROM records "
        "ORDER BY \"LAST NAME\", \"NAME INDEX\", _seq");
    const auto text = [&](int column) { return rows.Text(column); };
    std::vector<QString> lines;
    std::vector<qint16> groups;
    for (auto _ : state) {
        // Clearing keeps the vectors' capacity, so passes after the first do not pay for growing
        // them again.
        lines.clear();
        groups.clear();
        while (rows.Step()) {
            // Each column is padded and cut to its width, which makes lines of 79 characters with
            // the three spaces between. The generated mail name has 26 characters and loses its
            // last two.
            lines.push_back(rtl::FormatText(QStringLiteral("%-16.16s %-24.24s %-24.24s %-12.12s"),
                                            {text(0), text(1), text(2), text(3)}));
            const QString group = text(4);
            // Prospect is 1 and Other 2; Member, and any other text, becomes 0.
            groups.push_back(group == QLatin1String("Prospect") ? 1
                             : group == QLatin1String("Other")  ? 2
                                                                : 0);
        }
        // Puts the statement back before its first row, so the next pass reads the whole table
        // again.
        rows.Reset();
        benchmark::DoNotOptimize(lines.data());
    }
    // The lines of the last pass, to compare with the grid's row count in the other benchmark.
    state.counters["rows"] = double(lines.size());
}

void Households(benchmark::internal::Benchmark* b)
{
    for (const int households : Sizes)
        b->Arg(households);
}

BENCHMARK(BM_PhoneList)->Apply(Households)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_DirectPhoneList)->Apply(Households)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv)
{
    // Removes the benchmark flags from argv before the application is given it.
    benchmark::Initialize(&argc, argv);
    const bench::BenchHome home;

    ui::TApplication app(argc, argv);
    ClosingDialogs dialogs;
    // Has to be in place before the benchmarks run, since each phone list shows the preview as a
    // modal form.
    app.SetDialogs(dialogs);
    app.InstantiateForm(FVestrio);
    app.InstantiateForm(FPickOne);
    app.InstantiateForm(FPreview);
    app.InstantiateForm(FPrinting);
    app.InstantiateForm(FFilters);
    // All churches are built before the first benchmark, so no building is timed.
    for (const int households : Sizes)
        BuildChurch(households);

    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-12s %16s %12s %8s\n", "households", "phone list (ms)", "direct (ms)", "ratio");
    for (const int households : Sizes) {
        const std::string arg = "/" + std::to_string(households);
        const auto* list = reporter.Find("BM_PhoneList" + arg);
        const auto* direct = reporter.Find("BM_DirectPhoneList" + arg);
        // Either side may be absent when a filter was given on the command line; that size is then
        // left out.
        if (!list || !direct)
            continue;
        // The ratio is how many times longer the window's list takes than the direct reading: 30
        // ms against 10 ms prints 3.00.
        std::printf("%-12d %16.1f %12.1f %8.2f\n", households, list->milliseconds,
                    direct->milliseconds, list->milliseconds / direct->milliseconds);
    }
    benchmark::Shutdown();
    return 0;
}
