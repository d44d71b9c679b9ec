#pragma once
// Where the printer's jobs go: the real printer (Qt's, CUPS or a PDF file) or, in tests, a
// device that records the pages at a chosen resolution.
#include "ui/TCanvasOperation.h"

#include <QString>

class QPaintDevice;

namespace ui {

class TPrintDevice {
public:
    virtual ~TPrintDevice() = default;

    virtual QString Name() const = 0;
    // Logical pixels per inch of the pages, vertically (used for both directions).
    virtual int PixelsPerInch() const = 0;
    // Starts a document at its first page; nullptr when the device cannot print.
    virtual QPaintDevice* StartDocument(const QString& title) = 0;
    // The height of a page's printable area in its pixels, from the canvas's origin.
    virtual int PageHeight() const = 0;
    // Ends the page drawn so far and starts the next one of the same document.
    virtual bool NewPage() = 0;
    // Called while the page is still being drawn when the job was aborted: drop the document.
    virtual void AbortDocument() {}
    // The pages have been drawn (and the painter ended); aborted: it is thrown away.
    virtual void EndDocument(bool aborted) = 0;
    // Each operation drawn on the page, for devices that keep them.
    virtual void Drew(const TCanvasOperation& operation) { (void)operation; }
};

} // namespace ui
