/*
 * Converts date values to and from QDate by a fixed day offset and leaves the calendar rules to
 * QDate. Values are floored before use, so the time of day does not affect the date and negative
 * values go to the earlier day. Today's date comes from one shared, replaceable source, which
 * ClockOverride swaps for its own lifetime.
 */
#include "DateTime.h"

#include "Exceptions.h"

#include <cmath>

namespace rtl {
namespace {

// Julian day number of 31 December of year 0, so that 1 January of year 1 is day 1.
constexpr qint64 JulianDayBeforeYearOne = 1721425;

std::function<QDate()>& TodaySource()
{
    static std::function<QDate()> source = [] { return QDate::currentDate(); };
    return source;
}

} // namespace

TDateTime MakeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return FromQDate(QDate(year, month, day));
}

QDate ToQDate(TDateTime value)
{
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(value)) + JulianDayBeforeYearOne);
}

TDateTime FromQDate(const QDate& date)
{
    return static_cast<TDateTime>(date.toJulianDay() - JulianDayBeforeYearOne);
}

bool IsValidDateValue(TDateTime value)
{
    const QDate d = ToQDate(value);
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

DateParts SplitDate(TDateTime value)
{
    const QDate d = ToQDate(value);
    if (!d.isValid() || d.year() < 1)
        return {};
    return {d.year(), d.month(), d.day()};
}

int WeekdayOf(TDateTime value)
{
    // Day 1 (1 January of year 1) was a Monday.
    const auto days = static_cast<qint64>(std::floor(value));
    // The added 7 keeps the result in 0 to 6 before day 1, since % keeps the dividend's sign: day
    // 0 gives -1, then 6, a Sunday.
    const qint64 mondayBased = ((days - 1) % 7 + 7) % 7; // 0 = Monday
    return static_cast<int>((mondayBased + 1) % 7) + 1;
}

TDateTime SundayOf(TDateTime value)
{
    const double day = std::floor(value);
    return day - WeekdayOf(day) + 1;
}

TDateTime TodaysDate()
{
    return FromQDate(TodaySource()());
}

// Overrides can nest: each keeps the source it replaced, so they must end in reverse order of
// creation.
ClockOverride::ClockOverride(QDate today) : m_previous(TodaySource())
{
    TodaySource() = [today] { return today; };
}

ClockOverride::~ClockOverride()
{
    TodaySource() = m_previous;
}

} // namespace rtl
