/*
 * Checks how the edit, memo, combo, spin and list controls tell a user's action from a change made
 * by the program. Handlers count or record their calls while the test sets values through the
 * control and then types, presses keys or clicks through the test driver. Edits and memos report
 * both kinds of change but mark just typing as modified; a drop-down list and a list box stay
 * silent when the program selects. User input is sent after Show, while the rules for lines and
 * bounds are checked on controls that need not be visible.
 */
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TListBox.h"
#include "ui/TMemo.h"
#include "ui/TSpinButton.h"
#include "ui/TSpinEdit.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

using testsupport::UiTest;

// Show is separate from the constructor, so a test can set up its controls first or leave the form
// hidden.
class EditControlsTest : public UiTest {
protected:
    EditControlsTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(400, 300);
        Form->SetFont(ui::TFont(QStringLiteral("MS Sans Serif"), 11));
    }
    void Show()
    {
        Form->ShowForm();
        ProcessEvents();
    }
    ui::TForm* Form = nullptr;
};

TEST_F(EditControlsTest, EditRunsOnChangeForTypingAndForTheProgramAndMarksOnlyTypingAsModified)
{
    auto* edit = new ui::TEdit(Form);
    int changes = 0;
    edit->OnChange = [&](ui::TObject*) { ++changes; };
    // A text set by the program counts as the first change and leaves the edit unmodified; the
    // typed "s" is the second and marks it.
    edit->SetText(QStringLiteral("Smith"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(edit->IsModified());
    Show();
    edit->TakeFocus();
    testsupport::TypeText(*edit, QStringLiteral("s"));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(edit->IsModified());
    EXPECT_EQ(edit->Text(), QStringLiteral("Smiths"));
}

TEST_F(EditControlsTest, WrappedMemoCountsTheLinesItShows)
{
    auto* memo = new ui::TMemo(Form);
    // At 153 pixels wide the long name cannot fit on one line, while "12 Elm" can.
    memo->SetBounds(8, 32, 153, 73);
    memo->SetScrollBars(ui::ssNone);
    memo->SetWordWrap(true);
    rtl::TStrings& lines = memo->Lines();
    lines.AppendString(QStringLiteral("First Congregational Church of Springfield"));
    lines.AppendString(QStringLiteral("12 Elm"));
    Show();
    // Two strings were added, yet three or more lines are counted: at least two for the wrapped
    // name and one for "12 Elm". Indexes into Lines therefore follow the shown lines, not the
    // added strings.
    ASSERT_GE(lines.StringCount(), 3) << "the long name wraps";
    EXPECT_EQ(lines.StringAt(lines.StringCount() - 1), QStringLiteral("12 Elm"));
    EXPECT_TRUE(lines.StringAt(0).startsWith(QStringLiteral("First")));
    EXPECT_FALSE(lines.StringAt(0).contains(QStringLiteral("Springfield")));
    EXPECT_TRUE(lines.StringAt(1).isEmpty() == false);
    // An index past the last line gives an empty string and no error.
    EXPECT_TRUE(lines.StringAt(9).isEmpty());

    // What the widget itself lays out agrees with the count.
    auto* edit = static_cast<QTextEdit*>(ui::detail::WidgetOf(*memo));
    // Asking for the size makes Qt finish the layout, without which the line counts below could be
    // incomplete.
    edit->document()->documentLayout()->documentSize();
    int shown = 0;
    // Each block is one paragraph and adds its wrapped lines, at least one. With the name on two
    // lines the sum is 2 + 1 + 1 for the empty last block, so 4, and one less is the memo's count
    // of 3.
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        shown += std::max(1, block.layout()->lineCount());
    EXPECT_EQ(shown - 1, lines.StringCount()) << "one empty line behind the final line break";
}

TEST_F(EditControlsTest, UnwrappedMemoFollowsTheMemoLineRules)
{
    auto* memo = new ui::TMemo(Form);
    memo->SetWordWrap(false);
    memo->SetVisible(false);
    // The text ends in a line break, so an empty piece follows SAMPLE1. It is not counted, which
    // gives 2 lines and not 3.
    memo->SetText(QStringLiteral("DBNames\r\nSAMPLE1\r\n"));
    rtl::TStrings& lines = memo->Lines();
    EXPECT_EQ(lines.StringCount(), 2);
    // Index 5 lies beyond the empty last line, so the call changes nothing.
    lines.SetStringAt(5, QStringLiteral("dropped"));
    EXPECT_EQ(memo->Text(), QStringLiteral("DBNames\r\nSAMPLE1\r\n"));
    // Index 2 equals the count but names the empty piece behind the final break, so it can be
    // written. The text then no longer ends in a break, and AppendString has to put one in before
    // "appended".
    lines.SetStringAt(2, QStringLiteral("the empty last line exists"));
    EXPECT_EQ(lines.StringAt(2), QStringLiteral("the empty last line exists"));
    lines.AppendString(QStringLiteral("appended"));
    EXPECT_EQ(memo->Text(),
              QStringLiteral("DBNames\r\nSAMPLE1\r\nthe empty last line exists\r\nappended"));
    // "DBNames" has 7 characters; the line break is not part of the line.
    EXPECT_EQ(lines.StringAt(0).size(), 7);
}

TEST_F(EditControlsTest, MemoModifiedAndCleared)
{
    auto* memo = new ui::TMemo(Form);
    int changes = 0;
    memo->OnChange = [&](ui::TObject*) { ++changes; };
    memo->SetText(QStringLiteral("Call the organist"));
    EXPECT_FALSE(memo->IsModified());
    Show();
    memo->TakeFocus();
    testsupport::TypeText(*memo, QStringLiteral("!"));
    EXPECT_TRUE(memo->IsModified());
    memo->ClearText();
    EXPECT_TRUE(memo->Text().isEmpty());
    EXPECT_FALSE(memo->IsModified());
    // One change each for SetText, the typed "!" and ClearText. Clearing reports a change and also
    // takes the modified mark away.
    EXPECT_EQ(changes, 3);
}

TEST_F(EditControlsTest, DropDownListRunsOnChangeOnlyWhenTheUserPicksAnotherEntry)
{
    auto* combo = new ui::TComboBox(Form);
    combo->SetStyle(ui::csDropDownList);
    for (const char* month : {"January", "February", "March"})
        combo->Items().AppendString(QString::fromLatin1(month));
    int changes = 0;
    combo->OnChange = [&](ui::TObject*) { ++changes; };
    // Selecting from the program moves the entry and the text but does not run OnChange, unlike
    // setting the text of an edit.
    combo->SetSelectedIndex(1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo->Text(), QStringLiteral("February"));
    Show();
    testsupport::ChooseComboItem(*combo, 2);
    EXPECT_EQ(combo->SelectedIndex(), 2);
    EXPECT_EQ(changes, 1);
    // Picking the entry that is already selected is no change, so the count stays at 1.
    testsupport::ChooseComboItem(*combo, 2);
    EXPECT_EQ(changes, 1);
    // The list has 3 entries, so 12 is out of range and clears the selection instead of stopping
    // at the last one.
    combo->SetSelectedIndex(12);
    EXPECT_EQ(combo->SelectedIndex(), -1);
    // The text is matched to an entry without regard to case: "january" selects January at index
    // 0.
    combo->SetText(QStringLiteral("january"));
    EXPECT_EQ(combo->SelectedIndex(), 0);
}

TEST_F(EditControlsTest, EditableComboRunsOnChangeOnEveryTypedChange)
{
    auto* combo = new ui::TComboBox(Form);
    combo->SetStyle(ui::csDropDown);
    int changes = 0;
    combo->OnChange = [&](ui::TObject*) { ++changes; };
    Show();
    combo->TakeFocus();
    testsupport::TypeText(*combo, QStringLiteral("Ann"));
    // One call for each of the three letters, not one for the finished word.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(combo->Text(), QStringLiteral("Ann"));
}

TEST_F(EditControlsTest, SpinEditWithoutBoundsAndWithTheEditorOff)
{
    auto* spin = new ui::TSpinEdit(Form);
    // Equal bounds of 0 and 0 mean no bounds at all, so 1996 and -40000 are both kept as they are.
    spin->SetMinValue(0);
    spin->SetMaxValue(0);
    // This closes the text to typing, while the Up key still steps the value.
    spin->SetEditorEnabled(false);
    QStringList seen;
    spin->OnChange = [&](ui::TObject*) { seen << QString::number(spin->Value()); };
    spin->SetValue(1996);
    spin->SetValue(-40000);
    spin->SetValue(1996);
    Show();
    spin->TakeFocus();
    testsupport::TypeText(*spin, QStringLiteral("5"));
    EXPECT_EQ(spin->Value(), 1996) << "typing is refused";
    testsupport::PressKey(*spin, Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 1997);
    // Four entries: three set by the program and one from the Up key. The refused "5" leaves no
    // trace, and the second 1996 counts because it replaces -40000.
    EXPECT_EQ(seen, QStringList({QStringLiteral("1996"), QStringLiteral("-40000"),
                                 QStringLiteral("1996"), QStringLiteral("1997")}));
}

TEST_F(EditControlsTest, SpinEditKeepsItsBounds)
{
    auto* spin = new ui::TSpinEdit(Form);
    spin->SetMinValue(1);
    spin->SetMaxValue(10);
    spin->SetValue(50);
    // With real bounds a value outside them is moved to the nearest one, 50 to 10, rather than
    // refused.
    EXPECT_EQ(spin->Value(), 10);
}

TEST_F(EditControlsTest, SpinButtonArrowsRunTheirHandlers)
{
    auto* spin = new ui::TSpinButton(Form);
    spin->SetBounds(10, 10, 20, 26);
    int up = 0;
    int down = 0;
    spin->OnUpClick = [&](ui::TObject*) { ++up; };
    spin->OnDownClick = [&](ui::TObject*) { ++down; };
    Show();
    // The button is 26 high, so y 4 falls in the upper half and y 20 and 21 in the lower. One
    // click against two makes swapped handlers show up in the counts.
    testsupport::ClickAt(*spin, QPoint(10, 4));
    testsupport::ClickAt(*spin, QPoint(10, 20));
    testsupport::ClickAt(*spin, QPoint(10, 21));
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 2);
}

TEST_F(EditControlsTest, ListBoxSelectionByTheUserIsItsClick)
{
    auto* list = new ui::TListBox(Form);
    for (const char* entry : {"Heading", "Report"})
        list->Items().AppendString(QString::fromLatin1(entry));
    int clicks = 0;
    list->OnClick = [&](ui::TObject*) { ++clicks; };
    // The program's selection runs no OnClick and gives the Down key a starting point at index 0.
    list->SetSelectedIndex(0);
    EXPECT_EQ(clicks, 0);
    Show();
    list->TakeFocus();
    // Moving the selection by key counts as a click, though no mouse is involved.
    testsupport::PressKey(*list, Qt::Key_Down);
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // Setting -1 removes the selection.
    list->SetSelectedIndex(-1);
    EXPECT_EQ(list->SelectedIndex(), -1);
}

} // namespace
