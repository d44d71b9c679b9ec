/*
 * Keeps a stack of pages of which one is shown, with a tab strip above them that mirrors their
 * captions. m_pageIndex decides which page is visible, and the strip's selection is set from it. A
 * chosen tab goes through SetPageIndex, which asks OnChange, and then ShowPage, which swaps the
 * pages and lays them out. A changed caption, size or tab font leads back to the strip or the
 * layout, so both follow the pages.
 */
#include "ui/TTabbedNotebook.h"

#include "ui/TTabPage.h"
#include "ui/detail/Frames.h"
#include "ui/detail/QtConversions.h"
#include "ui/detail/TabStrip.h"

#include <QPainter>
#include <QWidget>

namespace ui {

namespace {

constexpr int PageBorder = 4;

class NotebookWidget : public QWidget {
public:
    explicit NotebookWidget(QWidget* parent) : QWidget(parent) {}
    detail::TabStrip* Strip = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int top = Strip ? Strip->StripHeight() - 1 : 0;
        detail::DrawBevel(painter, QRect(0, top, width(), height() - top), bvRaised, 1);
    }
};

} // namespace

TTabPage::TTabPage(TTabbedNotebook* notebook)
    : TWinControl(notebook, new QWidget(detail::ContainerOf(notebook))), m_notebook(notebook)
{
}

int TTabPage::PageIndex() const
{
    // The position is searched for on each call; a page not yet in the list gives the page count.
    const auto& pages = m_notebook->m_pages;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabPage::CaptionChanged()
{
    m_notebook->CaptionsChanged();
}

TTabbedNotebook::TTabbedNotebook(TWinControl* parent)
    : TWinControl(parent, new NotebookWidget(detail::ContainerOf(parent))),
      m_strip(new detail::TabStrip(Widget(), detail::TabStrip::Edge::Top)),
      m_tabFont(Font())
{
    // The strip needs the widget as its parent, so the widget exists first and gets the pointer
    // afterwards; until then paintEvent draws its frame from 0.
    static_cast<NotebookWidget*>(Widget())->Strip = m_strip;
    m_strip->SetTabsPerRow(3);
    m_strip->OnTabChosen = [this](int index) { RunFromQt([this, index] { SetPageIndex(index); }); };
    m_tabFont.OnChange = [this] {
        m_strip->setFont(detail::QtFont(m_tabFont));
        LayoutPages();
    };
    // The handler above runs only on later changes, so the starting font is handed over here.
    m_strip->setFont(detail::QtFont(m_tabFont));
    SetBounds(0, 0, 300, 250);
}

TTabPage* TTabbedNotebook::AddPage(const QString& caption)
{
    auto* page = new TTabPage(this);
    // The page joins the list before its caption is set, so a CaptionsChanged run from there
    // already includes it.
    m_pages.push_back(page);
    page->SetCaption(caption);
    page->SetAccessibleName(caption);
    page->SetVisible(false);
    CaptionsChanged();
    // The first page is shown through ShowPage directly, so OnChange is not asked about it.
    if (m_pageIndex < 0)
        ShowPage(0);
    LayoutPages();
    return page;
}

void TTabbedNotebook::CaptionsChanged()
{
    QStringList captions;
    for (const TTabPage* page : m_pages)
        captions << page->Caption();
    m_strip->SetTabs(captions);
    // Setting the tabs is followed by selecting again from m_pageIndex, which is -1 until the
    // first page is shown.
    m_strip->SetSelected(m_pageIndex);
}

QString TTabbedNotebook::ActivePage() const
{
    return m_pageIndex >= 0 ? m_pages[std::size_t(m_pageIndex)]->Caption() : QString();
}

int TTabbedNotebook::TabsPerRow() const
{
    return m_strip->TabsPerRow();
}

void TTabbedNotebook::SetTabsPerRow(int count)
{
    m_strip->SetTabsPerRow(count);
    LayoutPages();
}

void TTabbedNotebook::SetPageIndex(int index)
{
    if (index == m_pageIndex || index < 0 || index >= PageCount())
        return;
    bool allowChange = true;
    if (OnChange)
        OnChange(this, index, allowChange);
    if (allowChange)
        ShowPage(index);
}

// The index must be valid: SetPageIndex checks it, and AddPage passes 0 only after adding a page.
void TTabbedNotebook::ShowPage(int index)
{
    if (m_pageIndex >= 0 && m_pageIndex < PageCount())
        m_pages[std::size_t(m_pageIndex)]->SetVisible(false);
    m_pageIndex = index;
    m_pages[std::size_t(index)]->SetVisible(true);
    m_strip->SetSelected(index);
    LayoutPages();
    Widget()->update();
}

void TTabbedNotebook::BoundsChanged()
{
    LayoutPages();
}

void TTabbedNotebook::LayoutPages()
{
    m_strip->setGeometry(0, 0, Width(), m_strip->StripHeight());
    m_strip->LayoutTabs();
    // The height is read after LayoutTabs so that it fits the new rows. With a strip 21 high, top
    // is 24, and a 300 by 250 notebook gives pages of 292 by 222.
    const int top = m_strip->StripHeight() - 1 + PageBorder;
    for (TTabPage* page : m_pages)
        page->SetBounds(PageBorder, top, std::max(0, Width() - 2 * PageBorder),
                        std::max(0, Height() - top - PageBorder));
    Widget()->update();
}

} // namespace ui
