/*
 * Checks how string lists and memos load and save text files named by DOS paths. Both accept CR,
 * LF or CR LF and write CR LF, but a list is read line by line and ends at Ctrl-Z, while a memo
 * takes the text as a whole and limits the file's size. The fixture writes and reads raw bytes on
 * the host side, so the code under test is not used to check itself.
 */
#include "rtl/Exceptions.h"
#include "rtl/MemoLines.h"
#include "rtl/TStringList.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Files in C:\ of a temporary home.
class TextFileTest : public testing::Test {
protected:
    // Takes a QByteArray so that a case can contain NULs, provided it gives the length explicitly.
    void Put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(home.DriveC() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The marker text keeps a file that was not written apart from one written empty.
    QByteArray Get(const QString& name) const
    {
        QFile file(home.DriveC() + '/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static QStringList LinesOf(const TStrings& strings)
    {
        QStringList lines;
        for (int i = 0; i < strings.StringCount(); ++i)
            lines.append(strings.StringAt(i));
        return lines;
    }

    // A message of the exception the call raises, or "<none>".
    template <typename Call>
    static QString ErrorOf(Call call)
    {
        // Returning the message lets one comparison check both that the call raised and what it
        // said. Exceptions not derived from Exception pass through and fail the test.
        try {
            call();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "<none>";
    }

    testsupport::TempHome home;
};

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

} // namespace

TEST_F(TextFileTest, AFileListReadsLineByLine)
{
    // Some literals are split because a hex escape takes in all hex digits after it: "\x1Ac" would
    // be one character. The NUL case states its 9 bytes, and only the 4 before the NUL count,
    // giving a and b. Four lone CRs make four empty lines, but a final break adds no further line.
    const ReadCase cases[] = {
        {"crlf", "vestrio.exe\r\nvestrio.hlp\r\n", {"vestrio.exe", "vestrio.hlp"}},
        {"no final break", "a\r\nb", {"a", "b"}},
        {"mixed breaks", "a\rb\nc\r\n", {"a", "b", "c"}},
        {"empty line kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"ctrl-z ends",
         "a\r\nb\r\n\x1A"
         "c\r\n",
         {"a", "b"}},
        {"nul ends", QByteArray("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {"only CRs", "\r\r\r\r", {"", "", "", ""}},
        {"empty file", "", {}},
        {"utf-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e\r\n",
         {QString::fromUtf8("Grüße")}},
        {"utf-8 mark", "\xEF\xBB\xBFx\r\n", {"x"}},
        {"windows-1252", "Caf\xE9 \x80\r\n", {QString::fromUtf8("Café €")}},
        {"long line", QByteArray(300, 'n'), {QString(255, 'n')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("vestrio.fls", c.bytes);
        TStringList list;
        // The file is found in spite of the different case, and a new list for each case keeps
        // lines from carrying over.
        list.ReadFromTextFile("c:\\VESTRIO.FLS");
        EXPECT_EQ(LinesOf(list), c.lines);
    }
}

TEST_F(TextFileTest, AMemoLoadsTheWholeTextWithCrLfLineEnds)
{
    // Unlike the list, a memo keeps Ctrl-Z as an ordinary character; a NUL ends the text for both.
    // A missing final line end is not added.
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"lf only", "a\nb\n", "a\r\nb\r\n"},
        {"cr only", "a\rb", "a\r\nb"},
        {"nul ends", QByteArray("ab\0cd", 5), "ab"},
        {"ctrl-z is text",
         "a\x1A"
         "b",
         "a\x1A"
         "b"},
        {"only CRs", "\r\r", "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("sermon.txt", c.bytes);
        MemoLines memo;
        memo.ReadFromTextFile("C:\\sermon.TXT");
        EXPECT_EQ(memo.Text(), c.text);
    }
}

TEST_F(TextFileTest, AMemoRefusesAFileAbove32758BytesAndKeepsItsLines)
{
    MemoLines memo;
    memo.SetText("kept\r\n");
    // One byte over the limit. The second file is far larger, and the text set before must survive
    // both refusals.
    Put("big.txt", QByteArray(32759, 'x'));
    EXPECT_EQ(ErrorOf([&] { memo.ReadFromTextFile("big.txt"); }), "Text greater than 32K");
    Put("huge.txt", QByteArray(10 * 1024 * 1024, '\n'));
    EXPECT_EQ(ErrorOf([&] { memo.ReadFromTextFile("huge.txt"); }), "Text greater than 32K");
    EXPECT_EQ(memo.Text(), "kept\r\n");

    // Exactly the limit is still accepted, and without line breaks the text is as long as the
    // file.
    Put("limit.txt", QByteArray(32758, 'x'));
    memo.ReadFromTextFile("limit.txt");
    EXPECT_EQ(memo.Text().size(), 32758);
}

TEST_F(TextFileTest, AStringListReadsATenMegabyteFile)
{
    QByteArray bytes;
    // Each line is 14 characters plus CR LF, 16 bytes, so 10 MB hold 655360 lines. The memo's
    // limit does not apply to a list.
    for (int i = 0; i < 10 * 1024 * 1024 / 16; ++i)
        bytes += "0123456789abcd\r\n";
    Put("big.lst", bytes);
    TStringList list;
    list.ReadFromTextFile("big.lst");
    EXPECT_EQ(list.StringCount(), 10 * 1024 * 1024 / 16);
    EXPECT_EQ(list.StringAt(12345), "0123456789abcd");
}

TEST_F(TextFileTest, BinaryJunkReadsWithoutHarm)
{
    QByteArray junk;
    // The remainder runs from 0 to 254 and the added 1 makes it 1 to 255. Ctrl-Z is among the
    // values, first at i = 78, so the list stops early while the memo reads on. The 19999 bytes
    // stay below the memo's limit.
    for (int i = 1; i < 20000; ++i)
        junk += char((i * 131 + 7) % 255 + 1); // no NUL
    Put("junk.bin", junk);
    TStringList list;
    list.ReadFromTextFile("junk.bin");
    EXPECT_GT(list.StringCount(), 0);
    MemoLines memo;
    memo.ReadFromTextFile("junk.bin");
    EXPECT_FALSE(memo.Text().isEmpty());
    for (int i = 0; i < memo.StringCount(); ++i) {
        // Even a memo line without a break for a long stretch is returned as a short string.
        EXPECT_LE(memo.StringAt(i).size(), 255);
    }
}

TEST_F(TextFileTest, AFileThatCannotBeReadIsCannotOpenFile)
{
    QDir().mkpath(home.DriveC() + "/adir.txt");
    MemoLines memo;
    memo.SetText("kept");
    // z:\dev\zero exists on the host but is a device without an end, so it has to be refused
    // before reading. The message repeats the name as it was passed in.
    const char* names[] = {"missing.txt", "adir.txt", "q:\\vestrio.fls", "z:\\dev\\zero",
                           "c:\\nodir\\x.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErrorOf([&] { memo.ReadFromTextFile(name); }),
                  QStringLiteral("Cannot open file %1").arg(name));
        TStringList list;
        EXPECT_EQ(ErrorOf([&] { list.ReadFromTextFile(name); }),
                  QStringLiteral("Cannot open file %1").arg(name));
    }
    // None of the failed loads may have cleared the memo.
    EXPECT_EQ(memo.Text(), "kept");
}

// No line end is added after the last line, so "a\r\nb" is saved as it is, but lone LFs come out
// as CR LF. Letters outside ASCII are written as UTF-8.
TEST_F(TextFileTest, AMemoSavesItsTextAsItStands)
{
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"a\r\nb", "a\r\nb"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"", ""},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MemoLines memo;
        memo.SetText(QString::fromUtf8(c.text));
        memo.WriteToTextFile("C:\\psalm23.txt");
        EXPECT_EQ(Get("psalm23.txt"), c.bytes);
    }
}

// In contrast to a memo, a list ends its last line with CR LF too, and an empty string becomes an
// empty line.
TEST_F(TextFileTest, AStringListSavesEachLineWithCrLf)
{
    TStringList list;
    list.AppendString("one");
    list.AppendString("");
    list.AppendString("three");
    list.WriteToTextFile("list.txt");
    EXPECT_EQ(Get("list.txt"), "one\r\n\r\nthree\r\n");
}

TEST_F(TextFileTest, AFileThatCannotBeWrittenIsCannotCreateFile)
{
    QDir().mkpath(home.DriveC() + "/adir.txt");
    MemoLines memo;
    memo.SetText("x");
    // A directory of that name, a missing folder and an unmapped drive give the same kind of
    // message.
    const char* names[] = {"adir.txt", "c:\\nodir\\x.txt", "q:\\x.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErrorOf([&] { memo.WriteToTextFile(name); }),
                  QStringLiteral("Cannot create file %1").arg(name));
    }
}

TEST_F(TextFileTest, ASaveReplacesTheFileAndLeavesNothingElse)
{
    // The old text is longer on purpose: if it were overwritten in place without being cut, its
    // tail would show.
    Put("Sample.vtr", "old text that is longer than the new one\r\n");
    MemoLines memo;
    memo.SetText("DBNames\r\n");
    memo.WriteToTextFile("c:\\SAMPLE.VTR"); // found without regard to case
    EXPECT_EQ(Get("Sample.vtr"), "DBNames\r\n");
    // The single entry, in its old spelling, rules out a second file named SAMPLE.VTR as well as a
    // leftover temporary one.
    EXPECT_EQ(QDir(home.DriveC()).entryList(QDir::Files), QStringList{"Sample.vtr"});
}

TEST_F(TextFileTest, AChurchFileWithLoneLineEndsIsWrittenBackWithCrLf)
{
    Put("church.vtr", "DBNames\nvestri1\nvestri2\n");
    MemoLines memo;
    memo.ReadFromTextFile("church.vtr");
    // The final LF ends the third line and does not start a fourth; indexes count from 0, so 1 is
    // the second line.
    EXPECT_EQ(memo.StringCount(), 3);
    EXPECT_EQ(memo.StringAt(1), "vestri1");
    memo.WriteToTextFile("church.vtr");
    EXPECT_EQ(Get("church.vtr"), "DBNames\r\nvestri1\r\nvestri2\r\n");
}
