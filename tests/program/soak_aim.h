// The soak's aim: throws at an opponent found by flying candidate throws against the field on
// screen, with the battle's own flight steps and collision probes.
#pragma once

#include "battle/frmBrontix.h"

#include <optional>
#include <random>

namespace soak {

struct Shot {
    int angle;    // as typed
    int velocity;
};

// The player is still on the field.
bool alive(const frmBrontix& b, int player);
// The two players fight on opposite sides.
bool opponents(int a, int b);

// A throw that hits an opponent first, from a quick random sample of plausible throws, or from
// every throw of a coarse grid over all angles and speeds when thorough; none when no candidate
// hits (wind and skyline can make an opponent unreachable for a whole round).
std::optional<Shot> shotAtOpponent(const frmBrontix& b, std::mt19937& g, bool thorough);
// A throw whose first impact is the building an opponent stands on: with a nuke, the building goes
// and the opponent with it.
std::optional<Shot> shotAtOpponentsBuilding(const frmBrontix& b);

} // namespace soak
