// The real font dialog: OK without a change keeps the font as it was (the Windows face name
// too); the effects include the colour; a choice changes only what was changed.
#include "support/UiTest.h"
#include "ui/TFont.h"
#include "ui/detail/FontChooser.h"
#include "ui/detail/QtConversions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

namespace {

// Runs the real chooser to its end in each call of Choose, so a test sees only the font that comes
// back and whether the dialog was accepted.
class FontChooserTest : public testsupport::UiTest {
protected:
    // Runs the dialog; `user` acts on it once it shows, then OK.
    bool Choose(ui::TFont& font, std::function<void(QDialog&)> user = {}, bool effects = true)
    {
        // The timer has to be set before RunFontChooser, which does not return until the dialog
        // closes; it then fires inside the dialog's own event loop. The lambda holds a copy of
        // user. If no modal dialog is up, it does nothing.
        QTimer::singleShot(0, [user] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (user)
                user(*dialog);
            dialog->accept();
        });
        ui::FontDialogRequest request;
        request.Effects = effects;
        return ui::detail::RunFontChooser(font, request);
    }
};

TEST_F(FontChooserTest, OkWithoutAChangeKeepsTheFontAsItWas)
{
    // The two fonts differ in face, style, colour and pitch. CourierNew is spelled without a
    // space, and that spelling must come back even if Qt shows the font under another family name.
    ui::TFont header(QStringLiteral("Arial"), 16, ui::fsBold);
    header.SetColor(ui::clNavy);
    ui::TFont grid(QStringLiteral("CourierNew"), 13);
    grid.SetPitch(ui::fpFixed);
    for (ui::TFont* font : {&header, &grid}) {
        // Choose writes into the font it is given, so the comparison needs a copy taken
        // beforehand.
        const ui::TFont before = *font;
        ASSERT_TRUE(Choose(*font));
        EXPECT_TRUE(font->SameLook(before)) << font->Name().toStdString() << " " << font->Height();
        EXPECT_EQ(font->Name(), before.Name());
    }
}

TEST_F(FontChooserTest, TheEffectsOfferUnderlineStrikeOutAndColour)
{
    ui::TFont font(QStringLiteral("Arial"), 16);
    QStringList offered;
    ASSERT_TRUE(Choose(font, [&](QDialog& dialog) {
        // Captions carry an ampersand before their access key; it is removed so that the plain
        // words can be looked up.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            offered << box->text().remove(u'&');
        auto* colors = dialog.findChild<QComboBox*>();
        // A failure here leaves only this lambda. Choose still accepts the dialog afterwards, so
        // the test does not hang in it.
        ASSERT_NE(colors, nullptr);
        colors->setCurrentIndex(colors->findText(QStringLiteral("Red")));
    }));
    EXPECT_TRUE(offered.contains(QStringLiteral("Underline")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Strikeout")));
    EXPECT_EQ(font.Color(), ui::clRed);
    EXPECT_EQ(font.Name(), "Arial");
}

TEST_F(FontChooserTest, AChoiceChangesOnlyWhatWasChanged)
{
    ui::TFont font(QStringLiteral("Arial"), 16, ui::fsBold);
    font.SetColor(ui::clNavy);
    // TakeChosenFont gets the font as offered and as chosen, and only what differs between them
    // reaches the TFont. That is how Arial survives the first call, where just the underline
    // differs, and is replaced in the second, where the family differs too.
    const QFont offered = ui::detail::QtFont(font);
    QFont chosen = offered;
    chosen.setUnderline(true);
    ui::detail::TakeChosenFont(font, offered, chosen, ui::clNavy, true);
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Style(), ui::TFontStyles(ui::fsBold) | ui::fsUnderline);
    chosen.setFamily(QStringLiteral("Liberation Serif"));
    ui::detail::TakeChosenFont(font, offered, chosen, ui::clNavy, true);
    EXPECT_EQ(font.Name(), "Liberation Serif");
    // Without effects the underline and colour stay as they were.
    ui::TFont plain(QStringLiteral("Arial"), 16);
    QFont underlined = ui::detail::QtFont(plain);
    const QFont before = underlined;
    underlined.setUnderline(true);
    // The last argument turns the effects off, so both the underline and the red passed in are
    // ignored, and the colour stays clWindowText, which the font had from the start.
    ui::detail::TakeChosenFont(plain, before, underlined, ui::clRed, false);
    EXPECT_FALSE(plain.Style().testFlag(ui::fsUnderline));
    EXPECT_EQ(plain.Color(), ui::clWindowText);
}

} // namespace
