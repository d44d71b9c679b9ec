#pragma once
// The fill of a canvas: its colour, or none (clear) so that text leaves the ground as it is.
#include "ui/Types.h"

namespace ui {

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { m_style = style; }

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
};

} // namespace ui
