/*
 * Checks the date rules, the day cells and the change event of the calendar. The fixture places
 * one on a form and counts its OnChange calls in Changes. StartOn sets a date and clears the
 * count, so a test sees only the changes it causes itself, and Shown reads the date back. The
 * tests that click show the form first.
 */
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TCalendar.h"
#include "ui/TForm.h"

#include <QDate>

namespace {

using testsupport::UiTest;

enum class Part { Year, Month, Day };

// One call of a setter and its outcome. When expected equals start, the value was ignored or
// refused, and raises tells which of the two.
struct SetterCase {
    const char* what;
    QDate start;
    Part part;
    int value;
    QDate expected;
    bool raises;
};

class CalendarTest : public UiTest {
protected:
    CalendarTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(260, 130);
        Calendar = new ui::TCalendar(Form);
        Calendar->SetBounds(8, 8, 241, 112);
        Calendar->OnChange = [this](ui::TObject*) { ++Changes; };
    }
    void StartOn(QDate date)
    {
        Calendar->SetCalendarDate(rtl::FromQDate(date));
        // Cleared after the date is set, so that a change reported by this step does not count.
        Changes = 0;
    }
    QDate Shown() const { return QDate(Calendar->Year(), Calendar->Month(), Calendar->Day()); }

    ui::TForm* Form = nullptr;
    ui::TCalendar* Calendar = nullptr;
    int Changes = 0;
};

TEST_F(CalendarTest, SettersIgnoreUnchangedOrOutOfRangeValuesAndRefuseDatesThatDoNotExist)
{
    // Values differ in how they fail: year 0 is ignored while year 10000 raises, and day 31 in
    // April is ignored while going from 31 March to month 4 raises, because the setter for the
    // month keeps the day.
    const SetterCase cases[] = {
        {"leap day into a common year", {1996, 2, 29}, Part::Year, 1997, {1996, 2, 29}, true},
        {"leap day into a leap year", {1996, 2, 29}, Part::Year, 2000, {2000, 2, 29}, false},
        {"same year", {1997, 3, 15}, Part::Year, 1997, {1997, 3, 15}, false},
        {"year 0", {1997, 3, 15}, Part::Year, 0, {1997, 3, 15}, false},
        {"year 10000", {1997, 3, 15}, Part::Year, 10000, {1997, 3, 15}, true},
        {"31 March to April", {1997, 3, 31}, Part::Month, 4, {1997, 3, 31}, true},
        {"31 March to May", {1997, 3, 31}, Part::Month, 5, {1997, 5, 31}, false},
        {"month 13", {1997, 3, 31}, Part::Month, 13, {1997, 3, 31}, false},
        {"month 0", {1997, 3, 31}, Part::Month, 0, {1997, 3, 31}, false},
        {"same month", {1997, 3, 31}, Part::Month, 3, {1997, 3, 31}, false},
        {"day 31 of April", {1997, 4, 30}, Part::Day, 31, {1997, 4, 30}, false},
        {"day 0", {1997, 4, 30}, Part::Day, 0, {1997, 4, 30}, false},
        {"day 15", {1997, 4, 30}, Part::Day, 15, {1997, 4, 15}, false},
    };
    for (const SetterCase& c : cases) {
        StartOn(c.start);
        // OnChange must run once exactly when the date moves: 31 March to May gives 31 May and one
        // change, the same year gives none.
        const bool changes = c.expected != c.start;
        try {
            switch (c.part) {
            case Part::Year:
                Calendar->SetYear(c.value);
                break;
            case Part::Month:
                Calendar->SetMonth(c.value);
                break;
            case Part::Day:
                Calendar->SetDay(c.value);
                break;
            }
            // Reached only when the setter did not throw.
            EXPECT_FALSE(c.raises) << c.what;
        } catch (const rtl::EConvertError& error) {
            EXPECT_TRUE(c.raises) << c.what;
            EXPECT_EQ(error.Message(), QStringLiteral("Invalid argument to date encode")) << c.what;
        }
        // Checked after a refusal too: a setter that throws must leave the old date and report no
        // change.
        EXPECT_EQ(Shown(), c.expected) << c.what;
        EXPECT_EQ(Changes, changes ? 1 : 0) << c.what;
    }
}

TEST_F(CalendarTest, StartsOnTodaysDate)
{
    // The clock must be set before the calendar is built, since the date is taken then. The
    // fixture's own calendar already exists and is no use here.
    rtl::ClockOverride clock(QDate(1997, 1, 30));
    ui::TCalendar calendar(Form);
    EXPECT_EQ(calendar.Year(), 1997);
    EXPECT_EQ(calendar.Month(), 1);
    EXPECT_EQ(calendar.Day(), 30);
}

TEST_F(CalendarTest, WeeksRunFromSunday)
{
    StartOn(QDate(1997, 2, 10));
    const ui::TRect first = Calendar->DayRect(1);  // a Saturday
    const ui::TRect second = Calendar->DayRect(2); // the Sunday after
    // February 1997 starts in the seventh column. The sixth begins at about 241 * 5 / 7 = 172, so
    // a left edge beyond that leaves only the last one.
    EXPECT_GT(first.Left, Calendar->Width() * 5 / 7);
    EXPECT_EQ(second.Left, 0);
    EXPECT_GT(second.Top, first.Top);
    // DayAt() is the reverse of DayRect(): a point two pixels inside the cell gives its day again.
    EXPECT_EQ(Calendar->DayAt(second.Left + 2, second.Top + 2), 2);
}

TEST_F(CalendarTest, ClickOnADaySetsTheDayAndRunsOnChange)
{
    StartOn(QDate(1997, 1, 30));
    Form->ShowForm();
    testsupport::ClickCalendarDay(*Calendar, 12);
    EXPECT_EQ(Shown(), QDate(1997, 1, 12));
    EXPECT_EQ(Changes, 1);
    // The day is already 12, so this click reports nothing and the count stays at 1.
    testsupport::ClickCalendarDay(*Calendar, 12);
    EXPECT_EQ(Changes, 1);
}

TEST_F(CalendarTest, ErrorInOnChangeAfterAClickShowsTheErrorBox)
{
    StartOn(QDate(1997, 1, 30));
    Form->ShowForm();
    Calendar->OnChange = [](ui::TObject*) {
        throw rtl::EDatabaseError(
            QStringLiteral("Cannot perform this operation on a closed dataset"));
    };
    Dialogs.ExpectErrorBox(QStringLiteral("Cannot perform this operation on a closed dataset."));
    testsupport::ClickCalendarDay(*Calendar, 3);
    // The day is set before OnChange runs, so it stays at 3 although the handler threw.
    EXPECT_EQ(Calendar->Day(), 3);
}

} // namespace
