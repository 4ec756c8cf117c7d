// The turn change's arithmetic: who plays next in "1 vs 1" and "2 vs 2", and the texts of the points
// line and the window title.
#pragma once

#include "shared/numeric.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace turns {

// "2 vs 2" passes the turn round the cycle 0 -> 2 -> 1 -> 3 -> 0, so the sides alternate.
inline int cycleNext(int player)
{
    constexpr int kNext[] = {2, 3, 1, 0};
    return player >= 0 && player < 4 ? kNext[player] : 0;
}

// The round is over once a side is wiped out (both "0" and "1", or both "2" and "3", in the dead
// list) or three players are down.
inline bool roundWipedOut(const QString& strDead)
{
    const auto has = [&](char d) { return strDead.contains(QLatin1Char(d)); };
    return (has('0') && has('1')) || (has('2') && has('3')) || strDead.size() == 3;
}

// The next player. "1 vs 1" alternates 0, 1. "2 vs 2" skips dead players, except when the round is
// over: then the next in the cycle plays, dead or alive, and opens the new round. If no candidate is
// alive (which the dead list rules out), one full cycle ends the search at the next player.
inline int nextPlayer(int gameType, int current, const QString& strDead, const std::array<bool, 4>& alive)
{
    if (gameType != 2)
        return current == 0 ? 1 : 0;
    int candidate = current;
    for (int step = 0; step < 4; ++step) {
        candidate = cycleNext(candidate);
        if (roundWipedOut(strDead) || alive[static_cast<std::size_t>(candidate)])
            return candidate;
    }
    return cycleNext(current);
}

// "Anna: 25000"
inline QString pointsLine(const QString& name, long long points)
{
    return name + QStringLiteral(": ") + num::Str(points);
}

// "Ben - 0 pts"
inline QString titleText(const QString& name, long long points)
{
    return QCoreApplication::translate("frmBrontix", "%1 - %2 pts").arg(name, num::Str(points));
}

} // namespace turns
