// The Organizations page's design: the organization combo and outline on the left, the selected
// position's group, title, holder and term on the right over the command buttons or, while a
// position is being added, its OK and Cancel. Also the Members page's Positions Held area.
#include "KeyedRecords.h"
#include "Menu.h"
#include "MenuDesignGroupPages.h"

#include "rtl/Exceptions.h"
#include "ui/TBitBtn.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TCustomOutline.h"
#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBLookupCombo.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

namespace {

using Handler = void (TFVestrio::*)(ui::TObject*);

// Makes a button of the standard 89 by 25 size. The form and the member pointer are copied into
// the click lambda, so the form has to outlive the button. A null handler leaves OnClick unset,
// since calling through a null member pointer is undefined.
ui::TButton* MakeButton(TFVestrio* form, ui::TWinControl* parent, const char* name,
                        const char* caption, int left, int top, Handler handler)
{
    auto* button = new ui::TButton(parent);
    button->SetName(QString::fromLatin1(name));
    button->SetCaption(QString::fromLatin1(caption));
    button->SetBounds(left, top, 89, 25);
    if (handler)
        button->OnClick = [form, handler](ui::TObject* sender) { (form->*handler)(sender); };
    return button;
}

} // namespace

// Lays out a tree side and a detail side. The combo and the outline forward to the form's
// handlers, while the edits on the right show the current record of DataSource4. The panels come
// first because the controls, and the edit lambda below, take them as parents.
void TFVestrio::CreateOrganizationsPage()
{
    using namespace pagedesign;
    ui::TTabPage* page = TabbedNotebook1->Page(4);

    // The right panel takes its 217 pixels first, and the left one, aligned to the client area
    // with size 0, fills what remains.
    PanelOrgRight = pagedesign::MakePanel(page, "PanelOrgRight", ui::alRight, 217, "Position");
    PanelOrgLeft =
        pagedesign::MakePanel(page, "PanelOrgLeft", ui::alClient, 0, "Organization tree");
    PanelOrgTop =
        pagedesign::MakePanel(PanelOrgLeft, "PanelOrgTop", ui::alTop, 41, "Find organization");

    auto* orgLabel = MakeLabel(PanelOrgTop, "LabelOrg", "Organization: ", 8, 14);
    // Widened from the helper's 70: the label now ends at 80, just short of the combo at 84.
    orgLabel->SetWidth(72);
    ComboBoxOrg = new ui::TComboBox(PanelOrgTop);
    ComboBoxOrg->SetName(QStringLiteral("ComboBoxOrg"));
    ComboBoxOrg->SetBounds(84, 10, 129, 21);
    ComboBoxOrg->OnChange = [this](ui::TObject* sender) { ComboBoxOrgChange(sender); };
    orgLabel->SetFocusControl(ComboBoxOrg);

    Outline1 = new ui::TCustomOutline(PanelOrgLeft);
    Outline1->SetName(QStringLiteral("Outline1"));
    Outline1->SetAccessibleName(QStringLiteral("Organizations and positions"));
    Outline1->SetAlign(ui::alClient);
    Outline1->OnClick = [this](ui::TObject* sender) { Outline1Click(sender); };

    // Makes a label and its edit as one row, the label 3 pixels lower to centre it on the edit.
    // PanelOrgRight is read when the lambda is called, so it must be set by then.
    auto edit = [this](const char* name, const char* caption, const char* field, int top) {
        auto* label = MakeLabel(PanelOrgRight, nullptr, caption, 8, top + 3);
        ui::TDBEdit* e = MakeFieldEdit(PanelOrgRight, name, &DataSource4, field, 80, top, 121);
        label->SetFocusControl(e);
        return e;
    };
    DBEditGroup2 = edit("DBEditGroup2", "Group:", "Group", 12);
    // The group is shown with the position but cannot be typed over here.
    DBEditGroup2->SetReadOnly(true);
    DBEditTitle2 = edit("DBEditTitle2", "Title:", "Title", 40);
    auto* nameLabel = MakeLabel(PanelOrgRight, nullptr, "Name:", 8, 71);
    DBLookupName = new ui::TDBLookupCombo(PanelOrgRight);
    DBLookupName->SetName(QStringLiteral("DBLookupName"));
    DBLookupName->SetBounds(80, 68, 121, 21);
    // Only the source of the choices is set here, the people's full names; unlike the edits around
    // it, the control is given no field of DataSource4.
    DBLookupName->SetLookupSource(&DataSource2);
    DBLookupName->SetLookupField(QStringLiteral("FullName"));
    // The key is passed on by reference, so DBLookupNameKeyUp can change it for the caller.
    DBLookupName->OnKeyUp = [this](ui::TObject* sender, int& key, ui::TShiftState shift) {
        DBLookupNameKeyUp(sender, key, shift);
    };
    // Records that the holder was changed in this control. The flag is only set here, so clearing
    // it is up to other code of the form.
    DBLookupName->OnChange = [this](ui::TObject*) { HolderChosen = true; };
    nameLabel->SetFocusControl(DBLookupName);
    DBEdit2 = edit("DBEdit2", "Since:", "Since", 96);
    DBEdit3 = edit("DBEdit3", "Until:", "Until", 124);

    PanelOrgBtns =
        pagedesign::MakePanel(PanelOrgRight, "PanelOrgBtns", ui::alBottom, 82, "Position commands");
    ButtonAdd =
        MakeButton(this, PanelOrgBtns, "ButtonAdd", "Add", 12, 8, &TFVestrio::ButtonAddClick);
    ButtonUpdate = MakeButton(this, PanelOrgBtns, "ButtonUpdate", "Update", 112, 8,
                              &TFVestrio::ButtonUpdateClick);
    ButtonAddChild = MakeButton(this, PanelOrgBtns, "ButtonAddChild", "Add Child", 12, 42,
                                &TFVestrio::ButtonAddChildClick);
    ButtonDel =
        MakeButton(this, PanelOrgBtns, "ButtonDel", "Remove", 112, 42, &TFVestrio::ButtonDelClick);
    ButtonSave =
        MakeButton(this, PanelOrgBtns, "ButtonSave", "Save", 112, 56, &TFVestrio::ButtonSaveClick);
    // Save shares its left edge with Remove and overlaps it, 56 lying between 42 and 67, so it
    // starts hidden.
    ButtonSave->SetVisible(false);

    // Docked to the same edge as the command panel. With this one hidden at the end of the set-up,
    // the commands alone hold the bottom.
    PanelOrgAdd =
        pagedesign::MakePanel(PanelOrgRight, "PanelOrgAdd", ui::alBottom, 65, "Add Position");
    MakeLabel(PanelOrgAdd, "LabelAddPosition", "Add Position", 12, 6)->SetWidth(120);
    auto bitButton = [this](const char* name, ui::TBitBtnKind kind, int left, Handler handler) {
        auto* button = new ui::TBitBtn(PanelOrgAdd);
        button->SetName(QString::fromLatin1(name));
        button->SetKind(kind);
        // The main window is never modal: the button only runs its handler.
        button->SetModalResult(ui::mrNone);
        // Lefts of 12 and 112 line up with the command buttons: the first ends at 101 and the
        // second at 201, inside the panel's 217.
        button->SetBounds(left, 28, 89, 27);
        button->OnClick = [this, handler](ui::TObject* sender) { (this->*handler)(sender); };
        return button;
    };
    BAddOrgOK = bitButton("BAddOrgOK", ui::bkOK, 12, &TFVestrio::BAddOrgOKClick);
    BAddOrgCancel = bitButton("BAddOrgCancel", ui::bkCancel, 112, &TFVestrio::BAddOrgCancelClick);
    PanelOrgAdd->SetVisible(false);
}

// Fills PanelPositions, which CreateMembersPage makes, so that method has to run first. Besides
// the controls it attaches the dataset events that concern people and their positions.
void TFVestrio::CreatePositionsPanel()
{
    using namespace pagedesign;
    PanelPositionsTop =
        pagedesign::MakePanel(PanelPositions, "PanelPositionsTop", ui::alTop, 18, "Positions Held");
    MakeLabel(PanelPositionsTop, "LabelPositions", "Positions Held", 4, 2)->SetWidth(100);
    BPositionNew = MakeButton(this, PanelPositionsTop, "BPositionNew", "New", 120, 0, nullptr);
    // Replaces the helper's 89 by 25 size, which is too high for the 18-pixel strip.
    BPositionNew->SetBounds(120, 0, 50, 18);
    BPositionNew->SetEnabled(false);
    Button1 = MakeButton(this, PanelPositionsTop, "Button1", "Delete", 172, 0, nullptr);
    Button1->SetBounds(172, 0, 50, 18);
    Button1->SetEnabled(false);

    DBGPositions = new ui::TDBGrid(PanelPositions);
    DBGPositions->SetName(QStringLiteral("DBGPositions"));
    DBGPositions->SetAccessibleName(QStringLiteral("Positions held by the member"));
    DBGPositions->SetAlign(ui::alClient);
    // The same source as the edits on the Organizations page, so both pages follow one current
    // position record.
    DBGPositions->SetDataSource(&DataSource4);

    // Both hooks run before the record is removed, while its fields can still be read.
    Table4.BeforeDelete = [this](db::TDataset& d) { Table4BeforeDelete(d); };
    Table2.BeforeDelete = [this](db::TDataset& d) { Table2BeforeDelete(d); };
    // Lets positions follow a person whose name changes: MoveHolder gets the old and the new name,
    // limited to the household given by the key.
    RenamedPerson.OnRenamed = [this](const HouseholdKey& household, const QString& from,
                                     const QString& to) {
        KeyedRecords(Table4, household).MoveHolder(from, to);
        // The move is made whether or not the table is open; only an open one has rows on show
        // that need reading again.
        if (Table4.Active())
            Table4.Refresh();
    };
}
