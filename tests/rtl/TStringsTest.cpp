/*
 * Checks two kinds of string list that share the TStrings interface. TStringList holds separate
 * lines and raises an error for a bad index, while MemoLines works on one text as an edit control
 * does and passes over a bad index silently. Both use CR LF as the line end in Text(), and the
 * last test copies from one kind to the other.
 */
#include "rtl/Exceptions.h"
#include "rtl/MemoLines.h"
#include "rtl/TStringList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Reads through the base interface, so it would take either kind of list.
QStringList LinesOf(const TStrings& strings)
{
    QStringList lines;
    for (int i = 0; i < strings.StringCount(); ++i)
        lines.append(strings.StringAt(i));
    return lines;
}

} // namespace

TEST(TStringList, LinesAreShortStringsInOrder)
{
    TStringList list;
    EXPECT_EQ(list.AppendString("Vestrio.exe"), 0);
    EXPECT_EQ(list.AppendString(QString(300, 'x')), 1);
    list.InsertString(0, "first");
    EXPECT_EQ(list.StringCount(), 3);
    // The 300 characters were cut to 255 when stored, and the insert at 0 moved that line from
    // index 1 to 2.
    EXPECT_EQ(list.StringAt(2).size(), 255);
    list.SetStringAt(1, "VESTRIO.HLP");
    // The search ignores case; -1 means not found.
    EXPECT_EQ(list.FindIndex("vestrio.hlp"), 1);
    EXPECT_EQ(list.FindIndex("none"), -1);
    list.DeleteString(0);
    EXPECT_EQ(LinesOf(list), (QStringList{"VESTRIO.HLP", QString(255, 'x')}));
    list.RemoveAll();
    EXPECT_EQ(list.StringCount(), 0);
}

TEST(TStringList, AnIndexOutsideTheListIsAnError)
{
    TStringList list;
    list.AppendString("a");
    EXPECT_THROW(list.StringAt(1), EStringListError);
    EXPECT_THROW(list.StringAt(-1), EStringListError);
    EXPECT_THROW(list.SetStringAt(1, "x"), EStringListError);
    // With one line, index 1 is a valid place to insert, meaning at the end, but not a valid line
    // to read or write.
    EXPECT_THROW(list.InsertString(2, "x"), EStringListError);
    EXPECT_NO_THROW(list.InsertString(1, "x"));
}

TEST(TStringList, TextSplitsAtEveryKindOfLineEnd)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    // A line end closes a line and does not open another, so a final one adds nothing: "a\r\n\r\n"
    // is "a" and one empty line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\r\r", {"", "", ""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TStringList list;
        list.SetText(c.text);
        EXPECT_EQ(LinesOf(list), c.lines);
    }
    TStringList list;
    list.SetText("a\rb");
    // Text() closes every line, even the last one that came without an end.
    EXPECT_EQ(list.Text(), "a\r\nb\r\n");
}

TEST(MemoLines, CountReadWriteAndAppendFollowTheMemoRules)
{
    struct Case {
        const char* text;
        int count;
        const char* afterWritingLine2; // "x" written to line 2
        const char* afterAppending;    // "new" appended
    };
    // The count leaves out the empty line after a final line end, but a write reaches it:
    // "a\r\nb\r\n" counts 2, and index 2 takes the x. "a\r\n" has nothing at index 2, so its text
    // stays. An appended line ends in CR LF only if the text before it did or was empty.
    const Case cases[] = {
        {"", 0, "", "new\r\n"},
        {"a", 1, "a", "a\r\nnew"},
        {"a\r\n", 1, "a\r\n", "a\r\nnew\r\n"},
        {"a\r\nb", 2, "a\r\nb", "a\r\nb\r\nnew"},
        {"a\r\nb\r\n", 2, "a\r\nb\r\nx", "a\r\nb\r\nnew\r\n"}, // the empty last line exists
        {"a\r\nb\r\nc", 3, "a\r\nb\r\nx", "a\r\nb\r\nc\r\nnew"},
        {"a\r\n\r\n", 2, "a\r\n\r\nx", "a\r\n\r\nnew\r\n"},
        {"\r\n", 1, "\r\n", "\r\nnew\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MemoLines memo;
        memo.SetText(c.text);
        EXPECT_EQ(memo.StringCount(), c.count);
        // Both edits start from a copy, so the write does not show in the append.
        MemoLines written = memo;
        written.SetStringAt(2, "x");
        EXPECT_EQ(written.Text(), c.afterWritingLine2);
        MemoLines appended = memo;
        appended.AppendString("new");
        EXPECT_EQ(appended.Text(), c.afterAppending);
    }
}

TEST(MemoLines, ReadingGivesAtMost255CharactersAndEmptyForAMissingLine)
{
    MemoLines memo;
    memo.SetText(QString(300, 'x') + "\r\n\r\nlast\r\n");
    EXPECT_EQ(memo.StringAt(0), QString(255, 'x'));
    EXPECT_EQ(memo.StringAt(1), "");
    EXPECT_EQ(memo.StringAt(2), "last");
    EXPECT_EQ(memo.StringAt(3), "");
    EXPECT_EQ(memo.StringAt(99), "");
    EXPECT_EQ(memo.StringAt(-1), "");
    // 300 characters and their line end, an empty line's end, then "last" with its end: 310. Only
    // StringAt cuts to 255.
    EXPECT_EQ(memo.Text().size(), 300 + 2 + 2 + 6); // the memo keeps the whole line
}

TEST(MemoLines, TheChurchFileOfEightLinesIgnoresAWriteToLineNine)
{
    MemoLines memo;
    memo.SetText("DBNames\r\n1\r\n2\r\n3\r\n4\r\nimg\r\nname\r\naddr1\r\n");
    ASSERT_EQ(memo.StringCount(), 8);
    // The eight lines are 0 to 7, and index 8 is the empty line after the final line end. Index 9
    // lies beyond that, so the write is dropped without an error.
    memo.SetStringAt(9, "City");
    EXPECT_EQ(memo.Text(), "DBNames\r\n1\r\n2\r\n3\r\n4\r\nimg\r\nname\r\naddr1\r\n");
    memo.SetStringAt(6, "First Church");
    EXPECT_EQ(memo.StringAt(6), "First Church");
    EXPECT_EQ(memo.StringCount(), 8);
}

TEST(MemoLines, LoneLineEndsBecomeCrLf)
{
    MemoLines memo;
    memo.SetText("a\nb\rc\r\n");
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(memo.StringCount(), 3);
}

TEST(MemoLines, InsertAndDeleteWorkOnEditLines)
{
    MemoLines memo;
    memo.SetText("a\r\nb\r\n");
    memo.InsertString(0, "top");
    EXPECT_EQ(memo.Text(), "top\r\na\r\nb\r\n");
    memo.DeleteString(1);
    EXPECT_EQ(memo.Text(), "top\r\nb\r\n");
    // Beyond the end the insert is dropped, where TStringList would throw.
    memo.InsertString(9, "dropped");
    EXPECT_EQ(memo.Text(), "top\r\nb\r\n");
    memo.SetText("a\r\nb");
    memo.DeleteString(1); // the last line: only its text goes
    EXPECT_EQ(memo.Text(), "a\r\n");
    memo.RemoveAll();
    EXPECT_EQ(memo.Text(), "");
}

TEST(MemoLines, CopyFromTakesTheOtherListsLines)
{
    TStringList list;
    list.SetText("one\r\ntwo");
    MemoLines memo;
    memo.SetText("old");
    memo.CopyFrom(list);
    // The old text is replaced, and "two" gains the line end it lacked in the source.
    EXPECT_EQ(memo.Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(memo.FindIndex("TWO"), 1);
}
