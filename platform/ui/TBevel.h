#pragma once
// A bevel: a raised or lowered 3D box, frame or line, drawn only.
#include "ui/TControl.h"

class QPainter;
class QRect;

namespace ui {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
public:
    explicit TBevel(TWinControl* parent);

    TBevelShape Shape() const { return m_shape; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return m_style; }
    void SetStyle(TBevelStyle style);

private:
    friend class BevelWidget;
    void Paint(QPainter& painter, const QRect& rect) const;

    TBevelShape m_shape = bsBox;
    TBevelStyle m_style = bsLowered;
};

} // namespace ui
