// DrawBuildings: a new random city for every round, each player standing on his roof, drawn by the
// battle on the skyline that picBld shows.
#include "battle/frmBrontix.h"

void frmBrontix::DrawBuildings()
{
    battle.run([this] { battle.drawBuildings(); });
}
