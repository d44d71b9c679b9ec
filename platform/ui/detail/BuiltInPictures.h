#pragma once
// The pictures built into the program, drawn when first asked for.
#include "ui/TBitmap.h"

#include <QImage>

namespace ui::detail {

QImage DrawBuiltInPicture(TBuiltInPicture picture);

} // namespace ui::detail
