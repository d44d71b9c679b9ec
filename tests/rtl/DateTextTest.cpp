/*
 * Checks the conversion between day numbers and text in both directions, driven by a short date
 * format and a separator. Tables of cases go through DateToText and TextToDate, and a round trip
 * then joins the two. Reading depends on today's date for a missing year or century, so the tests
 * that read text set the clock first.
 */
#include "rtl/DateText.h"
#include "rtl/Exceptions.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Sets only the two fields that matter for dates; the others keep their defaults.
IntlFormats Formats(const char* shortDate, const char* separator)
{
    IntlFormats f;
    f.ShortDateFormat = shortDate;
    f.DateSeparator = separator;
    return f;
}

// Serves both directions: text is the expected output when showing and the input when reading.
struct ShownCase {
    const char* format;
    const char* separator;
    int year, month, day;
    const char* text;
};

} // namespace

TEST(DateText, DatesShowInTheShortDateFormat)
{
    const ShownCase cases[] = {
        {"M/d/yy", "/", 1997, 1, 30, "1/30/97"},
        {"MM/dd/yyyy", "/", 1997, 1, 30, "01/30/1997"},
        {"dd.MM.yyyy", ".", 1997, 1, 5, "05.01.1997"},
        {"d/M/yy", "-", 1997, 1, 30, "30-1-97"}, // "/" stands for the separator
        {"yy/MM/dd", "/", 2005, 11, 3, "05/11/03"},
        {"yyyy-MM-dd", "/", 1, 1, 1, "0001-01-01"},
        {"dddd, MMMM d, yyyy", "/", 1997, 1, 30, "Thursday, January 30, 1997"},
        {"d MMM yy", "/", 2000, 2, 29, "29 Feb 00"},
        {"d 'de' MMMM", "/", 1997, 3, 1, "1 de March"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(DateToText(MakeDate(c.year, c.month, c.day), Formats(c.format, c.separator)),
                  c.text);
    }
}

TEST(DateText, NoDateShowsAsEmptyText)
{
    // Day 1 is January 1 of year 1, so 0 and below are no date, and 1e9 lies far past the year
    // 9999.
    EXPECT_EQ(DateToText(0, IntlFormats()), "");
    EXPECT_EQ(DateToText(-5, IntlFormats()), "");
    EXPECT_EQ(DateToText(1e9, IntlFormats()), "");
}

TEST(DateText, TypedDatesReadInTheFormatsOrder)
{
    // Supplies what the text leaves out: "1/30" takes the year 1997, and "05" takes the century
    // 1900.
    const ClockOverride clock(QDate(1997, 1, 29));
    // The format fixes the order of the parts, not their digits: "30.1.97" reads under dd.MM.yyyy.
    // Four digits are taken as they stand, so "0001" is year 1.
    const ShownCase cases[] = {
        {"M/d/yy", "/", 1997, 1, 30, "1/30/97"},
        {"M/d/yy", "/", 1997, 1, 30, "01/30/1997"},
        {"M/d/yy", "/", 1997, 1, 30, " 1 / 30 / 97 "},
        {"M/d/yy", "/", 1997, 1, 30, "1/30"},    // this year
        {"M/d/yy", "/", 1905, 1, 30, "1/30/05"}, // two digits: this century
        {"M/d/yy", "/", 1996, 2, 29, "2/29/96"},
        {"M/d/yy", "/", 1, 1, 1, "1/1/0001"},
        {"dd.MM.yyyy", ".", 1997, 1, 30, "30.1.97"},
        {"dd.MM.yyyy", ".", 1997, 1, 30, "30.01.1997"},
        {"d/M/yy", "-", 1997, 1, 30, "30-1-97"},
        {"yyyy-MM-dd", "-", 1997, 1, 30, "1997-01-30"},
        {"yy/MM/dd", "/", 1997, 1, 30, "97/1/30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.text);
        EXPECT_EQ(TextToDate(c.text, Formats(c.format, c.separator)),
                  MakeDate(c.year, c.month, c.day));
    }
}

TEST(DateText, TextThatIsNoDateIsRefused)
{
    const ClockOverride clock(QDate(1997, 1, 29));
    // Among them are a leap day in a common year, parts missing or left over, a wrong separator,
    // zero for month, day or year, and a five-digit year.
    const char* cases[] = {"",          "abc",       "1/30/97x", "2/29/97",    "13/1/97", "1/32/97",
                           "1//30/97",  "1/30/97/1", "1.30.97",  "1/30/19970", "0/1/97",  "1/0/97",
                           "1/30/0000", "100/1/97",  "30",       "1/30/-97"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            TextToDate(text, IntlFormats());
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid date").arg(text));
        }
    }
}

TEST(DateText, ShownDatesReadBackAsTheSameDate)
{
    const ClockOverride clock(QDate(1997, 1, 29));
    const IntlFormats formats[] = {Formats("M/d/yy", "/"), Formats("dd.MM.yyyy", "."),
                                   Formats("yyyy-MM-dd", "-"), Formats("d/M/yy", "-"),
                                   Formats("yy/MM/dd", "/")};
    // All lie between 1900 and 1999, because the two-digit formats lose the century and the clock
    // of 1997 gives back 19xx: 1900 shows as "00" and reads as 1900.
    const TDateTime dates[] = {MakeDate(1900, 1, 1), MakeDate(1996, 2, 29), MakeDate(1997, 12, 31),
                               MakeDate(1999, 6, 5)};
    for (const auto& f : formats) {
        for (const TDateTime date : dates) {
            SCOPED_TRACE(testing::Message() << f.ShortDateFormat.toStdString() << " " << date);
            EXPECT_EQ(TextToDate(DateToText(date, f), f), date);
        }
    }
}

TEST(DateText, AFourDigitYearFormatKeepsTheCentury)
{
    const ClockOverride clock(QDate(2024, 5, 1));
    IntlFormats f = Formats("M/d/yy", "/");
    EXPECT_EQ(WithFourDigitYear("M/d/yy"), "M/d/yyyy");
    // A quoted yy is literal text and stays, while a single y outside quotes grows to four.
    EXPECT_EQ(WithFourDigitYear("'yy' d.M.y"), "'yy' d.M.yyyy");
    const TDateTime birthday = MakeDate(1952, 3, 15);
    // 1952 is shown as "52", which the clock of 2024 reads as 2052. The widened format below
    // writes all four digits and so keeps the birthday.
    EXPECT_EQ(TextToDate(DateToText(birthday, f), f), MakeDate(2052, 3, 15));
    f.ShortDateFormat = WithFourDigitYear(f.ShortDateFormat);
    EXPECT_EQ(TextToDate(DateToText(birthday, f), f), birthday);
}
