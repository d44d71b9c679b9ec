// A unique index refuses a second record with an empty key as it refuses equal filled keys.
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

// The table has a primary key over two fields, a unique index that ignores case, and a plain
// index, so a test can choose which rule a record breaks.
class UniqueEmptyKey : public DbTest {
protected:
    void SetUp() override
    {
        table.SetDatabaseName(DataDir);
        table.SetTableName("BUDGET");
        table.IndexDefinitions().Add("", "Number;Name", db::ixPrimary);
        table.IndexDefinitions().Add("ByCode", "Code", db::ixUnique | db::ixCaseInsensitive);
        table.IndexDefinitions().Add("ByName", "Name");
        table.BuildTable();
        table.OpenDataset();
    }

    // The parameters hide the field members of the same names, so the fields are reached through
    // this. A refused save throws out of Add and leaves the record pending.
    void Add(const QString& number, const QString& name, const QString& code)
    {
        table.StartAppend();
        this->number.SetStringValue(number);
        this->name.SetStringValue(name);
        this->code.SetStringValue(code);
        table.SaveRecord();
    }

    // Refreshes first, so that the count reflects the file and not just the view kept since the
    // last save.
    int Stored()
    {
        table.Refresh();
        return table.RecordCount();
    }

    db::TTable table;
    db::TStringField number{table, "Number", 8};
    db::TStringField name{table, "Name", 20};
    db::TStringField code{table, "Code", 4};
};

// The first three pairs repeat the primary key and differ in Code, so only the primary key can
// refuse them. The last two differ in the primary key and clash in ByCode: once with both codes
// empty, once with ab against AB, which are equal because that index ignores case.
TEST_F(UniqueEmptyKey, ASecondRecordWithAnEmptyKeyFieldIsAKeyViolation)
{
    struct Case {
        const char* number;
        const char* name;
        const char* code;
    };
    // Each second record repeats the first one's key with at least one empty field.
    const Case cases[][2] = {
        {{"", "", "A"}, {"", "", "B"}},
        {{"", "Rent", "A"}, {"", "Rent", "B"}},
        {{"100", "", "A"}, {"100", "", "B"}},
        {{"100", "Rent", ""}, {"200", "Heat", ""}},
        {{"100", "Rent", "ab"}, {"200", "Heat", "AB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c[1].number) + "/" + c[1].name + "/" + c[1].code);
        // Each pair starts from an empty table, as the one before left its first record behind.
        while (table.RecordCount() > 0)
            table.DeleteCurrentRecord();
        Add(c[0].number, c[0].name, c[0].code);
        table.StartAppend();
        number.SetStringValue(c[1].number);
        name.SetStringValue(c[1].name);
        code.SetStringValue(c[1].code);
        // The inner handler checks the message and throws the error on, so that EXPECT_THROW can
        // check its type as well.
        EXPECT_THROW(
            {
                try {
                    table.SaveRecord();
                } catch (const rtl::EDatabaseError& e) {
                    EXPECT_EQ(e.Message(), "Key violation");
                    throw;
                }
            },
            rtl::EDatabaseError);
        // A refused save keeps the table in insert mode with the record still pending; cancelling
        // drops it, and only the first record is stored.
        EXPECT_EQ(table.State(), db::dsInsert);
        table.CancelRecord();
        EXPECT_EQ(Stored(), 1);
    }
}

// An empty field is compared like another value: empty with Rent and empty with Heat are different
// primary keys, and so are 100 and 200 with an empty name.
TEST_F(UniqueEmptyKey, EmptyKeysThatDifferOrAnIndexThatIsNotUniqueAreStored)
{
    Add("", "Rent", "A");
    Add("", "Heat", "B");
    Add("100", "", "C");
    // ByName is not unique: two empty names are fine there.
    Add("200", "", "D");
    EXPECT_EQ(Stored(), 4);
}

// Changing only Code leaves the empty primary key as it was, so the uniqueness check must pass
// over the record being edited. Clearing both key fields of the second record then makes its key
// equal to the first one's, which is refused.
TEST_F(UniqueEmptyKey, EditingARecordWithAnEmptyKeyIsNoViolationWithItself)
{
    Add("", "", "A");
    table.GoToFirst();
    table.StartEdit();
    code.SetStringValue("Z");
    table.SaveRecord();
    EXPECT_EQ(code.StringValue(), "Z");

    Add("100", "Rent", "B");
    table.SeekExactKey({"100", "Rent"});
    table.StartEdit();
    number.Clear();
    name.Clear();
    EXPECT_THROW(table.SaveRecord(), rtl::EDatabaseError);
    EXPECT_EQ(table.State(), db::dsEdit);
    // Cancelling brings back the stored values, so the seek finds 100 and Rent again.
    table.CancelRecord();
    EXPECT_TRUE(table.SeekExactKey({"100", "Rent"}));
}

// The target gets the source's index definitions, so it holds the same unique rules. The first
// copy fits into an empty file; the second repeats the empty primary key and is refused, leaving
// one record.
TEST_F(UniqueEmptyKey, TransferRecordsRefusesTheCopyAsAWhole)
{
    Add("", "", "A");
    db::TTable target;
    target.SetDatabaseName(DataDir);
    target.SetTableName("BUDGET2");
    target.FieldDefinitions().Assign(table.FieldDefinitions());
    target.IndexDefinitions().CopyFrom(table.IndexDefinitions());
    target.BuildTable();
    EXPECT_EQ(target.TransferRecords(table, db::batAppend), 1);
    EXPECT_THROW(target.TransferRecords(table, db::batAppend), rtl::EDatabaseError);
    target.OpenDataset();
    EXPECT_EQ(target.RecordCount(), 1);
}

} // namespace
