#pragma once
// A label: a line (or wrapped lines) of text with an access key; as the buddy of a control it
// names that control for assistive technology and its access key moves the focus there.
#include "ui/TControl.h"

namespace ui {

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout layout);
    // The label takes the size of its text (on by default).
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);
    // Off: the label fills its area with its colour.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);

    TWinControl* FocusControl() const { return m_focusControl; }
    void SetFocusControl(TWinControl* control);

protected:
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    void ShowText();
    void FitSize();
    void NameFocusControl();

    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlTop;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    bool m_transparent = false;
    TWinControl* m_focusControl = nullptr;
};

} // namespace ui
