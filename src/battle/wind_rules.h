// The wind's arithmetic: the rolls of strength and direction, and the arrow's geometry in picArrow.
#pragma once

#include "shared/numeric.h"

#include <cstdint>
#include <vector>

namespace wind {

constexpr std::int16_t kToLeft = 1;
constexpr std::int16_t kToRight = 2;
constexpr int kArrowCentre = 42; // x of the arrow's middle in picArrow
constexpr int kShaftRow = 6;

// Direction 1 (toward the left) or 2 (toward the right), r uniform in [0, 1).
inline std::int16_t direction(double r) { return static_cast<std::int16_t>(num::Int(2 * r) + 1); }

// Strength in pixels per flight step: a multiple of 0.01 from 0.01 to extremity / 100 + 0.01.
inline double strength(int extremity, double r) { return num::Round2(extremity * 0.01 * r + 0.01); }

// The number shown to the players: the strength in hundredths, rounded half to even.
inline int pps(double wind) { return static_cast<int>(num::roundEven(wind * 100)); }

// Half the shaft's length: 2 for w = 0 and 1, 38 for w = 36.
inline int halfLength(int w) { return 2 * static_cast<int>(num::Int(w / 2.0)) + 2; }

struct Line {
    int x1, y1, x2, y2; // the end point is not drawn
};

// The shaft, then the three columns of the head pointing along the wind; only the shaft for a
// direction that was never rolled.
inline std::vector<Line> arrowLines(int w, int dir)
{
    const int L = halfLength(w);
    std::vector<Line> lines{{kArrowCentre - L, kShaftRow, kArrowCentre + L, kShaftRow}};
    if (dir == kToLeft) {
        const int x = kArrowCentre - L;
        lines.push_back({x, 4, x, 9});
        lines.push_back({x - 1, 5, x - 1, 8});
        lines.push_back({x - 2, 6, x - 2, 7});
    } else if (dir == kToRight) {
        const int x = kArrowCentre + L;
        lines.push_back({x, 4, x, 9});
        lines.push_back({x + 1, 5, x + 1, 8});
        lines.push_back({x + 2, 6, x + 2, 7});
    }
    return lines;
}

} // namespace wind
