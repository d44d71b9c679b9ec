/*
 * Shows a row of tabs below a thin line and lets a handler refuse a change of tab. The strip
 * widget holds both the captions and the selection; the control and its string list keep no copy
 * and ask the strip each time. A tab chosen in the strip and a call from code both go through
 * SetTabIndex, so OnChange can stop either.
 */
#include "ui/TTabSet.h"

#include "rtl/ShortString.h"
#include "rtl/TStrings.h"
#include "ui/detail/TabStrip.h"

#include <QPainter>
#include <QWidget>

namespace ui {

class TTabSet::TabStrings : public rtl::TStrings {
public:
    explicit TabStrings(detail::TabStrip& strip) : m_strip(strip) {}
    int StringCount() const override { return int(m_strip.Tabs().size()); }
    QString StringAt(int index) const override { return m_strip.Tabs().value(index); }
    // The captions are copied, changed and handed back whole through SetTabs; an index outside the
    // list changes nothing.
    void SetStringAt(int index, const QString& text) override
    {
        QStringList tabs = m_strip.Tabs();
        if (index < 0 || index >= tabs.size())
            return;
        tabs[index] = rtl::ShortString(text);
        m_strip.SetTabs(tabs);
    }
    void InsertString(int index, const QString& text) override
    {
        QStringList tabs = m_strip.Tabs();
        // An index past either end is pulled in: with 3 tabs, 9 inserts at 3 and -2 at 0.
        tabs.insert(std::clamp<qsizetype>(index, 0, tabs.size()), rtl::ShortString(text));
        m_strip.SetTabs(tabs);
    }
    void DeleteString(int index) override
    {
        QStringList tabs = m_strip.Tabs();
        if (index < 0 || index >= tabs.size())
            return;
        tabs.removeAt(index);
        m_strip.SetTabs(tabs);
    }
    void RemoveAll() override { m_strip.SetTabs({}); }

private:
    detail::TabStrip& m_strip;
};

namespace {
class TabSetWidget : public QWidget {
public:
    explicit TabSetWidget(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The line that the tabs hang from.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width(), 0);
    }
};
} // namespace

TTabSet::TTabSet(TWinControl* parent)
    : TWinControl(parent, new TabSetWidget(detail::ContainerOf(parent))),
      m_strip(new detail::TabStrip(Widget(), detail::TabStrip::Edge::Bottom))
{
    m_tabs = std::make_unique<TabStrings>(*m_strip);
    m_strip->OnTabChosen = [this](int index) { RunFromQt([this, index] { SetTabIndex(index); }); };
    Widget()->setFocusProxy(m_strip);
    SetBounds(0, 0, 185, 21);
}

// Defined here because unique_ptr needs the complete TabStrings to delete it, and the header only
// declares that class.
TTabSet::~TTabSet() = default;

void TTabSet::BoundsChanged()
{
    TWinControl::BoundsChanged();
    // Pixel row 0 stays free for the line TabSetWidget paints, so a height of 21 leaves the strip
    // 20.
    m_strip->setGeometry(0, 1, Width(), std::max(0, Height() - 1));
}

rtl::TStrings& TTabSet::Tabs()
{
    return *m_tabs;
}

int TTabSet::TabIndex() const
{
    return m_strip->Selected();
}

void TTabSet::SetTabIndex(int index)
{
    if (index == m_strip->Selected() || index < -1 || index >= m_tabs->StringCount())
        return;
    bool allowChange = true;
    if (OnChange)
        OnChange(this, index, allowChange);
    if (allowChange)
        m_strip->SetSelected(index);
}

} // namespace ui
