// The battle's state that the pinning tests must read or set and no control shows: holdings,
// miss counters, the magnetic pull and the turn. Kept in one place, so that when the state moves
// out of the window only these few lines follow it.
#pragma once

#include "battle/frmBrontix.h"
#include "shared/modMain.h"

#include <cstdint>

namespace battlestate {

// Whether a player holds one special projectile of a type (1 nuke, 2 war, 3 magnetic).
inline bool holds(const frmBrontix& f, int player, int type) { return f.intHasWeapon[player][type] == 1; }
inline void setHolding(frmBrontix& f, int player, int type, bool held) { f.intHasWeapon[player][type] = held ? 1 : 0; }
inline void clearHoldings(frmBrontix& f)
{
    for (auto& row : f.intHasWeapon)
        row.fill(0);
}

inline int misses(const frmBrontix& f, int player) { return f.intMisses[player]; }
inline int frags(const frmBrontix& f, int player) { return f.intFrags[player]; }
inline std::int32_t points(const frmBrontix& f, int player) { return f.lngPoints[player]; }
inline void clearPoints(frmBrontix& f) { f.lngPoints.fill(0); }
// Nobody hit yet in this round.
inline void clearDead(frmBrontix& f) { f.strDead.clear(); }

// The thrower's misses since the round began (or since his last kill in "2 vs 2").
inline void setMissesSinceMark(frmBrontix& f, int player, int d)
{
    f.intMissMark[player] = 0;
    f.intMisses[player] = static_cast<std::int16_t>(d);
}

inline void setTurn(frmBrontix& f, int player) { f.intPlayer = static_cast<std::int16_t>(player); }
inline void setLaunchPoint(frmBrontix& f, int x, int y)
{
    f.intLaunchX = static_cast<std::int16_t>(x);
    f.intLaunchY = static_cast<std::int16_t>(y);
}

// The rounds each side has won (and the round being played), shown at once in the control strip.
inline void setRounds(frmBrontix& f, int left, int right, int round = 1)
{
    f.intRoundsWon = {static_cast<std::int16_t>(left), static_cast<std::int16_t>(right)};
    f.intRound = static_cast<std::int16_t>(round);
    f.ShowRounds();
}

struct Pull {
    double x;
    double y;
};
inline Pull magneticPull(const frmBrontix& f) { return {f.dblMagX, f.dblMagY}; }

} // namespace battlestate
