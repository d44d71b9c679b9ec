#pragma once
// The program's one printer object: the printer chosen in the set-up and print dialogs, and the
// print job with its canvas. A job is one document of one or more pages. While a job ends, the
// program's pending events are processed (as the old abort procedure did), so a Cancel button
// can mark the job aborted; an aborted job is thrown away.
#include "ui/TCanvas.h"

#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace ui {

class TPrintDevice;

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    QString PrinterName() const;
    int PixelsPerInch() const;

    QString JobTitle() const { return m_jobTitle; }
    void SetJobTitle(const QString& title) { m_jobTitle = title; }

    // Opens the document under the first 31 characters of the job title and starts its page.
    // Raises EPrinterError "Printing in progress" during a job, "Printer selected is not valid"
    // when the printer cannot print.
    void StartJob();
    // Ends the page and, unless the job was aborted, the document.
    void FinishJob();
    // Ends the page and starts the next one of the job; the canvas keeps its font and brush.
    void NewPage();
    // The height of the printable area of a page, in printer pixels from the canvas's top.
    int PageHeight() const;
    // Lets the program's pending events run (Cancel among them), as the printer's abort
    // procedure did while a job was sent.
    void ProcessPendingEvents();
    // Marks the job aborted; it is thrown away when it ends.
    void AbortJob();
    bool JobInProgress() const { return m_painter != nullptr; }
    bool Aborted() const { return m_aborted; }

    // The page's canvas; EPrinterError "Printer is not currently printing" outside a job.
    TCanvas& PrinterCanvas();

    // Tests print to a device of their own (nullptr: the real printer again). It must outlive
    // its use.
    void SetDevice(TPrintDevice* device);

private:
    friend QPrinter& QtPrinterOf(TPrinter& printer);
    TPrintDevice& Device() const;

    class QtDevice;
    std::unique_ptr<QtDevice> m_qtDevice;
    TPrintDevice* m_device = nullptr;
    QString m_jobTitle;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<TCanvas> m_canvas;
    bool m_aborted = false;
};

// The Qt printer behind the real device, for the layer's dialogs.
QPrinter& QtPrinterOf(TPrinter& printer);

} // namespace ui
