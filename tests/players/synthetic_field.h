// Small fields drawn for the computer player's tests: a plain sky, a few buildings standing on the
// ground line and opaque sprites on their roofs, with the thrower's launch point in his hand.
#pragma once

#include "players/computer_player.h"

#include <vector>

namespace playertest {

constexpr int kSpriteWidth = 35;
constexpr int kSpriteHeight = 45;

struct Tower {
    int left;
    int width;
    int height; // pixels above the ground line (row 466)
};

struct Standing {
    int tower; // index into the towers
};

// A field 722 x 466 with the towers drawn and the players standing on them, player 0 first. The
// thrower's projectile rests in his hand as the battle puts it; still air, gravity 9.8.
players::Situation field(const std::vector<Tower>& towers, const std::vector<Standing>& standing, int thrower = 0);

// Sets the wind the arrow shows: negative toward the left, in pps.
void setWind(players::Situation& s, int signedPps);

// Flies a throw as the battle would fly it, in the real wind, against the real field: the player it
// hits (a nuke: also the one on the building it strikes), or -1.
int playerHit(const players::Situation& s, const model::Throw& command);

} // namespace playertest
