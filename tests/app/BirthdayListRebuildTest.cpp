// The birthday list is built again only when what it is made from has changed: the calendar's
// date, the period, the households' view or a write to either table's file.
#include "MainWindowTestBase.h"

#include "app/KeyedRecords.h"
#include "ui/TCalendar.h"
#include "ui/TMenuItem.h"
#include "ui/TStringGrid.h"

using apptest::Dir;
using apptest::File;
using apptest::MainWindowTest;

namespace {

// One household with an anniversary on 8 March and one person with a birthday on 20 March give a
// list of two rows for March 1997. The constructor leaves that list built, so a test starts by
// marking it.
class BirthdayListRebuild : public MainWindowTest {
protected:
    BirthdayListRebuild()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        WriteWinIni(Dir, File);
        testsupport::AppendRecord(Dir, "church1",
                                  {{"LAST NAME", "Smith"},
                                   {"NAME INDEX", "1"},
                                   {"MAIL NAME", "Al"},
                                   {"GROUP", "Member"},
                                   {"ANNIVERSARY", QDate(1970, 3, 8)}});
        testsupport::AppendRecord(Dir, "church2",
                                  {{"LAST NAME", "Smith"},
                                   {"NAME INDEX", "1"},
                                   {"FIRST NAME", "Sue"},
                                   {"BIRTHDAY", QDate(1950, 3, 20)}});
        Start();
        Window->Calendar1->SetCalendarDate(rtl::FromQDate(QDate(1997, 3, 1)));
    }

    // Marks the list shown, so that a build that did not happen shows.
    void Mark() { Window->StringGrid1->SetCellText(0, 1, QStringLiteral("(marked)")); }
    bool Rebuilt() const
    {
        // Row 0 is the heading, so this is the name of the first entry. Any build writes it again
        // and wipes the mark.
        return Window->StringGrid1->CellText(0, 1) != QStringLiteral("(marked)");
    }
};

TEST_F(BirthdayListRebuild, NothingChangedBuildsNothing)
{
    // The Smiths' anniversary and Sue's birthday.
    ASSERT_EQ(Window->ListCount, 2);
    Mark();
    Window->BuildBirthdayList();
    EXPECT_FALSE(Rebuilt());
    EXPECT_EQ(Window->ListCount, 2);
}

TEST_F(BirthdayListRebuild, AnyChangeOfWhatItIsMadeFromBuildsItAgain)
{
    // The changes run one after another on the same window, so each starts from what the earlier
    // ones left. The range on Smith, for one, is still set when the household is saved.
    const struct {
        const char* name;
        std::function<void(TFVestrio&)> change;
    } changes[] = {
        {"date",
         [](TFVestrio& w) { w.Calendar1->SetCalendarDate(rtl::FromQDate(QDate(1997, 3, 2))); }},
        {"period",
         [](TFVestrio& w) {
             // Read once before either item changes, so that week and month end up opposite and
             // exactly one period is checked.
             const bool byWeek = w.MBByWeek->Checked();
             w.MBByWeek->SetChecked(!byWeek);
             w.MBByMonth->SetChecked(byWeek);
             w.MBByDate->SetChecked(false);
         }},
        {"households' range", [](TFVestrio& w) { w.Table1.LimitToRange({"Smith"}, {"Smith"}); }},
        {"a household saved",
         [](TFVestrio& w) {
             w.Table1.StartEdit();
             w.Table1MAILNAME.SetStringValue("Bo");
             w.Table1.SaveRecord();
         }},
        {"a person written through another component",
         [](TFVestrio& w) {
             KeyedRecords(w.Table2, {"Smith", 1}).Renumber(1);
             // A second table component writes the person, so Table2 takes no part in the write
             // and the change shows in the file alone.
             db::TTable other;
             other.SetDatabaseName(w.Table2.DatabaseName());
             other.SetTableName(w.Table2.TableName());
             other.OpenDataset();
             other.StartAppend();
             other.FieldByName("LAST NAME").SetStringValue("Smith");
             other.FieldByName("NAME INDEX").SetIntegerValue(1);
             other.FieldByName("FIRST NAME").SetStringValue("Tim");
             other.FieldByName("BIRTHDAY").SetDateTimeValue(rtl::MakeDate(1960, 3, 21));
             other.SaveRecord();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // The mark goes in before the change because moving the calendar may already build the
        // list; a build counts whether it came from the change or from the call.
        Mark();
        c.change(*Window);
        Window->BuildBirthdayList();
        EXPECT_TRUE(Rebuilt());
    }
}

} // namespace
