// The geometry of impacts: which players a projectile is tested against, where the collision
// probes lie, and the size of the explosion. Plain values only.
#pragma once

namespace impact {

constexpr int kBuildingTestTop = 168;  // a projectile above this top is not tested against buildings
constexpr int kCandidateMargin = 10;   // in pixels on either side of a sprite
constexpr int kProbeOffset = 10;       // the second probe row (players) and column (buildings)
constexpr int kPlayerProbeColumn = 1;  // the player probes lie one column right of the image's left
constexpr int kCraterRadius = 8;       // in pixels, for every projectile that cuts a crater
constexpr int kCraterCentre = 5;       // the crater centre lies at (Left + 5, Top + 5)
constexpr int kCraterSquareLow = 5;    // the hole is cleared over (L - 5, T - 5) .. (L + 15, T + 15)
constexpr int kCraterSquareHigh = 15;
constexpr int kVaporizeRow = 460;      // the row on which a nuke measures the building's width
constexpr int kVaporizeSpecks = 22;    // random pixels dissolved per row before the row is cleared
constexpr int kPointLabelLift = 10;    // the points label starts 10 pixels above what it marks

// A player is tested against the projectile only while the projectile's left lies strictly within
// 10 pixels of his sprite; the probe column must still fall inside the picture for a hit.
inline bool isCandidate(int playerLeft, int playerWidth, int projectileLeft)
{
    return playerLeft - kCandidateMargin < projectileLeft
        && playerLeft + playerWidth + kCandidateMargin > projectileLeft;
}

} // namespace impact
