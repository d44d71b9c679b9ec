#pragma once
// A font as the program names it: a Windows face name, a height in pixels (or a size in points
// at the font's pixels per inch), style, pitch and colour. The face is mapped to an installed
// font of the same kind when it is drawn (FontMapping.h).
#include "ui/Types.h"

#include <QFlags>
#include <QString>

#include <functional>

namespace ui {

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
using TFontStyles = QFlags<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

class TFont {
public:
    TFont();
    TFont(const QString& name, int heightPixels, TFontStyles style = {});
    // Copies the font's look; the owner's change notification stays with each object.
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);

    QString Name() const { return m_name; }
    void SetName(const QString& name);

    // Character height in pixels. A negative value (as designs write it) means the same height.
    int Height() const { return m_height; }
    void SetHeight(int pixels);

    // Size in points at PixelsPerInch(), rounded as the class library does.
    int Size() const;
    void SetSize(int points);

    int PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(int pixelsPerInch);

    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);

    TFontPitch Pitch() const { return m_pitch; }
    void SetPitch(TFontPitch pitch);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    bool SameLook(const TFont& other) const;

    // Set by the control that shows the font, so a change shows at once.
    std::function<void()> OnChange;

private:
    void Changed();

    QString m_name;
    int m_height;
    int m_pixelsPerInch;
    TFontStyles m_style;
    TFontPitch m_pitch = fpDefault;
    TColor m_color = clWindowText;
};

} // namespace ui
