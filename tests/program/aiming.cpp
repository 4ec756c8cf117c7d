// Aiming for the whole-program tests: a throw flown in advance against a copy of the field, on
// the flight and collision timers' own schedule, and the search for a throw that hits.
#include "program/program_fixture.h"

#include "battle/flight_rules.h"
#include "battle/impact_rules.h"
#include "shared/modMain.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace programtest {

namespace {

constexpr int kLongestTypedAngle = 179; // the search throws forward, up and backward
constexpr int kFastestSearched = 200;

enum class FlightEnd { OffField, Building, Player };
struct FlightOutcome {
    FlightEnd end;
    int player; // the player hit, or -1
};

} // namespace

namespace {

// What a flight meets, copied once per search: the sky, the skyline and the other players' sprites.
struct Field {
    static std::int32_t at(const QImage& img, int x, int y)
    {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return platform::kNoColour;
        return static_cast<std::int32_t>(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] & 0xFFFFFF);
    }
    struct Sprite {
        int index;
        QRect rect;
        QImage image;
    };

    explicit Field(const frmBrontix& f)
        : bg(f.picBg->image().convertToFormat(QImage::Format_RGB32))
        , bld(f.picBld->image().convertToFormat(QImage::Format_RGB32))
    {
        for (int i = 0; i < modMain::intPlayers && i < 4; ++i) {
            const platform::PictureBox* p = f.Player[i];
            if (p && i != f.intPlayer && p->top() < frmBrontix::kOutTop)
                sprites.push_back({i, QRect(p->left(), p->top(), p->scaleWidth(), p->scaleHeight()),
                                   p->image().convertToFormat(QImage::Format_RGB32)});
        }
    }

    // The collision test of one tick at the projectile's top-left: the other players first, then
    // the building row below the projectile. The same probes the battle makes.
    std::optional<FlightOutcome> collisionAt(int left, int top) const
    {
        for (const Sprite& s : sprites) {
            if (!impact::isCandidate(s.rect.left(), s.rect.width(), left))
                continue;
            for (const int dy : {0, impact::kProbeOffset}) {
                const int x = left + impact::kPlayerProbeColumn;
                const int y = top + dy;
                const std::int32_t c = at(s.image, x - s.rect.left(), y - s.rect.top());
                if (c != platform::kNoColour && c != at(bg, x, y))
                    return FlightOutcome{FlightEnd::Player, s.index};
            }
        }
        if (top < impact::kBuildingTestTop)
            return std::nullopt;
        for (const int dx : {0, impact::kProbeOffset})
            if (at(bg, left + dx, top + impact::kProbeOffset) != at(bld, left + dx, top + impact::kProbeOffset))
                return FlightOutcome{FlightEnd::Building, -1};
        return std::nullopt;
    }

    QImage bg;
    QImage bld;
    std::vector<Sprite> sprites;
};

// The first thing a throw meets; stepFirst tells which timer runs first when both fall due together.
FlightOutcome fly(const frmBrontix& f, const Field& field, int typedAngle, int velocity, bool stepFirst)
{
    const std::int64_t stepMs = std::max(1, f.tmrMain.interval());
    const std::int64_t testMs = std::max(1, f.tmrCollision.interval());
    const int angle = flight::throwAngle(typedAngle, f.onRightHalf(f.intPlayer));
    double drift = modMain::dblWindDrift;
    int left = f.intLaunchX;
    int top = f.intLaunchY;
    std::int64_t steps = 0;
    std::int64_t tests = 0;
    while (steps < flight::kMaxTick) {
        const std::int64_t nextStep = (steps + 1) * stepMs;
        const std::int64_t nextTest = (tests + 1) * testMs;
        if (nextStep < nextTest || (nextStep == nextTest && stepFirst)) {
            ++steps;
            drift = flight::driftStep(drift, modMain::dblWind, modMain::intWindDir);
            const flight::Velocity v = flight::velocity(velocity, angle, drift, 0, 0);
            const flight::Point at = flight::position(f.intLaunchX, f.intLaunchY, static_cast<int>(steps),
                                                      f.intTimeDivisor, modMain::dblGravity, v);
            left = at.x;
            top = at.y;
            if (flight::offField(left, top))
                return {FlightEnd::OffField, -1};
        } else {
            ++tests;
            if (const auto hit = field.collisionAt(left, top))
                return *hit;
        }
    }
    return {FlightEnd::OffField, -1};
}

// The search tries the likeliest throws first: velocities nearest to the one that carries a
// 45-degree throw over the distance (range = v * v / g, in field pixels and flight time units),
// and angles from 45 degrees outward, toward the target before away from it.
struct SearchOrder {
    std::vector<int> velocities;
    std::vector<int> angles;
};

SearchOrder searchOrder(const frmBrontix& f, int target)
{
    double guess = kFastestSearched / 2.0;
    bool forwardIsBelow90 = true; // typed angles below 90 throw toward the target
    if (target >= 0 && f.Player[target]) {
        const double dx = f.Player[target]->left() - f.intLaunchX;
        guess = std::sqrt(std::max(std::abs(dx), 1.0) * std::max(modMain::dblGravity, 0.1));
        forwardIsBelow90 = (dx > 0) != f.onRightHalf(f.intPlayer);
    }
    SearchOrder order;
    for (int v = 1; v <= kFastestSearched; ++v)
        order.velocities.push_back(v);
    std::stable_sort(order.velocities.begin(), order.velocities.end(),
                     [guess](int a, int b) { return std::abs(a - guess) < std::abs(b - guess); });
    const int forward = forwardIsBelow90 ? 45 : 135;
    for (int a = 1; a <= kLongestTypedAngle; ++a)
        order.angles.push_back(a);
    const auto cost = [forward](int a) { return ((a < 90) != (forward < 90) ? 1000 : 0) + std::abs(a - forward); };
    std::stable_sort(order.angles.begin(), order.angles.end(), [&](int a, int b) { return cost(a) < cost(b); });
    return order;
}

} // namespace

std::optional<Aim> aimAt(const frmBrontix& f, int target)
{
    const Field field(f);
    const FlightEnd wanted = target < 0 ? FlightEnd::Building : FlightEnd::Player;
    const auto meets = [&](const FlightOutcome& o) { return o.end == wanted && o.player == target; };
    const SearchOrder order = searchOrder(f, target);
    for (const int v : order.velocities)
        for (const int a : order.angles)
            if (meets(fly(f, field, a, v, true)) && meets(fly(f, field, a, v, false)))
                return Aim{a, v};
    return std::nullopt;
}

} // namespace programtest
