#pragma once
// Building blocks the pages' designs share: borderless panels and labels; for the Prospects and
// Members pages the navigator over one group's households, the family name, and the
// household's address and phone edits.
#include "db/TDataSource.h"
#include "ui/TWinControl.h"

namespace ui {
class TPanel;
class TDBEdit;
class TDBNavigator;
class TDBText;
class TLabel;
} // namespace ui

namespace pagedesign {

// Where the edits begin, and one row's height.
inline constexpr int AddressTop = 36;
inline constexpr int RowHeight = 24;

struct HouseholdEdits {
    ui::TDBEdit* Address;
    ui::TDBEdit* City;
    ui::TDBEdit* State;
    ui::TDBEdit* Zip;
    ui::TDBEdit* Phone;
};

// A panel without a bevel along one side (its width or height size) or filling the rest.
ui::TPanel* MakePanel(ui::TWinControl* parent, const char* name, ui::TAlign align, int size,
                      const char* accessibleName = nullptr);
// A label at (left, top); name may be null for a label nobody refers to.
ui::TLabel* MakeLabel(ui::TWinControl* parent, const char* name, const char* caption, int left,
                      int top);
ui::TDBEdit* MakeFieldEdit(ui::TWinControl* parent, const char* name, db::TDataSource* source,
                           const char* field, int left, int top, int width);
// Moves through the households of the page's group; they are added and removed on the Address
// Book page, where their group is chosen.
ui::TDBNavigator* MakeGroupNavigator(ui::TWinControl* parent, const char* name,
                                     db::TDataSource* households, const char* group);
// The household's name as its people carry it, in large bold letters.
ui::TDBText* MakeFamilyName(ui::TWinControl* parent, const char* name, db::TDataSource* people);
// Address, city, state, ZIP and home phone, named prefix + Address, City, ... .
HouseholdEdits MakeHouseholdEdits(ui::TWinControl* parent, const char* prefix,
                                  db::TDataSource* households, int top);

} // namespace pagedesign
