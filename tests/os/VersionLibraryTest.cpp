/*
 * Exercises os::VerInstallFile against real files in a temporary home whose drive C holds a source
 * folder, disk, and a destination folder, target. The fixture puts an executable PROG.EXE in the
 * source folder; each fixture test then arranges its own obstacles, installs, and checks both the
 * returned bits and what is left on disk. Success is exactly 0, and a failure must leave neither a
 * partial nor a temporary file in target. DOS paths go into the call, while the checks read the
 * same files through their host paths.
 */
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "os/VersionLibrary.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class VerInstallFileTest : public ::testing::Test {
protected:
    VerInstallFileTest()
    {
        QDir().mkpath(Home.DriveC() + QStringLiteral("/disk"));
        QDir().mkpath(Home.DriveC() + QStringLiteral("/target"));
        Write(QStringLiteral("disk/PROG.EXE"), "program");
        QFile::setPermissions(Host(QStringLiteral("disk/PROG.EXE")), QFileDevice::ReadOwner
                                                                         | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner);
    }

    QString Host(const QString& below) const { return Home.DriveC() + u'/' + below; }
    void Write(const QString& below, const QByteArray& bytes) const
    {
        // ASSERT_TRUE leaves only this helper when the open fails; the calling test goes on, so
        // its later checks see the missing file.
        QFile file(Host(below));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const QString& below) const
    {
        QFile file(Host(below));
        // The marker keeps a missing file apart from an empty one, which would read as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    std::uint32_t Install(const QString& name,
                          const QString& destDir = QStringLiteral("c:\\target\\"))
    {
        // Filled beforehand so that the check after the call proves the name is cleared, on
        // failures as well as on success.
        QString temp = QStringLiteral("left over");
        unsigned size = 260;
        const std::uint32_t result =
            os::VerInstallFile(os::VIFF_FORCEINSTALL, name, name, QStringLiteral("c:\\disk"),
                               destDir, QString(), temp, size);
        EXPECT_TRUE(temp.isEmpty());
        return result;
    }

    QStringList TargetEntries() const
    {
        // Hidden entries are listed too, so a leftover temporary file with a dot name would be
        // noticed.
        return QDir(Host(QStringLiteral("target")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    testsupport::TempHome Home;
};

TEST(VersionLibraryBits, HaveTheWindowsValues)
{
    EXPECT_EQ(os::VIFF_FORCEINSTALL, 1u);
    EXPECT_EQ(os::VIF_TEMPFILE, 0x1u);
    EXPECT_EQ(os::VIF_FILEINUSE, 0x80u);
    EXPECT_EQ(os::VIF_CANNOTCREATE, 0x800u);
    EXPECT_EQ(os::VIF_CANNOTREADSRC, 0x10000u);
    EXPECT_EQ(os::VIF_BUFFTOOSMALL, 0x40000u);
}

TEST_F(VerInstallFileTest, InstallsAndReplacesAFileKeepingTheRunBit)
{
    // The old text has 16 bytes and the new one 7, so overwriting without truncation would leave a
    // tail and fail the content check.
    Write(QStringLiteral("target/prog.exe"), "older and longer");
    EXPECT_EQ(Install(QStringLiteral("PROG.EXE")), 0u);
    // The name on disk is matched without regard to case: the old file is replaced.
    EXPECT_EQ(TargetEntries(), QStringList{"prog.exe"});
    EXPECT_EQ(Read(QStringLiteral("target/prog.exe")), QByteArrayLiteral("program"));
    EXPECT_TRUE(QFileInfo(Host(QStringLiteral("target/prog.exe"))).isExecutable());
}

TEST_F(VerInstallFileTest, AnUnreadableSourceGivesExactlyCannotReadSource)
{
    QDir().mkpath(Host(QStringLiteral("disk/FOLDER")));
    // An absent file, an empty name, a folder and the source directory itself all count as
    // unreadable.
    for (const char* name : {"MISSING.TXT", "", "FOLDER", "."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Install(QString::fromLatin1(name)), os::VIF_CANNOTREADSRC);
    }
    EXPECT_TRUE(TargetEntries().isEmpty());
}

TEST_F(VerInstallFileTest, ANameWithAPathIsRefusedAndNothingIsWritten)
{
    // Lies one level above target, where the first two names would land if the parent step were
    // followed.
    Write(QStringLiteral("escape.txt"), "outside");
    for (const char* name :
         {"..\\escape.txt", "../escape.txt", "c:escape.txt", "\\escape.txt", "a/b", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Install(QString::fromLatin1(name)), os::VIF_CANNOTCREATE);
    }
    EXPECT_TRUE(TargetEntries().isEmpty());
    EXPECT_EQ(Read(QStringLiteral("escape.txt")), QByteArrayLiteral("outside"));
}

TEST_F(VerInstallFileTest, AFailedCopyLeavesNoFileUnderTheRealNameNorATemporaryOne)
{
    // A missing target directory, and a directory where the file should go.
    EXPECT_EQ(Install(QStringLiteral("PROG.EXE"), QStringLiteral("c:\\nowhere\\")),
              os::VIF_CANNOTCREATE);
    QDir().mkpath(Host(QStringLiteral("target/PROG.EXE")));
    // Only failure is required here; which bits are set is left open.
    EXPECT_NE(Install(QStringLiteral("PROG.EXE")), 0u);
    EXPECT_TRUE(QFileInfo(Host(QStringLiteral("target/PROG.EXE"))).isDir());
    EXPECT_EQ(TargetEntries(), QStringList{"PROG.EXE"});
}

TEST_F(VerInstallFileTest, ADotSourceDirectoryIsTheCurrentDirectory)
{
    // The source is then given as a dot and in lower case, so finding PROG.EXE needs both the
    // current directory and a match without regard to case.
    os::ChangeDirectory(QStringLiteral("c:\\disk"));
    QString temp;
    unsigned size = 260;
    EXPECT_EQ(os::VerInstallFile(os::VIFF_FORCEINSTALL, QStringLiteral("prog.exe"),
                                 QStringLiteral("prog.exe"), QStringLiteral("."),
                                 QStringLiteral("c:\\target\\"), QString(), temp, size),
              0u);
    EXPECT_EQ(Read(QStringLiteral("target/prog.exe")), QByteArrayLiteral("program"));
}

} // namespace
