// The Giving page's gifts of one Sunday, 500 of them, each with its giver and account looked
// up, on generated churches of 40 (the sample's size), 10,000 and 100,000 households (2.5
// people a household, six accounts, and a gift of every household spread over other Sundays):
//   page      the main window's gifts table following the date held to that Sunday, then
//             every gift read with FullName and Description, as Table7CalcFields fills them
//   direct    the same gifts and the same two look-ups a gift, by reused SQLite statements
// The summary at the end puts the two side by side with their ratio.
#include "BenchSupport.h"

#include "app/Menu.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "support/FixtureChurch.h"
#include "support/RawSqlite.h"
#include "ui/TApplication.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

// The other gifts are dated whole weeks before this day, so they fall on Sundays too and cannot
// add to its 500.
const QDate Sunday(1997, 1, 26);
constexpr int GiftsOnSunday = 500;
// Building, benchmark arguments and the summary all loop over this array, so a size added here
// reaches all three.
const int Sizes[] = {40, 10000, 100000};

QString ChurchDir(int households)
{
    return QStringLiteral("C:\\CHURCH%1").arg(households);
}

// The number k picks the table: 2 people, 6 accounts, 7 gifts. HostTable(40, 7) gives the host
// path of C:\CHURCH40\church7.DB, since SQLite opens files by host path.
QString HostTable(int households, int k)
{
    return os::HostPathOf(ChurchDir(households) + QStringLiteral("\\church%1.DB").arg(k));
}

constexpr auto AsTheEngine = testsupport::RawSqlite::Settings::AsTheEngine;
using Connection = testsupport::RawSqlite;
using Statement = testsupport::RawStatement;

// ---- the generated churches -----------------------------------------------------------------

void BuildChurch(int households)
{
    const QString dir = ChurchDir(households);
    QDir().mkpath(os::HostPathOf(dir));
    for (const int k : {2, 6, 7})
        testsupport::BuildChurchTable(dir, k, QStringLiteral("church%1").arg(k));
    static const char* const firstNames[] = {"Mary", "John", "Anna", "James"};
    static const char* const accounts[] = {"General Fund", "Building Fund",  "Missions",
                                           "Benevolence",  "Youth Ministry", "Music"};

    // Each table is a database file of its own, hence three connections and three transactions.
    Connection people(HostTable(households, 2), AsTheEngine);
    Connection budget(HostTable(households, 6), AsTheEngine);
    Connection gifts(HostTable(households, 7), AsTheEngine);
    // Without an open transaction SQLite would commit each INSERT separately, and the largest
    // church has 250,000 people and 100,500 gifts.
    for (Connection* c : {&people, &budget, &gifts})
        c->Exec("BEGIN");
    {
        // The statements sit in an inner block, so they are gone before the COMMITs below.
        Statement addPerson(people, "INSERT INTO records (\"LAST NAME\", \"NAME INDEX\", "
                                    "\"FIRST NAME\", \"Member No\") VALUES (?1, 1, ?2, ?3)");
        Statement addAccount(budget, "INSERT INTO records (Account, Description, "
                                     "\"Budget - This Year\") VALUES (?1, ?2, 1000)");
        Statement addGift(gifts, "INSERT INTO records (Date, \"Member No\", Account, Amount) "
                                 "VALUES (?1, ?2, ?3, 10)");
        // Accounts are numbered 100, 200 and so on to 600.
        for (int a = 0; a < 6; ++a) {
            sqlite3_bind_int(addAccount.Handle(), 1, 100 * (a + 1));
            addAccount.BindText(2, QString::fromLatin1(accounts[a]));
            addAccount.Run();
        }
        int memberNo = 0;
        for (int i = 0; i < households; ++i) {
            const QString last = QStringLiteral("Household%1").arg(i);
            // Households take 1, 2, 3 and 4 people in turn, 2.5 on average: 40 households make 100
            // people. k stays below 4, within firstNames.
            for (int k = 0; k <= i % 4; ++k) {
                addPerson.BindText(1, last);
                addPerson.BindText(2, QString::fromLatin1(firstNames[k]));
                sqlite3_bind_int(addPerson.Handle(), 3, ++memberNo);
                addPerson.Run();
            }
            // Household i gives 1 to 20 weeks before the Sunday: 19 January 1997 for i = 0, 8
            // September 1996 for i = 19. At this point memberNo is the last person added, so that
            // person is the giver.
            addGift.BindText(1, Sunday.addDays(-7 * (1 + i % 20)).toString(Qt::ISODate));
            sqlite3_bind_int(addGift.Handle(), 2, memberNo);
            sqlite3_bind_int(addGift.Handle(), 3, 100 * (1 + i % 6));
            addGift.Run();
        }
        // The Sunday's givers spread over the people; one in ten gives to an unknown account.
        for (int g = 0; g < GiftsOnSunday; ++g) {
            addGift.BindText(1, Sunday.toString(Qt::ISODate));
            // memberNo now holds the number of people, and the result lies in 1 to memberNo, so
            // every giver exists. With 100 people, g = 1 gives member 20. 7919 shares no factor
            // with the three totals, so in the larger churches the 500 givers all differ, while in
            // the smallest each person gives five times.
            sqlite3_bind_int(addGift.Handle(), 2, 1 + int((qint64(g) * 7919) % memberNo));
            // g = 0, 10, 20 and so on get account 999, which has no row: 50 of the 500 gifts. The
            // others get 100 to 600; g = 7 gives 200.
            sqlite3_bind_int(addGift.Handle(), 3, g % 10 ? 100 * (1 + g % 6) : 999);
            addGift.Run();
        }
    }
    for (Connection* c : {&people, &budget, &gifts})
        c->Exec("COMMIT");
}

// ---- the page -------------------------------------------------------------------------------

// The tables as the Giving page has them: people by member number, accounts by number, the
// gifts following the date held.
void OpenWindowOn(int households)
{
    TFVestrio& window = *FVestrio;
    // The tables are closed before their directory and names change, as the window is shared by
    // all sizes.
    for (db::TTable* table : {&window.Table7, &window.Table2, &window.Table6}) {
        table->CloseDataset();
        table->SetDatabaseName(ChurchDir(households));
    }
    window.Table2.SetTableName(QStringLiteral("church2"));
    window.Table6.SetTableName(QStringLiteral("church6"));
    window.Table7.SetTableName(QStringLiteral("church7"));
    window.Table2.SetMasterFields(QString());
    // Each look-up table is indexed by the field a gift refers to it by, the same key the direct
    // statements search on.
    window.Table2.SetIndexFieldNames(QStringLiteral("Member No"));
    window.Table6.SetIndexFieldNames(QStringLiteral("Account"));
    // The gifts come last, so that people and accounts are already open when the first gift is
    // read.
    for (db::TTable* table : {&window.Table2, &window.Table6, &window.Table7})
        table->OpenDataset();
}

void BM_PageShowsTheSundaysGifts(benchmark::State& state)
{
    // Opening the tables stays outside the timed loop.
    OpenWindowOn(int(state.range(0)));
    TFVestrio& window = *FVestrio;
    int gifts = 0;
    for (auto _ : state) {
        // After the first pass the date held is already the Sunday, so it goes to Monday and back
        // to make every pass a real change. No generated gift falls on that Monday. Both changes
        // are timed.
        window.TableDateTempDate.SetDateTimeValue(rtl::FromQDate(Sunday.addDays(1)));
        window.TableDateTempDate.SetDateTimeValue(rtl::FromQDate(Sunday));
        // Starting from zero each pass makes the counter one pass's gifts and not a sum over
        // iterations.
        gifts = 0;
        for (window.Table7.GoToFirst(); !window.Table7.AtEnd(); window.Table7.GoToNext()) {
            benchmark::DoNotOptimize(window.Table7FullName.StringValue());
            benchmark::DoNotOptimize(window.Table7Description.StringValue());
            ++gifts;
        }
    }
    state.counters["gifts"] = gifts;
    for (db::TTable* table : {&window.Table7, &window.Table2, &window.Table6})
        table->CloseDataset();
}

// ---- the same look-ups against SQLite -------------------------------------------------------

class DirectLookUps {
public:
    // The statements are prepared once, here, so Run pays just for binding, stepping and reading.
    // Where several rows share a key, ORDER BY with LIMIT 1 takes the one with the lowest _seq.
    explicit DirectLookUps(int households)
        : m_people(HostTable(households, 2), AsTheEngine),
          m_budget(HostTable(households, 6), AsTheEngine),
          m_gifts(HostTable(households, 7), AsTheEngine),
          m_giftsOfDate(m_gifts, "SELECT \"Member No\", Account, Amount, Remarks FROM records "
                                 "WHERE Date = ?1 ORDER BY Date, _seq"),
          m_account(m_budget, "SELECT Description FROM records WHERE Account = ?1 "
                              "ORDER BY Account, _seq LIMIT 1"),
          m_person(m_people, "SELECT \"FIRST NAME\", \"LAST NAME\" FROM records "
                             "WHERE \"Member No\" = ?1 ORDER BY \"Member No\", _seq LIMIT 1")
    {
    }

    // Steps through the Sunday's gifts and makes two single-row look-ups for each, as a join
    // written out by hand. Returns the number of gifts.
    int Run()
    {
        int gifts = 0;
        sqlite3_stmt* g = m_giftsOfDate.Handle();
        m_giftsOfDate.BindText(1, Sunday.toString(Qt::ISODate));
        while (sqlite3_step(g) == SQLITE_ROW) {
            // The account number is passed on as an SQLite value, without conversion through a C++
            // type. Column 1 is Account, column 0 Member No.
            sqlite3_bind_value(m_account.Handle(), 1, sqlite3_column_value(g, 1));
            const QString description = sqlite3_step(m_account.Handle()) == SQLITE_ROW
                                            ? m_account.Text(0)
                                            : QStringLiteral("(unknown)");
            // SQLite refuses to bind to a statement that has been stepped and not reset, so the
            // next gift would be looked up under this one's number. The text is read before the
            // reset because the row is gone after it.
            sqlite3_reset(m_account.Handle());
            sqlite3_bind_value(m_person.Handle(), 1, sqlite3_column_value(g, 0));
            // First and last name are joined and cut to 20 characters. The longest generated name,
            // "James Household99999", just fits.
            const QString fullName = sqlite3_step(m_person.Handle()) == SQLITE_ROW
                                         ? (m_person.Text(0) + u' ' + m_person.Text(1)).left(20)
                                         : QStringLiteral("(not on file)");
            sqlite3_reset(m_person.Handle());
            benchmark::DoNotOptimize(description);
            benchmark::DoNotOptimize(fullName);
            ++gifts;
        }
        // Lets the next Run bind the date again and start from the first gift.
        sqlite3_reset(g);
        return gifts;
    }

private:
    // The connections are declared before the statements, because members are initialised in this
    // order and the statements need an open connection. Destruction runs the other way, statements
    // first.
    Connection m_people;
    Connection m_budget;
    Connection m_gifts;
    Statement m_giftsOfDate;
    Statement m_account;
    Statement m_person;
};

void BM_DirectLookUps(benchmark::State& state)
{
    DirectLookUps direct(int(state.range(0)));
    int gifts = 0;
    for (auto _ : state)
        gifts = direct.Run();
    state.counters["gifts"] = gifts;
}

// Each size becomes the "/40" part of a benchmark's name, by which main finds its result.
void ChurchSizes(benchmark::internal::Benchmark* b)
{
    for (const int households : Sizes)
        b->Arg(households);
}

BENCHMARK(BM_PageShowsTheSundaysGifts)
    ->Apply(ChurchSizes)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_DirectLookUps)->Apply(ChurchSizes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    // Takes the benchmark flags out of argv before the application sees it.
    benchmark::Initialize(&argc, argv);
    const bench::BenchHome home;

    ui::TApplication app(argc, argv);
    app.InstantiateForm(FVestrio);
    const QString workDir = QStringLiteral("C:\\VESTRIO");
    QDir().mkpath(os::HostPathOf(workDir));
    testsupport::BuildDateHolder(workDir);
    FVestrio->TableDate.SetDatabaseName(workDir);
    FVestrio->TableDate.OpenDataset();
    // The page benchmark sets the date field without starting an edit itself, so the table has to
    // be in edit state before the benchmarks run.
    FVestrio->TableDate.StartEdit();
    for (const int households : Sizes)
        BuildChurch(households);

    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-22s %12s %12s %8s %7s\n", "households", "page (ms)", "direct (ms)", "ratio",
                "gifts");
    for (const int households : Sizes) {
        const std::string arg = "/" + std::to_string(households);
        const auto* page = reporter.Find("BM_PageShowsTheSundaysGifts" + arg);
        const auto* direct = reporter.Find("BM_DirectLookUps" + arg);
        // A command-line filter may have left out one of the pair; without both there is no ratio
        // to print.
        if (!page || !direct)
            continue;
        // A ratio above 1 means the page is slower: 12 ms against 4 ms prints 3.00. If the gift
        // counts differ, the two sides did not do the same work and the row is marked.
        std::printf("%-22d %12.2f %12.2f %8.2f %7.0f%s\n", households, page->milliseconds,
                    direct->milliseconds, page->milliseconds / direct->milliseconds,
                    page->Counter("gifts"),
                    page->Counter("gifts") == direct->Counter("gifts") ? "" : "  (counts differ!)");
    }
    benchmark::Shutdown();
    return 0;
}
