#include "ui/TMainMenu.h"

#include "ui/TForm.h"
#include "ui/TMenuItem.h"

#include <QMenuBar>

namespace ui {

TMainMenu::TMainMenu(TForm* form) : TComponent(form), m_menuBar(new QMenuBar)
{
    m_menuBar->setAccessibleName(QStringLiteral("Menu bar"));
    if (form)
        form->SetMenu(this);
}

QMenuBar* TMainMenu::MenuBar() const
{
    return m_menuBar.data();
}

TMainMenu::~TMainMenu()
{
    // The items go first: their actions live in the bar.
    while (!m_items.empty())
        delete m_items.back();
    if (m_menuBar && !m_menuBar->parent())
        delete m_menuBar.data();
}

} // namespace ui
