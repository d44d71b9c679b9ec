#include "ui/TCanvas.h"

#include "ui/detail/QtConversions.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace ui {

TCanvas::TCanvas(QPainter& painter, int pixelsPerInch) : m_painter(painter), m_pixelsPerInch(pixelsPerInch)
{
    m_font.SetPixelsPerInch(pixelsPerInch);
}

void TCanvas::ApplyFont()
{
    QFont font = detail::QtFont(m_font);
    if (m_font.PixelsPerInch() != m_pixelsPerInch) {
        // The font's size in points, at this canvas's resolution.
        font.setPixelSize(std::max(1, int(std::lround(double(m_font.Size()) * m_pixelsPerInch / 72.0))));
    }
    m_painter.setFont(font);
}

void TCanvas::FillRectangle(const TRect& rect)
{
    if (m_brush.Style() == bsClear)
        return;
    m_painter.fillRect(detail::QtRect(rect), detail::QtColor(m_brush.Color()));
}

void TCanvas::WriteText(int x, int y, const QString& text)
{
    ApplyFont();
    const QFontMetrics metrics(m_painter.font());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (m_brush.Style() == bsSolid)
        m_painter.fillRect(box, detail::QtColor(m_brush.Color()));
    m_painter.setPen(detail::QtColor(m_font.Color()));
    m_painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

int TCanvas::MeasureTextWidth(const QString& text)
{
    ApplyFont();
    return QFontMetrics(m_painter.font()).horizontalAdvance(text);
}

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
}

} // namespace ui
