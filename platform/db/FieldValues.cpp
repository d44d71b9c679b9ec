/*
 * Moves single field values between the form a field works with, the form kept in the file and the
 * QVariant form of keys. StoredFromField and FieldFromStored are a pair in which dates change from
 * a day count to ISO text and back. On the way in, empty text becomes null. The two readers differ
 * in strictness: FieldFromStored turns unreadable text into null, while FieldFromVariant lets the
 * conversion error reach the caller.
 */
#include "db/FieldValues.h"

#include "db/FieldText.h"
#include "rtl/Exceptions.h"

#include <QDate>

#include <cmath>

namespace db {
namespace {

bool IsTextType(TFieldType type)
{
    return type == ftString || type == ftMemo;
}

bool IsIntegerType(TFieldType type)
{
    return type == ftSmallint || type == ftInteger;
}

Value TextOrNull(QString text)
{
    if (text.isEmpty())
        return {};
    return Value(std::move(text));
}

Value DaysOrNull(double days)
{
    // Drops the time of day: 35460.75 becomes 35460.
    days = std::floor(days);
    // Written as a negated comparison so that NaN, which fails every ordering test, becomes null
    // along with 0 and negative counts.
    if (!(days >= 1.0) || !rtl::IsValidDateValue(days))
        return {};
    return days;
}

} // namespace

QString IsoDateText(double days)
{
    const QDate d = rtl::ToQDate(days);
    // Zero padding gives the fixed ten characters that DaysFromIsoText insists on; the year 997 is
    // written "0997".
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

double DaysFromIsoText(const QString& text)
{
    // The length test comes first, so the indexes used here and below stay inside the text.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return 0;
    // Digits read by hand: every date of every record a list walks comes through here.
    const auto number = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            // A non-digit gives -1, which no run of digits can produce, so it cannot be mistaken
            // for a real 0.
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int y = number(0, 4);
    const int m = number(5, 2);
    const int d = number(8, 2);
    // The test y < 1 catches both a bad digit and the year 0000. A month or day of 0 is left to
    // isValid, which also refuses "1997-02-30".
    if (y < 1 || m < 0 || d < 0 || !QDate::isValid(y, m, d))
        return 0;
    return rtl::FromQDate(QDate(y, m, d));
}

Value StoredFromField(TFieldType type, const Value& fieldValue)
{
    // A date field whose value is not a day count, null included, is stored as null.
    if (type == ftDate) {
        if (const auto* d = std::get_if<double>(&fieldValue))
            return IsoDateText(*d);
        return {};
    }
    return fieldValue;
}

Value FieldFromStored(TFieldType type, const Value& stored)
{
    // The branches below count on this: with null out of the way, one of the three pointers is
    // set, so when two are null the third is dereferenced without a test.
    if (IsNullValue(stored))
        return {};
    const auto* i = std::get_if<qint64>(&stored);
    const auto* d = std::get_if<double>(&stored);
    const auto* s = std::get_if<QString>(&stored);
    bool ok = false;
    switch (type) {
    case ftString:
    case ftMemo:
        if (s)
            return TextOrNull(*s);
        return i ? QString::number(*i) : NumberText(*d);
    case ftSmallint:
    case ftInteger: {
        if (i)
            return *i;
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        if (d)
            return qint64(std::llround(*d));
        const qint64 v = s->trimmed().toLongLong(&ok);
        return ok ? Value(v) : Value();
    }
    case ftDate:
        if (s) {
            // DaysFromIsoText checks the date itself.
            const double days = DaysFromIsoText(*s);
            // DaysFromIsoText answers 0 for text that is no date, and that 0 has to become null
            // here.
            return days >= 1.0 ? Value(days) : Value();
        }
        // A number in a date field is taken as a day count.
        return DaysOrNull(i ? double(*i) : *d);
    case ftCurrency: {
        if (d)
            return *d;
        if (i)
            return double(*i);
        const double v = s->trimmed().toDouble(&ok);
        return ok ? Value(v) : Value();
    }
    }
    return {};
}

qint64 IntegerFromText(const QString& text, const QString& label)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw rtl::EDatabaseError(
            QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(text, label));
    return v;
}

Value FieldFromVariant(TFieldType type, const QVariant& value, const QString& label)
{
    if (!value.isValid() || value.isNull())
        return {};
    const int id = value.typeId();
    const bool isText = id == QMetaType::QString || id == QMetaType::QByteArray
                        || id == QMetaType::QChar || id == QMetaType::Char;
    const bool isDate = id == QMetaType::QDate || id == QMetaType::QDateTime;
    // For text fields only a truly empty string becomes null; a string of blanks is kept as it is.
    if (IsTextType(type))
        return TextOrNull(value.toString());
    if (IsIntegerType(type)) {
        if (isText) {
            // Blank text means no value and is not an error, but anything else has to parse: " 12
            // " gives 12, "abc" raises the error with the field's label.
            const QString text = value.toString();
            if (text.trimmed().isEmpty())
                return {};
            return IntegerFromText(text, label);
        }
        if (id == QMetaType::Double || id == QMetaType::Float)
            return qint64(std::llround(value.toDouble()));
        return value.toLongLong();
    }
    if (type == ftDate) {
        if (isDate)
            return DaysOrNull(rtl::FromQDate(value.toDate()));
        if (isText) {
            const QString text = value.toString();
            if (text.trimmed().isEmpty())
                return {};
            // Key text is read in the user's date format, unlike the ISO text of stored dates.
            return DaysOrNull(DateFromText(text));
        }
        return DaysOrNull(value.toDouble());
    }
    // Money.
    if (isText) {
        const QString text = value.toString();
        if (text.trimmed().isEmpty())
            return {};
        return MoneyFromText(text);
    }
    return value.toDouble();
}

QVariant VariantFromField(TFieldType type, const Value& fieldValue)
{
    (void)type;
    // The kind of the value alone decides the variant's type, so a date comes out as a double
    // holding its day count.
    if (const auto* i = std::get_if<qint64>(&fieldValue))
        return QVariant(*i);
    if (const auto* d = std::get_if<double>(&fieldValue))
        return QVariant(*d);
    if (const auto* s = std::get_if<QString>(&fieldValue))
        return QVariant(*s);
    return QVariant();
}

} // namespace db
