// The Members page's Positions Held grid: a member's positions, edited in place, no new ones
// begun there, and a deletion that keeps the organization tree's numbering; and the positions of
// a household or person that is deleted.
#include "OrganizationsTestBase.h"

#include "rtl/Exceptions.h"
#include "ui/TButton.h"
#include "ui/TDBGrid.h"
#include "ui/TDBNavigator.h"
#include "ui/TPanel.h"

using namespace apptest;

namespace {

void GoToPerson(TFVestrio& window, const QString& last, const QString& first)
{
    for (window.Table1.GoToFirst(); !window.Table1.AtEnd(); window.Table1.GoToNext())
        if (window.Table1LASTNAME.StringValue() == last)
            break;
    for (window.Table2.GoToFirst(); !window.Table2.AtEnd(); window.Table2.GoToNext())
        if (window.Table2FIRSTNAME.StringValue() == first)
            return;
}

QStringList Titles(TFVestrio& window)
{
    QStringList titles;
    for (window.Table4.GoToFirst(); !window.Table4.AtEnd(); window.Table4.GoToNext())
        titles << window.Table4Title.StringValue();
    return titles;
}

} // namespace

TEST_F(OrganizationsTest, PositionsHeldShowTheMembersPositionsAndRefuseNewOnes)
{
    Window->ShowForm();
    Choose(3);
    GoToPerson(*Window, "Adams", "Mary");
    EXPECT_EQ(Titles(*Window), QStringList{"Assistant"});
    EXPECT_FALSE(Window->BPositionNew->Enabled());
    EXPECT_FALSE(Window->Button1->Enabled());
    QStringList columns;
    for (int i = 0; i < Window->DBGPositions->ColumnCount(); ++i)
        columns << Window->DBGPositions->Columns(i)->FieldName();
    EXPECT_EQ(columns,
              (QStringList{"Organization", "Group", "Title", "Since", "Until", "Remarks"}));

    // Insert in the grid begins a record that is dropped at once.
    Window->DBGPositions->TakeFocus();
    testsupport::PressKey(*Window->DBGPositions, Qt::Key_Insert);
    ProcessEvents();
    EXPECT_EQ(Window->Table4.State(), db::dsBrowse);
    EXPECT_EQ(Positions().size(), 6u);
}

TEST_F(OrganizationsTest, DeletingInThePositionsGridDeletesAsRemoveDoes)
{
    Window->ShowForm();
    Choose(3);
    GoToPerson(*Window, "Davis", "Dan"); // Treasurer, with Assistant below it
    ASSERT_EQ(Titles(*Window), QStringList{"Treasurer"});
    Window->DBGPositions->TakeFocus();
    Dialogs.ExpectMessageDialog("Delete record?", ui::mrOk);
    Dialogs.ExpectPlainMessage("Must delete sub-items first.");
    testsupport::PressKey(*Window->DBGPositions, Qt::Key_Delete, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(Positions().size(), 6u);

    GoToPerson(*Window, "Adams", "John"); // Chair, no sub-items
    Window->DBGPositions->TakeFocus();
    Dialogs.ExpectMessageDialog("Delete record?", ui::mrOk);
    testsupport::PressKey(*Window->DBGPositions, Qt::Key_Delete, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(Numbers(),
              (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 4}}));
    EXPECT_TRUE(Titles(*Window).isEmpty());
    EnterPage();
    ExpectWholeNumbering();
}

TEST_F(OrganizationsTest, GridDeletionKeepsTheNumberingWhenItsConfirmationTookTheFocus)
{
    Window->ShowForm();
    Choose(3);
    GoToPerson(*Window, "Adams", "John"); // Chair, no sub-items
    ASSERT_EQ(Titles(*Window), QStringList{"Chair"});
    // The grid's real confirmation box takes the focus; the grid deletes once it has closed.
    Window->DBMGrid->TakeFocus();
    try {
        Window->Table4.DeleteCurrentRecord();
    } catch (const rtl::EAbort&) {
        // The grid ends its deletion quietly so.
    }
    ProcessEvents();
    EXPECT_EQ(Numbers(),
              (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 4}}));
    EnterPage();
    ExpectWholeNumbering();
}

// Makes the household of that last name current, then (given) its person of that first name.
void ShowPerson(TFVestrio& window, const QString& lastName, const QString& firstName = {})
{
    for (window.Table1.GoToFirst(); window.Table1LASTNAME.StringValue() != lastName;)
        window.Table1.GoToNext();
    if (firstName.isEmpty())
        return;
    for (window.Table2.GoToFirst(); window.Table2FIRSTNAME.StringValue() != firstName;)
        window.Table2.GoToNext();
}

TEST_F(OrganizationsTest, DeletedHouseholdsAndPeopleLeaveTheirPositionsVacant)
{
    Window->ShowForm();
    Choose(1);
    // Mary Adams leaves the family grid.
    ShowPerson(*Window, "Adams", "Mary");
    Window->Table2.DeleteCurrentRecord();
    // The Davis household goes, with Dan.
    ShowPerson(*Window, "Davis");
    Dialogs.ExpectMessageDialog("Delete record?", ui::mrOk);
    Window->DBNavigator->BtnClick(ui::nbDelete);
    ProcessEvents();
    const auto positions = Positions();
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_EQ(positions[1].First, "John") << "the rest of the family keeps its positions";
    EXPECT_EQ(positions[2], (Position{3, 1, "Treasurer", "", "", "Council", "Council"}));
    EXPECT_EQ(positions[3], (Position{4, 3, "Assistant", "", "", "Council", "Treasurer"}));
}

TEST_F(OrganizationsTest, ACorrectedFirstNameKeepsThePersonsPositions)
{
    Window->ShowForm();
    Choose(1);
    ShowPerson(*Window, "Adams", "Mary");
    // A correction dropped moves nothing.
    Window->Table2.StartEdit();
    Window->Table2FIRSTNAME.SetStringValue("Marie");
    Window->Table2.CancelRecord();
    EXPECT_EQ(Positions()[3].First, "Mary");
    Window->Table2.StartEdit();
    Window->Table2FIRSTNAME.SetStringValue("Maria");
    Window->Table2.SaveRecord();
    const auto positions = Positions();
    EXPECT_EQ(positions[3],
              (Position{4, 3, "Assistant", "Maria", "Adams", "Council", "Treasurer"}));
    EXPECT_EQ(positions[1].First, "John") << "the rest of the family keeps theirs";
}
