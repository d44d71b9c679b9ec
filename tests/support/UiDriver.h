#pragma once
// User actions on the program's controls for tests, delivered through Qt the way a person's
// clicks and keys are, so they run through the same dispatch point as on screen.
#include <QImage>
#include <QPoint>
#include <QString>
#include <Qt>

namespace ui {
class TCalendar;
class TComboBox;
class TControl;
class TFindDialog;
class TMenuItem;
class TStringGrid;
class TTabbedNotebook;
class TTabSet;
} // namespace ui

namespace testsupport {

// A left click in the middle of the control, or at a point in its own coordinates.
void ClickControl(ui::TControl& control);
void ClickAt(ui::TControl& control, QPoint at);
void DoubleClickAt(ui::TControl& control, QPoint at);
// Choosing a menu item as with the mouse.
void ChooseMenuItem(ui::TMenuItem& item);
// A key press (and release) to the control's widget, or to the widget that has the focus.
void PressKey(ui::TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void PressKeyInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Typing text into the control that has the focus within `control`.
void TypeText(ui::TControl& control, const QString& text);
// In a find dialog that shows: replaces the typed text and presses Find Next.
void PressFindNext(ui::TFindDialog& dialog, const QString& text);
// A click on a day of the month shown.
void ClickCalendarDay(ui::TCalendar& calendar, int day);
// A click on a tab.
void ClickTab(ui::TTabbedNotebook& notebook, int index);
void ClickTab(ui::TTabSet& tabSet, int index);
// Picking an entry of a drop-down list the way a person does (the list opened, an entry chosen).
void ChooseComboItem(ui::TComboBox& combo, int index);
// A click on a grid cell (column, row).
void ClickGridCell(ui::TStringGrid& grid, int col, int row);
// The same clicks delivered through the window system, as a person's are: the buttons held
// are known while a button is down, and a window that a modal one blocks gets nothing.
void ClickGridCellThroughWindow(ui::TStringGrid& grid, int col, int row);
void ClickThroughWindow(ui::TControl& control, QPoint at);
void DoubleClickThroughWindow(ui::TControl& control, QPoint at);
// The control as it is drawn now.
QImage Snapshot(ui::TControl& control);

} // namespace testsupport
