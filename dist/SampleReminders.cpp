// The sample's reminders: one record for the first of every month of the sample's span
// (what Reminders By Month shows) and one for each feast of the church year in it.
#include "SampleParts.h"

#include <map>

namespace dist::sample {
namespace {

// Easter Sunday of a Gregorian year (the anonymous Gregorian computus).
QDate EasterSunday(int year)
{
    // The steps yield the number of days from 22 March to Easter. For 2026, a = 12, b = 20 and c =
    // 26 lead to h = 12, l = 2 and m = 0.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // 114 is 3 * 31 + 21, so a sum of zero days means month 3, day 22. For 2026 the total is 128:
    // 128 / 31 gives month 4, and 128 % 31 + 1 gives day 5, so 5 April.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

// The fourth Sunday before Christmas.
QDate FirstSundayOfAdvent(int year)
{
    const QDate christmas(year, 12, 25);
    const int daysBack = christmas.dayOfWeek() % 7; // Qt: 7 = Sunday
    // In 2026 Christmas is a Friday, so 5 + 21 days back gives 29 November. When Christmas is
    // itself a Sunday, daysBack is 0 and the extra 7 is needed, or the result would be the third
    // Sunday before it.
    return christmas.addDays(-daysBack - 21 - (daysBack == 0 ? 7 : 0));
}

// January to December, indexed by month number minus one.
constexpr const char* MonthNotes[12] = {
    "Annual reports due in the office by the 15th.\r\nAnnual meeting after worship on the last "
    "Sunday.",
    "Valentine potluck in the fellowship hall.\r\nOrder the Easter lilies.",
    "Lenten soup suppers Wednesdays 6:00 p.m.",
    "Spring cleaning of the grounds, Saturday 9:00 a.m.",
    "Mother's Day carnations: ask the florist.\r\nConfirmation class photographs.",
    "Vacation Bible school registration opens.\r\nGraduates' Sunday: collect names.",
    "Summer worship at 9:30 a.m. only.\r\nCheck the air conditioning before the heat.",
    "Back-to-school backpack drive.\r\nSunday School teachers' planning meeting.",
    "Rally Day and Sunday School starts again.\r\nChoir resumes Wednesday rehearsals.",
    "Stewardship letters go out.\r\nFall fair: sign-up sheets in the narthex.",
    "Thanksgiving food baskets: collect by the 20th.\r\nCouncil drafts next year's budget.",
    "Christmas Eve services 5:00 and 11:00 p.m.\r\nPoinsettia orders due by the 10th.",
};

} // namespace

void AddReminders(SampleChurch& church)
{
    // Keyed by date so that a feast falling on the first of a month shares one record with that
    // month's notes, and so that the records come out in date order.
    std::map<QDate, QString> notes;
    auto add = [&notes](const QDate& date, const QString& text) {
        // The lookup creates an empty note for a new date; later texts for the same date follow on
        // a new line.
        QString& note = notes[date];
        note = note.isEmpty() ? text : note + QStringLiteral("\r\n") + text;
    };
    const QString standing = QStringLiteral(
        "Newsletter articles due the 20th.\r\nCouncil meets the second Tuesday, 7:00 p.m.");
    // Starts on the first of the month, even if that is before SampleFirstSunday. Staying on day 1
    // means addMonths never has to shorten a date.
    for (QDate month(SampleFirstSunday.year(), SampleFirstSunday.month(), 1);
         month <= SampleLastSunday; month = month.addMonths(1))
        add(month,
            QString::fromLatin1(MonthNotes[month.month() - 1]) + QStringLiteral("\r\n") + standing);

    // Runs by whole calendar years; the feast dates are not compared with the first and last
    // Sunday.
    for (int year = SampleFirstSunday.year(); year <= SampleLastSunday.year(); ++year) {
        const QDate easter = EasterSunday(year);
        // The movable feasts are counted from Easter: with Easter on 5 April 2026, 46 days back is
        // 18 February and 49 days on is 24 May.
        add(easter.addDays(-46), QStringLiteral("Ash Wednesday service 7:00 p.m."));
        add(easter.addDays(-7),
            QStringLiteral("Palm Sunday: palms delivered Saturday.\r\nChildren's procession."));
        add(easter.addDays(-3), QStringLiteral("Maundy Thursday communion 7:00 p.m."));
        add(easter, QStringLiteral("Easter Sunday: sunrise service 6:30 a.m., breakfast 7:30 "
                                   "a.m.\r\nFestival worship 10:45 a.m."));
        add(easter.addDays(49), QStringLiteral("Pentecost: wear red.\r\nConfirmation Sunday."));
        add(FirstSundayOfAdvent(year),
            QStringLiteral("First Sunday of Advent: hanging of the greens after worship."));
        add(QDate(year, 12, 24),
            QStringLiteral("Christmas Eve: candles and ushers for both services."));
    }
    for (const auto& [date, text] : notes)
        church.Reminders.push_back({date, text});
}

} // namespace dist::sample
