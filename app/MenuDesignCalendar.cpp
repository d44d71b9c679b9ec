// The Calendar page's design: the reminders memo on the left; on the right the month and year
// selectors, the calendar and the church picture above the birthday list. The return-address
// editor that takes the calendar's place is the church identity panel's.
#include "Menu.h"

#include "rtl/TStrings.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TDBMemo.h"
#include "ui/TImage.h"
#include "ui/TPanel.h"
#include "ui/TSpinEdit.h"
#include "ui/TStringGrid.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

namespace {

// Builds the controls of one notebook page and keeps them in the form's members. Nesting carries
// the layout: the page holds a right and a left panel, and the right one has a fixed-height block
// on top with the list filling the rest. The month, year and calendar controls forward their
// changes to the form's handlers through lambdas that hold this, while the memo takes its text
// from a data source. The font helper serves the list and the memo. TabbedNotebook1 has to exist
// first, because the page is fetched from it at once.
ui::TFont PointFont(const char* name, int points)
{
    ui::TFont font;
    font.SetName(QString::fromLatin1(name));
    font.SetSize(points);
    return font;
}

} // namespace

// Works from the outer panels inwards, since a control gets its parent in its constructor.
// CreateIdentityPanel uses PanelRightTop and Image1, so it has to run after this.
void TFVestrio::CreateCalendarPage()
{
    ui::TTabPage* page = TabbedNotebook1->Page(notebook::Calendar);

    // Right before left: the left panel takes what the right one leaves.
    PanelRight = new ui::TPanel(page);
    PanelRight->SetName(QStringLiteral("PanelRight"));
    // Wide enough for the picture panel, the rightmost control in the top block: it starts at 220,
    // is 40 wide and so ends at 260.
    PanelRight->SetWidth(263);
    PanelRight->SetAlign(ui::alRight);
    PanelRight->SetBevelOuter(ui::bvNone);

    PanelRightTop = new ui::TPanel(PanelRight);
    PanelRightTop->SetName(QStringLiteral("PanelRightTop"));
    // The calendar sets this height: it starts at 57, is 112 high and ends at 169, which leaves 7
    // pixels below it.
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
    // Attached after the months are added and the index is cleared, so neither step can reach
    // ComboBox1Change.
    ComboBox1->OnChange = [this](ui::TObject* sender) { ComboBox1Change(sender); };

    SpinEdit1 = new ui::TSpinEdit(PanelRightTop);
    SpinEdit1->SetName(QStringLiteral("SpinEdit1"));
    SpinEdit1->SetAccessibleName(QStringLiteral("Year"));
    SpinEdit1->SetBounds(136, 16, 81, 22);
    SpinEdit1->SetEditorEnabled(false);
    SpinEdit1->SetMinValue(0);
    SpinEdit1->SetMaxValue(0);
    SpinEdit1->OnChange = [this](ui::TObject* sender) { SpinEdit1Change(sender); };

    Calendar1 = new ui::TCalendar(PanelRightTop);
    Calendar1->SetName(QStringLiteral("Calendar1"));
    Calendar1->SetAccessibleName(QStringLiteral("Calendar"));
    Calendar1->SetBounds(8, 57, 241, 112);
    Calendar1->SetStartOfWeek(0);
    Calendar1->OnChange = [this](ui::TObject* sender) { Calendar1Change(sender); };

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

    // The parent is PanelRight, not PanelRightTop, so client alignment gives the list the space
    // under the 176-pixel block.
    StringGrid1 = new ui::TStringGrid(PanelRight);
    StringGrid1->SetName(QStringLiteral("StringGrid1"));
    StringGrid1->SetAccessibleName(QStringLiteral("Birthdays and anniversaries"));
    StringGrid1->SetAlign(ui::alClient);
    StringGrid1->SetColCount(2);
    // With one fixed row, a count of 2 leaves a heading and a single body row.
    StringGrid1->SetRowCount(2);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetDefaultRowHeight(15);
    // The columns take 135 + 110 = 245 of the panel's 263 pixels, which leaves 18 for the frame
    // and a scroll bar.
    StringGrid1->SetColumnWidth(0, 135);
    StringGrid1->SetColumnWidth(1, 110);
    StringGrid1->SetFont(PointFont("Arial", 8));
    // The list is rebuilt on every change of the date; typing into it would be lost.
    StringGrid1->SetOptions(StringGrid1->Options() & ~ui::TGridOptions(ui::goEditing));

    PanelLeft = new ui::TPanel(page);
    PanelLeft->SetName(QStringLiteral("PanelLeft"));
    PanelLeft->SetAlign(ui::alClient);
    PanelLeft->SetBevelOuter(ui::bvNone);

    PanelLeftTop = new ui::TPanel(PanelLeft);
    PanelLeftTop->SetName(QStringLiteral("PanelLeftTop"));
    PanelLeftTop->SetHeight(24);
    PanelLeftTop->SetAlign(ui::alTop);
    PanelLeftTop->SetAlignment(ui::taLeftJustify);
    PanelLeftTop->SetCaption(QStringLiteral(" Reminders"));

    DBMemo1 = new ui::TDBMemo(PanelLeft);
    DBMemo1->SetName(QStringLiteral("DBMemo1"));
    DBMemo1->SetAccessibleName(QStringLiteral("Reminders"));
    DBMemo1->SetAlign(ui::alClient);
    DBMemo1->SetFont(PointFont("QuickType Mono", 8));
    DBMemo1->SetScrollBars(ui::ssVertical);
    DBMemo1->SetDataSource(&DataSource3);
    DBMemo1->SetDataField(QStringLiteral("Reminders"));
}
