// The collision test of a flight, each tmrCollision tick: the battle's probes against the other
// players, then against the buildings, and what a building hit does for each projectile type.
#include "battle/frmBrontix.h"

void frmBrontix::tmrCollision_Timer()
{
    battle.run([this] { battle.collisionTick(); });
}

void frmBrontix::BuildingCollision(std::int16_t& intNuke)
{
    battle.run([&] { battle.buildingCollision(intNuke); });
}
