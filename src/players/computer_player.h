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
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace players {

class Thinker;

enum class Level { Rookie, Gunner, Regular, Veteran, Ace };
constexpr int kLevels = 5;

// What sets one level apart from another. The first throw at a target is aimed at a point off the
// target's centre by the start error, in a random direction; every later throw corrects the last
// from where it was seen to land, as well as the level reads the miss, by as large a step as the
// level dares.
struct LevelTraits {
    Level level;
    const char* name;
    double startError;   // pixels between the target's centre and the point the first throw aims at
    double readShare;    // the spread of its reading of a miss, as a share of the miss
    double readFloor;    // ... and in pixels, however small the miss
    double correction;   // the share of the correction it reads into a miss that it makes, 0 .. 1
    double windCost;     // the spread, in pixels per pps the wind shown has changed, it adds to what
                         // it learned of the earlier throws
    double windShare;    // the share of the wind shown (strength and direction) it allows for, 0 .. 1
    int candidates;      // throws it may fly in advance per decision
    bool sparesOwnSide;  // turns down throws that would hit itself or its partner
    bool usesSpecials;   // picks a nuke, war or magnetic projectile it holds when it suits
};

inline constexpr std::array<LevelTraits, kLevels> kLevelTraits{{
    //                           start  read   floor  corr   wind+  share  flights spares specials
    {Level::Rookie, "Rookie",    240,   0.45,  24,    0.4,   3,     0.0,   150,    false, false},
    {Level::Gunner, "Gunner",    100,   0.3,   14,    0.5,   2,     0.6,   500,    false, false},
    {Level::Regular, "Regular",  64,    0.2,   9,     0.7,   1.2,   0.85,  1500,   true,  false},
    {Level::Veteran, "Veteran",  52,    0.12,  5,     0.75,  0.7,   0.9,   4000,   true,  true},
    {Level::Ace, "Ace",          32,    0.06,  2,     0.92,  0.3,   1.0,   12000,  true,  true},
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
    // The flight a throw of the typed numbers starts from the thrower's hand, in the given share of
    // the wind shown (the drift's step as the label's number gives it).
    model::Flight flightOf(double typedAngle, double typedVelocity, double windShare) const;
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

// One earlier throw at the current angle, as the computer remembers it: the velocity typed and the
// miss it read from where the projectile was seen to land, moved to the wind shown now.
struct Shot {
    int velocity = 0;
    double miss = 0; // along the throw: positive past the target, negative short of him, pixels
};

// What the computer has learned at one typed angle, for its next throw.
struct Lesson {
    int angle = 45;
    std::vector<Shot> shots; // oldest first; the last is the latest throw
    // The miss it expects of a throw of these typed numbers now: its own flight of it in the share
    // of the wind shown it allows for, moved by what it has learned its own flights get wrong.
    std::function<double(int angle, int velocity)> expected;
};

struct Typed {
    int angle = 45;
    int velocity = 1;
    bool operator==(const Typed&) const = default;
};

// The next throw from a lesson, one number at a time:
// - the velocity, within a quarter of the latest (two units for slow throws) as a person
//   changes a number a little at a time, whose expected miss is least (a long shot slower, a short
//   one faster, by as much as the miss calls for); never the latest numbers again, which missed;
// - between the nearest throws that fell short and went long (bracketing), strictly, whatever it
//   expects;
// - no velocity left between a short and a long throw: the angle by one degree (toward 45 for a
//   longer throw, away for a shorter one);
// - no velocity near the latest that comes within 25 pixels: the angle too, by up to five degrees.
// The lesson must hold at least one shot and an expectation.
Typed correctedThrow(const Lesson& lesson);

// Where a throw of the typed numbers ends on the situation's field, in the given share of the wind
// shown: the projectile's centre where it met a building or a player, or where it left the field.
struct Landing {
    double x = 0;
    double y = 0;
    int player = -1;    // the player it met
    bool off = false;   // it left the field (or flew on past the steps followed)
};
Landing landingOf(const Situation& s, const model::Throw& command, double windShare);

// Extra work, in ms of CPU, that every decision does on whichever thread thinks it (0 by default):
// the benchmark that makes a decision slow on purpose, to show the window never waits for one.
void setDeliberateThinkingMs(int ms);

// One computer player for a whole match: its level, its own random stream (seeded by whoever makes
// it; never the match's stream) and what it has learned from its earlier throws. Its mind is held
// apart, so that a worker thread thinks with it while the battle goes on; a new thought waits for
// the one before it.
class ComputerPlayer {
public:
    ComputerPlayer(Level level, std::uint64_t seed);
    ~ComputerPlayer();
    ComputerPlayer(ComputerPlayer&&) noexcept;
    ComputerPlayer& operator=(ComputerPlayer&&) noexcept;

    const LevelTraits& traits() const { return traitsOf(m_level); }

    // The target and the point aimed at for the first throw at him (the start error off his
    // centre, in a direction drawn from its own stream), with no memory of the throw.
    Aim firstAim(const Situation& s);

    // The whole decision on this thread: it reads where its last throw landed (when it threw at
    // the same target from the same place), corrects that throw, or searches a first one; it
    // remembers this throw as the one to read next time. stop cuts a search short with the best
    // found.
    Decision decide(const Situation& s, std::stop_token stop = {});
    // The same decision on a worker thread, on a situation copied beforehand on this thread. The
    // thinker is cancelled when destroyed.
    std::unique_ptr<Thinker> think(std::shared_ptr<const Situation> s);

    struct Mind;

private:
    Level m_level;
    std::shared_ptr<Mind> m_mind;
};

} // namespace players
