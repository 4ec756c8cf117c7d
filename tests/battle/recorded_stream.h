// A battle's random stream, recorded ahead: a test compares what the battle drew with what a model
// of the rules would draw from the same values, and finds how many draws the battle took.
#pragma once

#include "platform/random_stream.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace battlestate {

// A recorded stretch of a battle's random stream: the draws it gives from `seed` on. The stream is
// left reseeded, so the battle draws exactly these values next.
class RecordedStream {
public:
    RecordedStream(platform::RandomStream& stream, std::uint64_t seed, std::size_t count)
        : m_stream(stream)
        , m_seed(seed)
    {
        m_stream.seed(seed);
        m_draws.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            m_draws.push_back(m_stream.next());
        m_stream.seed(seed);
    }

    double operator[](std::size_t i) const { return i < m_draws.size() ? m_draws[i] : -1.0; }
    std::size_t size() const { return m_draws.size(); }

    // How many draws the game has taken since the seed: found by drawing the next value and looking
    // it up, after which the generator is put back where it stood. nullopt when the next value lies
    // beyond the recording (the generator is then left as it is).
    std::optional<std::size_t> taken() const
    {
        const double next = m_stream.next();
        const auto it = std::find(m_draws.begin(), m_draws.end(), next);
        if (it == m_draws.end())
            return std::nullopt;
        const auto n = static_cast<std::size_t>(it - m_draws.begin());
        m_stream.seed(m_seed);
        for (std::size_t i = 0; i < n; ++i)
            m_stream.next();
        return n;
    }

private:
    platform::RandomStream& m_stream;
    std::uint64_t m_seed;
    std::vector<double> m_draws;
};

// Reads a recorded stream in order, as the game would: the model's side of a comparison.
class Draws {
public:
    explicit Draws(const RecordedStream& s)
        : m_stream(s)
    {
    }
    double r() { return m_stream[m_next++]; }
    std::size_t taken() const { return m_next; }

private:
    const RecordedStream& m_stream;
    std::size_t m_next = 0;
};

} // namespace battlestate
