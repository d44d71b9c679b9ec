#pragma once
// A field of a dataset: a persistent field that the owning form declares as a member (one of
// the typed classes TStringField, TSmallintField, TIntegerField, TDateField, TCurrencyField,
// TMemoField), or a field that the dataset makes from the file's definitions when the form
// declares none. Values are read from the dataset's current record (or, inside
// TDataset::ReadRow, from the row being read) and written into the record being edited.
#include "db/TFieldDesign.h"
#include "db/Types.h"
#include "db/Value.h"
#include "rtl/DateTime.h"

#include <QString>

namespace db {

class TDataset;

class TField {
    struct DynamicKey {};

public:
    virtual ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    // The dataset that owns the field; nullptr once that dataset is gone.
    TDataset* Dataset() const { return m_dataset; }
    const QString& FieldName() const { return m_fieldName; }
    TFieldType DataType() const { return m_dataType; }
    // Characters of a text field (the most it holds); 0 for numbers and dates.
    int Size() const { return m_size; }
    bool Calculated() const { return m_calculated; }
    // The field's place among the dataset's fields, from 0.
    int Index() const { return m_index; }

    bool Required() const { return m_required; }
    void SetRequired(bool required) { m_required = required; }
    // Read-only applies to data-aware controls only; the program's own writes go through.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    // Width in characters, for grids.
    int DisplayWidth() const { return m_displayWidth; }
    void SetDisplayWidth(int characters);
    // The column title and the name in messages; the field name unless set.
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_fieldName : m_displayLabel; }
    void SetDisplayLabel(const QString& label);

    bool IsNull() const;
    // An empty field reads as empty text or 0.
    QString StringValue() const;
    qint32 IntegerValue() const;
    rtl::TDateTime DateTimeValue() const;
    double MoneyValue() const;

    // Writing needs the dataset in edit or insert mode ("Dataset not in edit or insert mode"),
    // or, for a calculated field, running OnCalcFields. Empty text (and a date of 0) empties the
    // field; text is cut to the field's size. Text that is no number for an integer field raises
    // EDatabaseError "'%s' is not a valid integer value for field '%s'"; for a date,
    // EConvertError "'%s' is not a valid date"; for money, EConvertError
    // "'%s' is not a valid floating point value".
    void SetStringValue(const QString& text);
    void SetIntegerValue(qint32 value);
    void SetDateTimeValue(rtl::TDateTime value);
    void SetMoneyValue(double value);
    void Clear();

    // The text a control shows: dates in the short-date format, money in the currency format.
    QString DisplayText() const;
    // The text an edit shows while the user types: dates with a four-digit year, money as a
    // plain number with the currency digits.
    QString EditText() const;
    // What the user typed, in either of the forms above (or StringValue's).
    void SetFromText(const QString& text);

    // The field's value as the dataset holds it (dates as whole days).
    const Value& RawValue() const;
    void SetRawValue(const Value& value);

    // Fields the dataset makes from the file's definitions; not for the program's own use.
    TField(DynamicKey, TDataset& owner, QString fieldName, TFieldType dataType, int size,
           bool required);

protected:
    TField(TDataset& owner, QString fieldName, TFieldType dataType, int size,
           const TFieldDesign& design);

private:
    friend class TDataset;
    void NotifyLayout();
    Value ValueFromText(const QString& text) const;
    // Raise the field's date or money error for a value it cannot hold.
    void CheckDays(double days) const;
    void CheckMoney(double amount) const;

    TDataset* m_dataset;
    QString m_fieldName;
    TFieldType m_dataType;
    int m_size;
    bool m_calculated = false;
    bool m_persistent = true;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    int m_displayWidth = 10;
    QString m_displayLabel;
    // The field's column in the open table's file; -1 for a calculated field or while closed.
    int m_column = -1;
    int m_index = -1;
};

} // namespace db
