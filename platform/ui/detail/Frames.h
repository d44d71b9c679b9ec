#pragma once
// Drawing of the old raised and lowered 3D frames of panels, bevels and fixed grid cells.
#include "ui/Types.h"

#include <QPainter>
#include <QRect>

namespace ui::detail {

// Draws a frame of `width` pixels just inside `rect` and returns the rectangle inside it.
QRect DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width);
// A one-pixel black (window frame) border inside rect; returns the rectangle inside it.
QRect DrawSingleBorder(QPainter& painter, const QRect& rect);

} // namespace ui::detail
