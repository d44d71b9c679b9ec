// Data-aware controls that outlive their dataset or data source show nothing, never a dead field.
#include "DataControlTestBase.h"

#include "support/UiDriver.h"
#include "ui/TDBEdit.h"
#include "ui/detail/WidgetOf.h"

#include <QTableView>

namespace {

using uitest::DataControlTest;

TEST_F(DataControlTest, GridWhoseDatasetIsGoneShowsNoColumns)
{
    ui::TDBGrid* grid = NewGrid();
    Show();
    ASSERT_EQ(grid->ColumnCount(), 2);
    // The fields die with their dataset; the grid must not keep pointing at them.
    Data.reset();
    EXPECT_EQ(grid->ColumnCount(), 0);
    EXPECT_EQ(grid->SelectedField(), nullptr);
    auto* view = static_cast<QTableView*>(ui::detail::WidgetOf(*grid));
    view->repaint();
    EXPECT_EQ(view->model()->columnCount(), 0);
}

TEST_F(DataControlTest, GridWhoseDataSourceIsGoneShowsNoColumns)
{
    ui::TDBGrid* grid = NewGrid();
    Show();
    db::TDataSource other{&Data->Table};
    grid->SetDataSource(&other);
    ASSERT_EQ(grid->ColumnCount(), 2);
    {
        db::TDataSource gone{&Data->Table};
        grid->SetDataSource(&gone);
    }
    EXPECT_EQ(grid->DataSource(), nullptr);
    EXPECT_EQ(grid->ColumnCount(), 0);
}

TEST_F(DataControlTest, EditWhoseDatasetIsGoneShowsNothing)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&Data->Source);
    edit->SetDataField(QStringLiteral("NAME"));
    Show();
    ASSERT_EQ(edit->Text(), QStringLiteral("Adams"));
    Data.reset();
    EXPECT_EQ(edit->Field(), nullptr);
    edit->TakeFocus();
    testsupport::TypeText(*edit, QStringLiteral("x"));
    EXPECT_EQ(edit->Text(), QString());
}

} // namespace
