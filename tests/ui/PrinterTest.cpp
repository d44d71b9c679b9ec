/*
 * Runs print jobs through the shared printer object on a recording device and checks the documents
 * it recorded. A job goes from StartJob through drawing on the canvas to FinishJob, or to
 * AbortJob, which throws it away. The canvas can be had only while a job is in progress, and only
 * one job can be.
 */
#include "rtl/Exceptions.h"
#include "support/RecordingPrinter.h"
#include "support/UiTest.h"
#include "ui/TApplication.h"
#include "ui/TPrinter.h"

#include <QTimer>

namespace {

using testsupport::RecordingPrinter;
using testsupport::UiTest;

class PrinterTest : public UiTest {
protected:
    PrinterTest() { ui::Printer().SetDevice(&Paper); }
    // The destructor body runs before the members go, so the printer lets go of Paper while it
    // still exists.
    ~PrinterTest() override { ui::Printer().SetDevice(nullptr); }

    // Wants both the exact message and the type: an exception other than EPrinterError escapes and
    // fails the test.
    void ExpectPrinterError(const std::function<void()>& action, const char* message)
    {
        try {
            action();
            ADD_FAILURE() << "no error, expected " << message;
        } catch (const rtl::EPrinterError& error) {
            EXPECT_EQ(error.Message(), QString::fromLatin1(message));
        }
    }

    RecordingPrinter Paper{300};
};

TEST_F(PrinterTest, AJobIsOneDocumentUnderTheFirst31CharactersOfItsTitle)
{
    ui::TPrinter& printer = ui::Printer();
    printer.SetJobTitle(QStringLiteral("Return Address Labels for Grace Church"));
    printer.StartJob();
    EXPECT_TRUE(printer.JobInProgress());
    printer.PrinterCanvas().WriteText(60, 180, QStringLiteral("Grace Church"));
    printer.FinishJob();
    EXPECT_FALSE(printer.JobInProgress());
    ASSERT_EQ(Paper.Printed().size(), 1u);
    // The title has 38 characters; the first 31 end exactly after "Grace".
    EXPECT_EQ(Paper.Printed()[0].Title, QStringLiteral("Return Address Labels for Grace"));
    EXPECT_EQ(Paper.Printed()[0].PlacedTexts(),
              QStringList({QStringLiteral("60,180 Grace Church")}));
}

TEST_F(PrinterTest, ASecondJobWhileOneIsInProgressIsRefused)
{
    ui::TPrinter& printer = ui::Printer();
    printer.StartJob();
    ExpectPrinterError([&] { printer.StartJob(); }, "Printing in progress");
    // The refused second start left the first job running, so it can still be finished.
    printer.FinishJob();
    ExpectPrinterError([&] { printer.PrinterCanvas(); }, "Printer is not currently printing");
}

TEST_F(PrinterTest, APrinterThatCannotPrintIsNotValid)
{
    // The false makes this a device that cannot print.
    RecordingPrinter broken(300, false);
    ui::Printer().SetDevice(&broken);
    ExpectPrinterError([] { ui::Printer().StartJob(); }, "Printer selected is not valid");
    EXPECT_FALSE(ui::Printer().JobInProgress());
}

TEST_F(PrinterTest, TheCanvasTakesAScreenFontAtItsPointSize)
{
    ui::TPrinter& printer = ui::Printer();
    printer.StartJob();
    ui::TFont screenFont(QStringLiteral("Arial"), 16, ui::fsBold);
    printer.PrinterCanvas().SetFont(screenFont);
    EXPECT_EQ(printer.PrinterCanvas().Font().PixelsPerInch(), 300);
    EXPECT_EQ(printer.PrinterCanvas().Font().Size(), screenFont.Size());
    // The 16 pixel font is 12 points at 96 pixels per inch (16 * 72 / 96), and 12 * 300 / 72 gives
    // 50.
    EXPECT_EQ(printer.PrinterCanvas().Font().Height(), 50); // 12 points at 300 dpi
    printer.FinishJob();
}

TEST_F(PrinterTest, CancelWhileTheJobEndsThrowsTheDocumentAway)
{
    ui::TPrinter& printer = ui::Printer();
    printer.StartJob();
    printer.PrinterCanvas().WriteText(0, 0, QStringLiteral(" "));
    // The Cancel click waits in the queue until the page is spooled.
    QTimer::singleShot(0, [&] { printer.AbortJob(); });
    // Must let queued events run before the document is final, or the abort would come too late.
    printer.FinishJob();
    // An aborted document stays among the recorded ones but does not count as printed.
    ASSERT_EQ(Paper.Documents().size(), 1u);
    EXPECT_TRUE(Paper.Documents()[0].Aborted);
    EXPECT_TRUE(Paper.Printed().empty());
    EXPECT_FALSE(printer.JobInProgress());
}

} // namespace
