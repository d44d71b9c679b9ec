// Faults found in review of the data-aware controls: controls that outlive their dataset or
// data source, program handlers that run from a widget's own events, and text typed into a
// grid cell at the moment its record is saved.
#include "db/TDataSource.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "rtl/Exceptions.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TDBNavigator.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/detail/WidgetOf.h"

#include <QTableView>

namespace {

using testsupport::UiTest;

// Table is declared first because both fields and Source are built on it. Members are destroyed in
// reverse order, so Source and the fields go while Table still exists.
struct People {
    db::TTable Table;
    db::TStringField NAME{ Table, "NAME", 16 };
    db::TStringField CITY{ Table, "CITY", 16 };
    db::TDataSource Source{ &Table };

    People()
    {
        Table.SetDatabaseName(QStringLiteral("C:\\DATA"));
        Table.SetTableName(QStringLiteral("PEOPLE"));
        Table.BuildTable();
        Table.OpenDataset();
        // Gives two records that differ in NAME alone: Adams and Baker, both of Salem. A test that
        // changes one CITY can therefore tell the new value from the old.
        for (const char* name : { "Adams", "Baker" }) {
            Table.StartAppend();
            NAME.SetStringValue(QString::fromLatin1(name));
            CITY.SetStringValue(QStringLiteral("Salem"));
            Table.SaveRecord();
        }
        // The tests read the current record without moving first and expect Adams there.
        Table.GoToFirst();
    }
};

// Controls are created with Form as their owner and held by raw pointer, while the data hangs on
// its own unique_ptr. That split lets a test destroy the dataset under controls that live on. Home
// is declared ahead of Data, so it is set up before the folder is made and outlasts the table.
class DataControlFaultsTest : public UiTest {
protected:
    DataControlFaultsTest()
    {
        // The folder has to be there before People is constructed, since that constructor builds
        // its table in it.
        os::MakeDirectory(QStringLiteral("C:\\DATA"));
        Data = std::make_unique<People>();
        App.InstantiateForm(Form);
        Form->SetClientSize(400, 260);
        Other = new ui::TEdit(Form);
        Other->SetBounds(280, 230, 100, 24);
    }
    // The grid ends at y 200 and Other starts at y 230, so a test can put a navigator 25 high at y
    // 210, up to x 240, without covering either.
    ui::TDBGrid* NewGrid()
    {
        auto* grid = new ui::TDBGrid(Form);
        grid->SetBounds(0, 0, 400, 200);
        grid->SetDataSource(&Data->Source);
        return grid;
    }
    void Show()
    {
        Form->ShowForm();
        ProcessEvents();
    }

    testsupport::TempHome Home;
    std::unique_ptr<People> Data;
    ui::TForm* Form = nullptr;
    ui::TEdit* Other = nullptr;
};

TEST_F(DataControlFaultsTest, GridWhoseDatasetIsGoneShowsNoColumns)
{
    ui::TDBGrid* grid = NewGrid();
    Show();
    // The test sets up no columns itself, so the two come from the fields NAME and CITY. Asserting
    // them first gives the later zero its meaning.
    ASSERT_EQ(grid->ColumnCount(), 2);
    // The fields die with their dataset; the grid must not keep pointing at them.
    Data.reset();
    EXPECT_EQ(grid->ColumnCount(), 0);
    EXPECT_EQ(grid->SelectedField(), nullptr);
    auto* view = static_cast<QTableView*>(ui::detail::WidgetOf(*grid));
    // repaint draws at once instead of queueing an update, so a column still holding a destroyed
    // field would be used here, inside the test.
    view->repaint();
    EXPECT_EQ(view->model()->columnCount(), 0);
}

TEST_F(DataControlFaultsTest, GridWhoseDataSourceIsGoneShowsNoColumns)
{
    ui::TDBGrid* grid = NewGrid();
    Show();
    // Both data sources sit on the same table, which stays open throughout. What disappears is
    // just the link between grid and dataset, unlike the test above where the fields die too.
    db::TDataSource other{ &Data->Table };
    grid->SetDataSource(&other);
    ASSERT_EQ(grid->ColumnCount(), 2);
    {
        // The inner scope destroys this source while the grid is still bound to it; the grid must
        // drop the pointer by itself.
        db::TDataSource gone{ &Data->Table };
        grid->SetDataSource(&gone);
    }
    EXPECT_EQ(grid->DataSource(), nullptr);
    EXPECT_EQ(grid->ColumnCount(), 0);
}

TEST_F(DataControlFaultsTest, EditWhoseDatasetIsGoneShowsNothing)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&Data->Source);
    edit->SetDataField(QStringLiteral("NAME"));
    Show();
    ASSERT_EQ(edit->Text(), QStringLiteral("Adams"));
    Data.reset();
    EXPECT_EQ(edit->Field(), nullptr);
    // Focus and typing are the events that would reach for the field. With none left, the typed x
    // is not kept and the text stays empty.
    edit->TakeFocus();
    testsupport::TypeText(*edit, QStringLiteral("x"));
    EXPECT_EQ(edit->Text(), QString());
}

TEST_F(DataControlFaultsTest, AnErrorInOnChangeAfterEscShowsTheErrorBox)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&Data->Source);
    edit->SetDataField(QStringLiteral("NAME"));
    // Typing passes through Adamso and Adamson, which do not match, so the handler throws when the
    // text returns to Adams.
    edit->OnChange = [edit](ui::TObject*) {
        if (edit->Text() == QStringLiteral("Adams"))
            throw rtl::Exception(QStringLiteral("Back to Adams"));
    };
    Show();
    edit->TakeFocus();
    // End puts the cursor behind the text, so typing makes Adamson.
    testsupport::PressKey(*edit, Qt::Key_End);
    testsupport::TypeText(*edit, QStringLiteral("on"));
    // The answer is scripted before the key press that opens the box. The box adds the full stop
    // that the exception's message lacks.
    Dialogs.ExpectErrorBox(QStringLiteral("Back to Adams."));
    // Esc gives back the field's text; the handler it runs must not throw into Qt.
    EXPECT_NO_THROW(testsupport::PressKey(*edit, Qt::Key_Escape));
    EXPECT_EQ(edit->Text(), QStringLiteral("Adams"));
    EXPECT_TRUE(Dialogs.AskedTexts().contains(QStringLiteral("Back to Adams.")));
}

TEST_F(DataControlFaultsTest, GridCellTypedIntoIsSavedByTheNavigatorAndTheRecordStaysSaved)
{
    ui::TDBGrid* grid = NewGrid();
    auto* navigator = new ui::TDBNavigator(Form);
    navigator->SetBounds(0, 210, 240, 25);
    navigator->SetDataSource(&Data->Source);
    Show();
    auto* view = static_cast<QTableView*>(ui::detail::WidgetOf(*grid));
    // Row 0, column 1 is the CITY cell of Adams.
    view->setCurrentIndex(view->model()->index(0, 1));
    grid->TakeFocus();
    testsupport::TypeText(*grid, QStringLiteral("Dover"));
    // BtnClick is called directly, so no mouse click takes the focus out of the cell first. The
    // post itself has to collect the text still in the cell's editor.
    navigator->BtnClick(ui::nbPost);
    EXPECT_EQ(Data->Table.State(), db::dsBrowse);
    EXPECT_EQ(Data->CITY.StringValue(), QStringLiteral("Dover"));
    // Leaving the cell after the save stores nothing more: the record stays saved.
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(Data->Table.State(), db::dsBrowse);
    // Moving to Baker and back reads the record anew, which tells a stored value from one merely
    // left in the edited record.
    Data->Table.GoToLast();
    Data->Table.GoToFirst();
    EXPECT_EQ(Data->CITY.StringValue(), QStringLiteral("Dover"));
}

} // namespace
