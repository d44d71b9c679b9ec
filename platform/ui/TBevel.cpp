/*
 * Draws a bevel: a box, an etched frame or an etched line along one edge. BevelWidget receives
 * Qt's paint events and passes them to TBevel::Paint, which picks the colours by style and the
 * lines by shape. The setters store their value and ask for a repaint.
 */
#include "ui/TBevel.h"

#include "ui/TWinControl.h"
#include "ui/detail/Frames.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace ui {

class BevelWidget : public QWidget {
public:
    explicit BevelWidget(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    // Null until the TBevel constructor body runs, because the widget is created first, as an
    // argument to the base class.
    const TBevel* Bevel = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!Bevel)
            return;
        QPainter painter(this);
        Bevel->Paint(painter, rect());
    }
};

TBevel::TBevel(TWinControl* parent) : TControl(parent, new BevelWidget(detail::ContainerOf(parent)))
{
    // The cast holds because the constructor itself handed a BevelWidget to TControl.
    static_cast<BevelWidget*>(Widget())->Bevel = this;
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    m_shape = shape;
    Repaint();
}

void TBevel::SetStyle(TBevelStyle style)
{
    m_style = style;
    Repaint();
}

void TBevel::Paint(QPainter& painter, const QRect& rect) const
{
    const QPalette palette = QApplication::palette();
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    // The first colour goes to the upper or left line of a pair, the second to the line beside it;
    // raised and lowered differ only in this swap.
    const QColor first = m_style == bsRaised ? light : shadow;
    const QColor second = m_style == bsRaised ? shadow : light;
    const QRect r = rect;
    switch (m_shape) {
    case bsBox:
        detail::DrawBevel(painter, r, m_style == bsRaised ? bvRaised : bvLowered, 1);
        break;
    case bsFrame:
        // Two nested lines of opposite shades: an etched frame.
        painter.setPen(first);
        // With a one-pixel pen, drawRect reaches one pixel past the rectangle's width and height.
        // In a 50 by 50 area this outline covers 0 to 48 and the next one 1 to 49, so both stay
        // inside.
        painter.drawRect(r.adjusted(0, 0, -2, -2));
        painter.setPen(second);
        painter.drawRect(r.adjusted(1, 1, -1, -1));
        break;
    case bsTopLine:
        painter.setPen(first);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.setPen(second);
        painter.drawLine(r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
        break;
    case bsBottomLine:
        painter.setPen(first);
        // The pair lies inside the area: at a height of 50 the lines are at 48 and 49.
        painter.drawLine(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
        painter.setPen(second);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    case bsLeftLine:
        painter.setPen(first);
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(second);
        painter.drawLine(r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
        break;
    case bsRightLine:
        painter.setPen(first);
        // One column in from the edge, leaving the last column for the second colour.
        painter.drawLine(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
        painter.setPen(second);
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    }
}

} // namespace ui
