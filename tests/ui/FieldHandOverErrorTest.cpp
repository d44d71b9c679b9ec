// A value a field refuses when the focus leaves its edit: one error box for the one action, the
// focus back in the edit, the typed text kept. On screen the box itself takes the focus from
// the edit when it opens and gives it back when it closes; the service here does the same.
#include "db/TDataSource.h"
#include "db/TDateField.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TDBEdit.h"
#include "ui/TDBNavigator.h"
#include "ui/TForm.h"
#include "ui/detail/WidgetOf.h"

#include <QApplication>
#include <QDialog>

namespace {

// Error boxes that are windows of their own: each takes the activation while it shows.
class WindowedErrorBoxes : public testsupport::ScriptedDialogs {
public:
    void ErrorBox(const QString& caption, const QString& text) override
    {
        ++Shown;
        if (Shown > 5) // an endless chain of boxes
            return;
        ScriptedDialogs::ErrorBox(caption, text);
        QWidget* before = QApplication::activeWindow();
        QDialog box;
        box.show();
        QApplication::setActiveWindow(&box);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        box.hide();
        if (before)
            QApplication::setActiveWindow(before);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    int Shown = 0;
};

struct Members {
    db::TTable Table;
    db::TStringField NAME{Table, "NAME", 16};
    db::TDateField JOINED{Table, "DATE JOINED"};
    db::TDataSource Source{&Table};

    Members()
    {
        Table.SetDatabaseName(QStringLiteral("C:\\DATA"));
        Table.SetTableName(QStringLiteral("MEMBERS"));
        Table.BuildTable();
        Table.OpenDataset();
        for (const char* name : {"Adams", "Baker"}) {
            Table.StartAppend();
            NAME.SetStringValue(QString::fromLatin1(name));
            Table.SaveRecord();
        }
        Table.GoToFirst();
    }
};

class FieldHandOverErrorTest : public testsupport::UiTest {
protected:
    FieldHandOverErrorTest()
    {
        App.SetDialogs(Boxes);
        os::MakeDirectory(QStringLiteral("C:\\DATA"));
        Data = std::make_unique<Members>();
        App.InstantiateForm(Form);
        Form->SetClientSize(400, 200);
        Joined = new ui::TDBEdit(Form);
        Joined->SetBounds(10, 10, 120, 24);
        Joined->SetDataSource(&Data->Source);
        Joined->SetDataField(QStringLiteral("DATE JOINED"));
        Name = new ui::TDBEdit(Form);
        Name->SetBounds(10, 50, 120, 24);
        Name->SetDataSource(&Data->Source);
        Name->SetDataField(QStringLiteral("NAME"));
        Navigator = new ui::TDBNavigator(Form);
        Navigator->SetBounds(10, 100, 240, 25);
        Navigator->SetDataSource(&Data->Source);
        Form->ShowForm();
        QApplication::setActiveWindow(ui::detail::WidgetOf(*Form)->window());
        ProcessEvents();
        Joined->TakeFocus();
        ProcessEvents();
        testsupport::TypeText(*Joined, QStringLiteral("2/30/99"));
    }

    WindowedErrorBoxes Boxes;
    testsupport::TempHome Home;
    std::unique_ptr<Members> Data;
    ui::TForm* Form = nullptr;
    ui::TDBEdit* Joined = nullptr;
    ui::TDBEdit* Name = nullptr;
    ui::TDBNavigator* Navigator = nullptr;
};

TEST_F(FieldHandOverErrorTest, TabAwayFromAnImpossibleDateShowsOneBoxAndComesBack)
{
    Boxes.ExpectErrorBox(QStringLiteral("'2/30/99' is not a valid date."));
    testsupport::PressKey(*Joined, Qt::Key_Tab);
    ProcessEvents();
    EXPECT_EQ(Boxes.Shown, 1);
    EXPECT_TRUE(ui::detail::WidgetOf(*Joined)->hasFocus());
    EXPECT_EQ(Joined->Text(), QStringLiteral("2/30/99"));
}

TEST_F(FieldHandOverErrorTest, NavigatorClickOnAnImpossibleDateShowsOneBox)
{
    Boxes.ExpectErrorBox(QStringLiteral("'2/30/99' is not a valid date."));
    testsupport::ClickAt(*Navigator, QPoint(3 * 240 / 10 + 5, 12)); // Next
    ProcessEvents();
    EXPECT_EQ(Boxes.Shown, 1);
    EXPECT_EQ(Joined->Text(), QStringLiteral("2/30/99"));
    EXPECT_EQ(Data->NAME.StringValue(), QStringLiteral("Adams"));
}

} // namespace
