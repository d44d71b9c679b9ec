/*
 * Draws rectangles, text and pictures on a borrowed QPainter with the canvas's own font and brush.
 * The font is given to the painter again before text is drawn or measured, so edits made through
 * Font() need no notification. Finished operations are reported to the observer, if there is one;
 * a fill with a clear brush or an empty bitmap draws and reports nothing.
 */
#include "ui/TCanvas.h"

#include "ui/detail/QtConversions.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace ui {

TCanvas::TCanvas(QPainter& painter, int pixelsPerInch)
    : m_painter(painter), m_pixelsPerInch(pixelsPerInch)
{
    m_font.SetPixelsPerInch(pixelsPerInch);
}

// Setting the size again after the resolution keeps the point size: 10 points are about 13 pixels
// at 96 pixels per inch and about 83 at 600.
void TCanvas::SetFont(const TFont& font)
{
    const int points = font.Size();
    m_font = font;
    if (font.PixelsPerInch() != m_pixelsPerInch) {
        m_font.SetPixelsPerInch(m_pixelsPerInch);
        m_font.SetSize(points);
    }
}

void TCanvas::ApplyFont()
{
    m_painter.setFont(detail::QtFont(m_font));
}

void TCanvas::FillRectangle(const TRect& rect)
{
    if (m_brush.Style() == bsClear)
        return;
    m_painter.fillRect(detail::QtRect(rect), detail::QtColor(m_brush.Color()));
    if (m_observer)
        m_observer(
            {TCanvasOperation::FilledRectangle, rect, QString(), m_font, m_brush.Color(), true});
}

void TCanvas::WriteText(int x, int y, const QString& text)
{
    ApplyFont();
    const QFontMetrics metrics(m_painter.font());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    const bool opaque = m_brush.Style() == bsSolid;
    if (opaque)
        m_painter.fillRect(box, detail::QtColor(m_brush.Color()));
    m_painter.setPen(detail::QtColor(m_font.Color()));
    // Qt places text by its baseline, so the ascent is added to make y the top of the text.
    m_painter.drawText(QPoint(x, y + metrics.ascent()), text);
    if (m_observer)
        m_observer({TCanvasOperation::WrittenText, detail::RectOf(box), text, m_font,
                    m_brush.Color(), opaque});
}

int TCanvas::MeasureTextWidth(const QString& text)
{
    ApplyFont();
    return QFontMetrics(m_painter.font()).horizontalAdvance(text);
}

// The text is not looked at: the result is the height of one line, even for an empty string.
int TCanvas::MeasureTextHeight(const QString&)
{
    ApplyFont();
    return QFontMetrics(m_painter.font()).height();
}

void TCanvas::DrawStretched(const TRect& rect, const TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    m_painter.drawImage(detail::QtRect(rect), detail::ImageOf(bitmap));
    if (m_observer)
        m_observer(
            {TCanvasOperation::DrawnPicture, rect, QString(), m_font, m_brush.Color(), true});
}

} // namespace ui
