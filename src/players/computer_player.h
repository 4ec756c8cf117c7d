// The computer player's brain: five levels of skill in one table, what it knows at its turn (what a
// person at the screen could see), how it chooses a target and the point it aims at, and the
// decision it comes to. The search for the throw is aim_search.h; thinking on a worker thread is
// thinking.h; typing the throw into the battle is hands.h.
#pragma once

#include "battle/model/field.h"
#include "battle/model/flight_sim.h"
#include "battle/model/projectiles.h"
#include "battle/model/step_tape.h"
#include "platform/random_stream.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>

namespace players {

class Thinker;

enum class Level { Rookie, Gunner, Regular, Veteran, Ace };
constexpr int kLevels = 5;

// What sets one level apart from another. The error is the distance, in field pixels, between the
// target's centre and the point the computer actually aims at.
struct LevelTraits {
    Level level;
    const char* name;
    double startError;   // at the first throw at a target
    double shrink;       // the error is multiplied by this with each further throw at the same target
    double floorError;   // it never shrinks below this (never zero: even an ace is a person)
    double windGrowth;   // pixels the error grows per pps the wind shown has changed since the last throw
    double windShare;    // the share of the wind shown (strength and direction) it allows for, 0 .. 1
    int candidates;      // throws it may fly in advance per decision
    bool sparesOwnSide;  // turns down throws that would hit itself or its partner
    bool usesSpecials;   // picks a nuke, war or magnetic projectile it holds when it suits
};

inline constexpr std::array<LevelTraits, kLevels> kLevelTraits{{
    //                           start  shrink floor  wind+  share  flights spares specials
    {Level::Rookie, "Rookie",    240,   0.9,   60,    2,     0.0,   120,    false, false},
    {Level::Gunner, "Gunner",    70,    0.75,  25,    1.2,   0.75,  350,    false, false},
    {Level::Regular, "Regular",  50,    0.65,  14,    1,     0.85,  900,    true,  false},
    {Level::Veteran, "Veteran",  36,    0.55,  8,     0.6,   0.95,  2000,   true,  true},
    {Level::Ace, "Ace",          28,    0.45,  3,     0.25,  1.0,   4000,   true,  true},
}};

constexpr const LevelTraits& traitsOf(Level level) { return kLevelTraits[static_cast<std::size_t>(level)]; }

// What the computer knows at its turn, copied from the battle so that a worker can read it while
// the battle goes on (the surfaces are snapshots; copying them costs nothing until the battle draws).
// Only what a person could know: the field and the players as they stand, the wind as the arrow and
// its label show it (never the next gust), the match's settings and the types it holds.
struct Situation {
    model::Field field; // the sky, the skyline and each player's place and sprite
    int playerCount = 2;
    int thrower = 0;
    bool twoVersusTwo = false; // players 0 and 1 against 2 and 3; otherwise 0 against 1
    bool rightHalf = false;    // the thrower stands on the right half (typed angles are mirrored)
    int launchX = 0;           // the projectile in the thrower's hand
    int launchY = 0;
    int divisor = flight::kTimeDivisor; // flight steps per unit of flight time
    double gravity = 9.8;
    int windPps = 0;           // the wind label's number
    int windDir = 0;           // the arrow: 1 toward the left, 2 toward the right, 0 none
    model::Schedule schedule;  // the flight and collision timers' intervals
    std::array<bool, model::kWeaponTypes> holds{true, false, false, false}; // types it may throw

    // The field as a flight meets it (the battle's own view of it), pointing into this situation's
    // own surfaces.
    model::FieldView view() const;
    bool inRound(int player) const;
    bool isOpponent(int player) const;
    bool isPartner(int player) const; // the other player of the thrower's side in "2 vs 2"
    // The wind the arrow shows, signed: negative toward the left, in pps.
    int signedWind() const { return windDir == 1 ? -windPps : windDir == 2 ? windPps : 0; }
    // The centre of a player's sprite, in field pixels.
    double centreX(int player) const;
    double centreY(int player) const;
};

// The point a throw is aimed at: the target's centre moved by the error, in a direction drawn from
// the computer's own stream.
struct Aim {
    int target = -1; // the opponent aimed at; -1 when none is left in the round
    double x = 0;
    double y = 0;
    double error = 0; // how far the point lies from the target's centre
    bool operator==(const Aim&) const = default;
};

struct Decision {
    model::Throw command;   // what it types and throws
    Aim aim;
    int candidates = 0;     // throws flown in advance to find it
    double miss = 0;        // how near its own flight of the throw passes the aim point, pixels
    bool fallback = false;  // nothing was flown: a plain throw toward the target
    bool operator==(const Decision&) const = default;
};

// One computer player for a whole match: its level, its own random stream (seeded by whoever makes
// it; never the match's stream) and what it remembers of its last throw.
class ComputerPlayer {
public:
    ComputerPlayer(Level level, std::uint64_t seed);
    ~ComputerPlayer();

    const LevelTraits& traits() const { return traitsOf(m_level); }

    // The target and the point aimed at for this turn's throw; remembers both. The error shrinks
    // with each throw at the same target (the same player standing at the same place) and grows
    // again with a change of the wind shown or of the target.
    Aim aim(const Situation& s);

    // aim() and the whole search on this thread; stop cuts the search short with the best found.
    Decision decide(const Situation& s, std::stop_token stop = {});
    // aim() on this thread, then the search on a worker thread, on a situation copied beforehand
    // on this thread. The thinker is cancelled when destroyed.
    std::unique_ptr<Thinker> think(std::shared_ptr<const Situation> s);

private:
    struct Memory {
        bool any = false;
        int target = -1;
        int targetLeft = 0;
        int targetTop = 0;
        int launchX = 0;
        int launchY = 0;
        int wind = 0;
        double error = 0;
    };
    int chooseTarget(const Situation& s) const;

    Level m_level;
    platform::RandomStream m_stream;
    Memory m_memory;
};

} // namespace players
