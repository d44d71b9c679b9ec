/*
 * Checks what typing and the arrow keys in a data grid do to the record behind it, with an empty
 * grid and with a cell editor open. Family links a people table to a household table: Smith,
 * current at the start, has three people, while Baker has none and gives the empty grid. The tests
 * send keys to the widgets, then compare the table's state and row with what the Qt view shows.
 * After a key that closes a cell editor they call ProcessEvents before looking at the outcome.
 */
#include "db/TDataSource.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TDBGrid.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

namespace {

// Households and their people, the people shown for the current household as a family grid is.
struct Family {
    // The order of the members matters: the household table and its source precede the people
    // table that is linked through them, and each table precedes its fields.
    db::TTable Households;
    db::TStringField HouseholdName{Households, "LAST NAME", 16};
    db::TDataSource HouseholdSource{&Households};

    db::TTable People;
    // Hidden, so it takes no grid column: column 0 is FIRST NAME and column 1 is PHONE, the
    // numbers the tests use.
    db::TStringField LastName{People, "LAST NAME", 16, db::Hidden};
    // Required is what makes saving fail when the test at the end empties this cell.
    db::TStringField FirstName{People, "FIRST NAME", 16, db::Required};
    db::TStringField Phone{People, "PHONE", 12};
    db::TDataSource PeopleSource{&People};

    Family()
    {
        Households.SetDatabaseName(QStringLiteral("C:\\DATA"));
        Households.SetTableName(QStringLiteral("HOUSE"));
        Households.IndexDefinitions().Add("", "LAST NAME", db::ixPrimary);
        Households.BuildTable();
        Households.SetIndexFieldNames(QStringLiteral("LAST NAME"));
        Households.OpenDataset();

        People.SetDatabaseName(QStringLiteral("C:\\DATA"));
        People.SetTableName(QStringLiteral("PEOPLE"));
        // The key starts with the linked field, so the people of one household lie together,
        // sorted by first name within it.
        People.IndexDefinitions().Add("", "LAST NAME;FIRST NAME", db::ixPrimary);
        People.BuildTable();
        People.SetIndexFieldNames(QStringLiteral("LAST NAME;FIRST NAME"));
        // Links the tables: People shows just the records whose LAST NAME equals that of the
        // current household, and follows when the household changes.
        People.SetMasterSource(&HouseholdSource);
        People.SetMasterFields(QStringLiteral("LAST NAME"));
        People.OpenDataset();

        for (const char* name : {"Baker", "Smith"}) {
            Households.StartAppend();
            HouseholdName.SetStringValue(QString::fromLatin1(name));
            Households.SaveRecord();
        }
        // Makes Smith current before the people are added. The loop below sets no last name; a new
        // record takes it from the current household, so all three become Smiths.
        Households.GoToLast();
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            People.StartAppend();
            FirstName.SetStringValue(QString::fromLatin1(name));
            People.SaveRecord();
        }
        People.GoToFirst();
    }
    // The first names of the current household's people, in key order.
    QStringList FirstNames()
    {
        // Walks the table itself and leaves it past the last record, so the tests call this as
        // their final check.
        QStringList names;
        for (People.GoToFirst(); !People.AtEnd(); People.GoToNext())
            names << FirstName.StringValue();
        return names;
    }
};

class DBGridTypingTest : public testsupport::UiTest {
protected:
    DBGridTypingTest()
    {
        os::MakeDirectory(QStringLiteral("C:\\DATA"));
        Data = std::make_unique<Family>();
        App.InstantiateForm(Form);
        Form->SetClientSize(480, 300);
        Grid = new ui::TDBGrid(Form);
        Grid->SetBounds(0, 0, 480, 200);
        Grid->SetDataSource(&Data->PeopleSource);
        Other = new ui::TEdit(Form);
        Other->SetBounds(300, 260, 100, 24);
        // The cast is unchecked and relies on the grid being built on a Qt item view. Through it
        // the tests reach the model and the current cell.
        View = static_cast<QAbstractItemView*>(ui::detail::WidgetOf(*Grid));
        Form->ShowForm();
        ProcessEvents();
    }
    // Baker sorts before Smith, so the first household is the one without people. It returns void
    // because the ASSERT macros require that.
    void ShowHouseholdWithoutPeople()
    {
        Data->Households.GoToFirst();
        ASSERT_TRUE(Data->People.IsEmpty());
        ASSERT_EQ(View->model()->rowCount(), 0);
    }
    // Types into the cell of the current row and column, as a person does (the editor opens).
    void TypeIntoCell(int row, int column, const QString& text)
    {
        // Typing goes to the current cell, so the cell is chosen first. Once the editor is open it
        // holds the focus, and later keys must go through PressKeyInFocus.
        View->setCurrentIndex(View->model()->index(row, column));
        testsupport::TypeText(*Grid, text);
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
            << "no cell editor open";
    }

    testsupport::TempHome Home;
    std::unique_ptr<Family> Data;
    ui::TForm* Form = nullptr;
    ui::TDBGrid* Grid = nullptr;
    ui::TEdit* Other = nullptr;
    QAbstractItemView* View = nullptr;
};

TEST_F(DBGridTypingTest, TypingIntoAnEmptyGridStartsARecordWithTheText)
{
    ShowHouseholdWithoutPeople();
    Grid->TakeFocus();
    testsupport::TypeText(*Grid, QStringLiteral("Ann"));
    EXPECT_EQ(Data->People.State(), db::dsInsert);
    EXPECT_EQ(View->model()->rowCount(), 1);
    // Return hands the editor's text to the field but does not store the record, hence the
    // SaveRecord further down.
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(Data->FirstName.StringValue(), QStringLiteral("Ann")) << "the first key is not lost";
    EXPECT_EQ(Data->LastName.StringValue(), QStringLiteral("Baker")) << "the household's key";
    Data->People.SaveRecord();
    EXPECT_EQ(Data->FirstNames(), QStringList{QStringLiteral("Ann")});
}

TEST_F(DBGridTypingTest, KeysThatTypeNothingStartNoRecordInAnEmptyGrid)
{
    ShowHouseholdWithoutPeople();
    Grid->TakeFocus();
    // F2 opens an editor on an existing row, but here there is no row to edit, so it must not
    // create one.
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Right, Qt::Key_Escape, Qt::Key_F2})
        testsupport::PressKey(*Grid, key);
    EXPECT_EQ(Data->People.State(), db::dsBrowse);
    Grid->SetReadOnly(true);
    testsupport::TypeText(*Grid, QStringLiteral("x"));
    EXPECT_EQ(Data->People.State(), db::dsBrowse) << "a read-only grid takes no typing";
}

TEST_F(DBGridTypingTest, LeavingTheRowTypedIntoAnEmptyGridStoresIt)
{
    ShowHouseholdWithoutPeople();
    Grid->TakeFocus();
    testsupport::TypeText(*Grid, QStringLiteral("Ann"));
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    // Down leaves the new row, which stores Ann, and as that was the last row it begins another:
    // one stored row and one unsaved make two.
    testsupport::PressKey(*Grid, Qt::Key_Down);
    ProcessEvents();
    EXPECT_EQ(Data->People.State(), db::dsInsert) << "a new row after the stored one";
    EXPECT_EQ(View->model()->rowCount(), 2);
    // Drops the untouched second row, so that the list proves Ann was stored by the key press and
    // not by a later save.
    Data->People.CancelRecord();
    EXPECT_EQ(Data->FirstNames(), QStringList{QStringLiteral("Ann")});
}

// Up or Down pressed while a cell is being typed in.
struct ArrowCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    int row;
    Qt::Key key;
    int rowAfter;
    db::TDataSetState stateAfter;
    // Counts an unsaved new row as well: three people become 4 when Down on row 2 begins a record
    // at row 3.
    int rowsAfter;
};

class DBGridArrowWhileTypingTest : public DBGridTypingTest,
                                   public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(DBGridArrowWhileTypingTest, StoresTheCellAndMoves)
{
    const ArrowCase& c = GetParam();
    Grid->TakeFocus();
    TypeIntoCell(c.row, 1, QStringLiteral("555"));
    EXPECT_EQ(Data->People.State(), db::dsEdit);
    testsupport::PressKeyInFocus(c.key);
    ProcessEvents();
    EXPECT_EQ(Data->People.State(), c.stateAfter);
    EXPECT_EQ(Data->People.CurrentRow(), c.rowAfter);
    EXPECT_EQ(View->currentIndex().row(), c.rowAfter);
    EXPECT_EQ(View->currentIndex().column(), 1) << "the column stays";
    EXPECT_EQ(View->model()->rowCount(), c.rowsAfter);
    // Where Down began a record, this discards it. Going back to the row typed in then reads the
    // phone from the stored record, not from an open editor.
    Data->People.CancelRecord();
    Data->People.MoveToRow(c.row);
    EXPECT_EQ(Data->Phone.StringValue(), QStringLiteral("555")) << "the typed text was stored";
}

// The four cases cover moving within the rows and both ends. The ends differ: Down on the last row
// adds a record, while Up on row 0 has nowhere to go and still stores the text.
INSTANTIATE_TEST_SUITE_P(
    Rows, DBGridArrowWhileTypingTest,
    ::testing::Values(
        ArrowCase{"DownInTheMiddle", 1, Qt::Key_Down, 2, db::dsBrowse, 3},
        ArrowCase{"DownOnTheLastRowBeginsARecord", 2, Qt::Key_Down, 3, db::dsInsert, 4},
        ArrowCase{"UpMovesBack", 1, Qt::Key_Up, 0, db::dsBrowse, 3},
        ArrowCase{"UpOnTheFirstRowStaysAndStores", 0, Qt::Key_Up, 0, db::dsBrowse, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DBGridTypingTest, DownFromACellThatCannotBeStoredKeepsTheRow)
{
    Grid->TakeFocus();
    View->setCurrentIndex(View->model()->index(1, 0));
    // F2 opens the editor on Bob's first name, and the next two keys select the text and delete
    // it, leaving the required field empty.
    testsupport::PressKey(*Grid, Qt::Key_F2);
    testsupport::PressKeyInFocus(Qt::Key_A, Qt::ControlModifier);
    testsupport::PressKeyInFocus(Qt::Key_Backspace);
    // Announced before the key press, because the box appears while the key is being handled.
    Dialogs.ExpectErrorBox(QStringLiteral("Field 'FIRST NAME' must have a value."));
    testsupport::PressKeyInFocus(Qt::Key_Down);
    ProcessEvents();
    // The failed save leaves the record in editing and both the table and the view on row 1, so
    // the person can correct it.
    EXPECT_EQ(Data->People.State(), db::dsEdit);
    EXPECT_EQ(Data->People.CurrentRow(), 1);
    EXPECT_EQ(View->currentIndex().row(), 1);
}

} // namespace
