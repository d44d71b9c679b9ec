/*
 * Checks the tables, data sources and fields that TMenuTables holds, first as constructed and then
 * working on files. The plain tests create the set alone and read its design values and links
 * without opening anything. The fixture builds a small church on a temporary drive C, and its
 * tests open the set with OpenChurch or point single components at the files. From there they
 * follow the master-detail links, compare built tables with the standard fields, and check which
 * pending records a close stores.
 */
#include "app/ChurchFields.h"
#include "app/MenuTables.h"
#include "os/DosPath.h"
#include "support/FixtureChurch.h"
#include "support/TempHome.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// What one component must report before anything has set or opened it; k is its number for
// TableNumber.
struct DesignCase {
    int k;
    const char* tableName;
    db::TTableType tableType;
    const char* indexFieldNames;
};

// The names are compared exactly, so upper and lower case and the ".DB" ending count. Numbers 8
// and 9 have neither a table name nor index fields.
const DesignCase Designs[] = {
    {1, "SAMPLE1", db::ttParadox, "LAST NAME;NAME INDEX"},
    {2, "sample2", db::ttParadox, "LAST NAME;NAME INDEX"},
    {3, "sample3.DB", db::ttParadox, "Date"},
    {4, "sample4.DB", db::ttParadox, "Last Name;Name Index;First Name"},
    {5, "sample5.DB", db::ttDefault, "Number;Date;Title;Scripture"},
    {6, "SAMPLE6.DB", db::ttDefault, "Account"},
    {7, "SAMPLE7.DB", db::ttDefault, "Date"},
    {8, "", db::ttDefault, ""},
    {9, "", db::ttDefault, ""},
};

// A church in C:\CH with tables fx1 to fx7, households Adams 1 and Baker 1 and 2 with their
// people, and a position of one of Baker 1's people.
class TableSetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // BuildChurchTables gets the DOS path C:\CH, so the host folder behind it has to be there
        // first.
        QDir().mkpath(home.DriveC() + "/ch");
        testsupport::BuildChurchTables(dir, "fx");
        using testsupport::AppendRecord;
        // Added as Baker 1, Adams 1, Baker 2 on purpose out of order: the index on LAST NAME;NAME
        // INDEX makes Adams the first record, which the tests on linked tables expect.
        AppendRecord(dir, "fx1", {{"GROUP", "Member"}, {"LAST NAME", "Baker"}, {"NAME INDEX", 1}});
        AppendRecord(dir, "fx1", {{"GROUP", "Other"}, {"LAST NAME", "Adams"}, {"NAME INDEX", 1}});
        AppendRecord(dir, "fx1",
                     {{"GROUP", "Prospect"}, {"LAST NAME", "Baker"}, {"NAME INDEX", 2}});
        AppendRecord(dir, "fx2",
                     {{"LAST NAME", "Baker"}, {"NAME INDEX", 1}, {"FIRST NAME", "Ann"}});
        AppendRecord(dir, "fx2",
                     {{"LAST NAME", "Baker"}, {"NAME INDEX", 1}, {"FIRST NAME", "Bob"}});
        AppendRecord(dir, "fx2", {{"LAST NAME", "Adams"}, {"NAME INDEX", 1}, {"FIRST NAME", "Cy"}});
        // Last name, name index and first name together tie this position to Bob of Baker 1, so it
        // shows only while he is the current person.
        AppendRecord(dir, "fx4",
                     {{"Organization", "Choir"},
                      {"Node", 1},
                      {"Last Name", "Baker"},
                      {"Name Index", 1},
                      {"First Name", "Bob"},
                      {"Title", "Director"}});
        AppendRecord(dir, "fx3", {{"Date", QDate(1997, 1, 5)}, {"Reminders", "Call"}});
    }

    // Opens tables 1 to 7 but not TableDate, so the gifts have no current date to follow. It is
    // not part of SetUp, so a test can add records first or leave the set closed.
    void OpenChurch()
    {
        for (int k = 1; k <= 7; ++k) {
            db::TTable& table = tables.TableNumber(k);
            table.SetDatabaseName(dir);
            table.SetTableName("fx" + QString::number(k));
            table.OpenDataset();
        }
    }

    // Stands before tables so that the components are destroyed while their directory still
    // exists.
    testsupport::TempHome home;
    const QString dir = "C:\\CH";
    TMenuTables tables;
};

} // namespace

TEST(TableSet, ComponentsStartClosedWithTheirDesignNamesAndIndexes)
{
    TMenuTables tables;
    for (const DesignCase& d : Designs) {
        SCOPED_TRACE(d.k);
        const db::TTable& table = tables.TableNumber(d.k);
        EXPECT_FALSE(table.Active());
        EXPECT_TRUE(table.DatabaseName().isEmpty());
        EXPECT_EQ(table.TableName(), QString::fromLatin1(d.tableName));
        EXPECT_EQ(table.TableType(), d.tableType);
        EXPECT_EQ(table.IndexFieldNames(), QString::fromLatin1(d.indexFieldNames));
        // The order comes from the list of index fields, not from a named index.
        EXPECT_TRUE(table.IndexName().isEmpty());
    }
    EXPECT_EQ(tables.TableDate.TableName(), "TEMPDATE.DB");
    EXPECT_EQ(tables.TempTable1.TableName(), "sample1");
    EXPECT_EQ(tables.TempTable1.TableType(), db::ttParadox);
    EXPECT_EQ(tables.TempTable3.TableName(), "sample3");
    EXPECT_EQ(tables.TempTable3.TableType(), db::ttDefault);
    EXPECT_EQ(tables.TempTable5.TableName(), "sample5");
    EXPECT_TRUE(tables.TempTable6.TableName().isEmpty());
    EXPECT_EQ(tables.TempTable1.NumberOfFields(), 0);
}

// The links form a chain: households lead to people through DataSource1, and people to positions
// through DataSource2. The gifts hang on TableDate instead, through DataSourceDate.
TEST(TableSet, DetailTablesAreLinkedToTheirMasters)
{
    TMenuTables tables;
    EXPECT_EQ(tables.Table2.MasterSource(), &tables.DataSource1);
    EXPECT_EQ(tables.Table2.MasterFields(), "LAST NAME;NAME INDEX");
    EXPECT_EQ(tables.Table4.MasterSource(), &tables.DataSource2);
    EXPECT_EQ(tables.Table4.MasterFields(), "LAST NAME;NAME INDEX;FIRST NAME");
    EXPECT_EQ(tables.Table7.MasterSource(), &tables.DataSourceDate);
    EXPECT_EQ(tables.Table7.MasterFields(), "TempDate");
    EXPECT_EQ(tables.Table1.MasterSource(), nullptr);
    EXPECT_EQ(tables.DataSource3.DataSet(), &tables.Table3);
    EXPECT_EQ(tables.DataSource8.DataSet(), nullptr);
    EXPECT_EQ(tables.DataSourceDate.DataSet(), &tables.TableDate);
}

TEST(TableSet, FieldComponentsCarryTheirDesignFlags)
{
    TMenuTables t;
    EXPECT_TRUE(t.Table1LASTNAME.Required());
    EXPECT_EQ(t.Table1LASTNAME.DisplayWidth(), 11);
    EXPECT_FALSE(t.Table1CITY.Visible());
    EXPECT_EQ(t.Table1ADDRESS.DisplayWidth(), 32);
    EXPECT_EQ(t.Table1ANNIVERSARY.DisplayLabel(), "ANNIV.");
    EXPECT_EQ(t.Table1PHONEHome.FieldName(), "PHONE (Home)");
    EXPECT_FALSE(t.Table2LASTNAME.Visible());
    EXPECT_TRUE(t.Table2FIRSTNAME.Visible());
    EXPECT_TRUE(t.Table2FullName.Calculated());
    EXPECT_TRUE(t.Table4Organization.ReadOnly());
    EXPECT_FALSE(t.Table4Node.Visible());
    EXPECT_TRUE(t.Table5Date.Required());
    EXPECT_TRUE(t.Table5Title.Required());
    EXPECT_TRUE(t.Table5ForceCalc.Calculated());
    EXPECT_EQ(t.Table6BudgetThisYear.DataType(), db::ftCurrency);
    EXPECT_EQ(t.Table6BudgetThisYear.FieldName(), "Budget - This Year");
    EXPECT_TRUE(t.Table7Description.Calculated());
    EXPECT_EQ(t.Table7Remarks.DisplayWidth(), 38);
    EXPECT_EQ(t.TableDateTempDate.DataType(), db::ftDate);
}

// A table that the program builds before its component has opened any (an older church file's
// missing tables) takes its fields from the persistent fields: they must be the church's own.
TEST_F(TableSetTest, TablesBuiltFromThePersistentFieldsMatchTheChurchTables)
{
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        // A new set for each table, so that no component has opened a file and the definitions can
        // come only from the persistent fields.
        TMenuTables fresh;
        db::TTable& built = fresh.TableNumber(k);
        built.SetDatabaseName(dir);
        built.SetTableName("new" + QString::number(k));
        built.BuildTable();

        // A plain table without persistent fields, so its definitions come from the file just
        // built.
        db::TTable reread;
        reread.SetDatabaseName(dir);
        reread.SetTableName("new" + QString::number(k));
        reread.OpenDataset();
        EXPECT_EQ(reread.FieldDefinitions(), church::StandardFields(k));
    }
}

TEST_F(TableSetTest, PeopleFollowTheirHouseholdAndPositionsTheirPerson)
{
    OpenChurch();
    // Adams 1 is first in index order. Its one person, Cy, holds no position, so the third level
    // of the chain is empty.
    ASSERT_EQ(tables.Table1LASTNAME.StringValue(), "Adams");
    EXPECT_EQ(tables.Table2.RecordCount(), 1);
    EXPECT_EQ(tables.Table2FIRSTNAME.StringValue(), "Cy");
    EXPECT_TRUE(tables.Table4.IsEmpty());

    tables.Table1.GoToNext();
    EXPECT_EQ(tables.Table1LASTNAME.StringValue(), "Baker");
    // Ann and Bob of Baker 1; the people table holds three records, but Cy belongs to another
    // household.
    EXPECT_EQ(tables.Table2.RecordCount(), 2);
    // Moving from Ann to Bob must also move the positions, which then show his "Director".
    tables.Table2.GoToNext();
    EXPECT_EQ(tables.Table2FIRSTNAME.StringValue(), "Bob");
    EXPECT_EQ(tables.Table4Title.StringValue(), "Director");
}

TEST_F(TableSetTest, GiftsShowEveryRecordWhileTheDateHolderIsClosed)
{
    testsupport::AppendRecord(dir, "fx7", {{"Date", QDate(1997, 1, 5)}, {"Amount", "10"}});
    testsupport::AppendRecord(dir, "fx7", {{"Date", QDate(1997, 1, 12)}, {"Amount", "20"}});
    OpenChurch();
    // Two gifts with different dates are both counted: with TableDate closed, the link filters
    // nothing out.
    EXPECT_EQ(tables.Table7.RecordCount(), 2);
}

namespace {

// posts tells whether the text typed into field must be found again after closing and reopening
// table k.
struct CloseCase {
    int k;
    const char* field;
    bool posts;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CloseCase.
void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << "Table" << c.k;
}

// Adds only the parameter interface: TableSetTest already derives from testing::Test, and
// TestWithParam would bring in a second Test base.
class BeforeCloseTest : public TableSetTest, public testing::WithParamInterface<CloseCase> {};

} // namespace

// Every table keeps a changed edit when the program closes it (tables 5 to 7 are empty here, so
// their edit is a new record; a sermon needs its date and title, see TableCloseTest).
TEST_P(BeforeCloseTest, ClosingKeepsAChangedEdit)
{
    OpenChurch();
    db::TTable& table = tables.TableNumber(GetParam().k);
    // Adams and Cy are current after OpenChurch, so table 4 shows no position either and its edit
    // starts from an empty view as well.
    table.StartEdit();
    table.FieldByName(GetParam().field).SetStringValue("changed");
    table.CloseDataset();
    table.OpenDataset();
    // IsEmpty is asked first, so a dropped record gives false without a field being read.
    const bool stored =
        !table.IsEmpty() && table.FieldByName(GetParam().field).StringValue() == "changed";
    EXPECT_EQ(stored, GetParam().posts);
}

INSTANTIATE_TEST_SUITE_P(TableSet, BeforeCloseTest,
                         testing::Values(CloseCase{1, "Notes", true}, CloseCase{2, "NOTES", true},
                                         CloseCase{3, "Reminders", true},
                                         CloseCase{4, "Remarks", true},
                                         CloseCase{6, "Description", true},
                                         CloseCase{7, "Remarks", true}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             // The suffix must be unique and contain only letters, digits or
                             // underscores; k 4 gives "Table4".
                             return "Table" + std::to_string(info.param.k);
                         });

// For targets 1 to 3 a close stores the pending record, for target 4 it drops it. So fx1 goes from
// 3 households to 4, while fx4 stays at its one position.
TEST_F(TableSetTest, SaveAsTargetsPostOnlyTheFirstThree)
{
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        db::TTable& target = tables.TempTableNumber(k);
        target.SetDatabaseName(dir);
        target.SetTableName("fx" + QString::number(k));
        target.OpenDataset();
        target.StartAppend();
        const QString field = k == 3 ? "Reminders" : k == 4 ? "Remarks" : "LAST NAME";
        if (k == 3)
            target.FieldByName("Date").SetDateTimeValue(rtl::FromQDate(QDate(1998, 2, 1)));
        target.FieldByName(field).SetStringValue("Zed");
        // Counted while the new record is still pending, so any difference afterwards comes from
        // the close alone.
        const int before = testsupport::RecordCountOf(dir, target.TableName());
        target.CloseDataset();
        EXPECT_EQ(testsupport::RecordCountOf(dir, target.TableName()), before + (k <= 3 ? 1 : 0));
    }
}
