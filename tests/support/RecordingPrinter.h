#pragma once
// A printer for tests: it keeps every document with what was drawn on each of its pages, at a
// chosen resolution and printable height, so a test can check titles, texts and their
// positions in printer pixels.
#include "ui/TPrintDevice.h"

#include <QPicture>
#include <QStringList>

#include <memory>
#include <vector>

namespace testsupport {

class RecordingPrinter : public ui::TPrintDevice {
public:
    struct Document {
        QString Title;
        std::vector<ui::TCanvasOperation> Operations;
        bool Aborted = false;
        // Where each page's operations begin (the first page at 0).
        std::vector<std::size_t> PageStarts{0};
        int PageCount() const { return int(PageStarts.size()); }
        // The texts written on one page (from 0), as PlacedTexts gives them.
        QStringList PlacedTextsOfPage(int page) const;
        // The written texts in order, and the texts with their top-left corners ("x,y text").
        QStringList Texts() const;
        QStringList PlacedTexts() const;
    };

    // The printable height defaults to a letter page less half an inch above and below.
    explicit RecordingPrinter(int pixelsPerInch = 300, bool canPrint = true, int pageHeight = 0)
        : m_pixelsPerInch(pixelsPerInch),
          m_canPrint(canPrint),
          m_pageHeight(pageHeight > 0 ? pageHeight : pixelsPerInch * 10)
    {
    }
    // Makes the next NewPage fail, as a printer that stops during a job.
    void FailNextPage() { m_failNextPage = true; }

    // Every document started, aborted ones too (marked).
    const std::vector<Document>& Documents() const { return m_documents; }
    // Only those that were printed.
    std::vector<Document> Printed() const;

    QString Name() const override { return QStringLiteral("Recording printer"); }
    int PixelsPerInch() const override { return m_pixelsPerInch; }
    QPaintDevice* StartDocument(const QString& title) override;
    int PageHeight() const override { return m_pageHeight; }
    bool NewPage() override;
    void AbortDocument() override;
    void EndDocument(bool aborted) override;
    void Drew(const ui::TCanvasOperation& operation) override;

private:
    int m_pixelsPerInch;
    bool m_canPrint;
    int m_pageHeight;
    bool m_failNextPage = false;
    std::unique_ptr<QPicture> m_page;
    std::vector<Document> m_documents;
};

} // namespace testsupport
