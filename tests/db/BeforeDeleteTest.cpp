// BeforeDelete runs with the record that a delete removes still current; an error it raises
// keeps the record.
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

class BeforeDelete : public DbTest {
protected:
    void SetUp() override
    {
        h.Build();
        h.Table.OpenDataset();
        h.Add("Smith", 1);
        h.Add("Jones", 1);
        h.Add("Smith", 2);
        h.Table.BeforeDelete = [this](db::TDataset& dataSet) {
            EXPECT_EQ(&dataSet, &h.Table);
            seen << h.Current() + (h.Table.State() == db::dsInsert ? " new" : "");
            if (refuse)
                throw rtl::EDatabaseError(QStringLiteral("Kept"));
        };
    }

    Households h;
    QStringList seen;
    bool refuse = false;
};

TEST_F(BeforeDelete, RunsWithTheRecordStillCurrent)
{
    h.Table.SeekExactKey({"Smith", 1});
    h.Table.DeleteCurrentRecord();
    EXPECT_EQ(seen, QStringList{"Smith 1"});
    EXPECT_EQ(h.Current(), "Smith 2");
    EXPECT_EQ(h.Table.RecordCount(), 2);

    // While editing, the record as the file holds it: what was typed goes with the record.
    h.Table.StartEdit();
    h.NAMEINDEX.SetIntegerValue(7);
    h.Table.DeleteCurrentRecord();
    EXPECT_EQ(seen, QStringList({"Smith 1", "Smith 2"}));
    EXPECT_EQ(h.Table.RecordCount(), 1);
}

TEST_F(BeforeDelete, ANewRecordDroppedByADeleteShowsWhatWasTyped)
{
    h.Table.StartAppend();
    h.LASTNAME.SetStringValue("Brown");
    h.NAMEINDEX.SetIntegerValue(999);
    h.Table.DeleteCurrentRecord();
    EXPECT_EQ(seen, QStringList{"Brown 999 new"});
    EXPECT_EQ(h.Table.RecordCount(), 3);
    EXPECT_EQ(h.Table.State(), db::dsBrowse);
}

TEST_F(BeforeDelete, AnErrorOfTheHandlerKeepsTheRecord)
{
    refuse = true;
    h.Table.SeekExactKey({"Jones", 1});
    EXPECT_THROW(h.Table.DeleteCurrentRecord(), rtl::EDatabaseError);
    EXPECT_EQ(h.Table.RecordCount(), 3);
    EXPECT_EQ(h.Current(), "Jones 1");
}

} // namespace
