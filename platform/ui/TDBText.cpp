#include "ui/TDBText.h"

#include "db/TField.h"
#include "ui/detail/FieldLink.h"

namespace ui {

TDBText::TDBText(TWinControl* parent) : TLabel(parent), m_link(std::make_unique<detail::FieldLink>())
{
    SetAutoSize(false);
    m_link->OnShowValue = [this] { ShowField(); };
}

TDBText::~TDBText() = default;

db::TDataSource* TDBText::DataSource() const
{
    return m_link->DataSource();
}

void TDBText::SetDataSource(db::TDataSource* source)
{
    m_link->SetDataSource(source);
}

QString TDBText::DataField() const
{
    return m_link->FieldName();
}

void TDBText::SetDataField(const QString& fieldName)
{
    m_link->SetFieldName(fieldName);
}

db::TField* TDBText::Field() const
{
    return m_link->Field();
}

void TDBText::ShowField()
{
    const db::TField* field = m_link->Field();
    SetCaption(field ? field->DisplayText() : QString());
}

} // namespace ui
