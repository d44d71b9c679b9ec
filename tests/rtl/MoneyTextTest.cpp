/*
 * Checks amounts of money written by MoneyToText and read by TextToMoney under given currency
 * settings. The default settings and a German set cover symbol, separators, digits and the place
 * of the sign. Reading accepts more forms than writing produces, but text it cannot read raises
 * EConvertError.
 */
#include "rtl/Exceptions.h"
#include "rtl/MoneyText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Format 3 puts the symbol after the number with a blank, and negative format 8 does the same with
// a leading minus, as the tables of placements below show.
IntlFormats German()
{
    IntlFormats f;
    f.CurrencyString = "DM";
    f.CurrencyFormat = 3;
    f.NegCurrFormat = 8;
    f.ThousandSeparator = ".";
    f.DecimalSeparator = ",";
    return f;
}

struct MoneyCase {
    double amount;
    const char* text;
};

} // namespace

TEST(MoneyText, AmountsShowInTheDefaultCurrencyFormat)
{
    // 2.675 is stored as slightly less in binary, so rounding the raw value would give 2.67.
    // Rounding up can also carry into a new group: 999.995 becomes 1,000.00.
    const MoneyCase cases[] = {
        {0, "$0.00"},
        {1234.5, "$1,234.50"},
        {-1234.5, "($1,234.50)"},
        {999.995, "$1,000.00"},
        {2.675, "$2.68"}, // halves up after 15 significant digits
        {-2.675, "($2.68)"},
        {0.004, "$0.00"},
        {-0.001, "$0.00"}, // no sign on nothing
        {1e6, "$1,000,000.00"},
        {123456789012.34, "$123,456,789,012.34"},
        {12, "$12.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(MoneyToText(c.amount, IntlFormats()), c.text);
    }
}

TEST(MoneyText, CurrencyPlacementDigitsAndSeparatorsComeFromTheSettings)
{
    IntlFormats f = German();
    EXPECT_EQ(MoneyToText(1234.5, f), "1.234,50 DM");
    EXPECT_EQ(MoneyToText(-1234.5, f), "-1.234,50 DM");
    // The half still goes up with no decimals: 1234.5 shows as 1.235, where the dot separates
    // thousands.
    f.CurrencyDigits = 0;
    EXPECT_EQ(MoneyToText(1234.5, f), "1.235 DM");
    f.CurrencyDigits = 3;
    f.ThousandSeparator = "";
    EXPECT_EQ(MoneyToText(1234.5, f), "1234,500 DM");

    const char* placements[] = {"$1.50", "1.50$", "$ 1.50", "1.50 $"};
    for (int i = 0; i < 4; ++i) {
        IntlFormats p;
        p.CurrencyFormat = i;
        EXPECT_EQ(MoneyToText(1.5, p), placements[i]) << i;
    }
}

TEST(MoneyText, EveryNegativeFormatShowsAndReadsBack)
{
    // The position in the list is the value of NegCurrFormat, so the order must not change. -1.5
    // is exact in binary, which allows the plain comparison after reading back.
    const char* expected[] = {"($1.50)", "-$1.50",  "$-1.50",   "$1.50-",  "(1.50$)", "-1.50$",
                              "1.50-$",  "1.50$-",  "-1.50 $",  "-$ 1.50", "1.50 $-", "$ 1.50-",
                              "$ -1.50", "1.50- $", "($ 1.50)", "(1.50 $)"};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        IntlFormats f;
        f.NegCurrFormat = i;
        EXPECT_EQ(MoneyToText(-1.5, f), expected[i]);
        EXPECT_EQ(TextToMoney(expected[i], f), -1.5);
    }
}

TEST(MoneyText, TypedAmountsRead)
{
    // Signs and symbols need not follow the current format: the default shows negatives in
    // brackets, yet "5-" and "-$5" read as well.
    const MoneyCase cases[] = {
        {1234.5, "$1,234.50"},
        {1234.5, "1234.5"},
        {-1234.5, "($1,234.50)"},
        {-5, "-$5"},
        {-5, "5-"},
        {5, " $ 5 "},
        {0.25, ".25"},
        {12, "12."},
        {1000000, "1,000,000"},
        {5, "+5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToMoney(c.text, IntlFormats()), c.amount);
    }
    EXPECT_EQ(TextToMoney("1.234,50 DM", German()), 1234.5);
    EXPECT_EQ(TextToMoney("-12,5", German()), -12.5);
}

TEST(MoneyText, TextThatIsNoAmountIsRefused)
{
    // Refused are doubled signs or symbols, groups that are not three digits long, exponents, and
    // a blank between digits, though blanks around the symbol are accepted above.
    const char* cases[] = {"",      "abc",   "$",   "--5", "(-5)", "1,23,4",
                           "12,34", "1.2.3", "5$5", "1e5", "$$5",  "1 000"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            TextToMoney(text, IntlFormats());
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }
}
