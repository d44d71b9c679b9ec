#include "ExchangeSortOrder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The smallest key of every stretch of places, to find the first place after p whose key is
// below a given one in logarithmic time.
class MinimumTree {
public:
    explicit MinimumTree(const std::vector<int>& keys)
    {
        m_size = 1;
        while (m_size < keys.size())
            m_size *= 2;
        m_min.assign(2 * m_size, std::numeric_limits<int>::max());
        for (size_t i = 0; i < keys.size(); ++i)
            m_min[m_size + i] = keys[i];
        for (size_t n = m_size - 1; n >= 1; --n)
            m_min[n] = std::min(m_min[2 * n], m_min[2 * n + 1]);
    }

    void Set(size_t place, int key)
    {
        size_t n = m_size + place;
        m_min[n] = key;
        for (n /= 2; n >= 1; n /= 2)
            m_min[n] = std::min(m_min[2 * n], m_min[2 * n + 1]);
    }

    // The first place after `after` whose key is below `key`; npos when none.
    size_t FirstBelow(size_t after, int key) const
    {
        size_t n = m_size + after;
        // Up until a right sibling holds a smaller key...
        for (;;) {
            if (n == 1)
                return npos;
            if (n % 2 == 0 && m_min[n + 1] < key) {
                n = n + 1;
                break;
            }
            n /= 2;
        }
        // ...then down to its leftmost place with one.
        while (n < m_size)
            n = m_min[2 * n] < key ? 2 * n : 2 * n + 1;
        return n - m_size;
    }

    static constexpr size_t npos = std::numeric_limits<size_t>::max();

private:
    size_t m_size = 1;
    std::vector<int> m_min;
};

} // namespace

std::vector<int> ExchangeSortOrder(const std::vector<int>& keys)
{
    const size_t n = keys.size();
    std::vector<int> rows(n);
    for (size_t i = 0; i < n; ++i)
        rows[i] = int(i);
    if (n < 2)
        return rows;
    std::vector<int> current = keys;
    MinimumTree tree(current);
    // Step i carries its row along the places after it; a place with a smaller key takes the
    // carried row and hands over its own. Only those places change, at most one per smaller key.
    for (size_t i = 0; i + 1 < n; ++i) {
        int carriedRow = rows[i];
        int carriedKey = current[i];
        for (size_t j = tree.FirstBelow(i, carriedKey); j != MinimumTree::npos;
             j = tree.FirstBelow(j, carriedKey)) {
            std::swap(carriedRow, rows[j]);
            std::swap(carriedKey, current[j]);
            tree.Set(j, current[j]);
        }
        rows[i] = carriedRow;
        current[i] = carriedKey;
    }
    return rows;
}
