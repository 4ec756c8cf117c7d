// The flight: each tmrMain tick is a flight step of the battle, which works out the projectile's place
// afresh from the launch point and the elapsed flight time (gravity, wind drift, magnetic pull) and
// ends a flight that left the field; Magnetic gathers the magnetic projectile's pull.
#include "battle/frmBrontix.h"

void frmBrontix::tmrMain_Timer()
{
    battle.run([this] { battle.flightTick(); });
}

void frmBrontix::Magnetic()
{
    battle.run([this] { battle.magnetic(); });
}
