/*
 * Turns the layer's colours, fonts and captions into what Qt draws with. System colours are looked
 * up in the application palette at each call, so a QColor that was kept does not follow a later
 * palette change.
 */
#include "ui/detail/QtConversions.h"

#include "ui/FontMapping.h"

#include <QApplication>
#include <QPalette>

namespace ui::detail {

QColor QtColor(TColor color)
{
    // The top bit marks a system colour; one that is not listed here gets the window background.
    if (color & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (color) {
        case clWindow:
            return palette.color(QPalette::Base);
        case clWindowText:
            return palette.color(QPalette::Text);
        case clBtnFace:
            return palette.color(QPalette::Button);
        case clBtnText:
            return palette.color(QPalette::ButtonText);
        case clHighlight:
            return palette.color(QPalette::Highlight);
        case clHighlightText:
            return palette.color(QPalette::HighlightedText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red lies in the lowest byte and blue in the third: 0x008080 gives red 128, green 128, blue
    // 0.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont QtFont(const TFont& font)
{
    QFont qt(HostFontFamily(font.Name(), font.Pitch()));
    // Qt refuses pixel sizes of zero or less, so such heights become 1.
    qt.setPixelSize(font.Height() > 0 ? font.Height() : 1);
    // A face can be bold by its name alone, without fsBold in the style.
    qt.setBold(font.Style().testFlag(fsBold) || FaceIsBold(font.Name()));
    qt.setItalic(font.Style().testFlag(fsItalic));
    qt.setUnderline(font.Style().testFlag(fsUnderline));
    qt.setStrikeOut(font.Style().testFlag(fsStrikeOut));
    if (font.Pitch() == fpFixed)
        qt.setFixedPitch(true);
    qt.setStyleStrategy(QFont::PreferAntialias);
    return qt;
}

// "&Save && E&xit" becomes "Save & Exit"; a lone '&' at the end is dropped.
QString WithoutAccessKeys(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                plain.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        plain.append(caption[i]);
    }
    return plain;
}

} // namespace ui::detail
