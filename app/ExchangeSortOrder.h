#pragma once
// The order that an exchange sort gives (for every row, each later row with a smaller key is
// swapped in, equal keys never), computed without comparing every pair: the rows of equal keys
// come out in the same order as that sort leaves them, which is not their original order.
#include <vector>

// order[i] is the index in keys of the row that ends at place i.
std::vector<int> ExchangeSortOrder(const std::vector<int>& keys);
