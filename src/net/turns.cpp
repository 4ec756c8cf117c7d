// Turns and the match record: moving a turn's keys between the throw they lead to and the one before.
#include "net/turns.h"

#include <algorithm>

namespace net {

model::MatchRecord joinTurns(std::uint64_t seed, std::span<const Turn> turns)
{
    model::MatchRecord r;
    r.seed = seed;
    for (std::size_t k = 0; k < turns.size(); ++k) {
        // The reference points into r.throws, so this turn's keys must be appended before the
        // push_back below, which may move the throws.
        std::vector<model::Step>& into = k == 0 ? r.prelude : r.throws.back().steps;
        into.insert(into.end(), turns[k].before.begin(), turns[k].before.end());
        r.throws.push_back(turns[k].record);
    }
    return r;
}

std::vector<Turn> splitRecord(const model::MatchRecord& record, std::span<const std::size_t> flightEnds)
{
    std::vector<Turn> turns(record.throws.size());
    for (std::size_t k = 0; k < record.throws.size(); ++k) {
        const std::vector<model::Step>& steps = record.throws[k].steps;
        // With 10 steps and a flight end of 7, steps 0 to 6 stay with the throw and 7 to 9 open
        // the next turn; the min keeps a larger end within the list.
        const std::size_t end = k < flightEnds.size() ? std::min(flightEnds[k], steps.size()) : steps.size();
        turns[k].record = record.throws[k];
        turns[k].record.steps.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(end));
        if (k + 1 < turns.size())
            turns[k + 1].before.assign(steps.begin() + static_cast<std::ptrdiff_t>(end), steps.end());
    }
    // No throw comes before the first turn, so its keys come from the prelude; a record without
    // throws yields no turns.
    if (!turns.empty())
        turns[0].before = record.prelude;
    return turns;
}

} // namespace net
