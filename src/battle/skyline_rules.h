// The arithmetic of a city skyline: roof numbers, building sizes and shades, the fit at the end of
// the city and where a player stands on his roof. Plain values in and out, so tests need no window.
#pragma once

#include "shared/numeric.h"

namespace skyline {

constexpr int kGround = 466;    // the ground line: one row below the field's last row
constexpr int kCityEnd = 720;   // the city ends here; columns 720 and 721 stay sky
constexpr int kStorey = 18;     // pixels per storey
constexpr int kMinStoreys = 5;
constexpr int kWidthUnit = 12;  // building widths and lefts are multiples of this
constexpr int kWindowRowStep = 18;
constexpr int kWindowColumnStep = 12;
constexpr int kNoRoof = -1;     // a player without a roof number never matches a building

// Building index of player k's roof, r a uniform draw in [0, 1).
// Two players: 1..3 and 7..9; four players: 1..2, 3..4, 7..8, 9..10.
inline int roofNumber(int players, int player, double r)
{
    if (players == 4) {
        constexpr int kFirst[] = {1, 3, 7, 9};
        return player >= 0 && player < 4 ? kFirst[player] + static_cast<int>(num::Int(2 * r)) : kNoRoof;
    }
    constexpr int kFirst[] = {1, 7};
    return player >= 0 && player < 2 ? kFirst[player] + static_cast<int>(num::Int(3 * r)) : kNoRoof;
}

// Shade index: 3..5 by day, 0..2 by night.
inline int shadeIndex(bool day, double r) { return static_cast<int>(num::Int(3 * r)) + (day ? 3 : 0); }

struct Shade {
    int top;    // grey at the roof
    int bottom; // grey at the ground
};
inline Shade shade(int c)
{
    constexpr Shade kShades[] = {{98, 78}, {85, 67}, {75, 59}, {150, 128}, {170, 140}, {125, 100}};
    return c >= 0 && c < 6 ? kShades[c] : kShades[0];
}

// Body height in pixels: 5 .. heightOption + 4 storeys.
inline int buildingHeight(int heightOption, double r)
{
    return (static_cast<int>(num::Int(r * heightOption)) + kMinStoreys) * kStorey;
}

// Width drawn before the fit: 48, 60 or 72.
inline int buildingWidth(double r) { return (static_cast<int>(num::Int(3 * r)) + 4) * kWidthUnit; }

// The width fitted at the right end of the city, so the last building ends exactly at x = 720.
inline int fitWidth(int x, int w)
{
    switch (x) {
    case 612: return 60;
    case 624: return 48;
    case 636: return 84;
    case 648: return 72;
    case 660: return 60;
    case 672: return 48;
    default: return w;
    }
}

// A sprite centred on its roof, its left rounded down (a 35-pixel sprite on a 60-pixel building at
// 120 stands at 132); its bottom row on the roof line.
inline int spriteLeft(int left, int w, int spriteWidth)
{
    return static_cast<int>(num::Int(left + w / 2.0 - spriteWidth / 2.0));
}
inline int spriteTop(int h, int spriteHeight) { return kGround - h - spriteHeight; }

// The loading bar while the city is drawn: 7 at the start, 67 at x = 720 (rounded half to even).
inline int progress(int x) { return static_cast<int>(num::roundEven(x / 720.0 * 60 + 7)); }

} // namespace skyline
