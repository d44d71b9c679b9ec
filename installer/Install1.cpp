// The installer window's commands: focus at start, No, and the installation itself.
#include "Install1.h"

#include "os/DosFiles.h"
#include "os/TIniFile.h"
#include "ui/MessageDialogs.h"
#include "ui/TDriveComboBox.h"
#include "ui/TPanel.h"

void TFInstall::FormActivate(ui::TObject* /*sender*/)
{
    DriveComboBox1->TakeFocus();
}

void TFInstall::BitBtnNoClick(ui::TObject* /*sender*/)
{
    CloseForm();
}

void TFInstall::BitBtnYesClick(ui::TObject* /*sender*/)
{
    // Every press: the boxes follow a window that has been moved.
    const ui::TPoint corner = ClientPointToScreen(ui::TPoint{Panel1->Left(), Panel1->Top()});
    // Kept in globals because CopyFiles and MakeGroup place their boxes at the same point. The
    // narrowing to 16 bits holds coordinates from -32768 to 32767.
    MsgX = qint16(corner.X);
    MsgY = qint16(corner.Y);

    const QString drive = QString(DriveComboBox1->DriveLetter());
    // For drive a the name is "a:Vestrio.fls", without a backslash, so in DOS terms it is looked
    // up in that drive's current directory. Retry only returns to the window, where another drive
    // can be chosen before the next press of Yes.
    if (!os::FileIsPresent(drive + QStringLiteral(":") + QStringLiteral("Vestrio.fls"))) {
        const int answer = ui::ShowMessageDialogAt(
            QStringLiteral("Vestrio not found. Check Drive and try again."), ui::MessageKind::Error,
            ui::MessageButtons(ui::MessageButton::Cancel) | ui::MessageButton::Retry, 0, MsgX,
            MsgY);
        if (answer == ui::mrCancel)
            CloseForm();
        return;
    }
    // Set only once the file list has been found there; CopyFiles changes to this drive before
    // reading the list.
    SourceDrive = drive + QStringLiteral(":");

    if (os::DirectoryIsPresent(TargetDir)) {
        const int answer = ui::ShowMessageDialogAt(
            QStringLiteral("Vestrio already exists. Overwrite?"), ui::MessageKind::Information,
            ui::MessageButtons(ui::MessageButton::Yes) | ui::MessageButton::No, 0, MsgX, MsgY);
        if (answer == ui::mrNo)
            return;
    } else {
        os::MakeDirectory(TargetDir);
        // The outcome of MakeDirectory is read from the I/O status, so no other file operation may
        // come between the two.
        if (os::LastIOError() != 0) {
            ui::ShowPlainMessageAt(QStringLiteral("Could not make directory ") + TargetDir, MsgX,
                                   MsgY);
            return;
        }
    }

    {
        os::TIniFile winIni(QStringLiteral("WIN.INI"));
        winIni.WriteValue(QStringLiteral("Vestrio"), QStringLiteral("WorkDir"),
                          QStringLiteral("c:\\vestrio"));
        winIni.WriteValue(QStringLiteral("Vestrio"), QStringLiteral("LastFile"),
                          QStringLiteral("c:\\vestrio\\sample.vtr"));
    }

    // CopyFiles shows its own errors and returns normally, so the window closes after a stopped
    // copy as well as a finished one.
    CopyFiles();
    CloseForm();
}
