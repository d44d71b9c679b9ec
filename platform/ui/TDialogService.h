#pragma once
// Every modal question of the program goes through one service. The application shows real
// dialogs (QtDialogService); tests put a scripted service in its place that answers in order.
#include "ui/MessageTypes.h"

#include <QFlags>
#include <QString>

#include <optional>

namespace ui {

class TForm;
class TFont;

// A screen point for a box's top-left corner; a negative coordinate centres in that direction.
struct ScreenPosition {
    int X = -1;
    int Y = -1;
};

struct PlainMessageRequest {
    QString Caption; // the program file's name
    QString Text;
    std::optional<ScreenPosition> At;
};

struct MessageDialogRequest {
    QString Caption; // from the kind
    QString Text;
    MessageKind Kind = MessageKind::Information;
    MessageButtons Buttons;
    int HelpContext = 0;
    std::optional<ScreenPosition> At;
};

enum TOpenOption {
    ofOverwritePrompt = 0x01,
    ofPathMustExist = 0x02,
    ofFileMustExist = 0x04,
    ofHideReadOnly = 0x08,
    ofNoChangeDir = 0x10,
};
using TOpenOptions = QFlags<TOpenOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenOptions)

struct FileDialogRequest {
    bool Save = false;
    QString Title;
    QString Filter;     // "Vestrio Files|*.vtr|All files|*.*"
    QString InitialDir; // DOS path, may be empty
    QString FileName;   // DOS path or a pattern such as "*.vtr"
    QString DefaultExt; // without the dot
    TOpenOptions Options;
};

struct FontDialogRequest {
    bool Effects = true; // underline, strike-out, colour
    int MinSize = 0;     // points; 0 = no limit
    int MaxSize = 0;
};

struct PrintDialogRequest {
    int Copies = 1;
};

class TDialogService {
public:
    virtual ~TDialogService() = default;

    virtual void PlainMessage(const PlainMessageRequest& request) = 0;
    // Returns the modal result of the button pressed; closing the box gives mrCancel.
    virtual int MessageDialog(const MessageDialogRequest& request) = 0;
    // The application's standard error box: text, OK, stop icon.
    virtual void ErrorBox(const QString& caption, const QString& text) = 0;
    // The system-modal box of a failure before the message loop runs.
    virtual void ApplicationErrorBox(const QString& text) = 0;
    // The chosen file as a DOS path; nothing when cancelled.
    virtual std::optional<QString> ChooseFile(const FileDialogRequest& request) = 0;
    // Shows one of the program's own forms modally and returns its modal result.
    virtual int RunModalForm(TForm& form) = 0;
    // On OK the chosen printer becomes the application's printer.
    virtual bool PrinterSetup() = 0;
    // On OK request.Copies holds the number of copies entered.
    virtual bool PrintDialog(PrintDialogRequest& request) = 0;
    // On OK font holds the chosen font.
    virtual bool ChooseFont(TFont& font, const FontDialogRequest& request) = 0;
};

} // namespace ui
