// The birthday list's order: exactly what the exchange sort gives, equal places included.
#include "app/ExchangeSortOrder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <utility>

namespace {

// The sort the list has always used, compared pair by pair.
std::vector<int> ExchangeSorted(const std::vector<int>& keys)
{
    std::vector<std::pair<int, int>> rows;
    for (size_t i = 0; i < keys.size(); ++i)
        rows.push_back({keys[i], int(i)});
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].first > rows[j].first)
                std::swap(rows[i], rows[j]);
    std::vector<int> order;
    for (const auto& row : rows)
        order.push_back(row.second);
    return order;
}

TEST(ExchangeSortOrder, GivesTheExchangeSortsOrderOfEqualKeys)
{
    // Row 0 (key 3) is swapped out by row 1 (key 1) and lands behind the other 3.
    EXPECT_EQ(ExchangeSortOrder({3, 1, 3, 2}), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(ExchangeSortOrder({}), std::vector<int>{});
    EXPECT_EQ(ExchangeSortOrder({5}), std::vector<int>{0});
    EXPECT_EQ(ExchangeSortOrder({2, 2, 2}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ExchangeSortOrder({3, 2, 1}), ExchangeSorted({3, 2, 1}));
}

TEST(ExchangeSortOrder, AgreesWithTheExchangeSortOnRandomLists)
{
    QRandomGenerator random(31);
    for (int run = 0; run < 400; ++run) {
        const int size = int(random.bounded(1, 300));
        // A month's days, a week's, and few distinct keys with many equal ones.
        const int distinct = run % 3 == 0 ? 31 : (run % 3 == 1 ? 7 : 2);
        std::vector<int> keys;
        for (int i = 0; i < size; ++i)
            keys.push_back(int(random.bounded(1, distinct + 1)));
        ASSERT_EQ(ExchangeSortOrder(keys), ExchangeSorted(keys)) << "run " << run;
    }
}

} // namespace
