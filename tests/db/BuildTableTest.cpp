/*
 * Checks what BuildTable writes to disk and when it refuses, using tables in the temporary C:\DATA
 * that DbTest makes anew for each test. A test fills in definitions or takes the declared fields,
 * builds, then looks at the result from outside: through a second component, through plain SQL on
 * the file, or by listing the directory. The SQL goes through Query, which opens the host file on
 * its own connection, so it sees what reached the file and not what a component remembers.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"
#include "support/RawSqlite.h"

using namespace dbtest;

namespace {

// Rows of an SQL query on a table file, each row's columns joined by "|".
QStringList Query(const QString& hostPath, const char* sql)
{
    // Read-only, so a query cannot change or create the file it inspects. The statement is
    // declared after the connection and is therefore destroyed before it.
    testsupport::RawSqlite db(hostPath, SQLITE_OPEN_READONLY);
    testsupport::RawStatement statement(db, sql);
    QStringList rows;
    while (statement.Step()) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(statement.Handle()); ++c)
            columns << statement.Text(c);
        rows << columns.join(u'|');
    }
    return rows;
}

using BuildTable = DbTest;

TEST_F(BuildTable, DefinitionsRoundTripExactly)
{
    db::TTable table;
    table.SetDatabaseName(DataDir);
    table.SetTableName("ROUND");
    db::TFieldDefs& fields = table.FieldDefinitions();
    fields.Add("GROUP", db::ftString, 12);
    fields.Add("LAST NAME", db::ftString, 16, true);
    fields.Add("NAME INDEX", db::ftSmallint);
    fields.Add("Member No", db::ftInteger);
    fields.Add("BIRTHDAY", db::ftDate);
    fields.Add("Budget - This Year", db::ftCurrency);
    fields.Add("Notes", db::ftMemo, 240);
    table.IndexDefinitions().Add("", "LAST NAME;NAME INDEX", db::ixPrimary);
    table.IndexDefinitions().Add("GroupName", "GROUP", db::ixCaseInsensitive);
    table.IndexDefinitions().Add("Newest", "BIRTHDAY;Member No", db::ixDescending | db::ixUnique);
    // Copies taken before the build, so the comparison is with what was asked for, even if
    // BuildTable were to alter the table's own lists.
    const db::TFieldDefs builtFields = fields;
    const db::TIndexDefs builtIndexes = table.IndexDefinitions();
    table.BuildTable();

    db::TTable reader;
    reader.SetDatabaseName(DataDir);
    // Built as ROUND, opened as round.db: the name is matched without regard to case and with the
    // extension given.
    reader.SetTableName("round.db");
    reader.OpenDataset();
    EXPECT_EQ(reader.FieldDefinitions(), builtFields);
    EXPECT_EQ(reader.IndexDefinitions(), builtIndexes);
    EXPECT_EQ(reader.NumberOfFields(), 7);
    EXPECT_TRUE(reader.FieldAt(1).Required());
    EXPECT_EQ(reader.FieldAt(0).Size(), 12);
}

TEST_F(BuildTable, TheFileShowsReadableColumnsAndRealIndexes)
{
    Households h;
    h.Build();
    h.Table.OpenDataset();
    h.Add("O'Brien \"Jr\"", 1);
    h.Table.StartEdit();
    h.ANNIVERSARY.SetDateTimeValue(rtl::MakeDate(1997, 1, 30));
    h.Table.SaveRecord();
    h.Table.CloseDataset();
    const QString file = HostPath("HOUSE.DB");
    // Quotes in a name are stored as typed and the date as ISO text. CITY was not set; typeof
    // tells its null from an empty text, which the joined row could not.
    EXPECT_EQ(
        Query(file, "SELECT \"LAST NAME\", \"NAME INDEX\", ANNIVERSARY, typeof(CITY) FROM records"),
        QStringList({"O'Brien \"Jr\"|1|1997-01-30|null"}));
    EXPECT_EQ(Query(file, "SELECT name FROM sqlite_schema WHERE type = 'index' ORDER BY name"),
              QStringList({"index GroupName", "primary key"}));
    // SQLite records write-ahead logging in the file itself, so a new connection would report
    // "wal" here if the build had left it on.
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), QStringList({"delete"}));
    EXPECT_EQ(Query(file, "PRAGMA integrity_check"), QStringList({"ok"}));
    // The walk in index order is the index itself, no sorting.
    const QStringList plan =
        Query(file, "EXPLAIN QUERY PLAN SELECT _seq, \"LAST NAME\", \"NAME INDEX\" "
                    "FROM records ORDER BY \"LAST NAME\", \"NAME INDEX\", _seq");
    // An empty plan would pass the check for the missing sort below without proving anything.
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_TRUE(plan.join(' ').contains("primary key")) << plan.join(' ').toStdString();
    // "TEMP B-TREE" is how SQLite's plan names a separate sorting step.
    EXPECT_FALSE(plan.join(' ').contains("TEMP B-TREE")) << plan.join(' ').toStdString();
}

TEST_F(BuildTable, WithoutDefinitionsReadItBuildsFromThePersistentStoredFields)
{
    // Only the constructor's settings are used; p.Build() would add the indexes this test must do
    // without. The calculated FullName is not stored, so it is missing from the names below.
    People p(nullptr, "sample2");
    p.Table.BuildTable();
    // Built without indexes, it opens only without an index choice.
    EXPECT_THROW(p.Table.OpenDataset(), rtl::EDatabaseError);
    // The constructor chose LAST NAME;NAME INDEX, for which this file has no index; clearing the
    // choice lets it open.
    p.Table.SetIndexFieldNames("");
    p.Table.OpenDataset();
    QStringList names;
    for (const db::TFieldDef& def : p.Table.FieldDefinitions())
        names << def.Name();
    EXPECT_EQ(names,
              QStringList({"LAST NAME", "NAME INDEX", "FIRST NAME", "Member No", "BIRTHDAY"}));
    EXPECT_EQ(p.Table.IndexDefinitions().Count(), 0);
}

TEST_F(BuildTable, ReplacesAnExistingTableOfThatNameFoundWithoutRegardToCase)
{
    Households h;
    h.Build();
    h.Table.OpenDataset();
    h.Add("Smith", 1);
    h.Table.CloseDataset();
    h.Table.SetTableName("house");
    // The second build, under the name "house", empties HOUSE.DB and keeps the spelling of the
    // existing file.
    h.Build();
    EXPECT_FALSE(QFileInfo::exists(HostPath("house")));
    EXPECT_FALSE(QFileInfo::exists(HostPath("house.DB")));
    h.Table.OpenDataset();
    EXPECT_TRUE(h.Table.IsEmpty());
    // Hidden files are listed too, so a leftover work file of the build would show up.
    EXPECT_EQ(QDir(HostPath("")).entryList(QDir::Files | QDir::Hidden), QStringList({"HOUSE.DB"}));
}

TEST_F(BuildTable, RefusesWhileTheTableIsOpenHereOrElsewhere)
{
    Households h;
    h.Build();
    h.Table.OpenDataset();
    EXPECT_THROW(h.Table.BuildTable(), rtl::EDatabaseError);
    Households other;
    try {
        other.Build();
        // Returns from the test when the build is not refused, so the last check is then skipped.
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table is in use: C:\\DATA\\HOUSE.DB");
    }
    EXPECT_EQ(h.Table.RecordCount(), 0);
}

TEST_F(BuildTable, RefusesDefinitionsThatDoNotHold)
{
    db::TTable table;
    table.SetDatabaseName(DataDir);
    table.SetTableName("BAD");
    EXPECT_THROW(table.BuildTable(), rtl::EDatabaseError) << "no fields";
    table.FieldDefinitions().Add("A", db::ftString, 10);
    table.FieldDefinitions().Add("a", db::ftInteger);
    EXPECT_THROW(table.BuildTable(), rtl::EDatabaseError) << "duplicate name";
    // Without this the duplicate name would still cause the refusal and the index check would go
    // untested.
    table.FieldDefinitions().Clear();
    table.FieldDefinitions().Add("A", db::ftString, 10);
    table.IndexDefinitions().Add("ByB", "B");
    EXPECT_THROW(table.BuildTable(), rtl::EDatabaseError) << "index on a missing field";
    EXPECT_FALSE(QFileInfo::exists(HostPath("BAD.DB")));
    EXPECT_EQ(QDir(HostPath("")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
