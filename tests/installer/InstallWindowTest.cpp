// The installer's window and its command up to the copy: focus, No, the drive check, the
// target directory and the WIN.INI keys.
#include "InstallerTestBase.h"

#include "os/DosPath.h"
#include "support/UiDriver.h"
#include "ui/MessageDialogs.h"
#include "ui/TBitBtn.h"
#include "ui/TPanel.h"
#include "ui/detail/WidgetOf.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace {

using installertest::InstallerTest;

// Follows the installer from its opening window through the drive check, the overwrite question,
// making the directory and writing WIN.INI, stopping it at each of these stages. The InstallWindow
// tests script the answers before clicking Yes, then look at the disk, WIN.INI and whether the
// application has ended. The RealYesNoBox tests swap in the real message box, because the
// installer depends on what Esc and closing the box return. The last two tests click with the
// mouse helper so that an exception reaches the standard error box.
const QString NotFound = QStringLiteral("Vestrio not found. Check Drive and try again.");
const QString Exists = QStringLiteral("Vestrio already exists. Overwrite?");
const QString Installed = QStringLiteral("Vestrio has been sucessfully installed!");

class InstallWindow : public InstallerTest {
protected:
    InstallWindow()
    {
        // The content "new" differs from the "old" that one test puts in the target, so the bytes
        // show whether a copy took place.
        DiskFile(QStringLiteral("README.TXT"), QByteArrayLiteral("new"));
        FileList(QByteArrayLiteral("README.TXT\r\n"));
    }
};

TEST_F(InstallWindow, HasTheDesignedLayoutAndTheDriveBoxHasTheFocusAtStart)
{
    TFInstall& window = Window();
    EXPECT_EQ(window.Caption(), QStringLiteral("Install Vestrio"));
    EXPECT_EQ(window.ClientWidth(), 363);
    EXPECT_EQ(window.ClientHeight(), 231);
    EXPECT_EQ(window.Image1->Picture().AsBitmap().Width(), 312);
    EXPECT_FALSE(window.Panel2->Visible());
    EXPECT_EQ(window.BitBtnYes->Caption(), QStringLiteral("&Yes"));
    EXPECT_TRUE(window.BitBtnYes->Default());
    EXPECT_TRUE(window.BitBtnNo->Cancel());
    // Yes is the default button, yet the focus must start on the drive box, so the two are checked
    // separately.
    EXPECT_TRUE(window.DriveComboBox1->HasFocus());
    EXPECT_FALSE(window.BitBtnYes->HasFocus());
}

TEST_F(InstallWindow, TheDriveBoxListsTheMappedDrivesAndStartsOnTheCurrentOne)
{
    TFInstall& window = Window();
    EXPECT_EQ(window.DriveComboBox1->DriveLetter(), QChar(u'c'));
    QStringList drives;
    for (int i = 0; i < window.DriveComboBox1->Items().StringCount(); ++i)
        drives << window.DriveComboBox1->Items().StringAt(i);
    // Drive a: is the link the base fixture makes before the window exists; the box reads the
    // drives when it is made, so a later link would not be listed.
    EXPECT_EQ(drives, (QStringList{"a:", "c:", "z:"}));
}

TEST_F(InstallWindow, TabGoesFromYesToNoToTheDriveBox)
{
    TFInstall& window = Window();
    // The drive box has the focus at the start, so the focus is moved to Yes to walk the order
    // from its beginning.
    window.BitBtnYes->TakeFocus();
    testsupport::PressKeyInFocus(Qt::Key_Tab);
    EXPECT_TRUE(window.BitBtnNo->HasFocus());
    testsupport::PressKeyInFocus(Qt::Key_Tab);
    EXPECT_TRUE(window.DriveComboBox1->HasFocus());
}

TEST_F(InstallWindow, EscPressesNoWhichEndsTheInstaller)
{
    TFInstall& window = Window();
    // The key goes to the drive box, not to No; it takes effect because No is the window's Cancel
    // button.
    testsupport::PressKey(*window.DriveComboBox1, Qt::Key_Escape);
    ProcessEvents();
    EXPECT_TRUE(App.Terminated());
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

TEST_F(InstallWindow, RetryAfterNotFoundChangesNothingAndYesOnTheRightDriveThenInstalls)
{
    Window();
    // The box still stands on c:, while the file list was written to a:, so the drive check fails.
    Dialogs.ExpectMessageDialog(NotFound, ui::mrRetry);
    PressYes();
    EXPECT_FALSE(App.Terminated());
    EXPECT_FALSE(QFileInfo::exists(Target()));
    EXPECT_FALSE(WinIniExists());
    EXPECT_FALSE(Window().Panel2->Visible());
    // ASSERT rather than EXPECT, because the next lines index the first entry and must not run on
    // an empty list.
    ASSERT_EQ(Dialogs.Asked().size(), 1u);
    EXPECT_EQ(Dialogs.Asked()[0].MessageKind, ui::MessageKind::Error);
    EXPECT_EQ(Dialogs.Asked()[0].Buttons,
              ui::MessageButtons(ui::MessageButton::Cancel) | ui::MessageButton::Retry);

    // The same window carries on with another drive, so a retry needs no restart.
    ChooseDrive(u'a');
    Dialogs.ExpectPlainMessage(Installed);
    PressYes();
    EXPECT_EQ(TargetBytes(QStringLiteral("README.TXT")), QByteArrayLiteral("new"));
    EXPECT_TRUE(App.Terminated());
}

TEST_F(InstallWindow, CancelAfterNotFoundEndsTheInstaller)
{
    Window();
    Dialogs.ExpectMessageDialog(NotFound, ui::mrCancel);
    PressYes();
    EXPECT_TRUE(App.Terminated());
    EXPECT_FALSE(WinIniExists());
}

TEST_F(InstallWindow, AnExistingDirectoryIsLeftAloneOnNoAndOverwrittenOnYes)
{
    QDir().mkpath(Target());
    QFile old(Target(QStringLiteral("README.TXT")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closing writes the buffered "old" out before the installer or the checks read the file.
    old.close();
    ChooseDrive(u'a');

    Dialogs.ExpectMessageDialog(Exists, ui::mrNo);
    PressYes();
    // No ends the command but not the installer, and it comes before WIN.INI is touched.
    EXPECT_FALSE(App.Terminated());
    EXPECT_FALSE(WinIniExists());
    EXPECT_EQ(TargetBytes(QStringLiteral("README.TXT")), QByteArrayLiteral("old"));
    EXPECT_EQ(Dialogs.Asked().back().MessageKind, ui::MessageKind::Information);

    // Closing the box from its system menu goes on as Yes does.
    Dialogs.ExpectMessageDialog(Exists, ui::mrCancel).ExpectPlainMessage(Installed);
    PressYes();
    // Had closing the box counted as No, this would still read "old".
    EXPECT_EQ(TargetBytes(QStringLiteral("README.TXT")), QByteArrayLiteral("new"));
    EXPECT_EQ(WinIni(QStringLiteral("WorkDir")), QStringLiteral("c:\\vestrio"));
    EXPECT_EQ(WinIni(QStringLiteral("LastFile")), QStringLiteral("c:\\vestrio\\sample.vtr"));
}

TEST_F(InstallWindow, ADirectoryThatCannotBeMadeIsReportedAndWinIniIsUntouched)
{
    // A plain file of that name blocks the directory. It does not count as an existing
    // installation, so no overwrite question is expected.
    QFile inTheWay(Home.DriveC() + QStringLiteral("/vestrio"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    ChooseDrive(u'a');
    Dialogs.ExpectPlainMessage(QStringLiteral("Could not make directory c:\\vestrio"));
    PressYes();
    // The window stays open here, unlike after a failed copy, which ends the installer.
    EXPECT_FALSE(App.Terminated());
    EXPECT_FALSE(WinIniExists());
}

TEST_F(InstallWindow, EveryBoxShowsAtPanel1sCornerAndFollowsTheWindowWhenItMoves)
{
    TFInstall& window = Window();
    Dialogs.ExpectMessageDialog(NotFound, ui::mrRetry);
    PressYes();
    // Panel1's corner in client coordinates, turned into the screen coordinates that the box is
    // given.
    const ui::TPoint corner = window.ClientPointToScreen({48, 128});
    // The position is optional and the next lines dereference it, so the test must stop here if
    // there is none.
    ASSERT_TRUE(Dialogs.Asked().back().At.has_value());
    EXPECT_EQ(Dialogs.Asked().back().At->X, corner.X);
    EXPECT_EQ(Dialogs.Asked().back().At->Y, corner.Y);

    // Width and height are passed back unchanged, so this is a pure move. Comparing with the old
    // corner plus 150 and 70 shows that the position is worked out anew for each box rather than
    // remembered.
    window.SetBounds(window.Left() + 150, window.Top() + 70, window.Width(), window.Height());
    ProcessEvents();
    Dialogs.ExpectMessageDialog(NotFound, ui::mrRetry);
    PressYes();
    EXPECT_EQ(Dialogs.Asked().back().At->X, corner.X + 150);
    EXPECT_EQ(Dialogs.Asked().back().At->Y, corner.Y + 70);
}

TEST_F(InstallWindow, WinIniIsWrittenBeforeAnyFileSoACopyThatStopsEarlyLeavesBothKeys)
{
    // The missing file comes first, so README.TXT, which does exist on the disk, is not reached.
    FileList(QByteArrayLiteral("MISSING.TXT\r\nREADME.TXT\r\n"));
    ChooseDrive(u'a');
    Dialogs.ExpectPlainMessage(QStringLiteral("Installation of Vestrio failed."))
        .ExpectPlainMessage(QStringLiteral("Could not read MISSING.TXT source file."));
    PressYes();
    EXPECT_EQ(WinIni(QStringLiteral("WorkDir")), QStringLiteral("c:\\vestrio"));
    EXPECT_EQ(WinIni(QStringLiteral("LastFile")), QStringLiteral("c:\\vestrio\\sample.vtr"));
    EXPECT_FALSE(QFileInfo::exists(Target(QStringLiteral("README.TXT"))));
    // The window closes after a failure too.
    EXPECT_TRUE(App.Terminated());
}

// The real message box, as the installer's "already exists" question needs it: Esc presses
// No, closing the box gives Cancel.
class RealYesNoBox : public InstallerTest {
protected:
    // The box runs its own event loop and returns only when it is closed. The zero timer is
    // therefore set beforehand: it fires inside that loop, when the box is the active modal
    // widget, and passes it to the caller's function. Capturing by reference works because the
    // call does not return while the box is open.
    int AskWhile(const std::function<void(QDialog&)>& user)
    {
        // Replaces the scripted dialogs of the base fixture, which would answer without showing a
        // box.
        App.SetDialogs(RealDialogs);
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                user(*box);
        });
        return ui::ShowMessageDialogAt(
            Exists, ui::MessageKind::Information,
            ui::MessageButtons(ui::MessageButton::Yes) | ui::MessageButton::No, 0, 10, 10);
    }
};

TEST_F(RealYesNoBox, EscPressesNo)
{
    // sendEvent delivers the key straight to the box, so the result does not depend on which
    // widget has the focus.
    EXPECT_EQ(AskWhile([](QDialog& box) {
                  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QApplication::sendEvent(&box, &press);
              }),
              ui::mrNo);
}

TEST_F(RealYesNoBox, ClosingTheBoxGivesCancel)
{
    // The installer goes on after Cancel as it does after Yes, so this result must stay distinct
    // from the No that Esc gives.
    EXPECT_EQ(AskWhile([](QDialog& box) { box.close(); }), ui::mrCancel);
}

} // namespace

namespace {

TEST_F(InstallWindow, AWinIniThatCannotBeWrittenEndsTheCommandBeforeTheCopy)
{
    // Without its folder WIN.INI cannot be created, so the write fails.
    QDir(Home.DriveC() + QStringLiteral("/windows")).removeRecursively();
    ChooseDrive(u'a');
    Dialogs.ExpectErrorBox(QStringLiteral("Unable to write to WIN.INI."));
    // Clicked as a person does: the error ends in the standard error box.
    testsupport::ClickControl(*Window().BitBtnYes);
    EXPECT_FALSE(QFileInfo::exists(Target(QStringLiteral("README.TXT"))));
    // The panel appears after WIN.INI is written, so this failure comes too early to show it.
    EXPECT_FALSE(Window().Panel2->Visible());
    EXPECT_FALSE(App.Terminated());
}

TEST_F(InstallWindow, AFileListThatCannotBeReadLeavesThePanelOverTheButtonsAndTheWindowOpen)
{
    // Sparse: a list over the read limit, so it is there but cannot be read.
    QFile list(Disk + QStringLiteral("/vestrio.fls"));
    ASSERT_TRUE(list.open(QIODevice::ReadWrite));
    // One byte over the limit: 67108864 + 1 = 67108865.
    ASSERT_TRUE(list.resize(64 * 1024 * 1024 + 1));
    list.close();
    ChooseDrive(u'a');
    Dialogs.ExpectErrorBox(
        QStringLiteral("Cannot open file vestrio.fls: it is larger than 64 MB."));
    // Clicked as a person does: the error ends in the standard error box.
    testsupport::ClickControl(*Window().BitBtnYes);
    // The panel is shown before the list is read, and the error leaves the command before the step
    // that hides it.
    EXPECT_TRUE(Window().Panel2->Visible());
    EXPECT_FALSE(App.Terminated());
    EXPECT_EQ(WinIni(QStringLiteral("WorkDir")), QStringLiteral("c:\\vestrio"));
}

} // namespace
