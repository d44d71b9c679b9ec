/*
 * Checks how a church file name is split into directory and base name, how table names are built
 * from the base name, and what the template lines hold. The split cases run as a parameterized
 * test whose fixture first sets a current directory, because names without a full path are
 * completed from it. The other tests need no fixture.
 */
#include "app/ChurchFile.h"
#include "os/DosFiles.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* fileName;
    const char* dir;
    const char* base;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its file name
// instead of dumping the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.fileName;
}

class SplitFileNameTest : public testing::TestWithParam<SplitCase> {
protected:
    void SetUp() override
    {
        // The directory is made before the change to it, since the expected "C:\vestrio" of the
        // relative cases depends on that change.
        QDir().mkpath(home.DriveC() + "/vestrio");
        os::ChangeDirectory("C:\\vestrio");
    }
    testsupport::TempHome home;
};

} // namespace

TEST_P(SplitFileNameTest, GivesDirectoryWithoutTrailingBackslashAndBaseName)
{
    const auto parts = church::SplitFileName(QString::fromLatin1(GetParam().fileName));
    EXPECT_EQ(parts.Dir, QString::fromLatin1(GetParam().dir));
    EXPECT_EQ(parts.Base, QString::fromLatin1(GetParam().base));
}

INSTANTIATE_TEST_SUITE_P(
    ChurchFile, SplitFileNameTest,
    testing::Values(SplitCase{"c:\\vestrio\\sample.vtr", "c:\\vestrio", "sample"},
                    SplitCase{"C:\\ROOT.VTR", "C:", "ROOT"},
                    SplitCase{"D:\\DATA\\MYCHURCH.VTR", "D:\\DATA", "MYCHURCH"},
                    // The last full stop of the file's own name ends the base name.
                    SplitCase{"c:\\a\\st.pauls.vtr", "c:\\a", "st.pauls"},
                    // A full stop in a directory name is no extension.
                    SplitCase{"c:\\my.dir\\church", "c:\\my.dir", "church"},
                    SplitCase{"c:\\vestrio\\church", "c:\\vestrio", "church"},
                    // No directory: the current directory of the drive.
                    SplitCase{"Sample.vtr", "C:\\vestrio", "Sample"},
                    SplitCase{"Sample", "C:\\vestrio", "Sample"},
                    SplitCase{"C:other.vtr", "C:\\vestrio", "other"},
                    SplitCase{"\\top.vtr", "C:", "top"}));

TEST(ChurchFile, BuiltTableNameKeepsSevenCharactersOfTheBaseName)
{
    EXPECT_EQ(church::BuiltTableName("sample", 5), "sample5");
    // Eight characters lose the last one before the digit is added: MYCHURCH becomes MYCHURC, then
    // MYCHURC5.
    EXPECT_EQ(church::BuiltTableName("MYCHURCH", 5), "MYCHURC5");
    EXPECT_EQ(church::BuiltTableName("STPAULS", 7), "STPAULS7");
}

TEST(ChurchFile, TemplateHasFifteenLinesNamingTheScratchTables)
{
    const QStringList lines = church::TemplateLines();
    // Stops the test on a wrong count, so the indexing below can't run past the list.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "DBNames");
    EXPECT_EQ(lines[church::TableLine(1)], "vestri1");
    EXPECT_EQ(lines[church::TableLine(4)], "vestri4");
    EXPECT_EQ(lines[church::LinePicture], "Church Image File");
    EXPECT_EQ(lines[church::LineCityStateZip], "Church City, State Zip");
    EXPECT_EQ(lines[church::TableLine(5)], "vestri5");
    EXPECT_EQ(lines[church::TableLine(9)], "vestri9");
}
