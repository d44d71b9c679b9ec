/*
 * Converts a field's value between the form the dataset holds and text, integers, dates and money.
 * The field keeps no value of its own: reads fetch it through RawValue and branch on the type
 * actually held, while the typed setters convert by the field's declared type and end in
 * SetRawValue, which checks dates and money before the dataset gets them. Changes to the display
 * properties are passed on to an active dataset.
 */
#include "db/TField.h"

#include "db/FieldText.h"
#include "db/FieldValues.h"
#include "db/TDataset.h"
#include "rtl/Exceptions.h"

#include <cmath>
#include <limits>

namespace db {
namespace {

int DefaultDisplayWidth(TFieldType type, int size)
{
    // The longest values set the widths: -32768 takes 6 characters and -2147483648 takes 11.
    switch (type) {
    case ftString:
        return size;
    case ftSmallint:
        return 6;
    case ftInteger:
        return 11;
    default:
        return 10;
    }
}

bool IsInteger(TFieldType type)
{
    return type == ftSmallint || type == ftInteger;
}

// A stored value read as a real number; a text goes through the reader of its kind.
template <typename ReadText>
double RealOf(const Value& v, ReadText readText)
{
    // The type held decides, not the field's data type, so an integer or text field can also be
    // read as a date or money. Null falls through to 0.
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<qint64>(&v))
        return double(*i);
    if (const auto* s = std::get_if<QString>(&v))
        return readText(*s);
    return 0;
}

} // namespace

TField::TField(TDataset& owner, QString fieldName, TFieldType dataType, int size,
               const TFieldDesign& design)
    : m_dataset(&owner),
      m_fieldName(std::move(fieldName)),
      m_dataType(dataType),
      m_size(size),
      m_calculated(design.calculated),
      m_required(design.required),
      m_readOnly(design.readOnly),
      m_visible(!design.hidden),
      m_displayWidth(design.displayWidth.value_or(DefaultDisplayWidth(dataType, size))),
      m_displayLabel(design.displayLabel.value_or(QString()))
{
    // Only this constructor registers the field; one made with DynamicKey sets m_persistent to
    // false and does not register itself.
    owner.RegisterField(this);
}

TField::TField(DynamicKey, TDataset& owner, QString fieldName, TFieldType dataType, int size,
               bool required)
    : m_dataset(&owner),
      m_fieldName(std::move(fieldName)),
      m_dataType(dataType),
      m_size(size),
      m_persistent(false),
      m_required(required),
      m_displayWidth(DefaultDisplayWidth(dataType, size))
{
}

TField::~TField()
{
    // Mirrors the constructors: only a field that registered itself is unregistered, and not once
    // the dataset is gone.
    if (m_dataset && m_persistent)
        m_dataset->UnregisterField(this);
}

void TField::NotifyLayout()
{
    if (m_dataset && m_dataset->Active())
        m_dataset->NotifyLayoutChanged();
}

void TField::SetReadOnly(bool readOnly)
{
    // An unchanged value returns early, here and in the three setters below, so the dataset hears
    // only of real changes.
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    NotifyLayout();
}

void TField::SetVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    NotifyLayout();
}

void TField::SetDisplayWidth(int characters)
{
    if (m_displayWidth == characters)
        return;
    m_displayWidth = characters;
    NotifyLayout();
}

void TField::SetDisplayLabel(const QString& label)
{
    if (m_displayLabel == label)
        return;
    m_displayLabel = label;
    NotifyLayout();
}

const Value& TField::RawValue() const
{
    // The function returns a reference, so the null value needs static storage to outlive the
    // call.
    static const Value null;
    return m_dataset ? m_dataset->FieldValue(*this) : null;
}

void TField::SetRawValue(const Value& value)
{
    if (!m_dataset)
        throw rtl::EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(m_fieldName));
    // Only doubles are checked here; integer ranges are checked by the typed setters before they
    // call this.
    if (const auto* d = std::get_if<double>(&value)) {
        if (m_dataType == ftDate)
            CheckDays(*d);
        else if (m_dataType == ftCurrency)
            CheckMoney(*d);
    }
    m_dataset->SetFieldValue(*this, value);
}

void TField::CheckDays(double days) const
{
    // Day 0 is the empty date; nothing lies between it and day 1, nor before it.
    const double whole = std::floor(days);
    // NaN needs its own test because it compares false with 1.0. A value of 0.5 floors to 0 and is
    // refused, as is -3; 1.75 is judged as day 1.
    if (std::isnan(days) || (days != 0.0 && (whole < 1.0 || !rtl::IsValidDateValue(whole))))
        throw rtl::EDatabaseError(
            QStringLiteral("Invalid date value for field '%1'").arg(DisplayLabel()));
}

void TField::CheckMoney(double amount) const
{
    if (!std::isfinite(amount))
        throw rtl::EDatabaseError(
            QStringLiteral("Invalid money value for field '%1'").arg(DisplayLabel()));
}

bool TField::IsNull() const
{
    return IsNullValue(RawValue());
}

QString TField::StringValue() const
{
    const Value& v = RawValue();
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    if (const auto* i = std::get_if<qint64>(&v))
        return QString::number(*i);
    // A double is a day count only in a date field; elsewhere it is written as a plain number.
    if (const auto* d = std::get_if<double>(&v))
        return m_dataType == ftDate ? DateDisplayText(*d) : NumberText(*d);
    return {};
}

qint32 TField::IntegerValue() const
{
    const Value& v = RawValue();
    if (const auto* i = std::get_if<qint64>(&v))
        return qint32(*i);
    // A date drops its fraction, so 3.7 gives day 3; other numbers round to the nearest, halves
    // away from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (const auto* d = std::get_if<double>(&v))
        return m_dataType == ftDate ? qint32(std::floor(*d)) : qint32(std::llround(*d));
    if (const auto* s = std::get_if<QString>(&v)) {
        bool ok = false;
        const qint32 value = s->trimmed().toInt(&ok);
        if (!ok)
            throw rtl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(*s));
        return value;
    }
    return 0;
}

rtl::TDateTime TField::DateTimeValue() const
{
    return RealOf(RawValue(), [](const QString& text) { return DateFromText(text); });
}

double TField::MoneyValue() const
{
    return RealOf(RawValue(), [](const QString& text) { return MoneyFromText(text); });
}

Value TField::ValueFromText(const QString& text) const
{
    switch (m_dataType) {
    case ftString:
    case ftMemo: {
        // Only a string field with a size above 0 is cut: with size 4, "ABCDEF" becomes "ABCD".
        // Blanks alone are kept as text here, while the number and date cases below take them as
        // empty.
        QString cut = m_dataType == ftString && m_size > 0 ? text.left(m_size) : text;
        return cut.isEmpty() ? Value() : Value(std::move(cut));
    }
    case ftSmallint:
    case ftInteger:
        if (text.trimmed().isEmpty())
            return {};
        return IntegerFromText(text, DisplayLabel());
    case ftDate:
        if (text.trimmed().isEmpty())
            return {};
        return DateFromText(text);
    case ftCurrency:
        if (text.trimmed().isEmpty())
            return {};
        return MoneyFromText(text);
    }
    return {};
}

namespace {

Value CheckedInteger(qint64 value, TFieldType type, const QString& label)
{
    // The bounds are held as qint64 so the value is compared before any narrowing: 40000 raises
    // for a smallint field but passes for an integer one.
    const qint64 low = type == ftSmallint ? std::numeric_limits<qint16>::min()
                                          : std::numeric_limits<qint32>::min();
    const qint64 high = type == ftSmallint ? std::numeric_limits<qint16>::max()
                                           : std::numeric_limits<qint32>::max();
    if (value < low || value > high)
        throw rtl::EDatabaseError(
            QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                .arg(value)
                .arg(label)
                .arg(low)
                .arg(high));
    return value;
}

} // namespace

void TField::SetStringValue(const QString& text)
{
    Value value = ValueFromText(text);
    // Null must be skipped, because std::get throws on a variant that holds another type.
    if (IsInteger(m_dataType) && !IsNullValue(value))
        value = CheckedInteger(std::get<qint64>(value), m_dataType, DisplayLabel());
    if (m_dataType == ftDate && !IsNullValue(value))
        value = FieldFromVariant(ftDate, std::get<double>(value), DisplayLabel());
    SetRawValue(value);
}

void TField::SetIntegerValue(qint32 value)
{
    switch (m_dataType) {
    case ftString:
    case ftMemo:
        // Going through the text setter applies the size limit too: 12345 in a string field of
        // size 3 is stored as "123".
        SetStringValue(QString::number(value));
        return;
    case ftSmallint:
    case ftInteger:
        SetRawValue(CheckedInteger(value, m_dataType, DisplayLabel()));
        return;
    case ftDate:
        // The integer is taken as a day count, so 0 empties the date.
        SetDateTimeValue(value);
        return;
    case ftCurrency:
        SetRawValue(double(value));
        return;
    }
}

void TField::SetDateTimeValue(rtl::TDateTime value)
{
    switch (m_dataType) {
    case ftString:
    case ftMemo:
        SetStringValue(DateDisplayText(value));
        return;
    case ftSmallint:
    case ftInteger:
        // Floor drops the time of day before the range check: 45000.75 becomes 45000, which fits
        // an integer field but raises for a smallint one.
        SetRawValue(CheckedInteger(qint64(std::floor(value)), m_dataType, DisplayLabel()));
        return;
    case ftDate: {
        // The check must come before the floor: 0.5 would otherwise become 0 and silently empty
        // the field instead of raising. After it, only 0 itself leads to null.
        CheckDays(value);
        const double days = std::floor(value);
        SetRawValue(days >= 1.0 ? Value(days) : Value());
        return;
    }
    case ftCurrency:
        CheckMoney(value);
        SetRawValue(value);
        return;
    }
}

void TField::SetMoneyValue(double value)
{
    switch (m_dataType) {
    case ftString:
    case ftMemo:
        SetStringValue(NumberText(value));
        return;
    case ftSmallint:
    case ftInteger:
        // Rounds first and checks the range after, so 32767.4 fits a smallint field and 32767.5
        // does not.
        SetRawValue(CheckedInteger(std::llround(value), m_dataType, DisplayLabel()));
        return;
    case ftDate:
        // The amount is treated as a day count and gets the same day check and floor as a date.
        SetDateTimeValue(value);
        return;
    case ftCurrency:
        SetRawValue(value);
        return;
    }
}

void TField::Clear()
{
    SetRawValue(Value());
}

QString TField::DisplayText() const
{
    if (m_dataType == ftCurrency) {
        // Null in a currency field fails this test and falls through to StringValue, so it shows
        // as empty text and not as a zero amount.
        if (const auto* d = std::get_if<double>(&RawValue()))
            return MoneyDisplayText(*d);
    }
    return StringValue();
}

QString TField::EditText() const
{
    const Value& v = RawValue();
    if (const auto* d = std::get_if<double>(&v)) {
        if (m_dataType == ftDate)
            return DateEditText(*d);
        if (m_dataType == ftCurrency)
            return MoneyEditText(*d);
    }
    return StringValue();
}

void TField::SetFromText(const QString& text)
{
    SetStringValue(text);
}

} // namespace db
