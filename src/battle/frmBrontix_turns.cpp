// Afterthrow: the end of every throw. The battle stops the flight, shows the thrower's points, puts
// him back in his standing pose, uses up his special projectile, hands the turn on and lays out the
// next player's choices, gusts, indicator and empty entry boxes.
#include "battle/frmBrontix.h"

void frmBrontix::Afterthrow()
{
    battle.run([this] { battle.afterthrow(); });
}
