#pragma once
// The Windows fonts the program names, mapped to installed fonts of the same kind.
#include "ui/TFont.h"

#include <QString>

namespace ui {

// The installed family drawn for a Windows face name ("MS Sans Serif" -> "Liberation Sans",
// "Courier New" -> "Liberation Mono", ...). Unknown names go by pitch.
QString HostFontFamily(const QString& windowsName, TFontPitch pitch = fpDefault);

// True for faces that the old system drew bold whatever the style said ("System").
bool FaceIsBold(const QString& windowsName);

} // namespace ui
