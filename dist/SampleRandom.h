#pragma once
// A fixed-seed number source for the sample church: the same numbers on every build and
// every platform (the standard library's distributions are not portable, so none is used).
#include <cstdint>

namespace dist {

class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t Next()
    {
        // Knuth's MMIX linear congruential step; the high half is the better half.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(m_state >> 32);
    }

    // A whole number from lo to hi, both included.
    int Between(int lo, int hi)
    {
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }

    // True about percent times in a hundred.
    bool Chance(int percent) { return Between(1, 100) <= percent; }

private:
    std::uint64_t m_state;
};

} // namespace dist
