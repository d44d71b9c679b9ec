#pragma once
// A panel: a raised or lowered frame (outer and inner bevel, border) with an optional caption,
// holding other controls; aligned children share the area inside the frame.
#include "ui/TWinControl.h"

class QPainter;
class QRect;

namespace ui {

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // The width of frame on each side: border style, outer bevel, border width, inner bevel.
    int FrameWidth() const;

protected:
    TRect AlignArea() const override;
    void CaptionChanged() override;

private:
    friend class PanelWidget;
    void Paint(QPainter& painter, const QRect& rect);
    void Changed();

    TAlignment m_alignment = taCenter;
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    TBorderStyle m_borderStyle = bsNone;
};

} // namespace ui
