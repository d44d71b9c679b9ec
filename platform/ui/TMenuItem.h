#pragma once
// A menu of the menu bar or an item of a submenu: caption with its access key, enabled and
// checked states, and OnClick.
#include "ui/Events.h"
#include "ui/TComponent.h"

#include <QString>

#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace ui {

class TMainMenu;
class TMenuItem;

namespace detail {
QAction* ActionOf(const TMenuItem& item);
}

class TMenuItem : public TComponent {
public:
    // A menu of the menu bar, or an item of another item's submenu.
    explicit TMenuItem(TMainMenu* menu);
    explicit TMenuItem(TMenuItem* parentItem);
    ~TMenuItem() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // The program sets the check mark itself; choosing the item does not move it.
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);

    int Count() const { return int(m_items.size()); }
    TMenuItem* Items(int index) const { return m_items.at(std::size_t(index)); }
    TMenuItem* ParentItem() const { return m_parentItem; }

    // Runs OnClick as program code does.
    void Click();

    TNotifyEvent OnClick;

private:
    friend QAction* detail::ActionOf(const TMenuItem& item);

    void Init();
    QMenu& Submenu();
    void Triggered();
    void ShowAsMarkGroup();
    void RestoreMarks();

    TMenuItem* m_parentItem = nullptr;
    TMainMenu* m_menu = nullptr;
    QAction* m_action = nullptr;
    std::unique_ptr<QMenu> m_submenu;
    QActionGroup* m_markGroup = nullptr;
    std::vector<TMenuItem*> m_items;
    QString m_caption;
    bool m_enabled = true;
    bool m_checked = false;
    bool m_visible = true;
};

} // namespace ui
