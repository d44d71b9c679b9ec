#pragma once
// The church picture on the distribution disk (CHURCH.BMP): a white church with its steeple
// under a summer sky, painted by code so that it is ours and the same on every build.
#include <QByteArray>

namespace dist {

inline constexpr int ChurchPictureWidth = 312;
inline constexpr int ChurchPictureHeight = 360;

// The picture as a 256-colour Windows bitmap file.
QByteArray ChurchPictureBmp();

} // namespace dist
