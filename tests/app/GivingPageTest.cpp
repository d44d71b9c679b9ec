// The Giving and Budget pages: the gifts of the date held with their giver and account looked
// up, the day and week steps, and the budget accounts edited in place.
#include "MainWindowTestBase.h"

#include "support/UiDriver.h"
#include "ui/TDBEdit.h"
#include "ui/TDBGrid.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"
#include "ui/TSpinButton.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

namespace apptest {
namespace {

// Both are plain ints because Choose passes the page on as a tab index, and the tests compare the
// same values with PageIndex.
constexpr int GivingPage = notebook::Giving;
constexpr int BudgetPage = notebook::Budget;

// Sunday 26 January 1997 is the Sunday of the fixed today.
const QDate ThisSunday{1997, 1, 26};
// A week before ThisSunday, with one gift of its own in the fixture, so a week step between the
// two dates has a known result in both directions.
const QDate LastSunday{1997, 1, 19};
// This date and the next lie in different years, so a single day step has to change day, month and
// year together. 31 December 1996 is also a Tuesday, which one week case relies on.
const QDate NewYearsEve{1996, 12, 31};
const QDate NewYearsDay{1997, 1, 1};

// Runs the main window on a small church whose accounts, givers and gifts are known by number. The
// records are written to disk before the window starts, so a test reads back known rows, drives
// the pages through clicks and keys, and compares the grids, the tables and the record counts on
// file.
class GivingPageTest : public MainWindowTest {
protected:
    // On the Budget page, a new row of the accounts grid started by Insert, its account typed
    // and Enter pressed on a number the file refuses; the key violation is shown, the focus
    // moves down.
    ui::TDBGrid& TypeRefusedAccount(const QString& typed, const QString& description);

    // The order matters. The directory and the church's tables have to exist before records are
    // appended, the records have to be there before Start opens them, and WIN.INI has to name the
    // church file because the start takes the last file from it.
    GivingPageTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        struct Person {
            const char* last;
            const char* first;
            int memberNo;
        };
        // "Christopher Bartholomew" has 23 characters with the blank.
        const Person people[] = {
            {"Adams", "Mary", 11}, {"Adams", "John", 10}, {"Bartholomew", "Christopher", 12}};
        // Member 11 is appended before member 10, and the two share a last name. "John Adams" for
        // number 10 therefore shows that the look-up goes by number, and not by name or by place
        // in the file.
        for (const Person& p : people)
            AppendPerson(p.last, p.first, p.memberNo);
        // Account 200 is appended before 100, so a grid that lists 100 first must be ordering by
        // number. The amount has one decimal on purpose: it has to be drawn as $300.50.
        testsupport::AppendRecord(Dir, "church6",
                                  {{"Account", 200},
                                   {"Description", "Missions"},
                                   {"Budget - This Year", "300.5"},
                                   {"Budget - Next Year", "400"}});
        testsupport::AppendRecord(Dir, "church6",
                                  {{"Account", 100},
                                   {"Description", "General Fund"},
                                   {"Budget - This Year", "1200"},
                                   {"Budget - Next Year", "1500"}});
        // ThisSunday gets three gifts and the other dates get one each. The single gifts of
        // neighbouring dates come from different givers, so the names alone tell which date's
        // gifts are shown.
        AddGift(ThisSunday, 10, 100, "25");
        AddGift(ThisSunday, 12, 200, "40");
        // No person 99 and no account 300 are appended above, so this one gift brings up both
        // not-found texts. A later test adds account 300 and sees this row gain a description.
        AddGift(ThisSunday, 99, 300, "5");
        AddGift(LastSunday, 11, 100, "10");
        AddGift(NewYearsEve, 10, 200, "7");
        AddGift(NewYearsDay, 11, 100, "8");
        WriteWinIni(Dir, File);
        Start();
    }

    // Writes to the gifts table on disk through the test support, without the window's own tables,
    // so the fixture can fill it before Start.
    static void AddGift(QDate date, int memberNo, int account, const char* amount)
    {
        testsupport::AppendRecord(
            Dir, "church7",
            {{"Date", date}, {"Member No", memberNo}, {"Account", account}, {"Amount", amount}});
    }

    // Goes through a real tab click and then runs the waiting events, so the page change and the
    // table work tied to it are done on return. The change can be refused, for instance by a
    // record that cannot be stored, so a test that depends on it checks PageIndex.
    void Choose(int page)
    {
        testsupport::ClickTab(*Window->TabbedNotebook1, page);
        ProcessEvents();
    }

    // The cast is not checked at run time: it relies on the widget behind a TDBGrid being an item
    // view. The helpers here reach cells, flags and the current index through this view.
    static QAbstractItemView* ViewOf(ui::TDBGrid& grid)
    {
        return static_cast<QAbstractItemView*>(ui::detail::WidgetOf(grid));
    }

    // The grid's rows as drawn, cells joined by " | ".
    static QStringList Rows(ui::TDBGrid& grid)
    {
        QAbstractItemView* view = ViewOf(grid);
        view->model()->rowCount(); // the model reads the count afresh
        QStringList rows;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            // An empty cell is joined like a filled one, so the column positions stay fixed. A
            // gift without remarks ends in " | ", and a gift without an amount shows two blanks
            // between its separators.
            QStringList cells;
            for (int column = 0; column < view->model()->columnCount(); ++column)
                cells << view->model()->index(row, column).data().toString();
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
    // The cells of a row are Member No, FullName, Account, Description, Amount and Remarks. Tests
    // that cut out a single cell use these positions counted from 0: 1 for the giver, 3 for the
    // description, 4 for the amount.
    QStringList Gifts() { return Rows(*Window->DBGrid2); }
    // The givers' names of the gifts shown.
    QStringList Givers()
    {
        QStringList givers;
        // Section 1 is the text between the first and the second separator: "10 | John Adams | 100
        // | ..." gives "John Adams".
        for (const QString& row : Gifts())
            givers << row.section(QStringLiteral(" | "), 1, 1);
        return givers;
    }

    // Reads the date holder's field and not the text in the edit, because the two can differ while
    // a date is being typed.
    QDate DateHeld() const { return rtl::ToQDate(Window->TableDateTempDate.DateTimeValue()); }
    // Sets the field without going through the edit, so the gifts have to follow the field itself.
    // The date holder must be in editing for a change of the date; the test that cancels its
    // record shows a step being refused.
    void HoldDate(QDate date) { Window->TableDateTempDate.SetDateTimeValue(rtl::FromQDate(date)); }

    // A click on the upper or lower half of a spin button.
    static void ClickSpin(ui::TSpinButton& spin, bool up)
    {
        // The click lands 3 pixels inside the upper or lower edge, at half the width. On the day
        // button, 25 pixels high, that is y = 3 for up and y = 22 for down.
        testsupport::ClickAt(spin, QPoint(spin.Width() / 2, up ? 3 : spin.Height() - 3));
        ProcessEvents();
    }

    // Opens the cell editor in (row, column) and types the text, as a person does.
    void TypeIntoCell(ui::TDBGrid& grid, int row, int column, const QString& text)
    {
        // The grid takes the focus before the cell is made current, so the typed text goes to that
        // cell and its first character opens the editor.
        QAbstractItemView* view = ViewOf(grid);
        grid.TakeFocus();
        view->setCurrentIndex(view->model()->index(row, column));
        testsupport::TypeText(grid, text);
        // Without an open editor the text would be lost and the test would fail later on its
        // values, with no hint of the cause. A failed ASSERT leaves only this helper; the test
        // that called it runs on.
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
            << "no cell editor";
    }
};

// Checks parents, positions, bindings and texts as they stand after the start. None of them
// depends on the page being in front, so no tab is clicked.
TEST_F(GivingPageTest, PagesHoldTheDesignedControls)
{
    EXPECT_EQ(Window->PanelGiving->Parent(), Window->TabbedNotebook1->Page(GivingPage));
    EXPECT_EQ(Window->PanelGiving->Height(), 41);
    EXPECT_EQ(Window->PanelGiving->Align(), ui::alTop);
    EXPECT_EQ(Window->Label43->Caption(), "Date");
    EXPECT_EQ(Window->Label43->FocusControl(), Window->DBEditDate);
    EXPECT_EQ(Window->DBEditDate->DataSource(), &Window->DataSourceDate);
    EXPECT_EQ(Window->DBEditDate->DataField(), "TempDate");
    // A QRect takes left, top, width and height in that order, so one comparison covers the whole
    // placement of a control.
    EXPECT_EQ(QRect(Window->DBEditDate->Left(), Window->DBEditDate->Top(),
                    Window->DBEditDate->Width(), Window->DBEditDate->Height()),
              QRect(40, 8, 81, 20));
    EXPECT_EQ(QRect(Window->SpinButtonDate->Left(), Window->SpinButtonDate->Top(),
                    Window->SpinButtonDate->Width(), Window->SpinButtonDate->Height()),
              QRect(136, 8, 17, 25));
    EXPECT_EQ(QRect(Window->SpinButtonWeek->Left(), Window->SpinButtonWeek->Top(),
                    Window->SpinButtonWeek->Width(), Window->SpinButtonWeek->Height()),
              QRect(160, 4, 25, 33));
    EXPECT_EQ(Window->SpinButtonDate->Hint(), "Add/Subtract a Day");
    EXPECT_EQ(Window->SpinButtonWeek->Hint(), "Add/Subtract a Week");
    EXPECT_EQ(Window->DBGrid2->DataSource(), &Window->DataSource7);
    EXPECT_EQ(Window->DBGrid2->Align(), ui::alClient);

    EXPECT_EQ(Window->Panel1->Parent(), Window->TabbedNotebook1->Page(BudgetPage));
    EXPECT_EQ(Window->Panel1->Height(), 41);
    EXPECT_EQ(Window->Label42->Caption(), "Income Accounts (Contributions)");
    EXPECT_EQ(Window->Label42->Font().Name(), "NewZurica");
    EXPECT_EQ(Window->Label42->Font().Size(), 18);
    EXPECT_EQ(Window->Label42->Font().Color(), ui::clBlack);
    EXPECT_EQ(Window->DBAccountGrid->DataSource(), &Window->DataSource6);
    for (ui::TDBGrid* grid : {Window->DBGrid2, Window->DBAccountGrid}) {
        EXPECT_EQ(grid->TitleFont().Name(), "MS Sans Serif");
        EXPECT_EQ(grid->TitleFont().Size(), 8);
    }
}

// The titles come from the grid's columns and the rows from its model, so together they fix which
// fields are shown and in what order. The gift's Date is not among the six titles; it is held in
// the panel above the grid.
TEST_F(GivingPageTest, GiftsGridShowsTheVisibleFieldsWithLookedUpNamesAndMoney)
{
    Choose(GivingPage);
    ui::TDBGrid& grid = *Window->DBGrid2;
    QStringList titles;
    for (int i = 0; i < grid.ColumnCount(); ++i)
        titles << grid.Columns(i)->DisplayLabel();
    EXPECT_EQ(titles, (QStringList{"Member No", "FullName", "Account", "Description", "Amount",
                                   "Remarks"}));
    // The giver cut to 20 characters; unknown numbers get their texts.
    EXPECT_EQ(Gifts(), (QStringList{"10 | John Adams | 100 | General Fund | $25.00 | ",
                                    "12 | Christopher Bartholo | 200 | Missions | $40.00 | ",
                                    "99 | (not on file) | 300 | (unknown) | $5.00 | "}));
    // The looked-up columns refuse typing.
    grid.SetSelectedIndex(1);
    // The second number given to index is the column: 1 is FullName, 3 is Description, and 2,
    // checked last, is Account.
    EXPECT_FALSE(ViewOf(grid)
                     ->model()
                     ->flags(ViewOf(grid)->model()->index(0, 1))
                     .testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(ViewOf(grid)
                     ->model()
                     ->flags(ViewOf(grid)->model()->index(0, 3))
                     .testFlag(Qt::ItemIsEditable));
    // The counterpart of the two refusals: the account number can be edited in the same row, so
    // the refusals belong to the looked-up columns and not to a grid that is read-only as a whole.
    EXPECT_TRUE(ViewOf(grid)
                    ->model()
                    ->flags(ViewOf(grid)->model()->index(0, 2))
                    .testFlag(Qt::ItemIsEditable));
}

// The stored 1200 has to appear as $1,200.00 and the stored 300.5 as $300.50, so the test covers
// the thousands separator and the padding to two decimals as well as the order.
TEST_F(GivingPageTest, BudgetGridShowsTheAccountsInNumberOrderWithMoney)
{
    Choose(BudgetPage);
    EXPECT_EQ(Rows(*Window->DBAccountGrid),
              (QStringList{"100 | General Fund | $1,200.00 | $1,500.00",
                           "200 | Missions | $300.50 | $400.00"}));
}

TEST_F(GivingPageTest, MoneyFollowsTheWindowsCurrencyFormat)
{
    // The settings are written after the window has started, so the pages pass only if a running
    // window takes up the new format. With them 1200 becomes "1.200,00 EUR": the two separators
    // change and the currency text moves behind the amount, after a blank.
    os::TIniFile winIni(QStringLiteral("WIN.INI"));
    winIni.WriteString(QStringLiteral("intl"), QStringLiteral("sCurrency"), QStringLiteral("EUR"));
    winIni.WriteString(QStringLiteral("intl"), QStringLiteral("iCurrency"), QStringLiteral("3"));
    winIni.WriteString(QStringLiteral("intl"), QStringLiteral("sThousand"), QStringLiteral("."));
    winIni.WriteString(QStringLiteral("intl"), QStringLiteral("sDecimal"), QStringLiteral(","));
    Choose(BudgetPage);
    EXPECT_EQ(Rows(*Window->DBAccountGrid).first(),
              "100 | General Fund | 1.200,00 EUR | 1.500,00 EUR");
    Choose(GivingPage);
    // Section 4 is the Amount cell, so this check stays clear of the looked-up names.
    EXPECT_EQ(Gifts().first().section(QStringLiteral(" | "), 4, 4), "25,00 EUR");
}

TEST_F(GivingPageTest, LookUpsLeaveTheAccountsAndPeopleOnTheLastFound)
{
    Choose(GivingPage);
    // Called for its effect alone. Reading the rows looks up members 10, 12 and 99 and accounts
    // 100, 200 and 300, and each look-up that succeeds moves its table to the record found.
    Gifts();
    // The last gift's numbers are on no file: the tables stay on the last ones found.
    EXPECT_EQ(Window->Table6Account.IntegerValue(), 200);
    EXPECT_EQ(Window->Table2MemberNo.IntegerValue(), 12);
}

// One click on a spin button. The week flag picks the week button over the day button, up picks
// the upper half, and from and to are the dates held before and after. The name becomes part of
// the test's name, so it must be unique and made of characters GoogleTest accepts there.
struct StepCase {
    const char* name;
    QDate from;
    bool week;
    bool up;
    QDate to;
};

// Adds the parameter to the fixture, so each case starts its own window on a newly built church.
class GivingStepTest : public GivingPageTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GivingStepTest, MovesTheDateAndShowsItsGifts)
{
    const StepCase& c = GetParam();
    Choose(GivingPage);
    HoldDate(c.from);
    ClickSpin(c.week ? *Window->SpinButtonWeek : *Window->SpinButtonDate, c.up);
    EXPECT_EQ(DateHeld(), c.to);
    // Every gift shown carries the date held.
    const int shown = Gifts().size();
    // The gifts are counted in two ways, once as rows of the grid's model and once by walking the
    // table. Equal counts, with the date checked on each record of the walk, mean that the grid
    // shows the gifts of the date held and no others.
    int onFile = 0;
    db::TTable& gifts = Window->Table7;
    for (gifts.GoToFirst(); !gifts.AtEnd(); gifts.GoToNext()) {
        EXPECT_EQ(rtl::ToQDate(Window->Table7Date.DateTimeValue()), c.to);
        ++onFile;
    }
    EXPECT_EQ(shown, onFile);
}

// The first two cases cross the year in both directions. The last shows that a week step adds
// seven days and does not move to a Sunday: Tuesday 31 December 1996 leads to Tuesday 7 January
// 1997. That day has no gifts, so the walk in the test makes no pass and both counts are 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, GivingStepTest,
    ::testing::Values(StepCase{"DayUpIntoTheNewYear", NewYearsEve, false, true, NewYearsDay},
                      StepCase{"DayDownIntoTheOldYear", NewYearsDay, false, false, NewYearsEve},
                      StepCase{"WeekUpKeepsSunday", LastSunday, true, true, ThisSunday},
                      StepCase{"WeekDownKeepsSunday", ThisSunday, true, false, LastSunday},
                      StepCase{"WeekUpFromTuesdayIsTuesday", NewYearsEve, true, true,
                               QDate(1997, 1, 7)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GivingPageTest, NewYearsEvePlusADayShowsNewYearsDaysGifts)
{
    Choose(GivingPage);
    HoldDate(NewYearsEve);
    // Member 10 gave on 31 December and member 11 on 1 January, so the change from John to Mary
    // proves that the grid followed the step.
    EXPECT_EQ(Givers(), QStringList{"John Adams"});
    ClickSpin(*Window->SpinButtonDate, true);
    EXPECT_EQ(Givers(), QStringList{"Mary Adams"});
}

TEST_F(GivingPageTest, WeekStepsFromThePagesSundayVisitOnlySundays)
{
    Choose(GivingPage);
    // The condition is false for i = 0 and 3, so the clicks go down, up, up, down, up, up. From 26
    // January the date runs through 19 January, 26 January, 2 February, 26 January, 2 February and
    // 9 February.
    for (int i = 0; i < 6; ++i) {
        ClickSpin(*Window->SpinButtonWeek, i % 3 != 0);
        EXPECT_EQ(DateHeld().dayOfWeek(), Qt::Sunday);
    }
    // Three steps down from 9 February pass 2 February and 26 January and end on 19 January.
    for (int i = 0; i < 3; ++i)
        ClickSpin(*Window->SpinButtonWeek, false);
    EXPECT_EQ(DateHeld(), LastSunday);
    EXPECT_EQ(Givers(), QStringList{"Mary Adams"});
}

TEST_F(GivingPageTest, GiftAddedOnThePageCarriesTheDateAndComesBackWithIt)
{
    Choose(GivingPage);
    HoldDate(QDate(1997, 1, 12)); // a day without gifts: the grid is empty, ready for one
    EXPECT_EQ(Gifts(), QStringList{});
    TypeIntoCell(*Window->DBGrid2, 0, 0, "11");
    // The first Tab goes from Member No to the looked-up FullName, the second on to Account, where
    // the next number is typed.
    testsupport::PressKeyInFocus(Qt::Key_Tab);
    testsupport::PressKeyInFocus(Qt::Key_Tab);
    testsupport::TypeText(*Window->DBGrid2, "200");
    testsupport::PressKeyInFocus(Qt::Key_Return);
    ProcessEvents();
    // The amount was not typed, so its cell is empty and not $0.00. Both names are looked up from
    // the two typed numbers.
    EXPECT_EQ(Gifts(), QStringList{"11 | Mary Adams | 200 | Missions |  | "});

    // The step stores the gift; it leaves the grid and comes back with its date.
    ClickSpin(*Window->SpinButtonWeek, true);
    // Browse state shows that the step itself stored the new gift, since the test makes no call to
    // save it.
    EXPECT_EQ(Window->Table7.State(), db::dsBrowse);
    EXPECT_EQ(Givers(), (QStringList{"Mary Adams"})); // 19 January's
    ClickSpin(*Window->SpinButtonWeek, false);
    EXPECT_EQ(Gifts(), QStringList{"11 | Mary Adams | 200 | Missions |  | "});
    // Six gifts from the fixture and the new one. A gift stored twice, once by the grid and once
    // by the step, would make eight.
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church7"), 7);
    db::TTable& gifts = Window->Table7;
    gifts.GoToFirst();
    // The date was never typed into the grid, so the record must have taken it from the date held
    // when it was added.
    EXPECT_EQ(rtl::ToQDate(Window->Table7Date.DateTimeValue()), QDate(1997, 1, 12));
}

TEST_F(GivingPageTest, ChangedNumbersLookUpAtOnce)
{
    Choose(GivingPage);
    Window->Table7.GoToFirst();
    // The fields are set directly and nothing is saved in between, so each name has to follow from
    // the change of its number alone.
    Window->Table7.StartEdit();
    Window->Table7Account.SetIntegerValue(200);
    EXPECT_EQ(Window->Table7Description.StringValue(), "Missions");
    Window->Table7MemberNo.SetIntegerValue(11);
    EXPECT_EQ(Window->Table7FullName.StringValue(), "Mary Adams");
    // An account without a number gives the same text as a number that is not on file.
    Window->Table7Account.Clear();
    EXPECT_EQ(Window->Table7Description.StringValue(), "(unknown)");
    Window->Table7MemberNo.SetIntegerValue(77);
    EXPECT_EQ(Window->Table7FullName.StringValue(), "(not on file)");

    // Typed into the grid, the row shows the new names before it is stored.
    Window->Table7.CancelRecord();
    TypeIntoCell(*Window->DBGrid2, 0, 2, "200");
    testsupport::PressKeyInFocus(Qt::Key_Tab);
    ProcessEvents();
    // Edit state proves that the changed row has not been stored, so the description in the next
    // check comes from the record still being edited.
    EXPECT_EQ(Window->Table7.State(), db::dsEdit);
    EXPECT_EQ(Gifts().first(), "10 | John Adams | 200 | Missions | $25.00 | ");
}

TEST_F(GivingPageTest, TypedDateShowsThatDaysGifts)
{
    Choose(GivingPage);
    Window->DBEditDate->TakeFocus();
    // Ctrl+A selects the date already in the edit, so the typed text replaces it and is not added
    // to it.
    testsupport::PressKeyInFocus(Qt::Key_A, Qt::ControlModifier);
    testsupport::TypeText(*Window->DBEditDate, "1/19/1997");
    // The typed text becomes the date held when the edit loses the focus, which is why the focus
    // moves before anything is compared.
    Window->DBGrid2->TakeFocus();
    ProcessEvents();
    EXPECT_EQ(DateHeld(), LastSunday);
    EXPECT_EQ(Givers(), QStringList{"Mary Adams"});
}

TEST_F(GivingPageTest, StepWhileADateIsTypedShowsTheDateWhoseGiftsShow)
{
    Choose(GivingPage);
    HoldDate(NewYearsEve);
    Window->DBEditDate->TakeFocus();
    testsupport::PressKeyInFocus(Qt::Key_A, Qt::ControlModifier);
    // 30 February is no date, so the text cannot become the date held. The step must count from 31
    // December, whose gifts are shown, and throw away what was typed.
    testsupport::TypeText(*Window->DBEditDate, "2/30/97");
    ClickSpin(*Window->SpinButtonDate, true);
    EXPECT_EQ(DateHeld(), NewYearsDay);
    EXPECT_EQ(Givers(), QStringList{"Mary Adams"});
    EXPECT_EQ(Window->DBEditDate->Text(), "1/1/1997")
        << "the edit shows the date of the gifts shown";
    // Leaving the edit now keeps that date.
    Window->DBGrid2->TakeFocus();
    ProcessEvents();
    EXPECT_EQ(DateHeld(), NewYearsDay);
}

TEST_F(GivingPageTest, StepWithoutTheDateHolderEditingIsRefusedAndTheDateStays)
{
    Choose(GivingPage);
    // The date on file comes back (the date holder's record is never stored), 5 January.
    Window->TableDate.CancelRecord();
    ASSERT_EQ(DateHeld(), QDate(1997, 1, 5));
    // A step writes the date holder's field, which needs its record in editing, and the cancel
    // above ended that. The box must be expected before the click, because the click brings it up.
    Dialogs.ExpectErrorBox("Dataset not in edit or insert mode.");
    ClickSpin(*Window->SpinButtonDate, true);
    EXPECT_EQ(DateHeld(), QDate(1997, 1, 5));
    EXPECT_EQ(Window->Table7.State(), db::dsBrowse);
}

TEST_F(GivingPageTest, PeopleOnAnotherIndexShowNoGiver)
{
    Choose(GivingPage);
    // The givers are found by member number. With the people ordered by name that search finds
    // nobody, and the result must be the not-found text, not an error or a wrong person.
    Window->Table2.SetIndexFieldNames(QStringLiteral("LAST NAME;NAME INDEX"));
    // Reads the gifts again, so the givers compared next are looked up under the new index and are
    // not names found before it.
    Window->Table7.Refresh();
    EXPECT_EQ(Givers(), (QStringList{"(not on file)", "(not on file)", "(not on file)"}));
    // The account look-up uses Table6, so the change of index on the people leaves the description
    // as it was.
    EXPECT_EQ(Gifts().first().section(QStringLiteral(" | "), 3, 3), "General Fund");
}

TEST_F(GivingPageTest, ClosedLookUpTablesShowTheirNotFoundTexts)
{
    Choose(GivingPage);
    // Rows must still be drawn with both look-up tables closed. The numbers and the amount come
    // from the gift itself and stay; only the two looked-up cells fall back to their texts.
    Window->Table6.CloseDataset();
    Window->Table2.CloseDataset();
    Window->Table7.Refresh();
    EXPECT_EQ(Gifts().first(), "10 | (not on file) | 100 | (unknown) | $25.00 | ");
}

TEST_F(GivingPageTest, GiftBeingEditedIsStoredWhenTheGivingPageIsEnteredAgain)
{
    // Budget leaves the gift in editing; entering Giving closes the gifts, which stores it.
    Choose(GivingPage);
    // The new gift is left in insert state, without a save, so that only the page changes can
    // store it.
    Window->Table7.StartAppend();
    Window->Table7MemberNo.SetIntegerValue(11);
    Window->Table7Remarks.SetStringValue("Thank offering");
    Choose(BudgetPage);
    Choose(GivingPage);
    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), GivingPage);
    // The people are open once the page has been entered again, which the looked-up names below
    // depend on.
    EXPECT_TRUE(Window->Table2.Active());
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church7"), 7);
    // The new gift was added while 26 January was held, so it belongs to that date and shows after
    // the three from the fixture.
    EXPECT_EQ(Givers(),
              (QStringList{"John Adams", "Christopher Bartholo", "(not on file)", "Mary Adams"}));
}

TEST_F(GivingPageTest, NewWhileAGiftIsBeingEditedStoresItInTheChurchItWasTypedIn)
{
    Choose(GivingPage);
    Window->Table7.StartAppend();
    Window->Table7MemberNo.SetIntegerValue(10);
    Window->Table7Remarks.SetStringValue("Building fund");
    // Calls the menu's handler directly, with no sender. The record count is then read in Dir, the
    // church in which the gift was typed: six gifts and this one.
    Window->MNewClick(nullptr);
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church7"), 7);
    EXPECT_TRUE(Window->NewChurchPending);
}

// The accounts' index refuses a second account of one number, and a second without a number:
// the error box shows and the row stays in editing to be corrected.
struct RefusedAccount {
    const char* name;
    // True puts an account without a number on file before the page opens, so that a second one
    // without a number is the duplicate.
    bool unnumberedOnFile;
    // What is typed as the account number; an empty text leaves the number empty.
    const char* typed;
};

// Runs both refusals on the same fixture, so they share the helper that types the refused row.
class BudgetGridRefusalTest : public GivingPageTest,
                              public ::testing::WithParamInterface<RefusedAccount> {};

ui::TDBGrid& GivingPageTest::TypeRefusedAccount(const QString& typed, const QString& description)
{
    ui::TDBGrid& grid = *Window->DBAccountGrid;
    grid.TakeFocus();
    // Makes the number cell of the first row current before Insert, so the new row opens with the
    // typing in the number column.
    ViewOf(grid)->setCurrentIndex(ViewOf(grid)->model()->index(0, 0));
    testsupport::PressKey(grid, Qt::Key_Insert);
    testsupport::TypeText(grid, typed);
    // With an empty description the row is left holding nothing but its number.
    if (!description.isEmpty()) {
        testsupport::PressKeyInFocus(Qt::Key_Tab);
        testsupport::TypeText(grid, description);
    }
    testsupport::PressKeyInFocus(Qt::Key_Return);
    // Expected after Return and before Down: Return only ends the typing in the cell, while moving
    // to another row makes the grid try to store the record, which is refused.
    Dialogs.ExpectErrorBox("Key violation.");
    testsupport::PressKeyInFocus(Qt::Key_Down);
    ProcessEvents();
    return grid;
}

TEST_P(BudgetGridRefusalTest, ShowsKeyViolationAndKeepsTheRowInEditing)
{
    const RefusedAccount& c = GetParam();
    if (c.unnumberedOnFile)
        testsupport::AppendRecord(Dir, "church6", {{"Description", "Unnumbered"}});
    // Counted after the unnumbered account may have been added, so it is 2 or 3, and the later
    // checks measure only what the refused row does.
    const int onFile = testsupport::RecordCountOf(Dir, "church6");
    Choose(BudgetPage);
    TypeRefusedAccount(QString::fromLatin1(c.typed), "Second fund");
    // Insert state and the kept description show that the refusal lost nothing that was typed, and
    // the unchanged count shows that nothing reached the file.
    EXPECT_EQ(Window->Table6.State(), db::dsInsert);
    EXPECT_EQ(Window->Table6Description.StringValue(), "Second fund");
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church6"), onFile);

    // Corrected, it is stored.
    Window->Table6Account.SetIntegerValue(150);
    // Account 150 is not on file, so the same record is now accepted and the count rises by
    // exactly one.
    Window->Table6.SaveRecord();
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church6"), onFile + 1);
}

TEST_F(GivingPageTest, EscapeInTheGridTakesBackARefusedNewAccount)
{
    const int onFile = testsupport::RecordCountOf(Dir, "church6");
    Choose(BudgetPage);
    ui::TDBGrid& grid = TypeRefusedAccount("100", {});
    ASSERT_EQ(Window->Table6.State(), db::dsInsert);
    // The person gives up on the row: Esc, as in any grid, drops it.
    testsupport::PressKeyInFocus(Qt::Key_Escape);
    ProcessEvents();
    EXPECT_EQ(Window->Table6.State(), db::dsBrowse);
    // Escape has to remove the row and not just end its editing. General Fund, whose number the
    // new row repeated, must be unchanged.
    EXPECT_EQ(Rows(grid), (QStringList{"100 | General Fund | $1,200.00 | $1,500.00",
                                       "200 | Missions | $300.50 | $400.00"}));
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church6"), onFile);
}

// The first case repeats number 100 from the fixture. The second types no number while an account
// without one is already on file, so two empty keys meet.
INSTANTIATE_TEST_SUITE_P(Accounts, BudgetGridRefusalTest,
                         ::testing::Values(RefusedAccount{"NumberOnFile", false, "100"},
                                           RefusedAccount{"SecondWithoutANumber", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GivingPageTest, AccountEditedInTheBudgetGridIsStored)
{
    Choose(BudgetPage);
    // Row 1 is account 200 and column 2 its budget for this year, $300.50 until now.
    TypeIntoCell(*Window->DBAccountGrid, 1, 2, "350.25");
    testsupport::PressKeyInFocus(Qt::Key_Return);
    // Leaving the row stores it, which is why the state is back to browse without a call to save.
    testsupport::PressKeyInFocus(Qt::Key_Up);
    ProcessEvents();
    EXPECT_EQ(Window->Table6.State(), db::dsBrowse);
    EXPECT_EQ(Rows(*Window->DBAccountGrid).at(1), "200 | Missions | $350.25 | $400.00");
}

// A pending record that cannot be stored stops Open and New before any table closes.
TEST_F(GivingPageTest, UnstorableAccountStopsOpenAndNewWithTheChurchStillOpen)
{
    // Both commands run in the same window, one after the other, so a pass must leave no pending
    // account behind. CancelRecord at its end sees to that.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "Open" : "New");
        Choose(BudgetPage);
        Window->Table6.StartAppend();
        Window->Table6Account.SetIntegerValue(200);
        if (open)
            Dialogs.ExpectOpenFile("Open Vestrio File", File);
        // With Open the file dialog is answered first and the error box follows; with New the box
        // comes alone. Number 200 is already on file, which makes the pending account impossible
        // to store.
        Dialogs.ExpectErrorBox("Key violation.");
        testsupport::ChooseMenuItem(open ? *Window->MOpen : *Window->MNew);
        ProcessEvents();
        // The refused command must leave all seven tables open, the typed account still in insert
        // state and the caption with the church's name. A half-closed church would show here.
        EXPECT_EQ(OpenTables(), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        EXPECT_EQ(Window->Table6.State(), db::dsInsert);
        EXPECT_FALSE(Window->NewChurchPending);
        EXPECT_EQ(Window->Caption(), "Vestrio - First Church");
        Window->Table6.CancelRecord();
    }
}

// The look-ups search the accounts, which first stores the account being typed: a number
// already on file stops the change of page with the error box, and the account stays typed.
TEST_F(GivingPageTest, AccountThatCannotBeStoredKeepsTheBudgetPageUntilCorrected)
{
    Choose(BudgetPage);
    Window->Table6.StartAppend();
    Window->Table6Account.SetIntegerValue(200);
    Window->Table6Description.SetStringValue("Second missions");
    Dialogs.ExpectErrorBox("Key violation.");
    Choose(GivingPage);
    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), BudgetPage);
    EXPECT_EQ(Window->Table6.State(), db::dsInsert);

    // Account 300 is the number the third gift carries and no account had so far. Storing it lets
    // the page change go through and gives that gift its description.
    Window->Table6Account.SetIntegerValue(300);
    Choose(GivingPage);
    EXPECT_EQ(Window->TabbedNotebook1->PageIndex(), GivingPage);
    // The two accounts of the fixture and the corrected one, stored by the change of page.
    EXPECT_EQ(testsupport::RecordCountOf(Dir, "church6"), 3);
    EXPECT_EQ(Gifts().last(), "99 | (not on file) | 300 | Second missions | $5.00 | ");
}

} // namespace
} // namespace apptest
