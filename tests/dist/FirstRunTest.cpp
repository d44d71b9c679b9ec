/*
 * Runs the first start of the program against a small disk in a temporary folder and a temporary
 * home with its own drives and WIN.INI. RunFirstRun links the disk as drive A:, copies the listed
 * files to the install folder on C: and writes the two keys; later tests call LinkDriveA and
 * InstallFromDriveA directly to reach single steps. The church file is the last name on the list
 * and marks a finished install, so the tests turn on whether it is there. The last test covers the
 * parsing of the file list by itself.
 */
#include "dist/DistributionDisk.h"
#include "dist/FirstRun.h"
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "os/TIniFile.h"
#include "rtl/Exceptions.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, so a test can place a file in the install folder or on a drive
// that does not exist yet. Existing content is replaced. A failed ASSERT leaves only this helper
// and not the calling test, and it requires the return type to be void.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A small disk of our own: a program, a data file and the church file.
class FirstRun : public testing::Test {
protected:
    void SetUp() override
    {
        Write(DiskFile("VESTRIO.EXE"), "#!/bin/sh\n");
        // Gives the owner the run bit on the disk's copy, so that the install test can see it
        // arrive on drive C.
        QFile::setPermissions(DiskFile("VESTRIO.EXE"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Write(DiskFile("SAMPLE1.DB"), "table");
        Write(DiskFile("SAMPLE.VTR"), "DBNames\r\n");
        Write(DiskFile(dist::FileListName), "VESTRIO.EXE\r\nSAMPLE1.DB\r\nSAMPLE.VTR\r\n");
    }

    QString DiskFile(const QString& name) const { return disk.filePath(name); }
    // The host path behind c:\vestrio, for looking at installed files without going through the
    // DOS path functions.
    QString Installed(const QString& name) const { return home.DriveC() + "/vestrio/" + name; }

    testsupport::TempHome home;
    QTemporaryDir disk;
};

} // namespace

TEST_F(FirstRun, InstallsTheDiskIntoCVestrioAndWritesTheTwoKeys)
{
    EXPECT_EQ(dist::RunFirstRun(disk.path()), 0);

    EXPECT_EQ(Bytes(Installed("SAMPLE1.DB")), "table");
    EXPECT_EQ(Bytes(Installed("SAMPLE.VTR")), "DBNames\r\n");
    EXPECT_TRUE(QFileInfo(Installed("VESTRIO.EXE")).isExecutable());
    const os::TIniFile winIni("WIN.INI");
    EXPECT_EQ(winIni.ReadString("Vestrio", "WorkDir", "none"), "c:\\vestrio");
    EXPECT_EQ(winIni.ReadString("Vestrio", "LastFile", "none"), "c:\\vestrio\\sample.vtr");
    EXPECT_TRUE(os::FileIsPresent(dist::InstalledChurchFile));
    // Drive A: is the disk, so the installer can be run on it.
    EXPECT_TRUE(os::FileIsPresent("A:\\Vestrio.fls"));
    // Drive A: is a link, so both paths are resolved to their real location before they are
    // compared.
    EXPECT_EQ(QFileInfo(os::HostPathOf("A:\\SAMPLE1.DB")).canonicalFilePath(),
              QFileInfo(DiskFile("SAMPLE1.DB")).canonicalFilePath());
}

TEST_F(FirstRun, LaterRunsLeaveWhatTheUserHasAndOnlyMoveDriveA)
{
    ASSERT_EQ(dist::RunFirstRun(disk.path()), 0);
    // Changes one installed file and one key, so that a second copy or a second writing of the
    // keys would show.
    Write(Installed("SAMPLE1.DB"), "the user's own records");
    os::TIniFile("WIN.INI").WriteString("Vestrio", "LastFile", "c:\\records\\mine.vtr");

    QTemporaryDir otherDisk;
    // This disk lists SAMPLE1.DB but does not hold it. An attempt to install from it would fail,
    // so the result 0 also shows that no copying was tried.
    Write(otherDisk.filePath(dist::FileListName), "SAMPLE1.DB\r\n");
    EXPECT_EQ(dist::RunFirstRun(otherDisk.path()), 0);

    EXPECT_EQ(Bytes(Installed("SAMPLE1.DB")), "the user's own records");
    EXPECT_EQ(os::TIniFile("WIN.INI").ReadString("Vestrio", "LastFile", ""),
              "c:\\records\\mine.vtr");
    EXPECT_EQ(QFileInfo(home.Path() + "/drives/a").symLinkTarget(),
              QFileInfo(otherDisk.path()).absoluteFilePath());
}

TEST_F(FirstRun, AnInstallBrokenOffBeforeTheChurchFileIsCompletedWithoutOverwriting)
{
    // One data file is there but no church file, which is the state a broken-off install leaves.
    // The run must then add what is missing and keep what it finds.
    Write(Installed("SAMPLE1.DB"), "copied before the break");
    EXPECT_EQ(dist::RunFirstRun(disk.path()), 0);
    EXPECT_EQ(Bytes(Installed("SAMPLE1.DB")), "copied before the break");
    EXPECT_EQ(Bytes(Installed("SAMPLE.VTR")), "DBNames\r\n");
}

TEST_F(FirstRun, ARealFolderAtDriveAIsTheUsersAndStays)
{
    // Creates drives/a as an ordinary folder with a file in it. LinkDriveA then reports false
    // instead of putting a link in its place.
    Write(home.Path() + "/drives/a/floppy.txt", "mine");
    EXPECT_FALSE(dist::LinkDriveA(disk.path()));
    EXPECT_EQ(Bytes(home.Path() + "/drives/a/floppy.txt"), "mine");
    EXPECT_FALSE(QFileInfo(home.Path() + "/drives/a").isSymLink());
}

TEST_F(FirstRun, AFolderWithoutAFileListIsRefusedAndNothingIsInstalled)
{
    QTemporaryDir empty;
    // The refusal is a return value of 1 and not an exception. The checks below show that neither
    // the install folder nor the WorkDir key was made.
    EXPECT_EQ(dist::RunFirstRun(empty.path()), 1);
    EXPECT_FALSE(os::DirectoryIsPresent(dist::InstallDir));
    EXPECT_EQ(os::TIniFile("WIN.INI").ReadString("Vestrio", "WorkDir", "none"), "none");
}

TEST_F(FirstRun, AListedNameWithAPathIsRefused)
{
    // The second name would climb two folders up from the install folder, so it must raise an
    // error instead of being used as a target.
    Write(DiskFile(dist::FileListName), "SAMPLE1.DB\r\n..\\..\\X\r\n");
    // InstallFromDriveA takes its files from drive A:, so the link has to be made first when
    // RunFirstRun is not used.
    ASSERT_TRUE(dist::LinkDriveA(disk.path()));
    EXPECT_THROW(dist::InstallFromDriveA(), rtl::EInOutError);
}

TEST_F(FirstRun, AListedFileThatIsNotOnTheDiskStopsTheInstallAndLeavesNoPartOfIt)
{
    // The missing file stands between two others: the one before it is installed and stays, and
    // the church file after it is never reached.
    Write(DiskFile(dist::FileListName), "SAMPLE1.DB\r\nGONE.DB\r\nSAMPLE.VTR\r\n");
    ASSERT_TRUE(dist::LinkDriveA(disk.path()));
    EXPECT_THROW(dist::InstallFromDriveA(), rtl::EInOutError);
    EXPECT_EQ(Bytes(Installed("SAMPLE1.DB")), "table");
    EXPECT_FALSE(QFileInfo::exists(Installed("GONE.DB")));
    EXPECT_FALSE(QFileInfo::exists(Installed("GONE.DB.part")));
    EXPECT_FALSE(os::FileIsPresent(dist::InstalledChurchFile)) << "so the next run installs again";
}

TEST(FileList, ReadsOneNameALineCutToTwelveCharacters)
{
    struct Case {
        QByteArray text;
        QStringList names;
    };
    // CR LF, CR alone and LF alone each end a line, and an empty line in the middle stays as an
    // empty name. The byte 0x1A ends the whole text, while a zero byte ends only its own line.
    // LONGERNAME.TXT.BAK is cut after ten letters, the dot and one T, which makes twelve. The case
    // with the zero byte gives its length, 13, because a plain literal would stop at that byte.
    const Case cases[] = {
        {"A.EXE\r\nB.DB\r\n", {"A.EXE", "B.DB"}},
        {"A.EXE\rB.DB", {"A.EXE", "B.DB"}},
        {"A.EXE\nB.DB\n\nC.DB", {"A.EXE", "B.DB", "", "C.DB"}},
        {"A.EXE\r\n\x1a"
         "B.DB\r\n",
         {"A.EXE"}},
        {QByteArray("A.EXE\r\nB\0.DB\r\n", 13), {"A.EXE", "B"}},
        {"LONGERNAME.TXT.BAK\r\n", {"LONGERNAME.T"}},
        {"", {}},
    };
    const testsupport::TempHome home;
    QTemporaryDir dir;
    for (const Case& c : cases) {
        Write(dir.filePath("list.fls"), c.text);
        EXPECT_EQ(dist::ReadFileList(os::DosPathOf(dir.filePath("list.fls"))), c.names)
            << c.text.toStdString();
    }
    // A missing file is an error, unlike the empty file in the last case, which gives an empty
    // list.
    EXPECT_THROW(dist::ReadFileList(os::DosPathOf(dir.filePath("missing.fls"))), rtl::EInOutError);
}
