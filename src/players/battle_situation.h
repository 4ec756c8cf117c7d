// The computer player's view of a battle at its turn: the field, the players and the settings as
// the battle shows them, copied on the UI thread.
#pragma once

#include "battle/model/battle.h"
#include "players/computer_player.h"

class frmBrontix;

namespace players {

// What the player whose turn it is could know now, with the flight timers' rhythm the battle is
// paced by. The copies share the battle's pixels until the battle draws again, so they cost nothing
// and stay as they are while the battle goes on.
Situation situationOf(const model::Battle& battle, const model::Schedule& schedule);
// ... of the battle a window shows, paced by its timers.
Situation situationOf(const frmBrontix& battle);

} // namespace players
