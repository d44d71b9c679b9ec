// The pages that show one group of households: the building blocks the Prospects and Members
// pages share, and the Prospects page itself.
#include "MenuDesignGroupPages.h"

#include "Menu.h"

#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBMemo.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

namespace pagedesign {

// Makes the controls that pages about one group of households have in common, and lays out one
// such page from them. A helper constructs its control under the given parent, sets name, place
// and data binding, and returns the pointer for the caller to keep or adjust. On the page built
// here the navigator, the household edits and the notes share DataSource1, so moving the navigator
// changes what they show; the last name and the grid use DataSource2. Vertical positions are
// counted in rows from AddressTop.
ui::TPanel* MakePanel(ui::TWinControl* parent, const char* name, ui::TAlign align, int size,
                      const char* accessibleName)
{
    auto* panel = new ui::TPanel(parent);
    panel->SetName(QString::fromLatin1(name));
    if (accessibleName)
        panel->SetAccessibleName(QString::fromLatin1(accessibleName));
    // Only the dimension across the docked side matters, as alignment sets the other one. A caller
    // filling the rest passes 0, which becomes a height that the client alignment then replaces.
    if (align == ui::alLeft || align == ui::alRight)
        panel->SetWidth(size);
    else
        panel->SetHeight(size);
    panel->SetAlign(align);
    panel->SetBevelOuter(ui::bvNone);
    return panel;
}

ui::TLabel* MakeLabel(ui::TWinControl* parent, const char* name, const char* caption, int left,
                      int top)
{
    auto* label = new ui::TLabel(parent);
    if (name)
        label->SetName(QString::fromLatin1(name));
    label->SetCaption(QString::fromLatin1(caption));
    // The size is the same for every caption, so callers with a longer or wider text set the width
    // afterwards, as the Organizations page does with 72, 100 and 120.
    label->SetBounds(left, top, 70, 13);
    return label;
}

// Sets no accessible name: callers tie a label to the returned edit with SetFocusControl instead.
ui::TDBEdit* MakeFieldEdit(ui::TWinControl* parent, const char* name, db::TDataSource* source,
                           const char* field, int left, int top, int width)
{
    auto* edit = new ui::TDBEdit(parent);
    edit->SetName(QString::fromLatin1(name));
    edit->SetBounds(left, top, width, 20);
    edit->SetDataSource(source);
    edit->SetDataField(QString::fromLatin1(field));
    return edit;
}

ui::TDBNavigator* MakeGroupNavigator(ui::TWinControl* parent, const char* name,
                                     db::TDataSource* households, const char* group)
{
    auto* navigator = new ui::TDBNavigator(parent);
    navigator->SetName(QString::fromLatin1(name));
    // The group is used for this spoken name only, so "Members" gives "Members households". It
    // does not limit the records; that depends on the data source passed in.
    navigator->SetAccessibleName(QString::fromLatin1(group) + QStringLiteral(" households"));
    navigator->SetBounds(8, 6, 100, 25);
    // Movement buttons only, so households cannot be inserted or deleted from here. Four buttons
    // on 100 pixels are 25 wide each, as wide as they are high.
    navigator->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    navigator->SetFlat(true);
    navigator->SetDataSource(households);
    return navigator;
}

ui::TDBText* MakeFamilyName(ui::TWinControl* parent, const char* name, db::TDataSource* people)
{
    auto* text = new ui::TDBText(parent);
    text->SetName(QString::fromLatin1(name));
    text->SetAccessibleName(QStringLiteral("Last name"));
    text->SetBounds(120, 8, 144, 20);
    // Replaces the whole font, so face, size and style do not depend on what the parent uses.
    text->Font() = ui::TFont(QStringLiteral("Arial"), 16, ui::fsBold);
    text->SetDataSource(people);
    text->SetDataField(QStringLiteral("LAST NAME"));
    return text;
}

HouseholdEdits MakeHouseholdEdits(ui::TWinControl* parent, const char* prefix,
                                  db::TDataSource* households, int top)
{
    const QString p = QString::fromLatin1(prefix);
    // The suffix serves twice: with prefix "DBP" the suffix "City" gives the name DBPCity, and
    // alone it is the accessible name. Capturing by reference is fine because the lambda is not
    // kept beyond this call.
    auto edit = [&](const char* suffix, const char* field, int left, int row, int width) {
        auto* e = new ui::TDBEdit(parent);
        e->SetName(p + QString::fromLatin1(suffix));
        e->SetAccessibleName(QString::fromLatin1(suffix));
        e->SetBounds(left, top + row * RowHeight, width, 20);
        e->SetDataSource(households);
        e->SetDataField(QString::fromLatin1(field));
        return e;
    };
    HouseholdEdits edits{};
    edits.Address = edit("Address", "ADDRESS", 64, 0, 200);
    // City, state and ZIP share the second row with gaps of 4 pixels: 64 + 108 = 172, 176 + 28 =
    // 204, and 208 + 56 = 264, which is also the right edge of the address.
    edits.City = edit("City", "CITY", 64, 1, 108);
    edits.State = edit("State", "STATE", 176, 1, 28);
    edits.Zip = edit("Zip", "ZIP", 208, 1, 56);
    edits.Phone = edit("Phone", "PHONE (Home)", 64, 2, 96);
    edits.Zip->SetAccessibleName(QStringLiteral("ZIP"));

    // A label names its edit for screen readers too.
    const struct {
        const char* caption;
        ui::TDBEdit* buddy;
        int row;
    } labels[] = {
        {"&Address", edits.Address, 0}, {"&City", edits.City, 1}, {"Pho&ne", edits.Phone, 2}};
    // State and ZIP get no label and rely on their accessible names. The 3 pixels added centre a
    // 13-pixel label on a 20-pixel edit.
    for (const auto& l : labels)
        MakeLabel(parent, nullptr, l.caption, 8, top + l.row * RowHeight + 3)
            ->SetFocusControl(l.buddy);
    return edits;
}

} // namespace pagedesign

// The Prospects page: a household of the prospects' range (navigator, address, phone and notes
// on the households) with the last name and the people of that household. The page change
// limits the households to the group "Prospect" and shows the people's first names and dates
// of last contact.
void TFVestrio::CreateProspectsPage()
{
    using namespace pagedesign;
    ui::TTabPage* page = TabbedNotebook1->Page(notebook::Prospects);

    DBNavigator1 = MakeGroupNavigator(page, "DBNavigator1", &DataSource1, "Prospects");
    DBPLastName = MakeFamilyName(page, "DBPLastName", &DataSource2);

    const HouseholdEdits household = MakeHouseholdEdits(page, "DBP", &DataSource1, AddressTop);
    DBPAddress = household.Address;
    DBPCity = household.City;
    DBPState = household.State;
    DBPZip = household.Zip;
    DBPPhone = household.Phone;

    // Gives 36 + 4 * 24 + 20 = 152, so the label stands at 136 and the memo ends at 248.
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
    // Starts 8 pixels right of the edits, which end at 264, and level with the address row.
    DBPGrid->SetBounds(272, AddressTop, 200, 198);
    DBPGrid->SetDataSource(&DataSource2);
}
