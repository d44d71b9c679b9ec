/*
 * Puts a list box over QListWidget. The program reaches the entries through Items(), whose
 * ItemStrings adapter edits the Qt list directly and sorts it again after a change of text or an
 * insertion. A change of the current row becomes Click(), unless m_settingIndex marks it as made
 * by the program or by Qt's focus handling.
 */
#include "ui/TListBox.h"

#include "rtl/ShortString.h"
#include "rtl/TStrings.h"

#include <QListWidget>

namespace ui {

// Qt makes the first entry current when a list without one takes the focus from the keyboard;
// a list with nothing selected stays so, and no click is reported for it.
class ListBoxWidget : public QListWidget {
public:
    ListBoxWidget(TListBox& box, QWidget* parent) : QListWidget(parent), m_box(box) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const bool hadCurrent = currentIndex().isValid();
        // The old value is put back at the end, so focus arriving while SetSelectedIndex is at
        // work doesn't lift its guard early.
        const bool wasSetting = m_box.m_settingIndex;
        m_box.m_settingIndex = true;
        QListWidget::focusInEvent(event);
        // Undone while the guard is still up; otherwise clearing the row would count as a click
        // too.
        if (!hadCurrent && currentIndex().isValid())
            selectionModel()->clearCurrentIndex();
        m_box.m_settingIndex = wasSetting;
    }

private:
    TListBox& m_box;
};

namespace {
QListWidget* ListOf(QWidget* widget)
{
    return static_cast<QListWidget*>(widget);
}
} // namespace

class TListBox::ItemStrings : public rtl::TStrings {
public:
    ItemStrings(TListBox& box, QListWidget& list) : m_box(box), m_list(list) {}
    int StringCount() const override { return m_list.count(); }
    QString StringAt(int index) const override
    {
        return index >= 0 && index < m_list.count() ? m_list.item(index)->text() : QString();
    }
    void SetStringAt(int index, const QString& text) override
    {
        if (index >= 0 && index < m_list.count())
            m_list.item(index)->setText(rtl::ShortString(text));
        Sort();
    }
    void InsertString(int index, const QString& text) override
    {
        auto* item = new QListWidgetItem(rtl::ShortString(text));
        item->setSizeHint(QSize(-1, m_box.ItemHeight()));
        // An index out of range goes to the nearest end. In a sorted list the position lasts only
        // until the Sort below.
        m_list.insertItem(std::clamp(index, 0, m_list.count()), item);
        Sort();
    }
    void DeleteString(int index) override
    {
        if (index >= 0 && index < m_list.count())
            delete m_list.takeItem(index);
    }
    void RemoveAll() override { m_list.clear(); }
    void Sort()
    {
        if (m_box.Sorted())
            m_list.sortItems();
    }

private:
    TListBox& m_box;
    QListWidget& m_list;
};

TListBox::TListBox(TWinControl* parent)
    : TWinControl(parent, new ListBoxWidget(*this, detail::ContainerOf(parent)))
{
    QListWidget* list = ListOf(Widget());
    m_items = std::make_unique<ItemStrings>(*this, *list);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::currentRowChanged, this, [this] {
        if (!m_settingIndex && !Dying())
            RunFromQt([this] { Click(); });
    });
    WatchMouseOf(list->viewport());
    SetBounds(0, 0, 121, 97);
}

// Defined here, where ItemStrings is complete, as the unique_ptr needs for deleting it.
TListBox::~TListBox() = default;

rtl::TStrings& TListBox::Items()
{
    return *m_items;
}

int TListBox::SelectedIndex() const
{
    return ListOf(Widget())->currentRow();
}

void TListBox::SetSelectedIndex(int index)
{
    QListWidget* list = ListOf(Widget());
    m_settingIndex = true;
    // An index out of range, such as -1 or the count itself, clears the selection.
    list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
    m_settingIndex = false;
}

void TListBox::SetItemHeight(int height)
{
    m_itemHeight = std::max(1, height);
    QListWidget* list = ListOf(Widget());
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(-1, m_itemHeight));
}

// Turning sorting off leaves the entries in their sorted order; the order of insertion isn't kept.
void TListBox::SetSorted(bool sorted)
{
    m_sorted = sorted;
    m_items->Sort();
}

} // namespace ui
