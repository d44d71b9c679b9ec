#pragma once
// The kinds and buttons of the program's message dialogs.
#include <QFlags>

namespace ui {

enum class MessageKind { Warning, Error, Information, Confirmation };

enum class MessageButton {
    Yes = 0x01,
    No = 0x02,
    OK = 0x04,
    Cancel = 0x08,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    Help = 0x80,
};
using MessageButtons = QFlags<MessageButton>;
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// "Warning", "Error", "Information", "Confirm".
const char* MessageKindCaption(MessageKind kind);

} // namespace ui
