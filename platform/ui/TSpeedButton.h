#pragma once
// A tool-bar button with a picture: it never takes the focus, shows its hint while the pointer
// rests on it, and runs OnClick.
#include "ui/TBitmap.h"
#include "ui/TControl.h"

namespace ui {

class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TWinControl* parent);

    const TBitmap& Glyph() const { return m_glyph; }
    void SetGlyph(const TBitmap& glyph);
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);

protected:
    void CaptionChanged() override;
    bool ClicksOnMouseRelease() const override { return false; }

private:
    void ShowGlyph();

    TBitmap m_glyph;
    bool m_flat = false;
};

} // namespace ui
