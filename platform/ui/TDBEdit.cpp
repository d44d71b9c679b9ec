#include "ui/TDBEdit.h"

#include "db/TDataset.h"
#include "db/TField.h"
#include "ui/detail/FieldLink.h"
#include "ui/detail/UserEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

TDBEdit::TDBEdit(TWinControl* parent)
    : TEdit(parent), m_link(std::make_unique<detail::FieldLink>()), m_edit(std::make_unique<detail::UserEdit>(*m_link))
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

TDBEdit::~TDBEdit() = default;

db::TDataSource* TDBEdit::DataSource() const
{
    return m_link->DataSource();
}

void TDBEdit::SetDataSource(db::TDataSource* source)
{
    m_link->SetDataSource(source);
}

QString TDBEdit::DataField() const
{
    return m_link->FieldName();
}

void TDBEdit::SetDataField(const QString& fieldName)
{
    m_link->SetFieldName(fieldName);
}

db::TField* TDBEdit::Field() const
{
    return m_link->Field();
}

void TDBEdit::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    UpdateAllowed();
}

void TDBEdit::UpdateAllowed()
{
    auto* edit = static_cast<QLineEdit*>(Widget());
    edit->setReadOnly(m_readOnly || !m_link->CanModify());
    const db::TField* field = m_link->Field();
    const int size = field && field->DataType() == db::ftString ? field->Size() : 0;
    if (size != MaxLength())
        SetMaxLength(size);
}

void TDBEdit::ShowField()
{
    const db::TField* field = m_link->Field();
    QString text;
    if (field)
        text = HasFocus() ? field->EditText() : field->DisplayText();
    m_showing = true;
    SetText(text);
    SetModified(false);
    m_showing = false;
}

void TDBEdit::TextChanged()
{
    if (!m_showing && !m_readOnly)
        m_edit->Begin([this] { ShowField(); });
    TEdit::TextChanged();
}

void TDBEdit::HandOver()
{
    if (!m_edit->Modified())
        return;
    db::TField* field = m_link->Field();
    if (!field || !m_link->Editing())
        return;
    field->SetFromText(Text());
    m_edit->Forget();
}

void TDBEdit::FocusEntered()
{
    if (!m_edit->Modified())
        ShowField();
}

void TDBEdit::FocusLeft()
{
    try {
        HandOver();
    } catch (...) {
        // The text that the field refused stays in front of the user.
        SelectAll();
        if (CanFocus())
            TakeFocus();
        throw;
    }
    if (!m_edit->Modified())
        ShowField();
}

bool TDBEdit::WidgetEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && m_edit->Modified()) {
        // Esc gives back the field's value.
        m_edit->Forget();
        ShowField();
        return true;
    }
    return TEdit::WidgetEvent(event);
}

} // namespace ui
