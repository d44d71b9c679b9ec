/*
 * Draws one-pixel frame lines just inside a rectangle and returns what is left, so a caller can
 * nest frames or paint the inside. The colours are read from the application palette at each call.
 */
#include "ui/detail/Frames.h"

#include <QApplication>
#include <QPalette>

namespace ui::detail {

QRect DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width)
{
    if (cut == bvNone || width <= 0)
        return rect;
    const QPalette palette = QApplication::palette();
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor topLeft = cut == bvRaised ? light : shadow;
    const QColor bottomRight = cut == bvRaised ? shadow : light;
    QRect r = rect;
    // Each turn draws one ring and shrinks the rectangle by a pixel per side: 10 by 10 with width
    // 2 leaves 6 by 6. A rectangle too small for the width ends the loop early.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

QRect DrawSingleBorder(QPainter& painter, const QRect& rect)
{
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // hence the adjustment.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace ui::detail
