#pragma once
// The font dialog: starts on Font and leaves the choice there on OK.
#include "ui/TComponent.h"
#include "ui/TFont.h"

namespace ui {

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(QObject* owner) : TComponent(owner) {}

    TFont& Font() { return m_font; }
    void SetFont(const TFont& font) { m_font = font; }
    // Underline, strike-out and colour offered.
    bool Effects() const { return m_effects; }
    void SetEffects(bool effects) { m_effects = effects; }
    // Points; 0 = no limit. Only used while LimitSize is set.
    int MinFontSize() const { return m_minSize; }
    void SetMinFontSize(int points) { m_minSize = points; }
    int MaxFontSize() const { return m_maxSize; }
    void SetMaxFontSize(int points) { m_maxSize = points; }
    bool LimitSize() const { return m_limitSize; }
    void SetLimitSize(bool limit) { m_limitSize = limit; }

    bool Execute();

private:
    TFont m_font;
    bool m_effects = true;
    bool m_limitSize = false;
    int m_minSize = 0;
    int m_maxSize = 0;
};

} // namespace ui
