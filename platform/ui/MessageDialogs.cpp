/*
 * Packs each message into a request for the dialog service of the current application, so a
 * TApplication must exist before any call. Plain messages take the program file's name as caption,
 * the others the caption of their kind. The variants with coordinates pass a ScreenPosition where
 * the others pass std::nullopt.
 */
#include "ui/MessageDialogs.h"

#include "ui/TApplication.h"
#include "ui/TDialogService.h"

namespace ui {

void ShowPlainMessage(const QString& text)
{
    Application().Dialogs().PlainMessage({Application().ExeName(), text, std::nullopt});
}

void ShowPlainMessageAt(const QString& text, int x, int y)
{
    Application().Dialogs().PlainMessage({Application().ExeName(), text, ScreenPosition{x, y}});
}

int ShowMessageDialog(const QString& text, MessageKind kind, MessageButtons buttons,
                      int helpContext)
{
    return Application().Dialogs().MessageDialog({QString::fromLatin1(MessageKindCaption(kind)),
                                                  text, kind, buttons, helpContext, std::nullopt});
}

int ShowMessageDialogAt(const QString& text, MessageKind kind, MessageButtons buttons,
                        int helpContext, int x, int y)
{
    return Application().Dialogs().MessageDialog({QString::fromLatin1(MessageKindCaption(kind)),
                                                  text, kind, buttons, helpContext,
                                                  ScreenPosition{x, y}});
}

} // namespace ui
