// What the Sermons page relies on of its edits: a memo set by the program is no longer changed
// by the user, even when set to what it shows; a data-aware edit's own length limit below its
// field's size; a hint that is switched off.
#include "db/TDataSource.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TDBEdit.h"
#include "ui/TForm.h"
#include "ui/TMemo.h"
#include "ui/TSpeedButton.h"
#include "ui/detail/WidgetOf.h"

#include <QWidget>

namespace {

using testsupport::UiTest;

// The form is shown in the constructor, so Memo can take the focus at once and further controls
// are added to a form already on screen.
class EditStateTest : public UiTest {
protected:
    EditStateTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(300, 200);
        Memo = new ui::TMemo(Form);
        Memo->SetBounds(0, 100, 200, 60);
        Form->ShowForm();
        ProcessEvents();
    }
    ui::TForm* Form = nullptr;
    ui::TMemo* Memo = nullptr;
};

TEST_F(EditStateTest, MemoSetByTheProgramIsNotModifiedEvenToItsOwnText)
{
    // The first case is the delicate one: a SetText that returned early on an equal text would
    // leave the modified mark standing.
    const struct {
        const char* name;
        std::function<void(ui::TMemo&)> set;
    } cases[] = {
        {"set to what it shows", [](ui::TMemo& m) { m.SetText(m.Text()); }},
        {"set to another text", [](ui::TMemo& m) { m.SetText("Psalm"); }},
        {"cleared", [](ui::TMemo& m) { m.ClearText(); }},
    };
    // The cases share one memo and run in order, so each types an "x" first to set the mark again;
    // the assertion stops a case from passing on a memo that was never modified.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Memo->TakeFocus();
        testsupport::TypeText(*Memo, "x");
        ASSERT_TRUE(Memo->IsModified());
        c.set(*Memo);
        EXPECT_FALSE(Memo->IsModified());
    }
}

TEST_F(EditStateTest, DataAwareEditKeepsItsOwnLimitBelowTheFieldSize)
{
    // These locals are destroyed before the form, in reverse order, so the edit made below
    // outlives its source, field and table.
    testsupport::TempHome home;
    os::MakeDirectory("C:\\DATA");
    db::TTable table;
    db::TStringField outline{table, "Outline", 32};
    db::TDataSource source{&table};
    table.SetDatabaseName("C:\\DATA");
    table.SetTableName("SERMONS");
    table.BuildTable();
    table.OpenDataset();
    auto* edit = new ui::TDBEdit(Form);
    // Set before binding, so the field's size of 32 must not overwrite it when the edit is
    // attached.
    edit->SetMaxLength(8);
    edit->SetDataSource(&source);
    edit->SetDataField("Outline");
    EXPECT_EQ(edit->MaxLength(), 8);
    // Closing and opening the dataset binds the edit to its field a second time.
    table.CloseDataset();
    table.OpenDataset();
    EXPECT_EQ(edit->MaxLength(), 8) << "binding again keeps it";
    // The smaller of the two limits applies: 8 against 32 gives 8, 40 against 32 gives 32. An own
    // limit of 0 means none, which leaves the field's 32.
    edit->SetMaxLength(40);
    EXPECT_EQ(edit->MaxLength(), 32) << "the field's size still limits";
    edit->SetMaxLength(0);
    EXPECT_EQ(edit->MaxLength(), 32);
}

TEST_F(EditStateTest, HintSwitchedOffIsKeptButNotShown)
{
    auto* button = new ui::TSpeedButton(Form);
    button->SetHint("Edit Sermon Text");
    // The widget's tool tip is what the user can see, while Hint is the stored text; the checks
    // compare the two.
    QWidget* widget = ui::detail::WidgetOf(*button);
    EXPECT_EQ(widget->toolTip(), "Edit Sermon Text");
    button->SetShowHint(false);
    EXPECT_EQ(button->Hint(), "Edit Sermon Text");
    EXPECT_EQ(widget->toolTip(), "");
    // A hint changed while switched off is stored without appearing, and switching on shows this
    // newer text, not the one that was hidden.
    button->SetHint("Edit the text");
    EXPECT_EQ(widget->toolTip(), "");
    button->SetShowHint(true);
    EXPECT_EQ(widget->toolTip(), "Edit the text");
}

} // namespace
