#pragma once
// Number, date and currency settings, as the [intl] section of WIN.INI holds them. The defaults
// are Windows' own (United States).
#include <QString>

namespace rtl {

struct IntlFormats {
    // sShortDate: d, dd, M, MM, MMM, MMMM, yy, yyyy and literal text; "/" stands for the date
    // separator, text in single quotes is literal.
    QString ShortDateFormat = QStringLiteral("M/d/yy");
    QString DateSeparator = QStringLiteral("/");  // sDate
    QString CurrencyString = QStringLiteral("$"); // sCurrency
    // iCurrency, where the currency string goes: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int CurrencyFormat = 0;
    // iNegCurr, how a negative amount looks: 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)",
    // 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1",
    // 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    int NegCurrFormat = 0;
    int CurrencyDigits = 2;                          // iCurrDigits
    QString ThousandSeparator = QStringLiteral(","); // sThousand
    QString DecimalSeparator = QStringLiteral(".");  // sDecimal

    friend bool operator==(const IntlFormats&, const IntlFormats&) = default;
};

} // namespace rtl
