// The collision test of a flight: pixel probes against the other players, then against the
// buildings, and what a building hit does for each projectile type.
#include "battle/frmBrontix.h"

#include "battle/impact_rules.h"
#include "platform/clock.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QScopeGuard>

namespace {

// The flight is over once Afterthrow has stopped the collision timer (or the window closed). The
// rest of a tick's scan belongs to that flight and must not end it a second time.
bool flightEnded(const frmBrontix& f) { return !f.tmrCollision.isEnabled() || f.isUnloaded(); }

// Probes one player at the image's rows 0 and 10 of column 1. Returns true when the flight ended.
bool probePlayer(frmBrontix& f, int i)
{
    platform::PictureBox& p = *f.Player[i];
    for (const int dy : {0, impact::kProbeOffset}) {
        const int x = f.imgProjectile->left() + impact::kPlayerProbeColumn;
        const int y = f.imgProjectile->top() + dy;
        f.lngColorPlayer = p.point(x - p.left(), y - p.top());
        if (f.lngColorPlayer == platform::kNoColour)
            continue;
        f.lngColorBg = f.picBg->point(x, y);
        if (f.lngColorBg != f.lngColorPlayer) {
            f.tmrMain.setEnabled(false);
            f.PlayerCollision(static_cast<std::int16_t>(i));
            if (flightEnded(f))
                return true;
        }
    }
    return false;
}

// Every player but the thrower who is still in and near the projectile. True when the flight ended.
bool testPlayers(frmBrontix& f)
{
    for (int i = 0; i < modMain::intPlayers; ++i) {
        const platform::PictureBox* p = f.Player[i];
        if (!p || i == f.intPlayer || p->top() >= frmBrontix::kOutTop)
            continue;
        if (!impact::isCandidate(p->left(), p->width(), f.imgProjectile->left()))
            continue;
        if (probePlayer(f, i))
            return true;
    }
    return false;
}

// The row just below the image, at its columns 0 and 10.
void testBuildings(frmBrontix& f)
{
    if (f.imgProjectile->top() < impact::kBuildingTestTop)
        return;
    for (const int dx : {0, impact::kProbeOffset}) {
        const int x = f.imgProjectile->left() + dx;
        const int y = f.imgProjectile->top() + impact::kProbeOffset;
        f.lngColorBg = f.picBg->point(x, y);
        f.lngColorBld = f.picBld->point(x, y);
        if (f.lngColorBg != f.lngColorBld) {
            std::int16_t intNuke = num::toInt16(x);
            f.BuildingCollision(intNuke);
            if (flightEnded(f))
                return;
        }
    }
}

} // namespace

void frmBrontix::tmrCollision_Timer()
{
    // The impact and death animations pump events, and this timer stays enabled until Afterthrow:
    // a tick run inside them would see the same projectile and start a second impact.
    if (blnInCollision)
        return;
    blnInCollision = true;
    const auto leave = qScopeGuard([this] { blnInCollision = false; });
    if (testPlayers(*this))
        return;
    testBuildings(*this);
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
        platform::pump();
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
        platform::pump();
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
