// Copying the listed files into c:\vestrio and asking Program Manager for the group.
#include "Install1.h"

#include "os/DosFiles.h"
#include "os/VersionLibrary.h"
#include "rtl/TStringList.h"
#include "rtl/TextHelpers.h"
#include "ui/MessageDialogs.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"

#include <array>

namespace {

// The name buffer holds an 8.3 name: at most 12 characters.
constexpr qsizetype NameLength = 12;
// Room for a full path.
constexpr unsigned TempFileBufferSize = 260;

struct GroupCommand {
    const char* Command;
    const char* Failure;
};

// Sent in this order. The group has to exist and be shown before its item is handled, because
// Program Manager applies item commands to the active group. ReplaceItem takes out an existing
// item so that AddItem can put the new one in its place.
const std::array<GroupCommand, 4> GroupCommands = {{
    {"[CreateGroup(\"Vestrio\")]", "Could not add Vestrio group to Program Manager."},
    {"[ShowGroup(\"Vestrio\",1)]", "Could not show Vestrio group in Program Manager."},
    {"[ReplaceItem(\"Vestrio\")]", "Could not delete Vestrio item from Program Manager."},
    {"[AddItem(Vestrio.exe,\"Vestrio\",,,,,c:\\vestrio)]",
     "Could not add Vestrio item to Program Manager."},
}};

} // namespace

void TFInstall::CopyFiles()
{
    Panel2->Show();
    // Makes the source drive current, so the list and the files can be named without a path and
    // "." can serve as the source directory below.
    os::ChangeDirectory(SourceDrive);
    rtl::TStringList fileList;
    fileList.ReadFromTextFile(QStringLiteral("vestrio.fls"));

    for (int i = 0; i < fileList.StringCount(); ++i) {
        const QString line = fileList.StringAt(i);
        // A line is cut to its first 12 characters, enough for 8 + 1 + 3; the error text below
        // still shows the whole line.
        const QString name = rtl::CopyToCStringLimited(line, NameLength);
        Panel2->SetCaption(QStringLiteral("Installing ") + name + QStringLiteral("..."));
        Label3->SetCaption(QString());
        // Painted at once, since the loop does not go back to the message loop between files.
        Panel2->RepaintNow();

        QString tempFile;
        // Set anew for each file, because VerInstallFile may change the length it is given.
        unsigned tempFileLength = TempFileBufferSize;
        const std::uint32_t result = os::VerInstallFile(
            os::VIFF_FORCEINSTALL, name, name, QStringLiteral("."), QStringLiteral("c:\\vestrio\\"),
            QString(), tempFile, tempFileLength);
        // The first failure ends the copy: files already copied stay in place and MakeGroup is not
        // reached.
        if (result != 0) {
            ui::ShowPlainMessageAt(QStringLiteral("Installation of Vestrio failed."), MsgX, MsgY);
            if (result == os::VIF_CANNOTREADSRC)
                ui::ShowPlainMessageAt(QStringLiteral("Could not read ") + line
                                           + QStringLiteral(" source file."),
                                       MsgX, MsgY);
            return;
        }
    }
    os::ChangeDirectory(QStringLiteral("c:"));
    MakeGroup();
    Panel2->Hide();
}

void TFInstall::MakeGroup()
{
    // The constructor sets manual connect mode, so the conversation has to be opened here before a
    // macro can be sent.
    if (!DdeClientConv1.OpenConversation()) {
        ui::ShowPlainMessageAt(QStringLiteral("Could not establish link with Program Manager."),
                               MsgX, MsgY);
        return;
    }
    // A refused command shows its own message and skips the rest, so the success box appears only
    // after all four went through.
    for (const GroupCommand& command : GroupCommands) {
        if (!DdeClientConv1.ExecuteMacro(QString::fromLatin1(command.Command), false)) {
            ui::ShowPlainMessageAt(QString::fromLatin1(command.Failure), MsgX, MsgY);
            return;
        }
    }
    ui::ShowPlainMessageAt(QStringLiteral("Vestrio has been sucessfully installed!"), MsgX, MsgY);
}
