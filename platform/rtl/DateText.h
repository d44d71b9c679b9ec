#pragma once
// Dates as text in the Windows short-date format, and back.
#include "rtl/DateTime.h"
#include "rtl/IntlFormats.h"

#include <QString>

namespace rtl {

// The date in the format; empty for a value that is no date (0, an empty date field).
QString DateToText(TDateTime value, const IntlFormats& formats);
QString DateToText(TDateTime value, const QString& format, const QString& separator);

// What a person types in the format: day, month and year in the format's order, parted by the
// date separator or the format's own separators (blanks allowed around them), one- or
// two-digit day and month, a year of up to four digits, one of up to two digits being in the
// current century; without the year, the current year. Raises EConvertError
// "'%s' is not a valid date" for anything else.
TDateTime TextToDate(const QString& text, const IntlFormats& formats);

// The format with every year of one or two digits widened to four ("M/d/yy" -> "M/d/yyyy"), for
// an edit text that must read back as the same date whatever its century.
QString WithFourDigitYear(const QString& format);

} // namespace rtl
