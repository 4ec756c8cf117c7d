// The flight: each tmrMain tick has the match work out the projectile's place afresh from the launch
// point and the elapsed flight time (gravity, wind drift, magnetic pull), animates it there and ends a
// flight that left the field. Magnetic has the match gather the magnetic projectile's pull toward the
// other players.
#include "battle/frmBrontix.h"

#include "battle/flight_rules.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLineEdit>

void frmBrontix::tmrMain_Timer()
{
    // The step counter is 16-bit: a flight that neither leaves the field nor hits anything (no
    // velocity, no gravity) ends as a miss rather than wrapping round to negative flight times.
    if (intTick >= flight::kMaxTick) {
        ++intMisses[static_cast<std::size_t>(intPlayer)];
        Afterthrow();
        return;
    }
    // The velocity box is read at every step; it holds digits only (the box's validator).
    const flight::Point at = match.flightStep(num::Val(txtVel->text()), modMain::dblGravity);
    imgProjectile->setPicture(framesOf(intWeapon)[static_cast<std::size_t>(intFrame)]->picture());
    imgProjectile->move(at.x, at.y);

    if (flight::offField(imgProjectile->left(), imgProjectile->top())) {
        ++intMisses[static_cast<std::size_t>(intPlayer)];
        Afterthrow();
        if (isUnloaded())
            return;
    }
    if (model::kindOf(intWeapon).magnetic)
        Magnetic();
}

const std::array<platform::PictureBox*, 4>& frmBrontix::framesOf(model::Weapon weapon) const
{
    switch (weapon) {
    case model::Weapon::Nuke: return nuke;
    case model::Weapon::War: return war;
    case model::Weapon::Magnetic: return mag;
    case model::Weapon::Banana: break;
    }
    return Projectile;
}

void frmBrontix::Magnetic()
{
    match.gatherPull(fieldView(), {imgProjectile->left(), imgProjectile->top()}, imgProjectile->width());
}
