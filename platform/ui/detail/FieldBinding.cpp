/*
 * Ties one control to one dataset field through a FieldLink, which brings the dataset's news, and
 * a UserEdit, which tracks the user's change. News of the value refreshes the control unless a
 * change is pending, and HandOver passes that change to the field through the derived control's
 * StoreValue.
 */
#include "ui/detail/FieldBinding.h"

#include "ui/detail/FieldLink.h"
#include "ui/detail/UserEdit.h"

namespace ui::detail {

FieldBinding::FieldBinding()
    : m_link(std::make_unique<FieldLink>()), m_edit(std::make_unique<UserEdit>(*m_link))
{
    // A value being typed is not painted over. For another record the link calls OnRecordChange
    // first, so the change is dropped before this runs.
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
}

FieldBinding::~FieldBinding()
{
    // The control is gone by now: nothing the link hears may reach it.
    m_link->OnShowValue = nullptr;
    m_link->OnRecordChange = nullptr;
    m_link->OnStateChange = nullptr;
    m_link->OnHandOver = nullptr;
}

db::TDataSource* FieldBinding::DataSource() const
{
    return m_link->DataSource();
}

void FieldBinding::SetDataSource(db::TDataSource* source)
{
    m_link->SetDataSource(source);
}

QString FieldBinding::DataField() const
{
    return m_link->FieldName();
}

void FieldBinding::SetDataField(const QString& fieldName)
{
    m_link->SetFieldName(fieldName);
}

db::TField* FieldBinding::Field() const
{
    return m_link->Field();
}

bool FieldBinding::CanModify() const
{
    return m_link->CanModify();
}

bool FieldBinding::UserModified() const
{
    return m_edit->Modified();
}

bool FieldBinding::BeginUserEdit()
{
    return m_edit->Begin([this] { ShowField(); });
}

void FieldBinding::ForgetUserEdit()
{
    m_edit->Forget();
}

void FieldBinding::HandOver()
{
    if (!m_edit->Modified())
        return;
    db::TField* field = m_link->Field();
    if (!field || !m_link->Editing())
        return;
    // Stored before it is forgotten: if StoreValue throws, the change still counts as pending.
    StoreValue(*field);
    m_edit->Forget();
}

} // namespace ui::detail
