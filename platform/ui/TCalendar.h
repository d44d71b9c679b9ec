#pragma once
// A month calendar: the days of one month in weeks, from Sunday unless StartOfWeek says
// otherwise. It starts on today's date. The Year, Month and Day setters ignore a value that is
// unchanged or out of range (a year below 1, a month outside 1 to 12, a day below 1 or beyond
// the current month's days), build the new date first and raise EConvertError "Invalid
// argument to date encode" when it does not exist (the date stays), and otherwise change the
// date, repaint and run OnChange. A click on a day sets the day the same way.
#include "rtl/DateTime.h"
#include "ui/TWinControl.h"

class QPainter;

namespace ui {

class TCalendar : public TWinControl {
public:
    explicit TCalendar(TWinControl* parent);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);

    rtl::TDateTime CalendarDate() const;
    // Runs OnChange when the date changes.
    void SetCalendarDate(rtl::TDateTime date);

    // 0 = Sunday ... 6 = Saturday: the first column.
    int StartOfWeek() const { return m_startOfWeek; }
    void SetStartOfWeek(int day);

    // The cell of a day of the month shown, in the control's pixels (empty for no such day).
    TRect DayRect(int day) const;
    // The day under a point, 0 for none.
    int DayAt(int x, int y) const;

    TNotifyEvent OnChange;

protected:
    bool WidgetEvent(QEvent* event) override;
    bool ClicksOnMouseRelease() const override { return false; }

private:
    friend class CalendarWidget;
    void ChangeTo(int year, int month, int day);
    int DaysInMonth() const;
    int FirstColumn() const;
    void Paint(QPainter& painter) const;
    void Describe();

    int m_year;
    int m_month;
    int m_day;
    int m_startOfWeek = 0;
};

} // namespace ui
