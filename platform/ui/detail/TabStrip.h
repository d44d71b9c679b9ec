#pragma once
// A row (or rows) of tabs, shared by the tabbed notebook (tabs on top, several rows) and the tab
// set (tabs along the bottom). It draws and reports clicks; the control decides whether the
// selection changes. No tab may be selected (-1).
#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace ui::detail {

class TabStrip;

class TabButton : public QAbstractButton {
public:
    TabButton(TabStrip& strip, int index);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TabStrip& m_strip;
    int m_index;
};

class TabStrip : public QWidget {
public:
    enum class Edge { Top, Bottom };

    TabStrip(QWidget* parent, Edge edge);

    void SetTabs(const QStringList& captions);
    const QStringList& Tabs() const { return m_captions; }
    void SetSelected(int index);
    int Selected() const { return m_selected; }
    // 0: one row, each tab as wide as its caption; n: rows of n tabs sharing the width.
    void SetTabsPerRow(int count);
    int TabsPerRow() const { return m_tabsPerRow; }
    int RowCount() const;
    int RowHeight() const;
    // The height all rows need.
    int StripHeight() const { return RowCount() * RowHeight(); }
    Edge TabEdge() const { return m_edge; }
    TabButton* Button(int index) const { return m_buttons.at(std::size_t(index)); }

    // A tab was clicked or reached with the arrow keys (the selection is not changed yet).
    std::function<void(int index)> OnTabChosen;

    void LayoutTabs();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Edge m_edge;
    QStringList m_captions;
    std::vector<TabButton*> m_buttons;
    int m_selected = -1;
    int m_tabsPerRow = 0;
};

} // namespace ui::detail
