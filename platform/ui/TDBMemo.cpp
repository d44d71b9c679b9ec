#include "ui/TDBMemo.h"

#include "db/TDataset.h"
#include "db/TField.h"
#include "ui/detail/FieldLink.h"
#include "ui/detail/UserEdit.h"

#include <QTextEdit>

namespace ui {

TDBMemo::TDBMemo(TWinControl* parent)
    : TMemo(parent), m_link(std::make_unique<detail::FieldLink>()), m_edit(std::make_unique<detail::UserEdit>(*m_link))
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

TDBMemo::~TDBMemo() = default;

db::TDataSource* TDBMemo::DataSource() const
{
    return m_link->DataSource();
}

void TDBMemo::SetDataSource(db::TDataSource* source)
{
    m_link->SetDataSource(source);
}

QString TDBMemo::DataField() const
{
    return m_link->FieldName();
}

void TDBMemo::SetDataField(const QString& fieldName)
{
    m_link->SetFieldName(fieldName);
}

db::TField* TDBMemo::Field() const
{
    return m_link->Field();
}

void TDBMemo::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    UpdateAllowed();
}

void TDBMemo::UpdateAllowed()
{
    static_cast<QTextEdit*>(Widget())->setReadOnly(m_readOnly || !m_link->CanModify());
}

void TDBMemo::ShowField()
{
    const db::TField* field = m_link->Field();
    m_showing = true;
    SetText(field ? field->StringValue() : QString());
    SetModified(false);
    m_showing = false;
}

void TDBMemo::TextChanged()
{
    if (!m_showing && !m_readOnly)
        m_edit->Begin([this] { ShowField(); });
    TMemo::TextChanged();
}

void TDBMemo::HandOver()
{
    if (!m_edit->Modified())
        return;
    db::TField* field = m_link->Field();
    if (!field || !m_link->Editing())
        return;
    field->SetStringValue(Text());
    m_edit->Forget();
}

void TDBMemo::FocusLeft()
{
    HandOver();
}

} // namespace ui
