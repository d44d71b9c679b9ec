// The Prospects page: a household of the prospects' range (navigator, address, phone and notes
// on the households) with the last name and the people of that household. The page change
// limits the households to the group "Prospect" and shows the people's first names and dates
// of last contact.
#include "Menu.h"
#include "MenuDesignPages.h"

#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBMemo.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TLabel.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

void TFVestrio::CreateProspectsPage()
{
    using namespace pagedesign;
    ui::TTabPage* page = TabbedNotebook1->Page(2);

    DBNavigator1 = MakeGroupNavigator(page, "DBNavigator1", &DataSource1, "Prospects");
    DBPLastName = MakeFamilyName(page, "DBPLastName", &DataSource2);

    const HouseholdEdits household = MakeHouseholdEdits(page, "DBP", &DataSource1, AddressTop);
    DBPAddress = household.Address;
    DBPCity = household.City;
    DBPState = household.State;
    DBPZip = household.Zip;
    DBPPhone = household.Phone;

    const int notesTop = AddressTop + 4 * RowHeight + 20;
    DBPNotes = new ui::TDBMemo(page);
    DBPNotes->SetName(QStringLiteral("DBPNotes"));
    DBPNotes->SetBounds(8, notesTop, 256, 96);
    DBPNotes->SetDataSource(&DataSource1);
    DBPNotes->SetDataField(QStringLiteral("Notes"));
    MakeLabel(page, "LabelPNotes", "N&otes", 8, notesTop - 16)->SetFocusControl(DBPNotes);

    // First names and the date each was last contacted, kept up to date in place.
    DBPGrid = new ui::TDBGrid(page);
    DBPGrid->SetName(QStringLiteral("DBPGrid"));
    DBPGrid->SetAccessibleName(QStringLiteral("Prospects of the household"));
    DBPGrid->SetBounds(272, AddressTop, 200, 198);
    DBPGrid->SetDataSource(&DataSource2);
}
