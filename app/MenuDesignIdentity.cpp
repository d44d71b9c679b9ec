// The church identity panel's design: the return-address editor that takes the calendar's
// place on the Calendar page, the picture chooser, and the picture the return-address labels
// carry.
#include "Menu.h"

#include "ui/TBitBtn.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TOpenDialog.h"
#include "ui/TPanel.h"

// Builds the return-address editor over the calendar's area, with its memo and three buttons, and
// also the bitmap file dialog and a hidden picture holder. It uses PanelRightTop and Image1, so
// CreateCalendarPage has to run before it. Clicks on the church picture and on the buttons go to
// the form's handlers. The editor starts hidden, and nothing here shows it or runs the dialog.
void TFVestrio::CreateIdentityPanel()
{
    Image1->OnClick = [this](ui::TObject* sender) { Image1Click(sender); };

    PanelRetnAds = new ui::TPanel(PanelRightTop);
    PanelRetnAds->SetName(QStringLiteral("PanelRetnAds"));
    PanelRetnAds->SetAccessibleName(QStringLiteral("Return address editor"));
    // The right and bottom edges meet the calendar's: 16 + 233 = 8 + 241 = 249, and 56 + 113 = 57
    // + 112 = 169.
    PanelRetnAds->SetBounds(16, 56, 233, 113);
    PanelRetnAds->SetVisible(false);

    Label26 = new ui::TLabel(PanelRetnAds);
    Label26->SetName(QStringLiteral("Label26"));
    Label26->SetBounds(8, 8, 100, 16);
    Label26->SetCaption(QStringLiteral("Return Address:"));

    Memo1 = new ui::TMemo(PanelRetnAds);
    Memo1->SetName(QStringLiteral("Memo1"));
    Memo1->SetBounds(8, 32, 153, 73);
    Memo1->SetScrollBars(ui::ssNone);
    Memo1->SetWordWrap(true);
    Label26->SetFocusControl(Memo1);

    // The main window is never modal: the buttons only run their handlers.
    auto bitButton = [this](const char* name, int top, void (TFVestrio::*handler)(ui::TObject*)) {
        auto* button = new ui::TBitBtn(PanelRetnAds);
        button->SetName(QString::fromLatin1(name));
        // The tops 8, 40 and 72 are 32 apart, which leaves 7 pixels between buttons 25 high.
        button->SetBounds(164, top, 65, 25);
        // The handler is captured by value, because the click comes long after the parameter is
        // gone.
        button->OnClick = [this, handler](ui::TObject* sender) { (this->*handler)(sender); };
        return button;
    };
    BtnRtnImage = bitButton("BtnRtnImage", 8, &TFVestrio::BtnRtnImageClick);
    BtnRtnImage->SetCaption(QStringLiteral("Image"));
    BtnRtnImage->SetGlyph(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Image));
    BtnRtnOK = bitButton("BtnRtnOK", 40, &TFVestrio::BtnRtnOKClick);
    BtnRtnOK->SetKind(ui::bkOK);
    // Has to follow SetKind: in the VCL's bit buttons a kind brings its own modal result, which
    // would overwrite an earlier mrNone.
    BtnRtnOK->SetModalResult(ui::mrNone);
    BtnRtnCancel = bitButton("BtnRtnCancel", 72, &TFVestrio::BtnRtnCancelClick);
    BtnRtnCancel->SetKind(ui::bkCancel);
    BtnRtnCancel->SetModalResult(ui::mrNone);

    OpenDialog2 = new ui::TOpenDialog(this);
    OpenDialog2->SetName(QStringLiteral("OpenDialog2"));
    OpenDialog2->SetTitle(QStringLiteral("Get Image"));
    OpenDialog2->SetFilter(QStringLiteral("Image Files|*.bmp"));
    OpenDialog2->SetDefaultExt(QStringLiteral("bmp"));
    OpenDialog2->SetFileName(QStringLiteral("*.bmp"));
    OpenDialog2->SetInitialDir(QStringLiteral("c:"));
    // Both folder and file must exist, so a name typed into the dialog cannot stand for a new
    // file.
    OpenDialog2->SetOptions(ui::ofPathMustExist | ui::ofFileMustExist);
    OpenDialog2->SetFileEditStyle(ui::fsComboBox);

    // Never shown on the window: the report preview's cells hold it.
    LabelPicture = new ui::TImage(PanelRightTop);
    LabelPicture->SetName(QStringLiteral("LabelPicture"));
    LabelPicture->SetVisible(false);
    LabelPicture->SetStretch(true);
}
