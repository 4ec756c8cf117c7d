// The soak's aim: candidate throws flown step by step against the field on screen.
#include "program/soak_aim.h"

#include "battle/flight_rules.h"
#include "battle/model/flight_sim.h"
#include "battle/scoring_rules.h"
#include "shared/modMain.h"

#include <algorithm>
#include <vector>

namespace soak {

namespace {

constexpr int kQuickCandidates = 150;
constexpr int kLowestAngle = 5, kHighestAngle = 175; // typed degrees of the quick sample
constexpr int kSlowestThrow = 5, kFastestThrow = 250;
constexpr int kGridAngleStep = 3, kGridTopAngle = 180;
constexpr int kGridSpeedStep = 4, kGridTopSpeed = 400;
// Flights longer than this many steps (about 64 s at 32 ms) are not followed: they leave the
// field or land somewhere no aim needs.
constexpr int kLongestFollowed = 2000;
constexpr int kBuildingSlack = 10; // pixels either side of a sprite that still hit its building

struct Impact {
    int player = -1;    // the player hit first, or -1
    int buildingX = -1; // else where the building probe met a building, or -1 (off the field)
    int buildingY = -1;
};

// Where a throw ends: the flight steps on tmrMain's interval, the collision tests on
// tmrCollision's, as the battle runs them, against the field as it stands.
Impact fly(const frmBrontix& b, const Shot& shot)
{
    const model::Flight flight = b.flightFor(shot.angle, shot.velocity);
    // When both timers fall due together, the step is taken first.
    const model::Schedule schedule{b.tmrMain.interval(), b.tmrCollision.interval(), true};
    const model::FlightEnd end = model::flyToFirstContact(b.fieldView(), b.intPlayer, flight, schedule,
                                                          kLongestFollowed);
    if (!end.contact)
        return {};
    if (end.contact->kind == model::Contact::Kind::Player)
        return {end.contact->player, -1, -1};
    return {-1, end.contact->x, end.contact->y};
}

bool hitsOpponent(const frmBrontix& b, const Shot& s)
{
    const int hit = fly(b, s).player;
    return hit >= 0 && opponents(hit, b.intPlayer);
}

std::vector<Shot> grid()
{
    std::vector<Shot> shots;
    for (int a = 0; a <= kGridTopAngle; a += kGridAngleStep)
        for (int v = kGridSpeedStep; v <= kGridTopSpeed; v += kGridSpeedStep)
            shots.push_back({a, v});
    return shots;
}

} // namespace

bool alive(const frmBrontix& b, int player)
{
    return b.Player[player] && b.Player[player]->top() <= frmBrontix::kFieldHeight;
}

bool opponents(int a, int b) { return scoring::opponents(modMain::intGameType, a, b); }

std::optional<Shot> shotAtOpponent(const frmBrontix& b, std::mt19937& g, bool thorough)
{
    std::uniform_int_distribution<int> angle(kLowestAngle, kHighestAngle);
    std::uniform_int_distribution<int> speed(kSlowestThrow, kFastestThrow);
    for (int k = 0; k < kQuickCandidates; ++k) {
        const Shot s{angle(g), speed(g)};
        if (hitsOpponent(b, s))
            return s;
    }
    if (thorough) {
        static const std::vector<Shot> all = grid();
        for (const Shot& s : all)
            if (hitsOpponent(b, s))
                return s;
    }
    return std::nullopt;
}

std::optional<Shot> shotAtOpponentsBuilding(const frmBrontix& b)
{
    static const std::vector<Shot> all = grid();
    for (const Shot& s : all) {
        const Impact end = fly(b, s);
        if (end.buildingX < 0)
            continue;
        for (int i = 0; i < modMain::intPlayers; ++i) {
            const platform::PictureBox& p = *b.Player[i];
            // On the roof under the sprite or below it, not a wall beside it.
            if (alive(b, i) && opponents(i, b.intPlayer) && end.buildingX > p.left() - kBuildingSlack
                && end.buildingX < p.left() + p.width() + kBuildingSlack && end.buildingY >= p.top() + p.height())
                return s;
        }
    }
    return std::nullopt;
}

} // namespace soak
