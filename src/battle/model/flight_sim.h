// A throw in flight against a view of the field: the probes of one collision test, in the order the
// battle makes them, and a whole flight flown in advance on the flight and collision timers' schedule.
// The battle's collision timer and everyone who flies a throw before making it (the benchmarks, the
// test aimers, a computer player) use these same probes.
#pragma once

#include "battle/flight_rules.h"
#include "battle/model/projectiles.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

constexpr int kMaxPlayers = 4;
constexpr int kOutTop = 467; // a sprite whose top is here or lower is out of the round, below the field

// A player's sprite as a flight meets it: its top-left on the field and its pixels (with the scene
// already filled into its white, so a probe sees the sprite's own colours only where it is opaque).
struct SpriteView {
    int left = 0;
    int top = kOutTop;
    const platform::Surface* pixels = nullptr;
};

// What a flight meets. The surfaces belong to whoever made the view and must outlive it.
struct FieldView {
    const platform::Surface* sky = nullptr;
    const platform::Surface* skyline = nullptr;
    std::array<SpriteView, kMaxPlayers> players{};
    int playerCount = 0;

    bool inRound(int player) const
    {
        const SpriteView& s = players[static_cast<std::size_t>(player)];
        return s.pixels && s.top < kOutTop;
    }
};

// A field copied, with a view into its own copies, so that candidate throws fly against it while
// the field itself goes on (the copies share the pixels until the field is drawn on again).
class FieldCopy {
public:
    explicit FieldCopy(const FieldView& field);
    FieldCopy(const FieldCopy&) = delete;
    FieldCopy& operator=(const FieldCopy&) = delete;
    const FieldView& view() const { return m_view; }

private:
    platform::Surface m_sky;
    platform::Surface m_skyline;
    std::array<platform::Surface, kMaxPlayers> m_sprites;
    FieldView m_view;
};

struct Contact {
    enum class Kind { Player, Building };
    Kind kind;
    int player = -1; // the player met
    int x = 0;       // where the probe that met it lies, in field pixels
    int y = 0;
};

// The probes of one collision test at the projectile's top-left, in their order: for each player but
// the thrower who is still in the round and whose sprite is near, column 1 of the projectile at its
// rows 0 and 10, which meet the player where the sprite's colour differs from the sky's; then, for a
// projectile whose top is at row 168 or lower, the row 10 below its top at its columns 0 and 10, which
// meet a building where the skyline differs from the sky. Each next() goes on after the last probe,
// reading the field as it is then (an impact between two calls may have changed it).
class CollisionScan {
public:
    CollisionScan(int thrower, int left, int top) : m_thrower(thrower), m_left(left), m_top(top) {}

    std::optional<Contact> next(const FieldView& field);

    // The colours the last next() read at its last player probe and its last building probe, as the
    // battle keeps them; unchanged where that call made no such probe.
    struct Reads {
        std::int32_t sky = 0;
        std::int32_t skyline = 0;
        std::int32_t player = 0;
        bool playerRead = false;   // a player probe read the sprite's colour (and the sky's, when in it)
        bool skyRead = false;      // the sky was read at the last probe
        bool skylineRead = false;  // a building probe read the skyline
    };
    const Reads& reads() const { return m_reads; }

private:
    static constexpr int kProbesPerPlayer = 2;
    static constexpr int kBuildingProbes = 2;
    int m_thrower;
    int m_left;
    int m_top;
    int m_probe = 0; // the next probe: players' first, then the buildings'
    Reads m_reads;
};

// A throw's flight from its launch point, with what moves it.
struct Flight {
    int launchX = 0;
    int launchY = 0;
    int angle = 0;       // degrees, already mirrored for a thrower on the right half
    double velocity = 0; // as typed
    int divisor = flight::kTimeDivisor; // flight steps per unit of flight time
    double gravity = 9.8;
    double wind = 0;     // the drift's step, pixels
    int windDir = 0;     // 1 toward the left, 2 toward the right
    double drift = 0;    // gathered so far
    int tick = 0;        // flight steps so far
    flight::Pull pull{}; // the magnetic pull gathered so far (stays zero for the other types)
    int width = kMagneticWidth; // the projectile's width, which the magnetic pull measures from
    // Where one more flight step carries the projectile's top-left, with the pull gathered so far.
    flight::Point step();

    static constexpr int kMagneticWidth = 10; // every magnetic frame is 10 pixels wide
};

// The order in which the battle's two flight timers fire: a flight step every stepMs, a collision
// test every testMs, both counted from the throw; when both fall due together, stepFirst tells which
// runs first.
struct Schedule {
    int stepMs = flight::kStepMs;
    int testMs = flight::kCollisionMs;
    bool stepFirst = true;
};

struct FlightEnd {
    std::optional<Contact> contact; // empty: the flight left the field (or ran out of steps)
    int steps = 0;                  // flight steps flown
    flight::Point at{};             // the projectile's top-left at the end
};

// Flies a throw of a projectile that is not pulled toward the players to the first thing it meets.
// stepLimit bounds the flight steps followed (the battle's own bound is the 16-bit step counter).
FlightEnd flyToFirstContact(const FieldView& field, int thrower, Flight flight, const Schedule& schedule,
                            int stepLimit = flight::kMaxTick);

// Flies a throw of any type as the battle flies it, to the end that decides whom it hits:
// - a magnetic projectile is pulled after each step toward the players' sprites as they stand in
//   the view (flight::magneticPull; a player without pixels pulls nothing);
// - a war projectile digs through every building it strikes and flies on, so its end is its first
//   player contact or the edge of the field. Its craters change nothing of its path: they are cut
//   into the skyline, which only the building probes read, and a dig pays its points (with the
//   battle's pauses) only at row 450 or lower, below every roof, where a falling projectile can no
//   longer reach a player;
// - the others end at their first contact, as flyToFirstContact.
// A nuke's strike on a building is a building contact here; whom it vaporizes is the building's
// affair (see onBuilding). path, when given, receives the projectile's top-left after every step.
FlightEnd flyThrow(const FieldView& field, int thrower, Flight flight, Weapon weapon, const Schedule& schedule,
                   std::vector<flight::Point>* path = nullptr, int stepLimit = flight::kMaxTick);

// The magnetic pull after a flight step that put a projectile of the given width at `at`, toward the
// players' sprites as they stand in the view (a player without pixels pulls nothing), from the pull
// gathered before.
flight::Pull pullAfterStep(const FieldView& field, int thrower, flight::Point at, int width, flight::Pull before);

// The building a nuke strikes at column x, as the battle measures it on row impact::kVaporizeRow,
// and the player it vaporizes with it: the lowest-numbered player still in the round whose sprite's
// left lies strictly inside it (the thrower too). -1: none stands there.
struct Building {
    int left = 0;  // its first column
    int right = 0; // the first free column after it
};
Building buildingAt(const FieldView& field, int x);
int onBuilding(const FieldView& field, const Building& building);

} // namespace model
