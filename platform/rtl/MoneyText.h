#pragma once
// Amounts of money as text in the Windows currency format, and back.
#include "rtl/IntlFormats.h"

#include <QString>

namespace rtl {

// The amount rounded to the currency digits (halves away from zero, after rounding to 15
// significant digits as the class library does), grouped by thousands, with the currency string
// placed by iCurrency, or by iNegCurr for a negative amount.
QString MoneyToText(double amount, const IntlFormats& formats);

// What a person types: digits with or without the thousand separator, the decimal separator
// (or "."), the currency string before or after, a minus sign before or after or parentheses
// for a negative amount. Raises EConvertError "'%s' is not a valid floating point value".
double TextToMoney(const QString& text, const IntlFormats& formats);

} // namespace rtl
