/*
 * Paints a church scene into a palette-indexed bitmap and returns it as BMP bytes. The palette is
 * divided into ranges, one for each material, and shapes are filled with indexes from those ranges
 * rather than with colours. Painting runs from back to front, sky, land, tower, nave, path and
 * tree, and later shapes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "ChurchPicture.h"

#include "IndexedBitmap.h"

namespace dist {
namespace {

// Palette layout: each part of the picture shades through a range of its own.
enum Palette : int {
    // Ranges lie end to end, and the drawing code does arithmetic within them, such as WallLit +
    // 16 or WallShade - 10. Shortening a range can make such an offset land in the next material's
    // colours.
    SkyTop = 1,
    SkyHorizon = 63,
    GrassFar = 64,
    GrassNear = 95,
    WallLit = 96,
    WallShade = 127,
    RoofLit = 128,
    RoofShade = 143,
    DoorTop = 144,
    DoorBottom = 159,
    GlassTop = 160,
    GlassBottom = 175,
    LeafDark = 176,
    LeafLight = 191,
    Trunk = 192,
    PathFar = 200,
    PathNear = 215,
    Sun = 216,
    Gold = 225,
    Outline = 226,
    Cloud = 227,
    Stone = 228,
    // The grey ramp set last in SetUpPalette begins at 230, so a further single colour placed
    // there would be overwritten.
    HillFar = 229,
};

void SetUpPalette(IndexedBitmap& picture)
{
    picture.SetRamp(SkyTop, SkyHorizon, {62, 118, 196}, {206, 228, 246});
    picture.SetRamp(GrassFar, GrassNear, {112, 178, 78}, {52, 128, 46});
    picture.SetRamp(WallLit, WallShade, {252, 248, 236}, {178, 172, 160});
    picture.SetRamp(RoofLit, RoofShade, {168, 72, 56}, {96, 34, 30});
    picture.SetRamp(DoorTop, DoorBottom, {146, 94, 52}, {86, 52, 28});
    picture.SetRamp(GlassTop, GlassBottom, {252, 226, 128}, {214, 132, 58});
    picture.SetRamp(LeafDark, LeafLight, {28, 92, 40}, {84, 160, 66});
    picture.SetColour(Trunk, {88, 60, 36});
    picture.SetRamp(PathFar, PathNear, {214, 200, 164}, {168, 148, 116});
    picture.SetColour(Sun, {255, 236, 150});
    picture.SetColour(224, {255, 255, 255});
    picture.SetColour(Gold, {222, 182, 62});
    picture.SetColour(Outline, {64, 62, 60});
    picture.SetColour(Cloud, {246, 248, 252});
    picture.SetColour(Stone, {150, 146, 140});
    picture.SetColour(HillFar, {132, 176, 104});
    picture.SetRamp(230, 255, {40, 40, 40}, {230, 230, 230});
}

void ArchedWindow(IndexedBitmap& picture, int left, int right, int top, int bottom)
{
    const double centre = (left + right) / 2.0;
    // The bounds are inclusive columns, hence the + 1. For 80 to 96 the centre is 88 and the
    // radius 8.5; the columns span 80 to 97, whose middle is 88.5, which is why the ellipses add
    // 0.5.
    const double radius = (right - left + 1) / 2.0;
    // The dark shape is drawn first and 2 pixels larger, so the glass painted over it leaves a
    // frame.
    picture.FillEllipse(centre + 0.5, top + radius, radius + 2, radius + 2, Outline);
    picture.FillRect(left - 2, static_cast<int>(top + radius), right + 2, bottom + 2, Outline);
    picture.FillEllipse(centre + 0.5, top + radius, radius, radius, GlassTop);
    picture.FillRectRamp(left, static_cast<int>(top + radius), right, bottom, GlassTop,
                         GlassBottom);
    // The bar comes after the glass, which would otherwise hide it. It is one pixel wide, so it
    // sits exactly in the middle only when the window has an odd number of columns.
    picture.FillRect(static_cast<int>(centre), top + 2, static_cast<int>(centre), bottom,
                     Outline); // mullion
}

} // namespace

QByteArray ChurchPictureBmp()
{
    IndexedBitmap picture(ChurchPictureWidth, ChurchPictureHeight);
    SetUpPalette(picture);

    // Sky, sun and clouds.
    picture.FillRectRamp(0, 0, 311, 239, SkyTop, SkyHorizon);
    picture.FillEllipse(262, 52, 22, 22, Sun);
    for (const auto& [x, y, rx, ry] : {std::array<double, 4>{62, 74, 30, 12},
                                       {88, 66, 24, 14},
                                       {40, 80, 20, 9},
                                       {196, 100, 26, 9},
                                       {218, 95, 18, 10}}) {
        picture.FillEllipse(x, y, rx, ry, Cloud);
    }

    // Land: a far hill, then the churchyard.
    picture.FillEllipse(70, 262, 190, 46, HillFar);
    // The sky ends at row 239 and the grass starts at 248; the two hills together fill the rows
    // between. At row 240 the first reaches to about column 237 and the second starts near 234, so
    // moving them apart would open a gap.
    picture.FillEllipse(300, 270, 120, 36, HillFar);
    picture.FillRectRamp(0, 248, 311, 359, GrassFar, GrassNear);

    // Tower with its spire and cross, on the left.
    picture.FillPolygon({{52, 124}, {88, 28}, {124, 124}}, RoofShade);
    // Repaints the left half of the shaded spire in the lit colour, sharing its apex and the axis
    // at column 88.
    picture.FillPolygon({{52, 124}, {88, 28}, {88, 124}}, RoofLit);
    picture.FillRect(86, 4, 90, 30, Gold);
    picture.FillRect(79, 11, 97, 15, Gold);
    picture.FillRectRamp(60, 124, 99, 292, WallLit, WallLit + 12);
    picture.FillRectRamp(100, 124, 116, 292, WallShade - 10, WallShade);
    // Drawn after spire and walls to cover the joint between them at row 124.
    picture.FillRect(56, 120, 120, 126, Outline);
    picture.FillEllipse(88, 160, 12, 12, Outline);
    picture.FillEllipse(88, 160, 10, 10, GlassTop + 4);
    ArchedWindow(picture, 80, 96, 196, 236);

    // Nave, its gable facing us, with a round window, two arched windows and the door.
    picture.FillPolygon({{114, 184}, {186, 120}, {258, 184}}, Outline);
    picture.FillPolygon({{121, 182}, {186, 127}, {251, 182}}, WallLit + 2);
    picture.FillRectRamp(118, 182, 254, 292, WallLit, WallLit + 16);
    picture.FillEllipse(186, 160, 12, 12, Outline);
    picture.FillEllipse(186, 160, 10, 10, GlassTop + 6);
    ArchedWindow(picture, 134, 154, 204, 246);
    ArchedWindow(picture, 218, 238, 204, 246);
    picture.FillEllipse(186, 246, 18, 18, Outline);
    picture.FillRect(168, 246, 204, 292, Outline);
    picture.FillEllipse(186, 246, 16, 16, DoorTop);
    // The arch above is filled with DoorTop, the shade this ramp starts from, so the two parts
    // join without a visible seam.
    picture.FillRectRamp(170, 246, 202, 292, DoorTop, DoorBottom);
    picture.FillRect(186, 232, 186, 292, Outline);
    picture.FillRect(60, 292, 254, 296, Stone);

    // Steps and the path to the door.
    picture.FillRect(160, 292, 212, 298, Stone);
    picture.FillRect(154, 298, 218, 303, Stone);
    // Door, steps and path are all centred on column 186; the path widens from 162–210 to 122–250
    // around it.
    picture.FillPolygon({{162, 303}, {210, 303}, {250, 359}, {122, 359}}, PathFar + 4);

    // A tree on the right.
    picture.FillRect(273, 250, 281, 306, Trunk);
    // The crown reaches down to row 266 and so covers the top of the trunk, which starts at 250.
    // Each further ellipse is smaller, lighter and shifted up and left.
    picture.FillEllipse(277, 226, 30, 40, LeafDark);
    picture.FillEllipse(270, 214, 20, 26, LeafDark + 8);
    picture.FillEllipse(266, 206, 10, 12, LeafLight);

    return picture.ToBmp();
}

} // namespace dist
