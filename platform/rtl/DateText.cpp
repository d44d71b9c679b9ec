/*
 * Turns dates into text and typed text into dates by formats made of d, m and y runs, quoted
 * literals and "/" for the date separator. DateToText() follows the format exactly, while
 * TextToDate() takes from it just the order of the fields and the characters that may part them.
 * Typed dates may therefore differ from the format in digit counts and in blanks around
 * separators.
 */
#include "rtl/DateText.h"

#include "rtl/Exceptions.h"

#include <QLocale>

namespace rtl {
namespace {

QString Padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The run of one letter starting at i, case ignored.
qsizetype RunLength(const QString& format, qsizetype i)
{
    // i must be inside the format. Case is ignored, so "Mm" is one run of two.
    const QChar c = format[i].toLower();
    qsizetype n = 1;
    while (i + n < format.size() && format[i + n].toLower() == c)
        ++n;
    return n;
}

// The order of day, month and year in a format, as "MDY", "DMY" or "YMD".
QString FieldOrder(const QString& format)
{
    QString order;
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted text is skipped, as a letter d, m or y in a literal is not a field.
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        const QChar field = c.toUpper();
        if (!quoted && (field == u'D' || field == u'M' || field == u'Y') && !order.contains(field))
            order += field;
    }
    // Missing fields are added so that the result has all three letters, which TextToDate() relies
    // on to match letters with numbers. "dd/yy" gives "DYM" and an empty format "MDY".
    for (const QChar field : QStringLiteral("MDY")) {
        if (!order.contains(field))
            order += field;
    }
    return order;
}

// The characters that may part the numbers of a typed date.
QString SeparatorsOf(const IntlFormats& formats)
{
    QString separators = formats.DateSeparator;
    bool quoted = false;
    for (const QChar c : formats.ShortDateFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted || c.isLetterOrNumber() || c.isSpace())
            continue;
        // "/" only stands for DateSeparator, which is in the list from the start. With "." as
        // separator, "d-MM/yyyy" allows "." and "-", but not "/".
        if (c != u'/' && !separators.contains(c))
            separators += c;
    }
    return separators;
}

} // namespace

QString DateToText(TDateTime value, const QString& format, const QString& separator)
{
    // A value that is no valid date, or lies below 1, gives an empty text and no error.
    if (!IsValidDateValue(value) || value < 1)
        return {};
    const QDate date = ToQDate(value);
    // The C locale keeps day and month names English whatever the user's language is.
    const QLocale english = QLocale::c();
    QString text;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype close = format.indexOf(u'\'', i + 1);
            // A quote that is never closed takes the rest of the format as literal text.
            const qsizetype end = close < 0 ? format.size() : close;
            text += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == u'/') {
            text += separator;
            ++i;
            continue;
        }
        const QChar field = c.toLower();
        if (field != u'd' && field != u'm' && field != u'y') {
            text += c;
            ++i;
            continue;
        }
        const qsizetype n = RunLength(format, i);
        i += n;
        if (field == u'd') {
            if (n == 1)
                text += QString::number(date.day());
            else if (n == 2)
                text += Padded(date.day(), 2);
            else
                text += english.dayName(date.dayOfWeek(),
                                        n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else if (field == u'm') {
            if (n == 1)
                text += QString::number(date.month());
            else if (n == 2)
                text += Padded(date.month(), 2);
            else
                text += english.monthName(date.month(),
                                          n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else {
            // For 2005, "y" gives "5", "yy" gives "05" and any longer run "2005".
            text += n <= 2 ? Padded(date.year() % 100, n) : Padded(date.year(), 4);
        }
    }
    return text;
}

QString DateToText(TDateTime value, const IntlFormats& formats)
{
    return DateToText(value, formats.ShortDateFormat, formats.DateSeparator);
}

QString WithFourDigitYear(const QString& format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // The quote itself is copied too, so literals pass through unchanged, including a "y"
        // inside them. "d/m/yy" becomes "d/m/yyyy".
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c.toLower() != u'y') {
            result += c;
            ++i;
            continue;
        }
        const qsizetype n = RunLength(format, i);
        result += QStringLiteral("yyyy");
        i += n;
    }
    return result;
}

TDateTime TextToDate(const QString& text, const IntlFormats& formats)
{
    const auto invalid = [&text] {
        return EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    };
    const QString separators = SeparatorsOf(formats);

    // Numbers with their digit counts, parted by one separator each.
    struct Number {
        int value = 0;
        qsizetype digits = 0;
    };
    QList<Number> numbers;
    const QString s = text.trimmed();
    qsizetype i = 0;
    while (i < s.size()) {
        // Each number after the first needs one separator, with or without blanks around it.
        // "3/4/" fails below because no digit follows its last separator.
        if (!numbers.isEmpty()) {
            while (i < s.size() && s[i].isSpace())
                ++i;
            if (i >= s.size() || !separators.contains(s[i]))
                throw invalid();
            ++i;
            while (i < s.size() && s[i].isSpace())
                ++i;
        }
        Number number;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            number.value = number.value * 10 + (s[i].unicode() - u'0');
            // The limit of four digits also keeps the value from overflowing: it never passes
            // 9999.
            if (++number.digits > 4)
                throw invalid();
            ++i;
        }
        if (number.digits == 0 || numbers.size() == 3)
            throw invalid();
        numbers.append(number);
    }

    // With the format "dd.MM.yyyy" the order is "DMY"; for "3.4" the Y is removed and "DM" reads
    // day 3, month 4 of the current year. After these checks there are as many letters as numbers,
    // so numbers[k] below stays in range.
    QString order = FieldOrder(formats.ShortDateFormat);
    if (numbers.size() == 2)
        order.remove(u'Y');
    else if (numbers.size() != 3)
        throw invalid();

    int year = SplitDate(TodaysDate()).Year;
    int month = 0;
    int day = 0;
    for (qsizetype k = 0; k < order.size(); ++k) {
        const Number& n = numbers[k];
        if (order[k] == u'Y') {
            year = n.value;
            // One or two digits mean a year of the current century: when today is in 2024, 2024 /
            // 100 * 100 is 2000 and "99" becomes 2099. Three or four digits are taken as they
            // stand.
            if (n.digits <= 2)
                year += SplitDate(TodaysDate()).Year / 100 * 100;
        } else {
            if (n.digits > 2)
                throw invalid();
            (order[k] == u'M' ? month : day) = n.value;
        }
    }
    // An EConvertError from MakeDate() is replaced by one that quotes the text as typed, so the
    // caller sees the same message for each kind of bad input.
    try {
        return MakeDate(year, month, day);
    } catch (const EConvertError&) {
        throw invalid();
    }
}

} // namespace rtl
