// Dates before day 1 and money that is no number are refused, naming the field, and the
// record keeps what it held.
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace dbtest;

namespace {

// The table is built from its two declared fields and left in an unsaved append, so the tests can
// write at once and compare with the values set here.
class DateAndMoneyLimits : public DbTest {
protected:
    void SetUp() override
    {
        table.SetDatabaseName(DataDir);
        table.SetTableName("LIMITS");
        table.BuildTable();
        table.OpenDataset();
        table.StartAppend();
        date.SetDateTimeValue(rtl::MakeDate(1952, 4, 3));
        money.SetMoneyValue(12.5);
    }

    // Declared before the fields because they attach to it when constructed; it is also destroyed
    // after them.
    db::TTable table;
    // The label differs from the field name to show that the messages use the label.
    db::TDateField date{table, "Date", db::DisplayLabel("Birthday")};
    db::TCurrencyField money{table, "Money", db::DisplayLabel("Amount")};
};

void ExpectRefused(const std::function<void()>& write, const QString& message)
{
    try {
        write();
        // Does not leave the test, so the loops go on to their remaining values.
        ADD_FAILURE() << "accepted";
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST_F(DateAndMoneyLimits, ADateBelowDayOneIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 0.5 and 0.999 lie between the empty date 0 and day 1 and are refused as well. NaN compares
    // false with every number, so a plain "less than 1" test would let it through.
    for (const double days :
         {-1.0, -0.5, 0.5, 0.999, nan, -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(days);
        ExpectRefused([&] { date.SetDateTimeValue(days); },
                      QStringLiteral("Invalid date value for field 'Birthday'"));
        // The raw setter must apply the same limit as the typed one.
        ExpectRefused([&] { date.SetRawValue(days); },
                      QStringLiteral("Invalid date value for field 'Birthday'"));
        EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1952, 4, 3));
    }
    // Day 0 is the empty date, day 1 the first one.
    date.SetDateTimeValue(1.0);
    EXPECT_EQ(date.DateTimeValue(), 1.0);
    date.SetDateTimeValue(0);
    // Zero is accepted and clears the field, unlike the refused values, which leave it as it was.
    EXPECT_TRUE(date.IsNull());
}

TEST_F(DateAndMoneyLimits, MoneyThatIsNoNumberOrInfiniteIsRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const double amount : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(amount);
        ExpectRefused([&] { money.SetMoneyValue(amount); },
                      QStringLiteral("Invalid money value for field 'Amount'"));
        // The date setter also works on a money field, so it is a third way in that needs the
        // check.
        ExpectRefused([&] { money.SetDateTimeValue(amount); },
                      QStringLiteral("Invalid money value for field 'Amount'"));
        ExpectRefused([&] { money.SetRawValue(amount); },
                      QStringLiteral("Invalid money value for field 'Amount'"));
        EXPECT_EQ(money.MoneyValue(), 12.5);
    }
    // 1e400 is beyond the largest double, about 1.8e308. Only the base exception is expected,
    // since the text may fail at conversion or at the field's own check.
    for (const char* text : {"inf", "-inf", "nan", "1e400"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(money.SetFromText(QString::fromLatin1(text)), rtl::Exception);
        EXPECT_EQ(money.MoneyValue(), 12.5);
    }
    table.SaveRecord();
    // Reads the record again from the file, to show that the refused writes left no trace in what
    // was saved.
    table.Refresh();
    EXPECT_EQ(money.MoneyValue(), 12.5);
    EXPECT_EQ(date.DateTimeValue(), rtl::MakeDate(1952, 4, 3));
}

} // namespace
