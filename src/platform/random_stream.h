// A stream of uniform random draws. The match draws from one stream; anything whose moment of
// drawing depends on the wall clock (the music's track changes) draws from a stream of its own, so
// it can never shift the match's sequence.
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace platform {

class RandomStream {
public:
    static constexpr std::uint64_t kDefaultSeed = 5489u; // std::mt19937_64's own default

    explicit RandomStream(std::uint64_t seed = kDefaultSeed) : m_generator(seed) {}

    void seed(std::uint64_t seed) { m_generator.seed(seed); }

    // The generator's whole state as text (the same on every machine for the same draws so far).
    std::string state() const
    {
        std::ostringstream out;
        out << m_generator;
        return out.str();
    }

    // Uniform in [0, 1), never 1: the top 53 bits fill a double's mantissa exactly.
    double next() { return static_cast<double>(m_generator() >> 11) * kTwoPowMinus53; }

private:
    static constexpr double kTwoPowMinus53 = 1.0 / 9007199254740992.0;
    std::mt19937_64 m_generator;
};

} // namespace platform
