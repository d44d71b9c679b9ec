/*
 * Gives a push button a ready-made set of properties by its kind: caption, modal result, role and
 * picture. SetKind fills in a local record and applies it through the ordinary setters, so a
 * caller can change any of these afterwards. The control keeps its own copy of the glyph and
 * converts it to a Qt icon whenever it is set.
 */
#include "ui/TBitBtn.h"

#include "ui/TForm.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <optional>

namespace ui {

TBitBtn::TBitBtn(TWinControl* parent) : TButton(parent) {}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    m_kind = kind;
    struct KindLook {
        const char* caption;
        int result;
        bool isDefault;
        bool isCancel;
        std::optional<TBuiltInPicture> picture;
    };
    KindLook look{nullptr, mrNone, false, false, std::nullopt};
    switch (kind) {
    case bkOK:
        look = {"OK", mrOk, true, false, TBuiltInPicture::Ok};
        break;
    case bkCancel:
        look = {"Cancel", mrCancel, false, true, TBuiltInPicture::Cancel};
        break;
    case bkYes:
        look = {"&Yes", mrYes, true, false, TBuiltInPicture::Yes};
        break;
    case bkNo:
        look = {"&No", mrNo, false, true, TBuiltInPicture::No};
        break;
    case bkHelp:
        look = {"&Help", mrNone, false, false, std::nullopt};
        break;
    case bkClose:
        look = {"&Close", mrNone, false, false, TBuiltInPicture::Exit};
        break;
    case bkAbort:
        look = {"Abort", mrAbort, false, true, TBuiltInPicture::Cancel};
        break;
    case bkRetry:
        look = {"&Retry", mrRetry, false, false, std::nullopt};
        break;
    case bkIgnore:
        look = {"&Ignore", mrIgnore, false, false, std::nullopt};
        break;
    case bkCustom:
        // A custom button keeps the caption, result and glyph it already has.
        return;
    }
    SetCaption(QString::fromLatin1(look.caption));
    SetModalResult(look.result);
    if (look.isDefault)
        SetDefault(true);
    if (look.isCancel)
        SetCancel(true);
    // A kind without a picture passes an empty bitmap, which makes SetGlyph remove the previous
    // icon.
    SetGlyph(look.picture ? TBitmap::BuiltIn(*look.picture) : TBitmap());
}

void TBitBtn::SetGlyph(const TBitmap& glyph)
{
    m_glyph = glyph;
    // The cast holds because the TButton constructor used here creates a QPushButton.
    auto* button = static_cast<QPushButton*>(Widget());
    if (m_glyph.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    const QImage& image = detail::ImageOf(m_glyph);
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    // Qt would otherwise shrink a larger picture to the style's icon size.
    button->setIconSize(image.size());
}

void TBitBtn::Click()
{
    TButton::Click();
    // The base click has already set the modal result and run OnClick when the form is asked to
    // close.
    if (m_kind == bkClose)
        if (TForm* form = ParentForm())
            form->CloseForm();
}

} // namespace ui
