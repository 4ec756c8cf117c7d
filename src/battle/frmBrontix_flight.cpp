// The flight: each tmrMain tick computes the projectile's place afresh from the launch point and the
// elapsed flight time (gravity, wind drift, magnetic pull), animates it and ends a flight that left
// the field. Magnetic gathers the pull of the magnetic projectile toward the other players.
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
    ++intTick;
    intFrame = flight::nextFrame(intFrame);
    imgProjectile->setPicture(framesOf(intWeapon)[static_cast<std::size_t>(intFrame)]->picture());

    dblWindDrift = flight::driftStep(dblWindDrift, dblWind, intWindDir);
    // The velocity box is read at every step; it holds digits only (the box's validator).
    const flight::Velocity v = flight::velocity(num::Val(txtVel->text()), intAngle, dblWindDrift,
                                                dblMagX, dblMagY);
    dblVelX = v.x;
    dblVelY = v.y;
    const flight::Point at = flight::position(intLaunchX, intLaunchY, intTick, intTimeDivisor,
                                              modMain::dblGravity, v);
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
    std::array<flight::Body, 4> bodies{};
    const int n = std::min<int>(modMain::intPlayers, 4);
    for (int i = 0; i < n; ++i) {
        const model::PlayerSprite& p = field.players[static_cast<std::size_t>(i)];
        bodies[static_cast<std::size_t>(i)] = {double(p.left), double(p.top), double(p.pixels.width())};
    }
    const flight::Body projectile{double(imgProjectile->left()), double(imgProjectile->top()),
                                  double(imgProjectile->width())};
    const flight::Pull pull = flight::magneticPull(std::span<const flight::Body>(bodies.data(), n), intPlayer,
                                                   projectile, {dblMagX, dblMagY});
    dblMagX = pull.x;
    dblMagY = pull.y;
}
