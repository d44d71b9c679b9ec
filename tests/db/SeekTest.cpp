/*
 * Checks how a table finds records by key: the nearest seek, which lands on some record unless the
 * table is empty, and the exact seek, which reports success and stays put on a miss. Most tests
 * share a small households table in a fixed order; others build tables of their own for dates,
 * ignored case or descending order. Key values pass through a conversion to the field's type, and
 * a pending changed record is stored before the cursor moves.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

using namespace dbtest;

namespace {

class Seek : public DbTest {
protected:
    // In index order these are Adams 1, Smith 1, 2, 3, Taylor 1, smith 1: the small s has a higher
    // code than the capital T, so smith is the last record.
    void SetUp() override
    {
        h.Build();
        h.Table.OpenDataset();
        for (const auto& [name, index] : std::vector<std::pair<QString, int>>{{"Adams", 1},
                                                                              {"Smith", 1},
                                                                              {"Smith", 2},
                                                                              {"Smith", 3},
                                                                              {"Taylor", 1},
                                                                              {"smith", 1}})
            h.Add(name, index);
        h.Table.GoToFirst();
    }

    Households h;
};

// {"Smith", 4} has no match and goes on to Taylor 1, while {"zz", 1} lies behind the last key and
// falls back to the last record. {"Smith", "2"} shows that text is converted for an integer field.
// The cursor is not reset between cases, so going from Smith 1 to Adams 1 also proves that a seek
// can go backwards.
TEST_F(Seek, NearestKeyTakesTheFirstKeyAtOrAboveTheValuesElseTheLast)
{
    struct Case {
        QVariantList key;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{"Smith", 2}, "Smith 2"},
        {{"Smith", 4}, "Taylor 1"},
        {{"Smith"}, "Smith 1"},
        {{"S", 1}, "Smith 1"},
        {{"Q", 1}, "Smith 1"},
        {{"A", 1}, "Adams 1"},
        {{"", 0}, "Adams 1"},
        {{"Smith", 0}, "Smith 1"},
        // Text compares by character code, case counting: small letters sort behind capitals.
        {{"Z", 1}, "smith 1"},
        {{"zz", 1}, "smith 1"},
        {{"Smith", "2"}, "Smith 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key[0].toString().toStdString());
        h.Table.SeekNearestKey(c.key);
        EXPECT_EQ(h.Current(), c.expected);
        EXPECT_FALSE(h.Table.AtEnd()) << "only an empty table is at its end";
    }
}

// A short key means fewer fields, not a shorter text: {"Smit"} finds nothing because the last name
// must be equal as a whole, while {"Smith"} lands on the first of three records.
TEST_F(Seek, ExactKeyFindsTheRecordOrStays)
{
    EXPECT_TRUE(h.Table.SeekExactKey({"Smith", 3}));
    EXPECT_EQ(h.Current(), "Smith 3");
    EXPECT_FALSE(h.Table.SeekExactKey({"Smith", 4}));
    EXPECT_EQ(h.Current(), "Smith 3");
    EXPECT_FALSE(h.Table.SeekExactKey({"Smit"}));
    EXPECT_TRUE(h.Table.SeekExactKey({"Smith"})) << "fewer values match on the first fields";
    EXPECT_EQ(h.Current(), "Smith 1");
}

TEST_F(Seek, ALetterAsAnIntegerKeyIsRefusedAndTheTableStays)
{
    People p(&h.Source);
    p.Build();
    p.Table.SetIndexFieldNames("Member No");
    p.Table.SetMasterFields("");
    p.Table.OpenDataset();
    p.Add("Ann", 7);
    p.Add("Bob", 3);
    // Ann with 7 sorts behind Bob with 3, so the cursor is not on the first record. A seek that
    // failed but jumped to the start would show Bob.
    ASSERT_TRUE(p.Table.SeekExactKey({7}));
    try {
        p.Table.SeekNearestKey({"Q"});
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "'Q' is not a valid integer value for field 'Member No'");
    }
    EXPECT_EQ(p.FIRSTNAME.StringValue(), "Ann");
}

TEST_F(Seek, AnEmptyTableIsAtItsEndAfterASeek)
{
    Households empty(QStringLiteral("EMPTY"));
    empty.Build();
    empty.Table.OpenDataset();
    // There is no record to fall back on, so the nearest seek must end quietly with AtEnd set.
    empty.Table.SeekNearestKey({"M", 1});
    EXPECT_TRUE(empty.Table.AtEnd());
    EXPECT_FALSE(empty.Table.SeekExactKey({"M", 1}));
}

TEST_F(Seek, ASeekFirstStoresTheChangedPendingRecord)
{
    h.Table.StartAppend();
    h.LASTNAME.SetStringValue("Brown");
    // With Smith ending at 3, the nearest key is Taylor 1. The exact seek that follows finds
    // Brown, so the pending record was stored and not dropped.
    h.Table.SeekNearestKey({"Smith", 9});
    EXPECT_EQ(h.Current(), "Taylor 1");
    EXPECT_TRUE(h.Table.SeekExactKey({"Brown"}));
}

TEST_F(Seek, DatesSeekAsDatesAndTextThatIsNoDateIsAConversionError)
{
    db::TTable reminders;
    db::TDateField date{reminders, "Date"};
    db::TMemoField text{reminders, "Reminders"};
    reminders.SetDatabaseName(DataDir);
    reminders.SetTableName("sample3.DB");
    reminders.IndexDefinitions().Add("", "Date", db::ixPrimary);
    reminders.BuildTable();
    reminders.SetIndexFieldNames("Date");
    reminders.OpenDataset();
    for (const int day : {10, 20, 30}) {
        reminders.StartAppend();
        date.SetDateTimeValue(rtl::MakeDate(1997, 1, day));
        reminders.SaveRecord();
    }
    EXPECT_TRUE(reminders.SeekExactKey({rtl::MakeDate(1997, 1, 20)}));
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1997, 1, 20));
    // Keys may be dates as numbers, as QDate or as text. The 21st is not stored, so the seek goes
    // on to the 30th.
    reminders.SeekNearestKey({QDate(1997, 1, 21)});
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1997, 1, 30));
    // The text is read month first, as January 11, so the 20th is the next record. Read day first
    // it would be November 1, behind all three dates, and the seek would end on the 30th.
    reminders.SeekNearestKey({"1/11/1997"});
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1997, 1, 20));
    EXPECT_THROW(reminders.SeekNearestKey({"Psalm 23"}), rtl::EConvertError);
}

// smith and SMITH are equal keys here, so they stay in the order they were stored in, and the
// exact seek for Smith lands on the first of them.
TEST_F(Seek, ACaseInsensitiveIndexFindsWithoutRegardToCase)
{
    Households other(QStringLiteral("NOCASE"));
    other.Table.IndexDefinitions().Add("ByName", "LAST NAME", db::ixCaseInsensitive);
    other.Table.BuildTable();
    other.Table.SetIndexName("ByName");
    other.Table.OpenDataset();
    other.Add("smith", 1);
    other.Add("Adams", 1);
    other.Add("SMITH", 2);
    other.Add("Brown", 1);
    EXPECT_EQ(Walk(other.Table, [&] { return other.Current(); }),
              QStringList({"Adams 1", "Brown 1", "smith 1", "SMITH 2"}));
    EXPECT_TRUE(other.Table.SeekExactKey({"Smith"}));
    EXPECT_EQ(other.Current(), "smith 1");
}

// The index runs 7, 5, 3, 1, so 4 falls between 5 and 3 and the seek takes 3; an ascending index
// would give 5.
TEST_F(Seek, ADescendingIndexSeeksInItsOwnOrder)
{
    Households other(QStringLiteral("DESC"));
    other.Table.IndexDefinitions().Add("Newest", "NAME INDEX", db::ixDescending);
    other.Table.BuildTable();
    other.Table.SetIndexName("Newest");
    other.Table.OpenDataset();
    for (const int i : {3, 1, 7, 5})
        other.Add("X", i);
    other.Table.SeekNearestKey({4});
    EXPECT_EQ(other.Current(), "X 3") << "the first key at or after 4 in descending order";
    other.Table.GoToFirst();
    EXPECT_EQ(other.Current(), "X 7");
}

} // namespace
