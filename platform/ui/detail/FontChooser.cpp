/*
 * Embeds Qt's font dialog in a dialog of its own, with a colour list under it, and carries the
 * result back into a TFont. RunFontChooser converts the font to a QFont once and keeps that as the
 * baseline; TakeChosenFont then writes just the properties in which the choice differs from it.
 * The comparison is with the baseline and not with the TFont, since the family Qt draws with can
 * differ from the font's own name. Cancel leaves the font untouched.
 */
#include "ui/detail/FontChooser.h"

#include "ui/FontMapping.h"
#include "ui/detail/QtConversions.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace ui::detail {

namespace {

struct NamedColor {
    const char* name;
    TColor color;
};

// The colours the old font dialog offered.
const NamedColor Colors[] = {
    {"Black", clBlack},   {"Maroon", clMaroon},   {"Green", clGreen}, {"Olive", clOlive},
    {"Navy", clNavy},     {"Purple", clPurple},   {"Teal", clTeal},   {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed},         {"Lime", clLime},   {"Yellow", clYellow},
    {"Blue", clBlue},     {"Fuchsia", clFuchsia}, {"Aqua", clAqua},   {"White", clWhite},
};

} // namespace

void TakeChosenFont(TFont& font, const QFont& offered, const QFont& chosen, TColor chosenColor,
                    bool effects)
{
    // The changes gather in a copy, so the font is assigned once, when all of them are known.
    TFont result = font;
    if (chosen.family() != offered.family())
        result.SetName(chosen.family());
    // Sizes in points at the font's own pixels per inch.
    if (chosen.pixelSize() != offered.pixelSize() || chosen.pointSizeF() != offered.pointSizeF()) {
        // A QFont holds its size in pixels or in points, and the unused one reads as -1. Points
        // are converted: 12 points at 96 pixels per inch give 12 * 96 / 72 = 16 pixels.
        if (chosen.pixelSize() > 0)
            result.SetHeight(chosen.pixelSize());
        else
            result.SetHeight(int(std::lround(chosen.pointSizeF() * font.PixelsPerInch() / 72.0)));
    }
    TFontStyles style = result.Style();
    // A flag is touched only when the user changed it. A face that is bold by its name is offered
    // as bold without fsBold in the style, and an unchanged choice must not add the flag.
    const auto take = [&style](TFontStyle flag, bool was, bool now) {
        if (was != now)
            style.setFlag(flag, now);
    };
    take(fsBold, offered.bold(), chosen.bold());
    take(fsItalic, offered.italic(), chosen.italic());
    if (effects) {
        take(fsUnderline, offered.underline(), chosen.underline());
        take(fsStrikeOut, offered.strikeOut(), chosen.strikeOut());
        result.SetColor(chosenColor);
    }
    result.SetStyle(style);
    // The pitch follows a change of face only; QFontInfo tells the pitch of the font Qt really
    // found for the family.
    if (chosen.family() != offered.family())
        result.SetPitch(QFontInfo(chosen).fixedPitch() ? fpFixed : fpVariable);
    font = result;
}

bool RunFontChooser(TFont& font, const FontDialogRequest& request)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* layout = new QVBoxLayout(&dialog);
    const QFont offered = QtFont(font);
    auto* fonts = new QFontDialog(offered, &dialog);
    // A QFontDialog is a window by default; as a plain widget it can sit in the layout. It has to
    // be Qt's own dialog for that, and its buttons go because the outer dialog supplies OK and
    // Cancel.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    layout->addWidget(fonts);

    auto* colors = new QComboBox(&dialog);
    colors->setAccessibleName(QStringLiteral("Color"));
    int current = -1;
    for (const NamedColor& named : Colors) {
        colors->addItem(QString::fromLatin1(named.name), QVariant::fromValue(quint32(named.color)));
        if (named.color == font.Color())
            current = colors->count() - 1;
    }
    // The extra entry goes in front and carries the font's present colour as its data, so OK
    // without a new choice gives the same colour back.
    if (current < 0) {
        // A system colour (the window text) stays as it is unless another is chosen.
        colors->insertItem(0, QStringLiteral("Automatic"),
                           QVariant::fromValue(quint32(font.Color())));
        current = 0;
    }
    colors->setCurrentIndex(current);
    auto* colorRow = new QFormLayout;
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), &dialog);
    colorLabel->setBuddy(colors);
    colorRow->addRow(colorLabel, colors);
    layout->addLayout(colorRow);
    colorLabel->setVisible(request.Effects);
    colors->setVisible(request.Effects);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return false;
    QFont chosen = fonts->currentFont();
    // Without effects, whatever was set in the font widget's own underline and strike-out boxes is
    // put back to the offered state.
    if (!request.Effects) {
        chosen.setUnderline(offered.underline());
        chosen.setStrikeOut(offered.strikeOut());
    }
    TakeChosenFont(font, offered, chosen, TColor(colors->currentData().toUInt()), request.Effects);
    return true;
}

} // namespace ui::detail
