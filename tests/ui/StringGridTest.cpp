/*
 * Exercises the string grid through its public calls and through simulated clicks and keys. Two
 * kinds of state behave differently: own row heights are forgotten when their rows go, while cell
 * texts are kept even outside the current counts. Bad indexes and counts are refused with an
 * exception. The later tests cover rows used as string lists, objects attached to cells, the
 * OnClick event, editing, and drawing by a handler.
 */
#include "rtl/Exceptions.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TForm.h"
#include "ui/TImage.h"
#include "ui/TStringGrid.h"

namespace {

using testsupport::UiTest;

class StringGridTest : public UiTest {
protected:
    StringGridTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(300, 200);
        Grid = new ui::TStringGrid(Form);
        Grid->SetBounds(0, 0, 263, 120);
    }
    // The text in what only labels a failure, so that several calls in one test can be told apart;
    // the exception type and message are the same for columns and rows.
    void ExpectGridIndexError(const std::function<void()>& action, const char* what)
    {
        try {
            action();
            ADD_FAILURE() << what << " was taken";
        } catch (const rtl::EInvalidGridOperation& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Grid index out of range")) << what;
        }
    }
    ui::TForm* Form = nullptr;
    ui::TStringGrid* Grid = nullptr;
};

TEST_F(StringGridTest, DefaultSizesDiscardTheOwnSizesSetBefore)
{
    Grid->SetColumnWidth(0, 135);
    Grid->SetColumnWidth(1, 110);
    Grid->SetRowHeight(2, 40);
    // Drops the own widths of the columns but leaves the row heights alone; the default row height
    // below does the same for rows.
    Grid->SetDefaultColWidth(50);
    EXPECT_EQ(Grid->ColumnWidth(0), 50);
    EXPECT_EQ(Grid->ColumnWidth(1), 50);
    EXPECT_EQ(Grid->RowHeight(2), 40);
    Grid->SetDefaultRowHeight(15);
    EXPECT_EQ(Grid->RowHeight(2), 15);
    Grid->SetColumnWidth(1, 110);
    EXPECT_EQ(Grid->ColumnWidth(1), 110);
}

TEST_F(StringGridTest, OwnSizesOnlyForExistingColumnsAndRows)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    // Indexes count from 0, so with two columns the last is 1 and 2 is the first one refused.
    ExpectGridIndexError([&] { Grid->SetColumnWidth(2, 80); }, "column 2 of 2");
    ExpectGridIndexError([&] { Grid->SetRowHeight(3, 30); }, "row 3 of 3");
    ExpectGridIndexError([&] { Grid->SetRowHeight(-1, 30); }, "row -1");
    // Past the count a size reads as the default.
    EXPECT_EQ(Grid->RowHeight(7), Grid->DefaultRowHeight());
    EXPECT_EQ(Grid->ColumnWidth(9), Grid->DefaultColWidth());
}

TEST_F(StringGridTest, ShrinkingForgetsTheOwnSizesOfTheRowsThatWent)
{
    Grid->SetRowCount(5);
    Grid->SetRowHeight(4, 50);
    Grid->SetRowHeight(1, 30);
    Grid->SetRowCount(3);
    // Growing back must not revive the 50 of row 4, while row 1 was never cut off and keeps its
    // 30.
    Grid->SetRowCount(5);
    EXPECT_EQ(Grid->RowHeight(4), Grid->DefaultRowHeight());
    EXPECT_EQ(Grid->RowHeight(1), 30);
}

TEST_F(StringGridTest, CellsOutsideTheCountsAreKept)
{
    Grid->SetColCount(5);
    Grid->SetRowCount(5);
    Grid->SetCellText(4, 4, QStringLiteral("kept"));
    // Outside the 5 by 5 grid from the start: text is stored without regard to the counts, unlike
    // a size, which needs an existing row or column.
    Grid->SetCellText(7, 30, QStringLiteral("far"));
    Grid->SetRowCount(2);
    Grid->SetColCount(2);
    EXPECT_EQ(Grid->CellText(4, 4), QStringLiteral("kept"));
    Grid->SetRowCount(5);
    Grid->SetColCount(5);
    EXPECT_EQ(Grid->CellText(4, 4), QStringLiteral("kept"));
    EXPECT_EQ(Grid->CellText(7, 30), QStringLiteral("far"));
}

TEST_F(StringGridTest, FixedRowsMustBeFewerThanRows)
{
    Grid->SetRowCount(2);
    Grid->SetFixedRows(1);
    // A grid keeps at least one row, so 0 becomes 1, and the heading row is given up because fixed
    // rows must stay fewer than rows.
    Grid->SetRowCount(0);
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->FixedRows(), 0);
    try {
        Grid->SetFixedRows(1);
        FAIL() << "a one-row grid took a heading row";
    } catch (const rtl::EInvalidGridOperation& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Fixed row count must be less then row count"));
    }
    EXPECT_EQ(Grid->FixedRows(), 0);
}

TEST_F(StringGridTest, RowStringsEmptyCopyAndFill)
{
    Grid->SetColCount(3);
    Grid->SetRowCount(4);
    ui::TImage picture(Form);
    Grid->SetCellText(0, 1, QStringLiteral("Mary Smith"));
    Grid->SetCellText(1, 1, QStringLiteral("5/3/61"));
    Grid->SetCellObject(2, 1, &picture);

    // Takes the attached objects along with the texts; both rows then point to the same picture.
    Grid->RowStrings(2).CopyFrom(Grid->RowStrings(1));
    EXPECT_EQ(Grid->CellText(0, 2), QStringLiteral("Mary Smith"));
    EXPECT_EQ(Grid->CellText(1, 2), QStringLiteral("5/3/61"));
    EXPECT_EQ(Grid->CellObject(2, 2), &picture);

    // Empties the cells of the row but does not take the row out of the grid.
    Grid->RowStrings(1).RemoveAll();
    EXPECT_TRUE(Grid->CellText(0, 1).isEmpty());
    EXPECT_EQ(Grid->CellObject(2, 1), nullptr);

    Grid->RowStrings(3).SetStringAt(1, QStringLiteral("second"));
    // Goes to the first empty cell, not behind the last filled one: cell 1 is taken, so the text
    // lands in cell 0.
    Grid->RowStrings(3).AppendString(QStringLiteral("first empty"));
    EXPECT_EQ(Grid->CellText(0, 3), QStringLiteral("first empty"));
    // The count is the number of columns, though only two cells hold text.
    EXPECT_EQ(Grid->RowStrings(3).StringCount(), 3);
}

TEST_F(StringGridTest, CopyingARowTakesOnlyTheColumnsBothHave)
{
    ui::TStringGrid hold(Form);
    hold.SetColCount(5);
    Grid->SetColCount(7);
    for (int c = 0; c < 7; ++c)
        Grid->SetCellText(c, 0, QString::number(c));
    hold.RowStrings(0).CopyFrom(Grid->RowStrings(0));
    EXPECT_EQ(hold.CellText(4, 0), QStringLiteral("4"));
    // Cells outside the counts can hold text, so a copy that ran past the fifth column would show
    // here.
    EXPECT_TRUE(hold.CellText(5, 0).isEmpty());
}

TEST_F(StringGridTest, ACellForgetsAnObjectThatIsDestroyed)
{
    auto picture = std::make_unique<ui::TImage>(Form);
    Grid->SetCellObject(1, 1, picture.get());
    // The cell still refers to the picture at this point and has to read as null afterwards, not
    // as a dangling pointer.
    picture.reset();
    EXPECT_EQ(Grid->CellObject(1, 1), nullptr);
}

TEST_F(StringGridTest, DrawnRowsHeightIsCutToTheClientHeight)
{
    // Without options there are no grid lines to add to the heights, so three rows of 24 make
    // exactly 72.
    Grid->SetOptions({});
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->SetColCount(1);
    Grid->SetDefaultRowHeight(24);
    // 20 rows of 24 need 480 pixels, far more than the 120 high control, so the result is cut.
    Grid->SetRowCount(20);
    Form->ShowForm();
    EXPECT_EQ(Grid->DrawnRowsHeight(), Grid->ClientHeight());
    Grid->SetRowCount(3);
    EXPECT_EQ(Grid->DrawnRowsHeight(), 72);
    EXPECT_LT(Grid->DrawnRowsHeight(), Grid->ClientHeight());
}

TEST_F(StringGridTest, UserMovesRunOnClickProgramMovesDoNot)
{
    int clicks = 0;
    Grid->OnClick = [&](ui::TObject*) { ++clicks; };
    Grid->SetColCount(2);
    Grid->SetRowCount(4);
    Grid->SetFixedCols(0);
    Form->ShowForm();
    // Moves the current cell from code, which must not count as a click.
    Grid->SetCurrentCell(1, 2);
    EXPECT_EQ(clicks, 0);
    testsupport::ClickGridCell(*Grid, 1, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Grid->CurrentColumn(), 1);
    EXPECT_EQ(Grid->CurrentRow(), 3);
    // A click on the current cell counts too.
    testsupport::ClickGridCell(*Grid, 1, 3);
    EXPECT_EQ(clicks, 2);
    Grid->TakeFocus();
    testsupport::PressKey(*Grid, Qt::Key_Up);
    EXPECT_EQ(Grid->CurrentRow(), 2);
    // A move by key runs OnClick just as a mouse click does.
    EXPECT_EQ(clicks, 3);
}

TEST_F(StringGridTest, ReadOnlyUnlessEditing)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(2);
    Form->ShowForm();
    ProcessEvents();
    Grid->TakeFocus();
    testsupport::TypeText(*Grid, QStringLiteral("x"));
    // Without goEditing the typed letter is dropped and the current cell, column 1 of row 1, stays
    // empty.
    EXPECT_TRUE(Grid->CellText(1, 1).isEmpty());
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    Grid->TakeFocus();
    testsupport::TypeText(*Grid, QStringLiteral("typed"));
    // Sent to whatever has the focus, since typing moves it from the grid to the cell's editor;
    // Return then stores the text.
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(Grid->CellText(1, 1), QStringLiteral("typed"));
}

TEST_F(StringGridTest, OwnerDrawnCellsGetTheirRectangleAndTheCanvas)
{
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->SetColCount(2);
    Grid->SetRowCount(2);
    Grid->SetDefaultDrawing(false);
    // An own width, so the rectangle given to the handler shows whether it follows the column.
    Grid->SetColumnWidth(0, 62);
    int painted = 0;
    ui::TRect first;
    Grid->OnDrawCell = [&](ui::TObject*, int col, int row, const ui::TRect& rect,
                           ui::TGridDrawState) {
        ++painted;
        if (col == 0 && row == 0)
            first = rect;
        Grid->Canvas().Brush().SetColor(ui::clWhite);
        Grid->Canvas().WriteText(rect.Left, rect.Top, Grid->CellText(col, row));
    };
    Form->ShowForm();
    testsupport::Snapshot(*Grid);
    // Four cells at least, since showing the form and taking the snapshot may each paint them.
    EXPECT_GE(painted, 4);
    EXPECT_EQ(first.Width(), 62);
    EXPECT_EQ(first.Height(), Grid->DefaultRowHeight());
    // The canvas exists only while the grid is painting, so the handler may use it but a call from
    // outside throws.
    EXPECT_THROW(Grid->Canvas(), rtl::EInvalidOperation);
}

} // namespace
