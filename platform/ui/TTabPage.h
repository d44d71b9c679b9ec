#pragma once
// One page of a tabbed notebook: the controls of the page live on it; its caption is the tab's.
#include "ui/TWinControl.h"

namespace ui {

class TTabbedNotebook;

class TTabPage : public TWinControl {
public:
    TTabbedNotebook* Notebook() const { return m_notebook; }
    int PageIndex() const;

protected:
    void CaptionChanged() override;

private:
    friend class TTabbedNotebook;
    explicit TTabPage(TTabbedNotebook* notebook);
    TTabbedNotebook* m_notebook;
};

} // namespace ui
