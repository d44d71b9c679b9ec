/*
 * Checks the help file format from both ends: text parsed into topics, topics written and parsed
 * again, and broken input refused with an exact message. Most tests work in memory through
 * HelpFile::Parse, and a few go through Save and Load to cover real paths. The last test looks at
 * the help the program ships with, built by VestrioHelp, and asks that its contents topic mention
 * the pages and menus.
 */
#include "dist/HelpContents.h"
#include "os/HelpFile.h"
#include "rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using os::HelpFile;

namespace {

// Takes a plain C string, so the text ends at the first zero byte. Input with zero bytes in it has
// to be built as a QByteArray with a length.
HelpFile FromText(const char* text)
{
    return HelpFile::Parse(QByteArray(text), QStringLiteral("TEST.HLP"));
}

// Turns the outcome into a string for the table of broken files. Only EInOutError is caught, so an
// error of another type still fails the test, and input that is accepted gives "loaded", which
// matches none of the expected messages.
std::string LoadError(const QByteArray& bytes)
{
    try {
        HelpFile::Parse(bytes, QStringLiteral("TEST.HLP"));
    } catch (const rtl::EInOutError& error) {
        return error.Message().toStdString();
    }
    return "loaded";
}

} // namespace

TEST(HelpFile, ParagraphsAreJoinedLinesBetweenEmptyLinesUnderTheirTopic)
{
    // Mixes the three kinds of line end on purpose. The second line loses its leading spaces and
    // is joined with one space, while the three spaces inside it stay. Two empty lines divide
    // paragraphs just as one does, a topic line also ends the paragraph before it, and @@ at the
    // start of a line stands for a plain @.
    const HelpFile help = FromText(
        "VESTRIO HELP 1\r\n\r\n@topic 0 Contents\r\nFirst line\r\n  and its   second.\r\n\r\n\r\n"
        "Next paragraph.\r@topic 7   Giving page  \n@@topic is text here\n");
    EXPECT_EQ(help.Contexts(), (QList<int>{0, 7}));
    EXPECT_EQ(help.TopicTitle(0), "Contents");
    EXPECT_EQ(help.TopicParagraphs(0),
              (QStringList{"First line and its   second.", "Next paragraph."}));
    // TopicText puts an empty line between paragraphs, so the text can be shown as it is.
    EXPECT_EQ(help.TopicText(0), "First line and its   second.\n\nNext paragraph.");
    EXPECT_EQ(help.TopicTitle(7), "Giving page");
    EXPECT_EQ(help.TopicParagraphs(7), QStringList{"@topic is text here"});
    EXPECT_FALSE(help.HasTopic(1));
}

TEST(HelpFile, WhatItWritesReadsBackTheSame)
{
    HelpFile help;
    // Each paragraph tries one thing writing has to deal with: a line break inside it, which comes
    // back as a space; an empty paragraph, which is dropped; a leading @, which must not read as a
    // command; and letters outside ASCII.
    help.AddTopic(12, "Sermons",
                  {"One\nparagraph over two lines.", "", "@ starts this one.", "Ünïcode — fine."});
    help.AddTopic(0, "Contents", {"Start here."});
    const QByteArray bytes = help.ToBytes();
    EXPECT_TRUE(bytes.startsWith("VESTRIO HELP 1\r\n"));
    // With CR LF an empty line is stored as LF CR LF, so two LFs side by side would mean a bare
    // one.
    EXPECT_FALSE(bytes.contains("\n\n")) << "CR LF line ends only";

    const HelpFile back = HelpFile::Parse(bytes, "X");
    // Topic 12 was added before topic 0, yet the numbers come back in ascending order.
    EXPECT_EQ(back.Contexts(), (QList<int>{0, 12}));
    EXPECT_EQ(back.TopicParagraphs(12), (QStringList{"One paragraph over two lines.",
                                                     "@ starts this one.", "Ünïcode — fine."}));
    EXPECT_EQ(back.TopicTitle(0), "Contents");
    // A number already in use and a negative number are both refused when a topic is added, just
    // as the parser refuses them in a file.
    EXPECT_THROW(help.AddTopic(0, "Again", {}), rtl::Exception);
    EXPECT_THROW(help.AddTopic(-1, "Negative", {}), rtl::Exception);
}

TEST(HelpFile, BrokenFilesAreRefusedWithTheReason)
{
    struct Case {
        QByteArray bytes;
        const char* error;
    };
    const Case cases[] = {
        {"", "TEST.HLP is not a help file"},
        {"VESTRIO HELP 2\n@topic 0 x\n", "TEST.HLP is not a help file"},
        {QByteArray("\x00\x01\xff\xfeMZ junk", 10), "TEST.HLP is not a help file"},
        {"VESTRIO HELP 1\nsome text\n@topic 0 x\n",
         "Help file TEST.HLP, line 2: text before the first topic"},
        {"VESTRIO HELP 1\n@topic zero Contents\n",
         "Help file TEST.HLP, line 2: \"zero\" is not a context number"},
        {"VESTRIO HELP 1\n@topic -1 Contents\n",
         "Help file TEST.HLP, line 2: \"-1\" is not a context number"},
        {"VESTRIO HELP 1\n@topic 2147483648 Big\n",
         "Help file TEST.HLP, line 2: \"2147483648\" is not a context number"},
        {"VESTRIO HELP 1\n@topic\n", "Help file TEST.HLP, line 2: \"\" is not a context number"},
        {"VESTRIO HELP 1\n@topic 3 A\n\n@topic 3 B\n",
         "Help file TEST.HLP, line 4: topic 3 is there twice"},
        {"VESTRIO HELP 1\n@topic 3 A\n@topc 4 B\n",
         "Help file TEST.HLP, line 3: unknown line \"@topc\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadError(c.bytes), c.error) << c.bytes.toStdString();
    }
}

TEST(HelpFile, OlderFilesInTheWindowsCodePageAreRead)
{
    // The bytes E9 and EF are é and ï in the Windows code page, but in these places they are not
    // valid UTF-8, so the text can only be read the older way.
    const HelpFile help =
        HelpFile::Parse("VESTRIO HELP 1\r\n@topic 0 Caf\xe9\r\nNa\xefve text.\r\n", "X");
    EXPECT_EQ(help.TopicTitle(0), QString::fromUtf8("Café"));
    EXPECT_EQ(help.TopicText(0), QString::fromUtf8("Naïve text."));
}

TEST(HelpFile, AskingForATopicItLacksIsAClearError)
{
    const HelpFile help = FromText("VESTRIO HELP 1\n@topic 0 Contents\nText\n");
    try {
        help.TopicText(5);
        // Reached only if the call above returns, so a missing exception counts as a failure too.
        FAIL() << "no error";
    } catch (const rtl::Exception& error) {
        EXPECT_EQ(error.Message(), "The help file has no topic 5");
    }
}

TEST(HelpFile, AMissingFileOrAFolderInItsPlaceCannotBeOpened)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("VESTRIO.HLP");
    try {
        HelpFile::Load(missing);
        FAIL() << "no error";
    } catch (const rtl::EInOutError& error) {
        EXPECT_EQ(error.Message(), "Cannot open file " + missing);
    }
    // Puts a folder where the file should be. It exists under the right name, so a check for
    // existence alone would not be enough.
    QDir().mkpath(missing);
    EXPECT_THROW(HelpFile::Load(missing), rtl::EInOutError);
}

TEST(HelpFile, SavedFileLoadsFromItsPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VESTRIO.HLP");
    // The shipped help goes out to disk and back, and it has one topic, number 0.
    dist::VestrioHelp().Save(path);
    EXPECT_EQ(HelpFile::Load(path).Contexts(), QList<int>{0});
}

// The contents topic explains every page and the File, View and Preferences menus.
TEST(VestrioHelp, ContentsTopicExplainsTheTenPagesAndTheThreeMenus)
{
    const HelpFile help = dist::VestrioHelp();
    ASSERT_TRUE(help.HasTopic(0));
    // The subjects are looked for in the whole text of the topic, with case respected, so "File
    // menu" is not satisfied by "file menu".
    const QString text = help.TopicText(0);
    for (const char* subject :
         {"Calendar", "Address Book", "Prospects", "Members", "Organizations", "Sermons", "Events",
          "Attendance", "Giving", "Budget", "File menu", "View menu", "Preferences menu"})
        EXPECT_TRUE(text.contains(QLatin1String(subject))) << subject;
    EXPECT_GE(help.TopicParagraphs(0).size(), 4);
}
