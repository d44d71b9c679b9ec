// A data-aware edit shows dates and money in their edit form while it has the focus: a date
// with its year in four digits, so that a date of another century edited keeps its century,
// and an amount without currency sign or thousands.
#include "db/TCurrencyField.h"
#include "db/TDataSource.h"
#include "db/TDateField.h"
#include "db/TStringField.h"
#include "db/TTable.h"
#include "os/DosFiles.h"
#include "rtl/DateTime.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TDBEdit.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"

#include <QDate>

#include <memory>

namespace {

// Table comes first because members are built in the order they are declared: the three fields
// attach to it in their constructors, and Source takes its address.
struct Givers {
    db::TTable Table;
    db::TStringField NAME{Table, "NAME", 16};
    db::TDateField BIRTHDAY{Table, "BIRTHDAY"};
    db::TCurrencyField PLEDGE{Table, "PLEDGE"};
    db::TDataSource Source{&Table};

    Givers()
    {
        Table.SetDatabaseName(QStringLiteral("C:\\DATA"));
        Table.SetTableName(QStringLiteral("GIVERS"));
        Table.BuildTable();
        Table.OpenDataset();
        Table.StartAppend();
        NAME.SetStringValue(QStringLiteral("Adams"));
        // The year lies outside the century of the fixture's clock. If the edit handed back a bare
        // "52", it would be read as 2052, so a lost century shows up as a wrong date.
        BIRTHDAY.SetDateTimeValue(rtl::FromQDate(QDate(1952, 6, 20)));
        // The amount is large enough to need a thousands separator and has one decimal, so the
        // display form "$1,234.50" differs from the edit form "1234.50" in both sign and comma.
        PLEDGE.SetMoneyValue(1234.5);
        Table.SaveRecord();
        Table.GoToFirst();
    }
};

class DBEditEditFormTest : public testsupport::UiTest {
protected:
    DBEditEditFormTest()
    {
        // The directory has to be there before Givers is constructed, since its constructor builds
        // the table in it.
        os::MakeDirectory(QStringLiteral("C:\\DATA"));
        Data = std::make_unique<Givers>();
        App.InstantiateForm(Form);
        Form->SetClientSize(300, 120);
        Other = new ui::TEdit(Form);
        Other->SetBounds(10, 80, 100, 24);
    }

    // Returns the edit bound and visible but not focused, so a test can read the display form
    // before it calls TakeFocus.
    ui::TDBEdit* EditOn(const char* field)
    {
        auto* edit = new ui::TDBEdit(Form);
        edit->SetBounds(10, 10, 120, 24);
        edit->SetDataSource(&Data->Source);
        edit->SetDataField(QString::fromLatin1(field));
        Form->ShowForm();
        ProcessEvents();
        return edit;
    }

    // Moving the focus to the plain edit is what makes the data-aware edit hand over its text and
    // return to the display form.
    void Leave()
    {
        Other->TakeFocus();
        ProcessEvents();
    }

    // Two-digit years are read in the current century.
    rtl::ClockOverride Clock{QDate(2026, 12, 27)};
    // Declared before Data, so that it is destroyed after it: the table goes while its directory
    // still exists.
    testsupport::TempHome Home;
    std::unique_ptr<Givers> Data;
    ui::TForm* Form = nullptr;
    ui::TEdit* Other = nullptr;
};

} // namespace

TEST_F(DBEditEditFormTest, ADateShowsItsFourDigitYearWhileFocusedAndKeepsItsCenturyWhenEdited)
{
    ui::TDBEdit* edit = EditOn("BIRTHDAY");
    EXPECT_EQ(edit->Text(), "6/20/52");
    edit->TakeFocus();
    ProcessEvents();
    EXPECT_EQ(edit->Text(), "6/20/1952");

    // The day changed in place, as a person would: the year stays as shown.
    testsupport::PressKey(*edit, Qt::Key_Home);
    // From the start of "6/20/1952", two steps pass "6/" and two more with Shift select "20", so
    // the typed "21" replaces just the day.
    testsupport::PressKey(*edit, Qt::Key_Right);
    testsupport::PressKey(*edit, Qt::Key_Right);
    testsupport::PressKey(*edit, Qt::Key_Right, Qt::ShiftModifier);
    testsupport::PressKey(*edit, Qt::Key_Right, Qt::ShiftModifier);
    testsupport::TypeText(*edit, QStringLiteral("21"));
    ASSERT_EQ(edit->Text(), "6/21/1952");
    Leave();
    EXPECT_EQ(rtl::ToQDate(Data->BIRTHDAY.DateTimeValue()), QDate(1952, 6, 21));
    EXPECT_EQ(edit->Text(), "6/21/52");
}

TEST_F(DBEditEditFormTest, EachDateShowsItsFourDigitYearOnlyWhileFocused)
{
    // The record is changed and saved before the edit exists, so the edit starts from a stored
    // 1997 date. The setter needs the table in an editing state first.
    Data->Table.StartEdit();
    Data->BIRTHDAY.SetDateTimeValue(rtl::FromQDate(QDate(1997, 1, 30)));
    Data->Table.SaveRecord();
    ui::TDBEdit* edit = EditOn("BIRTHDAY");
    EXPECT_EQ(edit->Text(), "1/30/97");
    edit->TakeFocus();
    ProcessEvents();
    EXPECT_EQ(edit->Text(), "1/30/1997");
    Leave();
    EXPECT_EQ(edit->Text(), "1/30/97");
}

TEST_F(DBEditEditFormTest, MoneyShowsWithoutCurrencySignOrThousandsWhileFocused)
{
    ui::TDBEdit* edit = EditOn("PLEDGE");
    EXPECT_EQ(edit->Text(), "$1,234.50");
    edit->TakeFocus();
    ProcessEvents();
    EXPECT_EQ(edit->Text(), "1234.50");
    Leave();
    EXPECT_EQ(edit->Text(), "$1,234.50");
    // Nothing was typed, so showing the edit form and leaving must not alter the amount. 1234.5 is
    // exact in binary, which allows an exact comparison.
    EXPECT_EQ(Data->PLEDGE.MoneyValue(), 1234.5);
}
