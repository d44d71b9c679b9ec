#pragma once
// The keys of every record of a table in the order of one index: the stored values of the
// index fields and the record's sequence number (its place in storing order), sorted by key
// and then sequence. Views (master link, range) are stretches of it found by binary search.
#include "db/ValueOrder.h"

#include <vector>

namespace db {

class KeyIndex {
public:
    explicit KeyIndex(std::vector<FieldOrder> order = {});

    int FieldCount() const { return static_cast<int>(m_order.size()); }
    int Size() const { return static_cast<int>(m_seqs.size()); }
    qint64 SeqAt(int position) const { return m_seqs[size_t(position)]; }
    const Value& KeyAt(int position, int field) const
    {
        return m_keys[size_t(position) * m_order.size() + size_t(field)];
    }

    // Loading: entries come in index order (checked afterwards, sorted when they did not).
    void Reserve(int count);
    // No entries; the order stays.
    void Clear()
    {
        m_seqs.clear();
        m_keys.clear();
    }
    void Append(qint64 seq, std::vector<Value>& key);
    void EnsureSorted();
    bool IsSorted() const;

    // The first position in [from, to) whose first count key fields compare >= key, or >.
    int LowerBound(const Value* key, int count, int from, int to) const;
    int UpperBound(const Value* key, int count, int from, int to) const;
    // <0, 0, >0: the entry's first count fields against key.
    int CompareAt(int position, const Value* key, int count) const;

    // Puts an entry in its place; returns the position.
    int Insert(qint64 seq, std::vector<Value> key);
    void Erase(int position);
    // The position of the entry of that sequence number; -1 when none.
    int FindSeq(qint64 seq) const;
    // A key that compares equal to the entry's (it may differ in case) replaces it in place.
    void ReplaceKey(int position, std::vector<Value> key);

private:
    int CompareEntries(size_t a, size_t b) const;
    int PlaceOf(qint64 seq, const std::vector<Value>& key) const;

    std::vector<FieldOrder> m_order;
    std::vector<qint64> m_seqs;
    std::vector<Value> m_keys; // FieldCount() values per entry
};

} // namespace db
