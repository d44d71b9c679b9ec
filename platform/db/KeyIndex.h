#pragma once
// The keys of the records of a view in the order of one index: the stored values of the index
// fields and the record's sequence number (its place in storing order), sorted by key and then
// sequence. Each entry keeps its values in a slot of its own, and the order is a list of slot
// numbers, so putting an entry in its place or taking it out moves small numbers only.
#include "db/ValueOrder.h"

#include <vector>

namespace db {

class KeyIndex {
public:
    explicit KeyIndex(std::vector<FieldOrder> order = {});

    int FieldCount() const { return static_cast<int>(m_order.size()); }
    int Size() const { return static_cast<int>(m_entries.size()); }
    qint64 SeqAt(int position) const { return m_seqs[size_t(m_entries[size_t(position)])]; }
    const Value& KeyAt(int position, int field) const
    {
        return m_keys[size_t(m_entries[size_t(position)]) * m_order.size() + size_t(field)];
    }

    // Loading: entries come in index order (checked afterwards, sorted when they did not).
    void Reserve(int count);
    void Append(qint64 seq, std::vector<Value>& key);
    void EnsureSorted();
    bool IsSorted() const;
    // No entries; the order stays.
    void Clear();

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
    int CompareSlots(int a, int b) const;
    int PlaceOf(qint64 seq, const std::vector<Value>& key) const;
    int NewSlot(qint64 seq, std::vector<Value>& key);

    std::vector<FieldOrder> m_order;
    std::vector<int> m_entries;   // slots in index order
    std::vector<qint64> m_seqs;   // per slot
    std::vector<Value> m_keys;    // FieldCount() values per slot
    std::vector<int> m_freeSlots; // slots of erased entries, for reuse
};

} // namespace db
