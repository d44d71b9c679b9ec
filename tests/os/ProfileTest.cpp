/*
 * Checks INI handling on two levels. ProfileText holds the text in memory and finds or changes
 * single lines; TIniFile applies that to a file on disk, where WIN.INI means the one in the
 * Windows directory and other paths are resolved as DOS names. A read that fails yields the
 * caller's default, while a write that fails raises EIniFileError. Much of the checking compares
 * whole files byte by byte, because a write has to leave other lines as they were.
 */
#include "os/DosPath.h"
#include "os/ProfileText.h"
#include "os/TIniFile.h"
#include "rtl/Exceptions.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace os;

namespace {

// Shared by the read test and the write test, so a line changed here must also change in the
// expected text of WritesKeepEveryOtherLine. It holds a duplicate key, a duplicate section, a
// header without its closing bracket and a key without "=".
const char* const OddWinIni = "; Windows settings\r\n"
                              "[windows]\r\n"
                              "load=\r\n"
                              "Beep = yes \r\n"
                              "\r\n"
                              "[Intl]\r\n"
                              "sCurrency=DM\r\n"
                              "sShortDate = \"dd.MM.yyyy\"\r\n"
                              "iCountry\r\n"
                              "sCurrency=FF\r\n"
                              "[broken\r\n"
                              "sDecimal=,\r\n"
                              ";sThousand=.\r\n"
                              "\r\n"
                              "[intl]\r\n"
                              "iDate=1\r\n";

// An expected value of "default" means the key was not found, as the test passes that word as the
// fallback.
struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

} // namespace

TEST(ProfileText, ReadsTheWayTheProfileFunctionsDo)
{
    const ProfileText profile{QString(OddWinIni)};
    const ReadCase cases[] = {
        {"windows", "beep", "yes"},           // case and blanks do not count
        {"WINDOWS", "load", ""},              // present and empty: not the default
        {"intl", "sCurrency", "DM"},          // the first of duplicate keys
        {"intl", "sShortDate", "dd.MM.yyyy"}, // one pair of quotes dropped
        {"intl", "iCountry", "default"},      // a line without "="
        {"intl", "sDecimal", ","},            // "[broken" is no header: still in [Intl]
        {"intl", "sThousand", "default"},     // a comment
        {"intl", "iDate", "default"},         // only the first of duplicate sections
        {"broken", "sDecimal", "default"},
        {"Vestrio", "WorkDir", "default"},
        {"", "load", "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " " << c.key);
        EXPECT_EQ(profile.Read(c.section, c.key, "default"), c.expected);
    }
}

TEST(ProfileText, WritesKeepEveryOtherLine)
{
    ProfileText profile{QString(OddWinIni)};
    // Names match without regard to case and the line keeps its own spelling of the key. The
    // second sCurrency stays FF, which does no harm because reads take the first.
    profile.Write("INTL", "SCURRENCY", "EUR"); // the first duplicate, its own spelling
    // Device goes right after "Beep", before the blank line that separates the sections.
    profile.Write("windows", "Device", "PDF"); // a new key behind the section's last line
    // A new section goes to the end of the text with a blank line before it. The next write finds
    // it as "vestrio" and adds to it instead of starting another.
    profile.Write("Vestrio", "WorkDir", "c:\\vestrio");
    profile.Write("vestrio", "LastFile", "c:\\vestrio\\sample.vtr");
    const QString expected = "; Windows settings\r\n"
                             "[windows]\r\n"
                             "load=\r\n"
                             "Beep = yes \r\n"
                             "Device=PDF\r\n"
                             "\r\n"
                             "[Intl]\r\n"
                             "sCurrency=EUR\r\n"
                             "sShortDate = \"dd.MM.yyyy\"\r\n"
                             "iCountry\r\n"
                             "sCurrency=FF\r\n"
                             "[broken\r\n"
                             "sDecimal=,\r\n"
                             ";sThousand=.\r\n"
                             "\r\n"
                             "[intl]\r\n"
                             "iDate=1\r\n"
                             "\r\n"
                             "[Vestrio]\r\n"
                             "WorkDir=c:\\vestrio\r\n"
                             "LastFile=c:\\vestrio\\sample.vtr\r\n";
    EXPECT_EQ(profile.Text(), expected);
}

// Line breaks inside a value must not become lines of the file, or "[windows]" would turn into a
// header and "load" into a key of it. The three lines left are the header and the two keys. The
// 300 characters are cut to the 255 a short string holds.
TEST(ProfileText, AWrittenValueStaysOnOneLineAndAShortString)
{
    ProfileText profile;
    profile.Write("Vestrio", "LastFile", "a.vtr\r\n[windows]\r\nload=evil.exe");
    profile.Write("Vestrio", "WorkDir", QString(300, 'x'));
    EXPECT_EQ(profile.Read("windows", "load", "none"), "none");
    EXPECT_EQ(profile.Read("Vestrio", "WorkDir", "").size(), 255);
    EXPECT_EQ(profile.Lines().size(), 3);
}

// The limit applies to reading as well, since a line this long can come from a file that Write did
// not produce.
TEST(ProfileText, LongValuesReadAsTheirFirst255Characters)
{
    const ProfileText profile("[a]\nk=" + QString(300, 'v') + "\n");
    EXPECT_EQ(profile.Read("a", "k", ""), QString(255, 'v'));
}

class IniFileTest : public testing::Test {
protected:
    // The host's view of WIN.INI, so tests can prepare and inspect the file without going through
    // TIniFile.
    QString WinIniHost() const { return home.DriveC() + "/windows/win.ini"; }
    // Opened without text mode so that line ends arrive unchanged. A missing file and an empty one
    // both give an empty array.
    QByteArray WinIniBytes() const
    {
        QFile file(WinIniHost());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::TempHome home;
};

TEST_F(IniFileTest, WinIniIsTheWindowsDirectorysFile)
{
    TIniFile ini("WIN.INI");
    EXPECT_EQ(ini.DosPath(), "C:\\WINDOWS\\win.ini");
    EXPECT_EQ(ini.ReadString("Vestrio", "WorkDir", "ERROR"), "ERROR"); // no file yet
    ini.WriteValue("Vestrio", "WorkDir", "c:\\vestrio");
    ini.WriteValue("Vestrio", "LastFile", "c:\\vestrio\\sample.vtr");
    EXPECT_EQ(WinIniBytes(),
              "[Vestrio]\r\nWorkDir=c:\\vestrio\r\nLastFile=c:\\vestrio\\sample.vtr\r\n");
    // A second object, with all names in another case, sees the values, so they have reached the
    // disk and are not just held by the first.
    EXPECT_EQ(TIniFile("win.ini").ReadString("VESTRIO", "lastfile", ""), "c:\\vestrio\\sample.vtr");
}

TEST_F(IniFileTest, AnyOtherPathIsThatFile)
{
    // The folder has to exist beforehand, as a write does not create the directories above its
    // file.
    QDir().mkpath(home.DriveC() + "/Vestrio");
    TIniFile ini("c:\\vestrio\\vestrio.ini");
    ini.WriteString("a", "b", "c");
    EXPECT_TRUE(QFileInfo::exists(home.DriveC() + "/Vestrio/vestrio.ini"));
    EXPECT_EQ(TIniFile("C:\\VESTRIO\\VESTRIO.INI").ReadString("A", "B", ""), "c");
}

TEST_F(IniFileTest, AWriteKeepsTheRestOfTheFileAndLeavesNoTemporaryFile)
{
    {
        QFile file(WinIniHost());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[windows]\nload=\n[intl]\nsCurrency=\xA3\n"); // Windows-1252 pound sign
    }
    TIniFile("WIN.INI").WriteString("Vestrio", "WorkDir", "c:\\vestrio");
    // The other lines keep their bytes (their code page and line ends); the new ones follow suit.
    EXPECT_EQ(WinIniBytes(),
              "[windows]\nload=\n[intl]\nsCurrency=\xA3\n\n[Vestrio]\nWorkDir=c:\\vestrio\n");
    // A temporary file left beside win.ini would appear in this listing.
    EXPECT_EQ(QDir(home.DriveC() + "/windows").entryList(QDir::Files), QStringList{"win.ini"});
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenRaisesUnableToWrite)
{
    // A directory where the file should be: it cannot be read or replaced.
    QDir().mkpath(WinIniHost());
    TIniFile ini("WIN.INI");
    EXPECT_EQ(ini.ReadString("Vestrio", "WorkDir", "ERROR"), "ERROR");
    try {
        ini.WriteString("Vestrio", "WorkDir", "c:\\vestrio");
        ADD_FAILURE() << "no error";
    } catch (const rtl::EIniFileError& e) {
        // The message carries the name given to the constructor, not the full DOS path.
        EXPECT_EQ(e.Message(), "Unable to write to WIN.INI");
    }
}

// A missing folder and an unmapped drive both end in the same exception on writing, whereas
// reading from the unmapped drive quietly gives the default.
TEST_F(IniFileTest, AMissingWindowsDirectoryRaisesUnableToWrite)
{
    QDir(home.DriveC() + "/windows").removeRecursively();
    EXPECT_THROW(TIniFile("WIN.INI").WriteString("Vestrio", "WorkDir", "x"), rtl::EIniFileError);
    EXPECT_THROW(TIniFile("q:\\x.ini").WriteString("a", "b", "c"), rtl::EIniFileError);
    EXPECT_EQ(TIniFile("q:\\x.ini").ReadString("a", "b", "d"), "d");
}

TEST_F(IniFileTest, BinaryJunkReadsAsDefaultsAndIsKeptOnWrite)
{
    QByteArray junk;
    // 7919 is odd, so 256 steps run through all byte values once, and 4096 steps do so 16 times.
    // NULs, control characters and line ends are therefore among them.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 7919) % 256);
    junk.replace('[', '{'); // no accidental section header
    {
        QFile file(WinIniHost());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    TIniFile ini("WIN.INI");
    EXPECT_EQ(ini.ReadString("Vestrio", "WorkDir", "ERROR"), "ERROR");
    ini.WriteString("Vestrio", "WorkDir", "c:\\vestrio");
    EXPECT_EQ(ini.ReadString("Vestrio", "WorkDir", "ERROR"), "c:\\vestrio");
    EXPECT_GT(WinIniBytes().size(), junk.size());
}

TEST_F(IniFileTest, AWriteChangesOnlyTheLineWrittenAndKeepsEveryOtherByte)
{
    // The bytes already in the file decide how a value is encoded. A lone \xA3 is not valid UTF-8,
    // so that file is taken as Windows-1252, where the euro sign becomes \x80 and the Chinese
    // character, which has no code there, becomes "?". This holds although the \xA3 stands in the
    // very line being replaced. A file of plain ASCII gets UTF-8. In the first case WorkDir keeps
    // the single CR that ended its line.
    const struct {
        const char* Why;
        QByteArray Before;
        const char* Value;
        QByteArray After;
    } cases[] = {
        {"Windows-1252 with mixed line ends and no final one",
         "; caf\xE9\r\n[Vestrio]\nWorkDir=old\r[intl]\r\nsCurrency=\x80", "c:\\vestrio",
         "; caf\xE9\r\n[Vestrio]\nWorkDir=c:\\vestrio\r[intl]\r\nsCurrency=\x80"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[Vestrio]\r\nWorkDir=old\r\n; \xC3\xA9\r\n",
         "new", "\xEF\xBB\xBF[Vestrio]\r\nWorkDir=new\r\n; \xC3\xA9\r\n"},
        {"a value in Windows-1252 is written in it", "[Vestrio]\nWorkDir=\xA3\n",
         "c:\\\u00E9glise \u20AC \u4E2D", "[Vestrio]\nWorkDir=c:\\\xE9glise \x80 ?\n"},
        {"a value in UTF-8 is written in it", "[Vestrio]\nWorkDir=x\n", "c:\\\u00E9glise",
         "[Vestrio]\nWorkDir=c:\\\xC3\xA9glise\n"},
        {"a last line without a line end gets one before the new key", "[Vestrio]\r\nLastFile=a",
         "new", "[Vestrio]\r\nLastFile=a\r\nWorkDir=new\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        {
            QFile file(WinIniHost());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Before);
        }
        TIniFile ini("WIN.INI");
        ini.WriteString("Vestrio", "WorkDir", QString::fromUtf8(c.Value));
        EXPECT_EQ(WinIniBytes(), c.After);
        // Just the character that Windows-1252 cannot hold reads back as "?"; the replacement
        // changes nothing in the other cases.
        EXPECT_EQ(ini.ReadString("Vestrio", "WorkDir", ""),
                  QString::fromUtf8(c.Value).replace(QChar(0x4E2D), u'?'));
    }
}

TEST_F(IniFileTest, ANulEndsAValueSoWhatIsReadIsWhatIsWritten)
{
    {
        QFile file(WinIniHost());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The NUL is added as a char because a literal would be cut off at it.
        file.write(QByteArray("[Vestrio]\r\nLastFile=c:\\vestrio\\sam") + '\0' + "ple.vtr\r\n");
    }
    TIniFile ini("WIN.INI");
    const QString read = ini.ReadString("Vestrio", "LastFile", "");
    EXPECT_EQ(read, "c:\\vestrio\\sam");
    // The value equals what was just read, yet the line on disk still has a tail behind the NUL.
    // The write must remove that tail and not be skipped as unchanged.
    ini.WriteString("Vestrio", "LastFile", read);
    EXPECT_EQ(WinIniBytes(), "[Vestrio]\r\nLastFile=c:\\vestrio\\sam\r\n");

    // The same cut applies to a value passed in, so the file stays as it was.
    ini.WriteString("Vestrio", "LastFile", QString("c:\\vestrio\\sam") + QChar(u'\0') + "ple.vtr");
    EXPECT_EQ(WinIniBytes(), "[Vestrio]\r\nLastFile=c:\\vestrio\\sam\r\n");
    EXPECT_EQ(ini.ReadString("Vestrio", "LastFile", ""), "c:\\vestrio\\sam");
}

TEST_F(IniFileTest, WritingTheValueAlreadyThereLeavesTheFileAlone)
{
    {
        QFile file(WinIniHost());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Vestrio]\nWorkDir=c:\\vestrio\n");
    }
    // A replaced file is a new one: its inode changes.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(QFile::encodeName(WinIniHost()).constData(), &info) == 0 ? info.st_ino
                                                                               : ino_t(0);
    };
    const ino_t before = inode();
    // The section and key are found in another case, and the equal value means there is nothing to
    // write.
    TIniFile("WIN.INI").WriteString("VESTRIO", "workdir", "c:\\vestrio");
    EXPECT_EQ(inode(), before);
    // The counterpart: a different value does replace the file, which shows that the inode is a
    // usable sign of a write.
    TIniFile("WIN.INI").WriteString("VESTRIO", "workdir", "c:\\other");
    EXPECT_NE(inode(), before);
}
