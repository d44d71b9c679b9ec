// The Address Book page: the letter tabs and the navigator they follow, finding a household by
// its last name, the numbering of households that share a last name (NAME INDEX) with their
// people, the people's FullName, and deleting a household's people with it.
//
// The page view gives both tables the order "Last Name;Name Index" and links the people to the
// households on those fields, so the households run by last name and number and the family
// grid shows the people of the household shown.
#include "KeyedRecords.h"
#include "Menu.h"

#include "rtl/FormatText.h"
#include "rtl/TStrings.h"
#include "rtl/TextHelpers.h"
#include "ui/MessageDialogs.h"
#include "ui/TDBGrid.h"
#include "ui/TFindDialog.h"
#include "ui/TTabSet.h"
#include "ui/TTabbedNotebook.h"

#include <QVariantList>

#include <utility>

namespace {

// A household being added carries this number until it has been saved and numbered.
constexpr int NewHousehold = 999;
// The highest number a household can have: one more would be the mark itself.
constexpr int LastHouseholdNumber = NewHousehold - 1;

} // namespace

void TFVestrio::TabSet1Change(ui::TObject* sender, int newTab, bool& allowChange)
{
    Q_UNUSED(sender);
    Q_UNUSED(allowChange);
    if (newTab < 0 || TabFollowsNavigator)
        return;
    // The first household whose last name sorts at or after the letter, else the last one.
    Table1.SeekNearestKey({TabSet1->Tabs().StringAt(newTab), 1});
}

void TFVestrio::DBNavigatorClick(ui::TObject* sender, ui::TNavigateBtn button)
{
    Q_UNUSED(sender);
    if (button == ui::nbDelete) {
        if (const std::optional<HouseholdKey> removed =
                std::exchange(RemovedHousehold, std::nullopt)) {
            // Left behind, they would show as the family of the next household given that
            // number. A household of the same key that is still there keeps them.
            if (KeyedRecords(Table1, *removed).Count() == 0) {
                KeyedRecords(Table2, *removed).DeleteAll();
                if (Table2.Active())
                    Table2.Refresh();
                // Their positions stay in the tree, vacant.
                KeyedRecords(Table4, *removed).Vacate();
                if (Table4.Active())
                    Table4.Refresh();
            }
        }
    }

    const QString lastName = Table1LASTNAME.StringValue();
    if (lastName.isEmpty())
        return;
    const QChar initial = rtl::UpperCaseChar(lastName.at(0));
    const int tab = TabSet1->Tabs().FindIndex(QString(initial));
    TabFollowsNavigator = true;
    try {
        TabSet1->SetTabIndex(tab);
    } catch (...) {
        TabFollowsNavigator = false;
        throw;
    }
    TabFollowsNavigator = false;
}

void TFVestrio::SBFindClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    FindCount = 0;
    // Below the household's fields, over the family grid's lower part, so the household found
    // stays in sight.
    FindDialog1->SetPosition(DBGrid1->ClientToScreen({0, DBGrid1->Height() / 2}));
    FindDialog1->Execute();
}

void TFVestrio::FindDialog1Find(ui::TObject* sender)
{
    Q_UNUSED(sender);
    // The dialog stays open across page changes, and other pages put the households in group
    // order; a find always looks in last-name order, on the page that shows the household.
    if (TabbedNotebook1->PageIndex() != notebook::AddressBook)
        TabbedNotebook1->SetPageIndex(notebook::AddressBook);

    const QString text = FindDialog1->FindText();
    FindCount = qint16(FindCount + 1);
    Table1.SeekNearestKey({text, FindCount});

    const bool any = Table1.RecordCount() > 0;
    const QString lastName = Table1LASTNAME.StringValue();
    const int nameIndex = Table1NAMEINDEX.IntegerValue();
    // With no key that high the seek rests on the last household, which may be the one found
    // last: then the search has run past the end.
    const int order = QString::compare(lastName, text, Qt::CaseSensitive);
    const bool pastTheEnd = any && (order < 0 || (order == 0 && nameIndex < FindCount));
    if (any && !pastTheEnd && lastName == text) {
        FindCount = qint16(nameIndex);
        return;
    }

    FindDialog1->CloseFindDialog();
    if (FindCount == 1) {
        ui::ShowPlainMessage(QStringLiteral("No matching entries."));
        return;
    }
    // Back to the household found last: the one before where the seek stopped, or, past the
    // end, the last household itself.
    if (!pastTheEnd)
        Table1.GoToPrior();
    ui::ShowPlainMessage(QStringLiteral("No more matching entries."));
}

void TFVestrio::Table1BeforeDelete(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    // A household still being added counts too: people typed for it were saved under its key.
    RemovedHousehold =
        HouseholdKey{Table1LASTNAME.StringValue(), int(Table1NAMEINDEX.IntegerValue())};
}

void TFVestrio::Table1NewRecord(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    Table1NAMEINDEX.SetIntegerValue(NewHousehold);
}

void TFVestrio::Table1AfterPost(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    const std::optional<RenamedHouseholdWatch::Change> change = RenamedHousehold.TakeChange();
    // An edited household keeps its number; so does the save below that gives it one.
    if (Table1NAMEINDEX.IntegerValue() != NewHousehold) {
        if (change)
            CarryFamily(change->from, change->to);
        return;
    }
    const QString name = Table1LASTNAME.StringValue();

    // One more than the household just before it, when that one has the same last name. It is
    // read where it stands: a move there and back would take the people and the page's
    // controls along twice.
    int number = 1;
    if (const int row = Table1.CurrentRow(); row > 0) {
        Table1.ReadRow(row - 1, [&] {
            if (Table1LASTNAME.StringValue() == name
                && Table1NAMEINDEX.IntegerValue() != NewHousehold)
                number = Table1NAMEINDEX.IntegerValue() + 1;
        });
    }

    // A person still being typed for the household is saved now, with the household's 999,
    // so that it is numbered with the others.
    if (Table2.Active() && Table2.Editing())
        Table2.MoveToRow(Table2.CurrentRow());

    if (number > LastHouseholdNumber) {
        // Its number would be the mark of a household being added.
        KeyedRecords(Table2, {name, NewHousehold}).DeleteAll();
        if (Table2.Active())
            Table2.Refresh();
        Table1.DeleteCurrentRecord();
        RemovedHousehold.reset();
        ui::ShowPlainMessage(rtl::FormatText(
            QStringLiteral("The household was not added: the households named %s are numbered "
                           "up to %d, the most one last name can have."),
            {name, LastHouseholdNumber}));
        return;
    }

    // The people first, while the household still carries 999. They are reached by their key
    // alone: when the save comes from a page change, the people table may be closed, show
    // everyone, or be in member-number order.
    KeyedRecords(Table2, {name, NewHousehold}).Renumber(number);
    if (Table2.Active())
        Table2.Refresh();

    Table1.StartEdit();
    Table1NAMEINDEX.SetIntegerValue(number);
    Table1.SaveRecord();
}

void TFVestrio::CarryFamily(const HouseholdKey& from, const HouseholdKey& to)
{
    // Only a household that now stands under another key, and none left under the old one:
    // left behind, its people would belong to nobody, or to the next household given that key.
    if (from == to || from.NameIndex == NewHousehold || to.NameIndex == NewHousehold
        || KeyedRecords(Table1, from).Count() != 0 || KeyedRecords(Table1, to).Count() != 1)
        return;
    KeyedRecords(Table2, from).MoveTo(to);
    // The people's positions are theirs by the same key.
    KeyedRecords(Table4, from).MoveTo(to);
    if (Table2.Active())
        Table2.Refresh();
    if (Table4.Active())
        Table4.Refresh();
}

void TFVestrio::Table2CalcFields(db::TDataset& dataSet)
{
    Q_UNUSED(dataSet);
    Table2FullName.SetStringValue(
        (Table2FIRSTNAME.StringValue() + u' ' + Table2LASTNAME.StringValue()).left(32));
}
