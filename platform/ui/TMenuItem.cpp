/*
 * Keeps a tree of menu items, each backed by one QAction, and lets the program's own record of
 * check marks overrule Qt's. An item joins its menu or parent item when constructed and leaves
 * that list when destroyed; its QMenu is made when the first child needs it. A choice by the user
 * passes through Dispatch to Triggered, which puts the marks back before OnClick runs.
 */
#include "ui/TMenuItem.h"

#include "ui/Dispatch.h"
#include "ui/TMainMenu.h"
#include "ui/detail/QtConversions.h"

#include <QAction>
#include <QActionGroup>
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
    // When the siblings already form a mark group, the new item must join it to get its place for
    // the mark.
    if (parentItem->m_markGroup)
        parentItem->ShowAsMarkGroup();
}

void TMenuItem::Init()
{
    m_action = new QAction(this);
    QObject::connect(m_action, &QAction::triggered, this,
                     [this] { Dispatch([this] { Triggered(); }); });
}

TMenuItem::~TMenuItem()
{
    // Each child's destructor erases the child from m_items, which is what ends this loop. It must
    // run here: by the time QObject deletes its children, m_items is gone.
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
        // SetCaption reaches only a submenu that exists, so a caption set earlier is copied now.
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
    if (checked && m_parentItem)
        m_parentItem->ShowAsMarkGroup();
    else if (checked)
        m_action->setCheckable(true);
    m_action->setChecked(checked);
}

// A submenu whose items carry a mark shows them as one group: every item with its place for
// the mark, exactly one mark where the program set one, never an empty box beside bare items.
void TMenuItem::ShowAsMarkGroup()
{
    if (!m_markGroup) {
        m_markGroup = new QActionGroup(this);
        m_markGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    for (TMenuItem* item : m_items) {
        // Items already in the group are skipped, so calling this again after adding a child
        // touches only the new one.
        if (item->m_action->actionGroup() == m_markGroup)
            continue;
        item->m_action->setCheckable(true);
        item->m_action->setChecked(item->m_checked);
        m_markGroup->addAction(item->m_action);
    }
}

void TMenuItem::RestoreMarks()
{
    if (m_parentItem && m_parentItem->m_markGroup) {
        // Qt has already moved the mark when the signal arrives. Calling setChecked does not emit
        // triggered, so putting it back cannot start another click.
        for (TMenuItem* item : m_parentItem->m_items)
            if (item->m_action->isChecked() != item->m_checked)
                item->m_action->setChecked(item->m_checked);
    } else if (m_action->isCheckable() && m_action->isChecked() != m_checked) {
        m_action->setChecked(m_checked);
    }
}

void TMenuItem::SetVisible(bool visible)
{
    m_visible = visible;
    m_action->setVisible(visible);
}

void TMenuItem::Triggered()
{
    // Qt moves the marks of a group by itself; the marks are the program's to move.
    RestoreMarks();
    // An item that has a submenu only opens it, so its OnClick does not run from here.
    if (m_submenu)
        return;
    Click();
}

void TMenuItem::Click()
{
    Fire(OnClick, this);
}

} // namespace ui
