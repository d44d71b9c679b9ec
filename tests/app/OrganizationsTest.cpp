// The Organizations page: the tree built from the positions, Add, Add Child, OK, Cancel,
// Update, Remove, the organization search and the holder lookup, with the numbering kept whole.
#include "OrganizationsTestBase.h"

#include "rtl/TStrings.h"
#include "ui/TBitBtn.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TDBEdit.h"
#include "ui/TDBLookupCombo.h"
#include "ui/TPanel.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <random>

using namespace apptest;

namespace {

// Items() is reached through a const_cast so that callers can pass the combo as const. The helper
// reads the count and the strings and changes nothing.
QStringList Entries(const ui::TComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < const_cast<ui::TComboBox&>(combo).Items().StringCount(); ++i)
        entries << const_cast<ui::TComboBox&>(combo).Items().StringAt(i);
    return entries;
}

using NumberList = std::vector<std::pair<int, int>>;

// Passing false skips the six Store calls of the fixture, so the page opens on an empty positions
// table while the households and people are still there to be looked up.
class EmptyOrganizationsTest : public OrganizationsTest {
protected:
    EmptyOrganizationsTest() : OrganizationsTest(false) {}
};

} // namespace

TEST_F(OrganizationsTest, EnteringThePageShowsTheOrganizationsAndTheFirstItem)
{
    EnterPage();
    // A line built from a record is the title, " - ", then first and last name joined by a space.
    // A position without a holder therefore ends in two spaces after the hyphen, as in "Council -
    // ".
    EXPECT_EQ(Items(),
              (QStringList{"Council -  ", ".Chair - John Adams", ".Treasurer - Dan Davis",
                           "..Assistant - Mary Adams", "Choir -  ", ".Director - Bob Baker"}));
    EXPECT_FALSE(Window->Outline1->NodeAt(1)->IsExpanded());
    // Four records carry the organization Council and two carry Choir, yet each name is listed
    // once, in the order of the top-level items.
    EXPECT_EQ(Entries(*Window->ComboBoxOrg), (QStringList{"Council", "Choir"}));
    EXPECT_EQ(Window->Outline1->SelectedIndex(), 1);
    EXPECT_EQ(Window->OutlineIndex, 1);
    EXPECT_EQ(Window->DBEditGroup2->Text(), "Council");
    // The single space is an empty first and last name joined. It differs from "", shown for a new
    // record on an empty table, and from "(not found)", shown when the record is gone.
    EXPECT_EQ(Window->DBLookupName->Text(), " ");
    EXPECT_EQ(Window->ComboBoxOrg->Text(), "Council");
    EXPECT_FALSE(Window->PanelOrgAdd->Visible());
}

TEST_F(EmptyOrganizationsTest, AddOnAnEmptyTableMakesTheFirstOrganization)
{
    EnterPage();
    EXPECT_EQ(Window->Outline1->NodeCount(), 0);
    EXPECT_TRUE(Entries(*Window->ComboBoxOrg).isEmpty());
    // Add Child and Remove have nothing to act on.
    testsupport::ClickControl(*Window->ButtonAddChild);
    // Neither button may open the add panel here: without a selected item there is no parent to
    // add below and no record to delete.
    testsupport::ClickControl(*Window->ButtonDel);
    EXPECT_FALSE(Window->PanelOrgAdd->Visible());

    testsupport::ClickControl(*Window->ButtonAdd);
    EXPECT_TRUE(Window->PanelOrgAdd->Visible());
    EXPECT_FALSE(Window->PanelOrgBtns->Visible());
    EXPECT_FALSE(Window->Outline1->Enabled());
    EXPECT_EQ(Window->Table4.State(), db::dsInsert) << "pending until OK";
    EXPECT_EQ(Window->DBLookupName->Text(), "") << "no earlier holder shows";
    EXPECT_TRUE(Window->DBEditTitle2->HasFocus());
    testsupport::TypeText(*Window->DBEditTitle2, "Council");
    testsupport::ClickControl(*Window->BAddOrgOK);
    // The first item gets Node 1 and Parent 0. Being top level, it has no parent to take names
    // from, so its own title becomes both Organization and Group.
    EXPECT_EQ(Positions(),
              (std::vector<Position>{{1, 0, "Council", "", "", "Council", "Council"}}));
    // The line ends in one space here, in keeping with the empty lookup text above. A line built
    // from a stored record without a holder ends in two.
    EXPECT_EQ(Items(), QStringList{"Council - "});
    EXPECT_EQ(Entries(*Window->ComboBoxOrg), QStringList{"Council"});
    EXPECT_TRUE(Window->PanelOrgBtns->Visible());
    EXPECT_TRUE(Window->ButtonAdd->HasFocus());
}

TEST_F(OrganizationsTest, AddPlacesTheItemBehindTheSiblingsAndTheirSubItems)
{
    EnterPage();
    // Each case selects an item, adds beside it or below it, and gives the index of the new item
    // with the Node/Parent pairs expected. For "beside Chair", Chair's parent is 1 and that branch
    // ends at Assistant, 4, so the new item is {5, 1}. Choir moves from 5 to 6, and Director from
    // {6, 5} to {7, 6}, because a Parent has to follow its item.
    const struct {
        const char* name;
        int select;
        bool child;
        int added;
        NumberList numbers;
    } cases[] = {
        {"top level: at the end, nothing renumbered",
         1,
         false,
         7,
         {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 0}, {6, 5}, {7, 0}}},
        {"beside Chair: behind Treasurer's Assistant",
         2,
         false,
         5,
         {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 0}, {7, 6}}},
        {"below Chair", 2, true, 3, {{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 4}, {6, 0}, {7, 6}}},
        {"below Treasurer: behind Assistant",
         3,
         true,
         5,
         {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 3}, {6, 0}, {7, 6}}},
    };
    // The pairs before any change are the yardstick for each Cancel. The cases run on the same
    // tree, so one number not given back would also upset the cases after it.
    const NumberList before = Numbers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Expanded anew in each pass, because the pass before ends with CollapseAll.
        Expand(1);
        Expand(3);
        Select(c.select);
        testsupport::ClickControl(c.child ? *Window->ButtonAddChild : *Window->ButtonAdd);
        EXPECT_EQ(Window->Outline1->SelectedIndex(), c.added);
        EXPECT_EQ(Window->AddedIndex, c.added);
        // Numbers() reads the file through a table of its own, and this check comes before OK or
        // Cancel. The new row and the shifted numbers must thus already be visible in the file
        // while the addition is still open.
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(Window->DBLookupName->Text(), " ");
        // Cancel gives every number back.
        testsupport::ClickControl(*Window->BAddOrgCancel);
        EXPECT_EQ(Numbers(), before);
        EXPECT_EQ(Window->Outline1->NodeCount(), 6);
        ExpectWholeNumbering();
        // The panel shows the selected item's position, whichever line the selection took.
        EXPECT_EQ(Window->Table4Node.IntegerValue(), Window->Outline1->SelectedIndex());
        Window->Outline1->CollapseAll();
    }
}

// Follows one addition from the selected parent through title and holder to the stored record and
// the outline text. The new record must come out right without Organization or Group being
// entered.
TEST_F(OrganizationsTest, OkStoresTheNewPositionWithItsGroupOrganizationAndHolder)
{
    EnterPage();
    Expand(1);
    Select(3); // Treasurer
    testsupport::ClickControl(*Window->ButtonAddChild);
    testsupport::ClickControl(*Window->DBEditTitle2);
    testsupport::TypeText(*Window->DBEditTitle2, "Auditor");
    // Chosen by letter: the first person whose key is at or after "D".
    Window->DBLookupName->TakeFocus();
    testsupport::PressKey(*Window->DBLookupName, Qt::Key_D);
    ProcessEvents();
    EXPECT_EQ(Window->DBLookupName->Text(), "Dan Davis");
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : nullptr,
                    Qt::Key_Escape);
    testsupport::ClickControl(*Window->BAddOrgOK);
    const std::vector<Position> positions = Positions();
    // An assertion rather than an expectation, since the next line indexes the fifth element.
    ASSERT_EQ(positions.size(), 7u);
    // Treasurer is 3 and its last sub-item is 4, so the new position is 5 with Parent 3. It takes
    // Organization Council from its branch, while Group is the title of its direct parent,
    // Treasurer.
    EXPECT_EQ(positions[4], (Position{5, 3, "Auditor", "Dan", "Davis", "Council", "Treasurer"}));
    EXPECT_EQ(Items().at(4), "..Auditor - Dan Davis");
    EXPECT_FALSE(Window->Table4Organization.ReadOnly() == false);
}

TEST_F(OrganizationsTest, TitlePartsOfTheParentNameTheGroup)
{
    EnterPage();
    // The group is the item's text up to the character before the first hyphen. In "Youth - " the
    // hyphen is at offset 6, which leaves the five letters of "Youth". In "Yo-uth - " it is at
    // offset 2 and leaves "Y"; at offset 1 or 0 nothing is left.
    const struct {
        const char* title;
        const char* group;
    } cases[] = {{"Youth", "Youth"}, {"Yo-uth", "Y"}, {"-Youth", ""}, {"Y-outh", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The outline text alone is changed and the stored title stays Choir. That the group
        // follows the new text shows that it is taken from the outline and not from the parent's
        // record.
        Window->Outline1->NodeAt(5)->SetNodeText(QString::fromLatin1(c.title) + " - ");
        Select(5);
        testsupport::ClickControl(*Window->ButtonAddChild);
        EXPECT_EQ(Window->Table4Group.StringValue(), c.group);
        EXPECT_EQ(Window->Table4Organization.StringValue(), c.group);
        // Cancel takes the sub-item out again, so index 5 is still the same item when the next
        // pass gives it another text.
        testsupport::ClickControl(*Window->BAddOrgCancel);
    }
}

TEST_F(OrganizationsTest, OrganizationListGrowsWithEveryOkAndLosesTheFirstEqualEntryOnRemove)
{
    EnterPage();
    Select(5);
    testsupport::ClickControl(*Window->ButtonAdd);
    testsupport::TypeText(*Window->DBEditTitle2, "Council");
    testsupport::ClickControl(*Window->BAddOrgOK);
    // OK appends the title of a new top-level item without looking for an equal one, so Council
    // stands in the list twice.
    EXPECT_EQ(Entries(*Window->ComboBoxOrg), (QStringList{"Council", "Choir", "Council"}));
    EXPECT_EQ(Window->Table4Organization.StringValue(), "Council");

    // Remove of a top-level item takes the first entry equal to the combo's text, any case.
    Select(7);
    Window->ComboBoxOrg->SetText("council");
    // The message has to be announced before the click that opens it.
    Dialogs.ExpectPlainMessage("Must delete sub-items first.");
    Select(5);
    testsupport::ClickControl(*Window->ButtonDel); // Choir has Director
    Select(7);
    testsupport::ClickControl(*Window->ButtonDel);
    // The list was Council, Choir, Council. Item 7 was removed, but the entry that went is the
    // first Council, which the order of the remaining two shows.
    EXPECT_EQ(Entries(*Window->ComboBoxOrg), (QStringList{"Choir", "Council"}));
    EXPECT_EQ(Window->Outline1->NodeCount(), 6);
    ExpectWholeNumbering();
}

TEST_F(OrganizationsTest, RemoveRenumbersDownAndShowsTheNextItem)
{
    EnterPage();
    Expand(1);
    Expand(3);
    Select(2); // Chair
    testsupport::ClickControl(*Window->ButtonDel);
    // Chair was 2, so what follows moves down by one: Treasurer {3, 1} becomes {2, 1}, Assistant
    // {4, 3} becomes {3, 2}, Choir becomes {4, 0} and Director {6, 5} becomes {5, 4}.
    EXPECT_EQ(Numbers(), (NumberList{{1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 4}}));
    // The selected index stays 2, where Treasurer now stands, and the panel must have moved to
    // that record too.
    EXPECT_EQ(Window->Outline1->SelectedIndex(), 2);
    EXPECT_EQ(Window->Table4Title.StringValue(), "Treasurer");
    EXPECT_EQ(Window->DBLookupName->Text(), "Dan Davis");
}

TEST_F(OrganizationsTest, UpdateKeepsTheStoredHolderUnlessAnotherWasChosen)
{
    EnterPage();
    Expand(1);
    // The people table stands on someone else than Treasurer's holder.
    Window->Table2.GoToFirst();
    // Makes sure that the people table stands on John. Were it on Dan already, the checks below
    // could not tell a kept holder from one copied out of the current person.
    ASSERT_EQ(Window->Table2FIRSTNAME.StringValue(), "John");
    Select(3);
    EXPECT_EQ(Window->DBLookupName->Text(), "Dan Davis");
    EXPECT_EQ(Window->Table2FIRSTNAME.StringValue(), "John") << "showing moves no person";
    Window->DBEditTitle2->TakeFocus();
    // End puts the cursor behind the text, so that the "s" makes "Treasurers".
    testsupport::PressKey(*Window->DBEditTitle2, Qt::Key_End);
    testsupport::TypeText(*Window->DBEditTitle2, "s");
    testsupport::ClickControl(*Window->ButtonUpdate);
    // The title changes and the holder stays Dan Davis although the people table is on John, so
    // Update must not take the current person unless one was chosen.
    EXPECT_EQ(Positions().at(2),
              (Position{3, 1, "Treasurers", "Dan", "Davis", "Council", "Council"}));
    EXPECT_EQ(Items().at(2), ".Treasurers - Dan Davis");

    // Chosen in the lookup: that person holds it now.
    auto* box = static_cast<QComboBox*>(ui::detail::WidgetOf(*Window->DBLookupName));
    Window->DBLookupName->OpenDropDown();
    box->hidePopup();
    // QComboBox emits activated for a choice by the user and not for an index set from code. The
    // test therefore emits it itself, with the row of Mary Adams, to stand for a click in the
    // list.
    emit box->activated(box->findText("Mary Adams"));
    ProcessEvents();

    testsupport::ClickControl(*Window->ButtonUpdate);
    EXPECT_EQ(Positions().at(2).First, "Mary");
    EXPECT_EQ(Items().at(2), ".Treasurers - Mary Adams");
}

TEST_F(OrganizationsTest, AnItemWithoutItsRecordShowsNotFoundAndIsNotUpdatedOrRemoved)
{
    EnterPage();
    Expand(1);
    // Another program took Chair's record away while the page showed.
    {
        // A second table on the same file plays the other program. It lives in a block of its own,
        // so it is gone before the page is used again.
        db::TTable other;
        other.SetDatabaseName(Dir);
        other.SetTableName("church4");
        other.SetIndexFieldNames("Node");
        other.OpenDataset();
        // The key is matched against the index named above, so {2} means Node 2, which is Chair.
        ASSERT_TRUE(other.SeekExactKey({2}));
        other.DeleteCurrentRecord();
    }
    Select(2);
    EXPECT_EQ(Window->DBLookupName->Text(), "(not found)");
    // The outline was built earlier and still has the item, but with no record behind it there is
    // no organization to show.
    EXPECT_EQ(Window->ComboBoxOrg->Text(), "");
    const auto before = Positions();
    for (ui::TButton* button : {Window->ButtonUpdate, Window->ButtonDel}) {
        // Announced once in each pass, because each of the two buttons reports the missing record
        // by itself.
        Dialogs.ExpectPlainMessage(
            "The selected item has no position record. Enter the page again to rebuild the tree.");
        testsupport::ClickControl(*button);
        EXPECT_EQ(Positions(), before);
    }
    EXPECT_EQ(Window->Outline1->NodeCount(), 6);
}

TEST_F(OrganizationsTest, TypingAnOrganizationSearchesAfterEveryCharacter)
{
    EnterPage();
    Window->ComboBoxOrg->SetText(QString());
    Window->ComboBoxOrg->TakeFocus();
    // "Director - Bob Baker" is the first item with a capital B; it is hidden under Choir, whose
    // line is selected and expanded instead, and the combo shows Choir's organization.
    testsupport::TypeText(*Window->ComboBoxOrg, "B");
    // Council was the selected line on entry and Choir is another one, so Choir can be selected
    // and expanded.
    EXPECT_EQ(Window->Outline1->SelectedIndex(), 5);
    EXPECT_TRUE(Window->Outline1->NodeAt(5)->IsExpanded());
    EXPECT_EQ(Window->ComboBoxOrg->Text(), "Choir");
    // Nothing matches "Choirx": nothing moves.
    testsupport::PressKey(*Window->ComboBoxOrg, Qt::Key_End);
    testsupport::TypeText(*Window->ComboBoxOrg, "x");
    EXPECT_EQ(Window->Outline1->SelectedIndex(), 5);
    // A failed search leaves the typed text alone, whereas a match replaces it with the
    // organization found.
    EXPECT_EQ(Window->ComboBoxOrg->Text(), "Choirx");
    // A hidden match whose branch is on the selected line cannot be expanded.
    Select(1);
    Window->ComboBoxOrg->SetText(QString());
    // "T" finds Treasurer, hidden under Council. Council is collapsed and is itself the selected
    // line, so the search ends in this error and the selection stays on 1.
    Dialogs.ExpectErrorBox("Parent must be expanded.");
    testsupport::TypeText(*Window->ComboBoxOrg, "T");
    EXPECT_EQ(Window->Outline1->SelectedIndex(), 1);
}

TEST_F(OrganizationsTest, LetterKeysInTheLookupChooseThePersonOnlyLettersAct)
{
    EnterPage();
    // The order of the cases matters: the digit must leave Bob Baker, shown by the case before it.
    // People are ordered by last name, which makes Davis the last one and the result for Z.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } cases[] = {{Qt::Key_D, Qt::NoModifier, "Dan Davis"},
                 {Qt::Key_B, Qt::ShiftModifier, "Bob Baker"},
                 {Qt::Key_5, Qt::NoModifier, "Bob Baker"},
                 {Qt::Key_Z, Qt::NoModifier, "Dan Davis"}}; // nothing that late: the last
    Window->DBLookupName->TakeFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A letter is passed on with its own key code. The remaining case becomes 0x35, the code
        // of the digit 5.
        int key = c.key >= Qt::Key_A && c.key <= Qt::Key_Z ? int(c.key) : 0x35;
        // The handler is called directly, so no key event goes through the widget itself.
        Window->DBLookupNameKeyUp(Window->DBLookupName, key, 0);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        EXPECT_EQ(Window->DBLookupName->Text(), c.shown);
    }
}

TEST_F(OrganizationsTest, EnterInTheListALetterOpenedChoosesThePersonItShows)
{
    EnterPage();
    // Council has no holder, so Dan Davis can only appear in the lookup through the letter and
    // Enter.
    Select(1);
    Window->DBLookupName->TakeFocus();
    testsupport::PressKey(*Window->DBLookupName, Qt::Key_D);
    ProcessEvents();
    auto* box = static_cast<QComboBox*>(ui::detail::WidgetOf(*Window->DBLookupName));
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->currentIndex().data().toString(), "Dan Davis")
        << "the list marks the person the letter found";
    // The key goes to the list's view, where the open popup takes its input, and not to the combo
    // box.
    QTest::keyClick(box->view(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(Window->DBLookupName->Text(), "Dan Davis");
    // Choosing moves the people table to the person, unlike merely showing a holder when an item
    // is selected.
    EXPECT_EQ(Window->Table2FIRSTNAME.StringValue(), "Dan");
}

TEST_F(OrganizationsTest, LetterInTheLookupAfterTheGivingPageIsRefusedAsAMemberNumber)
{
    // Opening this page first is what changes the outcome: the lookup then takes the letter as a
    // value for the number field 'Member No', where a letter cannot be converted.
    Choose(8);
    EnterPage();
    // A known text is set beforehand so that the last check can tell that the refused letter
    // changed nothing.
    Window->DBLookupName->SetText("Dan Davis");
    Dialogs.ExpectErrorBox("'M' is not a valid integer value for field 'Member No'.");
    Window->DBLookupName->TakeFocus();
    testsupport::PressKey(*Window->DBLookupName, Qt::Key_M);
    ProcessEvents();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->hide();
    EXPECT_EQ(Window->DBLookupName->Text(), "Dan Davis");
}

TEST_F(OrganizationsTest, AdditionEndsAsCancelWhenThePageTheChurchOrTheSelectionChanges)
{
    // Each case is a way out of an addition that presses neither OK nor Cancel. The checks after
    // it are the same for all of them.
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"another page", [this] { Choose(1); }},
        {"a search",
         [this] {
             Window->ComboBoxOrg->SetText(QString());
             Window->ComboBoxOrg->TakeFocus();
             // The search runs after each character, and "D" already occurs in item 3, "Treasurer
             // - Dan Davis", so the selection is drawn away from the new item.
             testsupport::TypeText(*Window->ComboBoxOrg, "Dir");
         }},
        {"File New", [this] { Window->MNewClick(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may leave the table closed or on another church. Opening the file again here lets
        // the next case start from the same state.
        if (!Window->Table4.Active() || Window->Table4.TableName() != "church4") {
            Window->OpenChurchFile(File);
            ProcessEvents();
        }
        EnterPage();
        const auto before = Positions();
        Select(5);
        testsupport::ClickControl(*Window->ButtonAddChild);
        testsupport::ClickControl(*Window->DBEditTitle2);
        testsupport::TypeText(*Window->DBEditTitle2, "Alto");
        c.leave();

        ProcessEvents();
        EXPECT_FALSE(Window->OrganizationAdding());
        EXPECT_FALSE(Window->PanelOrgAdd->Visible());
        EXPECT_TRUE(Window->Table4Organization.ReadOnly());
        // Read from the file in the church's folder, so it also holds once the window no longer
        // shows that church.
        EXPECT_EQ(Positions(), before);
    }
}

TEST_F(OrganizationsTest, EscapeGivesTheTypedTitleBackThenCancels)
{
    Window->ShowForm();
    EnterPage();
    Select(5);
    testsupport::ClickControl(*Window->ButtonAdd);
    ASSERT_TRUE(Window->DBEditTitle2->HasFocus());
    testsupport::TypeText(*Window->DBEditTitle2, "Ushers");
    testsupport::PressKey(*Window->DBEditTitle2, Qt::Key_Escape);
    // The first Esc puts back the field's value, which is empty for a new record. With nothing
    // left to undo in the edit, the second one ends the addition.
    EXPECT_EQ(Window->DBEditTitle2->Text(), "");
    EXPECT_TRUE(Window->OrganizationAdding()) << "the first Esc is the edit's";
    testsupport::PressKey(*Window->DBEditTitle2, Qt::Key_Escape);
    EXPECT_FALSE(Window->OrganizationAdding());
    EXPECT_EQ(Window->Outline1->NodeCount(), 6);
    // Enter presses OK.
    testsupport::ClickControl(*Window->ButtonAdd);
    testsupport::TypeText(*Window->DBEditTitle2, "Ushers");
    testsupport::PressKey(*Window->DBEditTitle2, Qt::Key_Return);
    EXPECT_FALSE(Window->OrganizationAdding());
    // Positions() is in Node order and a new top-level item goes to the end, so the last element
    // is the one just added.
    EXPECT_EQ(Positions().back().Title, "Ushers");
}

TEST_F(OrganizationsTest, BrokenNumberingIsRepairedOnceSoTheTreeShowsAsBefore)
{
    // A gap after 2, and a record whose parent comes later.
    testsupport::AppendRecord(Dir, "church4", {{"Node", 9}, {"Parent", 0}, {"Title", "Ushers"}});
    testsupport::AppendRecord(Dir, "church4", {{"Node", 11}, {"Parent", 12}, {"Title", "Head"}});
    Dialogs.ExpectPlainMessage("The numbering of the organization tree was broken. It has been "
                               "repaired; the tree shows as before.");
    EnterPage();
    const QStringList shown = Items();
    // The first six entries are the fixture's own tree. The two appended records have no leading
    // dots, so both are top level, even Head, whose parent 12 does not exist.
    EXPECT_EQ(shown.mid(6), (QStringList{"Ushers -  ", "Head -  "}));
    // After the repair the records stored as 9 and 11 must be 7 and 8, and Head's Parent must be
    // 0.
    ExpectWholeNumbering();
    // Built again, it needs no repair.
    Choose(1);
    // No message is announced for this second entry, since the repaired numbers were written to
    // the file.
    EnterPage();
    EXPECT_EQ(Items(), shown);
}

TEST_F(OrganizationsTest, TreesDeeperThanTwentyLevelsStopAtTheTwentieth)
{
    // Each record names the one before it as parent, so node n asks for level n - 4. Node 24
    // reaches level 20, and 25 and 26 have to stop beside it.
    for (int node = 7; node <= 26; ++node)
        Store({node, node - 1, "L" + QString::number(node)});
    // Item 26 would be level 21 (Choir is 1, Director 2, L7 3 ...): it stands beside item 25,
    // and its Parent says so from now on.
    Dialogs.ExpectPlainMessage("The numbering of the organization tree was broken. It has been "
                               "repaired; the tree shows as before.");
    EnterPage();
    ui::TCustomOutline& outline = *Window->Outline1;
    EXPECT_EQ(outline.NodeAt(25)->NodeLevel(), 20);
    EXPECT_EQ(outline.NodeAt(26)->NodeLevel(), 20);
    ExpectWholeNumbering();
    // Add Child below level 20 is refused.
    for (int i = 1; i <= 24; ++i)
        if (!outline.NodeAt(i)->IsExpanded() && outline.NodeAt(i)->HasChildNodes())
            outline.NodeAt(i)->ExpandNode();
    Select(25);
    Dialogs.ExpectPlainMessage("Positions can be nested at most 20 levels deep.");
    testsupport::ClickControl(*Window->ButtonAddChild);
    EXPECT_FALSE(Window->OrganizationAdding());
}

TEST_F(OrganizationsTest, RandomAddsCancelsAndRemovesKeepTheNumberingWhole)
{
    EnterPage();
    // A fixed seed makes each run take the same steps, so a failing step number can be reproduced.
    std::mt19937 random(1998);
    for (int step = 0; step < 300; ++step) {
        ui::TCustomOutline& outline = *Window->Outline1;
        if (outline.NodeCount() > 0) {
            const int pick = int(random() % unsigned(outline.NodeCount())) + 1;
            ui::TOutlineNode* node = outline.NodeAt(pick);
            for (ui::TOutlineNode* p = node->ParentNode(); p; p = p->ParentNode())
                ;
            Select(pick);
        }
        // Two values in five add beside, one adds below, and the other two remove. One addition in
        // three is cancelled, so about as many are kept as there are attempts to remove, and the
        // tree neither dies out nor runs away.
        switch (random() % 5) {
        case 0:
        case 1:
            Window->ButtonAddClick(nullptr);
            (random() % 3 == 0) ? Window->BAddOrgCancelClick(nullptr)
                                : Window->BAddOrgOKClick(nullptr);
            break;
        case 2:
            // Skipped on an empty tree and at level 20, where the page would refuse with a message
            // that is not announced here.
            if (outline.NodeCount() > 0
                && outline.NodeAt(outline.SelectedIndex())->NodeLevel() < 20) {
                Window->ButtonAddChildClick(nullptr);
                (random() % 3 == 0) ? Window->BAddOrgCancelClick(nullptr)
                                    : Window->BAddOrgOKClick(nullptr);
            }
            break;
        default:
            if (outline.NodeCount() > 0) {
                // The refusal is announced just for an item with sub-items. Other items are
                // removed without a message.
                if (outline.NodeAt(outline.SelectedIndex())->HasChildNodes())
                    Dialogs.ExpectPlainMessage("Must delete sub-items first.");
                Window->ButtonDelClick(nullptr);
            }
            break;
        }
        SCOPED_TRACE(step);
        ExpectWholeNumbering();
        // Stops at the first broken step, since later ones would build on the same damage.
        if (HasFailure())
            break;
    }
}

TEST_F(OrganizationsTest, SaveAsTakesNoHalfAddedPositionAlong)
{
    // The folder is made before the save dialog's answer names a file in it.
    QDir().mkpath(Home.DriveC() + "/second");
    EnterPage();
    Select(5);
    testsupport::ClickControl(*Window->ButtonAdd);
    Dialogs.ExpectSaveFile("Save As...", "C:\\SECOND\\SECOND.VTR");
    Window->MSaveAsClick(nullptr);
    ProcessEvents();
    EXPECT_FALSE(Window->OrganizationAdding());
    // The copy's table takes its name from the new file, as church4 does from church. The seventh
    // row, open when saving began, must be neither there nor in the source.
    EXPECT_EQ(testsupport::RecordCountOf("C:\\SECOND", "SECOND4"), 6);
    EXPECT_EQ(Positions().size(), 6u);
}
