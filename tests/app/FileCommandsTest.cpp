// The File menu's New, Open and Save As: the scratch tables of a new church, the questions
// before leaving an unsaved one, the saved tables and church file, and what a failure leaves.
#include "MainWindowTestBase.h"

#include "app/ChurchIndexes.h"
#include "db/TField.h"
#include "os/DosFiles.h"
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TSaveDialog.h"
#include "ui/TSpeedButton.h"
#include "ui/TTabbedNotebook.h"
#include "ui/Types.h"

#include <QImage>

#include <ostream>

using apptest::MainWindowTest;

namespace {

using apptest::Dir;
using apptest::File;
using notebook::Page;
using enum notebook::Page;
// New builds vestri1 to vestri7 in this directory. Tests compare a table's DatabaseName() with
// this text, so its lower-case spelling is part of what they check.
const QString Scratch = QStringLiteral("c:\\temp");
const QString OpenTitle = QStringLiteral("Open Vestrio File");
const QString SaveTitle = QStringLiteral("Save As...");
// New and Open ask different questions about the same unsaved church: New says "church", Open says
// "database". A test that scripts the wrong one does not match what is shown.
const QString SaveChurch = QStringLiteral("Save current church?");
const QString SaveDatabase = QStringLiteral("Save current database?");
// The Sunday before 29 January 1997, a Wednesday, for which the Calendar page starts its reminders
// record. The Giving page shows the gifts of this Sunday.
const QDate ThisSunday{1997, 1, 26};
const QDate LastSunday{1997, 1, 19};

// Every record of a table, each as its fields' names and texts, sorted: two tables compare
// equal when they hold the same records, whatever order they were stored in.
QStringList ContentsOf(const QString& dosDir, const QString& tableName)
{
    // A table of its own reads the files, so limits and links that a notebook page puts on the
    // window's tables cannot hide records from the comparison.
    db::TTable table;
    table.SetDatabaseName(dosDir);
    table.SetTableName(tableName);
    table.OpenDataset();
    QStringList rows;
    for (table.GoToFirst(); !table.AtEnd(); table.GoToNext()) {
        QStringList values;
        for (int i = 0; i < table.NumberOfFields(); ++i)
            values << table.FieldAt(i).FieldName() + "=" + table.FieldAt(i).StringValue();
        // A row reads like "Date=1/29/97|Reminders=". Blank fields stay in as an empty text, so a
        // lost value shows up as a difference. The fields follow the table's own order, so two
        // tables with reordered fields would not compare equal.
        rows << values.join(u'|');
    }
    rows.sort();
    return rows;
}

// The definitions a table file was built with.
struct Structure {
    db::TFieldDefs Fields;
    db::TIndexDefs Indexes;
};

// Opens the table separately from the window and hands back its field and index definitions, so a
// saved or scratch table can be compared with the church it was modelled on, even while the window
// has other tables open.
Structure StructureOf(const QString& dosDir, const QString& tableName)
{
    db::TTable table;
    table.SetDatabaseName(dosDir);
    table.SetTableName(tableName);
    table.OpenDataset();
    return {table.FieldDefinitions(), table.IndexDefinitions()};
}

// Sets up one complete church on disk before the window exists. The tests call Start() themselves,
// since some change the disk or the settings first and the window reads them as it starts.
class FileCommandsTest : public MainWindowTest {
protected:
    FileCommandsTest()
    {
        // Must exist before MakePicture() saves into it. Home.DriveC() is the host directory
        // behind drive C:, so the same place is reached by a host path here and by Dir in DOS
        // form.
        QDir().mkpath(Home.DriveC() + "/vestrio");
        // Where most tests save. They write it as C:\DATA, so the lookup of DOS paths has to
        // ignore the case of the host directory.
        QDir().mkpath(Home.DriveC() + "/data");
        testsupport::BuildDateHolder(Dir);
        QStringList lines = testsupport::ChurchLines("church", "Grace Chapel", MakePicture());
        lines[13] = "kept line 13";
        lines[14] = "kept line 14";
        // Comes before WriteChurchFile, because it writes a church file of its own under the same
        // name; in the other order the picture and the marker lines would be lost. It also builds
        // the tables that AddRecords() needs.
        MakeChurch(Dir, File, 15);
        testsupport::WriteChurchFile(File, lines);
        AddRecords();
        // Names the church that Start() opens. A test that wants another start calls this again
        // before Start().
        WriteWinIni(Dir, File);
    }

    // Saves through the host path but returns the DOS path, the form in which a church file names
    // its picture. The width of 8 is what a later test looks for in Image1.
    QString MakePicture()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::darkGreen);
        image.save(Home.DriveC() + "/vestrio/GRACE.BMP", "BMP");
        return Dir + "\\GRACE.BMP";
    }

    // A few records in every table: households of all three groups, people with and without
    // member numbers, memos, dates, money, and gifts on two Sundays.
    static void AddRecords()
    {
        const auto add = [](int k, const testsupport::FieldValues& values) {
            testsupport::AppendRecord(Dir, "church" + QString::number(k), values);
        };
        // The line break inside Notes checks that a memo of several lines comes through a copy
        // whole.
        add(1, {{"GROUP", "Member"},
                {"LAST NAME", "Adams"},
                {"NAME INDEX", 1},
                {"CITY", "Springfield"},
                {"PHONE (Home)", "555-0101"},
                {"ANNIVERSARY", QDate(1970, 6, 20)},
                {"Notes", "Two lines\r\nof notes"}});
        // Two Baker households differ in NAME INDEX alone. Last name and index together tell
        // households apart, and the people and positions below carry the same pair. They are also
        // the two rows expected on the Prospects page, out of four households.
        add(1, {{"GROUP", "Prospect"}, {"LAST NAME", "Baker"}, {"NAME INDEX", 1}});
        add(1, {{"GROUP", "Prospect"}, {"LAST NAME", "Baker"}, {"NAME INDEX", 2}});
        add(1, {{"GROUP", "Other"}, {"LAST NAME", "Clark"}, {"NAME INDEX", 1}});
        add(2, {{"LAST NAME", "Adams"},
                {"NAME INDEX", 1},
                {"FIRST NAME", "John"},
                {"Member No", 10},
                {"BIRTHDAY", QDate(1948, 1, 28)},
                {"NOTES", "Usher"}});
        add(2,
            {{"LAST NAME", "Adams"}, {"NAME INDEX", 1}, {"FIRST NAME", "Mary"}, {"Member No", 11}});
        // Bob has no member number, birthday or notes, so blank fields of several types have to
        // survive a copy as blanks.
        add(2, {{"LAST NAME", "Baker"}, {"NAME INDEX", 1}, {"FIRST NAME", "Bob"}});
        // The same date as the record the Calendar page starts by itself, which is why
        // NewWithTheChurchsRecords() cancels that one before copying.
        add(3, {{"Date", QDate(1997, 1, 29)}, {"Reminders", "Council at seven"}});
        add(3, {{"Date", QDate(1997, 2, 2)}, {"Reminders", "Choir"}});
        add(4, {{"Organization", "Council"},
                {"Node", 1},
                {"Parent", 0},
                {"Last Name", "Adams"},
                {"Name Index", 1},
                {"First Name", "John"},
                {"Title", "Chair"},
                {"Since", QDate(1995, 1, 1)}});
        // Parent 1 places Mary under John's node 1; John's own Parent 0 matches no node in the
        // table.
        add(4, {{"Organization", "Council"},
                {"Node", 2},
                {"Parent", 1},
                {"Last Name", "Adams"},
                {"Name Index", 1},
                {"First Name", "Mary"}});
        add(5, {{"Number", 1},
                {"Date", QDate(1997, 1, 5)},
                {"Title", "Light"},
                {"Scripture", "John 1"},
                {"Outline", "SERM1"}});
        add(5, {{"Number", 2}, {"Date", QDate(1997, 1, 12)}, {"Title", "Salt"}});
        // Amounts are given as texts, one whole and one with cents, and account 200 leaves both
        // budgets blank.
        add(6, {{"Account", 100},
                {"Description", "General"},
                {"Budget - This Year", "5000"},
                {"Budget - Next Year", "5250.50"}});
        add(6, {{"Account", 200}, {"Description", "Missions"}});
        // Two gifts fall on this Sunday and one on the Sunday before, so a page showing one Sunday
        // holds 2 of the 3. The second gift has no member number.
        add(7, {{"Date", ThisSunday},
                {"Member No", 10},
                {"Account", 100},
                {"Amount", "25"},
                {"Remarks", "Envelope"}});
        add(7, {{"Date", ThisSunday}, {"Account", 100}, {"Amount", "12.5"}});
        add(7, {{"Date", LastSunday}, {"Member No", 11}, {"Account", 200}, {"Amount", "40"}});
    }

    // Events are processed after the choice so that work the command has queued is done before the
    // test looks at the window. Dialogs appear during this call, so their answers have to be
    // scripted beforehand.
    void Choose(ui::TMenuItem* item)
    {
        testsupport::ChooseMenuItem(*item);
        ProcessEvents();
    }
    void New() { Choose(Window->MNew); }
    // Clicks the tab instead of setting PageIndex, so the page change takes the same route as a
    // user's.
    void ChoosePage(int page)
    {
        testsupport::ClickTab(*Window->TabbedNotebook1, page);
        ProcessEvents();
    }

    // New, then the open church's records typed into the new one.
    void NewWithTheChurchsRecords()
    {
        // New has to come first: until then the window's tables are the church's own, and the loop
        // below would append the records to the tables they came from.
        New();
        // The Calendar page has started a reminders record for the date it shows; the church's
        // own record of that date comes in instead.
        Window->Table3.CancelRecord();
        for (int k = 1; k <= 7; ++k) {
            // New has moved the window's tables to the scratch directory, so the church's records
            // are read through a separate table from the files in Dir.
            db::TTable source;
            source.SetDatabaseName(Dir);
            source.SetTableName("church" + QString::number(k));
            source.OpenDataset();
            Window->TableNumber(k).TransferRecords(source, db::batAppend);
        }
    }

    // For a save in which the file dialog is the one thing asked. Tests that expect a further
    // question or an error box script the whole sequence themselves and choose the menu item
    // directly.
    void SaveAs(const QString& path)
    {
        Dialogs.ExpectSaveFile(SaveTitle, path);
        Choose(Window->MSaveAs);
    }

    // Goes straight to Table1, whichever church that is open on, so it is called after New(). The
    // single record serves as a marker: a count of 1 in vestri1 means the unsaved church was kept,
    // 0 that it was rebuilt.
    void AddScratchHousehold(const QString& lastName)
    {
        Window->Table1.StartAppend();
        Window->Table1LASTNAME.SetStringValue(lastName);
        Window->Table1.SaveRecord();
    }

    // The menu item and the tool bar button must agree. If just one of them is enabled, both this
    // and SaveDisabled() are false, so a test using either one fails.
    bool SaveEnabled() const { return Window->MSaveAs->Enabled() && Window->SBSave->Enabled(); }
    bool SaveDisabled() const { return !Window->MSaveAs->Enabled() && !Window->SBSave->Enabled(); }

    // Looks for the .DB file alone and does not open the table, so it can also show that nothing
    // was created.
    static bool TablePresent(const QString& dosDir, const QString& tableName)
    {
        return os::FileIsPresent(dosDir + "\\" + tableName + ".DB");
    }
};

} // namespace

TEST_F(FileCommandsTest, NewWithNothingPendingAsksNothingAndStartsAnEmptyUnnamedChurch)
{
    Start();
    const QString linesBefore = Window->DBNames->Lines().Text();
    // A page other than the one the window starts on, so the check below shows that New leaves the
    // page alone.
    ChoosePage(Budget);
    New();

    EXPECT_TRUE(Dialogs.Asked().empty());
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Window->Caption(), "(Unnamed Church)");
    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), int(Budget));
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const db::TTable& table = Window->TableNumber(k);
        EXPECT_TRUE(table.Active());
        EXPECT_EQ(table.DatabaseName(), Scratch);
        EXPECT_EQ(table.TableName(), "vestri" + QString::number(k));
        // Counts through the file in the scratch directory, so it also proves that the table was
        // built there.
        EXPECT_EQ(testsupport::RecordCountOf(Scratch, table.TableName()), 0);
        // The structure of the church that was open.
        const Structure church = StructureOf(Dir, "church" + QString::number(k));
        const Structure scratch = StructureOf(Scratch, table.TableName());
        EXPECT_EQ(scratch.Fields, church.Fields);
        EXPECT_EQ(scratch.Indexes, church.Indexes);
    }
    // New handles tables 1 to 7. Table 8 is neither opened nor built in the scratch directory.
    EXPECT_FALSE(Window->Table8.Active());
    EXPECT_FALSE(TablePresent(Scratch, "vestri8"));
    // The church file and the church identity stay as they were.
    EXPECT_EQ(Window->ChurchFileName, File);
    EXPECT_EQ(Window->ChurchDir, Dir);
    EXPECT_EQ(Window->ChurchName, "Grace Chapel");
    EXPECT_EQ(Window->DBNames->Lines().Text(), linesBefore);
}

TEST_F(FileCommandsTest, OpenWithNothingPendingShowsOnlyTheOpenDialogWithItsSettings)
{
    Start();
    const QString other = QStringLiteral("C:\\DATA\\OTHER.VTR");
    MakeChurch("C:\\DATA", other, 15, "Other Church");
    // Scripted answers wait in order and are used up as dialogs appear, so they are set before the
    // menu choice.
    Dialogs.ExpectOpenFile(OpenTitle, other);
    Choose(Window->MOpen);

    // Stops the test here if no dialog was shown, since the next line indexes the list.
    ASSERT_EQ(Dialogs.Asked().size(), 1u);
    const ui::FileDialogRequest& request = Dialogs.Asked()[0].File;
    EXPECT_FALSE(request.Save);
    EXPECT_EQ(request.Filter, "Vestrio Files|*.vtr");
    EXPECT_EQ(request.DefaultExt, "vtr");
    EXPECT_EQ(request.InitialDir, "c:");
    // The church opened at the start does not become the suggested name; the dialog shows the bare
    // pattern until a file has been chosen in it.
    EXPECT_EQ(request.FileName, "*.vtr");
    EXPECT_EQ(request.Options, ui::ofPathMustExist | ui::ofFileMustExist);
    EXPECT_EQ(Window->ChurchFileName, other);
    EXPECT_EQ(Window->ChurchDir, "C:\\DATA");
    EXPECT_EQ(Window->Caption(), "Vestrio - Other Church");
    EXPECT_EQ(LastFile(), other);

    // The next showing starts on the file chosen last; Cancel changes nothing.
    Dialogs.ExpectOpenFile(OpenTitle, std::nullopt);
    // std::nullopt in the script stands for Cancel.
    Choose(Window->MOpen);
    EXPECT_EQ(Dialogs.Asked().back().File.FileName, other);
    EXPECT_EQ(Window->ChurchFileName, other);
}

TEST_F(FileCommandsTest, SaveDialogAsksForAVestrioFileAndConfirmsReplacingOne)
{
    Start();
    New();
    SaveAs("C:\\DATA\\NEWCH.VTR");

    const ui::FileDialogRequest& request = Dialogs.Asked().back().File;
    EXPECT_TRUE(request.Save);
    EXPECT_EQ(request.Filter, "Vestrio files|*.vtr");
    EXPECT_EQ(request.DefaultExt, "vtr");
    EXPECT_EQ(request.InitialDir, "c:");
    // No name is suggested, not even that of the church still named by ChurchFileName.
    EXPECT_TRUE(request.FileName.isEmpty());
    // Overwrite prompt and nothing else. The dialog does not insist on an existing directory, so a
    // path into a missing one gets as far as the save, which then reports it.
    EXPECT_EQ(request.Options, ui::TOpenOptions(ui::ofOverwritePrompt));
    EXPECT_EQ(Window->SaveDialog1->FileName(), "C:\\DATA\\NEWCH.VTR");
}

TEST_F(FileCommandsTest, QuestionsWhileANewChurchIsPendingAreYesNoCancelConfirmations)
{
    Start();
    New();
    // Cancel leaves the new church pending, which is why the Open that follows has something to
    // ask about.
    Dialogs.ExpectMessageDialog(SaveChurch, ui::mrCancel);
    New();
    Dialogs.ExpectMessageDialog(SaveDatabase, ui::mrCancel);
    Choose(Window->MOpen);

    // Exactly two: after Cancel neither command goes on to a file dialog.
    ASSERT_EQ(Dialogs.Asked().size(), 2u);
    for (const testsupport::Question& question : Dialogs.Asked()) {
        EXPECT_EQ(question.Caption, "Confirm");
        EXPECT_EQ(question.MessageKind, ui::MessageKind::Confirmation);
        EXPECT_EQ(question.Buttons,
                  ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel);
    }
}

// One answer to New's question while a church is unsaved, and what becomes of the scratch tables.
struct PendingNewCase {
    const char* name;
    int answer;
    bool saveDialogShows;
    // Households in vestri1 after the second New, which starts from one: 0 when the tables were
    // rebuilt, 1 when they were left alone.
    int householdsAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to share the struct's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const PendingNewCase& c, std::ostream* out)
{
    *out << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, beside the one the fixture already has.
class NewWhilePendingTest : public FileCommandsTest,
                            public testing::WithParamInterface<PendingNewCase> {};

TEST_P(NewWhilePendingTest, RebuildsTheScratchTablesEmptyUnlessCancelled)
{
    const PendingNewCase& c = GetParam();
    Start();
    New();
    AddScratchHousehold("Unsaved");
    Dialogs.ExpectMessageDialog(SaveChurch, c.answer);
    if (c.saveDialogShows)
        Dialogs.ExpectSaveFile(SaveTitle, std::nullopt);
    New();
    // Shows that the scripted dialogs did appear; without it a question that was never asked would
    // go unnoticed.
    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(testsupport::RecordCountOf(Scratch, "vestri1"), c.householdsAfter);
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Window->ChurchFileName, File);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, NewWhilePendingTest,
                         testing::Values(PendingNewCase{"No", ui::mrNo, false, 0},
                                         // A cancelled save dialog saves nothing and keeps
                                         // the unsaved church as it was.
                                         PendingNewCase{"YesSaveCancelled", ui::mrYes, true, 1},
                                         PendingNewCase{"Cancel", ui::mrCancel, false, 1}),
                         [](const testing::TestParamInfo<PendingNewCase>& info) {
                             // Becomes part of the test's name, where GoogleTest accepts letters,
                             // digits and underscores, so the case names have no spaces.
                             return std::string(info.param.name);
                         });

TEST_F(FileCommandsTest, OpenAnsweredYesWithTheSaveCancelledKeepsTheUnsavedChurch)
{
    Start();
    New();
    AddScratchHousehold("Unsaved");
    // No open dialog is scripted: once the save is cancelled, Open has to stop before asking for a
    // file.
    Dialogs.ExpectMessageDialog(SaveDatabase, ui::mrYes).ExpectSaveFile(SaveTitle, std::nullopt);
    Choose(Window->MOpen);

    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(testsupport::RecordCountOf(Scratch, "vestri1"), 1);
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Window->Caption(), "(Unnamed Church)");
}

TEST_F(FileCommandsTest, OpenAnsweredYesSavesOpensTheSavedChurchAndThenAsksForAFile)
{
    Start();
    New();
    AddScratchHousehold("Newcomer");
    // The order of the script is the order Open must follow: the question, the save, then the file
    // to open.
    Dialogs.ExpectMessageDialog(SaveDatabase, ui::mrYes)
        .ExpectSaveFile(SaveTitle, QStringLiteral("C:\\DATA\\NEWCH.VTR"))
        .ExpectOpenFile(OpenTitle, std::nullopt);
    Choose(Window->MOpen);

    ASSERT_EQ(Dialogs.Asked().size(), 3u);
    EXPECT_EQ(Dialogs.Asked()[2].Kind, testsupport::QuestionKind::OpenFile);
    // The open dialog's Cancel leaves the saved church open.
    EXPECT_EQ(Window->ChurchFileName, "C:\\DATA\\NEWCH.VTR");
    EXPECT_EQ(Window->ChurchDir, "C:\\DATA");
    EXPECT_EQ(Window->Table1.DatabaseName(), "C:\\DATA");
    EXPECT_EQ(Window->Table1.TableName(), "NEWCH1");
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH1").size(), 1);
    // The saved file took over the name line of the church that was open before New, so the
    // caption changes from "(Unnamed Church)" back to that name.
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
    EXPECT_FALSE(Window->NewChurchPending);
    EXPECT_TRUE(SaveDisabled());
    EXPECT_EQ(LastFile(), "C:\\DATA\\NEWCH.VTR");
}

TEST_F(FileCommandsTest, OpenAnsweredNoOpensTheChosenChurchWithoutSaving)
{
    Start();
    New();
    // Answering No leads straight to the open dialog. The file chosen is the church that was open
    // before New, whose tables New had left for the scratch ones.
    Dialogs.ExpectMessageDialog(SaveDatabase, ui::mrNo).ExpectOpenFile(OpenTitle, File);
    Choose(Window->MOpen);
    EXPECT_EQ(Window->Table1.DatabaseName(), Dir);
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
    EXPECT_FALSE(Window->NewChurchPending);
    EXPECT_TRUE(SaveDisabled());
}

TEST_F(FileCommandsTest, SaveAsWritesTheTablesAndTheChurchFileByLine)
{
    Start();
    New();
    SaveAs("C:\\DATA\\NEWCH.VTR");

    const QStringList lines = testsupport::ReadChurchFile("C:\\DATA\\NEWCH.VTR");
    // The previous church's picture, name and address, though the caption showed none.
    EXPECT_EQ(lines,
              QStringList({"DBNames", "NEWCH1", "NEWCH2", "NEWCH3", "NEWCH4", Dir + "\\GRACE.BMP",
                           "Grace Chapel", "100 Main Street", "PO Box 7", "Springfield, IL 62701",
                           "NEWCH5", "NEWCH6", "NEWCH7", "kept line 13", "kept line 14"}));
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const QString name = "NEWCH" + QString::number(k);
        EXPECT_TRUE(TablePresent("C:\\DATA", name));
        // Both sets of table components must carry the new name, the temporary ones as well as
        // those the pages show.
        EXPECT_EQ(Window->TempTableNumber(k).TableName(), name);
        EXPECT_EQ(Window->TableNumber(k).TableName(), name);
        EXPECT_TRUE(Window->TableNumber(k).Active());
        // The indexes have travelled from the church through the scratch tables to the saved ones,
        // so a loss in either copy would show here.
        EXPECT_EQ(StructureOf("C:\\DATA", name).Indexes,
                  StructureOf(Dir, "church" + QString::number(k)).Indexes);
    }
    EXPECT_FALSE(TablePresent("C:\\DATA", "NEWCH8"));
    EXPECT_EQ(Window->SaveBaseName, "NEWCH");
    EXPECT_EQ(Window->Image1->Picture().Width(), 8);
    // The scratch tables stay until the next New.
    EXPECT_TRUE(TablePresent(Scratch, "vestri1"));
}

// A path given to the save dialog, with the directory and the base name expected from it. The
// label is separate because a path has colons and backslashes, which a test name cannot hold.
struct SavedNamesCase {
    const char* label;
    const char* path;
    const char* dir;
    const char* base;
};

void PrintTo(const SavedNamesCase& c, std::ostream* out)
{
    *out << c.path;
}

class SavedTableNamesTest : public FileCommandsTest,
                            public testing::WithParamInterface<SavedNamesCase> {};

// STPAULS2.VTR shows the cut: its first seven characters give STPAULS, and with the table's digit
// STPAULS1 has the eight characters a DOS file name may have. NEWCH is shorter and stays whole.
// For a file in the root the directory is "C:" without a backslash, and joining adds it, as in
// C:\ROOTCH1.DB.
TEST_P(SavedTableNamesTest, AreTheFirstSevenCharactersOfTheFileNameInTheFilesDirectory)
{
    const SavedNamesCase& c = GetParam();
    Start();
    New();
    SaveAs(c.path);
    EXPECT_EQ(Window->ChurchDir, c.dir);
    EXPECT_EQ(Window->SaveBaseName, c.base);
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(TablePresent(c.dir, c.base + QString::number(k))) << k;
    EXPECT_EQ(testsupport::ReadChurchFile(c.path).at(1), c.base + QString("1"));
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, SavedTableNamesTest,
    testing::Values(SavedNamesCase{"Short", "C:\\DATA\\NEWCH.VTR", "C:\\DATA", "NEWCH"},
                    SavedNamesCase{"Cut", "C:\\DATA\\STPAULS2.VTR", "C:\\DATA", "STPAULS"},
                    SavedNamesCase{"DriveRoot", "C:\\ROOTCH.VTR", "C:", "ROOTCH"}),
    [](const testing::TestParamInfo<SavedNamesCase>& info) {
        return std::string(info.param.label);
    });

TEST_F(FileCommandsTest, SaveAsOnTheGivingPageSavesTheGiftsOfEveryDate)
{
    Start();
    NewWithTheChurchsRecords();
    ChoosePage(Giving);
    ASSERT_EQ(Window->Table7.RecordCount(), 2); // this Sunday's gifts only
    // Saved while the page still limits Table7. church7 holds three gifts, so a copy of just the
    // visible rows would lose the one of the Sunday before.
    SaveAs("C:\\DATA\\NEWCH.VTR");
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH7"), ContentsOf(Dir, "church7"));
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH2"), ContentsOf(Dir, "church2"));
}

TEST_F(FileCommandsTest, SaveAsOnTheProspectsPageSavesEveryHousehold)
{
    Start();
    NewWithTheChurchsRecords();
    ChoosePage(Prospects);
    // Makes sure the limit is in force; otherwise the comparison after the save would prove
    // nothing. The church has four households in all.
    ASSERT_EQ(Window->Table1.RecordCount(), 2); // the prospects only
    SaveAs("C:\\DATA\\NEWCH.VTR");
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH1"), ContentsOf(Dir, "church1"));
}

TEST_F(FileCommandsTest, EveryRecordOfEveryTableSurvivesNewSaveAsAndOpen)
{
    Start();
    NewWithTheChurchsRecords();
    // The Members page limits the households and links people and positions to them.
    ChoosePage(Members);
    SaveAs("C:\\DATA\\NEWCH.VTR");
    // Going back to the first church means the saved one is then opened from its files, not left
    // over from the save.
    Dialogs.ExpectOpenFile(OpenTitle, File);
    Choose(Window->MOpen);
    Dialogs.ExpectOpenFile(OpenTitle, QStringLiteral("C:\\DATA\\NEWCH.VTR"));
    Choose(Window->MOpen);

    EXPECT_EQ(OpenTables(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const QString church = "church" + QString::number(k);
        const QString saved = "NEWCH" + QString::number(k);
        EXPECT_EQ(Window->TableNumber(k).TableName(), saved);
        // Two empty tables would also compare equal, so the source must be shown to hold records.
        EXPECT_FALSE(ContentsOf(Dir, church).isEmpty());
        EXPECT_EQ(ContentsOf("C:\\DATA", saved), ContentsOf(Dir, church));
        EXPECT_EQ(StructureOf("C:\\DATA", saved).Fields, StructureOf(Dir, church).Fields);
    }
}

TEST_F(FileCommandsTest, SaveAsOverTablesOfAnotherChurchAsksFirstAndOnNoSavesNothing)
{
    // Tables without a church file: the save dialog has nothing to confirm, so the question has to
    // come from the save itself. It lists the tables found, 1 and 3, and not the missing 2. The
    // one stored as newch3 is found too and is listed in the spelling of the chosen name.
    testsupport::BuildChurchTable("C:\\DATA", 1, "NEWCH1");
    testsupport::BuildChurchTable("C:\\DATA", 3, "newch3");
    testsupport::AppendRecord("C:\\DATA", "NEWCH1", {{"LAST NAME", "Other"}, {"NAME INDEX", 1}});
    const QString replace = QStringLiteral("C:\\DATA already holds the tables NEWCH1, NEWCH3, "
                                           "perhaps of another church. Replace them?");
    Start();
    New();
    AddScratchHousehold("Mine");
    Dialogs.ExpectSaveFile(SaveTitle, QStringLiteral("C:\\DATA\\NEWCH.VTR"))
        .ExpectMessageDialog(replace, ui::mrNo);
    Choose(Window->MSaveAs);

    EXPECT_EQ(Dialogs.Asked().back().Buttons, ui::MessageButton::Yes | ui::MessageButton::No);
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH1").size(), 1);
    EXPECT_TRUE(ContentsOf("C:\\DATA", "NEWCH1").first().contains("LAST NAME=Other"));
    // NEWCH2 was free to write, yet it is absent: the question comes before the first table is
    // written.
    EXPECT_FALSE(TablePresent("C:\\DATA", "NEWCH2"));
    EXPECT_FALSE(os::FileIsPresent("C:\\DATA\\NEWCH.VTR"));
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Window->ChurchDir, Dir);
    EXPECT_EQ(Window->Table1.DatabaseName(), Scratch);

    // The refusal left the old tables in place, so the same save asks again.
    Dialogs.ExpectSaveFile(SaveTitle, QStringLiteral("C:\\DATA\\NEWCH.VTR"))
        .ExpectMessageDialog(replace, ui::mrYes);
    Choose(Window->MSaveAs);
    // Still one record, now the new household: Yes replaces the old table instead of appending to
    // it.
    ASSERT_EQ(ContentsOf("C:\\DATA", "NEWCH1").size(), 1);
    EXPECT_TRUE(ContentsOf("C:\\DATA", "NEWCH1").first().contains("LAST NAME=Mine"));
    EXPECT_EQ(Window->ChurchFileName, "C:\\DATA\\NEWCH.VTR");
}

TEST_F(FileCommandsTest, SaveAsOverTheScratchTablesThemselvesIsRefused)
{
    Start();
    New();
    AddScratchHousehold("Mine");
    // VESTRI.VTR gives the table names VESTRI1 to VESTRI7 in C:\TEMP, which are the scratch tables
    // in another case. Writing them would destroy the source of the copy, so the save stops with a
    // message and leaves no choice.
    Dialogs.ExpectSaveFile(SaveTitle, QStringLiteral("C:\\TEMP\\VESTRI.VTR"))
        .ExpectPlainMessage("The church cannot be saved as C:\\TEMP\\VESTRI.VTR: its tables would "
                            "replace the tables it is being saved from. Please choose another name "
                            "or directory.");
    Choose(Window->MSaveAs);

    EXPECT_EQ(testsupport::RecordCountOf(Scratch, "vestri1"), 1);
    EXPECT_FALSE(os::FileIsPresent("C:\\TEMP\\VESTRI.VTR"));
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(Window->Table1.Active());
}

TEST_F(FileCommandsTest, SaveAsIntoAMissingDirectoryLeavesTheNewChurchPending)
{
    Start();
    New();
    AddScratchHousehold("Mine");
    // The path passes the save dialog, and the error box comes from the save.
    Dialogs.ExpectSaveFile(SaveTitle, QStringLiteral("C:\\NOWHERE\\NEWCH.VTR"))
        .ExpectErrorBox("Directory does not exist: C:\\NOWHERE.");
    // Through the tool bar button, as on screen.
    testsupport::ClickControl(*Window->SBSave);
    ProcessEvents();

    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveEnabled());
    // The window must still describe the state before the attempt: ChurchDir and the tables may
    // not point to a directory where nothing was saved.
    EXPECT_EQ(Window->ChurchDir, Dir);
    EXPECT_EQ(Window->Table1.DatabaseName(), Scratch);
    EXPECT_EQ(Window->Caption(), "(Unnamed Church)");

    // Saved elsewhere, the new church keeps its record.
    SaveAs("C:\\DATA\\NEWCH.VTR");
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH1").size(), 1);
    EXPECT_FALSE(Window->NewChurchPending);
}

TEST_F(FileCommandsTest, AChurchFileThatCannotBeWrittenLeavesTheNewChurchOpenToSaveAgain)
{
    QDir().mkpath(Home.DriveC() + "/data/NEWCH.VTR"); // a directory where the file would go
    Start();
    New();
    AddScratchHousehold("Mine");
    // Taken after New, so the comparison below covers the failed save alone.
    const QString linesBefore = Window->DBNames->Lines().Text();
    // C:\DATA itself exists, so the failure comes when the church file is created and not at the
    // check for the directory.
    Dialogs.ExpectSaveFile(SaveTitle, QStringLiteral("C:\\DATA\\NEWCH.VTR"))
        .ExpectErrorBox("Cannot create file C:\\DATA\\NEWCH.VTR.");
    Choose(Window->MSaveAs);

    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveEnabled());
    // The tables have to be open on the scratch files again, or the second save below would have
    // no source.
    EXPECT_EQ(OpenTables(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Window->Table1.DatabaseName(), Scratch);
    // The open church file's lines do not name the tables of a church that was never saved.
    EXPECT_EQ(Window->DBNames->Lines().Text(), linesBefore);
    EXPECT_EQ(Window->ChurchDir, Dir);

    SaveAs("C:\\DATA\\SECOND.VTR");
    EXPECT_EQ(ContentsOf("C:\\DATA", "SECOND1").size(), 1);
    EXPECT_EQ(Window->ChurchFileName, "C:\\DATA\\SECOND.VTR");
}

TEST_F(FileCommandsTest, NewBeforeAnyChurchWasOpenedMakesAChurchThatOpensOnEveryPage)
{
    // Replaces the setting made by the constructor, so the start looks for a file that does not
    // exist.
    WriteWinIni(Dir, Dir + "\\MISSING.VTR");
    // Scripted before Start(), because the box appears while the window is starting.
    Dialogs.ExpectErrorBox("Cannot open file " + Dir + "\\MISSING.VTR.");
    Start();
    ASSERT_TRUE(OpenTables().isEmpty());
    New();

    EXPECT_EQ(OpenTables(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        // With no church open there is no structure to copy, so the indexes must be the standard
        // ones for that table number.
        EXPECT_EQ(StructureOf(Scratch, "vestri" + QString::number(k)).Indexes,
                  church::StandardIndexes(k));
    }
    // The date holder is closed after a failed start, so the Giving page cannot show.
    for (int page : {AddressBook, Prospects, Members, Organizations, Sermons, Events, Attendance,
                     Budget, Calendar}) {
        // Tables built without a model must have what the pages need; a missing field or index
        // could show when a page is chosen.
        SCOPED_TRACE(page);
        ChoosePage(page);
        EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), page);
    }
    AddScratchHousehold("First");
    SaveAs("C:\\DATA\\NEWCH.VTR");
    EXPECT_EQ(OpenTables(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    // The template's lines, with the saved tables' names written over them.
    EXPECT_EQ(testsupport::ReadChurchFile("C:\\DATA\\NEWCH.VTR"),
              QStringList({"DBNames", "NEWCH1", "NEWCH2", "NEWCH3", "NEWCH4", "", "", "", "", "",
                           "NEWCH5", "NEWCH6", "NEWCH7", "vestri8", "vestri9"}));
}

TEST_F(FileCommandsTest, DialogsKeepLongPathsAndRefuseOnesLongerThan255Characters)
{
    // A church reached through drive Z:, deeper than the 79 characters of old.
    const QString hostDir = Home.Path() + "/" + QString(60, u'd') + "/" + QString(60, u'e');
    QDir().mkpath(hostDir);
    const QString dosDir = os::DosPathOf(hostDir);
    // The rest of the test depends on a path outside drive C:, so it stops if the directory was
    // mapped differently.
    ASSERT_TRUE(dosDir.startsWith("Z:", Qt::CaseInsensitive));
    const QString longFile = dosDir + "\\LONG.VTR";
    // Two directory names of 60 characters already pass 79. The length of the temporary directory
    // varies between machines, so the upper limit is checked as well.
    ASSERT_GT(longFile.size(), 79);
    ASSERT_LE(longFile.size(), 255);
    MakeChurch(dosDir, longFile, 15, "Far Church");
    Start();

    Dialogs.ExpectOpenFile(OpenTitle, longFile);
    Choose(Window->MOpen);
    EXPECT_EQ(Window->ChurchFileName, longFile);
    EXPECT_EQ(Window->Caption(), "Vestrio - Far Church");

    // The 200 characters added to the two long directory names pass 255, so this path is refused
    // by its length; no such file is made.
    const QString tooLong = dosDir + "\\" + QString(200, u'x') + ".VTR";
    Dialogs.ExpectOpenFile(OpenTitle, tooLong)
        .ExpectPlainMessage("The path " + tooLong
                            + " is longer than 255 characters. Please choose a shorter one.");
    Choose(Window->MOpen);
    EXPECT_EQ(Dialogs.Asked()[0].File.FileName, "*.vtr");
    // The second dialog started on the long path, so that path was kept whole and not cut.
    EXPECT_EQ(Dialogs.Asked()[1].File.FileName, longFile);
    EXPECT_EQ(Window->ChurchFileName, longFile);
    EXPECT_EQ(LastFile(), longFile);
}

TEST_F(FileCommandsTest, NewWithoutTheScratchDirectoryStopsWithTheChurchsTablesClosed)
{
    Start();
    // Removed after the start, so the church is open and New fails halfway.
    QDir(Home.DriveC() + "/temp").removeRecursively();
    Dialogs.ExpectErrorBox("Directory does not exist: C:\\temp.");
    New();

    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_TRUE(OpenTables().isEmpty());
    // By the time the error comes, New has closed the church's tables and marked a new church as
    // pending, but the caption is still the old one. Save As must be off, since no tables are open
    // to save from.
    EXPECT_TRUE(Window->NewChurchPending);
    EXPECT_TRUE(SaveDisabled());
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
}

TEST_F(FileCommandsTest, NewWhoseSaveFailsKeepsTheUnsavedChurch)
{
    Start();
    New();
    AddScratchHousehold("Unsaved");
    // The answer Yes makes New depend on the save. When that fails, New may not go on to rebuild
    // the scratch tables, which hold the only copy of the household.
    Dialogs.ExpectMessageDialog(SaveChurch, ui::mrYes)
        .ExpectSaveFile(SaveTitle, QStringLiteral("C:\\NOWHERE\\NEWCH.VTR"))
        .ExpectErrorBox("Directory does not exist: C:\\NOWHERE.");
    New();

    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(testsupport::RecordCountOf(Scratch, "vestri1"), 1);
    EXPECT_TRUE(Window->Table1.Active());
    EXPECT_TRUE(SaveEnabled());
}

// The Calendar page starts a reminders record for the date it shows; nothing typed into it yet,
// it is still the date's record and goes into the saved church.
TEST_F(FileCommandsTest, SaveAsStoresTheRemindersRecordTheCalendarStartedForItsDate)
{
    Start();
    New();
    // The Calendar's record is still being inserted at this point; if it were already stored, the
    // test would not show what Save As does with it.
    ASSERT_EQ(Window->Table3.State(), db::dsInsert);
    SaveAs("C:\\DATA\\NEWCH.VTR");
    // Back to browsing: the pending record was stored and the edit is over.
    EXPECT_EQ(Window->Table3.State(), db::dsBrowse);
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH3"), QStringList({"Date=1/29/97|Reminders="}));
}

// Save As stores a pending reminders record itself, also one that nothing was set in yet:
// ending the edit on its own would drop an unchanged new record.
TEST_F(FileCommandsTest, SaveAsStoresAPendingRemindersRecordThatIsStillUnchanged)
{
    Start();
    New();
    Window->Table3.CancelRecord();
    // This record replaces the Calendar's and has no date. The blank Date in the saved row shows
    // that it was this record, with nothing set, that was stored.
    Window->Table3.StartAppend();
    ASSERT_FALSE(Window->Table3.Modified());
    SaveAs("C:\\DATA\\NEWCH.VTR");
    EXPECT_EQ(ContentsOf("C:\\DATA", "NEWCH3"), QStringList({"Date=|Reminders="}));
}

TEST_F(FileCommandsTest, SaveAsTypedInAnotherCaseAsksBeforeReplacingTheChurchFile)
{
    // Writes the church file alone, without tables, so the question about replacing the file is
    // the one that arises.
    testsupport::WriteChurchFile("C:\\DATA\\GRACE.VTR",
                                 testsupport::ChurchLines("grace", "Grace Chapel"));
    Start();
    New();
    AddScratchHousehold("Mine");
    // Typed as "grace" in C:\DATA, the name gets the extension and becomes C:\DATA\grace.vtr. The
    // file on disk is spelled GRACE.VTR, so the check for an existing file must ignore case.
    Dialogs.ExpectSaveFileTyped(SaveTitle, "grace", "C:\\DATA")
        .ExpectMessageDialog("C:\\DATA\\grace.vtr already exists. Replace it?", ui::mrNo);
    Choose(Window->MSaveAs);

    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(testsupport::ReadChurchFile("C:\\DATA\\GRACE.VTR").at(6), "Grace Chapel");
    EXPECT_FALSE(TablePresent("C:\\DATA", "grace1"));
    EXPECT_TRUE(Window->NewChurchPending);
}

TEST_F(FileCommandsTest, ReplacingTablesOfAChurchFileNamesTheChurchFileToo)
{
    testsupport::BuildChurchTable("C:\\DATA", 1, "NEWCH1");
    testsupport::WriteChurchFile("C:\\DATA\\NEWCH.VTR",
                                 testsupport::ChurchLines("NEWCH", "Other Church"));
    Start();
    New();
    AddScratchHousehold("Mine");
    Dialogs.ExpectSaveFileTyped(SaveTitle, "c:\\data\\newch", "C:\\")
        .ExpectMessageDialog("C:\\data\\newch.vtr already exists. Replace it?", ui::mrYes)
        .ExpectMessageDialog(
            "C:\\data already holds the church file newch.vtr and the tables newch1, "
            "perhaps of another church. Replace them?",
            ui::mrNo);
    Choose(Window->MSaveAs);
    EXPECT_TRUE(Dialogs.AllAnswered());
    // Yes to the dialog's own question is not enough: No to the second one must still leave the
    // other church's file as it was.
    EXPECT_EQ(testsupport::ReadChurchFile("C:\\DATA\\NEWCH.VTR").at(6), "Other Church");
}
