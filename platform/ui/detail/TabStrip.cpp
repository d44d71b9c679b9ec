/*
 * Lays out and paints one button per caption, while the selection is left to the owner. A click or
 * an arrow key only calls OnTabChosen; the selection moves when the owner answers with
 * SetSelected, and SetTabs drops it when its tab is gone. LayoutTabs runs after a change of
 * captions, selection, tabs per row, size or font, because with several rows the selected one
 * moves next to the page. The buttons hold no selection of their own to paint from: they ask the
 * strip for it, and for the edge and row height.
 */
#include "ui/detail/TabStrip.h"

#include "ui/detail/QtConversions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace ui::detail {

TabButton::TabButton(TabStrip& strip, int index)
    : QAbstractButton(&strip), m_strip(strip), m_index(index)
{
    // The keyboard focus belongs to the strip, which handles the arrow keys; the focus frame in
    // paintEvent asks the strip for the same reason.
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    // A checkable button flips its own state before clicked arrives, so the handler first sets it
    // back from the strip.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The owner decides; until then the old selection stays drawn.
        setChecked(m_strip.Selected() == m_index);
        if (m_strip.OnTabChosen)
            m_strip.OnTabChosen(m_index);
    });
}

// Measured without the '&' marks, which are not drawn as characters; the 12 pixels are the room
// left and right together.
QSize TabButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(WithoutAccessKeys(text())) + 12, m_strip.RowHeight());
}

void TabButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette palette = QApplication::palette();
    const bool selected = m_strip.Selected() == m_index;
    const bool top = m_strip.TabEdge() == TabStrip::Edge::Top;
    QRect r = rect().adjusted(0, 0, -1, -1);
    // The selected tab stands out and joins the page; the others sit back by two pixels.
    if (!selected)
        r = top ? r.adjusted(1, 2, -1, 0) : r.adjusted(1, 0, -1, -2);
    p.fillRect(r, selected ? palette.color(QPalette::Button)
                           : palette.color(QPalette::Button).darker(108));
    p.setPen(palette.color(QPalette::Light));
    // The side towards the page gets no line, and the lines stop two pixels short of the outer
    // corners, which makes them look cut.
    if (top) {
        p.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
        p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
        p.setPen(palette.color(QPalette::Dark));
        p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
    } else {
        p.setPen(palette.color(QPalette::Dark));
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 2);
        p.drawLine(r.left() + 2, r.bottom(), r.right() - 2, r.bottom());
        p.drawLine(r.right(), r.bottom() - 2, r.right(), r.top());
    }
    p.setPen(palette.color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(r, int(Qt::AlignCenter | Qt::TextShowMnemonic), text());
    if (selected && m_strip.hasFocus()) {
        const QRect focus = r.adjusted(3, 3, -3, -3);
        p.setPen(QPen(palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        p.drawRect(focus);
    }
}

TabStrip::TabStrip(QWidget* parent, Edge edge) : QWidget(parent), m_edge(edge)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Tabs"));
}

void TabStrip::SetTabs(const QStringList& captions)
{
    if (captions == m_captions)
        return;
    // The buttons there are stay (tabs added one by one make one button each); only their
    // captions change.
    while (m_buttons.size() > std::size_t(captions.size())) {
        // Buttons are removed and added at the end only, so each one's fixed index stays equal to
        // its place in the vector.
        delete m_buttons.back();
        m_buttons.pop_back();
    }
    m_captions = captions;
    for (int i = 0; i < m_captions.size(); ++i) {
        TabButton* button = nullptr;
        if (std::size_t(i) < m_buttons.size()) {
            button = m_buttons[std::size_t(i)];
        } else {
            button = new TabButton(*this, i);
            m_buttons.push_back(button);
        }
        if (button->text() != m_captions[i]) {
            button->setText(m_captions[i]);
            button->setAccessibleName(WithoutAccessKeys(m_captions[i]));
        }
        button->setChecked(i == m_selected);
        // A child created after its parent was shown stays hidden until it is shown itself.
        button->show();
    }
    // A selection past the new end becomes none; the owner is not told through OnTabChosen.
    if (m_selected >= int(m_captions.size()))
        m_selected = -1;
    LayoutTabs();
}

// Does not call OnTabChosen, so the owner can call this from that handler without a loop. -1
// leaves no button checked; the index is not checked against the number of tabs.
void TabStrip::SetSelected(int index)
{
    m_selected = index;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(int(i) == index);
    LayoutTabs();
    update();
}

void TabStrip::SetTabsPerRow(int count)
{
    m_tabsPerRow = std::max(0, count);
    LayoutTabs();
}

int TabStrip::RowCount() const
{
    if (m_tabsPerRow <= 0 || m_captions.isEmpty())
        return 1;
    // Rounds up: 7 tabs at 3 per row give (7 + 2) / 3 = 3 rows.
    return int((m_captions.size() + m_tabsPerRow - 1) / m_tabsPerRow);
}

int TabStrip::RowHeight() const
{
    return QFontMetrics(font()).height() + 8;
}

void TabStrip::LayoutTabs()
{
    const int rowHeight = RowHeight();
    if (m_tabsPerRow <= 0) {
        int x = 2;
        for (TabButton* button : m_buttons) {
            const int w = button->sizeHint().width();
            button->setGeometry(x, 0, w, rowHeight);
            // Neighbours overlap by one pixel so that their borders share a column: tabs 40 and 50
            // wide start at 2 and 41.
            x += w - 1;
        }
        return;
    }
    // Rows of equal tabs; the row of the selected tab lies next to the page.
    const int rows = RowCount();
    // With nothing selected the last row takes the place next to the page.
    const int selectedRow = m_selected >= 0 ? m_selected / m_tabsPerRow : rows - 1;
    const int tabWidth = std::max(1, width() / m_tabsPerRow);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const int row = int(i) / m_tabsPerRow;
        const int column = int(i) % m_tabsPerRow;
        // Rows counted from the page: the selected row first, the others in their order.
        const int fromPage = row == selectedRow ? 0 : (row < selectedRow ? row + 1 : row);
        // With three rows and row 1 selected, fromPage is 1, 0 and 2 for rows 0, 1 and 2. With
        // tabs on top they lie 1, 2 and 0 row heights down, the selected row lowest.
        const int y =
            m_edge == Edge::Top ? (rows - 1 - fromPage) * rowHeight : fromPage * rowHeight;
        // The last column takes the rest of the division: 100 pixels for 3 tabs give 33, 33 and
        // 34.
        const int w = column == m_tabsPerRow - 1 ? width() - column * tabWidth : tabWidth;
        m_buttons[i]->setGeometry(column * tabWidth, y, w, rowHeight);
    }
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutTabs();
}

void TabStrip::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The tab widths and the row height both come from font metrics, so the buttons need the new
    // font before they are laid out.
    if (event->type() == QEvent::FontChange) {
        for (TabButton* button : m_buttons)
            button->setFont(font());
        LayoutTabs();
    }
}

// The ends do not wrap: there the target stays -1 and the key goes to the base class, as other
// keys do. With no tab selected, Right or Down asks for tab 0 and Left or Up for nothing.
void TabStrip::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_captions.size());
    int target = -1;
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up)
        target = m_selected > 0 ? m_selected - 1 : -1;
    else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down)
        target = m_selected + 1 < count ? m_selected + 1 : -1;
    if (target < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (OnTabChosen)
        OnTabChosen(target);
}

} // namespace ui::detail
