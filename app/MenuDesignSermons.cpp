// The Sermons page's design: on the right the navigator, the month and year selectors with
// their calendar and the outline buttons; on the left the sermon's title, scripture, date and
// file name over the outline editor (or, switched, the text memo).
#include "Menu.h"
#include "MenuDesignGroupPages.h"

#include "rtl/TStrings.h"
#include "ui/TButton.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TCustomOutline.h"
#include "ui/TDBEdit.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TEdit.h"
#include "ui/TFindDialog.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TSpeedButton.h"
#include "ui/TSpinEdit.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

namespace {

using Handler = void (TFVestrio::*)(ui::TObject*);

} // namespace

// Creates the controls of one notebook page, places them and connects their events to the form's
// handlers. A panel comes before the controls on it, because they take it in their constructors.
// The navigator, the field edits and the hidden number text share DataSource5, so they all work on
// the same current record. TabbedNotebook1 must already have its pages, and a second call would
// build a second set of controls and overwrite the pointers to the first.
void TFVestrio::CreateSermonsPage()
{
    using namespace pagedesign;
    ui::TTabPage* page = TabbedNotebook1->Page(5);
    // Handler and form pointer are captured by value, so the closure stays valid after this method
    // returns. The form itself must outlive any control that can still fire the event.
    const auto bind = [this](Handler handler) {
        return [this, handler](ui::TObject* sender) { (this->*handler)(sender); };
    };

    // The navigator fills the width of 200; the calendar and the right-hand buttons end at 196 (4
    // + 192 and 104 + 92).
    PanelSermonRight = pagedesign::MakePanel(page, "PanelSermonRight", ui::alRight, 200);
    PanelSermonRight->SetAccessibleName(QStringLiteral("Sermon of a date"));
    DBNavigator3 = new ui::TDBNavigator(PanelSermonRight);
    DBNavigator3->SetName(QStringLiteral("DBNavigator3"));
    DBNavigator3->SetAccessibleName(QStringLiteral("Sermons"));
    DBNavigator3->SetBounds(0, 6, 200, 25);
    DBNavigator3->SetDataSource(&DataSource5);

    ComboBox2 = new ui::TComboBox(PanelSermonRight);
    ComboBox2->SetName(QStringLiteral("ComboBox2"));
    ComboBox2->SetAccessibleName(QStringLiteral("Sermon month"));
    ComboBox2->SetStyle(ui::csDropDownList);
    ComboBox2->SetBounds(4, 38, 110, 20);
    // The order gives the list index: January is 0 and December 11, one less than the usual month
    // number.
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"})
        ComboBox2->Items().AppendString(QString::fromLatin1(month));
    ComboBox2->SetSelectedIndex(-1);
    // Connected after the list is filled and the selection cleared, so neither step can call the
    // handler while the page is half built.
    ComboBox2->OnChange = bind(&TFVestrio::ComboBox2Change);
    SpinEdit2 = new ui::TSpinEdit(PanelSermonRight);
    SpinEdit2->SetName(QStringLiteral("SpinEdit2"));
    SpinEdit2->SetAccessibleName(QStringLiteral("Sermon year"));
    SpinEdit2->SetBounds(120, 38, 76, 22);
    // The year cannot be typed, just stepped. Equal bounds, as in the VCL's spin edit, mean no
    // limit rather than a year pinned to 0.
    SpinEdit2->SetEditorEnabled(false);
    SpinEdit2->SetMinValue(0);
    SpinEdit2->SetMaxValue(0);
    SpinEdit2->OnChange = bind(&TFVestrio::SpinEdit2Change);
    Calendar2 = new ui::TCalendar(PanelSermonRight);
    Calendar2->SetName(QStringLiteral("Calendar2"));
    Calendar2->SetAccessibleName(QStringLiteral("Sermon calendar"));
    Calendar2->SetBounds(4, 66, 192, 112);
    Calendar2->SetStartOfWeek(0);
    Calendar2->OnChange = bind(&TFVestrio::Calendar2Change);
    Calendar2->OnDblClick = bind(&TFVestrio::Calendar2DblClick);

    // Captures by reference, which is fine because it is called within this method alone; the
    // click closure it stores comes from bind and holds copies.
    const auto button = [&](const char* name, const char* caption, int left, int top, Handler h) {
        auto* b = new ui::TButton(PanelSermonRight);
        b->SetName(QString::fromLatin1(name));
        b->SetCaption(QString::fromLatin1(caption));
        b->SetBounds(left, top, 92, 25);
        b->OnClick = bind(h);
        return b;
    };
    BPoint = button("BPoint", "New Point", 4, 186, &TFVestrio::BPointClick);
    // Enter in the edit line adds the next point.
    BPoint->SetDefault(true);
    BSubPoint = button("BSubPoint", "Sub-Point", 104, 186, &TFVestrio::BSubPointClick);
    BRemove = button("BRemove", "Remove", 4, 216, &TFVestrio::BRemoveClick);
    BSave = button("BSave", "Save", 104, 216, &TFVestrio::BSaveClick);

    // Takes the room the right panel leaves, so the size of 0 has no effect.
    PanelSermonLeft = pagedesign::MakePanel(page, "PanelSermonLeft", ui::alClient, 0);
    PanelSermonLeft->SetAccessibleName(QStringLiteral("Sermon"));
    PanelSermonTop = pagedesign::MakePanel(PanelSermonLeft, "PanelSermonTop", ui::alTop, 118);
    // The label spans 6 to 62 and the edit starts at 64. The field name must match a column of the
    // DataSource5 table, since it is passed as plain text that the compiler cannot check.
    const auto edit = [&](const char* name, const char* caption, const char* field, int top,
                          int width) {
        auto* label = MakeLabel(PanelSermonTop, nullptr, caption, 6, top + 3);
        label->SetWidth(56);
        ui::TDBEdit* e = MakeFieldEdit(PanelSermonTop, name, &DataSource5, field, 64, top, width);
        label->SetFocusControl(e);
        return e;
    };
    const auto speed = [&](const char* name, const char* caption, int left, int top,
                           const char* hint, Handler h) {
        auto* b = new ui::TSpeedButton(PanelSermonTop);
        b->SetName(QString::fromLatin1(name));
        b->SetCaption(QString::fromLatin1(caption));
        b->SetHint(QString::fromLatin1(hint));
        b->SetBounds(left, top, 52, 22);
        // A null handler is left unconnected. Once wrapped by bind it would look like a valid
        // callable, and a click would then call through a null member pointer.
        if (h)
            b->OnClick = bind(h);
        return b;
    };
    DBEdit4 = edit("DBEdit4", "Title", "Title", 4, 150);
    // The title edit ends at 64 + 150 = 214, so the button at 218 leaves a gap of 4; widening the
    // edit means moving the button.
    SBFindTitle =
        speed("SBFindTitle", "Find", 218, 3, "Find  Sermon by Title", &TFVestrio::SBFindTitleClick);
    SBFindTitle->SetAccessibleName(QStringLiteral("Find sermon by title"));
    DBEdit6 = edit("DBEdit6", "Scripture", "Scripture", 30, 150);
    SBFindScripture = speed("SBFindScripture", "Find", 218, 29, "Find  Sermon by Scripture",
                            &TFVestrio::SBFindScriptureClick);
    SBFindScripture->SetAccessibleName(QStringLiteral("Find sermon by scripture"));
    DBEdit5 = edit("DBEdit5", "Date", "Date", 56, 80);
    // The field called Outline holds the sermon's file name, not the outline's text.
    DBFileName = edit("DBFileName", "File Name:", "Outline", 82, 80);
    DBFileName->SetMaxLength(8);
    DBFileName->SetHint(QStringLiteral("Enter Sermon File Name"));
    SBText = speed("SBText", "Text", 150, 81, "Edit Sermon Text", &TFVestrio::SBTextClick);
    SBText->SetShowHint(false);
    SBPrintSermon = speed("SBPrintSermon", "Print", 206, 81, "Print Sermon Outline", nullptr);
    DBSermonNumber = new ui::TDBText(PanelSermonTop);
    DBSermonNumber->SetName(QStringLiteral("DBSermonNumber"));
    DBSermonNumber->SetBounds(240, 56, 30, 16);
    DBSermonNumber->SetDataSource(&DataSource5);
    DBSermonNumber->SetDataField(QStringLiteral("Number"));
    // Bound to the current record's Number but kept out of sight.
    DBSermonNumber->SetVisible(false);
    // Names the editor shown at first: the outline is visible and the memo starts hidden, so
    // caption and visibility must change together.
    LabelText = MakeLabel(PanelSermonTop, "LabelText", "Outline", 6, 104);

    PanelSermonLB = pagedesign::MakePanel(PanelSermonLeft, "PanelSermonLB", ui::alBottom, 26);
    PanelSermonLB->SetAccessibleName(QStringLiteral("Point"));
    EditSermon = new ui::TEdit(PanelSermonLB);
    EditSermon->SetName(QStringLiteral("EditSermon"));
    EditSermon->SetAccessibleName(QStringLiteral("Point text"));
    EditSermon->SetAlign(ui::alClient);
    EditSermon->OnChange = bind(&TFVestrio::EditSermonChange);
    OutlineSermon = new ui::TCustomOutline(PanelSermonLeft);
    OutlineSermon->SetName(QStringLiteral("OutlineSermon"));
    OutlineSermon->SetAccessibleName(QStringLiteral("Sermon outline"));
    OutlineSermon->SetAlign(ui::alClient);
    // The literal is one backslash, escaped. In the VCL's outline this separator joins the texts
    // of an item and its ancestors into a full path.
    OutlineSermon->SetItemSeparator(QStringLiteral("\\"));
    OutlineSermon->OnClick = bind(&TFVestrio::OutlineSermonClick);
    OutlineSermon->OnDblClick = bind(&TFVestrio::OutlineSermonDblClick);
    MemoSermon = new ui::TMemo(PanelSermonLeft);
    MemoSermon->SetName(QStringLiteral("MemoSermon"));
    MemoSermon->SetAccessibleName(QStringLiteral("Sermon text"));
    MemoSermon->SetScrollBars(ui::ssBoth);
    MemoSermon->SetWordWrap(true);
    MemoSermon->SetText(QStringLiteral("MemoSermon"));
    MemoSermon->SetVisible(false);

    // A dropped insert shows the sermon before it again, without reading it.
    SermonEditing.OnEditEnded = [this](db::TDataSetState ended) {
        // The state passed in is the one that has ended, so the end of an ordinary edit does
        // nothing here. Active and IsEmpty are tested first, so the number is read from a real
        // record. With LastSermonNumber at 7, landing on sermon 6 shows it again, while landing on
        // 7 leaves the page alone.
        if (ended == db::dsInsert && Table5.Active() && !Table5.IsEmpty()
            && Table5Number.IntegerValue() != LastSermonNumber)
            ShowSermonRead(true);
    };

    // Written out because bind makes closures that take the sender alone. canClose is passed on by
    // reference, so the answer FormCloseQuery sets reaches the caller.
    OnCloseQuery = [this](ui::TObject* sender, bool& canClose) {
        FormCloseQuery(sender, canClose);
    };

    FindDialog2 = new ui::TFindDialog(this);
    FindDialog2->SetName(QStringLiteral("FindDialog2"));
    // The search direction is fixed to down here, and the match-case, direction and whole-word
    // choices are disabled, so the user supplies just the text.
    FindDialog2->SetOptions(ui::TFindOptions(ui::frDown) | ui::frDisableMatchCase
                            | ui::frDisableUpDown | ui::frDisableWholeWord);
    FindDialog2->OnFind = bind(&TFVestrio::FindDialog2Find);
}
