#pragma once
// A notebook of pages with their tabs on top, TabsPerRow tabs a row (more rows when there are
// more tabs). Before the page changes, OnChange(Sender, NewTab, AllowChange) runs; it is not
// run for the page already shown, and an error in it keeps the old page.
#include "ui/TFont.h"
#include "ui/TWinControl.h"

#include <vector>

namespace ui {

class TTabPage;

namespace detail {
class TabStrip;
}

class TTabbedNotebook : public TWinControl {
public:
    explicit TTabbedNotebook(TWinControl* parent);

    // Adds a page at the end, with its tab caption.
    TTabPage* AddPage(const QString& caption);
    int PageCount() const { return int(m_pages.size()); }
    TTabPage* Page(int index) const { return m_pages.at(std::size_t(index)); }

    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index);
    // The caption of the page shown.
    QString ActivePage() const;

    int TabsPerRow() const;
    void SetTabsPerRow(int count);
    TFont& TabFont() { return m_tabFont; }

    TTabChangeEvent OnChange;

protected:
    void BoundsChanged() override;

private:
    friend class TTabPage;
    void CaptionsChanged();
    void LayoutPages();
    void ShowPage(int index);

    detail::TabStrip* m_strip;
    std::vector<TTabPage*> m_pages;
    int m_pageIndex = -1;
    TFont m_tabFont;
};

} // namespace ui
