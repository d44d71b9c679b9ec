/*
 * Works out what a name typed into a file dialog asks for, then settles it with the user.
 * ReadTypedFileName checks the raw text first, expands it against the dialog's folder, and only
 * then looks for folders and files. Its result goes to ConfirmTypedFileName, which shows the
 * message boxes and hands back a path for a Chosen name alone. The functions keep no state between
 * calls.
 */
#include "ui/TypedFileName.h"

#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "ui/Types.h"

#include <QDir>

namespace ui {

namespace {

TypedFileName Refuse(const QString& message)
{
    return {TypedFileName::Refused, {}, message};
}

// Only ASCII letters count: "é:" passes isLetter but fails the test below 128.
bool HasDrive(const QString& name)
{
    return name.size() >= 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 128;
}

// The typed name as a full DOS path, relative forms taken from the dialog's folder.
QString FullDosPath(QString typed, const QString& folder)
{
    // Must come before the slashes are turned, or "/home/x" would become "\home\x" and be read as
    // rooted on the folder's drive.
    if (typed.startsWith(u'/'))
        return os::DosPathOf(QDir::cleanPath(typed));
    typed.replace(u'/', u'\\');
    QString joined;
    if (HasDrive(typed)) {
        const bool sameDrive = HasDrive(folder) && folder[0].toUpper() == typed[0].toUpper();
        if (typed.size() > 2 && typed[2] == u'\\')
            joined = typed;
        else if (sameDrive) // "c:name" while the dialog shows a folder of C:
            joined = folder + u'\\' + typed.mid(2);
        else
            joined = typed;
    } else if (typed.startsWith(u'\\')) {
        // From the folder "C:\vestrio", "\data\a.vtr" becomes "C:\data\a.vtr".
        joined = folder.left(2) + typed;
    } else {
        joined = folder + u'\\' + typed;
    }
    QString full = os::ExpandDosPath(joined);
    // Stops at three characters so that a root keeps its backslash: "C:\data\" becomes "C:\data",
    // but "C:\" stays.
    while (full.endsWith(u'\\') && full.size() > 3)
        full.chop(1);
    return full;
}

// A cut at index 2 or less means the parent is a root, which keeps its backslash: "C:\a.vtr" gives
// "C:\", "C:\data\a.vtr" gives "C:\data".
QString FolderOf(const QString& fullPath)
{
    const qsizetype cut = fullPath.lastIndexOf(u'\\');
    return cut <= 2 ? fullPath.left(3) : fullPath.left(cut);
}

QString NameOf(const QString& fullPath)
{
    return fullPath.mid(fullPath.lastIndexOf(u'\\') + 1);
}

// An rtl::Exception counts as absent, so the caller goes on to its own answer instead of passing
// the exception up.
bool FolderIsPresent(const QString& dosPath)
{
    try {
        return os::DirectoryIsPresent(dosPath);
    } catch (const rtl::Exception&) {
        return false;
    }
}

bool FileIsPresent(const QString& dosPath)
{
    try {
        return os::FileIsPresent(dosPath);
    } catch (const rtl::Exception&) {
        return false;
    }
}

} // namespace

QString FileNameTooLongMessage()
{
    return QStringLiteral(
               "A file name of more than %1 characters cannot be used. Please type a shorter one.")
        .arg(LongestFileName);
}

TypedFileName ReadTypedFileName(const QString& typedText, const QString& folder,
                                const FileDialogRequest& request)
{
    const QString typed = typedText.trimmed();
    if (typed.isEmpty())
        return {};
    if (typed.size() > LongestFileName)
        return Refuse(FileNameTooLongMessage());
    for (const QChar c : typed)
        if (c.unicode() < 0x20)
            return Refuse(QStringLiteral("A file name cannot hold control characters."));
    // Taken before any expansion, so "data\*.db" is handed back as typed.
    if (typed.contains(u'*') || typed.contains(u'?'))
        return {TypedFileName::Filter, typed, {}};
    if (HasDrive(typed) && !os::IsDriveMapped(typed[0]))
        return Refuse(QStringLiteral("Drive %1: does not exist.").arg(typed[0].toUpper()));

    QString full = FullDosPath(typed, folder);
    if (full.isEmpty())
        return Refuse(QStringLiteral("%1 is on no drive of this program.").arg(typed));
    // Checked again because the folder's path may have been added to the typed text.
    if (full.size() > LongestFileName)
        return Refuse(FileNameTooLongMessage());
    // Tried before the extension is added, so a folder named without a dot is opened rather than
    // turned into a file name.
    if (FolderIsPresent(full))
        return {TypedFileName::ShowFolder, full, {}};
    const QString parent = FolderOf(full);
    if (!FolderIsPresent(parent))
        return Refuse(QStringLiteral("%1\nThe folder %2 does not exist.").arg(full, parent));

    // A name without an extension takes the default one; opening takes the name as typed
    // when that file is there.
    if (!request.DefaultExt.isEmpty() && !NameOf(full).contains(u'.')
        && (request.Save || !FileIsPresent(full)))
        full += u'.' + request.DefaultExt;
    // The extension can pass the limit too: 253 characters and ".vtr" make 257.
    if (full.size() > LongestFileName)
        return Refuse(FileNameTooLongMessage());
    if (!request.Save && request.Options.testFlag(ofFileMustExist) && !FileIsPresent(full))
        return Refuse(
            QStringLiteral("%1\nThe file was not found. Please check the name typed.").arg(full));
    return {TypedFileName::Chosen, full, {}};
}

std::optional<QString> ConfirmTypedFileName(const TypedFileName& name,
                                            const FileDialogRequest& request,
                                            TDialogService& dialogs)
{
    if (name.What == TypedFileName::Refused) {
        MessageDialogRequest box;
        box.Caption = request.Title;
        box.Text = name.Message;
        box.Kind = MessageKind::Warning;
        box.Buttons = MessageButton::OK;
        dialogs.MessageDialog(box);
        return std::nullopt;
    }
    if (name.What != TypedFileName::Chosen)
        return std::nullopt;
    // Found the way the program will write it: without regard to case.
    if (request.Save && request.Options.testFlag(ofOverwritePrompt) && FileIsPresent(name.Path)) {
        MessageDialogRequest box;
        box.Caption = request.Title;
        box.Text = QStringLiteral("%1 already exists. Replace it?").arg(name.Path);
        box.Kind = MessageKind::Warning;
        box.Buttons = MessageButton::Yes | MessageButton::No;
        // Any result but mrYes, not just mrNo, leaves the dialog open.
        if (dialogs.MessageDialog(box) != mrYes)
            return std::nullopt;
    }
    return name.Path;
}

} // namespace ui
