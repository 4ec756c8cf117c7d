// The search for a throw: typed angles and velocities (whole numbers as a person types them), each
// flown in advance against the computer's copy of the field in the wind it allows for, until the
// one that passes nearest the aim point is found or the budget is spent. Plain values in and out.
#pragma once

#include "players/computer_player.h"

#include <stop_token>

namespace players {

struct SearchRules {
    double windShare = 1;       // the share of the wind shown that the flights allow for
    int candidates = 1000;      // flights at most
    bool sparesOwnSide = true;  // throws that would hit the thrower or his partner are turned down
    bool usesSpecials = false;  // a held nuke, war or magnetic projectile is weighed too
};

SearchRules rulesOf(const LevelTraits& traits);

// Once either holds, the search stops at once and gives the best throw found so far.
// Whatever the field, it gives a throw: with nothing flown (no budget, stopped at once, nobody left
// to aim at) a plain 45-degree throw toward the aim point.
Decision searchThrow(const Situation& s, const Aim& aim, const SearchRules& rules, std::stop_token stop = {});

// The velocity that carries a 45-degree throw over dx pixels in still air (range = v * v / g),
// as a typed whole number 1 .. 999.
int levelVelocity(double dx, double gravity);

} // namespace players
