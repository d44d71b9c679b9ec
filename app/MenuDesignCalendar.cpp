// The Calendar page's right-hand panel as far as opening a church uses it: the month and year
// selectors and the frame of the church picture.
#include "Menu.h"

#include "rtl/TStrings.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TImage.h"
#include "ui/TPanel.h"
#include "ui/TSpinEdit.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

void TFVestrio::CreateCalendarPage()
{
    ui::TTabPage* page = TabbedNotebook1->Page(0);

    PanelRight = new ui::TPanel(page);
    PanelRight->SetName(QStringLiteral("PanelRight"));
    PanelRight->SetWidth(263);
    PanelRight->SetAlign(ui::alRight);
    PanelRight->SetBevelOuter(ui::bvNone);

    PanelRightTop = new ui::TPanel(PanelRight);
    PanelRightTop->SetName(QStringLiteral("PanelRightTop"));
    PanelRightTop->SetHeight(176);
    PanelRightTop->SetAlign(ui::alTop);
    PanelRightTop->SetBevelOuter(ui::bvLowered);

    ComboBox1 = new ui::TComboBox(PanelRightTop);
    ComboBox1->SetName(QStringLiteral("ComboBox1"));
    ComboBox1->SetAccessibleName(QStringLiteral("Month"));
    ComboBox1->SetStyle(ui::csDropDownList);
    ComboBox1->SetBounds(8, 16, 121, 20);
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"})
        ComboBox1->Items().AppendString(QString::fromLatin1(month));
    // No month shows until the first activation picks the calendar's.
    ComboBox1->SetSelectedIndex(-1);

    SpinEdit1 = new ui::TSpinEdit(PanelRightTop);
    SpinEdit1->SetName(QStringLiteral("SpinEdit1"));
    SpinEdit1->SetAccessibleName(QStringLiteral("Year"));
    SpinEdit1->SetBounds(136, 16, 81, 22);
    SpinEdit1->SetEditorEnabled(false);
    SpinEdit1->SetMinValue(0);
    SpinEdit1->SetMaxValue(0);

    Calendar1 = new ui::TCalendar(PanelRightTop);
    Calendar1->SetName(QStringLiteral("Calendar1"));
    Calendar1->SetAccessibleName(QStringLiteral("Calendar"));
    Calendar1->SetBounds(8, 57, 241, 112);
    Calendar1->SetStartOfWeek(0);

    PanelImage = new ui::TPanel(PanelRightTop);
    PanelImage->SetName(QStringLiteral("PanelImage"));
    PanelImage->SetBounds(220, 6, 40, 48);
    PanelImage->SetBevelInner(ui::bvRaised);
    PanelImage->SetBorderStyle(ui::bsSingle);

    Image1 = new ui::TImage(PanelImage);
    Image1->SetName(QStringLiteral("Image1"));
    Image1->SetAlign(ui::alClient);
    Image1->SetStretch(true);
    Image1->SetHint(QStringLiteral("Church Address"));
    Image1->SetAccessibleName(QStringLiteral("Church picture"));
    Image1->Picture().SetBitmap(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Church));
}
