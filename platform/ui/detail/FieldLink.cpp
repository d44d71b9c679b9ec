#include "ui/detail/FieldLink.h"

#include "db/TDataset.h"
#include "db/TField.h"

namespace ui::detail {

void FieldLink::SetFieldName(const QString& name)
{
    m_fieldName = name;
    RecordIsAnother();
}

db::TField* FieldLink::Field() const
{
    db::TDataset* dataset = DataSet();
    if (!dataset || !dataset->Active() || m_fieldName.isEmpty())
        return nullptr;
    return dataset->FindField(m_fieldName);
}

bool FieldLink::CanModify() const
{
    const db::TField* field = Field();
    return field && !field->ReadOnly() && !field->Calculated();
}

void FieldLink::RecordIsAnother()
{
    if (OnRecordChange)
        OnRecordChange();
    if (OnStateChange)
        OnStateChange();
    if (OnShowValue)
        OnShowValue();
}

void FieldLink::ActiveChanged()
{
    RecordIsAnother();
}

void FieldLink::DataSetChanged()
{
    RecordIsAnother();
}

void FieldLink::RecordMoved()
{
    RecordIsAnother();
}

void FieldLink::RecordChanged(db::TField* field)
{
    // The program set this very field: its value replaces what the user had typed, so the
    // control never shows one value while the record holds another.
    if (field && field == Field() && OnRecordChange)
        OnRecordChange();
    if ((!field || field == Field()) && OnShowValue)
        OnShowValue();
}

void FieldLink::StateChanged()
{
    if (OnStateChange)
        OnStateChange();
}

void FieldLink::LayoutChanged()
{
    RecordIsAnother();
}

void FieldLink::UpdateData()
{
    if (OnHandOver)
        OnHandOver();
}

} // namespace ui::detail
