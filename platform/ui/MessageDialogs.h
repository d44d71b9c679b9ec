#pragma once
// The program's message boxes, through the application's dialog service.
#include "ui/MessageTypes.h"

#include <QString>

namespace ui {

// The text, one OK button, no icon, the program file's name as caption.
void ShowPlainMessage(const QString& text);
// The same with the box's top-left corner at x, y; a negative coordinate centres that way.
void ShowPlainMessageAt(const QString& text, int x, int y);
// A box of a kind (its icon and caption) with buttons; returns mrOk ... mrNo, mrCancel when closed.
int ShowMessageDialog(const QString& text, MessageKind kind, MessageButtons buttons,
                      int helpContext);
int ShowMessageDialogAt(const QString& text, MessageKind kind, MessageButtons buttons,
                        int helpContext, int x, int y);

} // namespace ui
