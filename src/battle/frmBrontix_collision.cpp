// The collision test of a flight: pixel probes against the other players, then against the
// buildings, and what a building hit does for each projectile type.
#include "battle/frmBrontix.h"

#include "battle/impact_rules.h"
#include "battle/model/flight_sim.h"
#include "platform/clock.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QScopeGuard>

namespace {

// The flight is over once Afterthrow has stopped the collision timer (or the window closed). The
// rest of a tick's scan belongs to that flight and must not end it a second time.
bool flightEnded(const frmBrontix& f) { return !f.tmrCollision.isEnabled() || f.isUnloaded(); }

} // namespace

model::FieldView frmBrontix::fieldView() const
{
    return field.view(modMain::intPlayers);
}

model::Flight frmBrontix::flightFor(double typedAngle, double typedVelocity) const
{
    model::Flight f;
    f.launchX = intLaunchX;
    f.launchY = intLaunchY;
    f.angle = flight::throwAngle(typedAngle, onRightHalf(intPlayer));
    f.velocity = typedVelocity;
    f.divisor = intTimeDivisor;
    f.gravity = modMain::dblGravity;
    f.wind = dblWind;
    f.windDir = intWindDir;
    return f;
}

void frmBrontix::tmrCollision_Timer()
{
    // The impact and death animations pump events, and this timer stays enabled until Afterthrow:
    // a tick run inside them would see the same projectile and start a second impact.
    if (blnInCollision)
        return;
    blnInCollision = true;
    const auto leave = qScopeGuard([this] { blnInCollision = false; });
    model::CollisionScan scan(intPlayer, imgProjectile->left(), imgProjectile->top());
    // The probes' colours stay readable in the scratch fields, as each probe left them.
    const auto keepReads = [this, &scan] {
        const model::CollisionScan::Reads& r = scan.reads();
        if (r.playerRead)
            lngColorPlayer = r.player;
        if (r.skyRead)
            lngColorBg = r.sky;
        if (r.skylineRead)
            lngColorBld = r.skyline;
    };
    // Each contact's impact may change the field and the players: the scan reads them afresh.
    while (const std::optional<model::Contact> contact = scan.next(fieldView())) {
        keepReads();
        if (contact->kind == model::Contact::Kind::Player) {
            tmrMain.setEnabled(false);
            PlayerCollision(static_cast<std::int16_t>(contact->player));
        } else {
            std::int16_t intNuke = num::toInt16(contact->x);
            BuildingCollision(intNuke);
        }
        if (flightEnded(*this))
            return;
    }
    keepReads();
}

void frmBrontix::BuildingCollision(std::int16_t& intNuke)
{
    const model::ProjectileKind& kind = model::kindOf(intWeapon);
    // A nuke counts its miss below, once it is known that it killed nobody; a war projectile digs on.
    if (kind.miss == model::MissCount::AtTheBuilding)
        ++intMisses[intPlayer];
    switch (kind.building) {
    case model::OnBuilding::Crater:
        tmrMain.setEnabled(false);
        imgProjectile->hide();
        HitBuilding();
        if (isUnloaded())
            return;
        stepPump();
        if (isUnloaded())
            return;
        Points(); // reads the projectile where it struck, so before Afterthrow moves it
        if (isUnloaded())
            return;
        Afterthrow();
        break;
    case model::OnBuilding::Vaporize:
        tmrMain.setEnabled(false);
        imgProjectile->hide();
        VaporizeBuilding(intNuke);
        if (isUnloaded() || blnNukeKill) // a kill has ended the throw through PlayerCollision
            return;
        stepPump();
        if (isUnloaded())
            return;
        if (kind.miss == model::MissCount::AfterTheFall)
            ++intMisses[intPlayer];
        Points();
        if (isUnloaded())
            return;
        Afterthrow();
        break;
    case model::OnBuilding::DigThrough:
        HitBuilding();
        if (isUnloaded())
            return;
        if (kind.pointsFromRow > 0 && imgProjectile->top() >= kind.pointsFromRow)
            Points();
        break;
    }
}
