/*
 * Builds the whole dialog in its constructor: a bevelled panel carries the picture, the labels, a
 * speed button and two read-only memos, while the OK button sits on the form itself below the
 * panel. Positions are fixed pixels, measured inside the panel for its controls and inside the
 * form for the panel and the OK button, so moving one control means checking its neighbours by
 * hand. The destructor keeps the global pointer to the box from dangling.
 */
#include "About1.h"

#include "ui/TBitmap.h"
#include "ui/TButton.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TSpeedButton.h"

// The constructor does not set this pointer, so whoever makes the box assigns it; the destructor
// puts it back to null.
TAboutBox* AboutBox = nullptr;

namespace {

// Left edge and size are the same for both memos, so the tops must be at least 36 apart: the first
// runs from 56 to 92 and the second starts at 96.
ui::TMemo* MakeContactMemo(ui::TPanel* panel, const char* name, int top, const QString& text)
{
    auto* memo = new ui::TMemo(panel);
    memo->SetName(QString::fromLatin1(name));
    memo->SetBounds(8, top, 265, 36);
    memo->SetReadOnly(true);
    memo->SetBorderStyle(ui::bsNone);
    memo->SetColor(ui::clBtnFace);
    memo->SetText(text);
    return memo;
}

} // namespace

TAboutBox::TAboutBox()
{
    SetName(QStringLiteral("AboutBox"));
    SetCaption(QStringLiteral("About"));
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    Font() = ui::TFont(QStringLiteral("MS Sans Serif"), 11);
    // The width is the panel's 282 with a margin of 8 on both sides.
    SetClientSize(298, 189);

    Panel1 = new ui::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetBounds(8, 8, 282, 141);
    Panel1->SetBevelInner(ui::bvRaised);
    Panel1->SetBevelOuter(ui::bvLowered);

    ProgramIcon = new ui::TImage(Panel1);
    ProgramIcon->SetName(QStringLiteral("ProgramIcon"));
    ProgramIcon->SetBounds(8, 8, 33, 41);
    ProgramIcon->SetStretch(true);
    ProgramIcon->SetAccessibleName(QStringLiteral("Vestrio picture"));
    ProgramIcon->Picture().SetBitmap(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Church));

    const ui::TFont bold(QStringLiteral("MS Sans Serif"), 11, ui::fsBold);
    ProductName = new ui::TLabel(Panel1);
    ProductName->SetName(QStringLiteral("ProductName"));
    ProductName->SetBounds(56, 12, 120, 13);
    ProductName->Font() = bold;
    ProductName->SetCaption(QStringLiteral("Vestrio"));

    Version = new ui::TLabel(Panel1);
    Version->SetName(QStringLiteral("Version"));
    Version->SetBounds(56, 32, 120, 13);
    Version->Font() = bold;
    Version->SetCaption(QStringLiteral("Version 1.1"));

    // A button with the program's picture that does nothing, kept from the design.
    SpeedButton1 = new ui::TSpeedButton(Panel1);
    SpeedButton1->SetName(QStringLiteral("SpeedButton1"));
    SpeedButton1->SetBounds(244, 10, 25, 25);
    SpeedButton1->SetGlyph(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::NewChurch));
    SpeedButton1->SetAccessibleName(QStringLiteral("Vestrio"));

    Memo1 = MakeContactMemo(Panel1, "Memo1", 56,
                            QStringLiteral("Vestrio church records for the church office.\r\n"
                                           "Help > Contents explains each page."));
    Memo2 = MakeContactMemo(Panel1, "Memo2", 96,
                            QStringLiteral("Questions and suggestions: ask the people who\r\n"
                                           "installed Vestrio for your church."));

    OKButton = new ui::TButton(this);
    OKButton->SetName(QStringLiteral("OKButton"));
    // Centred in the client width: (298 - 75) / 2 gives 111. The top leaves 8 pixels below the
    // panel, which ends at 8 + 141 = 149.
    OKButton->SetBounds(111, 157, 75, 25);
    OKButton->Font() = bold;
    OKButton->SetCaption(QStringLiteral("OK"));
    // The modal result closes the dialog when it is shown modally, so the button needs no click
    // handler.
    OKButton->SetModalResult(ui::mrOk);
    OKButton->SetDefault(true);
    SetActiveControl(OKButton);
}

TAboutBox::~TAboutBox()
{
    // Destroying some other box must not clear the pointer to the one still in use.
    if (AboutBox == this)
        AboutBox = nullptr;
}
