// Two components on one file: a save of a record that the other one changed since it was read
// is refused and the record stays in editing, so the other one's values are not written over.
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

class ChangedByOtherComponent : public DbTest {
protected:
    void SetUp() override
    {
        a.Build();
        a.Table.OpenDataset();
        a.Add("Smith", 1);
        a.Add("Jones", 1);
        b.Table.OpenDataset();
        a.Table.SeekExactKey({"Smith", 1});
        b.Table.SeekExactKey({"Smith", 1});
    }

    QString CityInFile()
    {
        Households reader;
        reader.Table.OpenDataset();
        reader.Table.SeekExactKey({"Smith", 1});
        return reader.CITY.StringValue();
    }

    Households a;
    Households b;
};

TEST_F(ChangedByOtherComponent, ASaveOverTheOthersChangeIsRefusedAndTheEditStays)
{
    a.Table.StartEdit();
    b.Table.StartEdit();
    b.CITY.SetStringValue("Dayton");
    b.Table.SaveRecord();

    a.GROUP.SetStringValue("Visitor");
    try {
        a.Table.SaveRecord();
        FAIL() << "saved over the other component's change";
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Couldn't perform the edit because another user changed the record");
    }
    EXPECT_EQ(a.Table.State(), db::dsEdit);
    EXPECT_EQ(a.GROUP.StringValue(), "Visitor");
    EXPECT_EQ(CityInFile(), "Dayton");

    // Given up and begun again, the edit starts from the file and saves.
    a.Table.CancelRecord();
    a.Table.StartEdit();
    EXPECT_EQ(a.CITY.StringValue(), "Dayton");
    a.GROUP.SetStringValue("Visitor");
    a.Table.SaveRecord();
    EXPECT_EQ(CityInFile(), "Dayton");
    EXPECT_EQ(a.GROUP.StringValue(), "Visitor");
}

TEST_F(ChangedByOtherComponent, AMoveThatWouldSaveIsRefusedTheSameWay)
{
    a.Table.StartEdit();
    a.GROUP.SetStringValue("Visitor");
    b.Table.StartEdit();
    b.CITY.SetStringValue("Dayton");
    b.Table.SaveRecord();
    EXPECT_THROW(a.Table.GoToFirst(), rtl::EDatabaseError);
    EXPECT_EQ(a.Table.State(), db::dsEdit);
    EXPECT_EQ(CityInFile(), "Dayton");
}

TEST_F(ChangedByOtherComponent, ChangesToOtherRecordsOrAnUnchangedRewriteDoNotStopTheSave)
{
    a.Table.StartEdit();
    b.Table.SeekExactKey({"Jones", 1});
    b.Table.StartEdit();
    b.CITY.SetStringValue("Akron");
    b.Table.SaveRecord();
    // The other component saves Smith with exactly the values it had.
    b.Table.SeekExactKey({"Smith", 1});
    b.Table.StartEdit();
    b.CITY.SetStringValue("");
    b.GROUP.SetStringValue("Member");
    b.Table.SaveRecord();

    a.CITY.SetStringValue("Kent");
    a.Table.SaveRecord();
    EXPECT_EQ(CityInFile(), "Kent");
    // Its own saves one after another need no fresh read.
    a.Table.StartEdit();
    a.CITY.SetStringValue("Troy");
    a.Table.SaveRecord();
    a.Table.StartEdit();
    a.CITY.SetStringValue("Lima");
    a.Table.SaveRecord();
    EXPECT_EQ(CityInFile(), "Lima");
}

} // namespace
