// The table engine against SQLite itself, on a generated church of 10,000 households and
// 30,000 people (people linked to households on "LAST NAME;NAME INDEX"):
//   walk      every household and, through the master link, its people, every field read
//             through TField
//   direct    the same walk written against SQLite: one statement for the households in index
//             order, one reused statement for each household's people
//   join      the same rows by one SQL join
//   seek      SeekNearestKey on the households' index
//   save      one changed household saved, against a bare UPDATE in autocommit (the same
//             locking and journal mode, synchronous=FULL)
// The summary at the end puts the figures and the ratios side by side.
#include "app/ChurchFields.h"
#include "db/TCurrencyField.h"
#include "db/TDataSource.h"
#include "db/TDateField.h"
#include "db/TIntegerField.h"
#include "db/TMemoField.h"
#include "db/TSmallintField.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "support/RawSqlite.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using testsupport::RawSqlite;
using testsupport::RawStatement;

// These sizes also give the number of moves printed by MemoryOverMoves: 10,000 * (1 + 3) = 40,000.
constexpr int HouseholdCount = 10000;
constexpr int PeoplePerHousehold = 3;

// The table comes first because each field and the data source are constructed with it; members
// are destroyed in reverse order, so it also outlives them.
struct Households {
    db::TTable Table;
    db::TStringField GROUP{Table, "GROUP", 12};
    db::TStringField LASTNAME{Table, "LAST NAME", 16, db::Required};
    db::TSmallintField NAMEINDEX{Table, "NAME INDEX"};
    db::TStringField CITY{Table, "CITY", 16, db::Hidden};
    db::TStringField ADDRESS{Table, "ADDRESS", 32, db::Hidden};
    db::TStringField STATE{Table, "STATE", 2, db::Hidden};
    db::TStringField ZIP{Table, "ZIP", 10, db::Hidden};
    db::TStringField PHONEHome{Table, "PHONE (Home)", 12};
    db::TDateField ANNIVERSARY{Table, "ANNIVERSARY"};
    db::TStringField MAILNAME{Table, "MAIL NAME", 32};
    db::TMemoField Notes{Table, "Notes", 240};
    db::TDataSource Source{&Table};

    Households()
    {
        Table.SetDatabaseName("C:\\BENCH");
        Table.SetTableName("SAMPLE1");
        // The walk follows this index; BM_Direct and BM_Join name the same columns in their ORDER
        // BY to visit the rows in the same order.
        Table.SetIndexFieldNames("LAST NAME;NAME INDEX");
    }
};

// With a master the table shows the people of the household the master stands on; nullptr leaves
// it unlinked, which is enough for building the table.
struct People {
    db::TTable Table;
    db::TStringField LASTNAME{Table, "LAST NAME", 16, db::Hidden};
    db::TSmallintField NAMEINDEX{Table, "NAME INDEX"};
    db::TStringField FIRSTNAME{Table, "FIRST NAME", 16};
    db::TSmallintField SORTINDEX{Table, "SORT INDEX"};
    db::TIntegerField MemberNo{Table, "Member No"};
    db::TDateField BIRTHDAY{Table, "BIRTHDAY"};
    db::TStringField WORKPHONE{Table, "WORK PHONE", 12};
    db::TStringField GROUP{Table, "GROUP", 12};
    db::TDateField DATEJOINED{Table, "DATE JOINED"};
    db::TStringField HOWJOINED{Table, "HOW JOINED", 12};
    db::TStringField CLASS{Table, "CLASS", 12};
    db::TDateField LASTCONTACT{Table, "LAST CONTACT"};
    db::TMemoField POSITIONS{Table, "POSITIONS", 240};
    db::TMemoField NOTES{Table, "NOTES", 240};
    db::TStringField FullName{Table, "FullName", 32, db::Calculated};

    explicit People(db::TDataSource* master)
    {
        Table.SetDatabaseName("C:\\BENCH");
        Table.SetTableName("sample2");
        Table.SetIndexFieldNames("LAST NAME;NAME INDEX");
        Table.SetMasterSource(master);
        // Master fields pair with the index fields by position, last name to last name and name
        // index to name index.
        Table.SetMasterFields("LAST NAME;NAME INDEX");
        // FullName is not stored but put together here, so the walk through the fields also pays
        // for this work. The handler captures this, so a People object must stay where it was
        // made.
        Table.OnCalcFields = [this](db::TDataset&) {
            FullName.SetStringValue(FIRSTNAME.StringValue() + u' ' + LASTNAME.StringValue());
        };
    }
};

// The generated church in a home of its own.
struct Church {
    QTemporaryDir home;
    QString households;
    QString people;

    Church()
    {
        // The variable has to be set before ResetDosWorld, and both before any table is built, so
        // that C:\BENCH lies in the temporary home. The host paths below name the same files for
        // SQLite.
        qputenv("VESTRIO_HOME", home.path().toLocal8Bit());
        os::ResetDosWorld();
        QDir().mkpath(home.path() + "/drives/c/BENCH");
        households = home.path() + "/drives/c/BENCH/SAMPLE1.DB";
        people = home.path() + "/drives/c/BENCH/sample2.DB";
        {
            // The table objects end with this block, before Fill opens the same files through
            // SQLite.
            Households h;
            h.Table.FieldDefinitions().Assign(church::StandardFields(1));
            // The primary key is the pair of last name and name index, so Fill numbers the
            // households of each surname from 1.
            h.Table.IndexDefinitions().Add("", "LAST NAME;NAME INDEX", db::ixPrimary);
            h.Table.IndexDefinitions().Add("GroupName", "GROUP;LAST NAME;NAME INDEX");
            h.Table.BuildTable();
            People p(nullptr);
            p.Table.FieldDefinitions().Assign(church::StandardFields(2));
            p.Table.IndexDefinitions().Add("", "LAST NAME;NAME INDEX;FIRST NAME", db::ixPrimary);
            p.Table.IndexDefinitions().Add("Member No", "Member No");
            p.Table.BuildTable();
        }
        Fill();
    }

    // Writes the rows through SQLite rather than the table engine. Apart from the surnames, which
    // come from a generator with a fixed seed, the values follow from the loop counters, so each
    // run has the same church.
    void Fill()
    {
        static const char* const surnames[] = {
            "Smith",     "Johnson",   "Williams", "Brown",    "Jones",    "Miller",   "Davis",
            "Garcia",    "Rodriguez", "Wilson",   "Martinez", "Anderson", "Taylor",   "Thomas",
            "Hernandez", "Moore",     "Martin",   "Jackson",  "Thompson", "White",    "Lopez",
            "Lee",       "Gonzalez",  "Harris",   "Clark",    "Lewis",    "Robinson", "Walker",
            "Perez",     "Hall",      "Young",    "Allen"};
        static const char* const firstNames[] = {"Mary", "John",  "Anna",  "James", "Ruth",
                                                 "Paul", "Grace", "Peter", "Sarah"};
        QRandomGenerator random(1997);
        RawSqlite h(households);
        RawSqlite p(people);
        h.UseEngineSettings();
        p.UseEngineSettings();
        // Each file is filled in a single transaction; 40,000 separate commits would make the
        // setup very slow.
        h.Exec("BEGIN");
        p.Exec("BEGIN");
        RawStatement addHousehold(
            h,
            "INSERT INTO records (\"GROUP\", \"LAST NAME\", \"NAME INDEX\", CITY, ADDRESS, STATE, "
            "ZIP, \"PHONE (Home)\", ANNIVERSARY, \"MAIL NAME\", Notes) "
            "VALUES (?1, ?2, ?3, 'Springfield', ?4, 'IL', '62701', '555-0100', ?5, ?6, ?7)");
        RawStatement addPerson(
            p,
            "INSERT INTO records (\"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", \"SORT INDEX\", "
            "\"Member No\", BIRTHDAY, \"WORK PHONE\", \"GROUP\", \"DATE JOINED\", \"HOW JOINED\", "
            "CLASS, \"LAST CONTACT\", POSITIONS, NOTES) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
            "'555-0199', 'Member', ?7, 'Transfer', 'Adult', ?8, 'Usher', ?9)");
        QHash<QString, int> numbers;
        int memberNo = 0;
        for (int i = 0; i < HouseholdCount; ++i) {
            // Surnames of every seventh household carry a number, which spreads the keys: i = 7
            // gives "7" after the name and i = 98 gives "1".
            const QString surname = QString::fromLatin1(surnames[random.bounded(32)])
                                    + (i % 7 ? QString() : QString::number(i % 97));
            const int nameIndex = ++numbers[surname];
            addHousehold.BindText(1, i % 3 ? "Member" : "Prospect");
            addHousehold.BindText(2, surname);
            sqlite3_bind_int(addHousehold.Handle(), 3, nameIndex);
            addHousehold.BindText(4, QString("%1 Main Street").arg(i));
            // The day is padded to two digits and stays within 1 to 28, so the text is a valid ISO
            // date: i = 123 gives 23 years after 1950 and day 12, "1973-06-12".
            addHousehold.BindText(
                5, QString("19%1-06-%2").arg(50 + i % 50).arg(1 + i % 28, 2, 10, QChar('0')));
            addHousehold.BindText(6, "Mr. and Mrs.");
            addHousehold.BindText(7, "Visited at Easter; prefers the early service.");
            addHousehold.Step();
            addHousehold.Reset();
            for (int k = 0; k < PeoplePerHousehold; ++k) {
                addPerson.BindText(1, surname);
                sqlite3_bind_int(addPerson.Handle(), 2, nameIndex);
                // First names differ within a household, as the people's primary key needs, since
                // k * 4 modulo 9 does not repeat for the first nine values of k.
                addPerson.BindText(3, QString::fromLatin1(firstNames[(i + k * 4) % 9]));
                sqlite3_bind_int(addPerson.Handle(), 4, k + 1);
                sqlite3_bind_int(addPerson.Handle(), 5, ++memberNo);
                // For i = 0 and k = 2 this is "1942-03-12". The pattern has room for one digit of
                // month and one of day, so it holds for at most nine people per household.
                addPerson.BindText(
                    6, QString("19%1-0%2-1%3").arg(40 + (i + k) % 60).arg(1 + k).arg(k));
                addPerson.BindText(7, "1990-05-01");
                addPerson.BindText(8, "1996-12-24");
                addPerson.BindText(9, "Sings in the choir.");
                addPerson.Step();
                addPerson.Reset();
            }
        }
        h.Exec("COMMIT");
        p.Exec("COMMIT");
    }
};

// Built at the first call and shared by all benchmarks. Each one calls it before opening tables,
// since the constructor also sets the home they are found in.
Church& TheChurch()
{
    static Church church;
    return church;
}

// What a walk reads, summed so that nothing is optimised away.
struct Tally {
    qint64 fields = 0;
    qint64 characters = 0;
    double numbers = 0;
    // Counts the field and adds its length, so the text has to be fetched and converted in full.
    void Text(const QString& s) { ++fields, characters += s.size(); }
    void Number(double v) { ++fields, numbers += v; }
};

// Reads all eleven fields; the date goes in as a number.
void ReadHousehold(Households& h, Tally& t)
{
    t.Text(h.GROUP.StringValue());
    t.Text(h.LASTNAME.StringValue());
    t.Number(h.NAMEINDEX.IntegerValue());
    t.Text(h.CITY.StringValue());
    t.Text(h.ADDRESS.StringValue());
    t.Text(h.STATE.StringValue());
    t.Text(h.ZIP.StringValue());
    t.Text(h.PHONEHome.StringValue());
    t.Number(h.ANNIVERSARY.DateTimeValue());
    t.Text(h.MAILNAME.StringValue());
    t.Text(h.Notes.StringValue());
}

// Reads the fourteen stored fields and the calculated FullName, fifteen in all.
void ReadPerson(People& p, Tally& t)
{
    t.Text(p.LASTNAME.StringValue());
    t.Number(p.NAMEINDEX.IntegerValue());
    t.Text(p.FIRSTNAME.StringValue());
    t.Number(p.SORTINDEX.IntegerValue());
    t.Number(p.MemberNo.IntegerValue());
    t.Number(p.BIRTHDAY.DateTimeValue());
    t.Text(p.WORKPHONE.StringValue());
    t.Text(p.GROUP.StringValue());
    t.Number(p.DATEJOINED.DateTimeValue());
    t.Text(p.HOWJOINED.StringValue());
    t.Text(p.CLASS.StringValue());
    t.Number(p.LASTCONTACT.DateTimeValue());
    t.Text(p.POSITIONS.StringValue());
    t.Text(p.NOTES.StringValue());
    t.Text(p.FullName.StringValue());
}

// Moving h changes which people p shows, so p has to be made on h's data source, and its rows must
// be finished before h moves on. GoToFirst starts p afresh for each household.
Tally WalkThroughFields(Households& h, People& p)
{
    Tally t;
    h.Table.GoToFirst();
    while (!h.Table.AtEnd()) {
        ReadHousehold(h, t);
        p.Table.GoToFirst();
        while (!p.Table.AtEnd()) {
            ReadPerson(p, t);
            p.Table.GoToNext();
        }
        h.Table.GoToNext();
    }
    return t;
}

// Converts each value by its stored type into a double or a QString, so that the SQLite walks pay
// for the conversion as the fields do.
void ReadColumns(sqlite3_stmt* statement, Tally& t)
{
    const int n = sqlite3_column_count(statement);
    for (int c = 1; c < n; ++c) {
        switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            t.Number(sqlite3_column_double(statement, c));
            break;
        // A null counts as a field with no characters, so the field count does not depend on how
        // many values are missing.
        case SQLITE_NULL:
            t.Text(QString());
            break;
        default:
            t.Text(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                  sqlite3_column_bytes(statement, c)));
        }
    }
}

// Both tables are opened before the timing starts, the master first.
void BM_Walk(benchmark::State& state)
{
    TheChurch();
    Households h;
    People p(&h.Source);
    h.Table.OpenDataset();
    p.Table.OpenDataset();
    Tally t;
    // Each walk replaces the tally, so the counter stands for one walk: 10,000 * 11 + 30,000 * 15
    // = 560,000 fields.
    for (auto _ : state)
        t = WalkThroughFields(h, p);
    state.counters["fields"] = double(t.fields);
}

void BM_Direct(benchmark::State& state)
{
    Church& church = TheChurch();
    RawSqlite h(church.households);
    RawSqlite p(church.people);
    h.UseEngineSettings();
    p.UseEngineSettings();
    RawStatement households(h,
                            "SELECT * FROM records ORDER BY \"LAST NAME\", \"NAME INDEX\", _seq");
    RawStatement people(p, "SELECT * FROM records WHERE \"LAST NAME\" = ?1 AND \"NAME INDEX\" = ?2 "
                           "ORDER BY \"LAST NAME\", \"NAME INDEX\", \"FIRST NAME\", _seq");
    Tally t;
    for (auto _ : state) {
        // Cleared for each iteration so that the counter does not grow with the number of
        // iterations.
        t = Tally();
        while (households.Step()) {
            ReadColumns(households.Handle(), t);
            // Columns 2 and 3 of SELECT * have to be the last name and the name index; a change in
            // the order of the table's columns would bind the wrong key here.
            sqlite3_bind_value(people.Handle(), 1, sqlite3_column_value(households.Handle(), 2));
            sqlite3_bind_value(people.Handle(), 2, sqlite3_column_value(households.Handle(), 3));
            while (people.Step())
                ReadColumns(people.Handle(), t);
            // The statement must be reset before the next household's key can be bound to it.
            people.Reset();
        }
        households.Reset();
    }
    state.counters["fields"] = double(t.fields);
}

// The household's columns come back in every row of the join, so with three people they are read
// three times and the field count is higher than in a walk that reads each household once.
void BM_Join(benchmark::State& state)
{
    Church& church = TheChurch();
    RawSqlite h(church.households);
    h.UseEngineSettings();
    // Attaching the second file lets one connection join the two tables, which are both called
    // records and are told apart by main and people.
    const QByteArray attach =
        "ATTACH DATABASE '" + QFile::encodeName(church.people) + "' AS people";
    h.Exec(attach.constData());
    // The LEFT JOIN keeps a household without people, as the nested walks do.
    RawStatement join(
        h, "SELECT h.*, p.* FROM main.records h LEFT JOIN people.records p "
           "ON p.\"LAST NAME\" = h.\"LAST NAME\" AND p.\"NAME INDEX\" = h.\"NAME INDEX\" "
           "ORDER BY h.\"LAST NAME\", h.\"NAME INDEX\", h._seq, p.\"FIRST NAME\", p._seq");
    Tally t;
    for (auto _ : state) {
        t = Tally();
        while (join.Step())
            ReadColumns(join.Handle(), t);
        join.Reset();
    }
    state.counters["fields"] = double(t.fields);
}

// Seeks keys such as "Ma" with a name index from 1 to 39, as the upper bound is exclusive. The
// seed is fixed, so every run seeks the same series; drawing the key is part of the measured time.
void BM_Seek(benchmark::State& state)
{
    TheChurch();
    Households h;
    h.Table.OpenDataset();
    QRandomGenerator random(7);
    const QStringList letters = {"A", "B", "C", "D", "G", "H", "J", "L",
                                 "M", "P", "R", "S", "T", "W", "Y"};
    for (auto _ : state) {
        h.Table.SeekNearestKey(
            {letters[random.bounded(qsizetype(letters.size()))] + "a", random.bounded(1, 40)});
        benchmark::DoNotOptimize(h.Table.CurrentRow());
    }
}

// The record is found once, before the timing, and then edited and saved in each iteration.
void BM_Save(benchmark::State& state)
{
    TheChurch();
    Households h;
    h.Table.OpenDataset();
    h.Table.SeekNearestKey({"M"});
    int i = 0;
    for (auto _ : state) {
        h.Table.StartEdit();
        // The growing number makes each text differ from the one before, so every save has a real
        // change to write.
        h.CITY.SetStringValue(QString("Town %1").arg(++i));
        h.Table.SaveRecord();
    }
}

// Writes the same column with the same series of texts as BM_Save. It goes to one row found by
// _seq, through a statement prepared outside the loop.
void BM_BareUpdate(benchmark::State& state)
{
    Church& church = TheChurch();
    RawSqlite h(church.households);
    h.UseEngineSettings();
    RawStatement update(h, "UPDATE records SET CITY = ?1 WHERE _seq = ?2");
    int i = 0;
    for (auto _ : state) {
        update.BindText(1, QString("Town %1").arg(++i));
        sqlite3_bind_int64(update.Handle(), 2, 4711);
        // No BEGIN comes before it, so each step includes its own commit.
        update.Step();
        update.Reset();
    }
}

// Benchmarks run in the order registered here; the two that write come last, so the walks before
// them read the church as Fill left it.
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Direct)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Join)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Seek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareUpdate)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by the bare function name, without the "/min_time" part that MinTime adds to the full
    // one, so main can ask for "BM_Walk".
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // A run without iterations has no time per iteration and would divide by zero.
            if (run.iterations > 0)
                seconds[run.run_name.function_name] =
                    run.real_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The second number in statm is the resident size in pages. The factor 4 takes pages of 4 KB, so
// 25,000 pages are 100,000 KB; the result is 0 when the file cannot be opened or read.
long ResidentKilobytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

// Memory after one walk and after many more: the moves themselves must not keep anything.
void MemoryOverMoves()
{
    TheChurch();
    Households h;
    People p(&h.Source);
    h.Table.OpenDataset();
    p.Table.OpenDataset();
    // The first walk comes before the first measurement, so memory taken once, such as for caches,
    // is not counted as growth. What the ten further walks add is the figure of interest.
    WalkThroughFields(h, p);
    const long after1 = ResidentKilobytes();
    for (int i = 0; i < 10; ++i)
        WalkThroughFields(h, p);
    const long after11 = ResidentKilobytes();
    std::printf("memory: %ld KB after one walk (%d moves), %ld KB after eleven (%+ld KB)\n", after1,
                HouseholdCount * (1 + PeoplePerHousehold), after11, after11 - after1);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Built here so that the time for it does not fall into the first benchmark.
    TheChurch();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looking up a missing name with [] would add it with 0 seconds, so these are called after the
    // check that all six figures are there.
    auto ms = [&](const char* name) { return reporter.seconds[name] * 1e3; };
    auto us = [&](const char* name) { return reporter.seconds[name] * 1e6; };
    // When a filter leaves out a benchmark, the whole table is skipped, because its ratios need
    // figures from several of them.
    if (reporter.seconds.size() == 6) {
        std::printf("\n%-44s %12s\n", "figure", "time");
        std::printf("%-44s %9.1f ms\n", "(1) walk through TTable and TField", ms("BM_Walk"));
        std::printf("%-44s %9.1f ms\n", "(2) the same walk directly in SQLite", ms("BM_Direct"));
        std::printf("%-44s %9.1f ms\n", "(3) the same rows by one SQL join", ms("BM_Join"));
        std::printf("%-44s %9.2f us\n", "(4) SeekNearestKey on the households", us("BM_Seek"));
        std::printf("%-44s %9.1f us\n", "(5) save of one changed household", us("BM_Save"));
        std::printf("%-44s %9.1f us\n", "    bare SQLite update + commit", us("BM_BareUpdate"));
        // A ratio above 1 is what the table engine costs over plain SQLite: 30 ms against 20 ms
        // would print 1.50.
        std::printf("\n(1)/(2) = %.2f   (1)/(3) = %.2f   (5)/bare = %.2f\n",
                    ms("BM_Walk") / ms("BM_Direct"), ms("BM_Walk") / ms("BM_Join"),
                    us("BM_Save") / us("BM_BareUpdate"));
    }
    // Runs whatever the filter chose, on tables of its own.
    MemoryOverMoves();
    benchmark::Shutdown();
    return 0;
}
