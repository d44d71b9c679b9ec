// The Prospects and Members pages' controls: what they show of the group's households and
// people, where the navigators go, and what can be typed.
#include "PagesTestBase.h"

#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBMemo.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TPanel.h"

using GroupPagesTest = apptest::PagesTest;
using namespace apptest;

namespace {

// Gives the fields the columns are bound to, not the titles drawn above them, so the tests do not
// depend on captions.
QStringList ColumnNames(const ui::TDBGrid& grid)
{
    QStringList names;
    for (int i = 0; i < grid.ColumnCount(); ++i)
        names << grid.Columns(i)->FieldName();
    return names;
}

} // namespace

TEST_F(GroupPagesTest, ProspectsPageShowsTheHouseholdAndItsPeople)
{
    Choose(Prospects);
    EXPECT_EQ(Window->DBPLastName->Caption(), "Baker");
    EXPECT_EQ(Window->DBPAddress->Text(), "14 Elm Street");
    EXPECT_EQ(Window->DBPCity->Text(), "Springfield");
    EXPECT_EQ(Window->DBPPhone->Text(), "555-0114");
    EXPECT_EQ(ColumnNames(*Window->DBPGrid), (QStringList{"FIRST NAME", "LAST CONTACT"}));
    // Only the binding of the notes is checked here, not their text.
    EXPECT_EQ(Window->DBPNotes->DataSource(), &Window->DataSource1);
}

TEST_F(GroupPagesTest, MembersPageShowsTheMemberChosenInTheList)
{
    Choose(Members);
    GoToHousehold("Adams");
    Window->Table2.GoToFirst();
    EXPECT_EQ(Window->DBMLastName->Caption(), "Adams");
    EXPECT_EQ(Window->DBMAddress->Text(), "16 Elm Street");
    EXPECT_EQ(ColumnNames(*Window->DBMGrid), QStringList{"FIRST NAME"});
    // The edit follows the current person of Table2: 10 for the first member of the household, and
    // 11 after one step, with no click in the grid.
    EXPECT_EQ(Window->DBMEnvelope->Text(), "10");
    Window->Table2.GoToNext();
    EXPECT_EQ(Window->DBMEnvelope->Text(), "11");

    // The four edits show data of the person and not of the household, so they must be bound to
    // DataSource2. A wrong binding could still show a plausible text, which is why source and
    // field are compared directly.
    const struct {
        ui::TDBEdit* edit;
        const char* field;
    } edits[] = {{Window->DBMDateJoined, "DATE JOINED"},
                 {Window->DBMHowJoined, "HOW JOINED"},
                 {Window->DBMClass, "CLASS"},
                 {Window->DBMEnvelope, "Member No"}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.field);
        EXPECT_EQ(e.edit->DataSource(), &Window->DataSource2);
        EXPECT_EQ(e.edit->DataField(), e.field);
    }
    EXPECT_EQ(Window->DBMNotes->DataField(), "NOTES");
}

TEST_F(GroupPagesTest, NavigatorsMoveOnlyThroughTheirGroup)
{
    const struct {
        Page page;
        ui::TDBNavigator* navigator;
        QStringList households;
    } cases[] = {{Prospects, Window->DBNavigator1, {"Baker", "Evans"}},
                 {Members, Window->DBNavigator2, {"Adams", "Davis"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Choose(c.page);
        QStringList seen;
        c.navigator->BtnClick(ui::nbFirst);
        // The name is read before each step. Two households and three readings give Baker, Evans,
        // Evans: the step after the last one stays there and does not reach a household of the
        // other group.
        for (int i = 0; i < 3; ++i) {
            seen << Window->Table1LASTNAME.StringValue();
            c.navigator->BtnClick(ui::nbNext);
        }
        EXPECT_EQ(seen, (QStringList{c.households[0], c.households[1], c.households[1]}));
        // On these pages the navigators are for moving only, so the buttons that would add, delete
        // or edit a household must be hidden.
        for (const ui::TNavigateBtn hidden : {ui::nbInsert, ui::nbDelete, ui::nbEdit}) {
            EXPECT_FALSE(c.navigator->ButtonVisible(hidden));
        }
    }
}

TEST_F(GroupPagesTest, TypedPhoneIsStoredWhenTheNavigatorMovesOn)
{
    Choose(Prospects);
    Window->DBPPhone->TakeFocus();
    testsupport::PressKey(*Window->DBPPhone, Qt::Key_A, Qt::ControlModifier);
    testsupport::TypeText(*Window->DBPPhone, "555-9999");
    // The button's action is called directly and nothing moves the focus out of the edit first, so
    // leaving the record has to store the typed phone by itself.
    Window->DBNavigator1->BtnClick(ui::nbNext);

    EXPECT_EQ(Window->Table1LASTNAME.StringValue(), "Evans");
    // The table now stands on Evans, so the test goes back to Baker through the address book to
    // read the phone from the stored record.
    Choose(AddressBook);
    GoToHousehold("Baker");
    EXPECT_EQ(Window->Table1PHONEHome.StringValue(), "555-9999");
}

TEST_F(GroupPagesTest, MembersListRefusesTypingAndNewRecords)
{
    Choose(Members);
    GoToHousehold("Adams");
    Window->DBMGrid->TakeFocus();
    testsupport::TypeText(*Window->DBMGrid, "Zed");
    testsupport::PressKey(*Window->DBMGrid, Qt::Key_Insert);
    // Browse state shows that neither the typing nor Insert began a record; the unchanged names
    // show that nothing was written into one.
    EXPECT_EQ(Window->Table2.State(), db::dsBrowse);
    EXPECT_EQ(FirstNames(), (QStringList{"John", "Mary"}));
}

TEST_F(GroupPagesTest, PositionsPanelStandsBesideTheMembersList)
{
    Choose(Members);
    ASSERT_NE(Window->PanelPositions, nullptr);
    EXPECT_EQ(Window->PanelPositions->Parent(), Window->PanelMembers2);
    EXPECT_EQ(Window->DBMGrid->Parent(), Window->PanelMembers2);
    // The panel must begin at or behind the right edge of the list, so the two may touch but not
    // overlap. The same rule is applied from top to bottom for the two member panels below.
    EXPECT_GE(Window->PanelPositions->Left(), Window->DBMGrid->Left() + Window->DBMGrid->Width());
    EXPECT_GT(Window->PanelPositions->Width(), 0);
    EXPECT_GE(Window->PanelMembers2->Top(),
              Window->PanelMembers1->Top() + Window->PanelMembers1->Height());
}

TEST_F(GroupPagesTest, EveryDataControlOfTheTwoPagesHasAnAccessibleName)
{
    const ui::TControl* controls[] = {
        Window->DBNavigator1,  Window->DBPLastName,  Window->DBPAddress,    Window->DBPCity,
        Window->DBPState,      Window->DBPZip,       Window->DBPPhone,      Window->DBPNotes,
        Window->DBPGrid,       Window->DBNavigator2, Window->DBMLastName,   Window->DBMAddress,
        Window->DBMCity,       Window->DBMState,     Window->DBMZip,        Window->DBMPhone,
        Window->DBMDateJoined, Window->DBMHowJoined, Window->DBMClass,      Window->DBMEnvelope,
        Window->DBMNotes,      Window->DBMGrid,      Window->PanelPositions};
    QStringList names;
    for (const ui::TControl* control : controls) {
        // A null control ends the test here, because the next lines read through the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->AccessibleName().isEmpty()) << control->Name().toStdString();
        names << control->AccessibleName();
    }
    // Labelled edits take their label's caption.
    EXPECT_TRUE(names.contains("Phone"));
    // This name comes from the label beside DBMEnvelope, while the field behind that edit is
    // called Member No.
    EXPECT_TRUE(names.contains("Envelope No."));
}
