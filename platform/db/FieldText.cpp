/*
 * Turns dates, money and numbers into text and back, asking for the current formats on each call
 * and leaving most of the work to the rtl helpers. The display functions follow the formats as
 * they are set, while the edit functions give plainer text that DateFromText and MoneyFromText can
 * read back.
 */
#include "db/FieldText.h"

#include "os/IntlSettings.h"
#include "rtl/DateText.h"
#include "rtl/MoneyText.h"

#include <cmath>

namespace db {

QString DateDisplayText(rtl::TDateTime days)
{
    return rtl::DateToText(days, os::CurrentIntlFormats());
}

QString DateEditText(rtl::TDateTime days)
{
    const rtl::IntlFormats formats = os::CurrentIntlFormats();
    // Four digits keep the century: with two, 1897 and 1997 would both end in 97.
    return rtl::DateToText(days, rtl::WithFourDigitYear(formats.ShortDateFormat),
                           formats.DateSeparator);
}

rtl::TDateTime DateFromText(const QString& text)
{
    return rtl::TextToDate(text, os::CurrentIntlFormats());
}

QString MoneyDisplayText(double amount)
{
    return rtl::MoneyToText(amount, os::CurrentIntlFormats());
}

QString MoneyEditText(double amount)
{
    const rtl::IntlFormats formats = os::CurrentIntlFormats();
    // The digit count is held to 0 to 15. With 2 digits and a comma as separator, 12.5 becomes
    // "12,50".
    QString text = QString::number(amount, 'f', std::clamp(formats.CurrencyDigits, 0, 15));
    if (formats.DecimalSeparator != QStringLiteral("."))
        text.replace(QLatin1Char('.'), formats.DecimalSeparator);
    return text;
}

QString NumberText(double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    QString text = QString::number(value, 'g', 15);
    const rtl::IntlFormats formats = os::CurrentIntlFormats();
    if (formats.DecimalSeparator != QStringLiteral("."))
        text.replace(QLatin1Char('.'), formats.DecimalSeparator);
    return text;
}

double MoneyFromText(const QString& text)
{
    return rtl::TextToMoney(text, os::CurrentIntlFormats());
}

} // namespace db
