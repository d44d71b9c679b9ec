// The Giving and Budget pages' design: the date held with its day and week steps over the grid
// of that date's gifts, and the budget accounts' grid under its heading.
#include "Menu.h"

#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"
#include "ui/TSpinButton.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

namespace {

// Builds two notebook pages on one pattern: a 41-pixel panel across the top and a data grid
// filling the rest. Two local helpers make those parts, so both pages share the panel height, the
// title font and the alignment. The date edit and the grids show what the form's data sources
// deliver; nothing here opens or fills a dataset. The spin buttons only forward their clicks to
// the form's handlers. The constants are positions in TabbedNotebook1, so they must change with
// the order of its pages.
constexpr int GivingPage = 8;
constexpr int BudgetPage = 9;

ui::TPanel* MakeTopPanel(ui::TWinControl* parent, const char* name)
{
    auto* panel = new ui::TPanel(parent);
    panel->SetName(QString::fromLatin1(name));
    panel->SetHeight(41);
    panel->SetAlign(ui::alTop);
    return panel;
}

// The text in shows becomes the accessible name only and is not drawn as a heading. Client
// alignment gives the grid what the top panel leaves free.
ui::TDBGrid* MakeGrid(ui::TWinControl* parent, const char* name, const char* shows,
                      db::TDataSource* source)
{
    auto* grid = new ui::TDBGrid(parent);
    grid->SetName(QString::fromLatin1(name));
    grid->SetAccessibleName(QString::fromLatin1(shows));
    grid->SetAlign(ui::alClient);
    grid->TitleFont().SetName(QStringLiteral("MS Sans Serif"));
    grid->TitleFont().SetSize(8);
    grid->SetDataSource(source);
    return grid;
}

} // namespace

void TFVestrio::CreateGivingPage()
{
    ui::TTabPage* page = TabbedNotebook1->Page(GivingPage);

    PanelGiving = MakeTopPanel(page, "PanelGiving");

    // Made before its label, although the label stands to its left, because SetFocusControl needs
    // the finished edit.
    DBEditDate = new ui::TDBEdit(PanelGiving);
    DBEditDate->SetName(QStringLiteral("DBEditDate"));
    DBEditDate->SetBounds(40, 8, 81, 20);
    DBEditDate->SetDataSource(&DataSourceDate);
    DBEditDate->SetDataField(QStringLiteral("TempDate"));

    Label43 = new ui::TLabel(PanelGiving);
    Label43->SetName(QStringLiteral("Label43"));
    Label43->SetBounds(8, 8, 26, 13);
    Label43->SetCaption(QStringLiteral("Date"));
    Label43->SetFocusControl(DBEditDate);

    SpinButtonDate = new ui::TSpinButton(PanelGiving);
    SpinButtonDate->SetName(QStringLiteral("SpinButtonDate"));
    // Both spin buttons are centred in the 41-pixel panel despite their different sizes: 8 + 25 /
    // 2 and 4 + 33 / 2 both give 20.5.
    SpinButtonDate->SetBounds(136, 8, 17, 25);
    SpinButtonDate->SetHint(QStringLiteral("Add/Subtract a Day"));
    SpinButtonDate->OnDownClick = [this](ui::TObject* sender) { SpinButtonDateDownClick(sender); };
    SpinButtonDate->OnUpClick = [this](ui::TObject* sender) { SpinButtonDateUpClick(sender); };

    SpinButtonWeek = new ui::TSpinButton(PanelGiving);
    SpinButtonWeek->SetName(QStringLiteral("SpinButtonWeek"));
    SpinButtonWeek->SetBounds(160, 4, 25, 33);
    SpinButtonWeek->SetHint(QStringLiteral("Add/Subtract a Week"));
    SpinButtonWeek->OnDownClick = [this](ui::TObject* sender) { SpinButtonWeekDownClick(sender); };
    SpinButtonWeek->OnUpClick = [this](ui::TObject* sender) { SpinButtonWeekUpClick(sender); };

    // Giver and account description are calculated: the grid refuses typing into them.
    DBGrid2 = MakeGrid(page, "DBGrid2", "Gifts", &DataSource7);
}

void TFVestrio::CreateBudgetPage()
{
    ui::TTabPage* page = TabbedNotebook1->Page(BudgetPage);

    Panel1 = MakeTopPanel(page, "Panel1");

    Label42 = new ui::TLabel(Panel1);
    Label42->SetName(QStringLiteral("Label42"));
    // Sized to its caption, as labels are: the heading's face is wider here than it was.
    Label42->SetBounds(112, 5, 300, 24);
    Label42->Font().SetName(QStringLiteral("NewZurica"));
    Label42->Font().SetSize(18);
    Label42->Font().SetColor(ui::clBlack);
    Label42->SetCaption(QStringLiteral("Income Accounts (Contributions)"));

    DBAccountGrid = MakeGrid(page, "DBAccountGrid", "Income accounts", &DataSource6);
}
