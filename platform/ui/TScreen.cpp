/*
 * Reads the primary screen's size and logical dots per inch from Qt at each call, falling back to
 * 640 by 480 at 96 when there is no screen.
 */
#include "ui/TScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ui {

int TScreen::PixelsPerInch() const
{
    // Zero or less means no value was set, so the real screen is asked.
    if (m_pixelsPerInch > 0)
        return m_pixelsPerInch;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int TScreen::Width() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 640;
}

int TScreen::Height() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 480;
}

} // namespace ui
