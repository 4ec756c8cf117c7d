// The computer player's figures on real rounds (default options, virtual clock): one decision per
// level (time and throws flown in advance), and per level over many seeded rounds, the share of
// first throws that hit and the throws it takes to hit.
#include "bench_support.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "players/battle_situation.h"
#include "players/computer_player.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRounds = 150;         // seeded rounds per level for the hit rates
constexpr int kThrowsPerRound = 12;  // the computer's throws before a round counts as not hit
// The other player's throw: flat toward the right edge, into the buildings beside him or off the
// field, so that it never ends the round.
const model::Throw kHarmless{model::Weapon::Banana, QStringLiteral("180"), QStringLiteral("300")};

struct Round {
    explicit Round(std::uint64_t seed)
    {
        platform::setRandomBase(seed);
        w = benchsupport::openBattle(2, false);
    }
    ~Round()
    {
        modMain::blnInGame = false;
        w->unload();
        platform::runFor(1);
        platform::resetProgramEnded();
    }
    frmBrontix* w;
};

bool turnReady(const frmBrontix& w) { return !w.tmrMain.isEnabled() && !w.tmrCollision.isEnabled() && w.txtAngle->isEnabled(); }

bool throwAndWait(frmBrontix& w, const model::Throw& command)
{
    if (!w.Throw(command))
        return false;
    return platform::runUntil([&] { return w.isUnloaded() || turnReady(w); }, 60000);
}

players::Level levelOf(const benchmark::State& state) { return static_cast<players::Level>(state.range(0)); }

void setLevelLabel(benchmark::State& state) { state.SetLabel(players::traitsOf(levelOf(state)).name); }

// One decision at the first turn of a round: the aim and the whole search, on this thread.
void BM_PlayersDecision(benchmark::State& state)
{
    Round round(1);
    const players::Situation s = players::situationOf(*round.w);
    std::uint64_t seed = 1;
    int candidates = 0;
    for (auto _ : state) {
        players::ComputerPlayer cpu(levelOf(state), seed++);
        const players::Decision d = cpu.decide(s);
        candidates = d.candidates;
        benchmark::DoNotOptimize(d);
    }
    state.counters["candidates"] = candidates;
    setLevelLabel(state);
}
BENCHMARK(BM_PlayersDecision)
    ->DenseRange(0, players::kLevels - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Rounds in which the computer throws first and the other player throws harmlessly: how often its
// first throw kills, and how many throws it takes to kill (rounds not won in 12 throws count 12).
void BM_PlayersHitRate(benchmark::State& state)
{
    int firstHits = 0;
    int won = 0;
    int throwsToWin = 0;
    int throwsAll = 0;
    for (auto _ : state) {
        firstHits = won = throwsToWin = throwsAll = 0;
        for (int r = 0; r < kRounds; ++r) {
            Round round(1000 + static_cast<std::uint64_t>(r));
            frmBrontix& w = *round.w;
            players::ComputerPlayer cpu(levelOf(state), 77 + static_cast<std::uint64_t>(r));
            int throws = 0;
            bool hit = false;
            while (throws < kThrowsPerRound && !w.isUnloaded()) {
                if (w.intPlayer == 0) {
                    const players::Decision d = cpu.decide(players::situationOf(w));
                    ++throws;
                    if (!throwAndWait(w, d.command))
                        break;
                    hit = w.intRoundsWon[0] > 0;
                    if (hit || w.intRoundsWon[1] > 0) // a kill, or its own fall
                        break;
                } else if (!throwAndWait(w, kHarmless)) {
                    break;
                }
            }
            firstHits += hit && throws == 1;
            won += hit;
            throwsToWin += hit ? throws : 0;
            throwsAll += hit ? throws : kThrowsPerRound;
        }
    }
    state.counters["first_throw_hits"] = static_cast<double>(firstHits) / kRounds;
    state.counters["rounds_won_in_12"] = static_cast<double>(won) / kRounds;
    state.counters["throws_to_hit"] = won > 0 ? static_cast<double>(throwsToWin) / won : 0.0;
    state.counters["throws_per_round"] = static_cast<double>(throwsAll) / kRounds;
    setLevelLabel(state);
}
BENCHMARK(BM_PlayersHitRate)->DenseRange(0, players::kLevels - 1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
