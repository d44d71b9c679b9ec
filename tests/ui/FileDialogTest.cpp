// The names a person types into the file dialogs: DOS paths in any case, names relative to the
// folder shown, host paths, patterns, and the names the dialog refuses itself.
#include "os/DosPath.h"
#include "support/TempHome.h"
#include "support/UiTest.h"
#include "ui/TypedFileName.h"
#include "ui/detail/FileDialogWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

using ui::TypedFileName;

// Every test gets its own temporary C: drive holding two folders with one file each, named in
// upper case so that names typed in lower case have something to match. Open demands that both the
// folder and the file exist, while Save only asks before overwriting, so the same typed name can
// be refused by one request and chosen by the other. A test may change either request, since the
// fixture is built anew for each test.
class FileDialogTest : public testsupport::UiTest {
protected:
    FileDialogTest()
    {
        // The folders come first: opening a QFile for writing creates the file but not the folder
        // it lies in.
        QDir().mkpath(Home.DriveC() + "/vestrio");
        QDir().mkpath(Home.DriveC() + "/data");
        Touch(Home.DriveC() + "/vestrio/SAMPLE.VTR");
        Touch(Home.DriveC() + "/data/GRACE.VTR");
        Open.Title = "Open Vestrio File";
        Open.Filter = "Vestrio Files|*.vtr";
        Open.DefaultExt = "vtr";
        Open.FileName = "*.vtr";
        Open.InitialDir = "C:\\VESTRIO";
        Open.Options = ui::ofPathMustExist | ui::ofFileMustExist;
        Save.Save = true;
        Save.Title = "Save As...";
        Save.Filter = "Vestrio files|*.vtr";
        Save.DefaultExt = "vtr";
        Save.InitialDir = "c:";
        Save.Options = ui::ofOverwritePrompt;
    }
    // ASSERT_TRUE needs a function that returns void and so cannot stand in the constructor
    // itself. When it fails it leaves only this function, and the constructor carries on with the
    // next file. The file stays empty and is closed when the QFile goes out of scope.
    static void Touch(const QString& hostPath)
    {
        QFile file(hostPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    testsupport::TempHome Home;
    ui::FileDialogRequest Open;
    ui::FileDialogRequest Save;
};

// One typed name, read against the folder shown. The field save picks the request, and what
// decides how result is compared: as the start of Message for a refusal, as the whole Path for the
// other outcomes.
struct TypedCase {
    const char* typed;
    const char* folder;
    bool save;
    TypedFileName::Outcome what;
    const char* result; // the path, or the start of the message
};

// The drive letter comes back in upper case and a missing extension is filled in from DefaultExt,
// but the rest keeps the case typed: grace in C:\data gives C:\data\grace.vtr although the file on
// disk is GRACE.VTR. When the folder is missing the message shows the name without an added
// extension, as in C:\nodir\newch.
TEST_F(FileDialogTest, TypedNamesAreReadAsTheProgramReadsNames)
{
    const TypedCase cases[] = {
        {"c:\\vestrio\\sample.vtr", "C:\\", false, TypedFileName::Chosen,
         "C:\\vestrio\\sample.vtr"},
        {"C:\\VESTRIO\\SAMPLE", "C:\\", false, TypedFileName::Chosen, "C:\\VESTRIO\\SAMPLE.vtr"},
        {"sample.vtr", "C:\\vestrio", false, TypedFileName::Chosen, "C:\\vestrio\\sample.vtr"},
        {"  sample  ", "C:\\vestrio", false, TypedFileName::Chosen, "C:\\vestrio\\sample.vtr"},
        {"vestrio\\sample.vtr", "C:\\", false, TypedFileName::Chosen, "C:\\vestrio\\sample.vtr"},
        {"vestrio/sample.vtr", "C:\\", false, TypedFileName::Chosen, "C:\\vestrio\\sample.vtr"},
        {"..\\vestrio\\sample.vtr", "C:\\data", false, TypedFileName::Chosen,
         "C:\\vestrio\\sample.vtr"},
        {"\\vestrio\\sample.vtr", "C:\\data", false, TypedFileName::Chosen,
         "C:\\vestrio\\sample.vtr"},
        {"c:sample.vtr", "C:\\vestrio", false, TypedFileName::Chosen, "C:\\vestrio\\sample.vtr"},
        {"nosuch", "C:\\vestrio", false, TypedFileName::Refused,
         "C:\\vestrio\\nosuch.vtr\nThe file was not found"},
        {"c:\\data\\newch", "C:\\vestrio", true, TypedFileName::Chosen, "C:\\data\\newch.vtr"},
        {"grace", "C:\\data", true, TypedFileName::Chosen, "C:\\data\\grace.vtr"},
        {"c:\\nodir\\newch", "C:\\", true, TypedFileName::Refused,
         "C:\\nodir\\newch\nThe folder C:\\nodir does not exist."},
        {"c:\\nodir\\sample.vtr", "C:\\", false, TypedFileName::Refused,
         "C:\\nodir\\sample.vtr\nThe folder C:\\nodir does not exist."},
        {"q:\\newch", "C:\\", true, TypedFileName::Refused, "Drive Q: does not exist."},
        {"C:\\DATA", "C:\\vestrio", true, TypedFileName::ShowFolder, "C:\\DATA"},
        {"c:\\data\\", "C:\\vestrio", false, TypedFileName::ShowFolder, "C:\\data"},
        {"..", "C:\\vestrio", false, TypedFileName::ShowFolder, "C:\\"},
        {"*.db", "C:\\vestrio", false, TypedFileName::Filter, "*.db"},
        {"", "C:\\vestrio", false, TypedFileName::Nothing, ""},
    };
    for (const TypedCase& c : cases) {
        const TypedFileName read = ui::ReadTypedFileName(c.typed, c.folder, c.save ? Save : Open);
        EXPECT_EQ(read.What, c.what) << c.typed;
        // Refusals are held to the start of the message only, so text may follow the part given in
        // the table. Path is not looked at for them.
        if (c.what == TypedFileName::Refused)
            EXPECT_TRUE(read.Message.startsWith(c.result))
                << c.typed << " -> " << read.Message.toStdString();
        else
            EXPECT_EQ(read.Path, c.result) << c.typed;
    }
}

TEST_F(FileDialogTest, HostPathsAreTakenAsTheirDosNames)
{
    // The full host path is turned back into a name on drive C:, so the folder shown, C:\, adds
    // nothing to the result. The file name keeps its upper case because it was given that way.
    const TypedFileName read =
        ui::ReadTypedFileName(Home.DriveC() + "/vestrio/SAMPLE.VTR", "C:\\", Open);
    EXPECT_EQ(read.What, TypedFileName::Chosen);
    EXPECT_EQ(read.Path, "C:\\vestrio\\SAMPLE.VTR");
}

TEST_F(FileDialogTest, NameOverTheLongestUsableIsRefused)
{
    // One name is 256 characters long and the other is far beyond that; both must end in the same
    // message.
    for (const QString& typed : {QString(256, u'1'), QString(10000, u'1')}) {
        const TypedFileName read = ui::ReadTypedFileName(typed, "C:\\", Save);
        EXPECT_EQ(read.What, TypedFileName::Refused);
        EXPECT_EQ(read.Message, ui::FileNameTooLongMessage());
    }
    // Short enough typed, too long with its folder and extension.
    const TypedFileName read = ui::ReadTypedFileName(QString(250, u'a'), "C:\\data", Save);
    EXPECT_EQ(read.What, TypedFileName::Refused);
}

// The file on disk is GRACE.VTR, so the question comes only if the check for an existing file
// ignores case. The question and the result both use the name as typed.
TEST_F(FileDialogTest, SaveOverAFileOfAnotherCaseAsksFirst)
{
    const TypedFileName grace = ui::ReadTypedFileName("grace", "C:\\data", Save);
    Dialogs.ExpectMessageDialog("C:\\data\\grace.vtr already exists. Replace it?", ui::mrNo);
    // Answering No gives no name at all, so the caller can tell a declined overwrite from a chosen
    // file.
    EXPECT_EQ(ui::ConfirmTypedFileName(grace, Save, Dialogs), std::nullopt);
    Dialogs.ExpectMessageDialog("C:\\data\\grace.vtr already exists. Replace it?", ui::mrYes);
    EXPECT_EQ(ui::ConfirmTypedFileName(grace, Save, Dialogs), QString("C:\\data\\grace.vtr"));

    const TypedFileName fresh = ui::ReadTypedFileName("newch", "C:\\data", Save);
    // No answer is prepared here because C:\data has no newch.vtr, so there is nothing to ask
    // about and the path comes straight back.
    EXPECT_EQ(ui::ConfirmTypedFileName(fresh, Save, Dialogs), QString("C:\\data\\newch.vtr"));
}

// The dialog is never run; the key goes straight to its name edit, and the outcome is read from
// result and Chosen afterwards.
TEST_F(FileDialogTest, OpenDialogStartsWithThePatternAndTakesATypedDosPath)
{
    ui::detail::FileDialogWindow dialog(nullptr, Open, Dialogs);
    ASSERT_NE(dialog.NameEdit(), nullptr);
    EXPECT_EQ(dialog.NameEdit()->text(), "*.vtr");
    // The request says C:\VESTRIO, but the folder is reported in the case it has on disk. The
    // chosen path further down differs in this: it keeps the case typed.
    EXPECT_EQ(dialog.Folder(), "C:\\vestrio");

    dialog.NameEdit()->setText("c:\\VESTRIO\\sample.vtr");
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen(), QString("C:\\VESTRIO\\sample.vtr"));
}

TEST_F(FileDialogTest, SaveDialogRefusesAMissingFolderItselfAndKeepsTheName)
{
    ui::detail::FileDialogWindow dialog(nullptr, Save, Dialogs);
    dialog.NameEdit()->setText("c:\\nodir\\newch");
    // The answer has to be prepared before Enter is pressed, because the message comes up while
    // the key is being handled.
    Dialogs.ExpectMessageDialog("C:\\nodir\\newch\nThe folder C:\\nodir does not exist.", ui::mrOk);
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    // A refusal leaves the dialog unaccepted and the text untouched, so the person can correct the
    // name instead of typing it again.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen(), std::nullopt);
    EXPECT_EQ(dialog.NameEdit()->text(), "c:\\nodir\\newch");

    // An existing folder typed as the name is opened, not chosen, and the edit is emptied for the
    // file name to follow.
    dialog.NameEdit()->setText("c:\\data");
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.Folder(), "C:\\data");
    EXPECT_EQ(dialog.NameEdit()->text(), "");
}

TEST_F(FileDialogTest, EnterWithNoNameOpensTheFolderChosenInTheList)
{
    // The dialog must start in the root so that vestrio is an entry in its list, and the request
    // has to be changed before the dialog is built from it.
    Open.InitialDir = "C:\\";
    ui::detail::FileDialogWindow dialog(nullptr, Open, Dialogs);
    dialog.selectFile(os::HostPathOf("C:\\vestrio"));
    // Selecting an entry can put its name in the edit. Clearing it makes sure that Enter acts on
    // the selection in the list and not on typed text.
    dialog.NameEdit()->clear();
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.Folder(), "C:\\vestrio");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(FileDialogTest, NameBeyondTheLongestUsableIsRefusedAsTypedAndOnEnter)
{
    ui::detail::FileDialogWindow dialog(nullptr, Save, Dialogs);
    dialog.NameEdit()->setFocus();
    // The 300 characters arrive one key at a time, and the edit stops taking them at
    // LongestFileName.
    QTest::keyClicks(dialog.NameEdit(), QString(300, u'7'));
    EXPECT_EQ(dialog.NameEdit()->text(), QString(ui::LongestFileName, u'7'));
    // With its folder the name is longer still.
    Dialogs.ExpectMessageDialog(ui::FileNameTooLongMessage(), ui::mrOk);
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.Chosen(), std::nullopt);
    // The refused name stays at its full length in the edit.
    EXPECT_EQ(dialog.NameEdit()->text().size(), ui::LongestFileName);
}

} // namespace
