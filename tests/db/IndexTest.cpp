/*
 * Checks how a table picks its index and what depends on that pick: the record order, ranges and
 * the moment a missing index is reported. The first test works on bare definitions; the others use
 * a table of four households, added out of order so that sorting shows. An index can be chosen by
 * name or by field list, and one choice clears the other. The choice outlasts a close, a range
 * does not.
 */
#include "ChurchTables.h"

#include "db/TIndexDefs.h"
#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

// An index with exactly the given fields wins over an earlier one that merely begins with them:
// "title" takes TitleOnly although "Title;Date" is listed first. "Number" has no equal and takes
// the primary index by its first field. Case and spaces around names are ignored, but field order
// counts, so "Date;Title" finds nothing.
TEST(IndexSelection, FieldNamesTakeTheEqualIndexElseTheFirstThatBeginsWithThem)
{
    db::TIndexDefs defs;
    defs.Add("", "Number;Date;Title;Scripture", db::ixPrimary);
    defs.Add("Date", "Date");
    defs.Add("Title", "Title;Date");
    defs.Add("TitleOnly", "TITLE");
    defs.Add("Scripture", "Scripture");
    struct Case {
        const char* fields;
        const char* expected; // index name, "-" for none
    };
    const std::vector<Case> cases = {
        {"Number;Date;Title;Scripture", ""},
        {"number; date", ""},
        {"Number", ""},
        {"Date", "Date"},
        {"title", "TitleOnly"},
        {"Title;Date", "Title"},
        {"Date;Title", "-"},
        {"Remarks", "-"},
        {"", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const db::TIndexDef* def = defs.FindForFields(c.fields);
        // The primary index has an empty name, so an empty string is a real result and "-" has to
        // stand for no index.
        if (QString(c.expected) == "-") {
            EXPECT_EQ(def, nullptr);
        } else {
            ASSERT_NE(def, nullptr);
            EXPECT_EQ(def->Name(), c.expected);
        }
    }
    EXPECT_EQ(defs.FindByName("scripture")->Fields(), "Scripture");
}

// The third value is the group by which the GroupName index sorts, with the last name deciding
// within a group.
class Indexes : public DbTest {
protected:
    void SetUp() override
    {
        h.Build();
        h.Table.OpenDataset();
        h.Add("Smith", 1, "Member");
        h.Add("Adams", 1, "Prospect");
        h.Add("Brown", 1, "Member");
        h.Add("Clark", 1, "Other");
        h.Table.GoToFirst();
    }

    QStringList Names()
    {
        return Walk(h.Table, [&] { return h.LASTNAME.StringValue(); });
    }

    Households h;
};

// An open table checks the choice at once and keeps the old one when it fails. A closed table
// accepts the same choice, and the error comes when it opens.
TEST_F(Indexes, AMissingIndexIsReportedWhenTheTableOpensOrTheChoiceIsMade)
{
    try {
        h.Table.SetIndexFieldNames("CITY");
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table 'HOUSE' has no index for fields 'CITY'");
    }
    EXPECT_EQ(h.Table.IndexFieldNames(), "LAST NAME;NAME INDEX") << "the old choice stays";
    h.Table.CloseDataset();
    h.Table.SetIndexFieldNames("CITY");
    EXPECT_THROW(h.Table.OpenDataset(), rtl::EDatabaseError);
    EXPECT_FALSE(h.Table.Active());
}

TEST_F(Indexes, ChangingTheIndexKeepsTheCurrentRecordInTheNewOrder)
{
    // The key has two fields, but a value for the first one is enough to find the record.
    h.Table.SeekExactKey({"Clark"});
    h.Table.SetIndexName("GroupName");
    EXPECT_EQ(h.Table.IndexFieldNames(), "");
    EXPECT_EQ(h.LASTNAME.StringValue(), "Clark");
    // Groups come first: Member with Brown and Smith, then Other with Clark, then Prospect with
    // Adams.
    EXPECT_EQ(Names(), QStringList({"Brown", "Smith", "Clark", "Adams"}));
    h.Table.SetIndexFieldNames("Last Name;Name Index");
    EXPECT_EQ(h.Table.IndexName(), "");
    EXPECT_EQ(Names(), QStringList({"Adams", "Brown", "Clark", "Smith"}));
}

TEST_F(Indexes, ARangeShowsOneGroupAndEndsWhenTheTableCloses)
{
    h.Table.SetIndexName("GroupName");
    h.Table.LimitToRange({"Member"}, {"Member"});
    EXPECT_EQ(h.LASTNAME.StringValue(), "Brown") << "the range moves to its first record";
    EXPECT_EQ(Names(), QStringList({"Brown", "Smith"}));
    h.Table.LimitToRange({"Prospect"}, {"Prospect"});
    EXPECT_EQ(Names(), QStringList({"Adams"}));
    h.Table.RemoveRange();
    EXPECT_EQ(h.LASTNAME.StringValue(), "Adams") << "removing the range keeps the record";
    EXPECT_EQ(h.Table.RecordCount(), 4);

    // Both ends belong to the range, so Member to Other takes in Clark as well and leaves out
    // Adams in Prospect.
    h.Table.LimitToRange({"Member"}, {"Other"});
    EXPECT_EQ(Names(), QStringList({"Brown", "Smith", "Clark"}));
    h.Table.CloseDataset();
    h.Table.OpenDataset();
    EXPECT_EQ(h.Table.IndexName(), "GroupName") << "the index choice stays";
    EXPECT_EQ(h.Table.RecordCount(), 4) << "the range ended";
}

TEST_F(Indexes, DefinitionsAreReadAtTheFirstLookUpAfterANameChange)
{
    h.Table.CloseDataset();
    Households other(QStringLiteral("OTHER"));
    other.Table.IndexDefinitions().Add("", "LAST NAME;NAME INDEX", db::ixPrimary);
    other.Table.BuildTable();

    h.Table.SetTableName("OTHER");
    // The two definitions still belong to HOUSE. A new table name does not read the file by
    // itself; opening does, and then the single primary index of OTHER replaces them.
    EXPECT_EQ(h.Table.IndexDefinitions().Count(), 2) << "not read yet";
    h.Table.OpenDataset();
    EXPECT_EQ(h.Table.IndexDefinitions().Count(), 1);
    h.Table.CloseDataset();

    h.Table.SetTableName("HOUSE");
    // Reads the definitions while the table stays closed, the way to inspect indexes without
    // opening it.
    h.Table.UpdateIndexDefinitions();
    EXPECT_EQ(h.Table.IndexDefinitions().Count(), 2);
    EXPECT_EQ(h.Table.IndexDefinitions().At(1).Name(), "GroupName");
}

} // namespace
