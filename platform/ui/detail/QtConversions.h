#pragma once
// Conversions between the layer's value types and Qt's.
#include "ui/TFont.h"
#include "ui/Types.h"

#include <QColor>
#include <QFont>
#include <QRect>

namespace ui::detail {

QColor QtColor(TColor color);
QFont QtFont(const TFont& font);
inline QRect QtRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}
inline TRect RectOf(const QRect& r)
{
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
// Text without the '&' marks of access keys ("&&" stays one '&').
QString WithoutAccessKeys(const QString& caption);

} // namespace ui::detail
