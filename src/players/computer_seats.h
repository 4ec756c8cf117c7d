// The computer players at the battle: at the turn of a player the computer plays, it thinks on a
// copy of the field off the user-interface thread, then types its numbers into the boxes at a pace
// people can follow and presses Throw, as a person would. The pause dialog holds its typing; the
// battle closing (the match's end, Start Over, Quit) ends its thought at once.
#pragma once

class frmBrontix;

namespace players {

// From now on the battle's computer players (modMain::intPlayerLevel) play their turns.
void seatComputers();
// From now on the computer plays player at level (1 .. 5) in the battle under way (network play: a
// seat whose player dropped out), at once if it is that player's turn and nothing is in the air.
void seatComputerNow(frmBrontix& battle, int player, int level);
// A computer player's turn is under way: thinking or typing.
bool computerTurnUnderWay();

} // namespace players
