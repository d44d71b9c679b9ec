#pragma once
// One thing drawn on a canvas, as a recording printer keeps it for tests.
#include "ui/TFont.h"
#include "ui/Types.h"

#include <QString>

namespace ui {

struct TCanvasOperation {
    enum Kind { WrittenText, FilledRectangle, DrawnPicture };
    Kind What = WrittenText;
    // Text: the box the text covers, from its top-left corner; Fill and Picture: their rectangle.
    TRect Rect;
    QString Text;
    TFont Font;
    // The brush colour: the fill, or the ground under a text (none when the brush is clear).
    TColor Color = clWhite;
    bool Opaque = true;
};

} // namespace ui
