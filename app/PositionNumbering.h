#pragma once
// The outline numbering of the positions file, kept through a table component of its own in
// "Node" order: so the Members page, whose positions table shows one member's positions, reaches
// every position, and no step stores two records on one Node (the index is unique).
#include "db/TTable.h"

#include <vector>

class PositionNumbering {
public:
    // Opens the file that `positions` names now.
    explicit PositionNumbering(const db::TTable& positions);
    PositionNumbering(const PositionNumbering&) = delete;
    PositionNumbering& operator=(const PositionNumbering&) = delete;

    // Before an item is added at k: every Node and Parent from k on one up, highest first.
    void MakeRoom(int k);
    // After item k has gone: every Node and Parent above k one down, lowest first.
    void CloseGap(int k);
    bool HasSubItems(int node);
    // Deletes the record of that Node; false when there is none.
    bool DeleteNode(int node);

    struct Numbers {
        int Node = 0;
        int Parent = 0;
        friend bool operator==(const Numbers&, const Numbers&) = default;
    };
    // The Node and Parent of every record, in Node order.
    std::vector<Numbers> All();
    // Gives the records, in Node order, these numbers; the new Nodes must rise with the old
    // ones. Returns how many records changed.
    int Renumber(const std::vector<Numbers>& numbers);

private:
    void Store(int node, int parent);

    db::TTable m_table;
    db::TField* m_node = nullptr;
    db::TField* m_parent = nullptr;
};
