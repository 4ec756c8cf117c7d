// A battle with no window, no display and no timers: its waits pass on a clock of its own, which
// moves only as the battle waits, and nothing is shown. It drives a record to its end (checking
// every throw's state as it ends), or plays a match whose throws its players make, with the flight
// and collision steps falling in the order the battle window's timers give them.
#pragma once

#include "battle/model/battle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace model {

class HeadlessBattle : private Battle::Pacer, private Battle::View {
public:
    HeadlessBattle();
    HeadlessBattle(const HeadlessBattle&) = delete;
    HeadlessBattle& operator=(const HeadlessBattle&) = delete;

    Battle battle;

    // What a drive or a match came to.
    struct Outcome {
        Battle::Drive end = Battle::Drive::Finished; // Finished, or Failed (battle.driveFault() says where)
        int throws = 0;                               // throws that ended
        std::vector<int> roundEnds;                   // a round ended with throw roundEnds[k] (from 1)
    };

    // Drives a record from its start to its end: the match played again exactly as recorded.
    Outcome drive(const Lineup& lineup, const Cast& cast, MatchRecord record);

    // Plays a match from a seed: at each turn, throwFor(battle) gives the player's throw (it may
    // look at the battle as a player sees it, and choose a type by the battle's step door). Ends when
    // the match is over, or after maxThrows throws (a match of players who never hit).
    using Player = std::function<Throw(Battle&)>;
    Outcome play(const Lineup& lineup, const Cast& cast, Start start, const Player& throwFor, int maxThrows);

    // The clock of this battle's waits and steps, in ms since the match began.
    std::int64_t now() const { return m_now; }

    // The order of the window's flight timers: a flight step every stepMs, a collision test every
    // testMs, both counted from the throw.
    int flightStepMs = flight::kStepMs;
    int collisionTestMs = flight::kCollisionMs;

private:
    bool wait(std::int32_t ms) override;
    bool pump() override;
    void shown(Battle::Shown what) override;
    void sound(const QString& path) override { (void)path; }
    void throwEnded(const ThrowRecord& record, bool roundEnded) override;

    // Runs the flight timers' steps that fall due up to `until` (the window's timers, on a clock
    // that moves only as the battle waits).
    void runTimersUntil(std::int64_t until);
    void noteThrowEnd();

    std::int64_t m_now = 0;
    std::int64_t m_nextFlight = 0;    // when the flight timer's next step falls due
    std::int64_t m_nextCollision = 0; // ... the collision timer's
    bool m_flightTimed = false;
    bool m_collisionTimed = false;
    int m_flightDepth = 0; // flight steps under way (one waiting inside another's wait)
    Outcome m_outcome;
    int m_roundsWon = 0;
};

} // namespace model
