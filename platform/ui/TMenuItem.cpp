#include "ui/TMenuItem.h"

#include "ui/Dispatch.h"
#include "ui/TMainMenu.h"
#include "ui/detail/QtConversions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace ui {

namespace detail {
QAction* ActionOf(const TMenuItem& item)
{
    return item.m_action;
}
} // namespace detail

TMenuItem::TMenuItem(TMainMenu* menu) : TComponent(menu), m_menu(menu)
{
    Init();
    menu->m_items.push_back(this);
    menu->m_menuBar->addAction(m_action);
}

TMenuItem::TMenuItem(TMenuItem* parentItem) : TComponent(parentItem), m_parentItem(parentItem)
{
    Init();
    parentItem->m_items.push_back(this);
    parentItem->Submenu().addAction(m_action);
}

void TMenuItem::Init()
{
    m_action = new QAction(this);
    QObject::connect(m_action, &QAction::triggered, this, [this] { Dispatch([this] { Triggered(); }); });
}

TMenuItem::~TMenuItem()
{
    while (!m_items.empty())
        delete m_items.back();
    if (m_parentItem) {
        auto& siblings = m_parentItem->m_items;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (m_menu) {
        auto& siblings = m_menu->m_items;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

QMenu& TMenuItem::Submenu()
{
    if (!m_submenu) {
        m_submenu = std::make_unique<QMenu>();
        m_submenu->setTitle(m_caption);
        m_action->setMenu(m_submenu.get());
    }
    return *m_submenu;
}

void TMenuItem::SetCaption(const QString& caption)
{
    m_caption = caption;
    m_action->setText(caption);
    if (m_submenu)
        m_submenu->setTitle(caption);
    const QString plain = detail::WithoutAccessKeys(caption);
    m_action->setToolTip(plain);
}

void TMenuItem::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    m_action->setEnabled(enabled);
}

void TMenuItem::SetChecked(bool checked)
{
    m_checked = checked;
    m_action->setCheckable(checked || m_action->isCheckable());
    m_action->setChecked(checked);
}

void TMenuItem::SetVisible(bool visible)
{
    m_visible = visible;
    m_action->setVisible(visible);
}

void TMenuItem::Triggered()
{
    // Qt toggles a checkable action by itself; the mark is the program's to move.
    if (m_action->isCheckable() && m_action->isChecked() != m_checked)
        m_action->setChecked(m_checked);
    if (m_submenu)
        return;
    Click();
}

void TMenuItem::Click()
{
    Fire(OnClick, this);
}

} // namespace ui
