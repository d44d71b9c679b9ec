/*
 * Checks how DOS paths map to host files and back, against a throwaway home in which drives are
 * folders or links under drives/. The path functions keep a current drive and a current directory
 * for each drive outside any object, so the result of a relative name depends on the
 * ChangeDirectory calls made before it. The fixture sets that state up, then tests expand names,
 * look files up, create directories and move about, checking after failures that the state is
 * unchanged.
 */
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace os;

namespace {

// Creates the parent folders first, because opening a file for writing does not create them.
// ASSERT_TRUE needs a function returning void, and its failure ends Touch but not the test that
// called it.
void Touch(const QString& hostPath)
{
    QDir().mkpath(QFileInfo(hostPath).path());
    QFile file(hostPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << hostPath.toStdString();
}

// A home with C:\Vestrio\Sample.VTR, a drive D: whose current directory is \data, and C:\Vestrio
// current.
class DosWorldTest : public testing::Test {
protected:
    // D: is visited first because the last ChangeDirectory also decides the current drive. Both
    // names differ in case from the folders on disk, so the setup itself relies on lookup without
    // regard to case.
    void SetUp() override
    {
        Touch(home.DriveC() + "/Vestrio/Sample.VTR");
        QDir().mkpath(home.Path() + "/drives/d/data");
        ChangeDirectory("D:\\DATA");
        ChangeDirectory("c:\\vestrio");
    }

    // The argument is a host path that starts with a slash, or is empty for the root of C: itself.
    QString C(const QString& below) const { return home.DriveC() + below; }

    testsupport::TempHome home;
};

// The tables below reuse these two fields for other pairs: a host path below C: may stand in
// either one, and the join test packs a directory and a name into dos with a bar between them.
struct PathCase {
    const char* dos;
    const char* expanded;
};

} // namespace

// Z: is a link, so its canonical path is compared to show where it leads. A drive letter may be
// given in lower case, but the answer has it in upper case.
TEST(DosWorld, NewHomeHasDriveCWithWindowsAndTempAndZOnTheRoot)
{
    const testsupport::TempHome home;
    EXPECT_TRUE(QFileInfo(home.Path() + "/drives/c/windows").isDir());
    EXPECT_TRUE(QFileInfo(home.Path() + "/drives/c/temp").isDir());
    EXPECT_EQ(QFileInfo(home.Path() + "/drives/z").canonicalFilePath(), "/");
    EXPECT_EQ(CurrentDrive(), QChar('C'));
    EXPECT_EQ(CurrentDirectoryOf('c'), "C:\\");
    EXPECT_EQ(MappedDrives(), "CZ");
    EXPECT_TRUE(DirectoryIsPresent(WindowsDirectory));
}

TEST_F(DosWorldTest, RelativeFormsExpandAgainstTheRightCurrentDirectory)
{
    const PathCase cases[] = {
        {"sample.vtr", "C:\\Vestrio\\sample.vtr"},
        {"C:", "C:\\Vestrio"},
        {"c:\\", "C:\\"},
        {"C:sample.vtr", "C:\\Vestrio\\sample.vtr"},
        {"\\temp\\x.db", "C:\\temp\\x.db"},
        {"d:x.db", "D:\\data\\x.db"},
        {"D:", "D:\\data"},
        {"d:\\", "D:\\"},
        {"..\\..\\..\\windows", "C:\\windows"},
        {"c:\\..\\..\\etc", "C:\\etc"},
        {"c:\\a\\.\\b\\..\\c", "C:\\a\\c"},
        {"c:/temp//x", "C:\\temp\\x"},
        {"c:\\vestrio\\", "C:\\vestrio\\"},
        {"", "C:\\Vestrio"},
        {"q:x", "Q:\\x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dos);
        EXPECT_EQ(ExpandDosPath(c.dos), c.expanded);
    }
}

// Lookup goes part by part: in C:\VESTRIO\New.txt the folder takes its name on disk, Vestrio,
// while the absent New.txt stays as typed. Surplus ".." parts stop at the drive's root, so
// "..\..\..\..\etc\passwd" ends below the C: folder and not at the host's /etc.
TEST_F(DosWorldTest, HostNamesAreFoundWithoutRegardToCaseAndNewNamesKeepTheirCase)
{
    const PathCase cases[] = {
        {"C:\\VESTRIO\\sample.vtr", "/Vestrio/Sample.VTR"},
        {"sample.VTR", "/Vestrio/Sample.VTR"},
        {"C:\\VESTRIO\\New.txt", "/Vestrio/New.txt"},
        {"C:\\NoSuch\\Sub\\f.TXT", "/NoSuch/Sub/f.TXT"},
        {"c:\\WINDOWS\\WIN.INI", "/windows/WIN.INI"},
        {"C:\\", ""},
        {"C:\\..\\..\\..", ""},
        {"..\\..\\..\\..\\etc\\passwd", "/etc/passwd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dos);
        EXPECT_EQ(HostPathOf(c.dos), C(c.expanded));
    }
}

// Needs a host file system that tells case apart, otherwise both Touch calls would open one file.
// "Abc" matches neither exactly, and ABC comes first because capitals sort before small letters.
TEST_F(DosWorldTest, AnExactMatchWinsOverOneThatDiffersInCase)
{
    Touch(C("/Vestrio/abc"));
    Touch(C("/Vestrio/ABC"));
    EXPECT_EQ(HostPathOf("abc"), C("/Vestrio/abc"));
    EXPECT_EQ(HostPathOf("ABC"), C("/Vestrio/ABC"));
    EXPECT_EQ(HostPathOf("Abc"), C("/Vestrio/ABC")); // the first in name order
}

TEST_F(DosWorldTest, AnUnmappedDriveIsAnErrorNotAHostPath)
{
    try {
        HostPathOf("Q:\\vestrio.fls");
        // Reached only when no exception came, since otherwise the test would pass without having
        // checked anything.
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_TRUE(e.Message().startsWith("Drive Q: is not available")) << e.what();
    }
    // The presence tests answer false for an unmapped drive where HostPathOf raises, so callers
    // need no handler around them.
    EXPECT_FALSE(FileIsPresent("Q:Vestrio.fls"));
    EXPECT_FALSE(DirectoryIsPresent("Q:\\"));
    EXPECT_FALSE(IsDriveMapped('Q'));
    EXPECT_THROW(ChangeDirectory("Q:"), rtl::EInOutError);
    // The failed change to Q: must not leave Q: selected.
    EXPECT_EQ(CurrentDrive(), QChar('C'));
}

TEST_F(DosWorldTest, ADriveMayBeALinkToAFolderElsewhere)
{
    QTemporaryDir disk;
    Touch(disk.path() + "/Vestrio.fls");
    ASSERT_TRUE(QFile::link(disk.path(), home.Path() + "/drives/a"));
    // The temporary folder may itself be reached through a link, so the expected path is built
    // from the resolved one.
    const QString diskRoot = QFileInfo(disk.path()).canonicalFilePath();
    EXPECT_EQ(HostPathOf("A:vestrio.fls"), diskRoot + "/Vestrio.fls");
    EXPECT_TRUE(FileIsPresent("a:VESTRIO.FLS"));
    // The file can also be reached through Z:, which covers the whole host, but the more specific
    // drive A: gives the name.
    EXPECT_EQ(DosPathOf(disk.path() + "/Vestrio.fls"), "A:\\Vestrio.fls");
}

TEST_F(DosWorldTest, AnUpperCaseDriveFolderIsADriveToo)
{
    QDir().mkpath(home.Path() + "/drives/E/x");
    EXPECT_TRUE(DirectoryIsPresent("e:\\X"));
}

// The home folder lies below Z: as well, so C: has to win for its own files and Z: takes what no
// other drive covers. A path need not exist to get a name, as not-yet.txt shows.
TEST_F(DosWorldTest, HostPathsHaveDosNamesUnderTheirDriveElseUnderZ)
{
    const PathCase cases[] = {
        {"/Vestrio/Sample.VTR", "C:\\Vestrio\\Sample.VTR"},
        {"/Vestrio/not-yet.txt", "C:\\Vestrio\\not-yet.txt"},
        {"", "C:\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dos);
        EXPECT_EQ(DosPathOf(C(c.dos)), c.expanded);
    }
    EXPECT_EQ(DosPathOf("/etc/passwd"), "Z:\\etc\\passwd");
    EXPECT_EQ(DosPathOf("/"), "Z:\\");
    EXPECT_EQ(HostPathOf("Z:\\etc\\passwd"), "/etc/passwd");
    EXPECT_EQ(HostPathOf(DosPathOf(C("/Vestrio/Sample.VTR"))), C("/Vestrio/Sample.VTR"));
}

// An empty name is neither file nor directory, although ExpandDosPath turns it into the current
// directory. A path that goes on below a file is simply absent.
TEST_F(DosWorldTest, PresenceTestsTellFilesFromDirectories)
{
    struct Case {
        const char* dos;
        bool file, directory;
    };
    const Case cases[] = {
        {"sample.vtr", true, false},  {"C:\\VESTRIO\\SAMPLE.VTR", true, false},
        {"C:\\vestrio", false, true}, {"c:\\", false, true},
        {"C:", false, true},          {"C:\\vestrio\\none", false, false},
        {"", false, false},           {"C:\\Vestrio\\Sample.VTR\\x", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dos);
        EXPECT_EQ(FileIsPresent(c.dos), c.file);
        EXPECT_EQ(DirectoryIsPresent(c.dos), c.directory);
    }
}

TEST_F(DosWorldTest, MakeDirectoryMakesOneLevelAndReportsWhyNot)
{
    struct Case {
        const char* dos;
        int error;
    };
    // The order matters: the second case fails only because the first has already made New.
    const Case cases[] = {
        {"c:\\New", 0},
        {"c:\\new", IOErrorAccessDenied},                 // already there, whatever the case
        {"c:\\vestrio\\sample.vtr", IOErrorAccessDenied}, // a file in the way
        {"c:\\Missing\\Sub", IOErrorPathNotFound},
        {"q:\\vestrio", IOErrorInvalidDrive},
        {"Sub", 0}, // relative to C:\Vestrio
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dos);
        MakeDirectory(c.dos);
        EXPECT_EQ(LastIOError(), c.error);
    }
    EXPECT_TRUE(QFileInfo(C("/New")).isDir());
    EXPECT_TRUE(QFileInfo(C("/Vestrio/Sub")).isDir());
    // A missing parent is reported and not created on the way.
    EXPECT_FALSE(QFileInfo::exists(C("/Missing")));
}

// "d:" without a backslash returns to D:\data, which the fixture left as that drive's directory,
// and not to the root.
TEST_F(DosWorldTest, ADriveLetterAloneSelectsTheDriveAndKeepsItsCurrentDirectory)
{
    ChangeDirectory("d:");
    EXPECT_EQ(CurrentDrive(), QChar('D'));
    EXPECT_EQ(ExpandDosPath("x.db"), "D:\\data\\x.db");
    ChangeDirectory("C:");
    EXPECT_EQ(ExpandDosPath("x.db"), "C:\\Vestrio\\x.db");
}

TEST_F(DosWorldTest, ChangeDirectoryTakesRelativeNamesAndTheNamesOnDisk)
{
    QDir().mkpath(C("/Vestrio/Sermons"));
    ChangeDirectory("SERMONS");
    // The directory is remembered with its spelling on disk, not as it was typed.
    EXPECT_EQ(CurrentDirectoryOf('C'), "C:\\Vestrio\\Sermons");
    ChangeDirectory("..");
    EXPECT_EQ(CurrentDirectoryOf('C'), "C:\\Vestrio");
    // With the backslash the root is meant, so D: loses \data while C: keeps its own directory.
    ChangeDirectory("d:\\");
    EXPECT_EQ(CurrentDrive(), QChar('D'));
    EXPECT_EQ(CurrentDirectoryOf('D'), "D:\\");
    EXPECT_EQ(CurrentDirectoryOf('C'), "C:\\Vestrio");
}

TEST_F(DosWorldTest, ChangingToAMissingDirectoryChangesNothing)
{
    try {
        ChangeDirectory("c:\\nowhere");
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        // The message names the expanded path, hence the capital drive letter.
        EXPECT_EQ(e.Message(), "Path not found: C:\\nowhere");
    }
    // The name exists but is a file, which is refused just like a missing directory.
    EXPECT_THROW(ChangeDirectory("sample.vtr"), rtl::EInOutError);
    EXPECT_EQ(CurrentDirectoryOf('C'), "C:\\Vestrio");
}

// D: stands at \data before the reset, so its root afterwards shows that drives other than the
// current one are put back too.
TEST_F(DosWorldTest, ResetPutsEveryDriveBackAtItsRoot)
{
    ChangeDirectory("D:");
    ResetDosWorld();
    EXPECT_EQ(CurrentDrive(), QChar('C'));
    EXPECT_EQ(CurrentDirectoryOf('C'), "C:\\");
    EXPECT_EQ(CurrentDirectoryOf('D'), "D:\\");
}

TEST_F(DosWorldTest, ANulInANameIsAnErrorAndNotThere)
{
    // The NUL is appended as a QChar because a C string literal would end there. Host calls also
    // stop at a NUL, so without a check this name would find the existing Sample.VTR.
    const QString name = QString("C:\\Vestrio\\Sample.VTR") + QChar(0) + "x";
    EXPECT_THROW(HostPathOf(name), rtl::EInOutError);
    EXPECT_FALSE(FileIsPresent(name));
}

// An empty directory adds no backslash, since "\FIRST1.DB" would mean the drive's root instead of
// the current directory.
TEST(DosWorld, JoiningADirectoryAndANamePutsOneBackslashBetween)
{
    const PathCase cases[] = {
        {"C:\\DATA|FIRST1.DB", "C:\\DATA\\FIRST1.DB"},
        {"C:\\DATA\\|FIRST1.DB", "C:\\DATA\\FIRST1.DB"},
        {"C:\\|FIRST1.DB", "C:\\FIRST1.DB"},
        {"|FIRST1.DB", "FIRST1.DB"},
        {"data|FIRST1.DB", "data\\FIRST1.DB"},
    };
    for (const PathCase& c : cases) {
        const QStringList parts = QString::fromLatin1(c.dos).split(u'|');
        EXPECT_EQ(JoinDosPath(parts[0], parts[1]), c.expanded) << c.dos;
    }
}

TEST_F(DosWorldTest, SameFileFindsOneFileThroughEveryNameItHas)
{
    // C() returns a path starting with a slash, so after the replacement "Z:" is followed by a
    // backslash and the name is absolute.
    const QString throughZ = "Z:" + QString(C("/Vestrio/Sample.VTR")).replace(u'/', u'\\');
    ASSERT_TRUE(QFile::link(C("/Vestrio/Sample.VTR"), home.Path() + "/drives/d/data/linked.vtr"));
    Touch(C("/Vestrio/Other.VTR"));

    EXPECT_TRUE(SameFile("C:\\VESTRIO\\SAMPLE.VTR", "c:\\vestrio\\sample.vtr"));
    EXPECT_TRUE(SameFile("C:\\VESTRIO\\SAMPLE.VTR", "sample.vtr"));
    EXPECT_TRUE(SameFile("C:\\VESTRIO\\SAMPLE.VTR", throughZ));
    EXPECT_TRUE(SameFile("C:\\VESTRIO\\SAMPLE.VTR", "D:LINKED.VTR"));
    EXPECT_FALSE(SameFile("C:\\VESTRIO\\SAMPLE.VTR", "C:\\VESTRIO\\OTHER.VTR"));
    // Equal names are not enough: a file that does not exist is not the same as itself.
    EXPECT_FALSE(SameFile("C:\\VESTRIO\\MISSING.VTR", "C:\\VESTRIO\\MISSING.VTR"));
    EXPECT_FALSE(SameFile("C:\\VESTRIO", "c:\\vestrio")) << "a directory is no file";
    EXPECT_FALSE(SameFile("Q:\\SAMPLE.VTR", "C:\\VESTRIO\\SAMPLE.VTR")) << "an unmapped drive";
}
