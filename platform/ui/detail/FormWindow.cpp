#include "ui/detail/FormWindow.h"

#include "ui/Dispatch.h"
#include "ui/TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace ui::detail {

FormWindow::FormWindow(TForm& form)
    : QWidget(nullptr, Qt::Window), m_form(form), m_client(new QWidget(this))
{
    m_client->setObjectName(QStringLiteral("client"));
}

void FormWindow::SetMenuBar(QMenuBar* menuBar)
{
    if (m_menuBar && m_menuBar != menuBar)
        m_menuBar->hide();
    m_menuBar = menuBar;
    if (m_menuBar) {
        m_menuBar->setParent(this);
        // Menus keep the desktop's font, not the form's.
        QFont menuFont = QApplication::font();
        menuFont.setResolveMask(QFont::AllPropertiesResolved);
        m_menuBar->setFont(menuFont);
        m_menuBar->show();
    }
    LayoutParts();
}

namespace {
// The height of a menu bar with items, whether or not the form's bar has them yet, so the
// client area keeps its design size.
int StandardMenuBarHeight()
{
    QMenuBar bar;
    bar.setFont(QApplication::font());
    bar.addAction(QStringLiteral("&File"));
    return bar.sizeHint().height();
}
} // namespace

int FormWindow::MenuBarHeight() const
{
    if (!m_menuBar)
        return 0;
    static const int height = StandardMenuBarHeight();
    return height;
}

void FormWindow::LayoutParts()
{
    const int menuHeight = MenuBarHeight();
    if (m_menuBar) {
        m_menuBar->setFixedHeight(menuHeight);
        m_menuBar->setGeometry(0, 0, width(), menuHeight);
    }
    m_client->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        m_form.WindowActivated();
    return handled;
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutParts();
    m_form.WindowResizedByUser(width(), height());
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Dispatch([this] { m_form.EnterPressed(); });
        return;
    case Qt::Key_Escape:
        Dispatch([this] { m_form.EscapePressed(); });
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides: a modal form ends with Cancel, the main form ends the program.
    event->ignore();
    Dispatch([this] { m_form.CloseForm(); });
}

} // namespace ui::detail
