// The Address Book page: the letter tabs and the navigator they follow, finding a household by
// its last name, the numbering of households that share a last name with their people,
// FullName, and deleting a household with its people; on small churches.
#include "MainWindowTestBase.h"

#include "db/TTable.h"
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "ui/TDBComboBox.h"
#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBMemo.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TFindDialog.h"
#include "ui/TSpeedButton.h"
#include "ui/TTabSet.h"
#include "ui/TTabbedNotebook.h"
#include "ui/detail/FindWindow.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

using apptest::Dir;
using apptest::File;
using notebook::Page;
using enum notebook::Page;

// The last name and index are the key that ties a person to a household; the first name orders the
// people within it.
struct Person {
    const char* last;
    int index;
    const char* first;
};

// The tests write their records to the tables on disk first and start the window or open the
// church afterwards. The Add helpers follow Prefix, so they fill the church that is current at
// that moment. What the window shows is read from Table1 and the controls, while the helpers
// ending in InFile open tables of their own and so tell what was really stored.
class AddressBookTest : public apptest::MainWindowTest {
protected:
    AddressBookTest()
    {
        // The church and the ini are written in the constructor, before the test body runs, so
        // that a test can still append records before Start brings up the window.
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        WriteWinIni(Dir, File);
    }

    // Another church, made current for the records added next; OpenChurch opens it.
    void NewChurch(const QString& prefix)
    {
        // The prefix changes first because ChurchFile and the Add helpers build their names from
        // it: "case1_" gives the tables case1_1 and case1_2 and the file case1_.VTR.
        Prefix = prefix;
        testsupport::BuildChurchTables(Dir, prefix);
        testsupport::WriteChurchFile(ChurchFile(), testsupport::ChurchLines(prefix, prefix));
    }

    // Switches the window that is already running to the current church, so a test that loops over
    // cases needs a single start.
    void OpenChurch()
    {
        Window->OpenChurchFile(ChurchFile());
        // The case before may have ended on another page, such as Calendar or Prospects, so the
        // page is chosen again for each church.
        Choose(AddressBook);
    }

    QString ChurchFile() const { return Dir + "\\" + Prefix + ".VTR"; }

    void AddHousehold(const QString& lastName, int nameIndex,
                      const QString& group = QStringLiteral("Member"))
    {
        // Households go into the table named by the prefix and 1, people into the one named by the
        // prefix and 2. The number is stored as given, which lets a test set up gaps such as Smith
        // 1 and Smith 3.
        testsupport::AppendRecord(Dir, Prefix + "1",
                                  {{"LAST NAME", lastName},
                                   {"NAME INDEX", QString::number(nameIndex)},
                                   {"GROUP", group}});
    }

    // "Adams 1", "Baker 1", ...
    void AddHouseholds(const QStringList& keys)
    {
        for (const QString& key : keys) {
            // The split is at the last blank because a last name may hold blanks itself: "van Dyke
            // 1" gives "van Dyke" and 1.
            const qsizetype blank = key.lastIndexOf(u' ');
            AddHousehold(key.left(blank), key.mid(blank + 1).toInt());
        }
    }

    // No household needs to exist for the person, which lets a test leave somebody at a number
    // without a family. The member number matters where the people table is read in member-number
    // order.
    void AddPerson(const Person& p, int memberNo = 0)
    {
        testsupport::AppendRecord(Dir, Prefix + "2",
                                  {{"LAST NAME", p.last},
                                   {"NAME INDEX", QString::number(p.index)},
                                   {"FIRST NAME", p.first},
                                   {"Member No", QString::number(memberNo)}});
    }

    // A failed ASSERT in a helper returns from that helper alone and the test body runs on; the
    // same holds for Press, GoTo and StartFind.
    void StartOnAddressBook()
    {
        Start();
        Choose(AddressBook);
        ASSERT_EQ(Window->TabbedNotebook1->PageIndex(), AddressBook);
    }

    void Choose(int page)
    {
        testsupport::ClickTab(*Window->TabbedNotebook1, page);
        // Work queued by the click has to run before the caller checks anything; the other helpers
        // that click or type do the same.
        ProcessEvents();
    }

    // A click on one of the navigator's buttons.
    void Press(ui::TNavigateBtn button)
    {
        // The button's enum value is the index, so the names must keep the order of TNavigateBtn,
        // and a value past nbDelete has no entry here.
        static const char* const names[] = {"First record", "Prior record",  "Next record",
                                            "Last record",  "Insert record", "Delete record"};
        auto* widget = ui::detail::WidgetOf(*Window->DBNavigator)
                           ->findChild<QToolButton*>(QString::fromLatin1(names[button]));
        ASSERT_NE(widget, nullptr);
        // Qt ignores a click on a disabled button, which would show up only later as a household
        // that did not move, so it is caught here.
        ASSERT_TRUE(widget->isEnabled()) << names[button];
        QTest::mouseClick(widget, Qt::LeftButton);
        ProcessEvents();
    }

    void ClickLetter(char letter)
    {
        // The tabs run from A at 0, so 'S' gives 18; the letter must be a capital from A to Z.
        testsupport::ClickTab(*Window->TabSet1, letter - 'A');
        ProcessEvents();
    }

    // Insert on the navigator and the last name typed, not saved yet.
    void BeginHousehold(const QString& lastName)
    {
        // The household is still in insert state on return. Each test then saves it in the way it
        // wants to try: by a navigator button, a letter tab or a change of page.
        Press(ui::nbInsert);
        Window->EditLASTNAME->TakeFocus();
        testsupport::TypeText(*Window->EditLASTNAME, lastName);
    }

    // Typed into the family grid as new rows, each stored by moving down from it.
    void TypeFamily(const QStringList& firstNames)
    {
        // While the household is unsaved its people are stored under the provisional number 999,
        // and the save of the household gives them its real number.
        Window->DBGrid1->TakeFocus();
        for (const QString& name : firstNames) {
            testsupport::PressKey(*Window->DBGrid1, Qt::Key_Insert);
            testsupport::TypeText(*Window->DBGrid1, name);
            // Return goes to the widget that has the focus by now, not to the grid by name, and
            // moving down is what stores the row.
            testsupport::PressKeyInFocus(Qt::Key_Return);
            ProcessEvents();
        }
    }

    // "Smith 2": the household shown.
    QString Shown() const
    {
        // The values come from the table's current record, so this does not depend on what the
        // edits have drawn.
        return Window->Table1LASTNAME.StringValue() + " "
               + QString::number(Window->Table1NAMEINDEX.IntegerValue());
    }

    QString SelectedLetter() const
    {
        // A negative index means that no tab is selected, as for a last name that starts with a
        // digit.
        const int tab = Window->TabSet1->TabIndex();
        return tab < 0 ? QStringLiteral("none") : Window->TabSet1->Tabs().StringAt(tab);
    }

    // Every household in the file, in name order: "Smith 2".
    QStringList HouseholdsInFile() const
    {
        // A table component of its own leaves the window's position and edit state alone, and a
        // household still being added is not in the list.
        db::TTable table;
        table.SetDatabaseName(Dir);
        table.SetTableName(Prefix + "1");
        table.SetIndexFieldNames("LAST NAME;NAME INDEX");
        table.OpenDataset();
        QStringList keys;
        for (table.GoToFirst(); !table.AtEnd(); table.GoToNext())
            keys << table.FieldByName("LAST NAME").StringValue() + " "
                        + table.FieldByName("NAME INDEX").StringValue();
        return keys;
    }

    // Every person in the file, in key order: "Smith 2 Mary".
    QStringList PeopleInFile() const
    {
        db::TTable table;
        table.SetDatabaseName(Dir);
        table.SetTableName(Prefix + "2");
        // With the first name as the third key, the order is independent of the order of typing:
        // Mary typed before John is still listed after him.
        table.SetIndexFieldNames("LAST NAME;NAME INDEX;FIRST NAME");
        table.OpenDataset();
        QStringList people;
        for (table.GoToFirst(); !table.AtEnd(); table.GoToNext())
            people << table.FieldByName("LAST NAME").StringValue() + " "
                          + table.FieldByName("NAME INDEX").StringValue() + " "
                          + table.FieldByName("FIRST NAME").StringValue();
        return people;
    }

    // The first names in the family grid's rows, as drawn.
    QStringList FamilyGrid() const
    {
        // The cast relies on the grid's widget being an item view, and the loop below on the first
        // names being in column 0.
        auto* view = static_cast<QAbstractItemView*>(ui::detail::WidgetOf(*Window->DBGrid1));
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names << view->model()->index(row, 0).data().toString();
        return names;
    }

    // Moves the table directly, past the navigator and the tabs, so the selected letter is not
    // what a test should rely on until the next press.
    void GoTo(const QString& lastName, int nameIndex)
    {
        // The values stand in the order of the index, last name and then number, and the household
        // must exist or the check fails.
        ASSERT_TRUE(Window->Table1.SeekExactKey({lastName, nameIndex}));
    }

    // Starts as the prefix of the tables the constructor makes; NewChurch changes it.
    QString Prefix = QStringLiteral("church");

    void PressFind(const QString& text)
    {
        testsupport::PressFindNext(*Window->FindDialog1, text);
        ProcessEvents();
    }
};

// ---- the design ----

TEST_F(AddressBookTest, PageHoldsItsControlsWithTheirSettings)
{
    StartOnAddressBook();
    ui::TTabSet& tabs = *Window->TabSet1;
    // ClickLetter counts on this: one tab for each letter, in order from A.
    ASSERT_EQ(tabs.Tabs().StringCount(), 26);
    EXPECT_EQ(tabs.Tabs().StringAt(0), "A");
    EXPECT_EQ(tabs.Tabs().StringAt(25), "Z");
    EXPECT_EQ(tabs.Align(), ui::alBottom);
    EXPECT_EQ(Window->SBFind->Hint(), "Find  Name");
    EXPECT_EQ(Window->DBComboBox1->Hint(), "Select Group for the Family/Household");
    EXPECT_EQ(Window->DBComboBox1->Style(), ui::csDropDownList);
    EXPECT_EQ(Window->DBComboBox1->Items().Text(), "Member\r\nProspect\r\nOther\r\n");
    EXPECT_TRUE(Window->DBNavigator->Flat());
    // These six are the buttons Press can click.
    for (const ui::TNavigateBtn b :
         {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast, ui::nbInsert, ui::nbDelete})
        EXPECT_TRUE(Window->DBNavigator->ButtonVisible(b)) << b;
    for (const ui::TNavigateBtn b : {ui::nbEdit, ui::nbPost, ui::nbCancel, ui::nbRefresh})
        EXPECT_FALSE(Window->DBNavigator->ButtonVisible(b)) << b;
    // The two texts are hidden but still carry their values; later tests read the household's
    // number from the caption of DBText3.
    EXPECT_FALSE(Window->DBText3->Visible());
    EXPECT_FALSE(Window->DBText4->Visible());
    const ui::TFindOptions options = Window->FindDialog1->Options();
    for (const ui::TFindOption o :
         {ui::frDown, ui::frMatchCase, ui::frWholeWord, ui::frDisableMatchCase, ui::frDisableUpDown,
          ui::frDisableWholeWord})
        EXPECT_TRUE(options.testFlag(o)) << o;

    // Labels name their edits; the grid and tabs are named for what they show.
    const std::pair<const ui::TControl*, const char*> named[] = {
        {Window->EditLASTNAME, "LAST NAME"},  {Window->DBEdit1, "MAIL NAME(S)"},
        {Window->EditPHONEHome, "PHONE (H)"}, {Window->EditANNIVERSARY, "ANNIVERSARY"},
        {Window->EditADDRESS, "ADDRESS"},     {Window->EditCITY, "CITY"},
        {Window->EditSTATE, "STATE"},         {Window->EditZIP, "ZIP"},
        {Window->DBGrid1, "Family Members"},  {Window->DBMemo2, "Notes"}};
    for (const auto& [control, name] : named) {
        EXPECT_EQ(control->AccessibleName(), name) << control->Name().toStdString();
    }
    // Just the start of the name is fixed here, unlike the controls in the list above.
    EXPECT_TRUE(Window->DBComboBox1->AccessibleName().startsWith("GROUP"));
    EXPECT_FALSE(Window->TabSet1->AccessibleName().isEmpty());
}

TEST_F(AddressBookTest, StartsWithTabAAndTheGridShowsTheFamily)
{
    AddHouseholds({"Adams 1", "Baker 1"});
    // Mary is stored before John, yet the grid lists them by first name; Bob belongs to Baker 1
    // and must not appear.
    AddPerson({"Adams", 1, "Mary"});
    AddPerson({"Adams", 1, "John"});
    AddPerson({"Baker", 1, "Bob"});
    StartOnAddressBook();
    EXPECT_EQ(SelectedLetter(), "A");
    EXPECT_EQ(Shown(), "Adams 1");
    EXPECT_EQ(FamilyGrid(), (QStringList{"John", "Mary"}));
}

// ---- the letter tabs and the navigator ----

TEST_F(AddressBookTest, TabsFollowTheNavigator)
{
    // The key order counts character codes: "1st Street" comes before all the capitals and "van
    // Dyke" after Young, so these two are the first and the last household. The tab ignores case,
    // though, and a small v selects V.
    AddHouseholds({"Adams 1", "Avery 1", "Baker 1", "Brown 1", "1st Street 1", "van Dyke 1",
                   "Young 1", "Young 2"});
    StartOnAddressBook();

    struct Case {
        const char* from; // household made current first, "" for none
        ui::TNavigateBtn button;
        const char* shown;
        const char* letter;
    };
    const Case cases[] = {
        {"Baker", ui::nbPrior, "Avery 1", "A"},         {"Adams", ui::nbLast, "van Dyke 1", "V"},
        {"Avery", ui::nbFirst, "1st Street 1", "none"}, {"Avery", ui::nbNext, "Baker 1", "B"},
        {"Brown", ui::nbNext, "Young 1", "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        GoTo(c.from, 1);
        Press(c.button);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(SelectedLetter(), c.letter);
    }
}

TEST_F(AddressBookTest, FollowingTabMovesNoHousehold)
{
    AddHouseholds({"Adams 1", "Baker 1", "Brown 1", "Brown 2"});
    StartOnAddressBook();
    // The table is moved past the tabs here, so it is the step back to Brown 1 that makes B the
    // selected letter.
    GoTo("Brown", 2);
    Press(ui::nbPrior);
    // Tab B was chosen by the navigator: the households stay on Brown 1, not on Baker 1.
    EXPECT_EQ(SelectedLetter(), "B");
    EXPECT_EQ(Shown(), "Brown 1");
}

TEST_F(AddressBookTest, ALetterShowsTheFirstHouseholdAtOrAfterIt)
{
    // Baker 2 is written before Baker 1 to show that a letter goes by the key and not by the order
    // in the file.
    AddHouseholds({"Adams 1", "Baker 2", "Baker 1", "Roberts 1", "Smith 1", "Smith 2"});
    StartOnAddressBook();

    struct Case {
        char letter;
        const char* shown;
    };
    const Case cases[] = {
        {'B', "Baker 1"}, {'Q', "Roberts 1"}, // no Q names: the first after Q
        {'S', "Smith 1"}, {'Z', "Smith 2"},   // nothing at or after Z: the last household
        {'A', "Adams 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        ClickLetter(c.letter);
        EXPECT_EQ(Shown(), c.shown);
        // The tab stays on the letter clicked even when the household shown starts with another
        // one: Q stays selected over Roberts 1.
        EXPECT_EQ(SelectedLetter(), QString(QChar(c.letter)));
    }
}

TEST_F(AddressBookTest, NewHouseholdShows999AndTheTabsStayWhileItHasNoName)
{
    AddHouseholds({"Adams 1", "Baker 1"});
    StartOnAddressBook();
    GoTo("Baker", 1);
    // Baker 1 is the last household, so Next stays on it; the press serves to bring the tab from A
    // to B.
    Press(ui::nbNext);
    ASSERT_EQ(SelectedLetter(), "B");

    Press(ui::nbInsert);
    EXPECT_EQ(Window->Table1.State(), db::dsInsert);
    // 999 stands in for the number until the save works out the real one.
    EXPECT_EQ(Window->DBText3->Caption(), "999");
    EXPECT_EQ(SelectedLetter(), "B");
    EXPECT_FALSE(Window->Table1.Modified()) << "the mark is no change of the user's";
}

// ---- numbering ----

TEST_F(AddressBookTest, NewHouseholdIsNumberedAfterTheOnesOfItsName)
{
    struct Case {
        QStringList households;
        const char* name;
        const char* numbered;
    };
    // The new number is one more than the highest of the name, and gaps are not filled: Smith 1
    // and 3 give 4, not 2. A name in other capitals counts as another name, so SMITH beside two
    // Smiths starts at 1. Aaron sorts before every household, so there is none in front of it to
    // take a number from.
    const Case cases[] = {
        {{"Jones 1", "Smith 1", "Smith 2", "Thomas 1"}, "Smith", "Smith 3"},
        {{"Jones 1", "Smith 1", "Smith 3"}, "Smith", "Smith 4"},
        {{"Smith 1", "Thomas 1"}, "Smith", "Smith 2"},
        {{"Smith 1", "Smith 2"}, "SMITH", "SMITH 1"},
        {{"SMITH 1", "Smith 1", "Smith 2"}, "SMITH", "SMITH 2"},
        // The household just before is a Smith: another name, as the key counts case.
        {{"Smith 1", "Smith 2"}, "smith", "smith 1"},
        {{"Jones 1", "Smith 1"}, "Aaron", "Aaron 1"},
    };
    StartOnAddressBook();
    int churches = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbered);
        // Every case gets tables of its own, case1_, case2_ and so on, so no case sees the
        // households of another.
        NewChurch("case" + QString::number(++churches) + "_");
        AddHouseholds(c.households);
        OpenChurch();
        BeginHousehold(c.name);
        // First must save the pending household before it can move, and the numbering runs within
        // that save.
        Press(ui::nbFirst);
        ASSERT_EQ(Window->Table1.State(), db::dsBrowse);

        QStringList expected = c.households;
        expected << c.numbered;
        // A plain text sort matches the table's order because the numbers here have one digit and
        // capitals come before small letters in both. With two digits it would not: "Smith 10"
        // sorts before "Smith 2" as text.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(HouseholdsInFile(), expected);
        EXPECT_EQ(Shown(), expected.front()) << "First went on after the save";
    }
}

TEST_F(AddressBookTest, SavedHouseholdStaysCurrentAtItsNumberedPlace)
{
    AddHouseholds({"Adams 1", "Smith 1", "Thomas 1"});
    StartOnAddressBook();
    GoTo("Thomas", 1);
    BeginHousehold("Smith");
    // A letter's seek saves the record first; the numbering then runs inside that save.
    ClickLetter('S');
    EXPECT_EQ(Shown(), "Smith 1");
    // S led to the first Smith. One step on is the new household, which shows that it was stored
    // between Smith 1 and Thomas 1.
    Press(ui::nbNext);
    EXPECT_EQ(Shown(), "Smith 2");
    EXPECT_EQ(Window->DBText3->Caption(), "2");
}

TEST_F(AddressBookTest, PeopleTypedBeforeTheSaveCarryTheNewNumber)
{
    AddHouseholds({"Smith 1", "Smith 2", "Thomas 1"});
    AddPerson({"Smith", 1, "Anna"});
    AddPerson({"Smith", 2, "Bill"});
    StartOnAddressBook();

    BeginHousehold("Smith");
    TypeFamily({"Mary", "John"});
    // The grid already shows both people while the household is unsaved, as they share its
    // provisional number.
    EXPECT_EQ(FamilyGrid(), (QStringList{"John", "Mary"}));
    ClickLetter('T');
    // Leaving by T saved the household as number 3; the exact seek fails if it got any other
    // number.
    GoTo("Smith", 3);

    // Anna and Bill keep their numbers: just the people typed for the new household are moved from
    // 999 to 3.
    EXPECT_EQ(PeopleInFile(),
              (QStringList{"Smith 1 Anna", "Smith 2 Bill", "Smith 3 John", "Smith 3 Mary"}));
    EXPECT_EQ(FamilyGrid(), (QStringList{"John", "Mary"}));
}

TEST_F(AddressBookTest, PersonStillBeingTypedIsNumberedWithItsHousehold)
{
    AddHouseholds({"Smith 1"});
    StartOnAddressBook();
    // Aaron sorts before Smith 1, so the new household becomes the first record.
    BeginHousehold("Aaron");
    Window->DBGrid1->TakeFocus();
    testsupport::PressKey(*Window->DBGrid1, Qt::Key_Insert);
    // No Return follows, so the row for Ann is not stored when the household is saved.
    testsupport::TypeText(*Window->DBGrid1, "Ann");
    // The first household of the table: the step back cannot move, the person is still typed.
    Press(ui::nbLast);

    // Ann is stored by the save and takes number 1 with her household instead of being left at
    // 999.
    EXPECT_EQ(PeopleInFile(), QStringList{"Aaron 1 Ann"});
    Press(ui::nbFirst);
    EXPECT_EQ(Shown(), "Aaron 1");
    EXPECT_EQ(FamilyGrid(), QStringList{"Ann"});
}

TEST_F(AddressBookTest, HouseholdSavedWhileLeavingThePageNumbersExactlyItsPeople)
{
    // The household is saved when a later page closes the households table, by when the
    // people table may be unlinked, in member-number order or closed.
    struct Case {
        const char* route;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {"Giving, then Calendar", {Giving, Calendar}},
        {"Organizations, then Address Book", {Organizations, AddressBook}},
        {"Organizations, then Calendar", {Organizations, Calendar}},
        {"Prospects", {Prospects}},
    };
    StartOnAddressBook();
    int churches = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        NewChurch("case" + QString::number(++churches) + "_");
        AddHouseholds({"Jones 1", "Smith 1"});
        // The member numbers run against the name order: Sue has 2 and Al has 3. A renumbering
        // that relied on the people table's present order would pick the wrong records.
        AddPerson({"Jones", 1, "Al"}, 3);
        AddPerson({"Smith", 1, "Sue"}, 2);
        // Left over at 999 under another name: not this household's.
        AddPerson({"Smyth", 999, "Odd"}, 4);
        OpenChurch();

        BeginHousehold("Smith");
        TypeFamily({"Tom"});
        for (const int page : c.pages)
            Choose(page);
        // The save has to be over by the last page of the route, otherwise the file checks below
        // would say nothing about it.
        ASSERT_NE(Window->Table1.State(), db::dsInsert);

        EXPECT_EQ(HouseholdsInFile(), (QStringList{"Jones 1", "Smith 1", "Smith 2"}));
        // Tom has moved to number 2, while Odd stays at 999: the people are picked by last name
        // and number together, not by number alone.
        EXPECT_EQ(PeopleInFile(),
                  (QStringList{"Jones 1 Al", "Smith 1 Sue", "Smith 2 Tom", "Smyth 999 Odd"}));
    }
}

TEST_F(AddressBookTest, A999thHouseholdOfOneNameIsRefused)
{
    // The next number after 998 would be 999, which is the mark of a household not yet saved, so
    // 998 is the last one that can be given.
    AddHouseholds({"Smith 1", "Smith 998", "Thomas 1"});
    AddPerson({"Smith", 998, "Last"});
    StartOnAddressBook();
    BeginHousehold("Smith");
    TypeFamily({"Extra"});

    // The message comes up inside the press, so it has to be announced before it.
    Dialogs.ExpectPlainMessage("The household was not added: the households named Smith are "
                               "numbered up to 998, the most one last name can have.");
    Press(ui::nbFirst);

    EXPECT_EQ(HouseholdsInFile(), (QStringList{"Smith 1", "Smith 998", "Thomas 1"}));
    // The person typed for the refused household is gone as well; otherwise Extra would be listed
    // as Smith 999.
    EXPECT_EQ(PeopleInFile(), QStringList{"Smith 998 Last"});
    // A later Smith is refused the same way; nothing was numbered 999 in between.
    BeginHousehold("Smith");
    Dialogs.ExpectPlainMessage("The household was not added: the households named Smith are "
                               "numbered up to 998, the most one last name can have.");
    Press(ui::nbFirst);
    EXPECT_EQ(HouseholdsInFile(), (QStringList{"Smith 1", "Smith 998", "Thomas 1"}));
}

TEST_F(AddressBookTest, HouseholdWithoutALastNameIsRefusedAndNotNumbered)
{
    AddHouseholds({"Smith 1"});
    StartOnAddressBook();
    Press(ui::nbInsert);
    Window->DBEdit1->TakeFocus();
    // Text in another field gives the record something to save, so that First runs into the
    // missing last name.
    testsupport::TypeText(*Window->DBEdit1, "The Family");
    Dialogs.ExpectErrorBox("Field 'LAST NAME' must have a value.");
    Press(ui::nbFirst);
    // After this error the record is still in insert state and the name can yet be typed.
    EXPECT_EQ(Window->Table1.State(), db::dsInsert);
    EXPECT_EQ(HouseholdsInFile(), QStringList{"Smith 1"});
}

// ---- find ----

class AddressBookFindTest : public AddressBookTest {
protected:
    void StartFind()
    {
        // The Find button begins a new search at number 1, whatever the last one had reached.
        ClickControl(*Window->SBFind);
        ProcessEvents();
        ASSERT_TRUE(Window->FindDialog1->Showing());
    }
    static void ClickControl(ui::TControl& control) { testsupport::ClickControl(control); }
};

TEST_F(AddressBookFindTest, EachPressShowsTheNextOfTheNameThenNoMore)
{
    // Thomas 1 follows the Smiths, so here the search ends at a household of another name and not
    // at the end of the table.
    AddHouseholds({"Adams 1", "Smith 1", "Smith 2", "Smith 3", "Thomas 1"});
    StartOnAddressBook();
    StartFind();
    for (const char* expected : {"Smith 1", "Smith 2", "Smith 3"}) {
        PressFind("Smith");
        EXPECT_EQ(Shown(), expected);
        EXPECT_TRUE(Window->FindDialog1->Showing());
    }
    Dialogs.ExpectPlainMessage("No more matching entries.");
    PressFind("Smith");
    // The household found last stays on show, and the dialog closes along with the message.
    EXPECT_EQ(Shown(), "Smith 3");
    EXPECT_FALSE(Window->FindDialog1->Showing());
}

TEST_F(AddressBookFindTest, AtTheEndOfTheTableTheSearchEndsOnTheLastFound)
{
    AddHouseholds({"Adams 1", "Smith 1", "Smith 2"});
    StartOnAddressBook();
    StartFind();
    PressFind("Smith");
    PressFind("Smith");
    ASSERT_EQ(Shown(), "Smith 2");
    // The seek for Smith 3 comes back to Smith 2, the last household.
    Dialogs.ExpectPlainMessage("No more matching entries.");
    PressFind("Smith");
    EXPECT_EQ(Shown(), "Smith 2");
    EXPECT_FALSE(Window->FindDialog1->Showing());
}

TEST_F(AddressBookFindTest, NameMustMatchWholeAndInCase)
{
    AddHouseholds({"Smith 1", "Smith 2"});
    StartOnAddressBook();
    // Three near misses: the right letters in the wrong case, the beginning of the name, and a
    // longer name that begins with it. A failed search closes the dialog, so each pass opens it
    // again.
    for (const char* text : {"smith", "Smi", "Smithson"}) {
        SCOPED_TRACE(text);
        StartFind();
        Dialogs.ExpectPlainMessage("No matching entries.");
        PressFind(text);
        EXPECT_FALSE(Window->FindDialog1->Showing());
    }
}

TEST_F(AddressBookFindTest, EmptyTableEndsAtOnce)
{
    StartOnAddressBook();
    StartFind();
    // As nothing was found before, the message lacks the "more" that ends a search with results.
    Dialogs.ExpectPlainMessage("No matching entries.");
    PressFind("Smith");
    EXPECT_FALSE(Window->FindDialog1->Showing());
}

TEST_F(AddressBookFindTest, ANewTextIsLookedForFromTheNumberAfterTheLastFound)
{
    AddHouseholds({"Jones 1", "Jones 2", "Jones 3", "Smith 1", "Smith 2", "Smith 3"});
    StartOnAddressBook();
    StartFind();
    PressFind("Smith");
    PressFind("Smith");
    ASSERT_EQ(Shown(), "Smith 2");
    // Two presses found Smith 1 and 2, so the next number looked for is 3, and the new name is
    // sought as Jones 3. The press after that asks for Jones 4, which does not exist.
    PressFind("Jones");
    EXPECT_EQ(Shown(), "Jones 3");

    // Only the Find button starts over.
    Dialogs.ExpectPlainMessage("No more matching entries.");
    PressFind("Jones");
    EXPECT_EQ(Shown(), "Jones 3");
    StartFind();
    PressFind("Jones");
    EXPECT_EQ(Shown(), "Jones 1");
}

TEST_F(AddressBookFindTest, FindFromAnotherPageLooksInNameOrderOnTheAddressBook)
{
    // Smith 1 is the one Member among Prospects, so finding it before Smith 2 shows that the
    // search goes over all households and not over the group of the page it was started from.
    AddHousehold("Adams", 1, "Prospect");
    AddHousehold("Smith", 1, "Member");
    AddHousehold("Smith", 2, "Prospect");
    StartOnAddressBook();
    StartFind();
    Choose(Prospects);
    ASSERT_TRUE(Window->FindDialog1->Showing());

    PressFind("Smith");
    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), AddressBook);
    EXPECT_EQ(Shown(), "Smith 1");
    PressFind("Smith");
    EXPECT_EQ(Shown(), "Smith 2");
}

// ---- FullName ----

TEST_F(AddressBookTest, FullNameIsFirstNameBlankLastNameCutTo32)
{
    struct Case {
        const char* last;
        const char* first;
        const char* fullName;
    };
    // An empty first name still leaves the blank in front. In the last case 16 letters, a blank
    // and 16 letters make 33 characters, so the final p is cut off.
    const Case cases[] = {
        {"Smith", "Mary", "Mary Smith"},
        {"Jones", "", " Jones"},
        {"Abcdefghijklmnop", "Qrstuvwxyzabcdef", "Qrstuvwxyzabcdef Abcdefghijklmno"},
    };
    for (const Case& c : cases) {
        AddHousehold(c.last, 1);
        AddPerson({c.last, 1, c.first});
    }
    StartOnAddressBook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        // Without master fields the people table is no longer tied to the current household, and
        // the loop passes over everyone.
        Window->Table2.SetMasterFields(QString());
        Window->Table2.GoToFirst();
        bool seen = false;
        for (; !Window->Table2.AtEnd(); Window->Table2.GoToNext())
            if (Window->Table2FIRSTNAME.StringValue() == c.first
                && Window->Table2LASTNAME.StringValue() == c.last) {
                EXPECT_EQ(Window->Table2FullName.StringValue(), c.fullName);
                seen = true;
            }
        // Without this check a loop that never met the person would pass.
        EXPECT_TRUE(seen);
    }
}

TEST_F(AddressBookTest, FullNameFollowsTheFirstNameWhileItIsTyped)
{
    AddHousehold("Smith", 1);
    AddPerson({"Smith", 1, "Mary"});
    StartOnAddressBook();
    Window->Table2.StartEdit();
    // The record is still being edited: FullName is worked out again when the field changes,
    // without waiting for a save.
    Window->Table2FIRSTNAME.SetStringValue("Maria");
    EXPECT_EQ(Window->Table2FullName.StringValue(), "Maria Smith");
}

// ---- deleting ----

TEST_F(AddressBookTest, DeletingAHouseholdDeletesItsPeopleAfterTheConfirmation)
{
    AddHouseholds({"Jones 1", "Smith 1", "Smith 2"});
    AddPerson({"Jones", 1, "Al"});
    AddPerson({"Smith", 1, "Sue"});
    AddPerson({"Smith", 2, "Bill"});
    AddPerson({"Smith", 2, "Jane"});
    StartOnAddressBook();
    GoTo("Smith", 2);

    // Cancel comes first, to show that neither table is touched before the confirmation.
    Dialogs.ExpectMessageDialog("Delete record?", ui::mrCancel);
    Press(ui::nbDelete);
    EXPECT_EQ(HouseholdsInFile(), (QStringList{"Jones 1", "Smith 1", "Smith 2"}));
    EXPECT_EQ(PeopleInFile().size(), 4);

    Dialogs.ExpectMessageDialog("Delete record?", ui::mrOk);
    Press(ui::nbDelete);
    EXPECT_EQ(HouseholdsInFile(), (QStringList{"Jones 1", "Smith 1"}));
    EXPECT_EQ(PeopleInFile(), (QStringList{"Jones 1 Al", "Smith 1 Sue"}));
    EXPECT_EQ(Shown(), "Smith 1");
    EXPECT_EQ(FamilyGrid(), QStringList{"Sue"});

    // The next Smith takes number 2 again, with a family of its own.
    BeginHousehold("Smith");
    // Last saves the new household and then shows it, as Smith 2 is the last in key order. Bill
    // and Jane would turn up in its grid if they had outlived the old Smith 2.
    Press(ui::nbLast);
    EXPECT_EQ(Shown(), "Smith 2");
    EXPECT_EQ(FamilyGrid(), QStringList{});
}

TEST_F(AddressBookTest, DeletingAHouseholdBeingAddedDeletesThePeopleTypedForIt)
{
    AddHouseholds({"Smith 1"});
    AddPerson({"Smith", 1, "Sue"});
    StartOnAddressBook();
    BeginHousehold("Smith");
    TypeFamily({"Tom"});

    Dialogs.ExpectMessageDialog("Delete record?", ui::mrOk);
    // The household is not in the file yet, but Tom is, stored at 999, so deleting has to remove
    // him even though there is no saved household.
    Press(ui::nbDelete);
    EXPECT_EQ(HouseholdsInFile(), QStringList{"Smith 1"});
    EXPECT_EQ(PeopleInFile(), QStringList{"Smith 1 Sue"});

    // Nobody is left at 999 for the next Smith to take in.
    BeginHousehold("Smith");
    Press(ui::nbFirst);
    // A Tom left behind would have been numbered with this household and listed as "Smith 2 Tom".
    EXPECT_EQ(PeopleInFile(), QStringList{"Smith 1 Sue"});
}

} // namespace

TEST_F(AddressBookFindTest, FindDialogOpensBelowTheHouseholdFieldsInsideTheScreen)
{
    AddHouseholds({"Adams 1", "Smith 1"});
    StartOnAddressBook();
    StartFind();
    // The frame geometry includes the title bar, which has to fit on the screen too.
    const QRect find = ui::detail::FindWindowOf(*Window->FindDialog1)->frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The top left corner of the family grid marks where the household's fields end.
    const QPoint belowFields = Window->DBGrid1->ClientToScreen({0, 0});
    EXPECT_GE(find.top(), belowFields.y());
    EXPECT_TRUE(screen.contains(find))
        << find.x() << "," << find.y() << " " << find.width() << "x" << find.height();
    Window->FindDialog1->CloseFindDialog();

    // A window near the screen's bottom still gets its dialog inside the screen.
    Window->SetBounds(Window->Left(), screen.bottom() - 300, Window->Width(), Window->Height());
    // The move must be carried out before the dialog opens, as the dialog is placed by the
    // window's position.
    ProcessEvents();
    StartFind();
    // The place below the fields is not checked again, since this close to the bottom there may be
    // no room for it.
    EXPECT_TRUE(screen.contains(ui::detail::FindWindowOf(*Window->FindDialog1)->frameGeometry()));
}
