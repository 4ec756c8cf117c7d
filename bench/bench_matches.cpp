// Computer against computer: whole "1 vs 1" matches through the real battle on the virtual clock
// (the seats think, type and throw as in the game), each level against the level below it, the
// two seats swapped from match to match so that each side throws first as often.
#include "bench_support.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "players/computer_player.h"
#include "screens/frmEndgame.h"
#include "shared/modMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMatches = 200;                        // per pair of levels
constexpr std::int16_t kFragLimit = 2;               // rounds won that end a match: short matches
constexpr std::int64_t kMatchLimitMs = 4 * 60 * 60 * 1000; // clock time before a match counts as drawn

enum class Outcome { Lower, Upper, Drawn };

// One match; the levels are 1 .. 5 as the player screen sets them.
Outcome playMatch(std::uint64_t seed, std::int16_t lower, bool upperFirst)
{
    benchsupport::setDefaultMatch(2, false);
    modMain::intFragLimit = kFragLimit;
    const std::int16_t upper = static_cast<std::int16_t>(lower + 1);
    modMain::intPlayerLevel.fill(0);
    modMain::intPlayerLevel[0] = upperFirst ? upper : lower;
    modMain::intPlayerLevel[1] = upperFirst ? lower : upper;
    platform::setRandomBase(seed);
    frmBrontix* w = frmBrontix::get();
    w->show();
    const bool over = platform::runUntil([w] { return w->isUnloaded() || w->blnMatchOver; }, kMatchLimitMs);
    Outcome outcome = Outcome::Drawn;
    if (over && !w->isUnloaded() && w->intRoundsWon[0] != w->intRoundsWon[1]) {
        const bool seat0Won = w->intRoundsWon[0] > w->intRoundsWon[1];
        outcome = seat0Won == upperFirst ? Outcome::Upper : Outcome::Lower;
    }
    modMain::blnInGame = false;
    if (!w->isUnloaded())
        w->unload();
    platform::runFor(1);
    if (frmEndgame* d = frmEndgame::current())
        d->close();
    platform::runFor(1);
    platform::resetProgramEnded();
    modMain::intPlayerLevel.fill(0);
    return outcome;
}

// Argument: the lower level of the pair, 0 .. 3 (Rookie against Gunner .. Veteran against Ace).
void BM_PlayersMatches(benchmark::State& state)
{
    const auto lower = static_cast<std::int16_t>(state.range(0) + 1);
    int upperWon = 0;
    int drawn = 0;
    for (auto _ : state) {
        upperWon = drawn = 0;
        for (int m = 0; m < kMatches; ++m) {
            const Outcome o = playMatch(90000 + static_cast<std::uint64_t>(m) * 104729 + static_cast<std::uint64_t>(lower),
                                        lower, m % 2 == 0);
            upperWon += o == Outcome::Upper;
            drawn += o == Outcome::Drawn;
        }
    }
    state.counters["upper_wins"] = static_cast<double>(upperWon) / kMatches;
    state.counters["drawn"] = drawn;
    state.SetLabel(std::string(players::kLevelTraits[static_cast<std::size_t>(lower)].name) + " vs "
                   + players::kLevelTraits[static_cast<std::size_t>(lower - 1)].name);
}
BENCHMARK(BM_PlayersMatches)->DenseRange(0, players::kLevels - 2)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
