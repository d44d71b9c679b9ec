#pragma once
// A picture of palette indexes that writes itself as a 256-colour Windows bitmap (BMP, 8 bits
// a pixel, uncompressed). Enough drawing to paint the church picture by code.
#include <QByteArray>
#include <QPointF>

#include <array>
#include <cstdint>
#include <vector>

namespace dist {

struct PaletteColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

class IndexedBitmap {
public:
    IndexedBitmap(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void SetColour(int index, PaletteColour colour)
    {
        m_palette.at(static_cast<std::size_t>(index)) = colour;
    }
    // Fills palette entries first..last with a straight blend from one colour to the other.
    void SetRamp(int first, int last, PaletteColour from, PaletteColour to);

    std::uint8_t Pixel(int x, int y) const
    {
        return m_pixels[static_cast<std::size_t>(y * m_width + x)];
    }
    void SetPixel(int x, int y, int index);

    // Rectangles take their corners inclusive; y grows downwards; parts outside are clipped.
    void FillRect(int left, int top, int right, int bottom, int index);
    // Rows top..bottom of the rectangle shade through palette entries first..last.
    void FillRectRamp(int left, int top, int right, int bottom, int first, int last);
    void FillEllipse(double centreX, double centreY, double radiusX, double radiusY, int index);
    // Even-odd filling, pixel centres tested.
    void FillPolygon(const std::vector<QPointF>& corners, int index);

    QByteArray ToBmp() const;

private:
    int m_width;
    int m_height;
    std::array<PaletteColour, 256> m_palette{};
    std::vector<std::uint8_t> m_pixels;
};

} // namespace dist
