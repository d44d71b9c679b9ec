// A grid that grows or shrinks by rows adjusts those rows only: the view is never rebuilt from
// every row (a report adds its rows one at a time), and sizes, scroll bars and the current row
// stay right.
#include "support/UiTest.h"
#include "ui/TForm.h"
#include "ui/TStringGrid.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {

class StringGridGrowthTest : public testsupport::UiTest {
protected:
    StringGridGrowthTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(300, 200);
        Grid = new ui::TStringGrid(Form);
        Grid->SetBounds(0, 0, 263, 120);
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetOptions({});
        View = static_cast<QTableView*>(ui::detail::WidgetOf(*Grid));
    }
    ui::TForm* Form = nullptr;
    ui::TStringGrid* Grid = nullptr;
    QTableView* View = nullptr;
};

TEST_F(StringGridGrowthTest, AddingRowsOneAtATimeNeverRebuildsTheView)
{
    int resets = 0;
    QObject::connect(View->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    Grid->SetRowCount(1);
    for (int r = 0; r < 2000; ++r) {
        Grid->SetRowCount(r + 1);
        Grid->SetCellText(0, r, QString::number(r));
    }
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(View->model()->rowCount(), 2000);
    EXPECT_EQ(View->model()->index(1999, 0).data().toString(), "1999");
    Grid->SetRowCount(0);
    EXPECT_EQ(View->model()->rowCount(), 1);
    EXPECT_EQ(resets, 0);
}

TEST_F(StringGridGrowthTest, OwnHeightsScrollBarsAndTheCurrentRowFollowTheRowCount)
{
    Grid->SetDefaultRowHeight(20);
    Grid->SetRowCount(3);
    Grid->SetRowHeight(1, 50);
    Form->ShowForm();
    ProcessEvents();
    // 20 + 50 + 20 fits in 120.
    EXPECT_EQ(View->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    Grid->SetRowCount(5);
    EXPECT_EQ(Grid->RowHeight(1), 50);
    EXPECT_EQ(Grid->RowHeight(4), 20);
    EXPECT_EQ(View->verticalHeader()->sectionSize(1), 50);
    EXPECT_EQ(View->verticalHeader()->sectionSize(4), 20);
    // 150 runs past 120.
    EXPECT_EQ(View->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    Grid->SetCurrentRow(4);
    Grid->SetRowCount(2);
    EXPECT_EQ(Grid->CurrentRow(), 1);
    EXPECT_EQ(View->currentIndex().row(), 1);
    EXPECT_EQ(View->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A shortened grid forgets the own heights beyond it.
    Grid->SetRowCount(1);
    Grid->SetRowCount(3);
    EXPECT_EQ(Grid->RowHeight(1), 20);
    EXPECT_EQ(Grid->DrawnRowsHeight(), 60);
}

} // namespace
