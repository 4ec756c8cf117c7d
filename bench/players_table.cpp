// The computer players' table, on the headless battle: per setting and level, seeded duels in which
// one computer throws at the same target until it hits (five throws at most) while the others throw
// harmlessly, with its seat on either side of the field from duel to duel; the first-turn hits of an
// ace aiming with no error against the turns where some typed throw hits; and whole matches of each
// level against the one below. Every duel and match starts from its own seed, so no sample depends
// on what ran before it. Runs on all cores; prints one JSON object per line.
// Usage: brontix2_players_table [duels per setting] [matches per pair] [settings: all | default]
#include "bench_support.h"

#include "battle/battle_pictures.h"
#include "battle/model/headless.h"
#include "platform/system.h"
#include "players/aim_search.h"
#include "players/battle_situation.h"
#include "players/computer_player.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Sizes the per-throw arrays as well as ending a duel, so hitBy, missAt and the printed columns
// all follow this one number.
constexpr int kThrowsAtTarget = 5;
constexpr int kMatchFragLimit = 3;
// Ends a match that nobody finishes; matchTable counts such a match as drawn.
constexpr int kMatchThrowLimit = 600;
constexpr int kMaxTyped = 999;
// A harmless throw: straight down onto the thrower's own roof (nobody but the thrower stands there,
// and a flight never meets its thrower).
const model::Throw kHarmless{model::Weapon::Banana, QStringLiteral("90"), QStringLiteral("0")};

// The defaults are the baseline, so a row of kSettings names only what differs. The rows are
// filled by position: a new field belongs at the end, or every row with more than a name shifts
// its values.
struct Setting {
    const char* name;
    double gravity = 9.8;
    int wind = 20;
    bool gusts = true;
    int height = 8;
    bool twoVersusTwo = false;
};

const Setting kSettings[] = {
    {"default"},
    {"gusts off", 9.8, 20, false},
    {"gravity 0.5", 0.5},
    {"gravity 20", 20},
    {"wind 0", 9.8, 0},
    {"wind 35", 9.8, 35},
    {"height 4", 9.8, 20, true, 4},
    {"height 12", 9.8, 20, true, 12},
    {"2 vs 2", 9.8, 20, true, 8, true},
};

// Turns a setting into the lineup a battle starts from. Names and characters are filled for every
// slot up to kMaxPlayers even in a duel of two; players alone says how many take part.
model::Lineup lineupOf(const Setting& s, int fragLimit)
{
    model::Lineup l;
    l.settings.dblGravity = s.gravity;
    l.settings.intWindExtremity = static_cast<std::int16_t>(s.wind);
    l.settings.blnWindGusts = s.gusts;
    l.settings.intBuildingHeight = static_cast<std::int16_t>(s.height);
    l.settings.intGameType = s.twoVersusTwo ? 2 : 1;
    l.settings.intFragLimit = static_cast<std::int16_t>(fragLimit);
    l.settings.blnMusic = false;
    l.players = s.twoVersusTwo ? 4 : 2;
    const char* characters[] = {"Classic Brontix", "Robo Brontix", "Rapper Brontix", "Suit Brontix"};
    for (int i = 0; i < model::kMaxPlayers; ++i) {
        l.names[static_cast<std::size_t>(i)] = QStringLiteral("P%1").arg(i + 1);
        l.characters[static_cast<std::size_t>(i)] = QLatin1String(characters[i]);
    }
    return l;
}

using benchsupport::percentile;
using benchsupport::threadCpuMs;

// Compares the situation saved before a throw with the battle after it: someone who was in the
// round then and is not now was put out in between.
bool opponentOut(const players::Situation& before, const model::Battle& b)
{
    for (int i = 0; i < before.playerCount; ++i)
        if (before.isOpponent(i) && before.inRound(i) && !b.fieldView().inRound(i))
            return true;
    return false;
}

// The same comparison for the thrower himself and his partner.
bool ownSideOut(const players::Situation& before, const model::Battle& b)
{
    for (int i = 0; i < before.playerCount; ++i)
        if ((i == before.thrower || before.isPartner(i)) && before.inRound(i) && !b.fieldView().inRound(i))
            return true;
    return false;
}

// The real flight of a typed throw now: whom it meets, where it ends.
model::FlightEnd realFlight(const model::Battle& b, int angle, int velocity, model::Weapon w = model::Weapon::Banana)
{
    // Reads the current player and field from a const battle, so any number of trial flights can
    // be flown without changing the duel.
    return model::flyThrow(b.fieldView(), b.match.intPlayer, b.flightFor(angle, velocity), w, model::Schedule{}, nullptr, 6000);
}

bool hitsOpponent(const players::Situation& s, const model::FlightEnd& e)
{
    // The contact is optional, and its player is looked at only once its kind says a player was
    // met.
    return e.contact && e.contact->kind == model::Contact::Kind::Player && s.isOpponent(e.contact->player);
}

// Some typed throw of a banana hits an opponent now: every angle, and per angle every velocity up to
// the first few that leave the field beyond every opponent.
bool someThrowHits(const model::Battle& b, const players::Situation& s)
{
    for (int a = 0; a <= 180; ++a) {
        // Counts velocities in a row that went beyond the field. If 61, 62 and 63 all do, the
        // angle is given up before 64; if 62 meets something, the count falls back to 0.
        int offRun = 0;
        for (int v = 1; v <= kMaxTyped && offRun < 3; ++v) {
            const model::FlightEnd e = realFlight(b, a, v);
            if (hitsOpponent(s, e))
                return true;
            const bool beyond = !e.contact && (e.at.x < -20 || e.at.x > s.field.sky.width() + 20 || e.at.y > s.field.sky.height());
            // Velocities up to 20 never add to the run, so an angle is not given up on its slowest
            // throws.
            offRun = beyond && v > 20 ? offRun + 1 : 0;
        }
    }
    return false;
}

// What one duel leaves behind. Each duel fills its own copy on a worker thread, and duelTable adds
// them up after the workers have joined.
struct DuelResult {
    int hitAt = 0;                  // the throw that hit (1 ..), 0: none
    std::vector<double> miss;       // per throw at the target, pixels from the landing to his centre (0: a hit)
    std::vector<int> angleChange;   // per later throw, degrees from the one before
    std::vector<double> cpuMs;
    int ownSideHits = 0;
    int throws = 0;
    int firstTurnHitExists = -1;    // the oracle (-1 not asked)
    // Means something only when firstTurnHitExists is 1; otherwise the exact aim was never tried
    // and this stays false.
    bool aceNoErrorHits = false;
};

// Plays one duel through the play callback, which the battle calls for every turn. A throw's
// outcome is not known when it is returned, so it is judged by settle at the next call, whoever's
// turn that is, or after the battle stops.
DuelResult duel(const Setting& setting, players::Level level, std::uint64_t seed, const model::Cast& cast, bool oracle)
{
    const model::Lineup lineup = lineupOf(setting, 50);
    // The duel seeds step by 1000003, which is odd, so with two players the seat alternates. With
    // four, the step leaves 3 modulo 4, and the seat runs through all four places.
    const int seat = static_cast<int>(seed % static_cast<std::uint64_t>(lineup.players));
    players::ComputerPlayer cpu(level, seed * 31 + 7);
    DuelResult r;
    int lastAngle = -1;
    bool done = false;
    players::Situation before;
    bool pending = false;
    model::Throw last;
    int roundBefore = 0, wonBefore = 0, fragsBefore = 0;
    // Judges the last throw at the target by comparing the battle with the values saved just
    // before it. The pending flag lets it run on every turn yet count each throw once.
    const auto settle = [&](model::Battle& b) {
        if (!pending)
            return;
        pending = false;
        // Rounds won are counted per side: with 2 vs 2, players 0 and 1 share index 0, and 2 and 3
        // share index 1. The value saved in wonBefore must use the same index.
        const auto side = [&](int player) { return before.twoVersusTwo ? player / 2 : player; };
        // Once the round number has moved on, who is in the round no longer tells what this throw
        // did. Then the rounds won decide instead of opponentOut and ownSideOut.
        const bool roundEnded = b.match.intRound != roundBefore;
        const bool roundWon = roundEnded && b.match.intRoundsWon[static_cast<std::size_t>(side(before.thrower))] != wonBefore;
        const bool hit = b.match.intFrags[static_cast<std::size_t>(before.thrower)] != fragsBefore || roundWon
                         || (!roundEnded && opponentOut(before, b));
        const bool own = (roundEnded && !roundWon) || (!roundEnded && ownSideOut(before, b));
        r.ownSideHits += own;
        if (hit) {
            // The count was raised when the throw was made, so a hit with the first throw gives 1
            // and 0 stays free for no hit.
            r.hitAt = r.throws;
            r.miss.push_back(0);
            done = true;
            return;
        }
        const int t = before.thrower;
        (void)t;
        // Computes the landing from the saved situation, since the battle has already moved on by
        // now.
        const players::Landing l = players::landingOf(before, last, 1);
        // The target: the opponent nearest the landing.
        double best = 1e9;
        for (int i = 0; i < before.playerCount; ++i)
            if (before.isOpponent(i) && before.inRound(i))
                best = std::min(best, std::hypot(l.x - before.centreX(i), l.y - before.centreY(i)));
        r.miss.push_back(best);
        // Hitting the own side ends the duel as well, so it can close with hitAt 0 and fewer than
        // five misses.
        if (own || r.throws >= kThrowsAtTarget)
            done = true;
    };
    // Settling comes first, because the lines below overwrite the saved values that the last throw
    // is judged by. The other seats, and this one once the duel is decided, throw harmlessly until
    // the throws run out.
    const auto play = [&](model::Battle& b) -> model::Throw {
        settle(b);
        if (done || b.match.intPlayer != seat)
            return kHarmless;
        before = players::situationOf(b, model::Schedule{});
        roundBefore = b.match.intRound;
        wonBefore = b.match.intRoundsWon[static_cast<std::size_t>(before.twoVersusTwo ? seat / 2 : seat)];
        fragsBefore = b.match.intFrags[static_cast<std::size_t>(seat)];
        // Asked before the first throw only, as the search may fly up to 999 velocities at each of
        // 181 angles.
        if (oracle && r.throws == 0) {
            r.firstTurnHitExists = someThrowHits(b, before);
            if (r.firstTurnHitExists) {
                // A separate player with its own seed picks the target, so the random sequence of
                // the player being measured is not advanced.
                players::ComputerPlayer probe(players::Level::Ace, 1);
                const players::Aim a0 = probe.firstAim(before);
                // Keeps the ace's choice of target but puts the aim on that player's exact centre.
                const players::Aim exact{a0.target, before.centreX(a0.target), before.centreY(a0.target), 0};
                const players::Decision d = players::searchThrow(before, exact, players::rulesOf(players::traitsOf(players::Level::Ace)));
                const model::FlightEnd e = realFlight(b, static_cast<int>(d.command.angle.toInt()), d.command.velocity.toInt(), d.command.weapon);
                r.aceNoErrorHits = hitsOpponent(before, e);
            }
        }
        // Taken after the situation and the oracle are done, so only the decision is timed. It is
        // the thread's own CPU time, which the other workers do not add to.
        const double t0 = threadCpuMs();
        const players::Decision d = cpu.decide(before);
        r.cpuMs.push_back(threadCpuMs() - t0);
        const int angle = d.command.angle.toInt();
        // The first throw has no earlier angle, so five throws give at most four changes.
        if (lastAngle >= 0)
            r.angleChange.push_back(std::abs(angle - lastAngle));
        lastAngle = angle;
        ++r.throws;
        pending = true;
        last = d.command;
        return d.command;
    };
    model::HeadlessBattle headless;
    model::Start start;
    start.seed = seed;
    start.startWind = 0.1;
    // Five turns for every seat and one more: 11 throws with two players, 21 with four.
    const int maxThrows = kThrowsAtTarget * lineup.players + 1;
    headless.play(lineup, cast, start, play, maxThrows);
    // Judges a last throw that no further turn followed; if nothing is pending, it does nothing.
    settle(headless.battle);
    return r;
}

// Calls f once for each index below count and returns when all are done. Calls run at the same
// time in no fixed order, so f may write only to its own slot or to atomics.
template <class F> void parallel(int count, F&& f)
{
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    // Uses half the hardware threads. The count may be reported as 0, and 1 halves to 0, so at
    // least one worker is kept.
    const int n = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2);
    for (int w = 0; w < n; ++w)
        workers.emplace_back([&] {
            // Each worker takes the next free index, so a long duel holds up only its own thread.
            for (int i = next++; i < count; i = next++)
                f(i);
        });
    for (std::thread& t : workers)
        t.join();
}

void duelTable(const Setting& setting, int duels, const model::Cast& cast)
{
    for (int lv = 0; lv < players::kLevels; ++lv) {
        const auto level = static_cast<players::Level>(lv);
        const bool oracle = level == players::Level::Ace;
        // Sized before the workers start: each writes its own element, which needs no lock.
        std::vector<DuelResult> results(static_cast<std::size_t>(duels));
        parallel(duels, [&](int i) {
            // The level is left out on purpose of the sum, so duel i has the same seed at every
            // level and the levels meet the same starts. Gravity counts in tenths: 9.8 adds 98 and
            // 0.5 adds 5.
            const std::uint64_t seed = 1000003ull * static_cast<std::uint64_t>(i + 1) + static_cast<std::uint64_t>(setting.gravity * 10)
                                       + 977ull * static_cast<std::uint64_t>(setting.wind + 100 * setting.height + 5000 * setting.twoVersusTwo + 70000 * setting.gusts);
            results[static_cast<std::size_t>(i)] = duel(setting, level, seed, cast, oracle);
        });
        std::array<int, kThrowsAtTarget + 1> hitBy{};
        std::array<std::vector<double>, kThrowsAtTarget> missAt;
        std::vector<double> cpu;
        int changes = 0, smallChanges = 0, ownHits = 0, throws = 0, exists = 0, aceHits = 0;
        for (const DuelResult& r : results) {
            // The counts are cumulative: a hit with throw 3 raises entries 3, 4 and 5. Without a
            // hit the loop starts at 6 and does not run; entry 0 stays unused.
            for (int n = r.hitAt == 0 ? kThrowsAtTarget + 1 : r.hitAt; n <= kThrowsAtTarget; ++n)
                ++hitBy[static_cast<std::size_t>(n)];
            // A duel that hit early keeps a miss of 0 for its later throws: it is on target.
            for (int n = 0; n < kThrowsAtTarget; ++n) {
                const std::size_t k = static_cast<std::size_t>(n);
                // A duel that ended on its own side at throw 2 adds two misses and nothing for
                // throws 3 to 5, so the later medians may rest on fewer duels.
                if (k < r.miss.size())
                    missAt[k].push_back(r.miss[k]);
                else if (r.hitAt > 0)
                    missAt[k].push_back(0);
            }
            for (const int c : r.angleChange) {
                ++changes;
                smallChanges += c <= 10;
            }
            cpu.insert(cpu.end(), r.cpuMs.begin(), r.cpuMs.end());
            ownHits += r.ownSideHits;
            throws += r.throws;
            exists += r.firstTurnHitExists == 1;
            // Counted only where some throw could hit, so this never exceeds exists, and the two
            // can be read as a ratio.
            aceHits += r.firstTurnHitExists == 1 && r.aceNoErrorHits;
        }
        std::printf("{\"setting\": \"%s\", \"level\": \"%s\", \"duels\": %d", setting.name, players::traitsOf(level).name, duels);
        for (int n = 1; n <= kThrowsAtTarget; ++n)
            std::printf(", \"hit_by_%d\": %.4f", n, static_cast<double>(hitBy[static_cast<std::size_t>(n)]) / duels);
        std::printf(", \"median_miss\": [");
        for (int n = 0; n < kThrowsAtTarget; ++n)
            std::printf("%s%.1f", n ? ", " : "", percentile(missAt[static_cast<std::size_t>(n)], 0.5));
        // With no angle changes at all the share is printed as 1, which avoids dividing by zero.
        std::printf("], \"angle_within_10\": %.4f, \"own_side_hits\": %d, \"throws\": %d, \"cpu_ms_p50\": %.2f, \"cpu_ms_p95\": %.2f",
                    changes ? static_cast<double>(smallChanges) / changes : 1.0, ownHits, throws, percentile(cpu, 0.5),
                    percentile(cpu, 0.95));
        if (oracle)
            std::printf(", \"hit_exists\": %d, \"ace_no_error_hits\": %d", exists, aceHits);
        std::printf("}\n");
        // Shows each row as soon as it is ready, also when the output goes to a pipe or file.
        std::fflush(stdout);
    }
}

// Whole matches of a level against the one below, the seats swapped from match to match.
void matchTable(int matches, const model::Cast& cast)
{
    const Setting setting{"default"};
    for (int lower = 0; lower + 1 < players::kLevels; ++lower) {
        std::atomic<int> upperWon{0}, drawn{0};
        parallel(matches, [&](int m) {
            const bool upperFirst = m % 2 == 0;
            const std::uint64_t seed = 90000ull + static_cast<std::uint64_t>(m) * 104729ull + static_cast<std::uint64_t>(lower);
            // Indexed by seat. Each match has its own pair, which keeps its state through the
            // match and is not shared between threads.
            std::array<players::ComputerPlayer, 2> cpus{
                players::ComputerPlayer(static_cast<players::Level>(upperFirst ? lower + 1 : lower), seed * 3 + 1),
                players::ComputerPlayer(static_cast<players::Level>(upperFirst ? lower : lower + 1), seed * 3 + 2)};
            model::HeadlessBattle headless;
            model::Start start;
            start.seed = seed;
            start.startWind = 0.1;
            const model::Lineup lineup = lineupOf(setting, kMatchFragLimit);
            headless.play(lineup, cast, start,
                          [&](model::Battle& b) {
                              return cpus[static_cast<std::size_t>(b.match.intPlayer)].decide(players::situationOf(b, model::Schedule{})).command;
                          },
                          kMatchThrowLimit);
            const auto& won = headless.battle.match.intRoundsWon;
            // A match stopped by the throw limit is drawn even if one side leads in rounds.
            if (!headless.battle.match.blnMatchOver || won[0] == won[1]) {
                ++drawn;
                return;
            }
            // Adds 1 when the winner's seat is the upper level's. In match 1 the upper level sits
            // second: at 1 to 3 both sides of the comparison are false, so it counts as a win.
            upperWon += (won[0] > won[1]) == upperFirst;
        });
        // The share is of all matches, drawn ones included: 60 wins and 10 draws in 100 print
        // 0.6000, which leaves 30 to the lower level.
        std::printf("{\"pair\": \"%s vs %s\", \"matches\": %d, \"upper_wins\": %.4f, \"drawn\": %d}\n",
                    players::kLevelTraits[static_cast<std::size_t>(lower + 1)].name,
                    players::kLevelTraits[static_cast<std::size_t>(lower)].name, matches,
                    static_cast<double>(upperWon) / matches, drawn.load());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    const int duels = argc > 1 ? std::atoi(argv[1]) : 400;
    const int matches = argc > 2 ? std::atoi(argv[2]) : 200;
    const std::string which = argc > 3 ? argv[3] : "all";
    // Only the characters are used from this lineup, and they are the same in every setting, so
    // one cast serves all duels and matches.
    const model::Lineup lineup = lineupOf(kSettings[0], 3);
    const model::Cast cast = battlepics::castOf(lineup.characters, model::kMaxPlayers);
    for (const Setting& s : kSettings) {
        // The name must match exactly, as in "gusts off" passed as one argument. An unknown name
        // runs no duels, but the matches are still played.
        if (which == "all" || which == s.name)
            duelTable(s, duels, cast);
    }
    if (matches > 0)
        matchTable(matches, cast);
    return 0;
}
