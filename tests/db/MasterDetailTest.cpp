/*
 * Checks that a people table follows the current record of a households table through a data
 * source. The master's linked values limit which detail records are shown, and they are copied
 * into new ones. A change of those values, by a move, an edit or a cancel, first ends the detail's
 * own pending edit and then shows the new set. The link needs a detail index that begins with
 * enough fields, and it pairs fields by position, not by name.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

// The households in key order are Jones 1 with Ann, Smith 1 with John and Mary, and Smith 2 with
// nobody. The expected counts below, such as 3 people without a link, rest on this.
class MasterDetail : public DbTest {
protected:
    void SetUp() override
    {
        FillTwoSmithsAndAJones(h, p);
        h.Table.GoToFirst();
    }

    QStringList PeopleShown()
    {
        return Walk(p.Table, [&] { return p.FullName.StringValue(); });
    }

    Households h;
    People p{&h.Source};
};

TEST_F(MasterDetail, TheDetailShowsThePeopleOfTheMastersCurrentRecord)
{
    EXPECT_EQ(h.Current(), "Jones 1");
    EXPECT_EQ(PeopleShown(), QStringList({"Ann Jones"}));
    h.Table.GoToNext();
    EXPECT_EQ(PeopleShown(), QStringList({"John Smith", "Mary Smith"}));
    // Smith 2 has no people, so the detail is empty and at its end at once. It must not keep
    // showing those of Smith 1.
    h.Table.GoToNext();
    EXPECT_EQ(PeopleShown(), QStringList());
    EXPECT_TRUE(p.Table.AtEnd());
    h.Table.SeekNearestKey({"Jones"});
    EXPECT_EQ(p.Table.RecordCount(), 1);
}

// The copied name and number are defaults, not changes, so Modified stays false until the first
// name is set. An untouched new person would be dropped.
TEST_F(MasterDetail, ANewDetailRecordTakesTheMastersValues)
{
    h.Table.SeekExactKey({"Smith", 2});
    p.Table.StartAppend();
    EXPECT_EQ(p.LASTNAME.StringValue(), "Smith");
    EXPECT_EQ(p.NAMEINDEX.IntegerValue(), 2);
    EXPECT_FALSE(p.Table.Modified());
    p.FIRSTNAME.SetStringValue("Sue");
    p.Table.SaveRecord();
    EXPECT_EQ(PeopleShown(), QStringList({"Sue Smith"}));
}

TEST_F(MasterDetail, TheDetailFollowsAChangeOfALinkedFieldWhileTheMasterIsEdited)
{
    h.Table.SeekExactKey({"Smith", 2});
    h.Table.StartEdit();
    // The detail follows the value in the master's edit before it is saved: number 1 shows the
    // people of Smith 1. The unlinked city changes nothing, and the cancel brings back number 2
    // and its empty list.
    h.NAMEINDEX.SetIntegerValue(1);
    EXPECT_EQ(PeopleShown(), QStringList({"John Smith", "Mary Smith"}));
    h.CITY.SetStringValue("Unlinked field");
    EXPECT_EQ(p.Table.RecordCount(), 2);
    h.Table.CancelRecord();
    EXPECT_EQ(p.Table.RecordCount(), 0);
}

TEST_F(MasterDetail, TheDetailEndsItsOwnPendingEditWhenTheMasterMoves)
{
    h.Table.SeekExactKey({"Smith", 1});
    p.Table.GoToFirst();
    p.Table.StartEdit();
    p.MemberNo.SetIntegerValue(42);
    // The master's move acts on the detail like a move of its own: the changed person is stored,
    // and further down the unchanged new one is dropped.
    h.Table.GoToFirst();
    EXPECT_EQ(p.Table.State(), db::dsBrowse);
    h.Table.SeekExactKey({"Smith", 1});
    EXPECT_EQ(p.MemberNo.IntegerValue(), 42);

    p.Table.StartAppend();
    h.Table.GoToFirst();
    EXPECT_EQ(p.Table.RecordCount(), 1) << "the unchanged new person was dropped";
    h.Table.SeekExactKey({"Smith", 1});
    EXPECT_EQ(p.Table.RecordCount(), 2);
}

// A closed master has no values to filter by, so the link rests without being lost and takes
// effect when the master opens on Jones. Empty master fields lift it even while the master is
// open.
TEST_F(MasterDetail, WithTheMasterClosedOrTheLinkLiftedTheDetailShowsEveryRecord)
{
    h.Table.CloseDataset();
    EXPECT_EQ(p.Table.RecordCount(), 3);
    h.Table.OpenDataset();
    EXPECT_EQ(PeopleShown(), QStringList({"Ann Jones"}));

    p.Table.SetMasterFields("");
    EXPECT_EQ(p.Table.RecordCount(), 3);
    p.Table.SetMasterFields("LAST NAME;NAME INDEX");
    EXPECT_EQ(p.Table.RecordCount(), 1);
}

TEST_F(MasterDetail, LiftingTheLinkKeepsTheCurrentRecord)
{
    h.Table.SeekExactKey({"Smith", 1});
    p.Table.GoToLast();
    EXPECT_EQ(p.FullName.StringValue(), "Mary Smith");
    p.Table.SetMasterFields("");
    EXPECT_EQ(p.Table.RecordCount(), 3);
    EXPECT_EQ(p.FullName.StringValue(), "Mary Smith");
    // Mary was row 1 among the two Smiths. Among all three people, Ann and John come before her,
    // so the same record is now row 2.
    EXPECT_EQ(p.Table.CurrentRow(), 2);
}

// The detail misses the master's move while closed, so opening must take the values the master
// holds then.
TEST_F(MasterDetail, TheLinkIsAppliedAgainWhenTheDetailOpens)
{
    p.Table.CloseDataset();
    h.Table.SeekExactKey({"Smith", 1});
    p.Table.OpenDataset();
    EXPECT_EQ(PeopleShown(), QStringList({"John Smith", "Mary Smith"}));
}

TEST_F(MasterDetail, SavingAPersonOutOfTheViewShowsTheNextOne)
{
    // The renumbering walk of a new household: each saved person leaves the view.
    h.Table.SeekExactKey({"Smith", 1});
    p.Table.GoToFirst();
    // There is no GoToNext because the save takes the person out of the view and makes the next
    // one current: John leaves, then Mary, then the end is reached. A further move would skip
    // people.
    while (!p.Table.AtEnd()) {
        p.Table.StartEdit();
        p.NAMEINDEX.SetIntegerValue(7);
        p.Table.SaveRecord();
    }
    EXPECT_EQ(p.Table.RecordCount(), 0);
    h.Table.StartEdit();
    h.NAMEINDEX.SetIntegerValue(7);
    EXPECT_EQ(PeopleShown(), QStringList({"John Smith", "Mary Smith"}));
}

TEST_F(MasterDetail, AMasterLinkNeedsAnIndexWithEnoughFields)
{
    p.Table.CloseDataset();
    // This index exists, as the last open shows, but its field cannot serve a link on last name
    // and number. Once the link is lifted, the same index choice opens.
    p.Table.SetIndexFieldNames("Member No");
    try {
        p.Table.OpenDataset();
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table 'PEOPLE' has no index for fields 'LAST NAME;NAME INDEX'");
    }
    EXPECT_FALSE(p.Table.Active());
    p.Table.SetMasterFields("");
    p.Table.OpenDataset();
    EXPECT_EQ(p.Table.RecordCount(), 3);
}

TEST_F(MasterDetail, ALinkOnDifferentlyNamedFieldsMatchesByPosition)
{
    // The gifts of the date that the date holder holds.
    db::TTable dates;
    db::TDateField tempDate{dates, "TempDate"};
    db::TDataSource datesSource{&dates};
    dates.SetDatabaseName(DataDir);
    dates.SetTableName("TEMPDATE.DB");
    dates.BuildTable();
    db::TTable gifts;
    db::TDateField date{gifts, "Date", db::Hidden};
    db::TCurrencyField amount{gifts, "Amount"};
    gifts.SetDatabaseName(DataDir);
    gifts.SetTableName("SAMPLE7.DB");
    gifts.IndexDefinitions().Add("ByDate", "Date");
    gifts.BuildTable();
    gifts.SetIndexFieldNames("Date");
    gifts.SetMasterSource(&datesSource);
    gifts.SetMasterFields("TempDate");
    gifts.OpenDataset();
    dates.OpenDataset();
    // The date table is empty, so this starts a new record. It is never saved; its pending value
    // alone drives the gifts.
    dates.StartEdit();
    tempDate.SetDateTimeValue(rtl::MakeDate(1997, 2, 2));
    gifts.StartAppend();
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1997, 2, 2));
    // Without this change the new gift would hold just its copied date and be dropped, not stored,
    // when the date moves on.
    amount.SetMoneyValue(12.5);
    tempDate.SetDateTimeValue(rtl::MakeDate(1997, 2, 9)); // stores the pending gift
    EXPECT_EQ(gifts.RecordCount(), 0);
    tempDate.SetDateTimeValue(rtl::MakeDate(1997, 2, 2));
    ASSERT_EQ(gifts.RecordCount(), 1);
    EXPECT_EQ(amount.MoneyValue(), 12.5);
}

// The link uses the first of the index's two fields, and the second sorts the matches. Ignoring
// case gives amy, Bob, Zoe; a case-sensitive index would order by SMITH, Smith, smith first and
// give Zoe, Bob, amy.
TEST_F(MasterDetail, ACaseInsensitiveDetailIndexMatchesTheMasterWithoutRegardToCase)
{
    db::TTable detail;
    db::TStringField name{detail, "LAST NAME", 16};
    db::TStringField first{detail, "FIRST NAME", 16};
    detail.SetDatabaseName(DataDir);
    detail.SetTableName("CIPEOPLE");
    detail.IndexDefinitions().Add("ByName", "LAST NAME;FIRST NAME", db::ixCaseInsensitive);
    detail.BuildTable();
    detail.SetIndexName("ByName");
    detail.OpenDataset();
    for (const auto& [last, given] : std::vector<std::pair<QString, QString>>{
             {"SMITH", "Zoe"}, {"smith", "amy"}, {"Jones", "Ann"}, {"Smith", "Bob"}}) {
        detail.StartAppend();
        name.SetStringValue(last);
        first.SetStringValue(given);
        detail.SaveRecord();
    }
    detail.SetMasterSource(&h.Source);
    detail.SetMasterFields("LAST NAME");
    h.Table.SeekExactKey({"Smith", 1});
    EXPECT_EQ(Walk(detail, [&] { return first.StringValue(); }),
              QStringList({"amy", "Bob", "Zoe"}));
    h.Table.GoToFirst();
    EXPECT_EQ(Walk(detail, [&] { return first.StringValue(); }), QStringList({"Ann"}));
}

// A table that followed itself would have to limit its own records by whichever one is current, so
// the source is refused when it is set.
TEST_F(MasterDetail, ADetailCannotBeItsOwnMaster)
{
    EXPECT_THROW(h.Table.SetMasterSource(&h.Source), rtl::EDatabaseError);
}

} // namespace
