/*
 * Draws a panel's frame and caption and reports the area left for aligned children. PanelWidget
 * forwards paint events to TPanel::Paint, which draws the frame from the outside in. FrameWidth
 * adds up the same layers, so the two must change together. Setters that affect the frame end in
 * Changed, which repaints and realigns the children.
 */
#include "ui/TPanel.h"

#include "ui/detail/Frames.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace ui {

class PanelWidget : public QWidget {
public:
    PanelWidget(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }
    TPanel* Panel = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Panel is set only after the base class has been given the widget, so until then there is
        // nothing to draw.
        if (!Panel)
            return;
        QPainter painter(this);
        Panel->Paint(painter, rect());
    }
};

TPanel::TPanel(TWinControl* parent)
    : TWinControl(parent, new PanelWidget(detail::ContainerOf(parent)))
{
    static_cast<PanelWidget*>(Widget())->Panel = this;
    SetBounds(0, 0, 185, 41);
}

int TPanel::FrameWidth() const
{
    // With a single border, an outer bevel, bevel width 2, border width 3 and no inner bevel, the
    // sum is 1 + 2 + 3 = 6.
    int width = m_borderStyle == bsSingle ? 1 : 0;
    if (m_bevelOuter != bvNone)
        width += m_bevelWidth;
    width += m_borderWidth;
    if (m_bevelInner != bvNone)
        width += m_bevelWidth;
    return width;
}

TRect TPanel::AlignArea() const
{
    const int frame = FrameWidth();
    // The far edges stop at the near ones: with a frame of 10, a width of 15 gives 10 to 10, not
    // 10 to 5.
    return TRect{frame, frame, std::max(frame, Width() - frame), std::max(frame, Height() - frame)};
}

void TPanel::Paint(QPainter& painter, const QRect& rect)
{
    QRect r = rect;
    if (m_borderStyle == bsSingle)
        r = detail::DrawSingleBorder(painter, r);
    r = detail::DrawBevel(painter, r, m_bevelOuter, m_bevelWidth);
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    r = detail::DrawBevel(painter, r, m_bevelInner, m_bevelWidth);
    if (Caption().isEmpty())
        return;
    int align = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    align |= m_alignment == taLeftJustify    ? Qt::AlignLeft
             : m_alignment == taRightJustify ? Qt::AlignRight
                                             : Qt::AlignHCenter;
    painter.setFont(Widget()->font());
    painter.setPen(Widget()->palette().color(QPalette::WindowText));
    painter.drawText(r, align, Caption());
}

void TPanel::Changed()
{
    Repaint();
    AlignControls();
}

void TPanel::CaptionChanged()
{
    Repaint();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    Repaint();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    m_bevelInner = cut;
    Changed();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    m_bevelOuter = cut;
    Changed();
}

void TPanel::SetBevelWidth(int width)
{
    m_bevelWidth = std::max(1, width);
    Changed();
}

void TPanel::SetBorderWidth(int width)
{
    m_borderWidth = std::max(0, width);
    Changed();
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    // Any style other than bsSingle is stored as bsNone.
    m_borderStyle = style == bsSingle ? bsSingle : bsNone;
    Changed();
}

} // namespace ui
