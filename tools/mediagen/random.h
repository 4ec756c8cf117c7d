// A small deterministic random generator (SplitMix64) for the media pack: the same
// seed gives the same numbers on every platform and library, unlike std distributions.
#pragma once

#include <cstdint>

namespace mediagen {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), from the top 53 bits.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [-1, 1).
    double bipolar() { return uniform() * 2.0 - 1.0; }

    // Uniform whole number in [0, n); n must be positive. The modulo bias is below 2^-40 for
    // the small n used here.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t m_state;
};

} // namespace mediagen
