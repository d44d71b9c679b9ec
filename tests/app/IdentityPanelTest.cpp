// The church identity panel on the Calendar page: the return-address editor opened from the
// church picture, OK and Cancel with their effect on the church state and the church file, the
// picture chosen from a bitmap file, and what is kept while a new church is not yet saved.
#include "MainWindowTestBase.h"

#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "ui/TBitBtn.h"
#include "ui/TCalendar.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TPanel.h"
#include "ui/TSpinEdit.h"
#include "ui/TTabbedNotebook.h"

#include <QColor>
#include <QFile>
#include <QImage>

namespace {

using apptest::Dir;
using apptest::File;

// The dialog title under which the tests expect the request for a picture.
const QString GetImage = QStringLiteral("Get Image");

// Prepares a church and a WIN.INI that names it, but does not start the window. Each test calls
// Start itself, so it can first rewrite the church file or the last file. The tests then compare
// three places that OK and Image can change: the memo, the church state in the window and the
// church file on disk.
class IdentityPanelTest : public apptest::MainWindowTest {
protected:
    IdentityPanelTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        WriteWinIni(Dir, File);
    }

    // A bitmap file of the given size at a DOS path.
    static void MakeBitmap(const QString& dosPath, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(20, 90, 160));
        // The format is named in the call, so the file is a real bitmap whatever its extension
        // says. The DOS path is turned into a host path first, as QImage knows only the latter.
        ASSERT_TRUE(image.save(os::HostPathOf(dosPath), "BMP"));
    }
    // Writes the bytes as given, which lets a test make a file that has a bitmap's name but not
    // its contents.
    static void MakeFile(const QString& dosPath, const QByteArray& bytes)
    {
        QFile file(os::HostPathOf(dosPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The click on the picture shows the editor and fills its memo from the church state. Called
    // while the editor is open, it fills the memo again and drops what was typed.
    void OpenEditor()
    {
        testsupport::ClickControl(*Window->Image1);
        ProcessEvents();
    }
    void Press(ui::TBitBtn* button)
    {
        testsupport::ClickControl(*button);
        ProcessEvents();
    }
    // Gives the lines as the memo counts them, so a long line that wraps counts as more than one.
    QStringList MemoLines() const
    {
        QStringList lines;
        const rtl::TStrings& memo = Window->Memo1->Lines();
        for (int i = 0; i < memo.StringCount(); ++i)
            lines << memo.StringAt(i);
        return lines;
    }
    // The order is that of the memo's lines and of the four identity lines in the church file, so
    // the three can be compared as lists.
    QStringList ChurchState() const
    {
        return {Window->ChurchName, Window->ChurchAddress1, Window->ChurchAddress2,
                Window->ChurchCityStateZip};
    }
    // Both parts are needed: the panel takes the calendar's place, so a panel shown with the
    // calendar still visible is not the state wanted.
    bool EditorShows() const
    {
        return Window->PanelRetnAds->Showing() && !Window->Calendar1->Visible();
    }
    // The start tries lastFile, which shows `error` and loads nothing; then the panel stores a
    // name and a picture, which the church state takes.
    void StoreAfterAStartThatLoadedNothing(const QString& lastFile, const QString& error)
    {
        const QString picture = Dir + "\\GRACE.BMP";
        MakeBitmap(picture, 30, 40);
        // Replaces the WIN.INI written by the constructor. It has to happen before Start, and so
        // does the expected error box, because the box appears during the start.
        WriteWinIni(Dir, lastFile);
        Dialogs.ExpectErrorBox(error);
        Start();
        ASSERT_TRUE(Dialogs.AllAnswered());
        OpenEditor();
        Window->Memo1->SetText("Grace Chapel");
        Dialogs.ExpectOpenFile(GetImage, picture);
        Press(Window->BtnRtnImage);
        Press(Window->BtnRtnOK);
        ASSERT_TRUE(Dialogs.AllAnswered());
        // The state takes the name and the picture although no church was loaded. The callers then
        // check that nothing was written under the name of the file that failed.
        EXPECT_EQ(Window->ChurchName, "Grace Chapel");
        EXPECT_EQ(Window->ChurchImageFile, picture);
    }
    static QStringList IdentityLines(const QString& file)
    {
        return testsupport::ReadChurchFile(file).mid(6, 4);
    }
};

// What the church state and the memo hold after a normal start, in the order of the lines.
const QStringList Stored{"First Church", "100 Main Street", "PO Box 7", "Springfield, IL 62701"};

TEST_F(IdentityPanelTest, ThePictureOpensTheEditorFilledWithTheFourLinesInThePlaceOfTheCalendar)
{
    Start();
    EXPECT_EQ(Window->Image1->Hint(), "Church Address");
    EXPECT_TRUE(Window->Image1->Stretch());
    EXPECT_FALSE(Window->PanelRetnAds->Visible());
    EXPECT_TRUE(Window->Calendar1->Showing());
    OpenEditor();
    EXPECT_TRUE(EditorShows());
    EXPECT_EQ(MemoLines(), Stored);
    EXPECT_EQ(Window->Label26->Caption(), "Return Address:");
    EXPECT_EQ(Window->Label26->FocusControl(), Window->Memo1);
    EXPECT_EQ(Window->BtnRtnImage->Caption(), "Image");
    EXPECT_EQ(Window->BtnRtnOK->Kind(), ui::bkOK);
    EXPECT_EQ(Window->BtnRtnCancel->Kind(), ui::bkCancel);
    EXPECT_TRUE(Window->Memo1->WordWrap());
    EXPECT_EQ(Window->Memo1->ScrollBars(), ui::ssNone);

    // A second click fills the memo again: what was typed and not stored is dropped.
    Window->Memo1->SetText("Typed\r\nover");
    OpenEditor();
    EXPECT_EQ(MemoLines(), Stored);
}

TEST_F(IdentityPanelTest, OkWithTwoLinesStoresThemAndEmptiesTheOtherTwoInTheStateAndTheFile)
{
    Start();
    OpenEditor();
    // The memo has only two lines, so the other two must become empty and not keep "PO Box 7" and
    // the city from before.
    Window->Memo1->SetText("Grace Chapel\r\n1 Hill Road");
    Press(Window->BtnRtnOK);
    EXPECT_FALSE(Window->PanelRetnAds->Visible());
    EXPECT_TRUE(Window->Calendar1->Showing());
    const QStringList expected{"Grace Chapel", "1 Hill Road", "", ""};
    EXPECT_EQ(ChurchState(), expected);
    const QStringList written = testsupport::ReadChurchFile(File);
    // The size still being 15 shows that the two emptied lines are written as empty lines and not
    // left out, which would move the lines behind them.
    ASSERT_EQ(written.size(), 15);
    EXPECT_EQ(written.mid(6, 4), expected);
    // Every other line as it was.
    QStringList others = testsupport::ChurchLines("church", "First Church");
    // Builds the whole file expected from the lines the church was made with: places 6 to 9 take
    // entries 0 to 3 of the new lines.
    for (int i = 6; i < 10; ++i)
        others[i] = expected[i - 6];
    EXPECT_EQ(written, others);
}

TEST_F(IdentityPanelTest, LinesTypedIntoTheMemoAreStoredAndLinesAfterTheFourthIgnored)
{
    Start();
    OpenEditor();
    Window->Memo1->ClearText();
    testsupport::ClickControl(*Window->Memo1);
    testsupport::TypeText(*Window->Memo1, "St Paul");
    // Return comes before each text, so "St Paul" stays the first line. The empty text makes a
    // blank third line that must keep its place, and "Fifth line" lies beyond the four that are
    // stored.
    for (const char* line : {"2 Oak Lane", "", "Salem, OR 97301", "Fifth line"}) {
        testsupport::PressKey(*Window->Memo1, Qt::Key_Return);
        testsupport::TypeText(*Window->Memo1, line);
    }
    Press(Window->BtnRtnOK);
    const QStringList expected{"St Paul", "2 Oak Lane", "", "Salem, OR 97301"};
    EXPECT_EQ(ChurchState(), expected);
    EXPECT_EQ(IdentityLines(File), expected);
    EXPECT_EQ(testsupport::ReadChurchFile(File).size(), 15);
}

TEST_F(IdentityPanelTest, AWrappedChurchNamePushesTheAddressLinesDownAndDropsTheCityLine)
{
    const QString longName = "The First Congregational Church of the Holy Trinity";
    QStringList lines = testsupport::ChurchLines("church", longName);
    testsupport::WriteChurchFile(File, lines);
    Start();
    OpenEditor();
    // With the name on two lines the memo holds five: two parts of the name, the street, the PO
    // box and the city. The first four are stored, so the street lands in ChurchAddress2, the PO
    // box in the city's place, and the city is dropped.
    ASSERT_GE(Window->Memo1->Lines().StringCount(), 5) << "the name wraps in the memo";
    Press(Window->BtnRtnOK);
    // Where the name breaks depends on the width of the text in the memo, so the two parts are
    // joined before comparing, and simplified() evens out the blanks at the break.
    EXPECT_EQ((Window->ChurchName + Window->ChurchAddress1).simplified(), longName)
        << Window->ChurchName.toStdString() << " | " << Window->ChurchAddress1.toStdString();
    EXPECT_FALSE(Window->ChurchName.trimmed().isEmpty());
    EXPECT_EQ(Window->ChurchAddress2, "100 Main Street");
    EXPECT_EQ(Window->ChurchCityStateZip, "PO Box 7");
    EXPECT_EQ(IdentityLines(File), ChurchState());
}

TEST_F(IdentityPanelTest, CancelAfterEditingLeavesTheStateAndTheFileAsTheyWere)
{
    Start();
    const QStringList before = testsupport::ReadChurchFile(File);
    OpenEditor();
    Window->Memo1->SetText("Another\r\nChurch");
    Press(Window->BtnRtnCancel);
    EXPECT_FALSE(Window->PanelRetnAds->Visible());
    EXPECT_TRUE(Window->Calendar1->Showing());
    EXPECT_EQ(ChurchState(), Stored);
    EXPECT_EQ(testsupport::ReadChurchFile(File), before);
    // Opened again, the memo shows the stored lines, so the cancelled text has not stayed behind
    // in the editor either.
    OpenEditor();
    EXPECT_EQ(MemoLines(), Stored);
}

TEST_F(IdentityPanelTest, TheCaptionKeepsTheOldNameUntilTheChurchIsOpenedAgain)
{
    Start();
    OpenEditor();
    // Two line ends in a row make a blank third line, which keeps "Salem" in the fourth place, the
    // city's.
    Window->Memo1->SetText("Grace Chapel\r\n1 Hill Road\r\n\r\nSalem");
    Press(Window->BtnRtnOK);
    EXPECT_EQ(Window->Caption(), "Vestrio - First Church");
    // OK changes the state and the file but not the caption. Opening the file reads the name back
    // from disk, and the caption changes with it, so this also proves that the new lines were
    // written.
    Window->OpenChurchFile(File);
    EXPECT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
    EXPECT_EQ(ChurchState(), QStringList({"Grace Chapel", "1 Hill Road", "", "Salem"}));
}

TEST_F(IdentityPanelTest, EscapeAndEnterPressTheEditorsCancelAndOk)
{
    Start();
    OpenEditor();
    Window->Memo1->SetText("Changed");
    // The click puts the focus into the memo, so Escape is pressed where a person would be typing.
    testsupport::ClickControl(*Window->Memo1);
    testsupport::PressKey(*Window->Memo1, Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(Window->PanelRetnAds->Visible());
    EXPECT_EQ(ChurchState(), Stored);

    // Enter in the memo starts a line; from a control that takes no Enter it presses OK.
    OpenEditor();
    Window->Memo1->SetText("Grace Chapel");
    Window->SpinEdit1->TakeFocus();
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    EXPECT_FALSE(Window->PanelRetnAds->Visible());
    EXPECT_EQ(Window->ChurchName, "Grace Chapel");
}

TEST_F(IdentityPanelTest, TheEditorStaysOpenAcrossAPageChange)
{
    Start();
    OpenEditor();
    testsupport::ClickTab(*Window->TabbedNotebook1, int(apptest::AddressBook));
    // The events run after each click, so the address book has really been shown before the
    // calendar page comes back.
    ProcessEvents();
    testsupport::ClickTab(*Window->TabbedNotebook1, int(apptest::Calendar));
    ProcessEvents();
    EXPECT_TRUE(EditorShows());
}

TEST_F(IdentityPanelTest, AChurchFileOfFewerThanTenLinesGainsOnlyTheLineBehindItsEnd)
{
    Start();
    // The memo holds a church file of eight lines (0 to 7) that ends in CR LF.
    const QStringList eight = testsupport::ChurchLines("church", "First Church").mid(0, 8);
    // The short text is put straight into the memo that holds the church file's lines. Opening
    // such a file would not do, because a church file with fewer than ten lines is refused.
    Window->DBNames->Lines().SetText(eight.join("\r\n") + "\r\n");
    OpenEditor();
    Window->Memo1->SetText("Grace Chapel\r\n1 Hill Road\r\nSuite 2\r\nSalem");
    Press(Window->BtnRtnOK);
    EXPECT_EQ(ChurchState(), QStringList({"Grace Chapel", "1 Hill Road", "Suite 2", "Salem"}));
    const QStringList written = testsupport::ReadChurchFile(File);
    ASSERT_EQ(written.size(), 9);
    EXPECT_EQ(written.mid(6), QStringList({"Grace Chapel", "1 Hill Road", "Suite 2"}));
}

TEST_F(IdentityPanelTest, TheImageButtonShowsAndStoresABitmapAndTheEditorStaysOpen)
{
    Start();
    const QString picture = Dir + "\\GRACE.BMP";
    MakeBitmap(picture, 30, 40);
    OpenEditor();
    Dialogs.ExpectOpenFile(GetImage, picture);
    Press(Window->BtnRtnImage);
    // One request, and no error box beside it, before its details are compared.
    ASSERT_EQ(Dialogs.Asked().size(), 1u);
    const ui::FileDialogRequest& request = Dialogs.Asked()[0].File;
    EXPECT_EQ(request.Filter, "Image Files|*.bmp");
    EXPECT_EQ(request.DefaultExt, "bmp");
    EXPECT_EQ(request.InitialDir, "c:");
    EXPECT_EQ(request.FileName, "*.bmp");
    EXPECT_EQ(request.Options, ui::ofPathMustExist | ui::ofFileMustExist);

    EXPECT_EQ(Window->Image1->Picture().Width(), 30);
    EXPECT_EQ(Window->Image1->Picture().Height(), 40);
    EXPECT_EQ(Window->ChurchImageFile, picture);
    EXPECT_EQ(testsupport::ReadChurchFile(File)[5], picture);
    EXPECT_TRUE(EditorShows());

    // Cancel in the dialog changes nothing.
    Dialogs.ExpectOpenFile(GetImage, std::nullopt);
    // No file name stands for Cancel in the dialog. The earlier picture and its path must both
    // stay.
    Press(Window->BtnRtnImage);
    EXPECT_EQ(Window->ChurchImageFile, picture);
    EXPECT_EQ(Window->Image1->Picture().Width(), 30);
}

TEST_F(IdentityPanelTest, AFileThatIsNoBitmapIsRefusedAndNeverBecomesTheChurchsPicture)
{
    Start();
    const QStringList before = testsupport::ReadChurchFile(File);
    // The width of the picture shown before the attempt, to prove later that the refused file did
    // not replace it.
    const int builtInWidth = Window->Image1->Picture().Width();
    const QString notABitmap = Dir + "\\NOTES.BMP";
    // The extension passes the dialog's filter but the contents are text, so the refusal has to
    // come from reading the file.
    MakeFile(notABitmap, "This is a text file, not a picture.\r\n");
    Dialogs.ExpectOpenFile(GetImage, notABitmap).ExpectErrorBox("Bitmap image is not valid.");
    OpenEditor();
    Press(Window->BtnRtnImage);
    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(testsupport::ReadChurchFile(File), before);
    EXPECT_EQ(Window->Image1->Picture().Width(), builtInWidth);
    // The picture of the church stays the one it had, so the church still opens and Save As
    // writes no broken picture.
    EXPECT_EQ(Window->ChurchImageFile, "");
    // Opening the church again must bring up no further box, which it could if the path of the
    // refused file had been stored.
    Window->OpenChurchFile(File);
    EXPECT_TRUE(Dialogs.AllAnswered());
}

TEST_F(IdentityPanelTest, APicturePathLongerThanAShortStringIsRefusedBeforeAnythingChanges)
{
    Start();
    // With the two long directories and the file name, 254 characters follow Dir, so Dir itself
    // takes the path over 255, while no single name in it is longer than 120.
    const QString deep = Dir + "\\" + QString(120, u'D') + "\\" + QString(120, u'E');
    QDir().mkpath(os::HostPathOf(deep));
    const QString picture = deep + "\\PICTURE.BMP";
    ASSERT_GT(picture.size(), 255);
    // The picture is a valid bitmap, so the length of its path is the only reason left for the
    // refusal.
    MakeBitmap(picture, 30, 40);
    const QStringList before = testsupport::ReadChurchFile(File);
    Dialogs.ExpectOpenFile(GetImage, picture)
        .ExpectPlainMessage(
            QStringLiteral(
                "The path %1 is longer than 255 characters. Please choose a shorter one.")
                .arg(picture));
    OpenEditor();
    Press(Window->BtnRtnImage);
    EXPECT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(Window->ChurchImageFile, "");
    // A width other than 30 shows that the picture was not loaded either: the length is checked
    // before the image, the state or the file changes.
    EXPECT_NE(Window->Image1->Picture().Width(), 30);
    EXPECT_EQ(testsupport::ReadChurchFile(File), before);
}

TEST_F(IdentityPanelTest, AChurchFileThatCannotBeWrittenShowsTheErrorAndTheStateKeepsTheNewLines)
{
    Start();
    const QStringList before = testsupport::ReadChurchFile(File);
    // A directory of the church file's name cannot be written as a file.
    const QString gone = Dir + "\\GONE.VTR";
    QDir().mkpath(os::HostPathOf(gone));
    // The name is changed only after the church has loaded, so the reading succeeds and just the
    // writing on OK fails.
    Window->ChurchFileName = gone;
    OpenEditor();
    Window->Memo1->SetText("Grace Chapel");
    Dialogs.ExpectErrorBox(QStringLiteral("Cannot create file %1.").arg(gone));
    Press(Window->BtnRtnOK);
    EXPECT_TRUE(Dialogs.AllAnswered());
    // The state is not rolled back when the file cannot be written, so the new name stays in the
    // window. The church's first file is unchanged because the write went to the other name.
    EXPECT_EQ(Window->ChurchName, "Grace Chapel");
    EXPECT_EQ(testsupport::ReadChurchFile(File), before);
}

TEST_F(IdentityPanelTest, WhileANewChurchIsUnsavedTheLinesAndPictureStayInTheStateForSaveAs)
{
    Start();
    const QStringList before = testsupport::ReadChurchFile(File);
    const QString picture = Dir + "\\GRACE.BMP";
    MakeBitmap(picture, 30, 40);
    testsupport::ChooseMenuItem(*Window->MNew);
    ProcessEvents();
    // From here on the window has no church file of its own, so OK and Image may change only the
    // state.
    ASSERT_TRUE(Window->NewChurchPending);

    OpenEditor();
    Window->Memo1->SetText("New Hope\r\n9 River Road\r\n\r\nDayton, OH");
    Dialogs.ExpectOpenFile(GetImage, picture);
    Press(Window->BtnRtnImage);
    Press(Window->BtnRtnOK);
    const QStringList lines{"New Hope", "9 River Road", "", "Dayton, OH"};
    EXPECT_EQ(ChurchState(), lines);
    EXPECT_EQ(Window->ChurchImageFile, picture);
    EXPECT_EQ(Window->Image1->Picture().Width(), 30);
    // The church open before keeps its file.
    EXPECT_EQ(testsupport::ReadChurchFile(File), before);
    EXPECT_EQ(Window->Caption(), "(Unnamed Church)");

    const QString saved = QStringLiteral("C:\\DATA\\NEWHOPE.VTR");
    // The directory has to exist before Save As writes the new file into it.
    QDir().mkpath(os::HostPathOf("C:\\DATA"));
    Dialogs.ExpectSaveFile("Save As...", saved);
    testsupport::ChooseMenuItem(*Window->MSaveAs);
    ProcessEvents();
    ASSERT_TRUE(Dialogs.AllAnswered());
    const QStringList written = testsupport::ReadChurchFile(saved);
    EXPECT_EQ(written[5], picture);
    EXPECT_EQ(written.mid(6, 4), lines);
    EXPECT_EQ(Window->Caption(), "Vestrio - New Hope");
    // Checked once more after the save, so neither the editor nor Save As has touched the church
    // that was open before.
    EXPECT_EQ(testsupport::ReadChurchFile(File), before);
}

TEST_F(IdentityPanelTest, AnOpenThatIsRefusedLeavesTheChurchFileNameOfTheLinesTheMemoHolds)
{
    Start();
    const QString shortFile = Dir + "\\SHORT.VTR";
    // The 5 asks for only five lines, below the ten a church file needs, so the open is refused
    // after the file has been read.
    const QStringList shortLines = testsupport::ChurchLines("church", "Short", QString(), 5);
    testsupport::WriteChurchFile(shortFile, shortLines);
    Dialogs.ExpectOpenFile("Open Vestrio File", shortFile)
        .ExpectErrorBox(
            QStringLiteral(
                "%1 is not a church file: it has 5 lines, a church file has at least 10.")
                .arg(shortFile));
    testsupport::ChooseMenuItem(*Window->MOpen);
    ProcessEvents();
    ASSERT_TRUE(Dialogs.AllAnswered());
    // OK writes the lines held in the memo under ChurchFileName. If the refused file's name were
    // kept here, the next OK would write the first church's lines over that file.
    EXPECT_EQ(Window->ChurchFileName, File);

    // OK stores into the church whose lines the memo holds; the refused file stays as it was.
    OpenEditor();
    Window->Memo1->SetText("Grace Chapel");
    Press(Window->BtnRtnOK);
    EXPECT_EQ(testsupport::ReadChurchFile(shortFile), shortLines);
    const QStringList written = testsupport::ReadChurchFile(File);
    EXPECT_EQ(written[1], "church1");
    EXPECT_EQ(written[6], "Grace Chapel");

    // A file that cannot be read at all leaves the name as well.
    const QString missing = Dir + "\\MISSING.VTR";
    Dialogs.ExpectOpenFile("Open Vestrio File", missing)
        .ExpectErrorBox(QStringLiteral("Cannot open file %1.").arg(missing));
    testsupport::ChooseMenuItem(*Window->MOpen);
    ProcessEvents();
    ASSERT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(Window->ChurchFileName, File);
    // The two names part here: the last file remembered is already the one tried, while
    // ChurchFileName stays with the church whose lines are loaded.
    EXPECT_EQ(LastFile(), missing);
}

TEST_F(IdentityPanelTest, AfterAStartThatRefusedItsFileOkAndImageLeaveThatFileAlone)
{
    const QString shortFile = Dir + "\\SHORT.VTR";
    const QStringList shortLines = testsupport::ChurchLines("church", "Short", QString(), 5);
    testsupport::WriteChurchFile(shortFile, shortLines);
    // The five-line file is itself the last file tried at the start, so anything written under
    // that name would show up as changed lines.
    StoreAfterAStartThatLoadedNothing(
        shortFile,
        QStringLiteral("%1 is not a church file: it has 5 lines, a church file has at least 10.")
            .arg(shortFile));
    EXPECT_EQ(testsupport::ReadChurchFile(shortFile), shortLines);
}

TEST_F(IdentityPanelTest, AfterAStartWhoseFileWasMissingOkAndImageMakeNoFile)
{
    const QString missing = Dir + "\\MISSING.VTR";
    StoreAfterAStartThatLoadedNothing(missing, QStringLiteral("Cannot open file %1.").arg(missing));
    // The file was not there at the start, so finding it now would mean that OK or Image had
    // created it under the name that was tried.
    EXPECT_FALSE(QFile::exists(os::HostPathOf(missing)));
}

} // namespace
