// The real printer set-up and print dialogs: Print Setup is a set-up dialog with OK (printer,
// paper, orientation), the print dialog asks for the copies; with no printer installed both
// name the PDF printer and the folder it writes to.
#include "os/DosPath.h"
#include "support/TempHome.h"
#include "support/UiTest.h"
#include "ui/TPrintDialog.h"
#include "ui/TPrinterSetupDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

struct SeenDialog {
    QString title;
    QStringList buttons;
    QStringList printers;
    QStringList otherChoices;
};

class PrinterDialogsTest : public testsupport::UiTest {
protected:
    PrinterDialogsTest() { App.SetDialogs(RealDialogs); }

    // Reads the dialog once it shows, lets `user` act, then presses its first button.
    void WhenShown(SeenDialog& seen, std::function<void(QDialog&)> user = {})
    {
        QTimer::singleShot(0, [&seen, user] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen.title = dialog->windowTitle();
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                seen.buttons << button->text();
            const auto combos = dialog->findChildren<QComboBox*>();
            for (QComboBox* combo : combos)
                for (int i = 0; i < combo->count(); ++i)
                    (combo->accessibleName() == "Printer" ? seen.printers : seen.otherChoices)
                        << combo->itemText(i);
            if (user)
                user(*dialog);
            dialog->accept();
        });
    }

    testsupport::TempHome Home;
};

TEST_F(PrinterDialogsTest, PrintSetupOffersPrinterPaperAndOrientationWithOk)
{
    SeenDialog seen;
    WhenShown(seen);
    ui::TPrinterSetupDialog setup(nullptr);
    EXPECT_TRUE(setup.Execute());
    EXPECT_EQ(seen.title, "Print Setup");
    EXPECT_TRUE(seen.buttons.contains("OK"));
    EXPECT_FALSE(seen.buttons.contains("Print"));
    EXPECT_TRUE(seen.otherChoices.contains("Letter"));
    EXPECT_TRUE(seen.otherChoices.contains("Landscape"));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        ASSERT_EQ(seen.printers.size(), 1);
        EXPECT_TRUE(seen.printers[0].startsWith("PDF file in "));
        EXPECT_TRUE(seen.printers[0].endsWith("printed"));
        EXPECT_TRUE(seen.printers[0].contains(Home.Path()));
    }
}

TEST_F(PrinterDialogsTest, ThePrintDialogGivesTheCopiesAndNamesThePrinter)
{
    SeenDialog seen;
    WhenShown(seen, [](QDialog& dialog) { dialog.findChild<QSpinBox*>()->setValue(3); });
    ui::TPrintDialog print(nullptr);
    EXPECT_TRUE(print.Execute());
    EXPECT_EQ(print.Copies(), 3);
    EXPECT_EQ(seen.title, "Print");
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(seen.printers.size(), 1);
    }
    EXPECT_FALSE(seen.printers.isEmpty());
}

} // namespace
