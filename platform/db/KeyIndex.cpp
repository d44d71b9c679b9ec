#include "db/KeyIndex.h"

#include <algorithm>
#include <numeric>

namespace db {

KeyIndex::KeyIndex(std::vector<FieldOrder> order) : m_order(std::move(order)) {}

void KeyIndex::Reserve(int count)
{
    m_seqs.reserve(size_t(count));
    m_keys.reserve(size_t(count) * m_order.size());
}

void KeyIndex::Append(qint64 seq, std::vector<Value>& key)
{
    m_seqs.push_back(seq);
    for (auto& v : key)
        m_keys.push_back(std::move(v));
}

int KeyIndex::CompareEntries(size_t a, size_t b) const
{
    const size_t n = m_order.size();
    for (size_t f = 0; f < n; ++f) {
        if (const int c = CompareInOrder(m_keys[a * n + f], m_keys[b * n + f], m_order[f]))
            return c;
    }
    return m_seqs[a] < m_seqs[b] ? -1 : (m_seqs[a] > m_seqs[b] ? 1 : 0);
}

bool KeyIndex::IsSorted() const
{
    for (size_t i = 1; i < m_seqs.size(); ++i) {
        if (CompareEntries(i - 1, i) >= 0)
            return false;
    }
    return true;
}

void KeyIndex::EnsureSorted()
{
    if (IsSorted())
        return;
    // Only when the file's content is not what our own writes make (edited from outside).
    std::vector<size_t> order(m_seqs.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return CompareEntries(a, b) < 0; });
    const size_t n = m_order.size();
    std::vector<qint64> seqs;
    std::vector<Value> keys;
    seqs.reserve(m_seqs.size());
    keys.reserve(m_keys.size());
    for (const size_t i : order) {
        seqs.push_back(m_seqs[i]);
        for (size_t f = 0; f < n; ++f)
            keys.push_back(std::move(m_keys[i * n + f]));
    }
    m_seqs = std::move(seqs);
    m_keys = std::move(keys);
}

int KeyIndex::CompareAt(int position, const Value* key, int count) const
{
    const size_t n = m_order.size();
    const size_t base = size_t(position) * n;
    for (int f = 0; f < count && size_t(f) < n; ++f) {
        if (const int c = CompareInOrder(m_keys[base + size_t(f)], key[f], m_order[size_t(f)]))
            return c;
    }
    return 0;
}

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
    int from = LowerBound(key.data(), count, 0, Size());
    int to = UpperBound(key.data(), count, from, Size());
    while (from < to) {
        const int mid = from + (to - from) / 2;
        if (m_seqs[size_t(mid)] < seq)
            from = mid + 1;
        else
            to = mid;
    }
    return from;
}

int KeyIndex::Insert(qint64 seq, std::vector<Value> key)
{
    const int place = PlaceOf(seq, key);
    const size_t n = m_order.size();
    m_seqs.insert(m_seqs.begin() + place, seq);
    m_keys.insert(m_keys.begin() + std::ptrdiff_t(size_t(place) * n),
                  std::make_move_iterator(key.begin()), std::make_move_iterator(key.end()));
    return place;
}

void KeyIndex::ReplaceKey(int position, std::vector<Value> key)
{
    const size_t n = m_order.size();
    for (size_t f = 0; f < n; ++f)
        m_keys[size_t(position) * n + f] = std::move(key[f]);
}

int KeyIndex::FindSeq(qint64 seq) const
{
    const auto found = std::find(m_seqs.begin(), m_seqs.end(), seq);
    return found == m_seqs.end() ? -1 : int(found - m_seqs.begin());
}

void KeyIndex::Erase(int position)
{
    const size_t n = m_order.size();
    m_seqs.erase(m_seqs.begin() + position);
    const auto first = m_keys.begin() + std::ptrdiff_t(size_t(position) * n);
    m_keys.erase(first, first + std::ptrdiff_t(n));
}

} // namespace db
