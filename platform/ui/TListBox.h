#pragma once
// A list box: entries of text, one selected at a time; OnClick runs when the user selects.
#include "ui/TWinControl.h"

#include <memory>

namespace rtl {
class TStrings;
}

namespace ui {

class TListBox : public TWinControl {
public:
    explicit TListBox(TWinControl* parent);
    ~TListBox() override;

    rtl::TStrings& Items();
    // -1 when none is selected; setting it runs no handler.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);

protected:
    // A selection by the user is the list's click; a mouse release alone is not.
    bool ClicksOnMouseRelease() const override { return false; }

private:
    class ItemStrings;
    friend class ListBoxWidget;
    std::unique_ptr<ItemStrings> m_items;
    int m_itemHeight = 16;
    bool m_sorted = false;
    bool m_settingIndex = false;
};

} // namespace ui
