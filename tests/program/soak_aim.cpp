// The soak's aim: candidate throws flown step by step against the field on screen.
#include "program/soak_aim.h"

#include "battle/flight_rules.h"
#include "battle/impact_rules.h"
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

// The player (other than the thrower) a collision test would find at the projectile's top-left
// (left, top): the same pixel probes the battle makes; -1 for none.
int playerAt(const frmBrontix& b, int left, int top)
{
    for (int i = 0; i < modMain::intPlayers; ++i) {
        const platform::PictureBox& p = *b.Player[i];
        if (i == b.intPlayer || !alive(b, i) || !impact::isCandidate(p.left(), p.width(), left))
            continue;
        for (const int dy : {0, impact::kProbeOffset}) {
            const int x = left + impact::kPlayerProbeColumn;
            const int c = p.point(x - p.left(), top + dy - p.top());
            if (c != platform::kNoColour && c != b.picBg->point(x, top + dy))
                return i;
        }
    }
    return -1;
}

// The column of a building the collision test would find below the projectile, or -1.
int buildingAt(const frmBrontix& b, int left, int top)
{
    if (top < impact::kBuildingTestTop)
        return -1;
    const int y = top + impact::kProbeOffset;
    for (const int x : {left, left + impact::kProbeOffset})
        if (b.picBg->point(x, y) != b.picBld->point(x, y))
            return x;
    return -1;
}

struct Impact {
    int player = -1;    // the player hit first, or -1
    int buildingX = -1; // else where the building probe met a building, or -1 (off the field)
    int buildingY = -1;
};

// Where a throw ends: the flight steps on tmrMain's interval, the collision tests on
// tmrCollision's, as the battle runs them.
Impact fly(const frmBrontix& b, const Shot& shot)
{
    const int angle = flight::throwAngle(shot.angle, b.onRightHalf(b.intPlayer));
    const int stepMs = std::max(1, b.tmrMain.interval());
    const int testMs = std::max(1, b.tmrCollision.interval());
    double drift = 0;
    std::int64_t nextTest = testMs;
    for (int tick = 1; tick < kLongestFollowed; ++tick) {
        drift = flight::driftStep(drift, modMain::dblWind, modMain::intWindDir);
        const flight::Velocity v = flight::velocity(shot.velocity, angle, drift, 0, 0);
        const flight::Point at = flight::position(b.intLaunchX, b.intLaunchY, tick, b.intTimeDivisor,
                                                  modMain::dblGravity, v);
        if (flight::offField(at.x, at.y))
            break;
        if (std::int64_t(tick + 1) * stepMs <= nextTest)
            continue; // the next step comes before the next collision test
        nextTest += testMs;
        if (const int hit = playerAt(b, at.x, at.y); hit >= 0)
            return {hit, -1, -1};
        if (const int x = buildingAt(b, at.x, at.y); x >= 0)
            return {-1, x, at.y + impact::kProbeOffset};
    }
    return {};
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

bool opponents(int a, int b) { return modMain::intGameType == 1 ? a != b : (a < 2) != (b < 2); }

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
