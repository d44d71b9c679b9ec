// Rows read for grids and lists convert their fields when first read: whatever field is read
// first, and in whatever order the rows are read again, each shows its own values.
#include "ChurchTables.h"

using namespace dbtest;

namespace {

class DeferredRowRead : public DbTest {
protected:
    void SetUp() override
    {
        h.Build();
        h.Table.OpenDataset();
        for (int i = 1; i <= 5; ++i) {
            h.Table.StartAppend();
            h.LASTNAME.SetStringValue(QStringLiteral("Name%1").arg(i));
            h.NAMEINDEX.SetIntegerValue(i);
            h.CITY.SetStringValue(QStringLiteral("City%1").arg(i));
            h.ANNIVERSARY.SetDateTimeValue(rtl::MakeDate(1990, 1, i));
            h.Table.SaveRecord();
        }
        h.Table.GoToFirst();
    }

    QString Read(int row, const db::TField& field)
    {
        QString text;
        h.Table.ReadRow(row, [&] { text = field.StringValue(); });
        return text;
    }

    Households h;
};

TEST_F(DeferredRowRead, EachRowShowsItsOwnValuesInAnyOrderOfReading)
{
    // Rows 1 to 4 (row 0 is the current record), each first read through another field.
    EXPECT_EQ(Read(1, h.CITY), "City2");
    EXPECT_EQ(Read(2, h.LASTNAME), "Name3");
    EXPECT_EQ(Read(3, h.ANNIVERSARY), "1/4/90");
    // Again, from the rows kept for the grid, the fields not read before.
    EXPECT_EQ(Read(1, h.ANNIVERSARY), "1/2/90");
    EXPECT_EQ(Read(3, h.CITY), "City4");
    EXPECT_EQ(Read(2, h.NAMEINDEX), "3");
    QString both;
    h.Table.ReadRow(4, [&] { both = h.CITY.StringValue() + h.LASTNAME.StringValue(); });
    EXPECT_EQ(both, "City5Name5");
}

TEST_F(DeferredRowRead, ARowKeptForTheGridAndWrittenByAnotherComponentReadsWhole)
{
    EXPECT_EQ(Read(1, h.CITY), "City2");
    Households other;
    other.Table.OpenDataset();
    other.Table.SeekExactKey({"Name2", 2});
    other.Table.StartEdit();
    other.CITY.SetStringValue("Moved");
    other.Notes.SetStringValue("Note");
    other.Table.SaveRecord();
    // The fields not read yet come with the others as the file holds them now: never half
    // of one version and half of the other.
    QString both;
    h.Table.ReadRow(1, [&] { both = h.Notes.StringValue() + u'/' + h.CITY.StringValue(); });
    EXPECT_EQ(both, "Note/Moved");
}

} // namespace
