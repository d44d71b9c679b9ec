// The Address Book page's design: the households' navigator with the Find and Dial buttons and
// the status line; the household's edits, group and notes; the family grid; the letter tabs
// along the bottom edge; and the modeless find dialog, in which only the text can be changed.
#include "Menu.h"

#include "rtl/TStrings.h"
#include "ui/TDBComboBox.h"
#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBMemo.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TFindDialog.h"
#include "ui/TLabel.h"
#include "ui/TSpeedButton.h"
#include "ui/TTabPage.h"
#include "ui/TTabSet.h"
#include "ui/TTabbedNotebook.h"

namespace {

// Lays out the Address Book page on a fixed pixel grid of two label-and-edit columns, with the
// family grid and notes below. The small helpers place and bind one control each, and
// CreateAddressBookPage calls them in reading order. Household controls share DataSource1, so
// moving its record refreshes them together, while the family grid follows DataSource2.
// CreateNotebook must have added the pages first. No data is read here, since the tables are
// opened later.
constexpr int RowHeight = 24;
// Leaves 7 pixels below the navigator and the buttons, which run from 6 to 31.
constexpr int FirstRow = 38;
// Labels and edits of the left and the right column.
constexpr int LeftLabel = 8;
// Labels are 70 wide, so a left label ends at 78, 8 pixels before its edit.
constexpr int LeftEdit = 86;
constexpr int RightLabel = 282;
constexpr int RightEdit = 362;
// Below the five edit rows: 38 + 5 * 24 + 4 = 162, while the ZIP edit in the last row ends at 154.
constexpr int FamilyTop = FirstRow + 5 * RowHeight + 4;

// Rows count from 0, so row 3 starts at 38 + 3 * 24 = 110.
int RowTop(int row)
{
    return FirstRow + row * RowHeight;
}

// Takes the top of the control, not of the text: the 3 added pixels centre a 13-pixel label on a
// 20-pixel edit. The buddy must already exist, so callers make the control first.
ui::TLabel* MakeLabel(ui::TWinControl* parent, const char* caption, int left, int top,
                      ui::TWinControl* buddy)
{
    auto* label = new ui::TLabel(parent);
    label->SetCaption(QString::fromLatin1(caption));
    label->SetBounds(left, top + 3, 70, 13);
    label->SetFocusControl(buddy);
    return label;
}

// Field and caption are separate because they can differ: the field MAIL NAME is labelled MAIL
// NAME(S). The field must be spelled as in the table, while the caption is free to change.
ui::TDBEdit* MakeEdit(ui::TWinControl* parent, const char* name, db::TDataSource* households,
                      const char* field, const char* caption, int labelLeft, int left, int row,
                      int width)
{
    auto* edit = new ui::TDBEdit(parent);
    edit->SetName(QString::fromLatin1(name));
    edit->SetBounds(left, RowTop(row), width, 20);
    edit->SetDataSource(households);
    edit->SetDataField(QString::fromLatin1(field));
    MakeLabel(parent, caption, labelLeft, RowTop(row), edit);
    return edit;
}

// Binds no click handler; the caller sets OnClick on the returned button.
ui::TSpeedButton* MakeButton(ui::TWinControl* parent, const char* name, int left,
                             ui::TBuiltInPicture picture, const char* hint)
{
    auto* button = new ui::TSpeedButton(parent);
    button->SetName(QString::fromLatin1(name));
    button->SetBounds(left, 6, 25, 25);
    button->SetGlyph(ui::TBitmap::BuiltIn(picture));
    button->SetHint(QString::fromLatin1(hint));
    return button;
}

// An invisible text bound to NAME INDEX, so it follows the current record of its source without
// showing the number to the user.
ui::TDBText* MakeHiddenNumber(ui::TWinControl* parent, const char* name, db::TDataSource* source,
                              int left, int top)
{
    auto* text = new ui::TDBText(parent);
    text->SetName(QString::fromLatin1(name));
    text->SetBounds(left, top, 30, 13);
    text->SetDataSource(source);
    text->SetDataField(QStringLiteral("NAME INDEX"));
    text->SetVisible(false);
    return text;
}

} // namespace

void TFVestrio::CreateAddressBookPage()
{
    ui::TTabPage* page = TabbedNotebook1->Page(notebook::AddressBook);

    DBNavigator = new ui::TDBNavigator(page);
    DBNavigator->SetName(QStringLiteral("DBNavigator"));
    DBNavigator->SetAccessibleName(QStringLiteral("Households"));
    DBNavigator->SetBounds(8, 6, 150, 25);
    // Six buttons share the 150 pixels, 25 each. Edit, post, cancel and refresh are left out.
    DBNavigator->SetVisibleButtons(
        {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast, ui::nbInsert, ui::nbDelete});
    DBNavigator->SetFlat(true);
    DBNavigator->SetDataSource(&DataSource1);
    DBNavigator->OnClick = [this](ui::TObject* sender, ui::TNavigateBtn button) {
        DBNavigatorClick(sender, button);
    };

    SBFind = MakeButton(page, "SBFind", 166, ui::TBuiltInPicture::Find, "Find  Name");
    SBFind->OnClick = [this](ui::TObject* sender) { SBFindClick(sender); };
    SBDial = MakeButton(page, "SBDial", 192, ui::TBuiltInPicture::Dial, "Dial Number");
    SBDial->OnClick = [this](ui::TObject* sender) { SBDialClick(sender); };
    StatusLine = new ui::TLabel(page);
    StatusLine->SetName(QStringLiteral("StatusLine"));
    StatusLine->SetAccessibleName(QStringLiteral("Status"));
    // With automatic sizing off, the label keeps its 248 pixels whatever message it holds and ends
    // at 472, level with the notes.
    StatusLine->SetAutoSize(false);
    StatusLine->SetBounds(224, 12, 248, 13);

    db::TDataSource* households = &DataSource1;
    EditLASTNAME = MakeEdit(page, "EditLASTNAME", households, "LAST NAME", "LAST NAME", LeftLabel,
                            LeftEdit, 0, 120);
    DBEdit1 = MakeEdit(page, "DBEdit1", households, "MAIL NAME", "MAIL NAME(S)", LeftLabel,
                       LeftEdit, 1, 184);
    EditADDRESS = MakeEdit(page, "EditADDRESS", households, "ADDRESS", "ADDRESS", LeftLabel,
                           LeftEdit, 2, 184);
    EditCITY = MakeEdit(page, "EditCITY", households, "CITY", "CITY", LeftLabel, LeftEdit, 3, 112);
    // STATE shares row 3 with CITY, so it passes its own columns. CITY ends at 86 + 112 = 198, the
    // label starts at 206, and the edit runs from 242 to 270, short of the right column at 282.
    EditSTATE = MakeEdit(page, "EditSTATE", households, "STATE", "STATE", 206, 242, 3, 28);
    EditZIP = MakeEdit(page, "EditZIP", households, "ZIP", "ZIP", LeftLabel, LeftEdit, 4, 72);
    EditPHONEHome = MakeEdit(page, "EditPHONEHome", households, "PHONE (Home)", "PHONE (H)",
                             RightLabel, RightEdit, 0, 96);
    EditANNIVERSARY = MakeEdit(page, "EditANNIVERSARY", households, "ANNIVERSARY", "ANNIVERSARY",
                               RightLabel, RightEdit, 1, 72);

    DBComboBox1 = new ui::TDBComboBox(page);
    DBComboBox1->SetName(QStringLiteral("DBComboBox1"));
    // A pure drop-down list takes no typed text, so a group can only be picked from GroupEntries.
    DBComboBox1->SetStyle(ui::csDropDownList);
    DBComboBox1->SetBounds(RightEdit, RowTop(2), 100, 20);
    for (const QString& group : GroupEntries)
        DBComboBox1->Items().AppendString(group);
    DBComboBox1->SetHint(QStringLiteral("Select Group for the Family/Household"));
    DBComboBox1->SetDataSource(households);
    DBComboBox1->SetDataField(QStringLiteral("GROUP"));
    MakeLabel(page, "GROUP: ", RightLabel, RowTop(2), DBComboBox1);

    // People fields shown are the page view's choice (first name, birthday, work phone).
    DBGrid1 = new ui::TDBGrid(page);
    DBGrid1->SetName(QStringLiteral("DBGrid1"));
    // Ends at 274, before the notes at 282. Both boxes start at 178 and are 128 high, so they must
    // be resized together.
    DBGrid1->SetBounds(8, FamilyTop + 16, 266, 128);
    DBGrid1->SetDataSource(&DataSource2);
    // Passing FamilyTop - 3 cancels the 3 pixels MakeLabel adds, so the caption sits at 162 to
    // 175, just above the grid.
    MakeLabel(page, "Family Members", 8, FamilyTop - 3, DBGrid1);

    DBMemo2 = new ui::TDBMemo(page);
    DBMemo2->SetName(QStringLiteral("DBMemo2"));
    DBMemo2->SetBounds(RightLabel, FamilyTop + 16, 190, 128);
    DBMemo2->SetScrollBars(ui::ssVertical);
    DBMemo2->SetDataSource(households);
    DBMemo2->SetDataField(QStringLiteral("Notes"));
    MakeLabel(page, "Notes", RightLabel, FamilyTop - 3, DBMemo2);

    // Both hidden texts read NAME INDEX, this one from the current household and DBText4 from the
    // current family member. This one uses the free space after LAST NAME, which ends at 206.
    DBText3 = MakeHiddenNumber(page, "DBText3", households, 214, RowTop(0) + 3);
    DBText4 = MakeHiddenNumber(page, "DBText4", &DataSource2, 240, FamilyTop);

    TabSet1 = new ui::TTabSet(page);
    TabSet1->SetName(QStringLiteral("TabSet1"));
    TabSet1->SetAccessibleName(QStringLiteral("Last name initials"));
    TabSet1->SetHeight(21);
    TabSet1->SetAlign(ui::alBottom);
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        TabSet1->Tabs().AppendString(QString(QChar(letter)));
    // Selected before the handler is bound: the start moves no table.
    TabSet1->SetTabIndex(0);
    // newTab counts from 0 in the order the letters were added, so A is 0 and Z is 25. Another tab
    // put in front would shift that match.
    TabSet1->OnChange = [this](ui::TObject* sender, int newTab, bool& allowChange) {
        TabSet1Change(sender, newTab, allowChange);
    };

    // Owned by the form rather than the page, unlike the controls above.
    FindDialog1 = new ui::TFindDialog(this);
    FindDialog1->SetName(QStringLiteral("FindDialog1"));
    // The first three flags preset a downward search that matches case and whole words. The
    // Disable flags then lock those choices in the dialog, so changing a preset here changes it
    // for the user for good.
    FindDialog1->SetOptions(ui::TFindOptions(ui::frDown) | ui::frMatchCase | ui::frWholeWord
                            | ui::frDisableMatchCase | ui::frDisableUpDown
                            | ui::frDisableWholeWord);
    // Runs on each press of Find Next, since the dialog stays open between searches.
    FindDialog1->OnFind = [this](ui::TObject* sender) { FindDialog1Find(sender); };
}
