#pragma once
// Date values: a double whose whole part counts days with 1 January of year 1 as day 1
// (proleptic Gregorian) and whose fraction is the time of day.
#include <QDate>

#include <functional>

namespace rtl {

using TDateTime = double;

struct DateParts {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

// Raises EConvertError "Invalid argument to date encode" for a date that does not exist.
TDateTime MakeDate(int year, int month, int day);
DateParts SplitDate(TDateTime value);
// 1 = Sunday ... 7 = Saturday.
int WeekdayOf(TDateTime value);
// The Sunday of the value's week (the value itself on a Sunday), as a whole day.
TDateTime SundayOf(TDateTime value);

QDate ToQDate(TDateTime value);
TDateTime FromQDate(const QDate& date);
bool IsValidDateValue(TDateTime value);

// Today's date, whole days. Tests put a fixed clock in place; the program uses the real one.
TDateTime TodaysDate();

class ClockOverride {
public:
    explicit ClockOverride(QDate today);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    std::function<QDate()> m_previous;
};

} // namespace rtl
