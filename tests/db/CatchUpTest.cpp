// A view catches up with another component's writes by what they changed: after any mix of
// additions, key changes and deletions it shows what a fresh opening shows, in the same order.
#include "ChurchTables.h"

#include <QRandomGenerator>

using namespace dbtest;

namespace {

class CatchUp : public DbTest {
protected:
    void SetUp() override
    {
        // Ten Jones and twenty Smith, numbered 1 to 30, with the groups alternating, so both
        // indexes have records to reorder. The writer opens once they are all saved.
        shown.Build();
        shown.Table.OpenDataset();
        for (int i = 0; i < 30; ++i)
            shown.Add(i % 3 ? "Smith" : "Jones", i + 1, i % 2 ? "Member" : "Prospect");
        writer.Table.OpenDataset();
    }

    static QStringList Walked(Households& h)
    {
        // The group is part of the text, as in "Smith 5/Member", so a stale group shows even where
        // the key order is unchanged.
        return Walk(h.Table, [&] { return h.Current() + u'/' + h.GROUP.StringValue(); });
    }

    // The expected list: a new component with the same index and range as the shown one, which has
    // no earlier rows to catch up from.
    QStringList Fresh()
    {
        Households fresh;
        if (shown.Table.IndexName().isEmpty())
            fresh.Table.SetIndexFieldNames(shown.Table.IndexFieldNames());
        else
            fresh.Table.SetIndexName(shown.Table.IndexName());
        fresh.Table.OpenDataset();
        if (!rangeStart.isEmpty())
            fresh.Table.LimitToRange(rangeStart, rangeEnd);
        return Walked(fresh);
    }

    // Writes through the other component: some added, some given another key or group, some
    // deleted.
    void Scramble(int writes, quint32 seed)
    {
        // A fixed seed lets a failing mix be run again.
        QRandomGenerator random(seed);
        for (int i = 0; i < writes; ++i) {
            const int what = int(random.bounded(3));
            // An empty table leaves no row to pick, so it gets an addition whatever was drawn.
            if (what == 0 || writer.Table.RecordCount() == 0) {
                writer.Add(random.bounded(2) ? "Smith" : "Adams", ++number,
                           random.bounded(2) ? "Member" : "Prospect");
                continue;
            }
            writer.Table.MoveToRow(int(random.bounded(writer.Table.RecordCount())));
            if (what == 1) {
                writer.Table.StartEdit();
                // A new group moves the record only in the GroupName index, a new number moves it
                // in the primary one.
                if (random.bounded(2))
                    writer.GROUP.SetStringValue(writer.GROUP.StringValue() == "Member" ? "Prospect"
                                                                                       : "Member");
                else
                    writer.NAMEINDEX.SetIntegerValue(++number);
                writer.Table.SaveRecord();
            } else {
                writer.Table.DeleteCurrentRecord();
            }
        }
    }

    Households shown;
    Households writer;
    // An empty start means no range; Fresh reads both ends, so they must match what the shown
    // table was given.
    QVariantList rangeStart;
    QVariantList rangeEnd;
    // Starts above the fixture's 1 to 30 and only grows, also from case to case, so a new or
    // changed key does not clash with an existing one.
    int number = 100;
};

TEST_F(CatchUp, AfterTheOtherComponentsWritesTheViewShowsWhatTheFileHolds)
{
    struct Case {
        const char* name;
        const char* index;
        QVariantList start;
        QVariantList end;
        int writes;
    };
    // In the range case numbers stay below 150: two cases of at most 18 writes each reach 136 at
    // most. A Smith 2 renumbered to 110 therefore enters the range, while an added Adams stays
    // outside.
    const Case cases[] = {
        {"all records, few writes", "", {}, {}, 12},
        {"a range, few writes", "", {"Smith", 5}, {"Smith", 150}, 12},
        {"another index", "GroupName", {"Member"}, {"Member"}, 20},
        {"more writes than are kept", "", {}, {}, 300},
    };
    quint32 seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty name alone does not say which order to use, so the primary index is then chosen
        // by its fields. This also brings the last case back from GroupName.
        shown.Table.SetIndexName(QString::fromLatin1(c.index));
        if (QString::fromLatin1(c.index).isEmpty())
            shown.Table.SetIndexFieldNames("LAST NAME;NAME INDEX");
        rangeStart = c.start;
        rangeEnd = c.end;
        if (!rangeStart.isEmpty())
            shown.Table.LimitToRange(rangeStart, rangeEnd);
        // Makes the shown table read its rows before the writes, and stops if the two differ
        // already.
        ASSERT_EQ(Walked(shown), Fresh());
        Scramble(c.writes, seed++);
        // No Refresh here: the walk's own moves have to bring in the writes.
        EXPECT_EQ(Walked(shown), Fresh());
        // Once more, now with the shown component's own saves between them.
        Scramble(3, seed++);
        shown.Table.GoToFirst();
        shown.Table.StartEdit();
        // CITY is in neither index nor in the walked text, so this save must not alter the order
        // or the list.
        shown.CITY.SetStringValue("Kent");
        shown.Table.SaveRecord();
        Scramble(3, seed++);
        shown.Table.Refresh();
        EXPECT_EQ(Walked(shown), Fresh());
        shown.Table.RemoveRange();
    }
}

} // namespace
