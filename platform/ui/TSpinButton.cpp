/*
 * Stacks two auto-repeating tool buttons in a plain widget and turns their clicks into ClickUp()
 * and ClickDown(), which program code can call as well. The arrows are told apart by object name
 * when the bounds change.
 */
#include "ui/TSpinButton.h"

#include <QToolButton>
#include <QWidget>

namespace ui {

namespace {
QToolButton* Arrow(QWidget* parent, Qt::ArrowType type, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // BoundsChanged() finds the upper arrow by this name; a button with another name gets the
    // lower half.
    button->setObjectName(name);
    button->setAccessibleName(name);
    return button;
}
} // namespace

TSpinButton::TSpinButton(TWinControl* parent)
    : TWinControl(parent, new QWidget(detail::ContainerOf(parent)))
{
    QToolButton* up = Arrow(Widget(), Qt::UpArrow, QStringLiteral("Up"));
    QToolButton* down = Arrow(Widget(), Qt::DownArrow, QStringLiteral("Down"));
    ConnectSignal(up, &QToolButton::clicked, [this] { ClickUp(); });
    ConnectSignal(down, &QToolButton::clicked, [this] { ClickDown(); });
    SetBounds(0, 0, 20, 25);
}

void TSpinButton::BoundsChanged()
{
    TWinControl::BoundsChanged();
    const auto buttons = Widget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    // An odd height leaves the spare pixel to the lower arrow: 25 gives 12 above and 13 below.
    const int half = Height() / 2;
    for (QToolButton* button : buttons) {
        if (button->objectName() == QLatin1String("Up"))
            button->setGeometry(0, 0, Width(), half);
        else
            button->setGeometry(0, half, Width(), Height() - half);
    }
}

} // namespace ui
