/*
 * Checks the distribution disk in two ways: the tests either read the disk that BuiltDiskDir
 * points to, or write a new one into a scratch folder with WriteDistributionDisk. The file list
 * ties them together, since ReadFileList supplies the names that are then compared with the
 * folder, with the required files and with the bytes of a second disk. The built disk is only read
 * here, so the tests can run in any order. The church file and the sermon files are also compared
 * with the content they should hold, down to line ends and tabs.
 */
#include "BuiltDisk.h"

#include "dist/DiskFiles.h"
#include "dist/DistributionDisk.h"
#include "dist/FirstRun.h"
#include "dist/SampleChurch.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/MemoLines.h"
#include "rtl/TextCodec.h"
#include "support/TempHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file. A test that depends on
// the content therefore asserts first that something was read, or compares with text that is not
// empty.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// DiskDir and OnDisk point at the built disk, which the tests share. What a test writes goes under
// Scratch, a temporary folder made for that test and removed with the fixture.
class Disk : public testing::Test {
protected:
    static QString DiskDir() { return testdist::BuiltDiskDir(); }
    static QString OnDisk(const QString& name) { return DiskDir() + "/" + name; }
    QString Scratch(const QString& name) const { return scratch.filePath(name); }

    testsupport::TempHome home;
    QTemporaryDir scratch;
};

} // namespace

TEST_F(Disk, FileListNamesExactlyTheFilesOnTheDiskInInstallationOrder)
{
    const QByteArray list = Bytes(OnDisk(dist::FileListName));
    ASSERT_FALSE(list.isEmpty());
    EXPECT_TRUE(list.endsWith("\r\n"));
    // Each CR LF also contains an LF, so the two counts are equal only if no LF stands alone.
    EXPECT_EQ(list.count("\r\n"), list.count("\n")) << "every line ends in CR LF";

    const QStringList names = dist::ReadFileList(os::DosPathOf(OnDisk(dist::FileListName)));
    // Hidden and system entries are asked for too, so a stray dot file or subfolder on the disk
    // also makes the comparison fail.
    QStringList onDisk = QDir(DiskDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                   | QDir::Hidden | QDir::System);
    // The list does not name itself, so its own entry is taken out before the two sides are
    // compared.
    onDisk.removeOne(dist::FileListName);
    // Sorting is done on a copy, because the checks on the first and last name below need the
    // order of the file.
    QStringList listed = names;
    listed.sort();
    onDisk.sort();
    EXPECT_EQ(listed, onDisk);
    // removeDuplicates returns how many entries it dropped, and it works on a temporary copy, so
    // names stays as it was read.
    EXPECT_EQ(QStringList(names).removeDuplicates(), 0);

    // Up to eight characters, then optionally a dot and up to three more, capitals, digits and
    // underscore only. SAMPLE1.DB matches; sample1.db fails on its case and LONGERNAME.DB on its
    // ten letters.
    const QRegularExpression eightDotThree("^[A-Z0-9_]{1,8}(\\.[A-Z0-9_]{1,3})?$");
    for (const QString& name : names) {
        EXPECT_TRUE(eightDotThree.match(name).hasMatch()) << name.toStdString();
    }
    // Without a built program the name must be missing from the list altogether, for which indexOf
    // gives -1. With one it must stand at index 0.
    EXPECT_EQ(names.indexOf(dist::ProgramFileName),
              QFileInfo::exists(OnDisk(dist::ProgramFileName)) ? 0 : -1)
        << "the program first, once it is built";
    EXPECT_EQ(names.back(), "SAMPLE.VTR")
        << "the church file last, so a broken-off install is repeated";
    for (const char* name :
         {"VESTRIO.HLP", "CHURCH.BMP", "SAMPLE1.DB", "SAMPLE2.DB", "SAMPLE3.DB", "SAMPLE4.DB",
          "SAMPLE5.DB", "SAMPLE6.DB", "SAMPLE7.DB", "TEMPDATE.DB", "PSALM23.OUT", "PSALM23.TXT"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(Disk, ChurchFileReadsBackItsFifteenLines)
{
    const QByteArray bytes = Bytes(OnDisk("SAMPLE.VTR"));
    EXPECT_EQ(bytes.count("\r\n"), 15);
    EXPECT_EQ(bytes.count("\n"), 15);
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    // Read as the program reads it, through the memo's lines.
    rtl::MemoLines lines;
    lines.ReadFromTextFile(os::DosPathOf(OnDisk("SAMPLE.VTR")));
    // The mixed case and the names without .DB belong to the content: the comparison is exact, so
    // a tidied spelling would fail.
    const QStringList expected = {"DBNames",
                                  "SAMPLE1",
                                  "sample2",
                                  "sample3.DB",
                                  "sample4.DB",
                                  "c:\\vestrio\\church.bmp",
                                  "Grace Community Church",
                                  "1200 Meadow Lane",
                                  "P.O. Box 45",
                                  "Elmstead, IN 46999",
                                  "sample5.DB",
                                  "SAMPLE6.DB",
                                  "SAMPLE7.DB",
                                  "vestri8",
                                  "vestri9"};
    // Stops the test on a wrong count, so the loop below does not ask for a line that is not
    // there.
    ASSERT_EQ(lines.StringCount(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(lines.StringAt(i), expected[i]) << i;
}

TEST_F(Disk, SermonFilesHoldTheOutlineWithTabsAndTheTextAsItStands)
{
    // The expected content is made afresh from the same sample data, so the files are checked
    // against their source and not against a stored copy.
    const dist::SampleChurch church = dist::MakeSampleChurch();
    for (const dist::SampleSermon& sermon : church.Sermons) {
        const QStringList lines =
            rtl::SplitLines(QString::fromUtf8(Bytes(OnDisk(sermon.Outline.toUpper() + ".OUT"))));
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(sermon.OutlineItems.size()))
            << sermon.Outline.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto& item = sermon.OutlineItems[static_cast<std::size_t>(i)];
            // The outline level is stored as leading tabs, one fewer than the level: level 1 has
            // none and level 3 has two.
            EXPECT_EQ(lines[i], QString(item.Level - 1, '\t') + item.Text);
        }
        const QByteArray text = Bytes(OnDisk(sermon.Outline.toUpper() + ".TXT"));
        EXPECT_EQ(text, sermon.Text.toUtf8());
        EXPECT_EQ(text.count("\r\n"), text.count("\n"));
    }
}

TEST_F(Disk, WritingTheDiskAgainGivesTheSameBytesAndTheProgramKeepsItsRunBit)
{
    // A two-line script serves as the program. Nothing here marks it executable, so the run bit
    // found further down has to come from WriteDistributionDisk.
    const QString program = Scratch("vestrio");
    QFile programFile(program);
    ASSERT_TRUE(programFile.open(QIODevice::WriteOnly));
    programFile.write("#!/bin/sh\necho Vestrio\n");
    programFile.close();

    const QString again = Scratch("again");
    dist::WriteDistributionDisk(again, program);
    const QStringList names = dist::ReadFileList(os::DosPathOf(again + "/" + dist::FileListName));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), dist::ProgramFileName);
    EXPECT_TRUE(QFileInfo(again + "/" + dist::ProgramFileName).isExecutable());
    EXPECT_EQ(Bytes(again + "/" + dist::ProgramFileName), "#!/bin/sh\necho Vestrio\n");
    for (const QString& name : names) {
        // The program is left out because this disk holds the script above. The other files must
        // match the built disk byte for byte.
        if (name != dist::ProgramFileName) {
            EXPECT_EQ(Bytes(again + "/" + name), Bytes(OnDisk(name))) << name.toStdString();
        }
    }

    // Over an earlier disk, without a program: none listed, and nothing left from before.
    QFile stale(again + "/STALE.TXT");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    dist::WriteDistributionDisk(again, QString());
    EXPECT_FALSE(QFileInfo::exists(again + "/STALE.TXT"));
    EXPECT_FALSE(QFileInfo::exists(again + "/" + dist::ProgramFileName));
    QStringList withoutProgram = names;
    // Taking the program out must leave the remaining names in the same order, since the lists are
    // compared unsorted.
    withoutProgram.removeOne(dist::ProgramFileName);
    EXPECT_EQ(dist::ReadFileList(os::DosPathOf(again + "/" + dist::FileListName)), withoutProgram);
}

TEST_F(Disk, AFolderThatIsNoDiskIsNotReplaced)
{
    const QString folder = Scratch("documents");
    QDir().mkpath(folder);
    QFile letter(folder + "/letter.txt");
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("keep me");
    letter.close();
    // The refusal has to come before anything is deleted or written: the letter is still whole and
    // no file list has appeared.
    EXPECT_THROW(dist::WriteDistributionDisk(folder, QString()), rtl::EInOutError);
    EXPECT_EQ(Bytes(folder + "/letter.txt"), "keep me");
    EXPECT_FALSE(QFileInfo::exists(folder + "/" + dist::FileListName));
}
