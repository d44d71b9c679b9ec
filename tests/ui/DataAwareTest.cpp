/*
 * Runs the data-aware controls against a real table and checks that both sides stay in step:
 * moving to or changing a record shows in the control, and typing or picking puts the record into
 * editing. Text typed into an edit waits there until the focus leaves or the record is saved, and
 * the tests probe both moments. Households supplies three records; DataAwareTest adds a form and a
 * spare edit to move the focus to, and DataGridTest a grid that is already shown and focused.
 * Expected dialogs are announced through Dialogs before the step that raises them.
 */
#include "db/TDataSource.h"
#include "db/TDateField.h"
#include "db/TMemoField.h"
#include "db/TSmallintField.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "rtl/TStrings.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TDBComboBox.h"
#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBMemo.h"
#include "ui/TDBNavigator.h"
#include "ui/TDBText.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractItemView>
#include <QDate>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

namespace {

using testsupport::UiTest;

// A households table declared the way the main window declares it.
struct Households {
    // Must stay ahead of the fields and the source, which attach to it as they are constructed.
    db::TTable Table;
    db::TStringField GROUP{Table, "GROUP", 12};
    // The size 16 and the display width 11 differ on purpose of the checks: an edit's MaxLength
    // follows the first, the grid column's width the second.
    db::TStringField LASTNAME{Table, "LAST NAME", 16, db::Required | db::DisplayWidth(11)};
    // ReadOnly stops typing in controls, not code: Add still sets this field through its setter.
    db::TSmallintField NAMEINDEX{Table, "NAME INDEX", db::ReadOnly};
    // Gets no grid column until a test makes it visible, and lets another test change a field the
    // grid does not show.
    db::TStringField CITY{Table, "CITY", 16, db::Hidden};
    db::TDateField ANNIVERSARY{Table, "ANNIVERSARY",
                               db::DisplayWidth(7) | db::DisplayLabel("ANNIV.")};
    db::TMemoField Notes{Table, "Notes", 240};
    db::TDataSource Source{&Table};

    Households()
    {
        Table.SetDatabaseName(QStringLiteral("C:\\DATA"));
        Table.SetTableName(QStringLiteral("SAMPLE1"));
        // The index orders the records by last name, so Adams, Baker and Clark are rows 0, 1 and 2
        // throughout the tests.
        Table.SetIndexFieldNames(QStringLiteral("LAST NAME;NAME INDEX"));
        Table.IndexDefinitions().Add("", "LAST NAME;NAME INDEX", db::ixPrimary);
        Table.BuildTable();
        Table.OpenDataset();
        for (const char* name : {"Adams", "Baker", "Clark"})
            Add(QString::fromLatin1(name));
        Table.GoToFirst();
    }
    // NAME INDEX is 1 for every record added here, so the primary key stays unique only while the
    // last names differ.
    void Add(const QString& lastName)
    {
        Table.StartAppend();
        LASTNAME.SetStringValue(lastName);
        NAMEINDEX.SetIntegerValue(1);
        GROUP.SetStringValue(QStringLiteral("Member"));
        Table.SaveRecord();
    }
    // Moves the table and leaves it past the last record. A test that needs a current record
    // afterwards has to move to one again.
    QStringList Names()
    {
        QStringList names;
        Table.GoToFirst();
        while (!Table.AtEnd()) {
            names << LASTNAME.StringValue();
            Table.GoToNext();
        }
        return names;
    }
};

class DataAwareTest : public UiTest {
protected:
    DataAwareTest()
    {
        // Comes first because Households builds its table in this directory.
        os::MakeDirectory(QStringLiteral("C:\\DATA"));
        House = std::make_unique<Households>();
        App.InstantiateForm(Form);
        Form->SetClientSize(480, 300);
        Other = new ui::TEdit(Form);
        Other->SetBounds(300, 270, 100, 24);
    }
    // Kept out of the constructor so that a test can create and bind its controls before the form
    // appears.
    void Show()
    {
        Form->ShowForm();
        ProcessEvents();
    }

    // Outlives House, since members are destroyed in reverse order, so the table closes before its
    // directory goes.
    testsupport::TempHome Home;
    std::unique_ptr<Households> House;
    ui::TForm* Form = nullptr;
    ui::TEdit* Other = nullptr;
};

TEST_F(DataAwareTest, EditShowsItsFieldAndPostsWhatWasTyped)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&House->Source);
    edit->SetDataField(QStringLiteral("LAST NAME"));
    // Binding alone fills the edit; the form has not been shown yet.
    EXPECT_EQ(edit->Text(), QStringLiteral("Adams"));
    EXPECT_EQ(edit->MaxLength(), 16);
    Show();
    edit->TakeFocus();
    // Puts the cursor behind "Adams", so that typing "on" gives "Adamson" instead of replacing or
    // preceding the name.
    testsupport::PressKey(*edit, Qt::Key_End);
    testsupport::TypeText(*edit, QStringLiteral("on"));
    EXPECT_EQ(House->Table.State(), db::dsEdit) << "the first key puts the record into editing";
    EXPECT_EQ(House->LASTNAME.StringValue(), QStringLiteral("Adams")) << "not handed over yet";
    // The focus is still in the edit, so saving itself has to fetch the waiting text before the
    // record is stored.
    House->Table.SaveRecord();
    EXPECT_EQ(House->Names(), QStringList({QStringLiteral("Adamson"), QStringLiteral("Baker"),
                                           QStringLiteral("Clark")}));
}

TEST_F(DataAwareTest, EditHandsItsTextOverWhenItLosesTheFocus)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&House->Source);
    edit->SetDataField(QStringLiteral("GROUP"));
    Show();
    edit->TakeFocus();
    testsupport::PressKey(*edit, Qt::Key_A, Qt::ControlModifier);
    testsupport::TypeText(*edit, QStringLiteral("Prospect"));
    Other->TakeFocus();
    ProcessEvents();
    EXPECT_EQ(House->GROUP.StringValue(), QStringLiteral("Prospect"));
    // Losing the focus passes the text to the field but does not store the record, which stays in
    // editing.
    EXPECT_EQ(House->Table.State(), db::dsEdit);
}

TEST_F(DataAwareTest, EditFollowsTheRecordAndRefusesTypingIntoAReadOnlyField)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&House->Source);
    edit->SetDataField(QStringLiteral("NAME INDEX"));
    auto* name = new ui::TDBText(Form);
    name->SetDataSource(&House->Source);
    name->SetDataField(QStringLiteral("LAST NAME"));
    // One move must reach both controls, as they share a source. It comes before Show, so
    // following the record does not depend on the form being visible.
    House->Table.GoToNext();
    EXPECT_EQ(name->Caption(), QStringLiteral("Baker"));
    Show();
    edit->TakeFocus();
    testsupport::TypeText(*edit, QStringLiteral("7"));
    // The refused key leaves Baker's own NAME INDEX in place, and the table never enters editing.
    EXPECT_EQ(edit->Text(), QStringLiteral("1"));
    EXPECT_EQ(House->Table.State(), db::dsBrowse);
    House->Table.CloseDataset();
    EXPECT_TRUE(edit->Text().isEmpty());
    EXPECT_TRUE(name->Caption().isEmpty());
}

TEST_F(DataAwareTest, TextTheFieldRefusesShowsTheErrorAndStaysInTheEdit)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&House->Source);
    edit->SetDataField(QStringLiteral("ANNIVERSARY"));
    Show();
    edit->TakeFocus();
    // Add sets no anniversary, so the edit starts empty and its whole text is "June".
    testsupport::TypeText(*edit, QStringLiteral("June"));
    Dialogs.ExpectErrorBox(QStringLiteral("'June' is not a valid date."));
    Other->TakeFocus();
    ProcessEvents();
    // The refused hand-over brings the focus back from Other, with the text kept so that it can be
    // corrected.
    EXPECT_TRUE(edit->HasFocus());
    EXPECT_EQ(edit->Text(), QStringLiteral("June"));
}

TEST_F(DataAwareTest, MemoPostsItsText)
{
    auto* memo = new ui::TDBMemo(Form);
    memo->SetDataSource(&House->Source);
    memo->SetDataField(QStringLiteral("Notes"));
    Show();
    memo->TakeFocus();
    testsupport::TypeText(*memo, QStringLiteral("Moved to Elm Street"));
    House->Table.SaveRecord();
    // Moving to the first record again, which is still Adams, reads the memo back after the save.
    House->Table.GoToFirst();
    EXPECT_EQ(House->Notes.StringValue(), QStringLiteral("Moved to Elm Street"));
}

TEST_F(DataAwareTest, ComboBoxShowsTheFieldsEntryAndPostsThePick)
{
    auto* combo = new ui::TDBComboBox(Form);
    combo->SetStyle(ui::csDropDownList);
    for (const char* group : {"Member", "Prospect", "Other"})
        combo->Items().AppendString(QString::fromLatin1(group));
    // Bound after the list is filled; the record's "Member" is then found as entry 0.
    combo->SetDataSource(&House->Source);
    combo->SetDataField(QStringLiteral("GROUP"));
    EXPECT_EQ(combo->SelectedIndex(), 0);
    Show();
    // Picks "Prospect", entry 1. Unlike typed text in an edit, a single pick is enough to put the
    // record into editing.
    testsupport::ChooseComboItem(*combo, 1);
    EXPECT_EQ(House->Table.State(), db::dsEdit);
    EXPECT_EQ(combo->Text(), QStringLiteral("Prospect"));
    House->Table.SaveRecord();
    EXPECT_EQ(House->GROUP.StringValue(), QStringLiteral("Prospect"));
}

TEST_F(DataAwareTest, NavigatorActsFirstThenRunsOnClick)
{
    auto* navigator = new ui::TDBNavigator(Form);
    navigator->SetDataSource(&House->Source);
    // The edit button is left out of this set, which the last check of the test relies on.
    navigator->SetVisibleButtons(
        {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast, ui::nbInsert, ui::nbDelete});
    navigator->SetFlat(true);
    QStringList seen;
    navigator->OnClick = [&](ui::TObject*, ui::TNavigateBtn button) {
        // Reads the name at the moment of the call, so the entry proves the move came first: "2
        // Baker" means nbNext, whose value is 2, had already left Adams.
        seen << QStringLiteral("%1 %2").arg(button).arg(House->LASTNAME.StringValue());
    };
    EXPECT_FALSE(navigator->ButtonEnabled(ui::nbPrior));
    EXPECT_TRUE(navigator->ButtonEnabled(ui::nbNext));
    Show();
    auto* next =
        ui::detail::WidgetOf(*navigator)->findChild<QToolButton*>(QStringLiteral("Next record"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->autoRaise());
    // A child's geometry is given in its parent's coordinates, so its centre can serve as the
    // click position on the navigator.
    testsupport::ClickAt(*navigator, next->geometry().center());
    navigator->BtnClick(ui::nbLast);
    EXPECT_EQ(seen, QStringList({QStringLiteral("2 Baker"), QStringLiteral("3 Clark")}));
    EXPECT_FALSE(navigator->ButtonEnabled(ui::nbNext));
    // A button that is not in the visible set still exists as a widget, merely hidden, so it can
    // be found and asked.
    EXPECT_EQ(ui::detail::WidgetOf(*navigator)
                  ->findChild<QToolButton*>(QStringLiteral("Edit record"))
                  ->isVisible(),
              false);
}

TEST_F(DataAwareTest, NavigatorDeleteAsksFirst)
{
    auto* navigator = new ui::TDBNavigator(Form);
    navigator->SetDataSource(&House->Source);
    // The answers are used in this order: the first delete is cancelled and leaves 3 records, the
    // second is confirmed and leaves 2.
    Dialogs.ExpectMessageDialog(QStringLiteral("Delete record?"), ui::mrCancel)
        .ExpectMessageDialog(QStringLiteral("Delete record?"), ui::mrOk);
    int clicks = 0;
    navigator->OnClick = [&](ui::TObject*, ui::TNavigateBtn) { ++clicks; };
    navigator->BtnClick(ui::nbDelete);
    EXPECT_EQ(House->Table.RecordCount(), 3);
    navigator->BtnClick(ui::nbDelete);
    EXPECT_EQ(House->Table.RecordCount(), 2);
    // OnClick runs for the cancelled delete too, so a handler cannot take the call as proof that a
    // record has gone.
    EXPECT_EQ(clicks, 2);
    const auto& asked = Dialogs.Asked().front();
    EXPECT_EQ(asked.Buttons, ui::MessageButtons(ui::MessageButton::OK) | ui::MessageButton::Cancel);
    EXPECT_EQ(asked.Caption, QStringLiteral("Confirm"));
}

class DataGridTest : public DataAwareTest {
protected:
    DataGridTest()
    {
        Grid = new ui::TDBGrid(Form);
        Grid->SetBounds(0, 0, 480, 200);
        Grid->SetDataSource(&House->Source);
        View = static_cast<QTableView*>(ui::detail::WidgetOf(*Grid));
        // Called once the grid is bound, and before TakeFocus, so that the keys of the tests reach
        // a visible grid.
        Show();
        Grid->TakeFocus();
    }
    ui::TDBGrid* Grid = nullptr;
    QTableView* View = nullptr;
};

TEST_F(DataGridTest, ColumnsAreTheVisibleFieldsWithTheirWidthsAndTitles)
{
    QStringList titles;
    for (int i = 0; i < Grid->ColumnCount(); ++i)
        titles << View->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titles, QStringList({"GROUP", "LAST NAME", "NAME INDEX", "ANNIV.", "Notes"}));
    // The display width in digits, or the title when that is wider.
    const int digit = QFontMetrics(View->font()).horizontalAdvance(QLatin1Char('0'));
    // Titles are measured with the header's own font, which can differ from the font of the cells.
    const QFontMetrics title(View->horizontalHeader()->font());
    // If a digit were 7 pixels wide, 11 digits plus 4 would give 81; a title of 60 plus 8 gives
    // 68, so the column would be 81 wide.
    EXPECT_EQ(View->horizontalHeader()->sectionSize(1),
              std::max(11 * digit + 4, title.horizontalAdvance("LAST NAME") + 8));
    EXPECT_EQ(View->horizontalHeader()->sectionSize(3),
              std::max(7 * digit + 4, title.horizontalAdvance("ANNIV.") + 8));
    EXPECT_GE(Grid->ColumnWidth(1), 11 * digit + 4);
    EXPECT_EQ(View->model()->rowCount(), 3);
    EXPECT_EQ(View->model()->index(1, 1).data().toString(), QStringLiteral("Baker"));
    // Showing the hidden field adds its column at once, taking the count from 5 to 6.
    House->CITY.SetVisible(true);
    EXPECT_EQ(Grid->ColumnCount(), 6);
}

TEST_F(DataGridTest, TypingEditsInPlaceAndLeavingTheRowStoresIt)
{
    View->setCurrentIndex(View->model()->index(0, 0));
    testsupport::TypeText(*Grid, QStringLiteral("Other"));
    EXPECT_EQ(House->Table.State(), db::dsEdit);
    // Return closes the cell editor and fills the field; the record is stored when Down leaves the
    // row.
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    testsupport::PressKey(*Grid, Qt::Key_Down);
    EXPECT_EQ(House->Table.State(), db::dsBrowse);
    EXPECT_EQ(House->LASTNAME.StringValue(), QStringLiteral("Baker"));
    House->Table.GoToFirst();
    EXPECT_EQ(House->GROUP.StringValue(), QStringLiteral("Other"));
}

TEST_F(DataGridTest, MovingPastTheLastRowOrInsertBeginsARecord)
{
    House->Table.GoToLast();
    testsupport::PressKey(*Grid, Qt::Key_Down);
    EXPECT_EQ(House->Table.State(), db::dsInsert);
    EXPECT_EQ(View->model()->rowCount(), 4);
    // The new record has had nothing typed into it, so Down neither stores it nor adds a fifth
    // row.
    testsupport::PressKey(*Grid, Qt::Key_Down);
    EXPECT_EQ(View->model()->rowCount(), 4) << "an untouched new record gets no second one";
    // Returns to browsing first, so that the dsInsert seen after the Insert key can come only from
    // that key.
    House->Table.CancelRecord();
    testsupport::PressKey(*Grid, Qt::Key_Insert);
    EXPECT_EQ(House->Table.State(), db::dsInsert);
}

TEST_F(DataGridTest, CtrlDeleteAsksDeleteRecord)
{
    Dialogs.ExpectMessageDialog(QStringLiteral("Delete record?"), ui::mrOk);
    testsupport::PressKey(*Grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(House->Names(), QStringList({QStringLiteral("Baker"), QStringLiteral("Clark")}));
}

TEST_F(DataGridTest, ReadOnlyFieldsRefuseTyping)
{
    // Column 2 is NAME INDEX, the read-only field.
    View->setCurrentIndex(View->model()->index(0, 2));
    testsupport::TypeText(*Grid, QStringLiteral("5"));
    EXPECT_EQ(House->Table.State(), db::dsBrowse);
    EXPECT_EQ(House->NAMEINDEX.IntegerValue(), 1);
}

TEST_F(DataGridTest, ARecordThatCannotBeStoredKeepsItsRow)
{
    View->setCurrentIndex(View->model()->index(1, 1));
    testsupport::PressKey(*Grid, Qt::Key_A, Qt::ControlModifier);
    // Typing opens the editor with "x" in place of the old name, and Backspace then leaves it
    // empty.
    testsupport::TypeText(*Grid, QStringLiteral("x"));
    testsupport::PressKeyInFocus(Qt::Key_Backspace);
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    // Announced after Return, because an empty text is accepted into the field; the required check
    // comes when Down tries to store the record.
    Dialogs.ExpectErrorBox(QStringLiteral("Field 'LAST NAME' must have a value."));
    testsupport::PressKey(*Grid, Qt::Key_Down);
    EXPECT_EQ(House->Table.State(), db::dsEdit);
    EXPECT_EQ(View->currentIndex().row(), House->Table.CurrentRow());
}

// The row header shows the indicator on the current record: each change tells the header about
// the row that showed it and the row that shows it now.
TEST_F(DataGridTest, IndicatorIsRedrawnWhereItWasAndWhereItIs)
{
    QSignalSpy spy(View->model(), &QAbstractItemModel::headerDataChanged);
    // Collects the row headers reported as changed since the last call. Each signal carries a
    // range, so a first of 0 and a last of 2 adds rows 0, 1 and 2; clearing the spy keeps the next
    // answer to newer signals.
    const auto told = [&] {
        QSet<int> rows;
        for (const QList<QVariant>& signal : spy)
            if (signal.at(0).value<Qt::Orientation>() == Qt::Vertical)
                for (int row = signal.at(1).toInt(); row <= signal.at(2).toInt(); ++row)
                    rows << row;
        spy.clear();
        return rows;
    };
    const auto indicator = [&](int row) {
        return View->model()->headerData(row, Qt::Vertical).toString();
    };

    House->Table.GoToLast();
    // Tested with contains, not equality, because the grid may report more rows than the two that
    // matter.
    EXPECT_TRUE(told().contains(QSet<int>{0, 2}));
    EXPECT_EQ(indicator(0), QString());
    EXPECT_NE(indicator(2), QString());

    House->Table.StartEdit();
    EXPECT_TRUE(told().contains(2));
    EXPECT_EQ(indicator(2), QStringLiteral("I"));
    House->Table.CancelRecord();

    // A fourth household sorts first; the grid starts afresh, then the move leaves row 0.
    House->Add(QStringLiteral("Aaron"));
    ASSERT_EQ(View->model()->rowCount(), 4);
    const int added = House->Table.CurrentRow();
    // Throws away what adding the record reported, so the check below sees just the signals of the
    // move.
    told();
    House->Table.GoToLast();
    EXPECT_TRUE(told().contains(QSet<int>{added, 3}));
}

// A hidden grid leaves its redrawing for later: shown again, it has the records as they are.
TEST_F(DataGridTest, HiddenGridShowsTheRecordsAsTheyAreWhenItShowsAgain)
{
    Grid->Hide();
    House->Add(QStringLiteral("Davis"));
    House->Table.GoToLast();
    House->Table.StartEdit();
    // CITY has no column, so this change reaches the record without a cell to show it, while the
    // next one has a cell in column 1.
    House->CITY.SetStringValue(QStringLiteral("Salem"));
    House->LASTNAME.SetStringValue(QStringLiteral("Dawson"));
    Grid->Show();
    ProcessEvents();
    EXPECT_EQ(View->model()->rowCount(), 4);
    EXPECT_EQ(View->currentIndex().row(), 3);
    // Davis was added as the fourth record and became Dawson without being saved: the grid shows
    // the record as it stands in editing, and the indicator "I" says so.
    EXPECT_EQ(View->model()->index(3, 1).data().toString(), QStringLiteral("Dawson"));
    EXPECT_EQ(View->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("I"));
}

} // namespace
