// Printing the report as the preview holds it: each copy a job of its own, the header lines
// centred at the top, then the grid's rows at their sizes scaled from the screen to the
// printer. Rows that do not fit go on to further pages of the same copy.
#include "Preview.h"
#include "Printing.h"

#include "rtl/TStrings.h"
#include "rtl/TextHelpers.h"
#include "ui/TApplication.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TPrintDialog.h"
#include "ui/TPrinter.h"
#include "ui/TStringGrid.h"

#include <cmath>

namespace {

// The old six-byte real keeps 40 significant bits.
long double SixByteReal(long double value)
{
    if (value == 0)
        return 0;
    int exponent = 0;
    const long double mantissa = std::frexp(value, &exponent);
    return std::ldexp(std::nearbyint(std::ldexp(mantissa, 40)), exponent - 40);
}

// To the nearest integer, halves to the even neighbour (the default rounding mode).
int Round(long double value)
{
    return int(std::nearbyint(value));
}

const long double PageWidthInches = SixByteReal(8.5L);
const long double TopMarginInches = SixByteReal(0.6L);
const long double LeftMarginInches = SixByteReal(0.2L);

// One copy on the printer: the running position and the page breaks.
class CopyLayout {
public:
    CopyLayout(ui::TPrinter& printer, int ppi, long double scale)
        : m_printer(printer),
          m_ppi(ppi),
          m_scale(scale),
          m_top(Round(TopMarginInches * ppi)),
          m_left(Round(LeftMarginInches * ppi)),
          m_pageHeight(printer.PageHeight())
    {
        Y = m_top;
    }

    int Scaled(int screenPixels) const { return Round(m_scale * screenPixels); }
    int Top() const { return m_top; }
    int Left() const { return m_left; }
    int Centre() const { return Round(PageWidthInches / 2.0L * m_ppi); }

    // A new page unless the next `height` pixels fit below Y, or the page holds nothing yet.
    void MakeRoom(long long height)
    {
        if (Y + height <= m_pageHeight || Y <= m_top)
            return;
        m_printer.NewPage();
        Y = m_top;
    }
    bool FitsOnAPage(long long height) const { return m_top + height <= m_pageHeight; }
    bool Below(long long height) const { return Y + height > m_pageHeight; }

    long long Y = 0;

private:
    ui::TPrinter& m_printer;
    int m_ppi;
    long double m_scale;
    int m_top;
    int m_left;
    int m_pageHeight;
};

} // namespace

void TFPreview::BPrintClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    PrintReport();
}

bool TFPreview::RowPrintsOnlyBlanks(int row) const
{
    for (int c = 0; c < StringGrid->ColCount(); ++c) {
        if (dynamic_cast<ui::TImage*>(StringGrid->CellObject(c, row)))
            return false;
        if (!StringGrid->CellText(c, row).trimmed().isEmpty())
            return false;
    }
    return true;
}

int TFPreview::PrintedRowExtent(int row, long double scale) const
{
    // A picture reaches as far down as it is tall, whatever the row's own height.
    int extent = Round(scale * StringGrid->RowHeight(row));
    for (int c = 0; c < StringGrid->ColCount(); ++c)
        if (auto* image = dynamic_cast<ui::TImage*>(StringGrid->CellObject(c, row)))
            extent = std::max(extent, Round(scale * image->Height()));
    return extent;
}

void TFPreview::PrintCopy(ui::TPrinter& printer)
{
    ui::TCanvas& canvas = printer.PrinterCanvas();
    canvas.SetFont(Header->Font());
    canvas.WriteText(0, 0, QStringLiteral(" "));
    const int ppi = canvas.Font().PixelsPerInch();
    const long double scale = SixByteReal((long double)ppi / ui::Screen().PixelsPerInch());
    CopyLayout page(printer, ppi, scale);

    const rtl::TStrings& lines = Header->Lines();
    const int lineCount = lines.StringCount();
    for (int i = 0; i < lineCount; ++i) {
        const QString line = lines.StringAt(i);
        const int width = canvas.MeasureTextWidth(line);
        canvas.WriteText(page.Centre() - Round(width / 2.0L), int(page.Y), line);
        page.Y += page.Scaled(StringGrid->RowHeight(i));
    }
    if (lineCount > 0)
        page.Y += page.Top();

    canvas.SetFont(StringGrid->Font());
    const int rows = StringGrid->RowCount();
    for (int r = 0; r < rows && !printer.Aborted(); ++r) {
        const bool blank = RowPrintsOnlyBlanks(r);
        if (blank) {
            // A row of blanks never takes a page of its own.
            if (page.Below(page.Scaled(StringGrid->RowHeight(r)))) {
                page.Y += page.Scaled(StringGrid->RowHeight(r));
                continue;
            }
        } else {
            if (r == 0 || RowPrintsOnlyBlanks(r - 1)) {
                // Rows between blank rows (a label) stay together when a page can hold them.
                long long together = 0;
                int last = r;
                for (; last + 1 < rows && !RowPrintsOnlyBlanks(last + 1); ++last)
                    together += page.Scaled(StringGrid->RowHeight(last));
                together += PrintedRowExtent(last, scale);
                if (page.FitsOnAPage(together))
                    page.MakeRoom(together);
            }
            page.MakeRoom(PrintedRowExtent(r, scale));
        }
        int x = page.Left();
        const int y = int(page.Y);
        for (int c = 0; c < StringGrid->ColCount(); ++c) {
            if (auto* image = dynamic_cast<ui::TImage*>(StringGrid->CellObject(c, r)))
                canvas.DrawStretched(ui::TRect{x, y, x + page.Scaled(image->Width()),
                                               y + page.Scaled(image->Height())},
                                     image->Picture().AsBitmap());
            canvas.WriteText(x, y, StringGrid->CellText(c, r));
            x += page.Scaled(StringGrid->ColumnWidth(c));
        }
        page.Y += page.Scaled(StringGrid->RowHeight(r));
    }
}

void TFPreview::PrintReport()
{
    if (!PrintDialog1->Execute())
        return;
    ui::TPrinter& printer = ui::Printer();
    // A print started while another goes on fails below; it leaves that print and its window.
    const bool windowWasShowing = FPrinting->Showing();
    bool jobStarted = false;
    try {
        FPrinting->Panel1->SetCaption(QStringLiteral("Now Printing ") + Caption()
                                      + QStringLiteral("..."));
        FPrinting->ShowForm();
        printer.SetJobTitle(Caption());
        const int copies = PrintDialog1->Copies();
        for (int copy = 1; copy <= copies; ++copy) {
            if (!FPrinting->Showing())
                continue;
            FPrinting->LPage->SetCaption(QStringLiteral("Page ") + rtl::IntegerToText(copy));
            printer.StartJob();
            jobStarted = true;
            PrintCopy(printer);
            if (printer.JobInProgress())
                printer.FinishJob();
            jobStarted = false;
        }
    } catch (...) {
        // The job this command started ends aborted, so the next print can start.
        if (jobStarted && printer.JobInProgress()) {
            printer.AbortJob();
            printer.FinishJob();
        }
        if (!windowWasShowing)
            FPrinting->HideForm();
        throw;
    }
    if (!windowWasShowing)
        FPrinting->HideForm();
    SetModalResult(ui::mrOk);
}
