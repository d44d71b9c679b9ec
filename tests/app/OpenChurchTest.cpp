// Opening a church: the first activation, the church file with its tables, the tables an older
// church file lacks, and what each failure leaves.
#include "MainWindowTestBase.h"

#include "rtl/Exceptions.h"
#include "rtl/TStrings.h"
#include "ui/TComboBox.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TSpeedButton.h"
#include "ui/TSpinEdit.h"
#include "ui/TTabbedNotebook.h"

#include <QImage>

using apptest::MainWindowTest;

namespace {

using apptest::Dir;
using apptest::File;

// Runs the action and returns the message of the rtl::Exception it throws. A direct call like this
// gets the bare message, without the closing period that the error box shows after a failed Start.
// Exceptions of other types pass through and fail the test.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const rtl::Exception& error) {
        return error.Message();
    }
    // A text no real message has, so an action that wrongly succeeds fails the comparison with a
    // readable value.
    return QStringLiteral("(no error)");
}

// Tests reach the opening in two ways: Start goes through WIN.INI and the first activation, while
// OpenChurchFile is called directly when only the opening itself matters. The date holder is built
// beforehand because the first activation opens it after the church.
class OpenChurchTest : public MainWindowTest {
protected:
    OpenChurchTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
    }

    // A bitmap the church file can name.
    QString MakePicture(const QString& name)
    {
        // The width of 8 is what a test later reads back from Image1 to see that this picture was
        // loaded. The file is saved under the host path, but the DOS path is returned, as that is
        // what a church file holds.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(Home.DriveC() + "/vestrio/" + name, "BMP");
        return Dir + "\\" + name;
    }

    // Scripts one box for each table built, in the order 5, 6, 7, so base "FIRST" gives "Building
    // Table FIRST5" first. Call it before the opening that shows them.
    void ExpectBuildMessages(const QString& base)
    {
        for (int k = 5; k <= 7; ++k)
            Dialogs.ExpectPlainMessage("Building Table " + base + QString::number(k));
    }
};

} // namespace

TEST_F(OpenChurchTest, FullChurchFileBuildsNothingAndNamesTheChurchInTheCaption)
{
    // The church and WIN.INI must both be in place before Start, because the first activation
    // reads them.
    MakeChurch(Dir, File, 15, "Grace Chapel", MakePicture("GRACE.BMP"));
    WriteWinIni(Dir, File);
    Start();

    EXPECT_TRUE(Dialogs.Asked().empty());
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
    EXPECT_EQ(OpenTables(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Window->ChurchDir, Dir);
    EXPECT_EQ(Window->Table1.DatabaseName(), Dir);
    // The name comes from the church file's own line. A table built during the opening would be
    // called FIRST5 instead.
    EXPECT_EQ(Window->Table5.TableName(), "church5");
    EXPECT_EQ(Window->ChurchFileName, File);
    EXPECT_EQ(Window->ChurchName, "Grace Chapel");
    EXPECT_EQ(Window->ChurchAddress1, "100 Main Street");
    EXPECT_EQ(Window->ChurchAddress2, "PO Box 7");
    EXPECT_EQ(Window->ChurchCityStateZip, "Springfield, IL 62701");
    EXPECT_EQ(Window->Image1->Picture().Width(), 8);
    EXPECT_EQ(testsupport::ReadChurchFile(File).size(), 15);
    EXPECT_TRUE(Window->TableDate.Active());
}

TEST_F(OpenChurchTest, SaveAsStaysDisabledAfterAnOpen)
{
    MakeChurch(Dir, File, 15);
    // All three are set to the opposite of what is expected, so an opening that leaves them alone
    // fails the test.
    Window->MSaveAs->SetEnabled(true);
    Window->SBSave->SetEnabled(true);
    Window->NewChurchPending = true;
    Window->OpenChurchFile(File);
    EXPECT_FALSE(Window->MSaveAs->Enabled());
    EXPECT_FALSE(Window->SBSave->Enabled());
    EXPECT_FALSE(Window->NewChurchPending);
}

TEST_F(OpenChurchTest, OlderTenLineFileGetsTablesFiveToSevenBuilt)
{
    MakeChurch(Dir, File, 10);
    MakeDesignTables(Dir);
    // This record shows that a built table takes only the structure of its design table: FIRST5 is
    // checked below to have no records.
    testsupport::AppendRecord(Dir, "sample5.DB",
                              {{"Number", 1}, {"Date", QDate(1996, 3, 3)}, {"Title", "Old"}});
    WriteWinIni(Dir, File);
    ExpectBuildMessages("FIRST");
    Start();

    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(OpenTables(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    const QStringList lines = testsupport::ReadChurchFile(File);
    // The ten lines there were, plus one for each of the three built tables, whose names take
    // positions 10 to 12.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.mid(10), QStringList({"FIRST5", "FIRST6", "FIRST7"}));
    EXPECT_EQ(Window->DBNames->Lines().StringCount(), 13);
    // Built empty, with the fields and indexes of the tables they are built like.
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "FIRST5"), 0);
    EXPECT_EQ(Window->Table5.TableName(), "FIRST5");
    EXPECT_EQ(Window->Table5.IndexDefinitions().Count(), 4);
    EXPECT_EQ(Window->Caption(), "Vestrio - First Church");
}

TEST_F(OpenChurchTest, OlderFileWithoutTheSermonsTableStopsBeforeBuildingIt)
{
    MakeChurch(Dir, File, 10);
    MakeDesignTables(Dir, false);
    WriteWinIni(Dir, File);
    // No "Building Table" box is scripted: the design table is looked for before the building is
    // announced.
    Dialogs.ExpectErrorBox("Table does not exist: C:\\VESTRIO\\sample5.DB.");
    Start();

    // Tables 1 to 4 are opened before the lacking ones are dealt with and stay open after the
    // failure. ChurchDir is already set by then, but the name and caption are not, and the church
    // file is not rewritten.
    EXPECT_EQ(OpenTables(), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Window->Caption(), "Vestrio");
    EXPECT_TRUE(Window->ChurchName.isEmpty());
    EXPECT_EQ(Window->ChurchDir, Dir);
    EXPECT_EQ(testsupport::ReadChurchFile(File).size(), 10);
    // The rest of the first activation is skipped.
    EXPECT_FALSE(Window->TableDate.Active());
}

TEST_F(OpenChurchTest, EightCharacterBaseNameIsCutToSevenForBuiltTables)
{
    const QString file = Dir + "\\MYCHURCH.VTR";
    MakeChurch(Dir, file, 10);
    MakeDesignTables(Dir);
    // MYCHURCH fills all eight characters of a DOS file name, so its last letter gives way to the
    // table's digit: MYCHURC + 5 is eight again.
    ExpectBuildMessages("MYCHURC");
    // Start would fill ChurchFileName; a direct call does not go through it, so the tests that
    // build tables this way set it first.
    Window->ChurchFileName = file;
    Window->OpenChurchFile(file);
    EXPECT_EQ(testsupport::ReadChurchFile(file).mid(10),
              QStringList({"MYCHURC5", "MYCHURC6", "MYCHURC7"}));
}

TEST_F(OpenChurchTest, AnExistingTableOfTheBuiltNameIsTakenNotReplaced)
{
    MakeChurch(Dir, File, 10);
    MakeDesignTables(Dir);
    testsupport::BuildChurchTable(Dir, 5, "FIRST5");
    testsupport::AppendRecord(Dir, "FIRST5",
                              {{"Number", 9}, {"Date", QDate(1996, 3, 3)}, {"Title", "Kept"}});
    // Only two boxes are scripted, because FIRST5 is already there. Its record "Kept" shows below
    // that the table was opened as it stood.
    Dialogs.ExpectPlainMessage("Building Table FIRST6").ExpectPlainMessage("Building Table FIRST7");
    Window->ChurchFileName = File;
    Window->OpenChurchFile(File);
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "FIRST5"), 1);
    EXPECT_EQ(Window->Table5Title.StringValue(), "Kept");
    EXPECT_EQ(testsupport::ReadChurchFile(File)[10], "FIRST5");
}

TEST_F(OpenChurchTest, LinesBeyondTheTablesSurviveTheRewrite)
{
    QStringList lines = testsupport::ChurchLines("church", "First Church");
    lines[10] = "";
    lines[13] = "keep 13";
    lines[14] = "keep 14";
    MakeChurch(Dir, File, 15);
    // MakeChurch has made the tables and a plain church file; this replaces the file with the
    // edited lines.
    testsupport::WriteChurchFile(File, lines);
    MakeDesignTables(Dir);
    Dialogs.ExpectPlainMessage("Building Table FIRST5");
    Window->ChurchFileName = File;
    Window->OpenChurchFile(File);
    const QStringList written = testsupport::ReadChurchFile(File);
    ASSERT_EQ(written.size(), 15);
    EXPECT_EQ(written[10], "FIRST5");
    EXPECT_EQ(written[13], "keep 13");
    EXPECT_EQ(written[14], "keep 14");
}

TEST_F(OpenChurchTest, FileInTheRootOfADriveUsesTheBareDrive)
{
    MakeChurch("C:\\", "C:\\ROOT.VTR", 15);
    Window->OpenChurchFile("C:\\ROOT.VTR");
    // The directory is kept without its closing backslash, so "C:\ROOT.VTR" gives "C:".
    EXPECT_EQ(Window->ChurchDir, "C:");
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(Window->TableNumber(k).DatabaseName(), "C:") << k;
    EXPECT_EQ(OpenTables().size(), 7);
}

TEST_F(OpenChurchTest, MissingFileLeavesTablesClosedAndIsStillRecorded)
{
    MakeChurch(Dir, File, 15, "Grace Chapel");
    // A good church is opened first, so the checks below can tell what a failed opening changes
    // from what it leaves.
    Window->OpenChurchFile(File);
    ASSERT_EQ(OpenTables().size(), 7);

    const QString missing = Dir + "\\GONE.VTR";
    EXPECT_EQ(ErrorOf([&] { Window->OpenChurchFile(missing); }), "Cannot open file " + missing);
    // The old tables are closed and the new name is recorded before the file is read. The caption,
    // name, directory and memo still belong to the previous church, because they change only after
    // a successful read.
    EXPECT_TRUE(OpenTables().isEmpty());
    EXPECT_EQ(LastFile(), missing);
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
    EXPECT_EQ(Window->ChurchName, "Grace Chapel");
    EXPECT_EQ(Window->ChurchDir, Dir);
    EXPECT_EQ(Window->DBNames->Lines().StringAt(6), "Grace Chapel");
}

TEST_F(OpenChurchTest, MissingPictureOpensTheTablesButShowsTheError)
{
    MakeChurch(Dir, File, 15, "Grace Chapel", Dir + "\\NOPE.BMP");
    WriteWinIni(Dir, File);
    // The picture is loaded after the tables and the caption are done, so those stay. The error
    // ends the first activation before the date holder is opened.
    Dialogs.ExpectErrorBox("Cannot open file C:\\VESTRIO\\NOPE.BMP.");
    Start();
    EXPECT_EQ(OpenTables().size(), 7);
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
    EXPECT_EQ(Window->ChurchImageFile, Dir + "\\NOPE.BMP");
    EXPECT_FALSE(Window->TableDate.Active());
}

TEST_F(OpenChurchTest, EmptyPictureLineKeepsTheBuiltInPicture)
{
    MakeChurch(Dir, File, 15, "Grace Chapel", "");
    // Taken before the opening, as the built-in picture's width is the value to compare with.
    const int builtInWidth = Window->Image1->Picture().Width();
    Window->OpenChurchFile(File);
    EXPECT_EQ(Window->Image1->Picture().Width(), builtInWidth);
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
}

TEST_F(OpenChurchTest, ChurchFileOfFewerThanTenLinesIsRefusedWhole)
{
    MakeChurch(Dir, File, 15, "Grace Chapel");
    Window->OpenChurchFile(File);
    const QString shortFile = Dir + "\\SHORT.VTR";
    testsupport::WriteChurchFile(shortFile, testsupport::ChurchLines("church", "Short", "", 8));

    EXPECT_EQ(ErrorOf([&] { Window->OpenChurchFile(shortFile); }),
              shortFile + " is not a church file: it has 8 lines, a church file has at least 10");
    // The line count is checked before the memo is replaced but after the old tables are closed,
    // so the memo keeps Grace Chapel while no table is open.
    EXPECT_TRUE(OpenTables().isEmpty());
    EXPECT_EQ(Window->DBNames->Lines().StringAt(6), "Grace Chapel");
    EXPECT_EQ(testsupport::ReadChurchFile(shortFile).size(), 8);
}

TEST_F(OpenChurchTest, ShortChurchFileMessageCountsOneLineInTheSingular)
{
    const QString shortFile = Dir + "\\SHORT.VTR";
    QDir().mkpath(os::HostPathOf(Dir));
    testsupport::WriteChurchFile(shortFile, {"DBNames"});
    EXPECT_EQ(ErrorOf([&] { Window->OpenChurchFile(shortFile); }),
              shortFile + " is not a church file: it has 1 line, a church file has at least 10");
}

TEST_F(OpenChurchTest, ChurchFileOver32KIsRefusedAndTheMemoKeepsItsLines)
{
    const QString big = Dir + "\\BIG.VTR";
    QStringList lines = testsupport::ChurchLines("church", "Big");
    // This line alone, at 33000 characters, is over 32K (32768).
    lines << QString(33000, u'x');
    testsupport::WriteChurchFile(big, lines);
    EXPECT_EQ(ErrorOf([&] { Window->OpenChurchFile(big); }), "Text greater than 32K");
    EXPECT_EQ(Window->DBNames->Lines().StringAt(1), "vestri1");
    EXPECT_EQ(Window->Caption(), "Vestrio");
}

TEST_F(OpenChurchTest, TableNameWithAPathIsRefusedAndTheTableStaysClosed)
{
    QStringList lines = testsupport::ChurchLines("church", "First Church");
    // Position 2 names table 2. Tables are opened in order, so table 1 is already open when this
    // name is refused, and the later ones are not reached.
    lines[2] = "..\\OTHER\\church2";
    MakeChurch(Dir, File, 15);
    testsupport::WriteChurchFile(File, lines);
    EXPECT_EQ(ErrorOf([&] { Window->OpenChurchFile(File); }),
              "Invalid table name '..\\OTHER\\church2': a table is named without a path");
    EXPECT_EQ(OpenTables(), QStringList({"1"}));
}

TEST_F(OpenChurchTest, OpeningFromAnotherPageBringsTheCalendarPageToTheFront)
{
    MakeChurch(Dir, File, 15);
    WriteWinIni(Dir, File);
    Start();
    Window->TabbedNotebook1->SetPageIndex(8);
    Window->OpenChurchFile(File);
    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), 0);
}

TEST_F(OpenChurchTest, MissingLastFileTriesSampleInTheCurrentDirectory)
{
    // An empty argument writes no LastFile key at all. LastFile() would then return "(none)", so
    // reading "Sample.vtr" below proves that the name was written back.
    WriteWinIni(Dir, "");
    Dialogs.ExpectErrorBox("Cannot open file Sample.vtr.");
    Start();
    EXPECT_EQ(Window->ChurchFileName, "Sample.vtr");
    EXPECT_EQ(LastFile(), "Sample.vtr");
    EXPECT_TRUE(OpenTables().isEmpty());
    EXPECT_EQ(Window->DBNames->Lines().StringCount(), 15);
}

TEST_F(OpenChurchTest, MissingWorkDirLeavesTheDateHolderClosedAndTheSelectorsAsDesigned)
{
    MakeChurch(Dir, File, 15);
    WriteWinIni("", File);
    // Without a WorkDir key the directory is taken to be "ERROR", which resolves to C:\ERROR. The
    // church is opened before this fails, so its seven tables are open, but ComboBox1 stays at -1
    // instead of the 0 a full start gives.
    Dialogs.ExpectErrorBox("Directory does not exist: C:\\ERROR.");
    Start();
    EXPECT_EQ(Window->WorkDir, "ERROR");
    EXPECT_EQ(OpenTables().size(), 7);
    EXPECT_FALSE(Window->TableDate.Active());
    EXPECT_EQ(Window->ComboBox1->SelectedIndex(), -1);
}

TEST_F(OpenChurchTest, StartOnAWednesdayDatesTheGiftsOnTheSundayBefore)
{
    MakeChurch(Dir, File, 15);
    WriteWinIni(Dir, File);
    Start();
    ASSERT_TRUE(Window->TableDate.Active());
    // The holder already has a record, so it is edited. Today is Wednesday 29 January, and three
    // days back is Sunday the 26th.
    EXPECT_EQ(Window->TableDate.State(), db::dsEdit);
    EXPECT_EQ(rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()), QDate(1997, 1, 26));
    EXPECT_EQ(Window->ComboBox1->SelectedIndex(), 0);
    EXPECT_EQ(Window->SpinEdit1->Value(), 1997);
    // Never posted: the file keeps its date.
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "TEMPDATE.DB"), 1);
}

TEST_F(OpenChurchTest, StartOnASundayDatesTheGiftsOnThatSunday)
{
    // Replaces the base class's Wednesday until the end of this test. On a Sunday the date goes
    // back by no days.
    const rtl::ClockOverride sunday(QDate(1997, 2, 2));
    MakeChurch(Dir, File, 15);
    WriteWinIni(Dir, File);
    Start();
    EXPECT_EQ(rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()), QDate(1997, 2, 2));
}

TEST_F(OpenChurchTest, EmptyDateHolderGetsANewRecord)
{
    const QString work = "C:\\WORK";
    QDir().mkpath(Home.DriveC() + "/work");
    // Built with no records, in a folder of its own because the one in Dir has a record. The start
    // must then insert one rather than edit.
    testsupport::BuildDateHolder(work, 0);
    MakeChurch(Dir, File, 15);
    WriteWinIni(work, File);
    Start();
    EXPECT_EQ(Window->TableDate.State(), db::dsInsert);
    EXPECT_EQ(rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()), QDate(1997, 1, 26));
}

// The main window is activated again when a box or dialog closes; only the first activation
// opens the church.
TEST_F(OpenChurchTest, ReactivationAfterADialogDoesNotOpenTheChurchAgain)
{
    MakeChurch(Dir, File, 10);
    MakeDesignTables(Dir);
    WriteWinIni(Dir, File);
    ExpectBuildMessages("FIRST");
    Start();
    ASSERT_EQ(Window->Caption(), "Vestrio - First Church");

    const QString other = Dir + "\\OTHER.VTR";
    testsupport::WriteChurchFile(other, testsupport::ChurchLines("church", "Other Church"));
    // LastFile now names another church, so a second opening would show in the caption and in
    // ChurchFileName.
    WriteWinIni(Dir, other);
    Dialogs.ExpectForm("About Vestrio", ui::mrOk);
    Window->MAboutClick(nullptr);
    ProcessEvents();
    // Hiding and showing the window activates it once more, after the activation that follows the
    // About box.
    Window->HideForm();
    Window->ShowForm();
    ProcessEvents();
    EXPECT_EQ(Window->Caption(), "Vestrio - First Church");
    EXPECT_EQ(Window->ChurchFileName, File);
}

TEST_F(OpenChurchTest, ABaseNameWithControlCharactersIsRefusedBeforeAnyTableIsBuilt)
{
    MakeDesignTables(Dir);
    const QString file = Dir + "\\ch\x01\x1b.vtr";
    MakeChurch(Dir, file, 10);
    Window->ChurchFileName = file;
    // The message writes control characters as # and their decimal code, so \x1b is #27. The table
    // name adds its digit 5 straight after that, which gives ch#1#275.
    EXPECT_EQ(ErrorOf([&] { Window->OpenChurchFile(file); }),
              "Cannot build table ch#1#275 for church file C:\\VESTRIO\\ch#1#27.vtr: a table name "
              "cannot hold "
              "control characters (#1, #27 in the file's name)");
    // No "Building Table" box, no table file, the church file as it was.
    EXPECT_TRUE(Dialogs.Asked().empty());
    EXPECT_EQ(testsupport::ReadChurchFile(file).size(), 10);
    // Only the church file itself may have character 1 in its name; another such file would be a
    // table that was built after all.
    for (const QString& name : QDir(Home.DriveC() + "/vestrio").entryList(QDir::Files))
        EXPECT_FALSE(name.contains(QChar(1)) && !name.endsWith(".vtr")) << name.toStdString();
}

TEST_F(OpenChurchTest, ABaseNameOfATabIsRefusedAsAControlCharacter)
{
    MakeDesignTables(Dir);
    const QString file = Dir + "\\\t.vtr";
    MakeChurch(Dir, file, 10);
    Window->ChurchFileName = file;
    // A tab is character 9, so #95 is the tab followed by the table's digit 5.
    EXPECT_EQ(ErrorOf([&] { Window->OpenChurchFile(file); }),
              "Cannot build table #95 for church file C:\\VESTRIO\\#9.vtr: a table name cannot "
              "hold control "
              "characters (#9 in the file's name)");
    EXPECT_TRUE(Dialogs.Asked().empty());
}

TEST_F(OpenChurchTest, ANulInLastFileEndsTheNameThatIsOpenedShownAndWrittenBack)
{
    WriteWinIni(Dir, "");
    {
        QFile winIni(Home.DriveC() + "/windows/win.ini");
        ASSERT_TRUE(winIni.open(QIODevice::Append));
        // Written as raw bytes, with the NUL added as a single char because a string literal would
        // end there. The line lands in the section that WriteWinIni has just written, and the
        // block closes the file before Start reads it.
        winIni.write(QByteArray("LastFile=c:\\vestrio\\sam") + '\0' + "ple.vtr\r\n");
    }
    Dialogs.ExpectErrorBox("Cannot open file c:\\vestrio\\sam.");
    Start();
    EXPECT_EQ(Window->ChurchFileName, "c:\\vestrio\\sam");
    QFile winIni(Home.DriveC() + "/windows/win.ini");
    ASSERT_TRUE(winIni.open(QIODevice::ReadOnly));
    // The name is written back as cut at the NUL, so "ple.vtr" is gone from the file too.
    EXPECT_TRUE(winIni.readAll().endsWith("LastFile=c:\\vestrio\\sam\r\n"));
}
