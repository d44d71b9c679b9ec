/*
 * Runs one print job at a time, on Qt's printer or on a device given to SetDevice. A job lasts as
 * long as m_painter exists: StartJob opens the document and makes the painter and canvas, and
 * FinishJob takes them down and closes the document. AbortJob only sets a flag that the other
 * calls act on. NewPage and FinishJob let pending events run first, so both look at the job's
 * state again afterwards.
 */
#include "ui/TPrinter.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "ui/TPrintDevice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

namespace {
rtl::EPrinterError PrinterError(const char* text)
{
    return rtl::EPrinterError(QString::fromLatin1(text));
}
} // namespace

// Qt's printer; with no printer installed, a PDF file in the home's "printed" folder.
class TPrinter::QtDevice : public TPrintDevice {
public:
    QtDevice() : m_printer(QPrinter::HighResolution)
    {
        // The reports are laid out for paper 8.5 inches wide: the PDF printer starts on it.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            m_printer.setPageSize(QPageSize(QPageSize::Letter));
    }

    QString Name() const override
    {
        return UsesPdf() ? QStringLiteral("PDF file") : m_printer.printerName();
    }
    int PixelsPerInch() const override { return m_printer.logicalDpiY(); }

    QPaintDevice* StartDocument(const QString& title) override
    {
        m_printer.setDocName(title);
        if (UsesPdf()) {
            const QString folder = os::VestrioHome() + QStringLiteral("/printed");
            // mkpath also succeeds when the folder is already there, so nullptr means it could not
            // be made; StartJob turns that into an EPrinterError.
            if (!QDir().mkpath(folder))
                return nullptr;
            m_printer.setOutputFormat(QPrinter::PdfFormat);
            // The stamp goes down to milliseconds so that jobs started at different moments get
            // files of their own.
            const QString stamp =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
            m_printer.setOutputFileName(folder + QStringLiteral("/") + stamp
                                        + QStringLiteral(".pdf"));
        }
        return &m_printer;
    }
    int PageHeight() const override
    {
        return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
    }
    bool NewPage() override { return m_printer.newPage(); }
    void AbortDocument() override { m_printer.abort(); }
    void EndDocument(bool aborted) override
    {
        // Qt writes a PDF file even after an abort: a cancelled job leaves nothing behind.
        if (aborted && m_printer.outputFormat() == QPrinter::PdfFormat
            && !m_printer.outputFileName().isEmpty())
            QFile::remove(m_printer.outputFileName());
    }

    QPrinter& Printer() { return m_printer; }

private:
    bool UsesPdf() const
    {
        return m_printer.outputFormat() == QPrinter::PdfFormat
               || QPrinterInfo::availablePrinterNames().isEmpty();
    }

    QPrinter m_printer;
};

TPrinter::TPrinter() : m_qtDevice(std::make_unique<QtDevice>()) {}

TPrinter::~TPrinter()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

TPrintDevice& TPrinter::Device() const
{
    return m_device ? *m_device : *m_qtDevice;
}

void TPrinter::SetDevice(TPrintDevice* device)
{
    // A swap during a job would send FinishJob to a device that never started the document.
    if (JobInProgress())
        throw PrinterError("Printing in progress");
    m_device = device;
}

QString TPrinter::PrinterName() const
{
    return Device().Name();
}

int TPrinter::PixelsPerInch() const
{
    return Device().PixelsPerInch();
}

void TPrinter::StartJob()
{
    if (JobInProgress())
        throw PrinterError("Printing in progress");
    TPrintDevice& device = Device();
    QPaintDevice* page = device.StartDocument(m_jobTitle.left(31));
    if (!page)
        throw PrinterError("Printer selected is not valid");
    // The painter stays local until begin succeeds, so a failed start leaves JobInProgress false.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(page)) {
        // The document was already started, so the device must be told to drop it before the error
        // is raised.
        device.EndDocument(true);
        throw PrinterError("Printer selected is not valid");
    }
    // The flag is cleared only here, so Aborted still tells how the last job ended after
    // FinishJob.
    m_aborted = false;
    m_painter = std::move(painter);
    m_canvas = std::make_unique<TCanvas>(*m_painter, device.PixelsPerInch());
    // The observer holds a reference to the device, which must therefore live until the job is
    // over.
    m_canvas->SetObserver([&device](const TCanvasOperation& operation) { device.Drew(operation); });
}

void TPrinter::FinishJob()
{
    if (!JobInProgress())
        return;
    // Spooling the page: the program's events run now, so Cancel can stop the job.
    ProcessPendingEvents();
    // An event handler may itself have called FinishJob, leaving nothing to end.
    if (!m_painter)
        return;
    TPrintDevice& device = Device();
    if (m_aborted)
        device.AbortDocument();
    m_painter->end();
    // The canvas was built on the painter, so it goes first; EndDocument follows once both are
    // gone.
    m_canvas.reset();
    m_painter.reset();
    device.EndDocument(m_aborted);
}

void TPrinter::NewPage()
{
    if (!JobInProgress())
        throw PrinterError("Printer is not currently printing");
    ProcessPendingEvents();
    // After an abort no new page is started and no error is raised; the caller can ask Aborted.
    if (!m_painter || m_aborted)
        return;
    if (!Device().NewPage())
        throw PrinterError("Printer selected is not valid");
}

int TPrinter::PageHeight() const
{
    return Device().PageHeight();
}

void TPrinter::ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

void TPrinter::AbortJob()
{
    if (JobInProgress())
        m_aborted = true;
}

TCanvas& TPrinter::PrinterCanvas()
{
    if (!m_canvas)
        throw PrinterError("Printer is not currently printing");
    return *m_canvas;
}

QPrinter& QtPrinterOf(TPrinter& printer)
{
    // This is Qt's printer even while SetDevice has put another device in use.
    return printer.m_qtDevice->Printer();
}

} // namespace ui
