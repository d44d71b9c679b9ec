// Printing the report on a recording printer: positions at the printer's resolution, halves to
// even, copies as jobs, Cancel, the header's cases, the job title, further pages for a long
// report, errors of the printer, and a real print to PDF read back with poppler.
#include "PreviewTestBase.h"

#include "os/DosPath.h"
#include "support/RecordingPrinter.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "ui/TApplication.h"
#include "ui/TBitBtn.h"
#include "ui/TLabel.h"
#include "ui/TPrinter.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

namespace {

using previewtest::PreviewTest;
using Rows = std::vector<std::pair<QString, int>>;

// Notes the printing window's page label as each job starts; can press Cancel during a job.
class WatchingPrinter : public testsupport::RecordingPrinter {
public:
    using RecordingPrinter::RecordingPrinter;
    QStringList Labels;
    // Counts jobs from 1. At 0 no job matches, so nothing is cancelled.
    int CancelInJob = 0;

    // Reads the label before the base class records the job, so Labels holds what the window
    // showed when each job began, and Documents() does not yet count this job. With CancelInJob at
    // 1, the first call finds 0 + 1 == 1 and queues the click. A zero timer fires only when events
    // are processed, so the click lands after this method has returned, while the job is under
    // way.
    QPaintDevice* StartDocument(const QString& title) override
    {
        Labels << FPrinting->LPage->Caption();
        if (int(Documents().size()) + 1 == CancelInJob)
            // A real click, handled while the job is sent.
            QTimer::singleShot(
                0, [] { testsupport::ClickThroughWindow(*FPrinting->BitBtn1, QPoint(40, 12)); });
        return RecordingPrinter::StartDocument(title);
    }
};

class PrintReportTest : public PreviewTest {
protected:
    // The application-wide printer keeps a plain pointer to a member of this fixture, so the
    // destructor must take it back before that member is gone. Tests that install a local printer
    // put this one back before they end.
    PrintReportTest() { ui::Printer().SetDevice(&Printer); }
    ~PrintReportTest() override { ui::Printer().SetDevice(nullptr); }

    Rows PhoneRows(int count)
    {
        // Zero-padded to three digits, so the texts have one length: row 7 is "Row 007".
        Rows rows;
        for (int r = 0; r < count; ++r)
            rows.push_back({QStringLiteral("Row %1").arg(r, 3, 10, QLatin1Char('0')), 0});
        return rows;
    }

    // Shows the preview and presses Print, answering the print dialog with `copies`.
    int Print(std::optional<int> copies)
    {
        // The answer has to be queued first, because the dialog opens inside ShowPreview as a
        // result of the click.
        Dialogs.ExpectPrintDialog(copies);
        return ShowPreview([](TFPreview& p) { testsupport::ClickControl(*p.BPrint); });
    }

    static int TopOf(const QString& placed)
    {
        // A placed text has the form "left,top text": "60,510 Row 000" gives "60,510" and then
        // 510.
        return placed.section(u' ', 0, 0).section(u',', 1, 1).toInt();
    }
    static int LeftOf(const QString& placed)
    {
        return placed.section(u' ', 0, 0).section(u',', 0, 0).toInt();
    }

    // 300 ppi against a 96 ppi screen is a scale of 3.125, so a row 24 pixels high on the screen
    // takes 75 printer pixels.
    WatchingPrinter Printer{300};
};

TEST_F(PrintReportTest, At300PpiOnA96PpiScreenTheHeaderAndRowsFallWhereTheScaleSays)
{
    FillGroupedReport(PhoneRows(3));
    // A second column shows that cells of one row share their top. Only row 0 gets text there, yet
    // the empty cells of the other rows are written too, which makes six cell entries for three
    // rows.
    FPreview->StringGrid->SetColCount(2);
    FPreview->StringGrid->SetCellText(1, 0, QStringLiteral("second"));
    EXPECT_EQ(Print(1), ui::mrOk);
    ASSERT_EQ(Printer.Printed().size(), 1u);
    const QStringList placed = Printer.Printed()[0].PlacedTexts();
    // The blank that puts the font on the printer, two header lines, then two cells a row.
    ASSERT_EQ(placed.size(), 1 + 2 + 6) << placed.join(u'|').toStdString();
    EXPECT_EQ(placed[0], "0,0  ");
    // Header lines step by 75 from the top margin at 180. The rows start at 510 and step by 75 as
    // well. Cell entries begin at index 3 with two a row, so index 5 is row 1 and index 7 is row
    // 2.
    EXPECT_EQ(TopOf(placed[1]), 180);
    EXPECT_EQ(TopOf(placed[2]), 255);
    EXPECT_EQ(placed[3], "60,510 Row 000");
    EXPECT_EQ(placed[4], "2160,510 second");
    EXPECT_EQ(placed[5], "60,585 Row 001");
    EXPECT_EQ(placed[7], "60,660 Row 002");
    // Each header line centred on 1275.
    const auto printed = Printer.Printed();
    // Index 0 is the blank, so the header lines are operations 1 and 2.
    for (int i : {1, 2}) {
        const auto& op = printed[0].Operations[std::size_t(i)];
        EXPECT_EQ(op.Rect.Left, 1275 - int(std::nearbyint(op.Rect.Width() / 2.0))) << i;
    }
    EXPECT_FALSE(FPrinting->Showing());
}

TEST_F(PrintReportTest, ScaledSizesRoundHalvesToTheEvenNeighbour)
{
    FillGroupedReport(PhoneRows(3));
    // Unfiltered, so the rows keep their own heights.
    FPreview->BFilter->SetVisible(false);
    // Without header lines the rows start right at the margin, so only row heights enter the sums
    // below.
    FPreview->Header->Lines().RemoveAll();
    // 20 * 3.125 is 62.5 and 28 * 3.125 is 87.5. One half has to go down and the other up, so
    // neither always rounding up nor always cutting off would pass.
    FPreview->StringGrid->SetRowHeight(0, 20);
    FPreview->StringGrid->SetRowHeight(1, 28);
    Print(1);
    const QStringList placed = Printer.Printed().at(0).PlacedTexts();
    ASSERT_EQ(placed.size(), 4);
    // No header lines: the first row at the top margin, 62.5 -> 62, 87.5 -> 88.
    EXPECT_EQ(TopOf(placed[1]), 180);
    // The top of a row is the margin plus the rounded heights above it: 180 + 62 = 242, then 242 +
    // 88 = 330.
    EXPECT_EQ(TopOf(placed[2]), 180 + 62);
    EXPECT_EQ(TopOf(placed[3]), 180 + 62 + 88);
}

TEST_F(PrintReportTest, At150PpiTheCentreIs638AndOddLinesMoveLeftByTheEvenHalf)
{
    // At 150 ppi the centre that was 1275 at 300 ppi is 637.5, which goes to the even 638.
    WatchingPrinter low(150);
    ui::Printer().SetDevice(&low);
    FillGroupedReport(PhoneRows(1));
    // Lines of odd widths in the header font, to see how their halves round.
    QStringList lines;
    for (const char* text :
         {"I", "II", "Il", "Wi", "Phone List", "First Church", "ABC", "abcd", "Mi", "Wl"})
        lines << QString::fromLatin1(text);
    FPreview->Header->Lines().RemoveAll();
    for (const QString& line : lines)
        FPreview->Header->Lines().AppendString(line);
    Print(1);
    const auto printed = low.Printed();
    ASSERT_EQ(printed.size(), 1u);
    const auto& ops = printed[0].Operations;
    int odd = 0;
    // Starts at 1 to step over the blank that sets the font; the header lines follow in the order
    // they were added.
    for (std::size_t i = 1; i <= std::size_t(lines.size()); ++i) {
        const int width = ops[i].Rect.Width();
        const int half = int(std::nearbyint(width / 2.0));
        EXPECT_EQ(ops[i].Rect.Left, 638 - half) << ops[i].Text.toStdString();
        if (width % 2 == 1) {
            ++odd;
            // 50.5 -> 50 and 51.5 -> 52: the even neighbour.
            EXPECT_EQ(half % 2, 0);
        }
    }
    // Widths depend on the font in use, so this makes sure that at least one line really was odd.
    // Otherwise the check of the halves would pass without having run.
    EXPECT_GT(odd, 0);
    // The local printer is destroyed before the fixture's destructor runs, so the pointer must
    // leave it here.
    ui::Printer().SetDevice(&Printer);
}

TEST_F(PrintReportTest, ThreeCopiesAreThreeJobsCountedInThePrintingWindow)
{
    FillGroupedReport(PhoneRows(2));
    // Forty characters is longer than the 31 a job title holds, so the cut shows in the title
    // while the printing window's panel still carries the whole caption.
    FPreview->SetCaption(QStringLiteral("A report caption of forty characters ..."));
    ASSERT_EQ(FPreview->Caption().size(), 40);
    Print(3);
    ASSERT_EQ(Printer.Printed().size(), 3u);
    const auto printed = Printer.Printed();
    for (const auto& document : printed) {
        EXPECT_EQ(document.Title, FPreview->Caption().left(31));
        EXPECT_EQ(document.PageCount(), 1);
    }
    // The label counts copies, not sheets: each document has a single page, yet the third job
    // shows "Page 3".
    EXPECT_EQ(Printer.Labels, QStringList({"Page 1", "Page 2", "Page 3"}));
    EXPECT_EQ(FPrinting->Panel1->Caption(), "Now Printing " + FPreview->Caption() + "...");
}

TEST_F(PrintReportTest, CancelDuringTheFirstOfThreeCopiesThrowsItAwayAndStartsNoOther)
{
    FillGroupedReport(PhoneRows(2));
    // The click is queued as the first job starts, so copies two and three are still to come when
    // it is handled.
    Printer.CancelInJob = 1;
    // The result is mrOk just as after a full print, so it does not tell whether anything came
    // out. The checks below look at the jobs instead.
    EXPECT_EQ(Print(3), ui::mrOk);
    // Documents() keeps aborted jobs while Printed() leaves them out. One entry here therefore
    // means that the second and third copies were never started.
    ASSERT_EQ(Printer.Documents().size(), 1u);
    EXPECT_TRUE(Printer.Documents()[0].Aborted);
    EXPECT_TRUE(Printer.Printed().empty());
    EXPECT_FALSE(FPrinting->Showing());
    EXPECT_FALSE(ui::Printer().JobInProgress());
}

TEST_F(PrintReportTest, AHiddenHeaderIsPrintedAndAWrappedLinePrintsAsTwo)
{
    FillGroupedReport(PhoneRows(1));
    FPreview->Header->Lines().RemoveAll();
    FPreview->Header->Lines().AppendString(QStringLiteral(
        "A header line far too long to stand on one line of the preview's narrow header memo"));
    QStringList shown;
    Dialogs.ExpectPrintDialog(1);
    // The lines are collected while the preview is open, after the click on BHeader, because the
    // memo itself does the wrapping: one appended string comes back as several lines. These are
    // what the print must repeat.
    ShowPreview([&](TFPreview& p) {
        p.BHeader->Click();
        for (int i = 0; i < p.Header->Lines().StringCount(); ++i)
            shown << p.Header->Lines().StringAt(i);
        testsupport::ClickControl(*p.BPrint);
    });
    // If the text had not wrapped, the comparison below would say nothing about wrapped lines.
    ASSERT_GE(shown.size(), 2);
    const QStringList texts = Printer.Printed().at(0).Texts();
    // Text 0 is the blank that sets the font, so the header lines start at 1.
    EXPECT_EQ(texts.mid(1, shown.size()), shown);
}

TEST_F(PrintReportTest, RowsBelowThePageGoOnToFurtherPagesOfTheSameCopy)
{
    // 3000 pixels of page: after 510 above the first row, 33 rows of 75 fit (2985).
    WatchingPrinter shortPages(300, true, 3000);
    ui::Printer().SetDevice(&shortPages);
    FillGroupedReport(PhoneRows(60));
    // Two copies make two documents, and the further pages belong to each document instead of
    // becoming jobs of their own.
    Print(2);
    const auto printed = shortPages.Printed();
    ASSERT_EQ(printed.size(), 2u);
    const auto& document = printed[0];
    ASSERT_EQ(document.PageCount(), 2);
    const QStringList first = document.PlacedTextsOfPage(0);
    const QStringList second = document.PlacedTextsOfPage(1);
    // The font blank, two header lines and 33 rows. Row 32 stands at 510 + 32 * 75 = 2910 and ends
    // at 2985; row 33 would end at 3060, past the 3000 of the page.
    EXPECT_EQ(first.size(), 1 + 2 + 33);
    EXPECT_EQ(first.last(), "60,2910 Row 032");
    // From the top margin, without the header.
    EXPECT_EQ(second.first(), "60,180 Row 033");
    // 60 - 33 = 27 rows and nothing else: the font blank is not written again on a later page. The
    // last row stands at 180 + 26 * 75 = 2130.
    EXPECT_EQ(second.size(), 27);
    EXPECT_EQ(second.last(), "60," + QString::number(180 + 26 * 75) + " Row 059");
    ui::Printer().SetDevice(&Printer);
}

TEST_F(PrintReportTest, ALabelBlockStaysTogetherAndBlankRowsTakeNoPage)
{
    // Labels: three lines and a blank line each, 75 printer pixels a row from 180 down.
    struct Case {
        int pageHeight;
        QStringList pageStarts;
    };
    // Block 0 fills 180 to 405 and its blank row ends at 480, so block 1 takes 480 to 705. The two
    // heights lie on either side of that 705, and the second also lies below the 780 where block
    // 1's blank row would end.
    const Case cases[] = {
        // Block 1 would end at 705: it moves to page 2 whole, block 2 likewise to page 3.
        {700, {"60,180 L0 line 0", "60,180 L1 line 0", "60,180 L2 line 0"}},
        // Block 1 fits; its blank row (705..780) does not, and opens no page of its own.
        {760, {"60,180 L0 line 0", "60,180 L2 line 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageHeight);
        WatchingPrinter shortPages(300, true, c.pageHeight);
        ui::Printer().SetDevice(&shortPages);
        TFPreview& p = *FPreview;
        p.Header->Lines().RemoveAll();
        p.BFilter->SetVisible(false);
        ui::TStringGrid& grid = *p.StringGrid;
        grid.SetColCount(1);
        grid.SetRowCount(12);
        grid.SetDefaultRowHeight(24);
        for (int r = 0; r < 12; ++r)
            grid.SetCellText(
                0, r, r % 4 == 3 ? QString() : QStringLiteral("L%1 line %2").arg(r / 4).arg(r % 4));
        Print(1);
        const auto printed = shortPages.Printed();
        ASSERT_EQ(printed.size(), 1u);
        const auto& document = printed[0];
        QStringList starts;
        for (int page = 0; page < document.PageCount(); ++page) {
            QStringList texts = document.PlacedTextsOfPage(page);
            // Drops the font blank and other texts without an L, so the first one left is the
            // label line that opens the page.
            texts.removeIf([](const QString& t) { return !t.contains(u'L'); });
            // A page holding only blanks still adds an entry, so a needless extra page makes the
            // lists differ.
            starts << (texts.isEmpty() ? QStringLiteral("(empty)") : texts.first());
        }
        EXPECT_EQ(starts, c.pageStarts);
        // Has to happen in every round, since shortPages is destroyed at the end of the loop body.
        ui::Printer().SetDevice(&Printer);
    }
}

TEST_F(PrintReportTest, APrinterErrorEndsTheJobHidesTheWindowAndTheNextPrintWorks)
{
    // Thirty rows of 75 are 2250 pixels, far more than a page of 1000 holds, so the print has to
    // ask for another page and meets the failure.
    WatchingPrinter failing(300, true, 1000);
    ui::Printer().SetDevice(&failing);
    FillGroupedReport(PhoneRows(30));
    failing.FailNextPage();
    Dialogs.ExpectPrintDialog(1);
    Dialogs.ExpectErrorBox(QStringLiteral("Printer selected is not valid."));
    ShowPreview([](TFPreview& p) { testsupport::ClickControl(*p.BPrint); });
    EXPECT_FALSE(ui::Printer().JobInProgress());
    EXPECT_FALSE(FPrinting->Showing());
    ASSERT_EQ(failing.Documents().size(), 1u);
    EXPECT_TRUE(failing.Documents()[0].Aborted);
    // The same printer is used again without a reset: the failure was for one page only, and the
    // ended job must not block a new one.
    Print(1);
    EXPECT_EQ(failing.Printed().size(), 1u);
    ui::Printer().SetDevice(&Printer);
}

TEST_F(PrintReportTest, PrintPressedDuringAPrintFailsAndLeavesThatPrintRunning)
{
    // During the first copy's job the preview's Print is pressed again.
    class Nesting : public testsupport::RecordingPrinter {
    public:
        using RecordingPrinter::RecordingPrinter;
        // Keeps the second copy's start, which also comes through here, from pressing Print again.
        bool Nested = false;
        QPaintDevice* StartDocument(const QString& title) override
        {
            if (!Nested) {
                Nested = true;
                QTimer::singleShot(0, [] { testsupport::ClickControl(*FPreview->BPrint); });
            }
            return RecordingPrinter::StartDocument(title);
        }
    } nesting(300);
    ui::Printer().SetDevice(&nesting);
    FillGroupedReport(PhoneRows(2));
    // Queued in the order they appear: two copies for the outer print, one for the nested press,
    // then the error which that press ends in.
    Dialogs.ExpectPrintDialog(2);
    Dialogs.ExpectPrintDialog(1);
    Dialogs.ExpectErrorBox(QStringLiteral("Printing in progress."));
    bool windowDuringSecondCopy = false;
    ShowPreview([&](TFPreview& p) {
        testsupport::ClickControl(*p.BPrint);
        // Evaluated once the click has returned. Two documents by then mean that the outer print
        // went on to its second copy within that click, despite the nested error.
        windowDuringSecondCopy = nesting.Documents().size() == 2;
    });
    EXPECT_EQ(nesting.Printed().size(), 2u);
    EXPECT_TRUE(windowDuringSecondCopy);
    EXPECT_FALSE(ui::Printer().JobInProgress());
    ui::Printer().SetDevice(&Printer);
}

// The real printer: with no printer installed, a PDF file under the home's "printed" folder.
class PdfPrintTest : public PreviewTest {};

// Returns only what the tool writes to standard output, waiting up to 30 seconds. A tool that
// cannot be started gives an empty string, so the checks on its text fail.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(PdfPrintTest, ASixtyHouseholdListPrintsEveryRowAcrossItsPages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    testsupport::TempHome home;
    ui::Printer().SetDevice(nullptr);
    Rows rows;
    // Two digits keep one name from being part of another: unpadded, "Household1" would also be
    // found in "Household10".
    for (int r = 0; r < 60; ++r)
        rows.push_back({QStringLiteral("Household%1").arg(r, 2, 10, QLatin1Char('0')), 0});
    FillGroupedReport(rows);
    Dialogs.ExpectPrintDialog(1);
    ShowPreview([](TFPreview& p) { testsupport::ClickControl(*p.BPrint); });
    const QString folder = os::VestrioHome() + QStringLiteral("/printed");
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")});
    // Exactly one file is expected, so the temporary home must be in place before the print.
    ASSERT_EQ(files.size(), 1);
    const QString pdf = folder + QStringLiteral("/") + files[0];
    // The final "-" makes pdftotext write to standard output, where RunTool picks it up.
    const QString text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("First Church")));
    EXPECT_TRUE(text.contains(QStringLiteral("Phone List")));
    for (int r = 0; r < 60; ++r)
        EXPECT_TRUE(text.contains(QStringLiteral("Household%1").arg(r, 2, 10, QLatin1Char('0'))))
            << r;
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    // Letter, the paper the header is centred for.
    EXPECT_TRUE(info.contains(QStringLiteral("(letter)"))) << info.toStdString();
    // Kept for a person to look at.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             pdf, QDir::tempPath() + QStringLiteral("/vestrio-phone-list-print")});
}

TEST_F(PdfPrintTest, ACancelledJobLeavesNoFile)
{
    testsupport::TempHome home;
    ui::Printer().SetDevice(nullptr);
    FillGroupedReport({{QStringLiteral("Adams"), 0}});
    QTimer::singleShot(0, [] {});
    ui::TPrinter& printer = ui::Printer();
    // Drives the printer directly, without preview or dialogs. FinishJob comes after AbortJob on
    // purpose: finishing an aborted job must not bring its file back.
    printer.SetJobTitle(QStringLiteral("Cancelled"));
    printer.StartJob();
    printer.PrinterCanvas().WriteText(0, 0, QStringLiteral("thrown away"));
    printer.AbortJob();
    printer.FinishJob();
    const QString folder = os::VestrioHome() + QStringLiteral("/printed");
    // Also holds when the folder was never created, since listing a missing directory gives no
    // entries.
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

} // namespace
