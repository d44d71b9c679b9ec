/*
 * Checks dates kept as plain day numbers, with day 1 on January 1 of year 1. MakeDate and
 * SplitDate are tested as inverses on the same table, and WeekdayOf and SundayOf work on the
 * number alone. The last test shows that today's date follows the clock override.
 */
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// weekday runs from 1 for Sunday to 7 for Saturday.
struct DateCase {
    int year, month, day;
    double value;
    int weekday;
};

} // namespace

TEST(DateValues, KnownDaysHaveTheirNumbersAndWeekdays)
{
    // The weekday follows from the number as value mod 7 plus 1: 729054 leaves 4, which gives 5, a
    // Thursday.
    const DateCase cases[] = {
        {1, 1, 1, 1, 2}, // a Monday
        {1, 1, 2, 2, 3},           {1, 12, 31, 365, 2}, {2, 1, 1, 366, 3},
        {1899, 12, 30, 693594, 7}, // the zero day of OLE dates, a Saturday
        {1997, 1, 30, 729054, 5},  // Thursday
        {1997, 1, 26, 729050, 1},  // its Sunday
        {2000, 2, 29, 730179, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        EXPECT_EQ(MakeDate(c.year, c.month, c.day), c.value);
        EXPECT_EQ(WeekdayOf(c.value), c.weekday);
        const auto parts = SplitDate(c.value);
        EXPECT_EQ(parts.Year, c.year);
        EXPECT_EQ(parts.Month, c.month);
        EXPECT_EQ(parts.Day, c.day);
    }
}

TEST(DateValues, ImpossibleDatesAreRefused)
{
    // 1900 is no leap year, as it divides by 100 but not by 400. Years outside 1 to 9999 are
    // refused too.
    const int cases[][3] = {{1997, 2, 29}, {1900, 2, 29}, {1997, 13, 1}, {1997, 0, 1},
                            {1997, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {1997, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << '-' << c[1] << '-' << c[2]);
        try {
            MakeDate(c[0], c[1], c[2]);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Invalid argument to date encode");
        }
    }
}

TEST(DateValues, NewYearsEveAndLeapDayStepIntoTheNextDay)
{
    EXPECT_EQ(MakeDate(1996, 12, 31) + 1, MakeDate(1997, 1, 1));
    EXPECT_EQ(MakeDate(1996, 2, 28) + 1, MakeDate(1996, 2, 29));
    EXPECT_EQ(MakeDate(1997, 2, 28) + 1, MakeDate(1997, 3, 1));
}

TEST(DateValues, SundayOfAWeekIsTheDayMinusItsWeekdayPlusOne)
{
    // 729054 - 5 + 1 = 729050. A Sunday gives itself, and February 1, a Saturday, goes back six
    // days into January.
    EXPECT_EQ(SundayOf(MakeDate(1997, 1, 30)), MakeDate(1997, 1, 26));
    EXPECT_EQ(SundayOf(MakeDate(1997, 1, 26)), MakeDate(1997, 1, 26));
    EXPECT_EQ(SundayOf(MakeDate(1997, 2, 1)), MakeDate(1997, 1, 26));
}

TEST(DateValues, TodayComesFromTheClockTestsSet)
{
    const ClockOverride clock(QDate(1997, 1, 29));
    EXPECT_EQ(TodaysDate(), MakeDate(1997, 1, 29));
}
