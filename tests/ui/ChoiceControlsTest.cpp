// Combo boxes as the organization page uses them: the typed text and its OnChange, entries that
// come into an emptied list; the look-up combo on a people table; several default and cancel
// buttons on one window.
#include "db/TDataSource.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "rtl/TStrings.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TDBLookupCombo.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TPanel.h"
#include "ui/detail/WidgetOf.h"

#include <QComboBox>
#include <QTest>

namespace {

using testsupport::UiTest;

// Starts each test with an empty main form. Tests put their controls on it and then call Show(),
// which also runs the pending events, so that the form is ready for keys and focus.
class ChoiceControlsTest : public UiTest {
protected:
    ChoiceControlsTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(400, 300);
    }
    void Show()
    {
        Form->ShowForm();
        ProcessEvents();
    }
    ui::TForm* Form = nullptr;
};

TEST_F(ChoiceControlsTest, EditableComboReportsEveryChangeAndNeverCompletes)
{
    auto* combo = new ui::TComboBox(Form);
    for (const char* entry : {"Council", "Choir"})
        combo->Items().AppendString(QString::fromLatin1(entry));
    QStringList seen;
    // Keeps the text at each change, so the list shows both how often OnChange ran and what it
    // saw.
    combo->OnChange = [&](ui::TObject*) { seen << combo->Text(); };
    Show();
    // TypeText sends its keys to the focused widget inside the control, so the focus is set first.
    combo->TakeFocus();
    testsupport::TypeText(*combo, "Co");
    // "Co" fits only Council, so a combo that completes would show the whole word here.
    EXPECT_EQ(combo->Text(), "Co");
    EXPECT_EQ(seen, (QStringList{"C", "Co"}));
    testsupport::ChooseComboItem(*combo, 0);
    EXPECT_EQ(seen.last(), "Council");
    // Typed away from Council, then Council chosen again: another change.
    testsupport::PressKey(*combo, Qt::Key_Backspace);
    // The backspace left "Counci", which is why this choice counts as a change although the same
    // entry was chosen before.
    testsupport::ChooseComboItem(*combo, 0);
    EXPECT_EQ(seen, (QStringList{"C", "Co", "Council", "Counci", "Council"}));
}

TEST_F(ChoiceControlsTest, FirstEntryOfAnEmptiedComboSelectsNothing)
{
    for (const auto style : {ui::csDropDown, ui::csDropDownList}) {
        SCOPED_TRACE(int(style));
        auto* combo = new ui::TComboBox(Form);
        combo->SetStyle(style);
        combo->Items().AppendString("Council");
        combo->SetSelectedIndex(0);
        combo->Items().RemoveAll();
        if (style == ui::csDropDown)
            combo->SetText("Co");
        // A QComboBox selects the first entry that comes into an empty list by itself. Here the
        // index must stay at -1, and text typed meanwhile must not be replaced by "Choir".
        combo->Items().AppendString("Choir");
        EXPECT_EQ(combo->SelectedIndex(), -1);
        EXPECT_EQ(combo->Text(), style == ui::csDropDown ? "Co" : "");
    }
}

TEST_F(ChoiceControlsTest, DefaultAndCancelButtonsThatShowTakeEnterAndEsc)
{
    auto* first = new ui::TPanel(Form);
    first->SetBounds(0, 0, 200, 100);
    auto* second = new ui::TPanel(Form);
    second->SetBounds(200, 0, 200, 100);
    QStringList pressed;
    auto button = [&](ui::TPanel* panel, const char* name, bool isDefault) {
        auto* b = new ui::TButton(panel);
        b->SetCaption(QString::fromLatin1(name));
        isDefault ? b->SetDefault(true) : b->SetCancel(true);
        // The name is captured by value because the parameter is gone when the handler runs; the
        // list is captured by reference and outlives the key presses.
        b->OnClick = [&pressed, name](ui::TObject*) { pressed << name; };
        return b;
    };
    button(first, "Point", true);
    button(second, "OK", true);
    button(second, "Cancel", false);
    auto* edit = new ui::TEdit(Form);
    edit->SetBounds(0, 200, 100, 24);
    Show();
    edit->TakeFocus();
    // Two default buttons show at this point, and Enter goes to Point, the one created first.
    testsupport::PressKey(*edit, Qt::Key_Return);
    testsupport::PressKey(*edit, Qt::Key_Escape);
    first->Hide();
    // With the first panel hidden, its default button no longer counts and Enter reaches OK.
    testsupport::PressKey(*edit, Qt::Key_Return);
    second->Hide();
    // Now neither panel shows, so these two keys press nothing: five keys in all give three
    // entries.
    testsupport::PressKey(*edit, Qt::Key_Return);
    testsupport::PressKey(*edit, Qt::Key_Escape);
    EXPECT_EQ(pressed, (QStringList{"Point", "Cancel", "OK"}));
}

// People with a calculated-looking name field, in name order.
struct People {
    // Declared first because the field and the source are built on it, and members are destroyed
    // in reverse order.
    db::TTable Table;
    db::TStringField Name{Table, "Name", 32};
    db::TDataSource Source{&Table};
    People()
    {
        // The folder must exist before a People is made, since the table is created in it here.
        Table.SetDatabaseName("C:\\DATA");
        Table.SetTableName("PEOPLE");
        // The index is defined before BuildTable() so that the table is created with it.
        Table.IndexDefinitions().Add("", "Name", db::ixPrimary);
        Table.SetIndexFieldNames("Name");
        Table.BuildTable();
        Table.OpenDataset();
        // Added out of name order on purpose: only the index can bring Bob Baker to the front.
        for (const char* name : {"Mary Adams", "Dan Davis", "Bob Baker"}) {
            Table.StartAppend();
            Name.SetStringValue(QString::fromLatin1(name));
            Table.SaveRecord();
        }
        // Leaves the table on Bob Baker, the record the test starts from.
        Table.GoToFirst();
    }
};

TEST_F(ChoiceControlsTest, LookupListsTheTableInItsOrderAndAChoiceMovesIt)
{
    // Must come before the folder and the table are made. It is also destroyed after the table, so
    // the files are still there while that closes.
    testsupport::TempHome home;
    os::MakeDirectory("C:\\DATA");
    People people;
    auto* lookup = new ui::TDBLookupCombo(Form);
    lookup->SetLookupSource(&people.Source);
    lookup->SetLookupField("Name");
    int changes = 0;
    lookup->OnChange = [&](ui::TObject*) { ++changes; };
    std::vector<std::pair<int, int>> keys;
    lookup->OnKeyUp = [&](ui::TObject*, int& key, ui::TShiftState shift) {
        keys.emplace_back(key, shift);
    };
    Show();
    lookup->SetText("(not found)");
    EXPECT_EQ(lookup->Text(), "(not found)");
    EXPECT_EQ(people.Name.StringValue(), "Bob Baker") << "setting the text moves nothing";

    lookup->OpenDropDown();
    auto* box = static_cast<QComboBox*>(ui::detail::WidgetOf(*lookup));
    ASSERT_EQ(box->count(), 3);
    // The list follows the index, not the order of adding: Bob Baker, Dan Davis, Mary Adams.
    EXPECT_EQ(box->itemText(0), "Bob Baker");
    EXPECT_EQ(box->itemText(2), "Mary Adams");
    // Picks Dan Davis as a person would: the entry becomes current, the list closes, and
    // activated() is sent by hand because setCurrentIndex() does not send it.
    box->setCurrentIndex(1);
    box->hidePopup();
    emit box->activated(1);
    ProcessEvents();
    // The choice moves the table to the chosen record, unlike SetText() above, and reports a
    // single change.
    EXPECT_EQ(people.Name.StringValue(), "Dan Davis");
    EXPECT_EQ(lookup->Text(), "Dan Davis");
    EXPECT_EQ(box->currentText(), "Dan Davis");
    EXPECT_EQ(changes, 1);

    lookup->TakeFocus();
    QTest::keyClick(box, Qt::Key_M, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_5);
    // The shift key's own release comes too, as 0x10.
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{'M', ui::ssShift}, {0x10, 0}, {'5', 0}}));
    EXPECT_EQ(lookup->Text(), "Dan Davis") << "letters pick nothing by themselves";
    // A null value empties the text.
    lookup->SetLookupValue(QString());
    EXPECT_EQ(lookup->Text(), "");
}

} // namespace
