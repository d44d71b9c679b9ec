/*
 * Holds a font's look as plain values and reports changes through OnChange. The setters leave
 * early when the value stays the same, so the callback runs only for a real change. The height in
 * pixels is what is stored; the size in points is worked out from it and the pixels per inch.
 */
#include "ui/TFont.h"

#include <cmath>
#include <cstdlib>

namespace ui {

namespace {
// Windows' MulDiv: the product divided with rounding half away from zero.
int MulDiv(int number, int numerator, int denominator)
{
    // Adding or subtracting a half before cutting off rounds halves outward: 2.5 gives 3 and -2.5
    // gives -3.
    const double exact = double(number) * numerator / denominator;
    return int(exact < 0 ? std::ceil(exact - 0.5) : std::floor(exact + 0.5));
}
} // namespace

TFont::TFont() : TFont(QStringLiteral("System"), 13) {}

TFont::TFont(const QString& name, int heightPixels, TFontStyles style)
    : m_name(name), m_height(std::abs(heightPixels)), m_pixelsPerInch(96), m_style(style)
{
}

TFont::TFont(const TFont& other)
    : m_name(other.m_name),
      m_height(other.m_height),
      m_pixelsPerInch(other.m_pixelsPerInch),
      m_style(other.m_style),
      m_pitch(other.m_pitch),
      m_color(other.m_color)
{
}

TFont& TFont::operator=(const TFont& other)
{
    // Assigning an equal look runs no callback; a different one runs it once, after all values are
    // in place.
    if (this != &other && !SameLook(other)) {
        m_name = other.m_name;
        m_height = other.m_height;
        m_pixelsPerInch = other.m_pixelsPerInch;
        m_style = other.m_style;
        m_pitch = other.m_pitch;
        m_color = other.m_color;
        Changed();
    }
    return *this;
}

bool TFont::SameLook(const TFont& other) const
{
    return m_name == other.m_name && m_height == other.m_height
           && m_pixelsPerInch == other.m_pixelsPerInch && m_style == other.m_style
           && m_pitch == other.m_pitch && m_color == other.m_color;
}

void TFont::SetName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Changed();
}

void TFont::SetHeight(int pixels)
{
    pixels = std::abs(pixels);
    if (pixels == m_height)
        return;
    m_height = pixels;
    Changed();
}

int TFont::Size() const
{
    // A height of 13 at 96 pixels per inch is 9.75 points, which gives 10. SetSize(10) goes back
    // from 13.33 to 13.
    return MulDiv(m_height, 72, m_pixelsPerInch);
}

void TFont::SetSize(int points)
{
    SetHeight(MulDiv(points, m_pixelsPerInch, 72));
}

void TFont::SetPixelsPerInch(int pixelsPerInch)
{
    // Size divides by this value, so zero and negative values are ignored. The height stays as it
    // is and the size follows: 13 pixels are 10 points at 96 but 8 at 120.
    if (pixelsPerInch <= 0 || pixelsPerInch == m_pixelsPerInch)
        return;
    m_pixelsPerInch = pixelsPerInch;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch == m_pitch)
        return;
    m_pitch = pitch;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

} // namespace ui
