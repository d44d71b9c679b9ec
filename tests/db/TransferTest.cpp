/*
 * Checks copying records from one table to another with TransferRecords, as a Save As would. The
 * fixture fills a source; a test builds a target file, transfers, and then reads the target back
 * by field name. The transfer follows the source's current view, so its index, range and pending
 * record decide what is copied. It leaves the target closed, and Contents relies on that when it
 * opens the table itself.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

class Transfer : public DbTest {
protected:
    void SetUp() override
    {
        h.Build();
        h.Table.OpenDataset();
        h.Add("Smith", 1, "Member");
        h.Add("Adams", 1, "Prospect");
        h.Add("Brown", 1, "Member");
    }

    // A Save As target: no persistent fields, the source's definitions.
    void PrepareTarget(db::TTable& target, const QString& name)
    {
        target.SetDatabaseName(DataDir);
        target.SetTableName(name);
        target.FieldDefinitions().Assign(h.Table.FieldDefinitions());
        target.IndexDefinitions().CopyFrom(h.Table.IndexDefinitions());
        target.SetIndexFieldNames(h.Table.IndexFieldNames());
        target.BuildTable();
    }

    // Opens the table, lists it and closes it again. The fields are looked up by name because the
    // targets have no field components of their own.
    static QStringList Contents(db::TTable& table)
    {
        table.OpenDataset();
        QStringList rows = Walk(table, [&] {
            return table.FieldByName("LAST NAME").StringValue() + u'/'
                   + table.FieldByName("GROUP").StringValue();
        });
        table.CloseDataset();
        return rows;
    }

    Households h;
};

// The range holds two of the three records, Brown and Smith. The transfer moves the source's own
// cursor, which ends on the last record copied, Smith, with AtEnd set.
TEST_F(Transfer, CopiesEveryRecordTheSourceShowsAndClosesTheTarget)
{
    h.Table.SetIndexName("GroupName");
    h.Table.LimitToRange({"Member"}, {"Member"});
    db::TTable target;
    PrepareTarget(target, "COPY1");
    EXPECT_EQ(target.TransferRecords(h.Table, db::batAppend), 2);
    EXPECT_FALSE(target.Active());
    EXPECT_TRUE(h.Table.AtEnd());
    EXPECT_EQ(h.LASTNAME.StringValue(), "Smith");
    // Fixes the order by name, so that the expected list does not depend on the order taken over
    // from the source.
    target.SetIndexFieldNames("LAST NAME;NAME INDEX");
    EXPECT_EQ(Contents(target), QStringList({"Brown/Member", "Smith/Member"}));
}

// Young makes 3 + 1 = 4 records. The second StartAppend sets no field, so its pending record is
// dropped and the next copy counts 4 again.
TEST_F(Transfer, StoresTheSourcesChangedPendingRecordFirstAndDropsAnUnchangedOne)
{
    h.Table.StartAppend();
    h.LASTNAME.SetStringValue("Young");
    db::TTable target;
    PrepareTarget(target, "COPY2");
    EXPECT_EQ(target.TransferRecords(h.Table, db::batAppend), 4);

    h.Table.StartAppend();
    db::TTable second;
    PrepareTarget(second, "COPY3");
    EXPECT_EQ(second.TransferRecords(h.Table, db::batAppend), 4);
}

TEST_F(Transfer, AppendsBehindWhatTheTargetHolds)
{
    db::TTable target;
    PrepareTarget(target, "COPY4");
    target.TransferRecords(h.Table, db::batAppend);
    // The transfer left the source at its end, so the cursor goes back to Adams 1. As Adams 2 it
    // has a key the target lacks; the range then leaves only this record to copy, and 3 + 1 = 4
    // are stored.
    h.Table.GoToFirst();
    h.Table.StartEdit();
    h.NAMEINDEX.SetIntegerValue(2);
    h.Table.SaveRecord();
    h.Table.SetIndexName("GroupName");
    h.Table.LimitToRange({"Prospect"}, {"Prospect"});
    EXPECT_EQ(target.TransferRecords(h.Table, db::batAppend), 1);
    EXPECT_EQ(Contents(target).size(), 4);
}

// The same three keys come a second time. The failed transfer must still close the target and
// leave it with its three records.
TEST_F(Transfer, AKeyViolationCopiesNothing)
{
    db::TTable target;
    PrepareTarget(target, "COPY5");
    target.TransferRecords(h.Table, db::batAppend);
    EXPECT_THROW(target.TransferRecords(h.Table, db::batAppend), rtl::EDatabaseError);
    EXPECT_FALSE(target.Active());
    EXPECT_EQ(Contents(target).size(), 3);
}

// A longer text is cut without an error: Adams becomes Ada in 3 characters and Johnsonburg Heights
// becomes Johnson in 7. Fields are paired by name, so a target with fewer fields than the source
// still takes the copy.
TEST_F(Transfer, TextsAreCutToTheTargetFieldsSize)
{
    h.Table.GoToFirst();
    h.Table.StartEdit();
    h.CITY.SetStringValue("Johnsonburg Heights");
    h.Table.SaveRecord();
    db::TTable target;
    target.SetDatabaseName(DataDir);
    target.SetTableName("NARROW");
    target.FieldDefinitions().Add("LAST NAME", db::ftString, 3);
    target.FieldDefinitions().Add("CITY", db::ftString, 7);
    target.FieldDefinitions().Add("Notes", db::ftMemo, 4);
    target.BuildTable();
    EXPECT_EQ(target.TransferRecords(h.Table, db::batAppend), 3);
    target.OpenDataset();
    QStringList rows = Walk(target, [&] {
        return target.FieldByName("LAST NAME").StringValue() + u'/'
               + target.FieldByName("CITY").StringValue();
    });
    // The target has no index, so the rows are sorted here instead of relying on an order.
    rows.sort();
    EXPECT_EQ(rows, QStringList({"Ada/Johnson", "Bro/", "Smi/"}));
}

} // namespace
