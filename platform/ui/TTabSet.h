#pragma once
// A row of tabs along the bottom edge. Setting TabIndex to the selected tab does nothing;
// otherwise OnChange(Sender, NewTab, AllowChange) runs and then, when allowed, the tab is
// selected. -1 selects no tab.
#include "ui/TWinControl.h"

#include <memory>

namespace rtl {
class TStrings;
}

namespace ui {

namespace detail {
class TabStrip;
}

class TTabSet : public TWinControl {
public:
    explicit TTabSet(TWinControl* parent);
    ~TTabSet() override;

    rtl::TStrings& Tabs();
    int TabIndex() const;
    void SetTabIndex(int index);

    TTabChangeEvent OnChange;

protected:
    void BoundsChanged() override;

private:
    class TabStrings;
    std::unique_ptr<TabStrings> m_tabs;
    detail::TabStrip* m_strip;
};

} // namespace ui
