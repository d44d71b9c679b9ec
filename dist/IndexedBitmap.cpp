/*
 * Paints shapes into a grid of one-byte palette indexes and writes the grid out as a BMP file. The
 * shapes all end in SetPixel, which drops points outside the picture, and a later shape covers an
 * earlier one. Pixels hold indexes, not colours, so the palette may be set before or after
 * drawing, as long as it is set before ToBmp.
 */
#include "IndexedBitmap.h"

#include <algorithm>
#include <cmath>

namespace dist {
namespace {

void PutU16(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>(value >> 8));
}

void PutU32(QByteArray& out, std::uint32_t value)
{
    // Lowest byte first whatever the host's byte order: 1078 (0x436) becomes 36 04 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

} // namespace

// Every pixel starts at index 0, so palette entry 0 is the background.
IndexedBitmap::IndexedBitmap(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height), 0)
{
}

void IndexedBitmap::SetRamp(int first, int last, PaletteColour from, PaletteColour to)
{
    // At least 1, so a ramp of a single entry gives the from colour instead of dividing by zero.
    const int steps = std::max(last - first, 1);
    for (int i = first; i <= last; ++i) {
        const double t = static_cast<double>(i - first) / steps;
        auto mix = [t](std::uint8_t a, std::uint8_t b) {
            // The difference is taken as an int, so a ramp may also fall: from 200 to 100 at t =
            // 0.25 gives 175.
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        SetColour(i, {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue)});
    }
}

void IndexedBitmap::SetPixel(int x, int y, int index)
{
    if (x >= 0 && x < m_width && y >= 0 && y < m_height)
        m_pixels[static_cast<std::size_t>(y * m_width + x)] = static_cast<std::uint8_t>(index);
}

void IndexedBitmap::FillRect(int left, int top, int right, int bottom, int index)
{
    // Clipping the bounds first keeps the loops short for a rectangle far larger than the picture;
    // reversed corners paint nothing.
    for (int y = std::max(top, 0); y <= std::min(bottom, m_height - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, m_width - 1); ++x)
            SetPixel(x, y, index);
}

void IndexedBitmap::FillRectRamp(int left, int top, int right, int bottom, int first, int last)
{
    const int rows = std::max(bottom - top, 1);
    for (int y = top; y <= bottom; ++y) {
        // The top row gets first and the bottom row last: five rows over entries 10 to 12 give 10,
        // 10, 11, 11, 12. Rows count from the unclipped top, so clipping does not shift the
        // shading.
        const int index = first + (last - first) * (y - top) / rows;
        FillRect(left, y, right, y, index);
    }
}

void IndexedBitmap::FillEllipse(double centreX, double centreY, double radiusX, double radiusY,
                                int index)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Measured at the pixel's centre: centre (3, 3) with both radii 1 paints the four
            // pixels with x and y of 2 or 3.
            const double dx = (x + 0.5 - centreX) / radiusX;
            const double dy = (y + 0.5 - centreY) / radiusY;
            if (dx * dx + dy * dy <= 1.0)
                SetPixel(x, y, index);
        }
    }
}

void IndexedBitmap::FillPolygon(const std::vector<QPointF>& corners, int index)
{
    for (int y = 0; y < m_height; ++y) {
        const double cy = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const QPointF& a = corners[i];
            const QPointF& b = corners[(i + 1) % corners.size()];
            // One end counts as on the line and the other does not, so a corner lying exactly on
            // it is not counted twice where the outline passes through. Level edges never match,
            // which keeps the division from meeting zero and the number of crossings even.
            if ((a.y() <= cy && b.y() > cy) || (b.y() <= cy && a.y() > cy))
                crossings.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Crossings at 2.3 and 5.0 fill pixels 2 to 4, whose centres are 2.5 to 4.5.
            for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5));
                 x + 0.5 <= crossings[i + 1]; ++x)
                SetPixel(x, y, index);
        }
    }
}

QByteArray IndexedBitmap::ToBmp() const
{
    constexpr std::uint32_t FileHeaderSize = 14;
    constexpr std::uint32_t InfoHeaderSize = 40;
    constexpr std::uint32_t PaletteSize = 256 * 4;
    constexpr std::uint32_t PixelsPerMetre = 3780; // 96 pixels an inch
    // BMP rows are padded to a multiple of four bytes: a width of 312 stays 312, while 313 becomes
    // 316.
    const std::uint32_t stride = (static_cast<std::uint32_t>(m_width) + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(m_height);
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + PaletteSize;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(pixelOffset + imageSize));
    out.append("BM");
    PutU32(out, pixelOffset + imageSize);
    PutU32(out, 0);
    PutU32(out, pixelOffset);

    PutU32(out, InfoHeaderSize);
    PutU32(out, static_cast<std::uint32_t>(m_width));
    PutU32(out, static_cast<std::uint32_t>(m_height)); // positive: rows stored bottom-up
    PutU16(out, 1);                                    // planes
    PutU16(out, 8);                                    // bits a pixel
    PutU32(out, 0);                                    // no compression
    PutU32(out, imageSize);
    PutU32(out, PixelsPerMetre);
    PutU32(out, PixelsPerMetre);
    PutU32(out, 256); // colours used
    PutU32(out, 0);   // all colours important

    for (const PaletteColour& colour : m_palette) {
        // The format stores a palette entry as blue, green, red and a zero byte.
        out.append(static_cast<char>(colour.Blue));
        out.append(static_cast<char>(colour.Green));
        out.append(static_cast<char>(colour.Red));
        out.append('\0');
    }
    // Bottom row first, to match the positive height in the header.
    for (int y = m_height - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char*>(&m_pixels[static_cast<std::size_t>(y * m_width)]),
                   m_width);
        out.append(QByteArray(static_cast<qsizetype>(stride) - m_width, '\0'));
    }
    return out;
}

} // namespace dist
