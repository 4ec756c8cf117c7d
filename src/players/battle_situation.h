// The computer player's view of a battle at its turn: the field, the players and the settings as
// the battle window shows them, copied on the UI thread.
#pragma once

#include "players/computer_player.h"

class frmBrontix;

namespace players {

// What the player whose turn it is could know now. The copies share the battle's pixels until the
// battle draws again, so they cost nothing and stay as they are while the battle goes on.
Situation situationOf(const frmBrontix& battle);

} // namespace players
