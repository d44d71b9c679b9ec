#pragma once
// A button with a picture. Its kind gives caption, picture, modal result and role at once:
// OK and Yes are default buttons, Cancel and No cancel buttons.
#include "ui/TBitmap.h"
#include "ui/TButton.h"

namespace ui {

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TWinControl* parent);

    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind kind);
    const TBitmap& Glyph() const { return m_glyph; }
    void SetGlyph(const TBitmap& glyph);

    // A Close button also closes its form.
    void Click() override;

private:
    TBitBtnKind m_kind = bkCustom;
    TBitmap m_glyph;
};

} // namespace ui
