// The outline numbering of the positions file on a table whose Node index is unique, as a
// church's is: making room, closing a gap and repairing never put two records on one Node.
#include "app/PositionNumbering.h"
#include "db/TField.h"
#include "db/TSmallintField.h"
#include "db/TStringField.h"
#include "os/DosFiles.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

// Runs the numbering of positions against a real table file and compares the Node and Parent pairs
// before and after. Store writes the starting records and closes the table; Numbers reads them
// back through a new PositionNumbering, so it sees what the file holds. The key on Node is unique,
// so a step that put two records on one number, even for a moment, would fail on saving.
class PositionNumberingTest : public ::testing::Test {
protected:
    PositionNumberingTest()
    {
        os::MakeDirectory("C:\\DATA");
        Table.SetDatabaseName("C:\\DATA");
        Table.SetTableName("POS");
        Table.IndexDefinitions().Add("", "Node", db::ixPrimary | db::ixUnique);
        Table.BuildTable();
    }
    void Store(std::initializer_list<std::pair<int, int>> numbers)
    {
        Table.OpenDataset();
        for (const auto& [node, parent] : numbers) {
            Table.StartAppend();
            Node.SetIntegerValue(node);
            Parent.SetIntegerValue(parent);
            Table.SaveRecord();
        }
        Table.CloseDataset();
    }
    std::vector<std::pair<int, int>> Numbers()
    {
        std::vector<std::pair<int, int>> all;
        for (const auto& n : PositionNumbering(Table).All())
            all.emplace_back(n.Node, n.Parent);
        return all;
    }

    // The order of these members matters: the home must exist before the constructor makes its
    // directory, and the fields attach to a table already built and define the columns that
    // BuildTable creates.
    testsupport::TempHome Home;
    db::TTable Table;
    db::TSmallintField Node{Table, "Node"};
    db::TSmallintField Parent{Table, "Parent"};
    db::TStringField Title{Table, "Title", 16};
};

using NumberList = std::vector<std::pair<int, int>>;

TEST_F(PositionNumberingTest, RoomAndGapMoveEveryNumberFromTheirPlace)
{
    Store({{1, 0}, {2, 1}, {3, 1}, {4, 0}});
    PositionNumbering(Table).MakeRoom(3);
    // Nodes 3 and 4 move to 4 and 5. Parent 1 lies before the gap and stays.
    EXPECT_EQ(Numbers(), (NumberList{{1, 0}, {2, 1}, {4, 1}, {5, 0}}));
    PositionNumbering(Table).CloseGap(3);
    EXPECT_EQ(Numbers(), (NumberList{{1, 0}, {2, 1}, {3, 1}, {4, 0}}));
    PositionNumbering(Table).MakeRoom(1);
    // Parents move with the nodes they point to, 1 to 2, while 0 stays 0 because it names no
    // record.
    EXPECT_EQ(Numbers(), (NumberList{{2, 0}, {3, 2}, {4, 2}, {5, 0}}));
}

TEST_F(PositionNumberingTest, RepairTakesNumbersDownAndUpWithoutAClash)
{
    // A gap, numbers below 1, a parent that is not earlier.
    Store({{-1, 0}, {0, 0}, {3, 9}, {7, 3}, {8, 7}});
    PositionNumbering numbering(Table);
    // Records are matched in Node order: -1 and 0 go up to 1 and 2, 7 and 8 go down to 4 and 5,
    // and 3 keeps its number but changes its parent from 9 to 0. All five therefore change.
    EXPECT_EQ(numbering.Renumber({{1, 0}, {2, 1}, {3, 0}, {4, 3}, {5, 4}}), 5);
    EXPECT_EQ(Numbers(), (NumberList{{1, 0}, {2, 1}, {3, 0}, {4, 3}, {5, 4}}));
    EXPECT_TRUE(numbering.HasSubItems(3));
    EXPECT_FALSE(numbering.HasSubItems(5));
    EXPECT_TRUE(numbering.DeleteNode(5));
    // Node 5 is gone by now, so the second deletion finds nothing and says so.
    EXPECT_FALSE(numbering.DeleteNode(5));
}

} // namespace
