// Closing a table of the set while a record is being edited or inserted: the positions,
// sermons, budget accounts and gifts keep a changed record and drop an unchanged one.
#include "app/MenuTables.h"
#include "rtl/Exceptions.h"
#include "support/FixtureChurch.h"
#include "support/TempHome.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// DOS form of the folder that the constructor creates as "church" under the host directory of
// drive C.
const QString Dir = QStringLiteral("C:\\CHURCH");

// One table of the set: k selects the component through TableNumber, tableName is the file it
// opens. The two must agree, because fill writes through the field members of the same component.
struct Case {
    int k;
    const char* tableName;
    // Fills a complete record; the last field set is the one checked.
    std::function<db::TField&(TMenuTables&)> fill;
};

// The order counts: the last test takes Cases[1] as the sermons. Their fill sets Date and Title
// besides Scripture, since a sermon without them cannot be saved.
const Case Cases[] = {
    {4, "church4",
     [](TMenuTables& t) -> db::TField& {
         t.Table4Node.SetIntegerValue(9);
         t.Table4Title.SetStringValue("Usher");
         return t.Table4Title;
     }},
    {5, "church5",
     [](TMenuTables& t) -> db::TField& {
         t.Table5Date.SetDateTimeValue(rtl::FromQDate(QDate(1997, 1, 26)));
         t.Table5Title.SetStringValue("Good News");
         t.Table5Scripture.SetStringValue("Luke 2");
         return t.Table5Scripture;
     }},
    {6, "church6",
     [](TMenuTables& t) -> db::TField& {
         t.Table6Account.SetIntegerValue(300);
         t.Table6Description.SetStringValue("Missions");
         return t.Table6Description;
     }},
    {7, "church7",
     [](TMenuTables& t) -> db::TField& {
         t.Table7MemberNo.SetIntegerValue(10);
         t.Table7Remarks.SetStringValue("Easter");
         return t.Table7Remarks;
     }},
};

class TableCloseTest : public ::testing::Test {
protected:
    // The folder must exist before the tables are built in it. Each of the four tables then gets
    // exactly one record, on which the expected counts of 1 and 2 rest.
    TableCloseTest()
    {
        QDir().mkpath(Home.DriveC() + "/church");
        testsupport::BuildChurchTables(Dir, "church");
        testsupport::AppendRecord(Dir, "church4", {{"Node", 1}, {"Title", "Chair"}});
        testsupport::AppendRecord(
            Dir, "church5", {{"Number", 1}, {"Date", QDate(1997, 1, 5)}, {"Title", "Advent"}});
        testsupport::AppendRecord(Dir, "church6", {{"Account", 100}, {"Description", "General"}});
        testsupport::AppendRecord(Dir, "church7", {{"Member No", 11}, {"Remarks", "Weekly"}});
    }

    db::TTable& Open(const Case& c)
    {
        db::TTable& table = Tables.TableNumber(c.k);
        table.SetDatabaseName(Dir);
        table.SetTableName(QString::fromLatin1(c.tableName));
        table.OpenDataset();
        return table;
    }

    // Declared before Tables, so the directory outlives the components: members are destroyed in
    // reverse order.
    testsupport::TempHome Home;
    TMenuTables Tables;
};

} // namespace

TEST_F(TableCloseTest, ChangedRecordBeingEditedIsSavedOnClose)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.k);
        db::TTable& table = Open(c);
        table.StartEdit();
        // The reference stays bound to the component's field, so after reopening it reads the
        // stored record. The typed text is therefore copied before the close.
        const db::TField& field = c.fill(Tables);
        const QString typed = field.StringValue();
        table.CloseDataset();

        table.OpenDataset();
        // Still one record: the close changed the existing one and added none.
        EXPECT_EQ(table.RecordCount(), 1);
        EXPECT_EQ(field.StringValue(), typed);
    }
}

TEST_F(TableCloseTest, ChangedNewRecordIsSavedAndUnchangedOneDroppedOnClose)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.k);
        db::TTable& table = Open(c);
        table.StartAppend();
        table.CloseDataset();
        EXPECT_EQ(testsupport::RecordCountOf(Dir, c.tableName), 1) << "nothing typed: dropped";

        table.OpenDataset();
        // Counterpart to the empty append above: with fields filled, the close stores the record
        // and the count goes from 1 to 2.
        table.StartAppend();
        c.fill(Tables);
        table.CloseDataset();
        EXPECT_EQ(testsupport::RecordCountOf(Dir, c.tableName), 2);
    }
}

TEST_F(TableCloseTest, RecordThatCannotBeSavedKeepsTheTableOpen)
{
    db::TTable& sermons = Open(Cases[1]);
    sermons.StartAppend();
    // Only Scripture is set, so the record counts as changed and the close tries to save it, which
    // fails on the empty Date.
    Tables.Table5Scripture.SetStringValue("John 3");
    try {
        sermons.CloseDataset();
        FAIL() << "closed";
    } catch (const rtl::EDatabaseError& error) {
        EXPECT_EQ(error.Message(), "Field 'Date' must have a value");
    }
    // The failed close leaves the insert pending with its text, so the record can still be
    // completed or cancelled.
    EXPECT_EQ(sermons.State(), db::dsInsert);
    EXPECT_EQ(Tables.Table5Scripture.StringValue(), "John 3");
}
