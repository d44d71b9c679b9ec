// Copying the listed files into c:\vestrio: the list's rules, the panel's captions, the
// failure boxes and the drive selected afterwards.
#include "InstallerTestBase.h"

#include "os/DosPath.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"

namespace {

using installertest::InstallerTest;

// Runs complete installs through the real window and checks what reaches the target directory, the
// captions left behind and the boxes shown. The fixture fills drive A: with source files; Install
// then writes the list, picks that drive and clicks Yes. The expected boxes are queued before the
// click, because the command runs to its end inside it. The window and the disk last for a whole
// test, so a test that installs repeatedly has to clear the target between rounds.
const QString Failed = QStringLiteral("Installation of Vestrio failed.");
const QString Installed = QStringLiteral("Vestrio has been sucessfully installed!");

class CopyFiles : public InstallerTest {
protected:
    CopyFiles()
    {
        // Each file's content is built from its own name, so ONE.TXT holds "ONE.TXT bytes" and a
        // mixed-up copy would show in the bytes.
        for (const char* name : {"ONE.TXT", "TWO.TXT", "THREE.TXT", "LONGNAME.TXT"})
            DiskFile(QString::fromLatin1(name), QByteArray(name) + " bytes");
        // The program the Program Manager item starts.
        DiskFile(QStringLiteral("VESTRIO.EXE"), QByteArrayLiteral("#!/bin/sh\n"));
        // This sets the whole permission set rather than adding to it. A file newly written by
        // QFile has no run bit, and TheProgramKeepsItsRunBit needs one to follow.
        QFile::setPermissions(Disk + QStringLiteral("/VESTRIO.EXE"), QFileDevice::ReadOwner
                                                                         | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner);
    }

    // The list must be on the disk before Yes is clicked. Calling this again in one test replaces
    // the list and reuses the same window.
    void Install(const QByteArray& list)
    {
        FileList(list);
        ChooseDrive(u'a');
        PressYes();
    }
};

TEST_F(CopyFiles, ThreeFilesAreInstalledInListOrderAndTheGroupIsMade)
{
    Dialogs.ExpectPlainMessage(Installed);
    Install("ONE.TXT\r\nTWO.TXT\r\nTHREE.TXT\r\n");
    EXPECT_EQ(TargetBytes(QStringLiteral("ONE.TXT")), QByteArrayLiteral("ONE.TXT bytes"));
    EXPECT_EQ(TargetBytes(QStringLiteral("TWO.TXT")), QByteArrayLiteral("TWO.TXT bytes"));
    EXPECT_EQ(TargetBytes(QStringLiteral("THREE.TXT")), QByteArrayLiteral("THREE.TXT bytes"));
    // The panel showed each name in turn; the last one stays behind the final box.
    EXPECT_EQ(Window().Panel2->Caption(), QStringLiteral("Installing THREE.TXT..."));
    // Label3 is blank after a copy that had names to work on; with an empty list it keeps its
    // designed caption, as AnEmptyListInstallsNothingAndStillMakesTheGroup shows.
    EXPECT_EQ(Window().Label3->Caption(), QString());
    EXPECT_FALSE(Window().Panel2->Visible());
    EXPECT_TRUE(QFileInfo::exists(MenuFile()));
    EXPECT_TRUE(App.Terminated());
}

TEST_F(CopyFiles, TheCopyStopsAtTheFirstFailureWithThePanelShowingThatFile)
{
    Dialogs.ExpectPlainMessage(Failed).ExpectPlainMessage(
        QStringLiteral("Could not read GONE.TXT source file."));
    Install("ONE.TXT\r\nGONE.TXT\r\nTWO.TXT\r\n");
    EXPECT_TRUE(QFileInfo::exists(Target(QStringLiteral("ONE.TXT"))));
    // TWO.TXT is present on the disk, so its absence here shows that the copy stopped, not that
    // the source was missing.
    EXPECT_FALSE(QFileInfo::exists(Target(QStringLiteral("TWO.TXT"))));
    EXPECT_EQ(Window().Panel2->Caption(), QStringLiteral("Installing GONE.TXT..."));
    EXPECT_TRUE(Window().Panel2->Visible());
    // The group is made after the copy, so a failed copy leaves no menu file.
    EXPECT_FALSE(QFileInfo::exists(MenuFile()));
    EXPECT_TRUE(App.Terminated());
}

TEST_F(CopyFiles, ALineLongerThanTwelveCharactersNamesTheFileByItsFirstTwelve)
{
    Dialogs.ExpectPlainMessage(Installed);
    // LONGNAME.TXT is exactly twelve characters (8 + 1 + 3), so the cut drops " and more" and
    // leaves a name that exists on the disk.
    Install("LONGNAME.TXT and more\r\n");
    EXPECT_EQ(TargetBytes(QStringLiteral("LONGNAME.TXT")), QByteArrayLiteral("LONGNAME.TXT bytes"));
}

TEST_F(CopyFiles, AFailureForALongLineQuotesTheWholeLine)
{
    Dialogs.ExpectPlainMessage(Failed).ExpectPlainMessage(
        QStringLiteral("Could not read NOSUCHFILE.TXT-2 source file."));
    // The first twelve characters are NOSUCHFILE.T, which is not on the disk either, yet the
    // message quotes all sixteen characters of the line.
    Install("NOSUCHFILE.TXT-2\r\n");
}

TEST_F(CopyFiles, AnEmptyLineInTheMiddleStopsTheCopyThere)
{
    Dialogs.ExpectPlainMessage(Failed).ExpectPlainMessage(
        QStringLiteral("Could not read  source file."));
    // The second line counts as a name of no characters, which is why the message has two spaces
    // in a row.
    Install("ONE.TXT\r\n\r\nTWO.TXT\r\n");
    EXPECT_TRUE(QFileInfo::exists(Target(QStringLiteral("ONE.TXT"))));
    EXPECT_FALSE(QFileInfo::exists(Target(QStringLiteral("TWO.TXT"))));
}

TEST_F(CopyFiles, LineEndsOfEveryKindAndCtrlZEndTheList)
{
    struct Case {
        const char* Why;
        QByteArray List;
    };
    // In the last case GONE.TXT is not on the disk, so reading past the Ctrl-Z would bring up
    // failure boxes instead of the expected one.
    const Case cases[] = {
        {"a final CR LF adds no name", "ONE.TXT\r\nTWO.TXT\r\n"},
        {"lone CR and lone LF", "ONE.TXT\rTWO.TXT\n"},
        {"Ctrl-Z ends the text", QByteArray("ONE.TXT\r\nTWO.TXT\r\n\x1A\r\n\r\nGONE.TXT\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // A target left from the previous round would bring up the overwrite question, which is
        // not scripted here, and would spoil the file count.
        QDir(Target()).removeRecursively();
        Dialogs.ExpectPlainMessage(Installed);
        FileList(c.List);
        ChooseDrive(u'a');
        PressYes();
        EXPECT_TRUE(QFileInfo::exists(Target(QStringLiteral("TWO.TXT"))));
        EXPECT_EQ(QDir(Target()).entryList(QDir::Files).size(), 2);
    }
}

TEST_F(CopyFiles, AnEmptyListInstallsNothingAndStillMakesTheGroup)
{
    Dialogs.ExpectPlainMessage(Installed);
    Install("");
    EXPECT_TRUE(QDir(Target()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Window().Panel2->Caption(), QStringLiteral("Installing..."));
    EXPECT_EQ(Window().Label3->Caption(), QStringLiteral("Label3"));
    EXPECT_TRUE(QFileInfo::exists(MenuFile()));
}

TEST_F(CopyFiles, ANameWithAPathIsRefusedWithTheFirstBoxOnly)
{
    // "..\win.ini" would be read from the disk's root and written to c:\win.ini.
    DiskFile(QStringLiteral("win.ini"), QByteArrayLiteral("[boot]\r\n"));
    // The lines cover a backslash, a slash, a drive prefix, a root path and a subfolder.
    for (const char* line : {"..\\win.ini", "../win.ini", "c:win.ini", "\\win.ini", "x/win.ini"}) {
        SCOPED_TRACE(line);
        QDir(Target()).removeRecursively();
        // A single box tells a refused name from a failed read, which adds a "Could not read" box.
        Dialogs.ExpectPlainMessage(Failed);
        Install(QByteArray(line) + "\r\n");
        EXPECT_FALSE(QFileInfo::exists(Home.DriveC() + QStringLiteral("/win.ini")));
        EXPECT_TRUE(QDir(Target()).entryList(QDir::Files).isEmpty());
    }
    // WorkDir is there even though nothing was copied, because WIN.INI is written before the list
    // is worked through.
    EXPECT_EQ(WinIni(QStringLiteral("WorkDir")), QStringLiteral("c:\\vestrio"));
}

TEST_F(CopyFiles, AfterACompleteCopyTheCurrentDriveIsC)
{
    Dialogs.ExpectPlainMessage(Installed);
    Install("ONE.TXT\r\n");
    // The source drive was a:, so the copy has to have switched the drive to reach this state.
    EXPECT_EQ(os::CurrentDrive(), QChar(u'C'));
}

TEST_F(CopyFiles, TheProgramKeepsItsRunBit)
{
    Dialogs.ExpectPlainMessage(Installed);
    Install("VESTRIO.EXE\r\n");
    EXPECT_TRUE(QFileInfo(Target(QStringLiteral("VESTRIO.EXE"))).isExecutable());
}

} // namespace
