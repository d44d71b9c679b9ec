#include "ui/TDBComboBox.h"

#include "db/TDataset.h"
#include "db/TField.h"
#include "ui/detail/FieldLink.h"
#include "ui/detail/UserEdit.h"

#include <QComboBox>

namespace ui {

TDBComboBox::TDBComboBox(TWinControl* parent)
    : TComboBox(parent), m_link(std::make_unique<detail::FieldLink>()), m_edit(std::make_unique<detail::UserEdit>(*m_link))
{
    m_link->OnShowValue = [this] {
        if (!m_edit->Starting() && !m_edit->Modified())
            ShowField();
    };
    m_link->OnRecordChange = [this] {
        if (!m_edit->Starting())
            m_edit->Forget();
    };
    m_link->OnStateChange = [this] { UpdateAllowed(); };
    m_link->OnHandOver = [this] { HandOver(); };
    UpdateAllowed();
}

TDBComboBox::~TDBComboBox() = default;

db::TDataSource* TDBComboBox::DataSource() const
{
    return m_link->DataSource();
}

void TDBComboBox::SetDataSource(db::TDataSource* source)
{
    m_link->SetDataSource(source);
}

QString TDBComboBox::DataField() const
{
    return m_link->FieldName();
}

void TDBComboBox::SetDataField(const QString& fieldName)
{
    m_link->SetFieldName(fieldName);
}

db::TField* TDBComboBox::Field() const
{
    return m_link->Field();
}

void TDBComboBox::UpdateAllowed()
{
    // A closed dataset or a read-only field leaves nothing to pick.
    Widget()->setEnabled(Enabled() && m_link->CanModify());
}

void TDBComboBox::ShowField()
{
    const db::TField* field = m_link->Field();
    SetText(field ? field->StringValue() : QString());
}

void TDBComboBox::UserChanged()
{
    const QString chosen = Text();
    if (!m_edit->Begin([this] { ShowField(); }))
        return;
    if (Text() != chosen)
        SetText(chosen);
    TComboBox::UserChanged();
}

void TDBComboBox::HandOver()
{
    if (!m_edit->Modified())
        return;
    db::TField* field = m_link->Field();
    if (!field || !m_link->Editing())
        return;
    field->SetStringValue(Text());
    m_edit->Forget();
}

void TDBComboBox::FocusLeft()
{
    HandOver();
}

} // namespace ui
