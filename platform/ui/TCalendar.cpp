/*
 * Paints one month as a grid and lets the user pick a day by mouse or arrow keys. The date setters
 * filter their input and meet in ChangeTo, which checks the whole date, stores it, repaints and
 * fires OnChange; the constructor fills the fields directly and so fires nothing. Painting and hit
 * testing both build on FirstColumn, so they agree on which cell holds which day.
 */
#include "ui/TCalendar.h"

#include <QDate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace ui {

namespace {
constexpr int Columns = 7;
constexpr int Rows = 7; // the day names and six weeks
const char* const DayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
} // namespace

class CalendarWidget : public QWidget {
public:
    explicit CalendarWidget(QWidget* parent) : QWidget(parent)
    {
        // Lets the widget take the focus by click or Tab; without it no arrow keys would arrive.
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }
    const TCalendar* Calendar = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The pointer is set only after the widget has been constructed.
        if (!Calendar)
            return;
        QPainter painter(this);
        Calendar->Paint(painter);
    }
};

TCalendar::TCalendar(TWinControl* parent)
    : TWinControl(parent, new CalendarWidget(detail::ContainerOf(parent)))
{
    static_cast<CalendarWidget*>(Widget())->Calendar = this;
    const rtl::DateParts today = rtl::SplitDate(rtl::TodaysDate());
    m_year = today.Year;
    m_month = today.Month;
    m_day = today.Day;
    SetBounds(0, 0, 320, 120);
    Describe();
}

rtl::TDateTime TCalendar::CalendarDate() const
{
    return rtl::MakeDate(m_year, m_month, m_day);
}

void TCalendar::SetCalendarDate(rtl::TDateTime date)
{
    const rtl::DateParts parts = rtl::SplitDate(date);
    if (parts.Year == m_year && parts.Month == m_month && parts.Day == m_day)
        return;
    ChangeTo(parts.Year, parts.Month, parts.Day);
}

void TCalendar::SetYear(int year)
{
    if (year == m_year || year < 1)
        return;
    ChangeTo(year, m_month, m_day);
}

void TCalendar::SetMonth(int month)
{
    if (month == m_month || month < 1 || month > 12)
        return;
    // The day is kept, not clipped: on 31 January, asking for month 2 raises in ChangeTo and the
    // date stays 31 January.
    ChangeTo(m_year, month, m_day);
}

void TCalendar::SetDay(int day)
{
    if (day == m_day || day < 1 || day > DaysInMonth())
        return;
    ChangeTo(m_year, m_month, day);
}

void TCalendar::ChangeTo(int year, int month, int day)
{
    // Raises EConvertError for a date that does not exist, before anything changes.
    rtl::MakeDate(year, month, day);
    m_year = year;
    m_month = month;
    m_day = day;
    Describe();
    Repaint();
    Fire(OnChange, this);
}

// The days are painted, not widgets, so assistive technology gets the chosen date as text, such as
// 2024-02-29.
void TCalendar::Describe()
{
    Widget()->setAccessibleDescription(QDate(m_year, m_month, m_day).toString(Qt::ISODate));
}

int TCalendar::DaysInMonth() const
{
    return QDate(m_year, m_month, 1).daysInMonth();
}

void TCalendar::SetStartOfWeek(int day)
{
    // The second modulo brings negative values into 0 to 6: -1 becomes (-1 + 7) % 7 = 6, Saturday,
    // and 8 becomes 1, Monday.
    m_startOfWeek = ((day % 7) + 7) % 7;
    Repaint();
}

int TCalendar::FirstColumn() const
{
    const int weekday = rtl::WeekdayOf(rtl::MakeDate(m_year, m_month, 1)) - 1; // 0 = Sunday
    // Adding 7 keeps the result from going negative. A month that starts on Sunday (0) in weeks
    // from Monday (1) begins in column (0 - 1 + 7) % 7 = 6.
    return (weekday - m_startOfWeek + 7) % 7;
}

TRect TCalendar::DayRect(int day) const
{
    if (day < 1 || day > DaysInMonth())
        return {};
    // Cells count from 0 at the top left, below the row of day names. With a first column of 2,
    // day 10 is cell 11, which is column 4 of row 2.
    const int cell = FirstColumn() + day - 1;
    const int column = cell % Columns;
    const int row = 1 + cell / Columns;
    // Multiplying before dividing spreads the leftover pixels: at a width of 320 the columns start
    // at 0, 45, 91, 137 and so on. Each right edge equals the next left edge, so no gaps appear.
    const int left = column * Width() / Columns;
    const int right = (column + 1) * Width() / Columns;
    const int top = row * Height() / Rows;
    const int bottom = (row + 1) * Height() / Rows;
    return TRect{left, top, right, bottom};
}

int TCalendar::DayAt(int x, int y) const
{
    if (Width() <= 0 || Height() <= 0 || x < 0 || y < 0)
        return 0;
    // The sizes were checked above because they are divisors here. At a width of 320, x = 100
    // gives 700 / 320, column 2.
    const int column = x * Columns / Width();
    const int row = y * Rows / Height();
    if (row < 1 || row >= Rows || column >= Columns)
        return 0;
    const int day = (row - 1) * Columns + column - FirstColumn() + 1;
    // Blank cells fall outside the month's range: with a first column of 2, the top left cell
    // gives 0 + 0 - 2 + 1 = -1, and so no day.
    return day >= 1 && day <= DaysInMonth() ? day : 0;
}

void TCalendar::Paint(QPainter& painter) const
{
    const QPalette palette = Widget()->palette();
    painter.setFont(Widget()->font());
    painter.setPen(palette.color(QPalette::Mid));
    for (int c = 1; c < Columns; ++c)
        painter.drawLine(c * Width() / Columns, 0, c * Width() / Columns, Height());
    for (int r = 1; r < Rows; ++r)
        painter.drawLine(0, r * Height() / Rows, Width(), r * Height() / Rows);
    for (int c = 0; c < Columns; ++c) {
        const QRect cell(c * Width() / Columns, 0, Width() / Columns, Height() / Rows);
        painter.fillRect(cell.adjusted(0, 0, -1, -1), palette.color(QPalette::Button));
        painter.setPen(palette.color(QPalette::ButtonText));
        // The names rotate with the start of the week: with 1, column 0 shows Mon and column 6
        // shows name (6 + 1) % 7 = 0, Sun.
        painter.drawText(cell, Qt::AlignCenter,
                         QString::fromLatin1(DayNames[(c + m_startOfWeek) % 7]));
    }
    for (int day = 1; day <= DaysInMonth(); ++day) {
        const TRect r = DayRect(day);
        const QRect cell(r.Left, r.Top, r.Width(), r.Height());
        if (day == m_day) {
            // The inset of one pixel leaves the grid lines around the chosen day visible.
            painter.fillRect(cell.adjusted(1, 1, -1, -1), palette.color(QPalette::Highlight));
            painter.setPen(palette.color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette.color(QPalette::Text));
        }
        painter.drawText(cell, Qt::AlignCenter, QString::number(day));
    }
}

bool TCalendar::WidgetEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int day = DayAt(mouse->position().toPoint().x(), mouse->position().toPoint().y());
            if (day > 0)
                RunFromQt([this, day] {
                    // Picking the day already chosen changes nothing, yet OnClick still runs. It
                    // is fired here on the press, since ClicksOnMouseRelease returns false and
                    // TControl then fires none on release.
                    SetDay(day);
                    Fire(OnClick, this);
                });
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Left    ? -1
                         : key == Qt::Key_Right ? 1
                         : key == Qt::Key_Up    ? -7
                         : key == Qt::Key_Down  ? 7
                                                : 0;
        if (step != 0) {
            // The keys stay within the month: from day 3, Up asks for day -4, which SetDay
            // ignores. The key counts as handled even then, so Qt does not pass it on.
            RunFromQt([this, step] { SetDay(m_day + step); });
            return true;
        }
    }
    return TWinControl::WidgetEvent(event);
}

} // namespace ui
