// A household whose last name is corrected keeps its family: its people and their positions
// follow it to its new key, on whatever page the household was edited.
#include "PagesTestBase.h"

#include "db/TTable.h"

namespace {

using namespace apptest;

class RenamedHouseholdTest : public PagesTest {
protected:
    // Every record of a table of the church, "Last 1 First", in key order.
    static QStringList Keys(const QString& tableName)
    {
        db::TTable table;
        table.SetDatabaseName(Dir);
        table.SetTableName(tableName);
        table.SetIndexFieldNames("LAST NAME;NAME INDEX;FIRST NAME");
        table.OpenDataset();
        QStringList keys;
        for (table.GoToFirst(); !table.AtEnd(); table.GoToNext())
            keys << table.FieldByName("LAST NAME").StringValue() + " "
                        + table.FieldByName("NAME INDEX").StringValue() + " "
                        + table.FieldByName("FIRST NAME").StringValue();
        return keys;
    }

    void Rename(const QString& from, const QString& to, const QString& group = QString())
    {
        GoToHousehold(from);
        Window->Table1.StartEdit();
        Window->Table1LASTNAME.SetStringValue(to);
        if (!group.isEmpty())
            Window->Table1GROUP.SetStringValue(group);
        // A move saves it.
        Window->Table1.GoToFirst();
        ASSERT_EQ(Window->Table1.State(), db::dsBrowse);
    }
};

TEST_F(RenamedHouseholdTest, PeopleAndPositionsFollowACorrectedLastName)
{
    Choose(AddressBook);
    Rename("Adams", "Adamson");

    EXPECT_EQ(Keys("church2"), (QStringList{"Adamson 1 John", "Adamson 1 Mary", "Baker 1 Bob",
                                            "Clark 1 Carl", "Davis 1 Dan", "Evans 1 Eve"}));
    EXPECT_EQ(Keys("church4"), (QStringList{"Adamson 1 John", "Adamson 1 Mary", "Davis 1 Dan"}));
    GoToHousehold("Adamson");
    QStringList family = FirstNames();
    family.sort();
    EXPECT_EQ(family, (QStringList{"John", "Mary"}));

    // A new household of the old name starts a family of its own.
    Window->Table1.StartAppend();
    Window->Table1LASTNAME.SetStringValue("Adams");
    Window->Table1.SaveRecord();
    GoToHousehold("Adams");
    EXPECT_EQ(Window->Table1NAMEINDEX.IntegerValue(), 1);
    EXPECT_EQ(FirstNames(), QStringList{});
}

TEST_F(RenamedHouseholdTest, TheFamilyGoesToTheSavedHouseholdWhenTheSaveLeavesThePagesView)
{
    Choose(Prospects);
    // Another group: the save takes the household out of the prospects, another one shows.
    Rename("Baker", "Barker", "Member");

    EXPECT_EQ(Keys("church2"), (QStringList{"Adams 1 John", "Adams 1 Mary", "Barker 1 Bob",
                                            "Clark 1 Carl", "Davis 1 Dan", "Evans 1 Eve"}));
}

TEST_F(RenamedHouseholdTest, AnEditThatKeepsTheKeyMovesNobody)
{
    Choose(AddressBook);
    GoToHousehold("Clark");
    Window->Table1.StartEdit();
    Window->Table1CITY.SetStringValue("Shelbyville");
    Window->Table1.GoToFirst();

    EXPECT_EQ(Keys("church2"), (QStringList{"Adams 1 John", "Adams 1 Mary", "Baker 1 Bob",
                                            "Clark 1 Carl", "Davis 1 Dan", "Evans 1 Eve"}));
}

} // namespace
