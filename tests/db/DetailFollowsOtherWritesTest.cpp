// A detail that follows its master shows what the file holds at that moment, also when the
// records were written through another component on the same file since the detail last read.
#include "ChurchTables.h"

#include <functional>

using namespace dbtest;

namespace {

struct Church {
    Households h;
    People p{&h.Source};
    // Another component on the people's file, as a program renumbering a household uses.
    People other{nullptr};

    Church()
    {
        FillTwoSmithsAndAJones(h, p);
        other.Table.OpenDataset();
    }

    // Gives every person of the household from the other key, through the other component.
    void Renumber(int from, int to)
    {
        for (;;) {
            other.Table.SeekNearestKey({"Smith", from});
            if (other.LASTNAME.StringValue() != "Smith" || other.NAMEINDEX.IntegerValue() != from)
                return;
            other.Table.StartEdit();
            other.NAMEINDEX.SetIntegerValue(to);
            other.Table.SaveRecord();
        }
    }

    QStringList CurrentPerson()
    {
        // The current record, read without moving the detail: a move would catch up by itself.
        QStringList seen;
        if (p.Table.IsEmpty())
            return seen;
        seen << p.FullName.StringValue();
        return seen;
    }
};

struct FollowCase {
    const char* name;
    std::function<void(Church&)> act;
    QStringList shown; // the detail's current record's name, when it has one
    int count;
};

void PrintTo(const FollowCase& c, std::ostream* os)
{
    *os << c.name;
}

class DetailFollowsOtherWrites : public DbTest, public testing::WithParamInterface<FollowCase> {};

TEST_P(DetailFollowsOtherWrites, TheDetailShowsWhatTheFileHoldsNow)
{
    Church church;
    church.h.Table.SeekExactKey({"Smith", 1});
    ASSERT_EQ(church.p.Table.RecordCount(), 2);
    GetParam().act(church);
    EXPECT_EQ(church.p.Table.RecordCount(), GetParam().count);
    EXPECT_EQ(church.CurrentPerson(), GetParam().shown);
    // A walk agrees with what the view showed at once.
    EXPECT_EQ(Walk(church.p.Table, [&] { return church.p.FullName.StringValue(); }).size(),
              GetParam().count);
}

const FollowCase followCases[] = {
    {"MasterMoves",
     [](Church& c) {
         c.Renumber(1, 2);
         c.h.Table.SeekExactKey({"Smith", 2});
     },
     {"John Smith"},
     2},
    {"MasterKeyChangesWhileEdited",
     [](Church& c) {
         c.Renumber(1, 3);
         c.h.Table.StartEdit();
         c.h.NAMEINDEX.SetIntegerValue(3);
     },
     {"John Smith"},
     2},
    {"MasterKeyChangeIsSaved",
     [](Church& c) {
         c.Renumber(1, 3);
         c.h.Table.StartEdit();
         c.h.NAMEINDEX.SetIntegerValue(3);
         c.h.Table.SaveRecord();
     },
     {"John Smith"},
     2},
    {"MasterOpens",
     [](Church& c) {
         c.h.Table.CloseDataset();
         c.Renumber(1, 2);
         c.h.Table.OpenDataset();
         c.h.Table.SeekExactKey({"Smith", 2});
     },
     {"John Smith"},
     2},
    {"MasterRereadsTheSameKey",
     [](Church& c) {
         c.other.Table.StartAppend();
         c.other.LASTNAME.SetStringValue("Smith");
         c.other.NAMEINDEX.SetIntegerValue(1);
         c.other.FIRSTNAME.SetStringValue("Abe");
         c.other.Table.SaveRecord();
         c.h.Table.Refresh();
     },
     {"John Smith"},
     3}, // the current person stays current
    {"PeopleTakenAwayLeaveTheMasterEmpty",
     [](Church& c) {
         c.Renumber(1, 3);
         c.h.Table.GoToFirst();
         c.h.Table.SeekExactKey({"Smith", 1});
     },
     {},
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, DetailFollowsOtherWrites, testing::ValuesIn(followCases),
                         [](const testing::TestParamInfo<FollowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
