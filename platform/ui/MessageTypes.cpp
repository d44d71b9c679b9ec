/*
 * Gives each message kind its caption as a string literal, which callers must not free.
 */
#include "ui/MessageTypes.h"

namespace ui {

const char* MessageKindCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return "Warning";
    case MessageKind::Error:
        return "Error";
    case MessageKind::Information:
        return "Information";
    case MessageKind::Confirmation:
        return "Confirm";
    }
    return "";
}

} // namespace ui
