/*
 * Keeps record keys in sorted order in memory, each with its record's sequence number, and finds
 * places by binary search. The key values lie in one flat array, a fixed number per slot, and the
 * entry list holds slot numbers in sorted order, so inserting or sorting moves integers and not
 * values. Insert keeps the order by itself. Append only adds at the end, so a bulk load has to
 * finish with EnsureSorted before the first search.
 */
#include "db/KeyIndex.h"

#include <algorithm>

namespace db {

KeyIndex::KeyIndex(std::vector<FieldOrder> order) : m_order(std::move(order)) {}

void KeyIndex::Reserve(int count)
{
    m_entries.reserve(size_t(count));
    m_seqs.reserve(size_t(count));
    m_keys.reserve(size_t(count) * m_order.size());
}

void KeyIndex::Clear()
{
    m_entries.clear();
    m_seqs.clear();
    m_keys.clear();
    // The free list has to go with the arrays: a slot number left in it would point past their new
    // end.
    m_freeSlots.clear();
}

// Moves the values out of key, which must hold one per index field. A freed slot is reused before
// the arrays grow. With three fields, slot 2 owns the values at 6, 7 and 8.
int KeyIndex::NewSlot(qint64 seq, std::vector<Value>& key)
{
    const size_t n = m_order.size();
    if (!m_freeSlots.empty()) {
        const int slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_seqs[size_t(slot)] = seq;
        for (size_t f = 0; f < n; ++f)
            m_keys[size_t(slot) * n + f] = std::move(key[f]);
        return slot;
    }
    m_seqs.push_back(seq);
    for (size_t f = 0; f < n; ++f)
        m_keys.push_back(std::move(key[f]));
    return int(m_seqs.size()) - 1;
}

void KeyIndex::Append(qint64 seq, std::vector<Value>& key)
{
    m_entries.push_back(NewSlot(seq, key));
}

int KeyIndex::CompareSlots(int a, int b) const
{
    const size_t n = m_order.size();
    for (size_t f = 0; f < n; ++f) {
        if (const int c =
                CompareInOrder(m_keys[size_t(a) * n + f], m_keys[size_t(b) * n + f], m_order[f]))
            return c;
    }
    // Equal keys are told apart by sequence number, which gives entries a definite order that
    // PlaceOf relies on.
    const qint64 sa = m_seqs[size_t(a)];
    const qint64 sb = m_seqs[size_t(b)];
    return sa < sb ? -1 : (sa > sb ? 1 : 0);
}

bool KeyIndex::IsSorted() const
{
    for (size_t i = 1; i < m_entries.size(); ++i) {
        if (CompareSlots(m_entries[i - 1], m_entries[i]) >= 0)
            return false;
    }
    return true;
}

void KeyIndex::EnsureSorted()
{
    // Only when the file's content is not what our own writes make (edited from outside).
    if (!IsSorted())
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [this](int a, int b) { return CompareSlots(a, b) < 0; });
}

// Compares only the first count fields, so a shorter key matches every entry that begins with it.
int KeyIndex::CompareAt(int position, const Value* key, int count) const
{
    const size_t n = m_order.size();
    const size_t base = size_t(m_entries[size_t(position)]) * n;
    for (int f = 0; f < count && size_t(f) < n; ++f) {
        if (const int c = CompareInOrder(m_keys[base + size_t(f)], key[f], m_order[size_t(f)]))
            return c;
    }
    return 0;
}

// Returns the first position in [from, to) whose key does not come before the given one, or to if
// there is none. The range must already be sorted. For keys 10, 20, 20, 30 in ascending order,
// searching 20 gives 1 here and 3 from UpperBound.
int KeyIndex::LowerBound(const Value* key, int count, int from, int to) const
{
    while (from < to) {
        const int mid = from + (to - from) / 2;
        if (CompareAt(mid, key, count) < 0)
            from = mid + 1;
        else
            to = mid;
    }
    return from;
}

int KeyIndex::UpperBound(const Value* key, int count, int from, int to) const
{
    while (from < to) {
        // Halving the distance, not the sum, keeps the midpoint from overflowing.
        const int mid = from + (to - from) / 2;
        if (CompareAt(mid, key, count) <= 0)
            from = mid + 1;
        else
            to = mid;
    }
    return from;
}

int KeyIndex::PlaceOf(qint64 seq, const std::vector<Value>& key) const
{
    // Equal keys stand in sequence order: the place is in front of the first equal key of a
    // higher sequence number.
    const int count = FieldCount();
    // The two bounds fence off the equal keys, and the loop then searches among them by sequence
    // number. If positions 1 and 2 hold the key with numbers 4 and 9, number 7 goes to position 2.
    int from = LowerBound(key.data(), count, 0, Size());
    int to = UpperBound(key.data(), count, from, Size());
    while (from < to) {
        const int mid = from + (to - from) / 2;
        if (SeqAt(mid) < seq)
            from = mid + 1;
        else
            to = mid;
    }
    return from;
}

int KeyIndex::Insert(qint64 seq, std::vector<Value> key)
{
    // The place has to be found first, because NewSlot empties key.
    const int place = PlaceOf(seq, key);
    m_entries.insert(m_entries.begin() + place, NewSlot(seq, key));
    return place;
}

// The entry stays where it is, so the order survives only if the new key still belongs at this
// position; otherwise the entry has to be erased and inserted again.
void KeyIndex::ReplaceKey(int position, std::vector<Value> key)
{
    const size_t n = m_order.size();
    const size_t slot = size_t(m_entries[size_t(position)]);
    for (size_t f = 0; f < n; ++f)
        m_keys[slot * n + f] = std::move(key[f]);
}

int KeyIndex::FindSeq(qint64 seq) const
{
    // A plain scan from the front, since entries are ordered by key and not by sequence number; -1
    // means not found.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_seqs[size_t(m_entries[i])] == seq)
            return int(i);
    }
    return -1;
}

void KeyIndex::Erase(int position)
{
    const int slot = m_entries[size_t(position)];
    // The slot's values go at once: a text key is not kept alive by an erased entry.
    const size_t n = m_order.size();
    for (size_t f = 0; f < n; ++f)
        m_keys[size_t(slot) * n + f] = Value();
    // The slot is kept for NewSlot to reuse and the arrays do not shrink, so the slot numbers held
    // by other entries stay valid.
    m_freeSlots.push_back(slot);
    m_entries.erase(m_entries.begin() + position);
}

} // namespace db
