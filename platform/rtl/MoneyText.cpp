/*
 * Turns amounts into currency text and typed text back into amounts. MoneyToText works on decimal
 * digits: the amount becomes a rounded digit string, is grouped by thousands, and is then combined
 * with the currency string and sign by the format codes. TextToMoney peels signs and currency off
 * both ends, splits the rest at the decimal separator and checks each part before converting it.
 * Input that does not fit raises EConvertError.
 */
#include "rtl/MoneyText.h"

#include "rtl/Exceptions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace rtl {
namespace {

// The digits of |amount| rounded to `decimals` places, without separators: whole part and
// fraction.
struct DecimalDigits {
    QString whole;
    QString fraction;
};

// Rounds on the digit string instead of the double, so 1234.565, which binary cannot hold exactly,
// still rounds as written. With 2 decimals the digits are 123456500000000, the exponent is 3 and
// kept is 6; the digit at index 6 is 5, so 123456 becomes 123457, giving "1234" and "57".
DecimalDigits RoundedDigits(double amount, int decimals)
{
    // 15 significant digits first, then halves away from zero at the last place kept.
    const QString scientific = QString::number(std::fabs(amount), 'e', 14); // d.dddddddddddddde+XX
    QString digits = scientific.left(1) + scientific.mid(2, 14);
    const int exponent = scientific.mid(scientific.indexOf(u'e') + 1).toInt();
    qsizetype kept = exponent + 1 + decimals; // digits left of the cut
    // The first significant digit lies at least two places past the last one kept, so nothing can
    // round up: 0.0004 with 2 decimals has kept -1.
    if (kept < 0)
        return {QStringLiteral("0"), QString(decimals, u'0')};
    if (kept < digits.size()) {
        const bool up = digits[kept] >= u'5';
        digits.truncate(kept);
        if (up) {
            qsizetype i = digits.size() - 1;
            while (i >= 0 && digits[i] == u'9')
                digits[i--] = u'0';
            if (i >= 0)
                digits[i] = QChar(digits[i].unicode() + 1);
            else {
                // The carry ran off the front, so the number gains a digit, and kept must grow
                // with it to hold the cut between whole and fraction in place: 9.999 becomes 1000,
                // read as "10" and "00".
                digits.prepend(u'1');
                ++kept;
            }
        }
    } else {
        // Places past the 15 significant digits are filled with zeros.
        digits += QString(kept - digits.size(), u'0');
    }
    // digits now holds `kept` digits: the whole part and `decimals` fraction digits.
    QString whole = digits.left(kept - decimals);
    QString fraction = digits.mid(kept - decimals);
    if (fraction.size() < decimals)
        fraction = QString(decimals - fraction.size(), u'0') + fraction;
    while (whole.size() > 1 && whole[0] == u'0')
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return {whole, fraction};
}

QString Grouped(const QString& whole, const QString& separator)
{
    QString text;
    const qsizetype n = whole.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The number of digits still to come decides, so groups count from the right: 1234567 gets
        // a separator before the 2 and before the 5.
        if (i > 0 && (n - i) % 3 == 0)
            text += separator;
        text += whole[i];
    }
    return text;
}

QString Positive(const QString& number, const QString& currency, int placement)
{
    switch (placement) {
    case 1:
        return number + currency;
    case 2:
        return currency + u' ' + number;
    case 3:
        return number + u' ' + currency;
    // Takes code 0 and also any code outside 0 to 3.
    default:
        return currency + number;
    }
}

QString Negative(const QString& n, const QString& c, int format)
{
    switch (format) {
    case 1:
        return u'-' + c + n;
    case 2:
        return c + u'-' + n;
    case 3:
        return c + n + u'-';
    case 4:
        return u'(' + n + c + u')';
    case 5:
        return u'-' + n + c;
    case 6:
        return n + u'-' + c;
    case 7:
        return n + c + u'-';
    case 8:
        return u'-' + n + u' ' + c;
    case 9:
        return u'-' + c + u' ' + n;
    case 10:
        return n + u' ' + c + u'-';
    case 11:
        return c + u' ' + n + u'-';
    case 12:
        return c + QStringLiteral(" -") + n;
    case 13:
        return n + QStringLiteral("- ") + c;
    case 14:
        return QStringLiteral("(") + c + u' ' + n + u')';
    case 15:
        return u'(' + n + u' ' + c + u')';
    default:
        return u'(' + c + n + u')';
    }
}

} // namespace

QString MoneyToText(double amount, const IntlFormats& formats)
{
    if (!std::isfinite(amount))
        return QString::number(amount);
    const int decimals = std::clamp(formats.CurrencyDigits, 0, 15);
    const DecimalDigits digits = RoundedDigits(amount, decimals);
    QString number = Grouped(digits.whole, formats.ThousandSeparator);
    if (decimals > 0)
        number += formats.DecimalSeparator + digits.fraction;
    // True for an empty part too, so without decimals the whole part alone decides. With the
    // default formats -0.004 shows as "$0.00", not "($0.00)".
    const auto onlyZeros = [](const QString& part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c == u'0'; });
    };
    // An amount that rounds to nothing shows no sign.
    const bool zero = onlyZeros(digits.whole) && onlyZeros(digits.fraction);
    if (amount < 0 && !zero)
        return Negative(number, formats.CurrencyString, formats.NegCurrFormat);
    return Positive(number, formats.CurrencyString, formats.CurrencyFormat);
}

double TextToMoney(const QString& text, const IntlFormats& formats)
{
    const auto invalid = [&text] {
        return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    QString s = text.trimmed();
    bool negative = false;
    if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    // Signs and the currency string, before and after the number, in any order.
    const QString& currency = formats.CurrencyString;
    // A pass strips one item and trims, until neither end matches. Parentheses already count as
    // the minus, so "(-5)" raises just as "--5" does. The currency string is taken once; a second
    // one stays in s and fails the digit check. "($1,234.50)" ends up as "1,234.50" with negative
    // set.
    bool changed = true;
    bool sawCurrency = false;
    while (changed && !s.isEmpty()) {
        changed = false;
        if (s.front() == u'-' || s.back() == u'-') {
            if (negative)
                throw invalid();
            negative = true;
            s = (s.front() == u'-' ? s.mid(1) : s.chopped(1)).trimmed();
            changed = true;
        } else if (s.front() == u'+') {
            s = s.mid(1).trimmed();
            changed = true;
        } else if (!currency.isEmpty() && !sawCurrency
                   && s.startsWith(currency, Qt::CaseInsensitive)) {
            s = s.mid(currency.size()).trimmed();
            sawCurrency = changed = true;
        } else if (!currency.isEmpty() && !sawCurrency
                   && s.endsWith(currency, Qt::CaseInsensitive)) {
            s.chop(currency.size());
            s = s.trimmed();
            sawCurrency = changed = true;
        }
    }

    // Whole digits (thousand separators between groups of three allowed), then the fraction.
    const QString decimal =
        formats.DecimalSeparator.isEmpty() ? QStringLiteral(".") : formats.DecimalSeparator;
    qsizetype point = s.indexOf(decimal);
    // A "." typed instead of the configured separator is accepted unless it groups thousands: with
    // "," for decimals and "." for thousands, "1.234" has to stay 1234.
    if (point < 0 && decimal != u"." && !formats.ThousandSeparator.startsWith(u'.'))
        point = s.indexOf(u'.');
    const qsizetype pointSize =
        point < 0 ? 0 : (s.mid(point).startsWith(decimal) ? decimal.size() : 1);
    QString whole = point < 0 ? s : s.left(point);
    const QString fraction = point < 0 ? QString() : s.mid(point + pointSize);
    const QString& thousand = formats.ThousandSeparator;
    if (!thousand.isEmpty() && whole.contains(thousand)) {
        const QStringList groups = whole.split(thousand);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            // With "," as separator "1,234" passes, while "12,34", "1234,567" and ",123" raise.
            if (groups[g].isEmpty() || groups[g].size() > 3 || (g > 0 && groups[g].size() != 3))
                throw invalid();
        }
        whole = groups.join(QString());
    }
    const auto allDigits = [](const QString& part) {
        return std::all_of(part.begin(), part.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // One part may be empty, so "5." and ".5" are accepted; a lone separator or an empty text
    // raises.
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        throw invalid();
    bool ok = false;
    const double value = QStringLiteral("%1.%2")
                             .arg(whole.isEmpty() ? QStringLiteral("0") : whole,
                                  fraction.isEmpty() ? QStringLiteral("0") : fraction)
                             .toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw invalid();
    return negative ? -value : value;
}

} // namespace rtl
