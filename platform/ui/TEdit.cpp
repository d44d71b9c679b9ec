/*
 * Wraps a QLineEdit, which itself holds the text and the read-only and modified flags. Typing
 * reaches TextChanged through the widget's signal and RunFromQt. SetText silences that path with
 * m_settingText and calls TextChanged directly, so OnChange runs once and its exception reaches
 * the caller.
 */
#include "ui/TEdit.h"

#include <QLineEdit>

namespace ui {

namespace {
QLineEdit* EditOf(QWidget* widget)
{
    return static_cast<QLineEdit*>(widget);
}
} // namespace

TEdit::TEdit(TWinControl* parent) : TWinControl(parent, new QLineEdit(detail::ContainerOf(parent)))
{
    QLineEdit* edit = EditOf(Widget());
    edit->setMaxLength(32767);
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!m_settingText && !Dying())
            RunFromQt([this] { TextChanged(); });
    });
    SetBounds(0, 0, 121, 24);
}

QString TEdit::Text() const
{
    return EditOf(Widget())->text();
}

void TEdit::SetText(const QString& text)
{
    QLineEdit* edit = EditOf(Widget());
    // Setting an equal text does nothing: OnChange does not run and the modified flag keeps its
    // value.
    if (edit->text() == text)
        return;
    m_settingText = true;
    edit->setText(text);
    m_settingText = false;
    TextChanged();
}

void TEdit::TextChanged()
{
    Fire(OnChange, this);
}

void TEdit::SetMaxLength(int length)
{
    // A negative length counts as 0, no limit, for which the widget gets QLineEdit's own default
    // of 32767.
    m_maxLength = std::max(0, length);
    EditOf(Widget())->setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength);
}

bool TEdit::ReadOnly() const
{
    return EditOf(Widget())->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly)
{
    EditOf(Widget())->setReadOnly(readOnly);
}

bool TEdit::IsModified() const
{
    return EditOf(Widget())->isModified();
}

void TEdit::SetModified(bool modified)
{
    EditOf(Widget())->setModified(modified);
}

void TEdit::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    EditOf(Widget())->setFrame(style != bsNone);
}

void TEdit::SelectAll()
{
    EditOf(Widget())->selectAll();
}

} // namespace ui
