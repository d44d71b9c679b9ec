// The Sermons page: numbering, the outline and text files of the sermon read, outline editing,
// the text view, the sermon of a date, finding by title, and the question on leaving a changed
// sermon.
#include "MainWindowTestBase.h"

#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "ui/TButton.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TCustomOutline.h"
#include "ui/TDBEdit.h"
#include "ui/TDBNavigator.h"
#include "ui/TEdit.h"
#include "ui/TFindDialog.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TSpeedButton.h"
#include "ui/TTabbedNotebook.h"

#include <QFile>

using namespace apptest;

namespace {

// One record of the sermon table as the tests set it up. Outline is the bare file name without
// directory or extension: "psalm23" leads to psalm23.out for the outline and psalm23.txt for the
// text.
struct Sermon {
    int Number;
    QDate Date;
    const char* Title;
    const char* Outline;
};

// The constructor writes the church, its sermons and their files, starts the program and turns to
// the Sermons page. A test therefore begins with the first sermon already in the editors, and a
// file it writes itself has an effect when that sermon is next read.
class SermonsTest : public MainWindowTest {
protected:
    explicit SermonsTest(bool withSermons = true)
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        if (withSermons) {
            // In number order: Hope, Joy, Psalm; in title order: Hope, Joy, Psalm too, but in
            // date order Joy, Psalm, Hope.
            const Sermon sermons[] = {{5, {1997, 3, 2}, "Hope", "hope"},
                                      {9, {1997, 1, 5}, "Joy", "joy"},
                                      {12, {1997, 2, 9}, "Psalm", "psalm23"}};
            for (const Sermon& s : sermons)
                testsupport::AppendRecord(Dir, "church5",
                                          {{"Number", s.Number},
                                           {"Date", s.Date},
                                           {"Title", s.Title},
                                           {"Outline", s.Outline}});
            // Hope and Psalm get files and Joy gets none, so Joy serves as the sermon with an
            // empty outline. One text ends with a line break and the other does not, which shows
            // whether loading and saving keep the end of the text as it is.
            WriteFile("hope.out", "Hope\r\n\tFaith\r\n");
            WriteFile("hope.txt", "Hope does not disappoint.");
            WriteFile("psalm23.out", "The Lord\r\n\tmy shepherd\r\n");
            WriteFile("psalm23.txt", "The Lord is my shepherd.\r\n");
        }
        WriteWinIni(Dir, File);
        Start();
        // The tab is chosen after Start(), and the pending events are handled so that the page is
        // ready before the first check.
        testsupport::ClickTab(*Window->TabbedNotebook1, 5);
        ProcessEvents();
    }

    // The program's C:\VESTRIO is this directory on the host. A name such as "../hope.out" reaches
    // its parent, which one test uses to look for a file written outside.
    QString HostFile(const QString& name) const { return Home.DriveC() + "/vestrio/" + name; }
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        // The file is closed when `f` goes out of scope, so the bytes are on disk before the
        // program reads them.
        QFile f(HostFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadFile(const QString& name) const
    {
        QFile f(HostFile(name));
        // "(none)" tells a file that does not exist, or cannot be opened, from one that is there
        // but empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    QStringList Points() const
    {
        QStringList points;
        // The outline counts its items from 1. A dot stands for each level below the top, so
        // "Faith" at level 2 becomes ".Faith" and a list of strings can describe the whole tree.
        for (int i = 1; i <= Window->OutlineSermon->NodeCount(); ++i) {
            const ui::TOutlineNode* node = Window->OutlineSermon->NodeAt(i);
            points << QString(node->NodeLevel() - 1, '.') + node->NodeText();
        }
        return points;
    }
    QString Shown() const { return Window->Table5Title.StringValue(); }
    // As a click does: an error shows in the error box.
    void Navigate(ui::TNavigateBtn button)
    {
        // A direct call would let an exception run into the test. Through Dispatch it ends up in
        // the error box, where a test can expect it.
        ui::Dispatch([&] { Window->DBNavigator3->BtnClick(button); });
        ProcessEvents();
    }
    // Types into the edit line as a person does.
    void TypePoint(const QString& text) { testsupport::TypeText(*Window->EditSermon, text); }
};

// The base constructor starts the program, so a derived class cannot take the sermons away
// afterwards. It has to say beforehand that there are to be none.
class EmptySermonsTest : public SermonsTest {
protected:
    EmptySermonsTest() : SermonsTest(false) {}
};

} // namespace

TEST_F(SermonsTest, TheFirstSermonsFilesAreShownUnderTheirNames)
{
    EXPECT_EQ(Shown(), "Hope");
    // The path is put together from the church's directory, the Outline field as it is written in
    // the record, and the extension.
    EXPECT_EQ(Window->OutlineFileName, "C:\\VESTRIO\\hope.out");
    EXPECT_EQ(Window->TextFileName, "C:\\VESTRIO\\hope.txt");
    EXPECT_EQ(Points(), (QStringList{"Hope", ".Faith"}));
    // The edit line shows the selected item, which is the first one after loading.
    EXPECT_EQ(Window->EditSermon->Text(), "Hope");
    EXPECT_EQ(Window->MemoSermon->Text(), "Hope does not disappoint.");
    Navigate(ui::nbLast);
    EXPECT_EQ(Window->OutlineFileName, "C:\\VESTRIO\\psalm23.out");
    EXPECT_EQ(Points(), (QStringList{"The Lord", ".my shepherd"}));
    // Joy has no files: an empty outline and text.
    Navigate(ui::nbPrior);
    EXPECT_TRUE(Points().isEmpty());
    EXPECT_EQ(Window->MemoSermon->Text(), "");
    EXPECT_FALSE(Window->SBText->ShowHint());
    EXPECT_EQ(Window->DBFileName->MaxLength(), 8);
}

TEST_F(SermonsTest, NewSermonsAreNumberedOnFromTheHighestNumber)
{
    Navigate(ui::nbInsert);
    // The next number follows the highest, 12, and not the count of three sermons, which would
    // give 4.
    EXPECT_EQ(Window->Table5Number.IntegerValue(), 13);
    EXPECT_TRUE(Points().isEmpty());
    EXPECT_EQ(Window->MemoSermon->Text(), "");
    // The new sermon is dropped, so 12 is the highest stored number again when the table is
    // reopened.
    Navigate(ui::nbCancel);
    // In title order the last sermon is Psalm (12); in date order Hope (5): a church opened
    // again still continues from 12.
    Window->Table5.SetIndexFieldNames("Date");
    Window->Table5.CloseDataset();
    Window->Table5.OpenDataset();
    EXPECT_EQ(Window->LastSermonNumber, 12);
    // Numbers beyond 16 bits go on.
    testsupport::AppendRecord(Dir, "church5",
                              {{"Number", 40000}, {"Date", QDate(1997, 4, 6)}, {"Title", "Later"}});
    // The record was added behind the open table's back, so the table is opened again to find the
    // new highest number. Held in 16 bits with a sign, 40000 would be -25536 and the count would
    // go on from 12.
    Window->Table5.CloseDataset();
    Window->Table5.OpenDataset();
    Navigate(ui::nbInsert);
    EXPECT_EQ(Window->Table5Number.IntegerValue(), 40001);
}

TEST_F(EmptySermonsTest, TheFirstSermonIsOneAndTheMemoKeepsItsDesignText)
{
    // No sermon has been read, so nothing has replaced the text the memo was designed with.
    EXPECT_EQ(Window->MemoSermon->Text(), "MemoSermon");
    testsupport::ClickControl(*Window->SBText);
    EXPECT_TRUE(Window->MemoSermon->Visible());
    // The button names the view it would switch to, while the label names the one being shown. The
    // two captions therefore swap on each click.
    EXPECT_EQ(Window->SBText->Caption(), "Outline");
    EXPECT_EQ(Window->LabelText->Caption(), "Text");
    testsupport::ClickControl(*Window->SBText);
    EXPECT_EQ(Window->SBText->Caption(), "Text");
    EXPECT_EQ(Window->LabelText->Caption(), "Outline");
    EXPECT_FALSE(Window->MemoSermon->Visible());
    Navigate(ui::nbInsert);
    EXPECT_EQ(Window->Table5Number.IntegerValue(), 1);
    // A new sermon has an empty file name, so just the extension follows the directory. Saving has
    // to refuse such a name.
    EXPECT_EQ(Window->OutlineFileName, "C:\\VESTRIO\\.out");
}

TEST_F(SermonsTest, PointsAndSubPointsGoWhereTheOutlineRulesPutThem)
{
    Navigate(ui::nbNext); // Joy, empty
    testsupport::ClickControl(*Window->BSubPoint);
    EXPECT_TRUE(Points().isEmpty()) << "Sub-Point on an empty outline does nothing";
    // The first point starts the outline and puts the focus in the edit line. What is typed there
    // becomes the text of the selected item.
    testsupport::ClickControl(*Window->BPoint);
    EXPECT_TRUE(Window->EditSermon->HasFocus());
    TypePoint("Joy");
    testsupport::ClickControl(*Window->BSubPoint);
    TypePoint("in the morning");
    // Enter presses New Point: the next point below the same parent.
    testsupport::PressKey(*Window->EditSermon, Qt::Key_Return);
    TypePoint("  in the evening");
    EXPECT_EQ(Points(), (QStringList{"Joy", ".in the morning", ".in the evening"}))
        << "typed leading blanks do not make levels";
    // Item 2 is "in the morning", and item 3 is its sibling. A new point goes behind the last
    // sibling, to 4, and not directly behind the selected item, which would be 3.
    Window->OutlineSermon->SetSelectedIndex(2);
    testsupport::ClickControl(*Window->BPoint);
    EXPECT_EQ(Window->OutlineSermon->SelectedIndex(), 4) << "behind the last sub-item";
    TypePoint("at night");

    Window->OutlineSermon->SetSelectedIndex(1);
    // "Joy" has three sub-items at this moment, so the removal is refused and the four items stay.
    Dialogs.ExpectPlainMessage("Must delete sub-items first.");
    testsupport::ClickControl(*Window->BRemove);
    EXPECT_EQ(Points().size(), 4);
    // An item without sub-items can be removed. The selection then rests on the item that moved up
    // into its place.
    Window->OutlineSermon->SetSelectedIndex(2);
    testsupport::ClickControl(*Window->BRemove);
    EXPECT_EQ(Points(), (QStringList{"Joy", ".in the evening", ".at night"}));
    EXPECT_EQ(Window->EditSermon->Text(), "in the evening")
        << "the edit line shows the selected item";
}

TEST_F(SermonsTest, SaveWritesTheOutlineWithTabsAndTheTextExactly)
{
    Navigate(ui::nbLast); // psalm23
    Window->OutlineSermon->NodeAt(1)->ExpandNode();
    Window->OutlineSermon->SetSelectedIndex(2);
    testsupport::ClickControl(*Window->BSubPoint);
    TypePoint("I shall not want");
    // The sub-point took the selection to item 3. Going back to item 2 makes the next point its
    // sibling, placed behind the sub-point that belongs to item 2.
    Window->OutlineSermon->SetSelectedIndex(2);
    testsupport::ClickControl(*Window->BPoint);
    TypePoint("green pastures");
    Window->MemoSermon->SetText("He leads me\r\nbeside still waters");
    testsupport::ClickControl(*Window->BSave);
    EXPECT_EQ(ReadFile("psalm23.out"),
              "The Lord\r\n\tmy shepherd\r\n\t\tI shall not want\r\n\tgreen pastures\r\n");
    // The memo's text has no line break at its end and none is added, unlike in the outline file.
    EXPECT_EQ(ReadFile("psalm23.txt"), "He leads me\r\nbeside still waters");
}

TEST_F(SermonsTest, SaveNeedsAPlainFileName)
{
    Navigate(ui::nbInsert);
    Window->Table5Title.SetStringValue("New");
    Window->Table5Date.SetStringValue("4/6/97");
    // The file name is still empty here, so the save stops before it writes anything.
    Dialogs.ExpectPlainMessage("File Name must be entered.");
    testsupport::ClickControl(*Window->BSave);
    Window->Table5Outline.SetStringValue("..\\hope");
    Dialogs.ExpectPlainMessage("'..\\hope' is not a plain file name: a sermon's files stay in the "
                               "church's directory. Nothing was saved.");
    testsupport::ClickControl(*Window->BSave);
    // The refused name would have led to the directory above the church's. Nothing may have been
    // written there.
    EXPECT_EQ(ReadFile("../hope.out"), "(none)");
}

TEST_F(SermonsTest, ChangingTheSermonBeingWorkedOnKeepsItsUnsavedPoints)
{
    Window->ShowForm();
    Window->OutlineSermon->SetSelectedIndex(1);
    testsupport::ClickControl(*Window->BPoint);
    // "Love" exists in the editor alone, not in hope.out. If posting the record loaded the files
    // again, this point would be lost.
    TypePoint("Love");
    // Typing the title puts the sermon into editing, then the save re-reads it.
    testsupport::ClickControl(*Window->DBEdit4);
    testsupport::PressKey(*Window->DBEdit4, Qt::Key_End);
    testsupport::TypeText(*Window->DBEdit4, "ful");
    Navigate(ui::nbPost);
    EXPECT_EQ(Window->Table5Title.StringValue(), "Hopeful");
    // "Love" is still there although the record was read again. It stands at the top level because
    // it was added as a sibling of "Hope".
    EXPECT_EQ(Points(), (QStringList{"Hope", ".Faith", "Love"}));
}

TEST_F(SermonsTest, LeavingAChangedSermonAsksAndYesWritesItsOwnFiles)
{
    const struct {
        int answer;
        // What hope.txt must hold after the sermon was left with this answer. No comes first,
        // because Yes changes the file that both cases start from.
        QByteArray text;
    } cases[] = {{ui::mrNo, "Hope does not disappoint."},
                 {ui::mrYes, "Hope does not disappoint. Ever."}};
    testsupport::ClickControl(*Window->SBText);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // In the second round this comes back from Psalm and reads hope.txt afresh, so the "
        // Ever." that was refused in the first round is not in the memo any more.
        Navigate(ui::nbFirst);
        Window->MemoSermon->TakeFocus();
        testsupport::PressKey(*Window->MemoSermon, Qt::Key_End, Qt::ControlModifier);
        testsupport::TypeText(*Window->MemoSermon, " Ever.");
        EXPECT_TRUE(Window->MemoSermon->IsModified());
        // The answer is queued before the move, because the question comes up while the navigator
        // button is being handled.
        Dialogs.ExpectMessageDialog("Save changes to outline/text?", c.answer);
        Navigate(ui::nbLast);
        EXPECT_EQ(Shown(), "Psalm");
        // By the time the answer is carried out, the table may stand on another record. The text
        // must still go to the files of the sermon being left, and not to psalm23.txt.
        EXPECT_EQ(ReadFile("hope.txt"), c.text);
        EXPECT_EQ(ReadFile("psalm23.txt"), "The Lord is my shepherd.\r\n")
            << "the other sermon's stay";
        EXPECT_EQ(Window->MemoSermon->Text(), "The Lord is my shepherd.\r\n");
        // Loading a sermon must leave the memo unmodified; otherwise just looking at it would
        // bring up the question on the next move.
        EXPECT_FALSE(Window->MemoSermon->IsModified());
    }
    // Leaving for a new sermon, whose file name is empty: Yes writes the files of the sermon
    // left, whose name the editors' files have.
    Navigate(ui::nbFirst);
    Window->MemoSermon->TakeFocus();
    testsupport::PressKey(*Window->MemoSermon, Qt::Key_End, Qt::ControlModifier);
    testsupport::TypeText(*Window->MemoSermon, "!");
    Dialogs.ExpectMessageDialog("Save changes to outline/text?", ui::mrYes);
    Navigate(ui::nbInsert);
    // The text already had " Ever." from the Yes round, so the added "!" follows it.
    EXPECT_EQ(ReadFile("hope.txt"), "Hope does not disappoint. Ever.!");
    Navigate(ui::nbCancel);
    EXPECT_EQ(Points(), (QStringList{"Hope", ".Faith"}))
        << "a dropped new sermon shows Hope's again";
    testsupport::ClickControl(*Window->SBText);
    // A changed outline is offered too.
    Window->OutlineSermon->SetSelectedIndex(1);
    // A new point counts as a change even before anything is typed into it.
    testsupport::ClickControl(*Window->BPoint);
    Dialogs.ExpectMessageDialog("Save changes to outline/text?", ui::mrNo);
    Navigate(ui::nbLast);
}

TEST_F(SermonsTest, AFileThatFailsToLoadIsNotWrittenOver)
{
    // The second line has two tabs below a line with none, so it skips a level and cannot be
    // placed in the tree. The file is written before Joy is first read, so the move to Joy meets
    // it.
    WriteFile("joy.out", "Joy\r\n\t\ttoo deep\r\n");
    Dialogs.ExpectErrorBox("File load error.");
    Navigate(ui::nbNext);
    EXPECT_EQ(Shown(), "Joy");
    EXPECT_EQ(Points(), QStringList{"Joy"}) << "what was read stays";
    // The outline is loaded before the text, and the error ends the loading in between. The memo
    // still has Hope's text, which a save would otherwise put into joy.txt.
    EXPECT_EQ(Window->MemoSermon->Text(), "Hope does not disappoint.")
        << "the text was not reached";
    Dialogs.ExpectPlainMessage("The files of this sermon could not be read whole, so they are not "
                               "written over. Nothing was saved.");
    testsupport::ClickControl(*Window->BSave);
    EXPECT_EQ(ReadFile("joy.out"), "Joy\r\n\t\ttoo deep\r\n");
    EXPECT_EQ(ReadFile("joy.txt"), "(none)");

    // One byte more than the 32758 that can be read. Here the outline loads and the text fails,
    // and the save is blocked in the same way.
    WriteFile("psalm23.txt", QByteArray(32759, 'x'));
    Dialogs.ExpectErrorBox("Text greater than 32K.");
    Navigate(ui::nbLast);
    Dialogs.ExpectPlainMessage("The files of this sermon could not be read whole, so they are not "
                               "written over. Nothing was saved.");
    testsupport::ClickControl(*Window->BSave);
    EXPECT_EQ(ReadFile("psalm23.txt").size(), 32759);
}

TEST_F(SermonsTest, MonthComboClampsTheDayAndSeeksForEachChange)
{
    // Each change of the calendar seeks; the shown sermon of each step is recorded.
    QStringList seeks;
    // The form's own handler is kept and called first, so that the title recorded afterwards is
    // that of the sermon it found.
    const auto seek = Window->Calendar2->OnChange;
    Window->Calendar2->OnChange = [&](ui::TObject* sender) {
        seek(sender);
        seeks << QString("%1/%2 %3")
                     .arg(Window->Calendar2->Month())
                     .arg(Window->Calendar2->Day())
                     .arg(Shown());
    };
    const struct {
        QDate from;
        int month;
        QDate to;
    } cases[] = {{{1997, 1, 30}, 2, {1997, 2, 28}}, {{1997, 3, 31}, 4, {1997, 4, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        Window->Calendar2->SetCalendarDate(
            rtl::MakeDate(c.from.year(), c.from.month(), c.from.day()));
        // Setting the start date can trigger seeks of its own. They are cleared so that what is
        // counted comes from the combo box alone.
        seeks.clear();
        // The combo box counts from 0, so February is item 1.
        testsupport::ChooseComboItem(*Window->ComboBox2, c.month - 1);
        EXPECT_EQ(Window->Calendar2->Month(), c.to.month());
        EXPECT_EQ(Window->Calendar2->Day(), c.to.day());
        EXPECT_EQ(seeks.size(), 2) << seeks.join(", ").toStdString();
    }
    // The day is lowered first, while the month is still March, and the month follows. Changing
    // the month first would pass through 31 April, a date that does not exist. Both steps lie
    // after the latest sermon, so both show Hope.
    EXPECT_EQ(seeks, (QStringList{"3/30 Hope", "4/30 Hope"}));
    // 28 February: the first sermon on or after it is Hope (2 March); after the latest, the latest.
    Window->Calendar2->SetCalendarDate(rtl::MakeDate(1997, 2, 28));
    EXPECT_EQ(Shown(), "Hope");
    Window->Calendar2->SetCalendarDate(rtl::MakeDate(1997, 12, 25));
    EXPECT_EQ(Shown(), "Hope");
    // The first sermon on or after 1 January is Joy, on 5 January.
    Window->Calendar2->SetCalendarDate(rtl::MakeDate(1997, 1, 1));
    EXPECT_EQ(Shown(), "Joy");
}

TEST_F(SermonsTest, FindByTitleThenNextMovesInTitleOrder)
{
    testsupport::ClickControl(*Window->SBFindTitle);
    testsupport::PressFindNext(*Window->FindDialog2, "J");
    ProcessEvents();
    EXPECT_EQ(Shown(), "Joy");
    Navigate(ui::nbNext);
    EXPECT_EQ(Shown(), "Psalm");
    // Going back is what tells the two orders apart. By title, Hope comes before Joy; by date, Joy
    // is the first sermon and the second step would stay on it. Moving forward from Joy leads to
    // Psalm in both orders.
    Navigate(ui::nbPrior);
    Navigate(ui::nbPrior);
    EXPECT_EQ(Shown(), "Hope");
}

TEST_F(SermonsTest, ExitWithAChangedSermonAsksFirst)
{
    testsupport::ClickControl(*Window->SBText);
    Window->MemoSermon->TakeFocus();
    testsupport::PressKey(*Window->MemoSermon, Qt::Key_End, Qt::ControlModifier);
    testsupport::TypeText(*Window->MemoSermon, " Amen.");
    // A sermon whose files cannot be written keeps the program open.
    Window->SermonInEditors.LoadFailed = true;
    // Two dialogs in a row: the answer Yes starts a save, the save is refused with a message, and
    // the exit is given up so that the text is not lost.
    Dialogs.ExpectMessageDialog("Save changes to outline/text?", ui::mrYes);
    Dialogs.ExpectPlainMessage("The files of this sermon could not be read whole, so they are not "
                               "written over. Nothing was saved.");
    Window->MExitClick(nullptr);
    EXPECT_TRUE(Window->Showing());
    // With the mark removed, the same unsaved text can be written. The question comes again,
    // because the failed attempt did not count as a save.
    Window->SermonInEditors.LoadFailed = false;
    Dialogs.ExpectMessageDialog("Save changes to outline/text?", ui::mrYes);
    Window->MExitClick(nullptr);
    EXPECT_FALSE(Window->Showing());
    EXPECT_EQ(ReadFile("hope.txt"), "Hope does not disappoint. Amen.");
}

TEST_F(SermonsTest, ADirectoryTooLongForTwoFileNamesIsRefused)
{
    // The directory has 253 characters, and "\hope2.out" would bring the path to 263. The check
    // must come before either of the two files is written.
    Window->ChurchDir = "C:\\" + QString(250, 'd');
    Window->Table5.StartEdit();
    Window->Table5Outline.SetStringValue("hope2");
    Dialogs.ExpectPlainMessage("The church's directory is too long for the files of this sermon. "
                               "Nothing was saved.");
    testsupport::ClickControl(*Window->BSave);
}

TEST_F(SermonsTest, SaveAsTakesTheSermonFilesAlongAndAsksBeforeReplacingOne)
{
    QDir().mkpath(Home.DriveC() + "/second");
    QFile existing(Home.DriveC() + "/second/psalm23.txt");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    // Closed here so that "kept" is on disk before the program looks for a file of that name.
    existing.close();
    Dialogs.ExpectSaveFile("Save As...", "C:\\SECOND\\SECOND.VTR");
    // The question comes for psalm23.txt alone, since the other names are still free in the new
    // directory. No spares this one file and does not stop the rest of the copying.
    Dialogs.ExpectMessageDialog("Replace the sermon file C:\\SECOND\\psalm23.txt?", ui::mrNo);
    Window->MSaveAsClick(nullptr);
    ProcessEvents();
    const auto second = [&](const char* name) {
        QFile f(Home.DriveC() + "/second/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    EXPECT_EQ(second("hope.out"), "Hope\r\n\tFaith\r\n");
    EXPECT_EQ(second("hope.txt"), "Hope does not disappoint.");
    EXPECT_EQ(second("psalm23.out"), "The Lord\r\n\tmy shepherd\r\n");
    EXPECT_EQ(second("psalm23.txt"), "kept");
    // The program now works on the copy: the church's directory and the path of the open outline
    // both point to the new place, so later saves go there.
    EXPECT_EQ(Window->ChurchDir, "C:\\SECOND");
    EXPECT_EQ(Window->OutlineFileName, "C:\\SECOND\\hope.out");
}

TEST_F(SermonsTest, ANewChurchKeepsItsSermonFilesWithItsScratchTables)
{
    Window->MNewClick(nullptr);
    ProcessEvents();
    Navigate(ui::nbInsert);
    Window->Table5Title.SetStringValue("Advent");
    Window->Table5Date.SetStringValue("11/30/97");
    // The name is the same as that of a sermon in the church open before. If the directory had not
    // changed with the new church, this save would write over that sermon's hope.out.
    Window->Table5Outline.SetStringValue("hope");
    testsupport::ClickControl(*Window->BPoint);
    TypePoint("Come");
    testsupport::ClickControl(*Window->BSave);
    // Compared in lower case, because the check is about the directory and the name and not about
    // how they are spelled.
    EXPECT_EQ(Window->OutlineFileName.toLower(), "c:\\temp\\hope.out");
    EXPECT_EQ(ReadFile("hope.out"), "Hope\r\n\tFaith\r\n")
        << "the church open before keeps its file";
}

TEST_F(SermonsTest, ExitRightAfterASaveDoesNotAskAgain)
{
    testsupport::ClickControl(*Window->SBText);
    Window->MemoSermon->TakeFocus();
    testsupport::TypeText(*Window->MemoSermon, "Amen. ");
    testsupport::ClickControl(*Window->BSave);
    // No answer is queued for a question, since the save has already cleared the mark of a change.
    // The window has to close directly.
    Window->MExitClick(nullptr);
    EXPECT_FALSE(Window->Showing());
}

TEST_F(SermonsTest, SavingIntoTheFilesOfAnotherSermonAsksFirst)
{
    Navigate(ui::nbNext); // Joy
    Window->Table5.StartEdit();
    // The case differs from "hope" on purpose: both spellings name the same files, so names have
    // to be compared without regard to case.
    Window->Table5Outline.SetStringValue("HOPE");
    testsupport::ClickControl(*Window->BPoint);
    TypePoint("Joy comes");
    Dialogs.ExpectMessageDialog("The sermon \"Hope\" has the file name HOPE too. Write this "
                                "sermon's outline and text into its files?",
                                ui::mrNo);
    testsupport::ClickControl(*Window->BSave);
    EXPECT_EQ(ReadFile("hope.out"), "Hope\r\n\tFaith\r\n");
    // Its own name again: no question.
    Window->Table5Outline.SetStringValue("joy");
    // Answering No kept the new point in the editor, so this second save can write it to Joy's own
    // file.
    testsupport::ClickControl(*Window->BSave);
    EXPECT_EQ(ReadFile("joy.out"), "Joy comes\r\n");
}

TEST_F(SermonsTest, ATextTooLongToBeReadBackIsNotSaved)
{
    // As saved, this letter takes two bytes, so 16380 letters make 32760 bytes, while 16379 would
    // just fit. A check that counted letters instead of bytes would let this text through.
    Window->MemoSermon->SetText(QString(32759, QChar(0x00e9)).left(16380)); // 32760 bytes
    Dialogs.ExpectPlainMessage("The text is longer than 32758 bytes as saved and could not be "
                               "read back. Shorten it; nothing was saved.");
    testsupport::ClickControl(*Window->BSave);
    EXPECT_EQ(ReadFile("hope.txt"), "Hope does not disappoint.");
}
