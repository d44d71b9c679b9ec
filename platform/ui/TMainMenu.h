#pragma once
// A form's main menu bar; its menus and items are TMenuItem.
#include "ui/TComponent.h"

#include <QPointer>
#include <QString>

#include <vector>

class QMenuBar;

namespace ui {

class TForm;
class TMenuItem;

class TMainMenu : public TComponent {
public:
    // Becomes the form's menu.
    explicit TMainMenu(TForm* form);
    ~TMainMenu() override;

    int Count() const { return int(m_items.size()); }
    TMenuItem* Items(int index) const { return m_items.at(std::size_t(index)); }

private:
    friend class TForm;
    friend class TMenuItem;
    QMenuBar* MenuBar() const;
    QPointer<QMenuBar> m_menuBar;
    std::vector<TMenuItem*> m_items;
};

} // namespace ui
