#pragma once
// What a name typed into a file dialog's name box asks for. A person types the names the
// program shows (DOS paths, "c:\vestrio\sample.vtr"), names relative to the folder the dialog
// shows, host paths, or a pattern; the dialog reads them all the same way, here.
#include "ui/TDialogService.h"

#include <QString>

#include <optional>

namespace ui {

class TDialogService;

struct TypedFileName {
    enum Outcome {
        Nothing,    // an empty name: the dialog stays as it is
        Chosen,     // Path is the file's full DOS path
        ShowFolder, // Path is a folder's full DOS path: the dialog goes there
        Filter,     // Path is a pattern ("*.db"): the dialog lists what matches
        Refused,    // Message says why; the dialog stays open with the name kept
    };
    Outcome What = Nothing;
    QString Path;
    QString Message;
};

// The longest file name the program can keep (its paths are short strings).
inline constexpr int LongestFileName = 255;

// The message for a name over LongestFileName characters.
QString FileNameTooLongMessage();

// Reads a typed name; folder is the full DOS path of the folder the dialog shows.
TypedFileName ReadTypedFileName(const QString& typed, const QString& folder,
                                const FileDialogRequest& request);

// The whole answer to a typed name as the dialog gives it: a refusal is shown and a file that
// a save would replace is asked about (both through dialogs). The chosen file, or nothing when
// the dialog stays open; ShowFolder and Filter outcomes are left to the caller.
std::optional<QString> ConfirmTypedFileName(const TypedFileName& name,
                                            const FileDialogRequest& request,
                                            TDialogService& dialogs);

} // namespace ui
