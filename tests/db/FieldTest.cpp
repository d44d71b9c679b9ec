/*
 * Checks how typed fields convert, limit, format and store their values. The fixture builds a
 * table from its six declared fields and leaves a new record pending, so a test can set fields at
 * once without starting an edit. Most tests stay in that record; those about the file save or
 * cancel it, close the table and open it again. Zero serves as the value of an empty date, which
 * shapes both the date setter and the parsing of stored text.
 */
#include "ChurchTables.h"

#include "db/FieldValues.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"

#include <QDate>

using namespace dbtest;

namespace {

class Fields : public DbTest {
protected:
    void SetUp() override
    {
        table.SetDatabaseName(DataDir);
        table.SetTableName("FIELDS");
        table.BuildTable();
        table.OpenDataset();
        table.StartAppend();
    }

    // The table comes first because each field is handed a reference to it, and the order of the
    // fields below is their order in the table.
    db::TTable table;
    db::TStringField text{table, "Text", 5};
    db::TSmallintField small{table, "Small"};
    // The ReadOnly flag does not block code: SetIntegerValue still works on this field in the
    // round trip test.
    db::TIntegerField number{table, "Number", db::ReadOnly | db::DisplayWidth(4)};
    db::TDateField date{table, "Date"};
    db::TCurrencyField money{table, "Money", db::DisplayLabel("Amount")};
    db::TMemoField memo{table, "Memo"};
};

// Without a flag, the width follows the size of the text field and the label follows the field
// name. FieldAt counts from 0, so index 3 is the fourth field, Date. Lookup by name ignores case.
TEST_F(Fields, DesignFlagsAndDefaults)
{
    EXPECT_EQ(text.DisplayWidth(), 5);
    EXPECT_EQ(number.DisplayWidth(), 4);
    EXPECT_TRUE(number.ReadOnly());
    EXPECT_EQ(money.DisplayLabel(), "Amount");
    EXPECT_EQ(date.DisplayLabel(), "Date");
    EXPECT_EQ(memo.Size(), 240);
    EXPECT_EQ(table.NumberOfFields(), 6);
    EXPECT_EQ(&table.FieldAt(3), &date);
    EXPECT_EQ(&table.FieldByName("MONEY"), &money);
    EXPECT_THROW(table.FieldByName("Nothing"), rtl::EDatabaseError);
}

TEST_F(Fields, EmptyFieldsReadAsEmptyTextOrZero)
{
    for (db::TField* field :
         std::vector<db::TField*>{&text, &small, &number, &date, &money, &memo}) {
        EXPECT_TRUE(field->IsNull());
        EXPECT_EQ(field->StringValue(), "");
        EXPECT_EQ(field->DisplayText(), "");
        EXPECT_EQ(field->IntegerValue(), 0);
        EXPECT_EQ(field->DateTimeValue(), 0.0);
    }
}

// Setting a longer text is no error; "Bartholomew" is cut to its first 5 characters. A memo's size
// of 240 is not such a limit, as 1000 characters stay whole.
TEST_F(Fields, TextIsCutToTheFieldsSizeAndEmptyTextIsEmpty)
{
    text.SetStringValue("Bartholomew");
    EXPECT_EQ(text.StringValue(), "Barth");
    text.SetStringValue("");
    EXPECT_TRUE(text.IsNull());
    memo.SetStringValue(QString(1000, 'm'));
    EXPECT_EQ(memo.StringValue().size(), 1000);
}

TEST_F(Fields, IntegersAreCheckedAgainstTheirRange)
{
    // 32767 is the largest 16-bit signed value, so the next number must be refused rather than
    // wrap to a negative one.
    small.SetIntegerValue(32767);
    EXPECT_THROW(small.SetIntegerValue(32768), rtl::EDatabaseError);
    small.SetStringValue(" 12 ");
    EXPECT_EQ(small.IntegerValue(), 12);
    try {
        number.SetStringValue("12a");
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "'12a' is not a valid integer value for field 'Number'");
    }
    EXPECT_EQ(small.IntegerValue(), 12);
}

TEST_F(Fields, DatesShowInTheShortDateFormat)
{
    // The fraction is the time of day, here 18:00, and a date field drops it.
    date.SetDateTimeValue(rtl::MakeDate(1997, 1, 30) + 0.75);
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1997, 1, 30)) << "a date keeps whole days";
    EXPECT_EQ(date.StringValue(), "1/30/97");
    EXPECT_EQ(date.DisplayText(), "1/30/97");
    EXPECT_EQ(date.EditText(), "1/30/1997");
    // Text is read as month, day, year, so this is February 3. The failed input after it has 31 as
    // its month and must leave this date in place.
    date.SetFromText("2/3/1998");
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1998, 2, 3));
    EXPECT_THROW(date.SetFromText("31/31/1998"), rtl::EConvertError);
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1998, 2, 3));
    date.SetDateTimeValue(0);
    EXPECT_TRUE(date.IsNull());
}

// The form is strict: four, two and two digits with hyphens, naming a day that exists.
// "+952-01-01" and " 952-06-20" have the right length, but a lenient number parser would accept
// them. 2024 has a February 29 and 2023 has not.
TEST(StoredDates, OnlyAWholeValidIsoDateReadsAsADate)
{
    EXPECT_EQ(db::DaysFromIsoText("1952-06-20"), rtl::FromQDate(QDate(1952, 6, 20)));
    EXPECT_EQ(db::DaysFromIsoText("0001-01-01"), rtl::FromQDate(QDate(1, 1, 1)));
    EXPECT_EQ(db::DaysFromIsoText("2024-02-29"), rtl::FromQDate(QDate(2024, 2, 29)));
    // Anything else a file edited elsewhere may hold reads as an empty date.
    for (const char* text :
         {"", "1952-6-20", "1952-06-20 ", "1952-13-01", "1952-00-10", "2023-02-29", "0000-01-01",
          "19a2-01-01", "+952-01-01", "1952-06-2x", "1952/06/20", " 952-06-20"}) {
        EXPECT_EQ(db::DaysFromIsoText(QString::fromLatin1(text)), 0) << text;
    }
}

// Three texts for one value: the display has the sign and grouping, the edit text keeps two
// decimals without them, and the plain text has no padding. Input may use the display form, and
// parentheses mean a negative amount.
TEST_F(Fields, MoneyShowsInTheCurrencyFormat)
{
    money.SetMoneyValue(1234.5);
    EXPECT_EQ(money.DisplayText(), "$1,234.50");
    EXPECT_EQ(money.EditText(), "1234.50");
    EXPECT_EQ(money.StringValue(), "1234.5");
    money.SetFromText("$1,000.25");
    EXPECT_EQ(money.MoneyValue(), 1000.25);
    money.SetFromText("(2.50)");
    EXPECT_EQ(money.MoneyValue(), -2.5);
    EXPECT_THROW(money.SetFromText("lots"), rtl::EConvertError);
}

TEST_F(Fields, ValuesRoundTripThroughTheFile)
{
    text.SetStringValue("Ümlä");
    small.SetIntegerValue(-5);
    number.SetIntegerValue(2000000000);
    // The first day of year 1 is day 1, the smallest date checked, which keeps it apart from 0 for
    // an empty date.
    date.SetDateTimeValue(rtl::MakeDate(1, 1, 1));
    // 0.1 has no exact binary form, so the equal comparison after reopening shows that storing
    // adds no rounding.
    money.SetMoneyValue(0.1);
    memo.SetStringValue("two\r\nlines");
    table.SaveRecord();
    table.CloseDataset();
    table.OpenDataset();
    EXPECT_EQ(text.StringValue(), "Ümlä");
    EXPECT_EQ(small.IntegerValue(), -5);
    EXPECT_EQ(number.IntegerValue(), 2000000000);
    EXPECT_EQ(date.DateTimeValue(), 1.0);
    EXPECT_EQ(money.MoneyValue(), 0.1);
    EXPECT_EQ(memo.StringValue(), "two\r\nlines");
}

TEST_F(Fields, APersistentFieldTheFileLacksOrOfAnotherTypeIsRefused)
{
    // The fixture's pending record is dropped first, so the table stays empty.
    table.CancelRecord();
    table.CloseDataset();
    {
        // The inner scope matters: the field leaves the table when it is destroyed, which lets the
        // last open succeed with six fields again.
        db::TIntegerField extra{table, "Extra"};
        try {
            table.OpenDataset();
            FAIL();
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), "Field 'Extra' not found");
        }
    }
    db::TTable other;
    // The file holds Number as an integer, so a text field of that name must not open.
    db::TStringField wrong{other, "Number", 10};
    other.SetDatabaseName(DataDir);
    other.SetTableName("FIELDS");
    EXPECT_THROW(other.OpenDataset(), rtl::EDatabaseError);
    table.OpenDataset();
    EXPECT_EQ(table.NumberOfFields(), 6);
}

} // namespace
