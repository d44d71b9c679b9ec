/*
 * Turns the steps of a test into Qt events on the widgets behind the program's controls. WidgetFor
 * finds the widget, and each helper then picks the real target: the deepest child for clicks at a
 * point, the focus proxy or the focused widget for keys. The ThroughWindow functions map the point
 * into the top-level window instead and leave it to Qt to find the child. Menu items and combo
 * entries are not clicked at all: their action or signal is triggered directly.
 */
#include "support/UiDriver.h"

#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TStringGrid.h"
#include "ui/TTabSet.h"
#include "ui/TTabbedNotebook.h"
#include "ui/detail/FindWindow.h"
#include "ui/detail/TabStrip.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

namespace {
// The widget a real click at that point would reach: the deepest child there.
std::pair<QWidget*, QPoint> TargetAt(ui::TControl& control, QPoint at)
{
    QWidget& widget = WidgetFor(control);
    // childAt() gives null where no child lies at the point; the control's own widget then takes
    // the click.
    QWidget* child = widget.childAt(at);
    if (!child)
        return {&widget, at};
    // The event needs the child's own coordinates: with a child at (10, 20), a click at (15, 30)
    // arrives there as (5, 10).
    return {child, child->mapFrom(&widget, at)};
}
} // namespace

void ClickAt(ui::TControl& control, QPoint at)
{
    const auto [target, point] = TargetAt(control, at);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
}

void DoubleClickAt(ui::TControl& control, QPoint at)
{
    // The target is found once, so both clicks reach the same widget even when the first one opens
    // a child at that point.
    const auto [target, point] = TargetAt(control, at);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, point);
}

void ChooseMenuItem(ui::TMenuItem& item)
{
    // trigger() does nothing on a disabled action, so a disabled item does not run its handler.
    ui::detail::ActionOf(item)->trigger();
}

void PressKey(ui::TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget& widget = WidgetFor(control);
    // Key events travel from a widget up to its parents, not down, so a widget that hands its
    // focus to an inner one must be bypassed.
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
    for (const QChar c : text) {
        // Each key goes where the focus is now: a grid opens its editor on the first key.
        QWidget* target = widget.focusProxy() ? widget.focusProxy() : &widget;
        // A focus outside the control is ignored; the text then goes to the control itself.
        if (QWidget* focus = QApplication::focusWidget();
            focus && (focus == &widget || widget.isAncestorOf(focus)))
            target = focus;
        QTest::keyClicks(target, QString(c));
    }
}

void PressFindNext(ui::TFindDialog& dialog, const QString& text)
{
    ui::detail::FindWindow* window = ui::detail::FindWindowOf(dialog);
    window->TextEdit()->selectAll();
    QTest::keyClicks(window->TextEdit(), text);
    // Typing replaces the selected text, but an empty string sends no key and would leave the old
    // text there.
    if (text.isEmpty())
        window->TextEdit()->clear();
    QTest::mouseClick(window->FindButton(), Qt::LeftButton);
}

void ClickCalendarDay(ui::TCalendar& calendar, int day)
{
    const ui::TRect cell = calendar.DayRect(day);
    Q_ASSERT(cell.Width() > 0);
    ClickAt(calendar, QPoint(cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2));
}

namespace {
void ClickStripTab(ui::TControl& control, int index)
{
    auto* strip = WidgetFor(control).findChild<ui::detail::TabStrip*>();
    Q_ASSERT(strip);
    ui::detail::TabButton* button = strip->Button(index);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}
} // namespace

void ClickTab(ui::TTabbedNotebook& notebook, int index)
{
    ClickStripTab(notebook, index);
}

void ClickTab(ui::TTabSet& tabSet, int index)
{
    ClickStripTab(tabSet, index);
}

void ChooseComboItem(ui::TComboBox& combo, int index)
{
    auto* box = static_cast<QComboBox*>(&WidgetFor(combo));
    box->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user. Sent
    // by hand, it also comes when the entry was already the current one.
    emit box->activated(index);
}

void ClickGridCell(ui::TStringGrid& grid, int col, int row)
{
    auto* view = static_cast<QAbstractItemView*>(&WidgetFor(grid));
    const int headerRows = grid.FixedRows() > 0 ? 1 : 0;
    const int headerCols = grid.FixedCols() > 0 ? 1 : 0;
    // Fixed cells are headers and not part of the model: with one fixed row and column, grid cell
    // (1, 1) is model index (0, 0).
    const QRect cell = view->visualRect(view->model()->index(row - headerRows, col - headerCols));
    // visualRect() is in viewport coordinates, and the viewport is what receives an item view's
    // mouse events.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

namespace {
// The point in the window of the control's top-level widget, and that window.
std::pair<QWindow*, QPoint> WindowPoint(QWidget& widget, QPoint at)
{
    QWidget* top = widget.window();
    // windowHandle() is null until the top-level widget has a native window, so the form must be
    // shown before these clicks.
    return {top->windowHandle(), widget.mapTo(top, at)};
}
} // namespace

void ClickThroughWindow(ui::TControl& control, QPoint at)
{
    const auto [window, point] = WindowPoint(WidgetFor(control), at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

void DoubleClickThroughWindow(ui::TControl& control, QPoint at)
{
    const auto [window, point] = WindowPoint(WidgetFor(control), at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

void ClickGridCellThroughWindow(ui::TStringGrid& grid, int col, int row)
{
    auto* view = static_cast<QAbstractItemView*>(&WidgetFor(grid));
    const int headerRows = grid.FixedRows() > 0 ? 1 : 0;
    const int headerCols = grid.FixedCols() > 0 ? 1 : 0;
    const QRect cell = view->visualRect(view->model()->index(row - headerRows, col - headerCols));
    const auto [window, point] = WindowPoint(*view->viewport(), cell.center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

QImage Snapshot(ui::TControl& control)
{
    return WidgetFor(control).grab().toImage();
}

} // namespace testsupport
