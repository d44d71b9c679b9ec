// The installer window's controls and their settings.
#include "Install1.h"

#include "ui/TBitBtn.h"
#include "ui/TBitmap.h"
#include "ui/TDriveComboBox.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"

// Null until InstallMain hands it to InstantiateForm, and null again once that window is
// destroyed.
TFInstall* FInstall = nullptr;
qint16 MsgX = 0;
qint16 MsgY = 0;
QString SourceDrive;

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");

// The position counts from the parent's corner: the same numbers mean a place in the window for
// Label1 but a place inside Panel1 for LabelInstall.
ui::TLabel* MakeLabel(ui::TWinControl* parent, const char* name, int left, int top, int width,
                      int height, const QString& caption, const ui::TFont& font)
{
    auto* label = new ui::TLabel(parent);
    label->SetName(QString::fromLatin1(name));
    label->SetBounds(left, top, width, height);
    label->Font() = font;
    label->SetCaption(caption);
    return label;
}

} // namespace

// Builds the control tree from the outside in: the window holds the picture, the labels, the drive
// list and Panel1; Panel1 holds the question, the buttons and Panel2; Panel2 holds Label3. A
// parent has to be made before its children, because it is passed to their constructors.
TFInstall::TFInstall()
{
    SetName(QStringLiteral("FInstall"));
    SetCaption(QStringLiteral("Install Vestrio"));
    SetBorderIcons(ui::biSystemMenu);
    Font() = ui::TFont(QStringLiteral("System"), 13, ui::fsBold);
    // Only left and top matter here. The width and height are handed back unchanged, and the next
    // call sets the size.
    SetBounds(201, 98, Width(), Height());
    SetOuterSize(371, 258);
    // The handlers capture this, so they may run only while the window exists.
    OnActivate = [this](ui::TObject* sender) { FormActivate(sender); };

    Image1 = new ui::TImage(this);
    Image1->SetName(QStringLiteral("Image1"));
    Image1->SetBounds(0, 0, 89, 97);
    Image1->SetStretch(true);
    Image1->SetAccessibleName(QStringLiteral("Vestrio installation disk"));
    Image1->Picture().SetBitmap(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::InstallDisk));

    Label1 = MakeLabel(this, "Label1", 160, 8, 117, 27, QStringLiteral("Vestrio"),
                       ui::TFont(TimesNewRoman, 24));
    Label4 = MakeLabel(this, "Label4", 176, 40, 86, 21, QStringLiteral("Version 1.0"),
                       ui::TFont(TimesNewRoman, 19));
    Label2 = MakeLabel(this, "Label2", 128, 72, 195, 27, QStringLiteral("Installation Program"),
                       ui::TFont(TimesNewRoman, 24));
    Label5 = MakeLabel(this, "Label5", 56, 104, 39, 19, QStringLiteral("drive:"),
                       ui::TFont(TimesNewRoman, 16, ui::fsBold));

    // The panel is made first: it comes first when Tab moves the focus.
    Panel1 = new ui::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetBounds(48, 128, 273, 97);
    Panel1->SetBevelInner(ui::bvLowered);
    Panel1->SetBevelWidth(3);
    Panel1->SetBorderStyle(ui::bsSingle);
    Panel1->SetAccessibleName(QStringLiteral("Install Vestrio Now?"));
    Panel1->SetTabOrder(0);

    DriveComboBox1 = new ui::TDriveComboBox(this);
    DriveComboBox1->SetName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->SetBounds(104, 104, 201, 25);
    DriveComboBox1->Font() = ui::TFont(TimesNewRoman, 16, ui::fsBold);
    DriveComboBox1->SetAccessibleName(QStringLiteral("drive"));
    // Second in the Tab order although it sits above Panel1 on the screen; FormActivate moves the
    // focus here when the window is activated.
    DriveComboBox1->SetTabOrder(1);
    Label5->SetFocusControl(DriveComboBox1);

    LabelInstall =
        MakeLabel(Panel1, "LabelInstall", 64, 16, 167, 19, QStringLiteral("Install Vestrio Now?"),
                  ui::TFont(TimesNewRoman, 16, ui::TFontStyles(ui::fsBold) | ui::fsItalic));

    BitBtnYes = new ui::TBitBtn(Panel1);
    BitBtnYes->SetName(QStringLiteral("BitBtnYes"));
    BitBtnYes->SetBounds(32, 56, 89, 33);
    BitBtnYes->SetKind(ui::bkYes);
    BitBtnYes->SetTabOrder(0);
    BitBtnYes->OnClick = [this](ui::TObject* sender) { BitBtnYesClick(sender); };

    BitBtnNo = new ui::TBitBtn(Panel1);
    BitBtnNo->SetName(QStringLiteral("BitBtnNo"));
    // Leaves equal margins in Panel1, which is 273 wide: Yes starts at 32, No ends at 152 + 89 =
    // 241, and 273 - 241 is 32 again.
    BitBtnNo->SetBounds(152, 56, 89, 33);
    BitBtnNo->SetKind(ui::bkNo);
    BitBtnNo->SetTabOrder(1);
    BitBtnNo->OnClick = [this](ui::TObject* sender) { BitBtnNoClick(sender); };

    Panel2 = new ui::TPanel(Panel1);
    Panel2->SetName(QStringLiteral("Panel2"));
    Panel2->SetBounds(6, 6, 259, 83);
    // Aligned to the client area, the panel covers the question and both buttons once it is shown,
    // and the alignment takes precedence over the bounds above.
    Panel2->SetAlign(ui::alClient);
    Panel2->SetCaption(QStringLiteral("Installing..."));
    Panel2->SetTabOrder(2);
    // Stays hidden until CopyFiles shows it as the progress display.
    Panel2->Hide();

    Label3 = new ui::TLabel(Panel2);
    Label3->SetName(QStringLiteral("Label3"));
    // Without automatic sizing the label keeps its 241 by 16 when CopyFiles empties the caption.
    Label3->SetAutoSize(false);
    Label3->SetBounds(8, 56, 241, 16);
    Label3->SetCaption(QStringLiteral("Label3"));

    DdeClientConv1.SetDdeService(QStringLiteral("PROGMAN"));
    DdeClientConv1.SetDdeTopic(QStringLiteral("PROGMAN"));
    DdeClientConv1.SetServiceApplication(QStringLiteral("PROGMAN"));
    // Nothing is connected at start-up; the link to Program Manager is opened by MakeGroup, after
    // the files have been copied.
    DdeClientConv1.SetConnectMode(os::ddeManual);
}

TFInstall::~TFInstall()
{
    // Cleared only if the global points at this very window, so destroying a second instance would
    // leave it alone.
    if (FInstall == this)
        FInstall = nullptr;
}
