// The computer player's figures on real rounds (default options, virtual clock): one decision per
// level (time and throws flown in advance), and per level over many seeded duels on random skylines
// and winds, the share of duels it wins with its first throw at the target, by its third and by its
// fifth, with the CPU time of its decisions there.
#include "bench_support.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "players/battle_situation.h"
#include "players/computer_player.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace {

constexpr int kDuels = 400;          // seeded duels per level in the game's default wind
constexpr int kOtherWindDuels = 100; // and per level in each of the other winds
constexpr int kThrowsPerDuel = 5;    // the computer's throws at the same target before a duel counts as lost
// The other player's throw: flat toward the left edge, into the buildings beside him or off the
// field, so that it never ends the round.
const model::Throw kHarmless{model::Weapon::Banana, QStringLiteral("180"), QStringLiteral("300")};

struct Round {
    Round(std::uint64_t seed, int windExtremity)
    {
        platform::setRandomBase(seed);
        benchsupport::setDefaultMatch(2, false);
        modMain::intWindExtremity = static_cast<std::int16_t>(windExtremity);
        w = frmBrontix::get();
        w->show();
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

// CPU time of this thread, in ms.
using benchsupport::percentile;
using benchsupport::threadCpuMs;

players::Level levelOf(const benchmark::State& state) { return static_cast<players::Level>(state.range(0)); }

void setLevelLabel(benchmark::State& state) { state.SetLabel(players::traitsOf(levelOf(state)).name); }

// One decision at the first turn of a round: the aim and the whole search, on this thread.
void BM_PlayersDecision(benchmark::State& state)
{
    Round round(1, 20);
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

// Duels in which the computer throws first and the other player throws harmlessly: the throw with
// which it kills (none within five, or its own fall, counts as a miss), and each decision's CPU time.
// Arguments: the level, the wind extremity (gusts on, as by default).
void BM_PlayersHitRate(benchmark::State& state)
{
    const int windExtremity = static_cast<int>(state.range(1));
    const int duels = windExtremity == modMain::MatchSettings{}.intWindExtremity ? kDuels : kOtherWindDuels;
    std::array<int, kThrowsPerDuel + 1> hitAt{}; // duels won with the n-th throw
    std::vector<double> cpuMs;
    for (auto _ : state) {
        hitAt.fill(0);
        cpuMs.clear();
        for (int r = 0; r < duels; ++r) {
            const auto seed = static_cast<std::uint64_t>(r) * 7919 + static_cast<std::uint64_t>(windExtremity);
            Round round(5000 + seed, windExtremity);
            frmBrontix& w = *round.w;
            players::ComputerPlayer cpu(levelOf(state), 77 + seed);
            int throws = 0;
            while (throws < kThrowsPerDuel && !w.isUnloaded()) {
                if (w.intPlayer == 0) {
                    const double before = threadCpuMs();
                    const players::Decision d = cpu.decide(players::situationOf(w));
                    cpuMs.push_back(threadCpuMs() - before);
                    ++throws;
                    if (!throwAndWait(w, d.command))
                        break;
                    if (w.intRoundsWon[0] > 0)
                        ++hitAt[static_cast<std::size_t>(throws)];
                    if (w.intRoundsWon[0] > 0 || w.intRoundsWon[1] > 0) // a kill, or its own fall
                        break;
                } else if (!throwAndWait(w, kHarmless)) {
                    break;
                }
            }
        }
    }
    int by = 0;
    for (int n = 1; n <= kThrowsPerDuel; ++n) {
        by += hitAt[static_cast<std::size_t>(n)];
        if (n == 1 || n == 3 || n == 5)
            state.counters["hit_by_" + std::to_string(n)] = static_cast<double>(by) / duels;
    }
    state.counters["duels"] = duels;
    state.counters["cpu_ms_p50"] = percentile(cpuMs, 0.5);
    state.counters["cpu_ms_p95"] = percentile(cpuMs, 0.95);
    state.counters["cpu_ms_max"] = percentile(cpuMs, 1.0);
    setLevelLabel(state);
}
BENCHMARK(BM_PlayersHitRate)
    ->ArgsProduct({benchmark::CreateDenseRange(0, players::kLevels - 1, 1), {20, 0, 35}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
