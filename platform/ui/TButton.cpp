/*
 * Ties a Qt button to its form: the default and cancel roles are stored here and also registered
 * with the form, and a click passes on the modal result before OnClick runs.
 */
#include "ui/TButton.h"

#include "ui/TForm.h"

#include <QPushButton>

namespace ui {

TButton::TButton(TWinControl* parent)
    : TButton(parent, new QPushButton(detail::ContainerOf(parent)))
{
}

TButton::TButton(TWinControl* parent, QWidget* widget) : TWinControl(parent, widget)
{
    SetBounds(0, 0, 75, 25);
    Connect();
}

TButton::~TButton()
{
    // The base destructor, which detaches the control from its parent, runs after this one, so
    // ParentForm can still find the form.
    if (TForm* form = ParentForm()) {
        form->SetDefaultButton(this, false);
        form->SetCancelButton(this, false);
    }
}

void TButton::Connect()
{
    auto* button = static_cast<QAbstractButton*>(Widget());
    ConnectSignal(button, &QAbstractButton::clicked, [this] { Click(); });
}

void TButton::SetDefault(bool isDefault)
{
    m_default = isDefault;
    // Only QPushButton has a default property in Qt; for another button class just the form is
    // told.
    if (auto* push = qobject_cast<QPushButton*>(Widget()))
        push->setDefault(isDefault);
    if (TForm* form = ParentForm())
        form->SetDefaultButton(this, isDefault);
}

void TButton::SetCancel(bool isCancel)
{
    m_cancel = isCancel;
    if (TForm* form = ParentForm())
        form->SetCancelButton(this, isCancel);
}

void TButton::CaptionChanged()
{
    static_cast<QAbstractButton*>(Widget())->setText(Caption());
}

void TButton::Click()
{
    if (m_modalResult != mrNone)
        if (TForm* form = ParentForm())
            form->SetModalResult(m_modalResult);
    TWinControl::Click();
}

} // namespace ui
