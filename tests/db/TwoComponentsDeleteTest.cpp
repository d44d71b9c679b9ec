// Two components on one file: a delete takes the record its own component shows, never another.
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

// Two components on one households file, as the program's own table and a helper of its own.
class TwoComponents : public DbTest {
protected:
    void SetUp() override
    {
        FillHouseholds(h, {"Adams", "Baker", "Clark"});
        other.Table.OpenDataset();
        ASSERT_TRUE(h.Table.SeekExactKey({"Baker", 1}));
    }

    QStringList Stored()
    {
        Households reader;
        reader.Table.OpenDataset();
        return Walk(reader.Table, [&] { return reader.Current(); });
    }

    Households h;
    Households other;
};

TEST_F(TwoComponents, DeletingARecordThatAnotherRemovedDeletesNothingElse)
{
    ASSERT_TRUE(other.Table.SeekExactKey({"Baker", 1}));
    other.Table.DeleteCurrentRecord();

    EXPECT_THROW(h.Table.DeleteCurrentRecord(), rtl::EDatabaseError);
    EXPECT_EQ(Stored(), QStringList({"Adams 1", "Clark 1"}));
    // The next move shows the file as it is.
    h.Table.GoToFirst();
    EXPECT_EQ(h.Table.RecordCount(), 2);
}

TEST_F(TwoComponents, DeleteTakesTheRecordShownWhenAnotherMovedItsRow)
{
    other.Add("Aaron", 1);
    other.Add("Abbot", 1);

    h.Table.DeleteCurrentRecord();
    EXPECT_EQ(Stored(), QStringList({"Aaron 1", "Abbot 1", "Adams 1", "Clark 1"}));
    EXPECT_EQ(h.Current(), "Clark 1") << "the record behind the deleted one";
}

TEST_F(TwoComponents, DeleteOnAnEmptyViewDeletesNothingAnotherAddedMeanwhile)
{
    h.Table.LimitToRange({"X"}, {"Y"});
    ASSERT_EQ(h.Table.RecordCount(), 0);
    other.Add("Xavier", 1);

    EXPECT_THROW(h.Table.DeleteCurrentRecord(), rtl::EDatabaseError);
    EXPECT_EQ(Stored(), QStringList({"Adams 1", "Baker 1", "Clark 1", "Xavier 1"}));
}

} // namespace
