/*
 * Records print jobs as lists of drawing operations. StartDocument opens a new entry in
 * m_documents, and Drew, NewPage and the abort calls then work on the last entry, doing nothing to
 * it while there is none. Pages are not stored apart: PageStarts holds indexes into the one
 * operation list.
 */
#include "support/RecordingPrinter.h"

namespace testsupport {

QStringList RecordingPrinter::Document::Texts() const
{
    QStringList texts;
    for (const ui::TCanvasOperation& operation : Operations)
        if (operation.What == ui::TCanvasOperation::WrittenText)
            texts << operation.Text;
    return texts;
}

QStringList RecordingPrinter::Document::PlacedTexts() const
{
    QStringList texts;
    for (const ui::TCanvasOperation& operation : Operations)
        if (operation.What == ui::TCanvasOperation::WrittenText)
            texts << QStringLiteral("%1,%2 %3")
                         .arg(operation.Rect.Left)
                         .arg(operation.Rect.Top)
                         .arg(operation.Text);
    return texts;
}

QStringList RecordingPrinter::Document::PlacedTextsOfPage(int page) const
{
    Document part;
    // With starts 0 and 5 and eight operations, page 0 covers 0 to 4 and page 1 covers 5 to 7. A
    // page number out of range makes at() throw.
    const std::size_t from = PageStarts.at(std::size_t(page));
    const std::size_t to = std::size_t(page) + 1 < PageStarts.size()
                               ? PageStarts[std::size_t(page) + 1]
                               : Operations.size();
    part.Operations.assign(Operations.begin() + std::ptrdiff_t(from),
                           Operations.begin() + std::ptrdiff_t(to));
    return part.PlacedTexts();
}

bool RecordingPrinter::NewPage()
{
    if (m_failNextPage) {
        // The flag clears itself, so one request fails one page, and the failed page gets no
        // start.
        m_failNextPage = false;
        return false;
    }
    if (!m_documents.empty())
        m_documents.back().PageStarts.push_back(m_documents.back().Operations.size());
    return true;
}

std::vector<RecordingPrinter::Document> RecordingPrinter::Printed() const
{
    std::vector<Document> printed;
    for (const Document& document : m_documents)
        if (!document.Aborted)
            printed.push_back(document);
    return printed;
}

QPaintDevice* RecordingPrinter::StartDocument(const QString& title)
{
    if (!m_canPrint)
        return nullptr;
    // The picture only gives the caller something to paint on. m_page owns it, so the returned
    // pointer is good until EndDocument or the next StartDocument.
    m_page = std::make_unique<QPicture>();
    m_documents.push_back({title, {}, false, {0}});
    return m_page.get();
}

void RecordingPrinter::AbortDocument()
{
    if (!m_documents.empty())
        m_documents.back().Aborted = true;
}

void RecordingPrinter::EndDocument(bool aborted)
{
    // The mark is only ever set here, so a document aborted earlier stays aborted when this is
    // called with false.
    if (!m_documents.empty() && aborted)
        m_documents.back().Aborted = true;
    m_page.reset();
}

void RecordingPrinter::Drew(const ui::TCanvasOperation& operation)
{
    if (!m_documents.empty())
        m_documents.back().Operations.push_back(operation);
}

} // namespace testsupport
