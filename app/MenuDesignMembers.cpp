// The Members page's upper part: a household of the members' range (navigator, address and
// phone on the households), the last name, and the member chosen in the read-only list with
// the date and way of joining, class, envelope number and notes. The lower panel holds the list
// and, beside it, the panel of the positions the member holds.
#include "Menu.h"
#include "MenuDesignGroupPages.h"

#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBMemo.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

namespace {

ui::TDBEdit* MakeMemberEdit(ui::TWinControl* parent, const char* name, const char* caption,
                            db::TDataSource* source, const char* field, int top, int width)
{
    auto* label = pagedesign::MakeLabel(parent, nullptr, caption, 272, top + 3);
    ui::TDBEdit* edit = pagedesign::MakeFieldEdit(parent, name, source, field, 350, top, width);
    label->SetFocusControl(edit);
    return edit;
}

} // namespace

void TFVestrio::CreateMembersPage()
{
    using namespace pagedesign;
    ui::TTabPage* page = TabbedNotebook1->Page(notebook::Members);

    PanelMembers1 = new ui::TPanel(page);
    PanelMembers1->SetName(QStringLiteral("PanelMembers1"));
    PanelMembers1->SetAccessibleName(QStringLiteral("Member"));
    PanelMembers1->SetHeight(AddressTop + 3 * RowHeight + 72);
    PanelMembers1->SetAlign(ui::alTop);
    PanelMembers1->SetBevelOuter(ui::bvNone);

    DBNavigator2 = MakeGroupNavigator(PanelMembers1, "DBNavigator2", &DataSource1, "Members");
    DBMLastName = MakeFamilyName(PanelMembers1, "DBMLastName", &DataSource2);

    const HouseholdEdits household =
        MakeHouseholdEdits(PanelMembers1, "DBM", &DataSource1, AddressTop);
    DBMAddress = household.Address;
    DBMCity = household.City;
    DBMState = household.State;
    DBMZip = household.Zip;
    DBMPhone = household.Phone;

    DBMDateJoined = MakeMemberEdit(PanelMembers1, "DBMDateJoined", "Date &Joined", &DataSource2,
                                   "DATE JOINED", AddressTop, 80);
    DBMHowJoined = MakeMemberEdit(PanelMembers1, "DBMHowJoined", "&How Joined", &DataSource2,
                                  "HOW JOINED", AddressTop + RowHeight, 96);
    DBMClass = MakeMemberEdit(PanelMembers1, "DBMClass", "C&lass", &DataSource2, "CLASS",
                              AddressTop + 2 * RowHeight, 96);
    DBMEnvelope = MakeMemberEdit(PanelMembers1, "DBMEnvelope", "&Envelope No.", &DataSource2,
                                 "Member No", AddressTop + 3 * RowHeight, 64);

    // The member's notes under the household's phone.
    const int notesTop = AddressTop + 3 * RowHeight + 16;
    auto* notesLabel = MakeLabel(PanelMembers1, "LabelMNotes", "N&otes", 8, notesTop - 16);
    DBMNotes = new ui::TDBMemo(PanelMembers1);
    DBMNotes->SetName(QStringLiteral("DBMNotes"));
    DBMNotes->SetAccessibleName(QStringLiteral("Member notes"));
    DBMNotes->SetBounds(8, notesTop, 256, 48);
    DBMNotes->SetDataSource(&DataSource2);
    DBMNotes->SetDataField(QStringLiteral("NOTES"));
    notesLabel->SetFocusControl(DBMNotes);

    PanelMembers2 = new ui::TPanel(page);
    PanelMembers2->SetName(QStringLiteral("PanelMembers2"));
    PanelMembers2->SetAccessibleName(QStringLiteral("Members and positions"));
    PanelMembers2->SetAlign(ui::alClient);
    PanelMembers2->SetBevelOuter(ui::bvNone);

    // Members are chosen here, not edited: their names are the Address Book's.
    DBMGrid = new ui::TDBGrid(PanelMembers2);
    DBMGrid->SetName(QStringLiteral("DBMGrid"));
    DBMGrid->SetAccessibleName(QStringLiteral("Members of the household"));
    DBMGrid->SetWidth(128);
    DBMGrid->SetAlign(ui::alLeft);
    DBMGrid->SetReadOnly(true);
    DBMGrid->SetDataSource(&DataSource2);

    PanelPositions = new ui::TPanel(PanelMembers2);
    PanelPositions->SetName(QStringLiteral("PanelPositions"));
    PanelPositions->SetAccessibleName(QStringLiteral("Positions Held"));
    PanelPositions->SetAlign(ui::alClient);
    PanelPositions->SetBevelOuter(ui::bvNone);
}
