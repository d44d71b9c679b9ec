#pragma once
// Conversions between a field's value (what TField reads and writes), its stored form in the
// file (dates as ISO text "1997-01-30") and the QVariant values the program gives as keys.
#include "db/Types.h"
#include "db/Value.h"

#include <QVariant>

namespace db {

Value StoredFromField(TFieldType type, const Value& fieldValue);
// Lenient: a stored value of an unexpected kind (a file edited from outside) reads as what it
// can be, or empty.
Value FieldFromStored(TFieldType type, const Value& stored);

// A key or master value for a field of that type. label names the field in errors:
// "'%s' is not a valid integer value for field '%s'" (EDatabaseError), or the date and money
// conversion errors (EConvertError).
Value FieldFromVariant(TFieldType type, const QVariant& value, const QString& label);
QVariant VariantFromField(TFieldType type, const Value& fieldValue);

// Parses text for an integer field; raises the integer error above.
qint64 IntegerFromText(const QString& text, const QString& label);

QString IsoDateText(double days);
// 0 when the text is no ISO date.
double DaysFromIsoText(const QString& text);

} // namespace db
