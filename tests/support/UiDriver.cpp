#include "support/UiDriver.h"

#include "ui/detail/FindWindow.h"
#include "ui/detail/WidgetOf.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace testsupport {

namespace {
QWidget& WidgetFor(ui::TControl& control)
{
    QWidget* widget = ui::detail::WidgetOf(control);
    Q_ASSERT(widget);
    return *widget;
}
} // namespace

void ClickControl(ui::TControl& control)
{
    QWidget& widget = WidgetFor(control);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widget.rect().center());
}

void ClickAt(ui::TControl& control, QPoint at)
{
    QTest::mouseClick(&WidgetFor(control), Qt::LeftButton, Qt::NoModifier, at);
}

void DoubleClickAt(ui::TControl& control, QPoint at)
{
    QWidget& widget = WidgetFor(control);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

void ChooseMenuItem(ui::TMenuItem& item)
{
    ui::detail::ActionOf(item)->trigger();
}

void PressKey(ui::TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget& widget = WidgetFor(control);
    QWidget* target = widget.focusProxy() ? widget.focusProxy() : &widget;
    QTest::keyClick(target, key, modifiers);
}

void PressKeyInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, key, modifiers);
}

void TypeText(ui::TControl& control, const QString& text)
{
    QWidget& widget = WidgetFor(control);
    QWidget* target = widget.focusProxy() ? widget.focusProxy() : &widget;
    if (QWidget* focus = QApplication::focusWidget(); focus && widget.isAncestorOf(focus))
        target = focus;
    QTest::keyClicks(target, text);
}

void PressFindNext(ui::TFindDialog& dialog, const QString& text)
{
    ui::detail::FindWindow* window = ui::detail::FindWindowOf(dialog);
    window->TextEdit()->selectAll();
    QTest::keyClicks(window->TextEdit(), text);
    if (text.isEmpty())
        window->TextEdit()->clear();
    QTest::mouseClick(window->FindButton(), Qt::LeftButton);
}

QImage Snapshot(ui::TControl& control)
{
    return WidgetFor(control).grab().toImage();
}

} // namespace testsupport
