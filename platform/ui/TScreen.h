#pragma once
// The screen as the program sees it: its logical pixels per inch, which lengths on screen and
// the scale of printing rest on. Tests set it to a fixed value.
namespace ui {

class TScreen {
public:
    // The real screen's logical dpi unless a value was set.
    int PixelsPerInch() const;
    void SetPixelsPerInch(int pixelsPerInch) { m_pixelsPerInch = pixelsPerInch; }
    // Back to the real screen's value.
    void UseRealPixelsPerInch() { m_pixelsPerInch = 0; }

    int Width() const;
    int Height() const;

private:
    int m_pixelsPerInch = 0;
};

} // namespace ui
