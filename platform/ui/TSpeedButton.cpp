/*
 * Wraps a QToolButton as a control: Qt's clicked signal is passed on to Click(), while the glyph,
 * the flat look and the caption are pushed to the button when the program changes them. Glyph and
 * flat state are also held in fields, which the getters read.
 */
#include "ui/TSpeedButton.h"

#include "ui/TWinControl.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

namespace ui {

namespace {
QToolButton* ButtonOf(QWidget* widget)
{
    // The cast is unchecked: it holds because the constructor made the widget a QToolButton.
    return static_cast<QToolButton*>(widget);
}
} // namespace

TSpeedButton::TSpeedButton(TWinControl* parent)
    : TControl(parent, new QToolButton(detail::ContainerOf(parent)))
{
    QToolButton* button = ButtonOf(Widget());
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(16, 16));
    ConnectSignal(button, &QToolButton::clicked, [this] { Click(); });
    SetBounds(0, 0, 25, 25);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph)
{
    m_glyph = glyph;
    ShowGlyph();
}

void TSpeedButton::ShowGlyph()
{
    QToolButton* button = ButtonOf(Widget());
    if (m_glyph.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    const QImage& image = detail::ImageOf(m_glyph);
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    // The icon takes the picture's own size, so a 20 by 18 glyph is not shrunk to the initial 16
    // by 16.
    button->setIconSize(image.size());
}

void TSpeedButton::SetFlat(bool flat)
{
    m_flat = flat;
    ButtonOf(Widget())->setAutoRaise(flat);
}

void TSpeedButton::CaptionChanged()
{
    QToolButton* button = ButtonOf(Widget());
    button->setText(Caption());
    button->setToolButtonStyle(Caption().isEmpty() ? Qt::ToolButtonIconOnly
                                                   : Qt::ToolButtonTextBesideIcon);
}

} // namespace ui
