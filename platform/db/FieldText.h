#pragma once
// Dates and money as text, in the formats of WIN.INI [intl]: the one place the table engine
// asks for them.
#include "rtl/DateTime.h"

#include <QString>

namespace db {

// Short-date text; empty for 0.
QString DateDisplayText(rtl::TDateTime days);
// Short date with a four-digit year, so that it reads back as the same date.
QString DateEditText(rtl::TDateTime days);
// EConvertError "'%s' is not a valid date".
rtl::TDateTime DateFromText(const QString& text);

QString MoneyDisplayText(double amount);
// A plain number with the currency digits and the decimal separator.
QString MoneyEditText(double amount);
// A number as the program's run time writes one ("12.5").
QString NumberText(double value);
// Currency text or a plain number; EConvertError "'%s' is not a valid floating point value".
double MoneyFromText(const QString& text);

} // namespace db
