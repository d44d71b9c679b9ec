#pragma once
// A memo: text of many lines. Lines() follows the program's memo line rules (rtl::MemoLines);
// with word wrap on, a line is a line as the memo shows it, so a text wider than the memo
// counts as two or more lines.
#include "ui/TWinControl.h"

#include <memory>
#include <vector>

namespace rtl {
class TStrings;
}

namespace ui {

class TMemo : public TWinControl {
public:
    explicit TMemo(TWinControl* parent);
    ~TMemo() override;

    rtl::TStrings& Lines();
    // The whole text, lines parted by CR LF.
    QString Text() const;
    // Replaces the text (every line end becomes a line break) and runs OnChange.
    void SetText(const QString& text);
    void ClearText() { SetText(QString()); }

    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle scrollBars);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool wantReturns) { m_wantReturns = wantReturns; }
    bool WantTabs() const { return m_wantTabs; }
    void SetWantTabs(bool wantTabs);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    // Set when the user changes the text; the program's SetText clears it.
    bool IsModified() const;
    void SetModified(bool modified);

    // The lines as the memo shows them now: (start, length) in Text() of each line.
    struct LineSpan {
        int Start = 0;
        int Length = 0;
    };
    std::vector<LineSpan> ShownLines() const;

    TNotifyEvent OnChange;

protected:
    virtual void TextChanged();
    void BoundsChanged() override;
    void FontChanged() override;
    bool WidgetEvent(QEvent* event) override;

private:
    class MemoStrings;
    friend class MemoWidget;

    void ApplyWrap();
    int WrapWidth() const;
    void SetTextQuietly(const QString& text);

    std::unique_ptr<MemoStrings> m_lines;
    bool m_wordWrap = true;
    bool m_wantReturns = true;
    bool m_wantTabs = false;
    bool m_settingText = false;
    TScrollStyle m_scrollBars = ssNone;
    TAlignment m_alignment = taLeftJustify;
    TBorderStyle m_borderStyle = bsSingle;
};

} // namespace ui
