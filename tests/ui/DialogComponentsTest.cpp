/*
 * Runs the dialog components from one form and checks what each asks for and what it keeps of the
 * answer. The scripted tests queue their answers in Dialogs ahead of the call that uses them, and
 * some then read the recorded requests back through Dialogs.Asked(). One test installs RealDialogs
 * instead and operates a Qt file dialog from a timer. The find dialog works differently: Execute
 * returns with the window still open, and each press of its button runs OnFind until the program
 * closes it.
 */
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TFindDialog.h"
#include "ui/TFontDialog.h"
#include "ui/TForm.h"
#include "ui/TOpenDialog.h"
#include "ui/TPrintDialog.h"
#include "ui/TPrinterSetupDialog.h"
#include "ui/TQtDialogService.h"
#include "ui/TSaveDialog.h"
#include "ui/detail/FindWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>

namespace {

using testsupport::UiTest;

class DialogComponentsTest : public UiTest {
protected:
    DialogComponentsTest() { App.InstantiateForm(Form); }
    ui::TForm* Form = nullptr;
};

TEST_F(DialogComponentsTest, OpenDialogAsksWithItsSettingsAndKeepsTheChosenPath)
{
    ui::TOpenDialog dialog(Form);
    dialog.SetTitle(QStringLiteral("Open Vestrio File"));
    dialog.SetFilter(QStringLiteral("Vestrio Files|*.vtr"));
    dialog.SetDefaultExt(QStringLiteral("vtr"));
    dialog.SetInitialDir(QStringLiteral("c:"));
    dialog.SetFileName(QStringLiteral("*.vtr"));
    // Wrapping the first flag makes the | combine option sets rather than two bare enum values.
    dialog.SetOptions(ui::TOpenOptions(ui::ofPathMustExist) | ui::ofFileMustExist);
    // Answers are used in the order they are queued, one for each Execute: the first picks a file,
    // the second, std::nullopt, stands for a cancelled dialog.
    Dialogs
        .ExpectOpenFile(QStringLiteral("Open Vestrio File"),
                        QStringLiteral("C:\\VESTRIO\\SAMPLE.VTR"))
        .ExpectOpenFile(QStringLiteral("Open Vestrio File"), std::nullopt);

    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("C:\\VESTRIO\\SAMPLE.VTR"));
    // The request holds the settings as the program gave them: the wildcard is still the file name
    // and the folder is still "c:", neither expanded on the way.
    const ui::FileDialogRequest& first = Dialogs.Asked()[0].File;
    EXPECT_FALSE(first.Save);
    EXPECT_EQ(first.Filter, QStringLiteral("Vestrio Files|*.vtr"));
    EXPECT_EQ(first.FileName, QStringLiteral("*.vtr"));
    EXPECT_EQ(first.InitialDir, QStringLiteral("c:"));
    EXPECT_TRUE(first.Options.testFlag(ui::ofFileMustExist));

    // Cancelling returns false and leaves FileName alone. The second request also shows that the
    // path chosen the first time, not the old "*.vtr", is what the next dialog starts from.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Dialogs.Asked()[1].File.FileName, QStringLiteral("C:\\VESTRIO\\SAMPLE.VTR"));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("C:\\VESTRIO\\SAMPLE.VTR"));
}

TEST_F(DialogComponentsTest, SaveDialogAsksForAFileToWrite)
{
    ui::TSaveDialog dialog(Form);
    dialog.SetTitle(QStringLiteral("Save As..."));
    dialog.SetOptions(ui::ofOverwritePrompt);
    Dialogs.ExpectSaveFile(QStringLiteral("Save As..."), QStringLiteral("C:\\DATA\\NEWCH.VTR"));
    ASSERT_TRUE(dialog.Execute());
    // The Save flag is what tells this request from the one an open dialog makes.
    EXPECT_TRUE(Dialogs.Asked()[0].File.Save);
    EXPECT_TRUE(Dialogs.Asked()[0].File.Options.testFlag(ui::ofOverwritePrompt));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("C:\\DATA\\NEWCH.VTR"));
}

TEST_F(DialogComponentsTest, RealFileDialogHandsBackTheDosNameOfTheHostFile)
{
    // Must come before HostPathOf, so that C:\DATA is looked up with the temporary home in place.
    testsupport::TempHome home;
    const QString folder = os::HostPathOf(QStringLiteral("C:\\DATA"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The file has to exist on the host, because the dialog is opened with ofFileMustExist.
    QFile file(folder + QStringLiteral("/NEWCH.VTR"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Replaces the scripted answers with the service that opens Qt's dialogs.
    App.SetDialogs(RealDialogs);
    ui::TOpenDialog dialog(Form);
    dialog.SetTitle(QStringLiteral("Open Vestrio File"));
    dialog.SetFilter(QStringLiteral("Vestrio Files|*.vtr"));
    dialog.SetInitialDir(QStringLiteral("C:\\DATA"));
    dialog.SetOptions(ui::ofFileMustExist);
    QString shownFolder;
    // Execute does not return while the dialog is open, so the steps that operate it are queued
    // beforehand and run from the dialog's own event loop. Capturing by reference works because
    // Execute ends before these locals do.
    QTimer::singleShot(0, [&] {
        if (auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownFolder = fileDialog->directory().absolutePath();
            fileDialog->selectFile(file.fileName());
            // accept is a protected slot of QFileDialog, so it is invoked by name.
            QMetaObject::invokeMethod(fileDialog, "accept");
        }
    });
    ASSERT_TRUE(dialog.Execute());
    // Both sides go through absolutePath, so the comparison does not hang on how the path was
    // spelled.
    EXPECT_EQ(shownFolder, QDir(folder).absolutePath());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("C:\\DATA\\NEWCH.VTR"));
}

TEST_F(DialogComponentsTest, FindDialogRunsOnFindWithTheTypedTextAndStaysOpen)
{
    ui::TFindDialog find(Form);
    // The first three flags set the choices and the three Disable flags lock their boxes, which is
    // why the boxes are later expected both checked and greyed.
    find.SetOptions(ui::TFindOptions(ui::frDown) | ui::frMatchCase | ui::frWholeWord
                    | ui::frDisableMatchCase | ui::frDisableUpDown | ui::frDisableWholeWord);
    QStringList found;
    // FindText is read inside the handler, so each press must have stored its new text before
    // OnFind runs.
    find.OnFind = [&](ui::TObject* sender) {
        EXPECT_EQ(sender, &find);
        found << find.FindText();
    };
    Form->ShowForm();
    // Returns with the window still up, which is what makes the two presses below possible.
    ASSERT_TRUE(find.Execute());
    EXPECT_TRUE(find.Showing());
    testsupport::PressFindNext(find, QStringLiteral("Smith"));
    testsupport::PressFindNext(find, QStringLiteral("Jones"));
    EXPECT_EQ(found, QStringList({QStringLiteral("Smith"), QStringLiteral("Jones")}));
    EXPECT_TRUE(find.Showing());
    // The options show greyed and stay as the program set them.
    const auto boxes = ui::detail::FindWindowOf(find)->findChildren<QCheckBox*>();
    for (const QCheckBox* box : boxes) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_TRUE(box->isChecked());
    }
    EXPECT_TRUE(find.Options().testFlag(ui::frMatchCase));
    find.CloseFindDialog();
    EXPECT_FALSE(find.Showing());
}

TEST_F(DialogComponentsTest, ErrorInOnFindShowsTheErrorBox)
{
    ui::TFindDialog find(Form);
    find.OnFind = [](ui::TObject*) {
        throw rtl::EDatabaseError(
            QStringLiteral("Cannot perform this operation on a closed dataset"));
    };
    // Just opening the dialog does not run OnFind; the error comes with the press below, after its
    // box has been scripted.
    find.Execute();
    Dialogs.ExpectErrorBox(QStringLiteral("Cannot perform this operation on a closed dataset."));
    testsupport::PressFindNext(find, QStringLiteral("Smith"));
}

TEST_F(DialogComponentsTest, PrinterPrintAndFontDialogsAnswerThroughTheService)
{
    ui::TPrinterSetupDialog setup(Form);
    ui::TPrintDialog print(Form);
    ui::TFontDialog fonts(Form);
    fonts.SetFont(ui::TFont(QStringLiteral("Arial"), 11));
    // Each component is run twice, once accepted and once cancelled, and the cancelled run must
    // change nothing. For printing the accepted answer is the number of copies, 3, and
    // std::nullopt cancels.
    Dialogs.ExpectPrinterSetup(true)
        .ExpectPrinterSetup(false)
        .ExpectPrintDialog(3)
        .ExpectPrintDialog(std::nullopt)
        .ExpectFontDialog([](ui::TFont& font) {
            // The callback is handed the component's current font, here Arial, and edits it in
            // place; its return value says whether the user accepted.
            EXPECT_EQ(font.Name(), QStringLiteral("Arial"));
            font.SetName(QStringLiteral("Times New Roman"));
            return true;
        })
        .ExpectFontDialog([](ui::TFont& font) {
            // Changes the font and then cancels. The component must discard Courier New, so the
            // edit cannot have been made on its stored font for good.
            font.SetName(QStringLiteral("Courier New"));
            return false;
        });
    EXPECT_TRUE(setup.Execute());
    EXPECT_FALSE(setup.Execute());
    EXPECT_TRUE(print.Execute());
    EXPECT_EQ(print.Copies(), 3);
    EXPECT_FALSE(print.Execute());
    // Still 3 from the accepted run.
    EXPECT_EQ(print.Copies(), 3);
    EXPECT_TRUE(fonts.Execute());
    EXPECT_EQ(fonts.Font().Name(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(fonts.Execute());
    EXPECT_EQ(fonts.Font().Name(), QStringLiteral("Times New Roman"));
}

} // namespace
