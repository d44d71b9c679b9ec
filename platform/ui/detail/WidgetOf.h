#pragma once
// Access to the Qt widget behind a control, for the layer itself and for tests that drive the
// widgets. The program's own code never includes this.
#include "ui/TControl.h"
#include "ui/TMenuItem.h"

#include <QAction>
#include <QWidget>

namespace ui::detail {

QWidget* WidgetOf(const TControl& control);

// The action behind a menu item; triggering it is what choosing the item does.
QAction* ActionOf(const TMenuItem& item);

// The control a widget belongs to, if any.
TControl* ControlOf(const QWidget* widget);

} // namespace ui::detail
