// The arithmetic of scoring and the match summary: near-miss and kill points, the special
// projectile award, the accuracy text and the striped dimming of the summary. Plain values only.
#pragma once

#include "platform/surface.h"
#include "shared/numeric.h"

#include <QString>
#include <cstdint>

namespace scoring {

constexpr int kNearMissMin = 5;           // in pixels: a miss closer than this pays nothing
constexpr double kNearMiss1v1 = 1000;     // p = floor(1000 / d * 100)
constexpr double kNearMiss2v2 = 2000;     // p = floor(2000 / (d1 + d2) * 100)
constexpr double kNearMissScale = 100;
constexpr std::int32_t kKillPoints = 25000;
constexpr std::int32_t kOwnSidePoints = -5000; // a self-hit or a partner kill

// Near-miss points for a "1 vs 1" miss d pixels from the opponent's centre column; 0 when d < 5
// (nothing paid). The division comes first, in double precision, then the floor.
inline std::int32_t nearMissPoints1v1(int d)
{
    if (d < kNearMissMin)
        return 0;
    return static_cast<std::int32_t>(num::Int(kNearMiss1v1 / d * kNearMissScale));
}

// Near-miss points for a "2 vs 2" miss d1 and d2 pixels from the two opponents' centres; 0 when
// either opponent is closer than 5 pixels.
inline std::int32_t nearMissPoints2v2(int d1, int d2)
{
    if (d1 < kNearMissMin || d2 < kNearMissMin)
        return 0;
    return static_cast<std::int32_t>(num::Int(kNearMiss2v2 / (d1 + d2) * kNearMissScale));
}

// The centre column of a sprite: left + width / 2, to the nearest pixel with halves to even.
inline int centreColumn(int left, int width) { return static_cast<int>(num::roundEven(left + width / 2.0)); }

// The sides: in "2 vs 2" players 0 and 1 form one side, players 2 and 3 the other (players 0 .. 3).
constexpr int sideOf(int player) { return player / 2; }
constexpr bool sameSide(int a, int b) { return sideOf(a) == sideOf(b); }
// The first of the two players on the other side from player: 2 for 0 and 1, 0 for 2 and 3.
constexpr int firstOfOtherSide(int player) { return 2 * (1 - sideOf(player)); }
// Whether b plays against a: in "1 vs 1" (gameType 1) the other player, in "2 vs 2" either player of
// the other side.
constexpr bool opponents(int gameType, int a, int b) { return gameType == 1 ? a != b : !sameSide(a, b); }

// Kill points for the thrower: +25000 for an enemy, -5000 for himself or (in "2 vs 2") his partner.
inline std::int32_t killPoints(int gameType, int thrower, int hit)
{
    return opponents(gameType, thrower, hit) ? kKillPoints : kOwnSidePoints;
}

// The award test takes a second draw r = floor(9u) + 1 only for 1 to 3 misses since the round began
// (or since the thrower's last kill in "2 vs 2").
inline bool awardNeedsDraw(int d) { return d >= 1 && d <= 3; }

// Whether d misses since the mark earn a special projectile: always with none, with 1 to 3 when the
// draw r (1 .. 9) exceeds d + 1 (7, 6 and 5 chances in 9), never with more or fewer.
inline bool awardDecision(int d, int r)
{
    if (d == 0)
        return true;
    if (!awardNeedsDraw(d))
        return false;
    return r > d + 1;
}

// Whether a "2 vs 2" kill ends the round: three players down, or both players of one side.
inline bool roundOverIn2v2(const QString& strDead)
{
    const bool left = strDead.contains(QLatin1Char('0')) && strDead.contains(QLatin1Char('1'));
    const bool right = strDead.contains(QLatin1Char('2')) && strDead.contains(QLatin1Char('3'));
    return strDead.size() >= 3 || left || right;
}

// The summary's accuracy: "0 %" without a frag, else floor(frags / (misses + frags) * 100) + " %",
// computed in double precision in that order.
inline QString accuracyText(int frags, int misses)
{
    if (frags == 0)
        return QStringLiteral("0 %");
    const double a = num::Int(static_cast<double>(frags) / (misses + frags) * 100.0);
    return num::Str(static_cast<long long>(a)) + QStringLiteral(" %");
}

// The summary's dimming keeps 60 % of a colour component: c - c * 0.4, to the nearest with halves
// to even.
constexpr double kDimLoss = 0.4;
inline int dimComponent(int c) { return static_cast<int>(num::roundEven(c - c * kDimLoss)); }
inline std::int32_t dimColour(std::int32_t c)
{
    return platform::rgb(dimComponent(platform::redOf(c)), dimComponent(platform::greenOf(c)),
                         dimComponent(platform::blueOf(c)));
}

} // namespace scoring
