#pragma once
// A printer for tests: it keeps every document with what was drawn on its page, at a chosen
// resolution, so a test can check titles, texts and their positions in printer pixels.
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
        // The written texts in order, and the texts with their top-left corners ("x,y text").
        QStringList Texts() const;
        QStringList PlacedTexts() const;
    };

    explicit RecordingPrinter(int pixelsPerInch = 300, bool canPrint = true)
        : m_pixelsPerInch(pixelsPerInch), m_canPrint(canPrint)
    {
    }

    // Every document started, aborted ones too (marked).
    const std::vector<Document>& Documents() const { return m_documents; }
    // Only those that were printed.
    std::vector<Document> Printed() const;

    QString Name() const override { return QStringLiteral("Recording printer"); }
    int PixelsPerInch() const override { return m_pixelsPerInch; }
    QPaintDevice* StartDocument(const QString& title) override;
    void AbortDocument() override;
    void EndDocument(bool aborted) override;
    void Drew(const ui::TCanvasOperation& operation) override;

private:
    int m_pixelsPerInch;
    bool m_canPrint;
    std::unique_ptr<QPicture> m_page;
    std::vector<Document> m_documents;
};

} // namespace testsupport
