// Where the projectile rests in a thrower's hand and how the turn indicator sits and bobs above him.
#pragma once

#include "shared/numeric.h"

namespace sprites {

constexpr int kHandAbove = 11; // the projectile floats this many pixels above the sprite's top

// The projectile's left: flush with the sprite's right edge on the right half, its left edge otherwise.
inline int projectileLeft(bool rightHalf, int playerLeft, int playerWidth, int projectileWidth)
{
    return rightHalf ? playerWidth + playerLeft - projectileWidth : playerLeft;
}
inline int projectileTop(int playerTop) { return playerTop - kHandAbove; }

constexpr int kMarkerAbove = 75; // the indicator's marker, above the sprite's top
constexpr int kNameAbove = 95;   // its name label, 20 pixels higher
constexpr int kPindLastTick = 15;

// Left of a box of width `boxWidth` centred over the sprite (rounded half to even, as a position).
inline int centredLeft(int playerLeft, int playerWidth, int boxWidth)
{
    return static_cast<int>(num::roundEven(playerWidth / 2.0 + playerLeft - boxWidth / 2.0));
}

// How far the marker moves on a tick of the indicator: down 8, up 4, up 4, twice; then it rests.
inline int markerStep(int tick)
{
    switch (tick) {
    case 1:
    case 4: return 8;
    case 2:
    case 3:
    case 5:
    case 6: return -4;
    default: return 0;
    }
}

} // namespace sprites
