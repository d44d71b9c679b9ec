// Editing through data-aware controls: program handlers that run from a widget's own events, and
// text typed into a grid cell at the moment its record is saved.
#include "DataControlTestBase.h"

#include "rtl/Exceptions.h"
#include "support/UiDriver.h"
#include "ui/TDBEdit.h"
#include "ui/TDBNavigator.h"
#include "ui/detail/WidgetOf.h"

#include <QTableView>

namespace {

using uitest::DataControlTest;

TEST_F(DataControlTest, AnErrorInOnChangeAfterEscShowsTheErrorBox)
{
    auto* edit = new ui::TDBEdit(Form);
    edit->SetDataSource(&Data->Source);
    edit->SetDataField(QStringLiteral("NAME"));
    edit->OnChange = [edit](ui::TObject*) {
        if (edit->Text() == QStringLiteral("Adams"))
            throw rtl::Exception(QStringLiteral("Back to Adams"));
    };
    Show();
    edit->TakeFocus();
    testsupport::PressKey(*edit, Qt::Key_End);
    testsupport::TypeText(*edit, QStringLiteral("on"));
    Dialogs.ExpectErrorBox(QStringLiteral("Back to Adams."));
    // Esc gives back the field's text; the handler it runs must not throw into Qt.
    EXPECT_NO_THROW(testsupport::PressKey(*edit, Qt::Key_Escape));
    EXPECT_EQ(edit->Text(), QStringLiteral("Adams"));
    EXPECT_TRUE(Dialogs.AskedTexts().contains(QStringLiteral("Back to Adams.")));
}

TEST_F(DataControlTest, GridCellTypedIntoIsSavedByTheNavigatorAndTheRecordStaysSaved)
{
    ui::TDBGrid* grid = NewGrid();
    auto* navigator = new ui::TDBNavigator(Form);
    navigator->SetBounds(0, 210, 240, 25);
    navigator->SetDataSource(&Data->Source);
    Show();
    auto* view = static_cast<QTableView*>(ui::detail::WidgetOf(*grid));
    view->setCurrentIndex(view->model()->index(0, 1));
    grid->TakeFocus();
    testsupport::TypeText(*grid, QStringLiteral("Dover"));
    navigator->BtnClick(ui::nbPost);
    EXPECT_EQ(Data->Table.State(), db::dsBrowse);
    EXPECT_EQ(Data->CITY.StringValue(), QStringLiteral("Dover"));
    // Leaving the cell after the save stores nothing more: the record stays saved.
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(Data->Table.State(), db::dsBrowse);
    Data->Table.GoToLast();
    Data->Table.GoToFirst();
    EXPECT_EQ(Data->CITY.StringValue(), QStringLiteral("Dover"));
}

} // namespace
