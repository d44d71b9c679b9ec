#pragma once
// The order SQLite gives stored values in an index, so that searches in memory agree with the
// index: NULL first, then numbers by value, then text by character code (BINARY) or with A-Z
// folded to a-z (NOCASE); a descending field reverses it.
#include "db/Value.h"

namespace db {

struct FieldOrder {
    bool descending = false;
    bool caseInsensitive = false;
};

// <0, 0, >0.
int CompareStored(const Value& a, const Value& b, bool caseInsensitive);

inline int CompareInOrder(const Value& a, const Value& b, FieldOrder order)
{
    const int c = CompareStored(a, b, order.caseInsensitive);
    return order.descending ? -c : c;
}

} // namespace db
