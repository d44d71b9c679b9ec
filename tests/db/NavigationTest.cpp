/*
 * Exercises cursor movement over a households table: walking in index order, the two end flags,
 * access by row number and the refusal of work on a closed table. The fixture builds and fills a
 * table afresh for each test, and the tests check the record under the cursor through Current or
 * the field components. The last test applies random saves, edits and deletes, then compares the
 * view held in memory with what a second component reads from the same file.
 */
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

#include <QRandomGenerator>

using namespace dbtest;

namespace {

class Navigation : public DbTest {
protected:
    // The records go in out of order, Smith 2 ahead of Smith 1, so a walk that gives Adams, Jones,
    // Smith 1, Smith 2 can only come from the index and not from the order of storing.
    void SetUp() override
    {
        h.Build();
        h.Table.OpenDataset();
        h.Add("Smith", 2);
        h.Add("Adams", 1);
        h.Add("Smith", 1);
        h.Add("Jones", 1);
    }

    QStringList Names()
    {
        return Walk(h.Table, [&] { return h.Current(); });
    }

    Households h;
};

TEST_F(Navigation, WalksInIndexOrder)
{
    EXPECT_EQ(Names(), QStringList({"Adams 1", "Jones 1", "Smith 1", "Smith 2"}));
}

// GoToLast raises AtEnd at once, but arriving on the last record by GoToNext does not. From Smith
// 1 the first GoToNext moves to Smith 2; the second finds nothing ahead, raises the flag and
// leaves Smith 2 current. A loop that runs until AtEnd therefore still visits the last record.
TEST_F(Navigation, NextAtTheLastRecordSetsAtEndWithoutMoving)
{
    h.Table.GoToLast();
    EXPECT_TRUE(h.Table.AtEnd());
    EXPECT_FALSE(h.Table.AtBeginning());
    h.Table.GoToPrior();
    EXPECT_FALSE(h.Table.AtEnd());
    EXPECT_EQ(h.Current(), "Smith 1");
    h.Table.GoToNext();
    h.Table.GoToNext();
    EXPECT_TRUE(h.Table.AtEnd());
    EXPECT_EQ(h.Current(), "Smith 2");
}

// The mirror image of the test above: only a GoToPrior that cannot move raises AtBeginning, so a
// backward loop still visits Adams 1.
TEST_F(Navigation, PriorAtTheFirstRecordSetsAtBeginningWithoutMoving)
{
    h.Table.GoToFirst();
    EXPECT_TRUE(h.Table.AtBeginning());
    h.Table.GoToNext();
    EXPECT_FALSE(h.Table.AtBeginning());
    h.Table.GoToPrior();
    EXPECT_FALSE(h.Table.AtBeginning()) << "moved back onto the first record";
    h.Table.GoToPrior();
    EXPECT_TRUE(h.Table.AtBeginning());
    EXPECT_EQ(h.Current(), "Adams 1");
}

TEST_F(Navigation, AnEmptyTableIsAtBothEnds)
{
    Households empty(QStringLiteral("EMPTY"));
    empty.Build();
    empty.Table.OpenDataset();
    EXPECT_TRUE(empty.Table.AtBeginning());
    EXPECT_TRUE(empty.Table.AtEnd());
    EXPECT_TRUE(empty.Table.IsEmpty());
    EXPECT_EQ(empty.LASTNAME.StringValue(), "");
    EXPECT_EQ(empty.NAMEINDEX.IntegerValue(), 0);
    empty.Table.GoToNext();
    empty.Table.GoToLast();
    EXPECT_TRUE(empty.Table.AtEnd());
}

// The Browns are stored as 3, 1, 2, which is neither rising nor falling, so a tie broken by NAME
// INDEX would show up. The seek gives both key fields and lands on the first of the three.
TEST_F(Navigation, EqualKeysKeepTheOrderTheyWereStoredIn)
{
    h.Add("Brown", 3, "Member");
    h.Add("Brown", 1, "Member");
    h.Add("Brown", 2, "Member");
    // GroupName is on GROUP and LAST NAME: the three Browns have equal keys there.
    h.Table.SetIndexName("GroupName");
    h.Table.SeekNearestKey({"Member", "Brown"});
    QStringList order;
    for (int i = 0; i < 3; ++i, h.Table.GoToNext())
        order << h.Current();
    EXPECT_EQ(order, QStringList({"Brown 3", "Brown 1", "Brown 2"}));
}

TEST_F(Navigation, OperationsOnAClosedTableAreRefused)
{
    h.Table.CloseDataset();
    const QString closed = "Cannot perform this operation on a closed dataset";
    const std::vector<std::function<void()>> operations = {
        [&] { h.Table.GoToFirst(); },           [&] { h.Table.GoToNext(); },
        [&] { h.Table.StartEdit(); },           [&] { h.Table.StartAppend(); },
        [&] { h.Table.SaveRecord(); },          [&] { h.Table.DeleteCurrentRecord(); },
        [&] { h.Table.SeekNearestKey({"A"}); }, [&] { h.Table.LimitToRange({"A"}, {"B"}); },
    };
    // ADD_FAILURE records the failure and lets the loop go on, so one operation that is wrongly
    // accepted does not hide the others.
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), closed);
        }
    }
    // A closed table's fields read empty; writing them is refused.
    EXPECT_EQ(h.LASTNAME.StringValue(), "");
    // Writing a field is checked against the edit state, so the message differs from the one the
    // table operations give.
    try {
        h.ANNIVERSARY.SetDateTimeValue(700000);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Dataset not in edit or insert mode");
    }
}

// Rows count from 0, so row 2 of Adams 1, Jones 1, Smith 1, Smith 2 is Smith 1. ReadRow lets the
// fields show another row only while its callback runs; afterwards they show the cursor's record
// again.
TEST_F(Navigation, MoveToRowAndReadRowServeAGrid)
{
    EXPECT_EQ(h.Table.RecordCount(), 4);
    h.Table.MoveToRow(2);
    EXPECT_EQ(h.Table.CurrentRow(), 2);
    EXPECT_EQ(h.Current(), "Smith 1");
    QStringList rows;
    for (int row = 0; row < h.Table.RowCount(); ++row)
        h.Table.ReadRow(row, [&] { rows << h.Current(); });
    EXPECT_EQ(rows, QStringList({"Adams 1", "Jones 1", "Smith 1", "Smith 2"}));
    EXPECT_EQ(h.Current(), "Smith 1") << "reading rows does not move the cursor";
    EXPECT_EQ(h.Table.CurrentRow(), 2);
}

// The pending record counts as a row, 4 stored plus 1, and sits where it was inserted, ahead of
// Adams. Its place in the index order, behind Smith, does not matter until it is saved.
TEST_F(Navigation, ReadRowShowsThePendingNewRecordAtItsRow)
{
    h.Table.GoToFirst();
    h.Table.StartInsert();
    h.LASTNAME.SetStringValue("Zeta");
    EXPECT_EQ(h.Table.RowCount(), 5);
    EXPECT_EQ(h.Table.CurrentRow(), 0);
    QStringList rows;
    for (int row = 0; row < h.Table.RowCount(); ++row)
        h.Table.ReadRow(row, [&] { rows << h.LASTNAME.StringValue(); });
    EXPECT_EQ(rows, QStringList({"Zeta", "Adams", "Jones", "Smith", "Smith"}));
}

TEST_F(Navigation, RandomSavesAndDeletesKeepTheViewInTheFilesOrder)
{
    // The view is kept in memory across saves; a fresh component reads it from the file's index.
    QRandomGenerator random(42);
    const QStringList names = {"Adams", "adams", "Brown", "Smith", "Smyth", "Zed", ""};
    h.Table.SetIndexName("GroupName");
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        const int action = random.bounded(4);
        // An empty table forces an append, since the other branches need a row to pick and bounded
        // needs a limit above 0. Otherwise 0 appends, 1 deletes, and 2 and 3 edit.
        if (action == 0 || h.Table.IsEmpty()) {
            h.Table.StartAppend();
            // bounded(6) leaves out the empty name at the end of the list, while the group below
            // may be empty through bounded(7). The step number makes each last name unique, so no
            // save can fail on a repeated name and index.
            h.LASTNAME.SetStringValue(names[random.bounded(6)] + QString::number(step));
            h.NAMEINDEX.SetIntegerValue(random.bounded(3));
            h.GROUP.SetStringValue(names[random.bounded(7)]);
            h.Table.SaveRecord();
        } else if (action == 1) {
            h.Table.MoveToRow(random.bounded(h.Table.RecordCount()));
            h.Table.DeleteCurrentRecord();
        } else {
            h.Table.MoveToRow(random.bounded(h.Table.RecordCount()));
            h.Table.StartEdit();
            h.GROUP.SetStringValue(names[random.bounded(7)]);
            // There is no SaveRecord here: moving on has to store the edited record and put it in
            // its new place in the view.
            h.Table.GoToNext();
        }
        if (step % 10 != 0)
            continue;
        auto row = [](Households& t) { return t.GROUP.StringValue() + u'/' + t.Current(); };
        // The walk comes before the close, because reopening reads the file again and would hide a
        // view that had drifted. Reopening below also means that each comparison covers at most
        // the ten steps since the last one.
        const QStringList ours = Walk(h.Table, [&] { return row(h); });
        Households fresh;
        fresh.Table.SetIndexName("GroupName");
        h.Table.CloseDataset();
        fresh.Table.OpenDataset();
        ASSERT_EQ(ours, Walk(fresh.Table, [&] { return row(fresh); }));
        fresh.Table.CloseDataset();
        h.Table.OpenDataset();
    }
}

} // namespace
