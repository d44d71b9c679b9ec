// A form with data-aware controls on a small people table, for the tests of those controls.
#pragma once

#include "db/TDataSource.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "support/TempHome.h"
#include "support/UiTest.h"
#include "ui/TDBGrid.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"

#include <memory>

namespace uitest {

using testsupport::UiTest;

// The order of the members matters: the fields and Source take Table in their initializers, and
// destruction in reverse order removes them before it.
struct People {
    db::TTable Table;
    db::TStringField NAME{Table, "NAME", 16};
    db::TStringField CITY{Table, "CITY", 16};
    db::TDataSource Source{&Table};

    People()
    {
        Table.SetDatabaseName(QStringLiteral("C:\\DATA"));
        Table.SetTableName(QStringLiteral("PEOPLE"));
        Table.BuildTable();
        Table.OpenDataset();
        for (const char* name : {"Adams", "Baker"}) {
            Table.StartAppend();
            NAME.SetStringValue(QString::fromLatin1(name));
            CITY.SetStringValue(QStringLiteral("Salem"));
            Table.SaveRecord();
        }
        Table.GoToFirst();
    }
};

// Constructing the fixture fills the table and creates the form but does not show it, so a test
// adds and binds its controls first and then calls Show. A test may reset Data early; Form and its
// controls stay.
class DataControlTest : public UiTest {
protected:
    DataControlTest()
    {
        os::MakeDirectory(QStringLiteral("C:\\DATA"));
        Data = std::make_unique<People>();
        App.InstantiateForm(Form);
        Form->SetClientSize(400, 260);
        Other = new ui::TEdit(Form);
        Other->SetBounds(280, 230, 100, 24);
    }
    // Binds to Data's own Source, so Data must still be there when this is called.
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
        // Lets the events queued by showing the form run before the test goes on.
        ProcessEvents();
    }

    testsupport::TempHome Home;
    std::unique_ptr<People> Data;
    ui::TForm* Form = nullptr;
    ui::TEdit* Other = nullptr;
};

} // namespace uitest
