// The collision test of a flight (probes against the other players, then the buildings), what a
// building hit does for each projectile type, and the four impacts that change the field: a crater,
// a nuke's building dissolving, and the two deaths of a hit player.
#include "battle/model/battle.h"

#include "battle/model/flight_sim.h"
#include "battle/model/impacts.h"
#include "shared/numeric.h"

#include <QScopeGuard>

namespace model {

void Battle::collisionTick()
{
    // The impact and death animations wait, and the collision timer runs until afterthrow: a tick
    // run inside them would see the same projectile and start a second impact.
    if (m_inCollision)
        return;
    m_inCollision = true;
    const auto leave = qScopeGuard([this] { m_inCollision = false; });
    CollisionScan scan(match.intPlayer, m_projectile.left, m_projectile.top);
    // The probes' colours stay readable, as each probe left them.
    const auto keepReads = [this, &scan] {
        const CollisionScan::Reads& r = scan.reads();
        if (r.playerRead)
            lngColorPlayer = r.player;
        if (r.skyRead)
            lngColorBg = r.sky;
        if (r.skylineRead)
            lngColorBld = r.skyline;
    };
    // The flight is over once afterthrow has stopped the collision timer. The rest of a tick's scan
    // belongs to that flight and must not end it a second time. Each contact's impact may change the
    // field and the players: the scan reads them afresh.
    while (const std::optional<Contact> contact = scan.next(fieldView())) {
        keepReads();
        if (contact->kind == Contact::Kind::Player) {
            setTicking(false, m_collisionTicking);
            playerCollision(static_cast<std::int16_t>(contact->player));
        } else {
            std::int16_t intNuke = num::toInt16(contact->x);
            buildingCollision(intNuke);
        }
        if (!m_collisionTicking)
            return;
    }
    keepReads();
}

void Battle::buildingCollision(std::int16_t& intNuke)
{
    const ProjectileKind& kind = kindOf(match.intWeapon);
    const auto thrower = static_cast<std::size_t>(match.intPlayer);
    // A nuke counts its miss below, once it is known that it killed nobody; a war projectile digs on.
    if (kind.miss == MissCount::AtTheBuilding)
        ++match.intMisses[thrower];
    switch (kind.building) {
    case OnBuilding::Crater:
        setTicking(false, m_collisionTicking);
        m_projectile.shown = false;
        show(Shown::Projectile);
        m_phase = Phase::Impact;
        hitBuilding();
        pumpPause();
        points(); // reads the projectile where it struck, so before afterthrow moves it
        afterthrow();
        break;
    case OnBuilding::Vaporize:
        setTicking(false, m_collisionTicking);
        m_projectile.shown = false;
        show(Shown::Projectile);
        m_phase = Phase::Impact;
        vaporizeBuilding(intNuke);
        if (match.blnNukeKill) // a kill has ended the throw through playerCollision
            return;
        pumpPause();
        if (kind.miss == MissCount::AfterTheFall)
            ++match.intMisses[static_cast<std::size_t>(match.intPlayer)];
        points();
        afterthrow();
        break;
    case OnBuilding::DigThrough:
        hitBuilding();
        if (kind.pointsFromRow > 0 && m_projectile.top >= kind.pointsFromRow)
            points();
        break;
    }
}

void Battle::hitBuilding()
{
    sound(QStringLiteral("sounds/bc.wav"));
    // A projectile that digs on cuts its crater without the glow or its delay.
    Crater crater(field, m_projectile.left, m_projectile.top, kindOf(match.intWeapon).building != OnBuilding::DigThrough);
    for (;;) {
        if (m_simulation >= 2)
            crater.follow(m_projectile.left, m_projectile.top);
        const Wait wait = crater.next();
        if (!wait)
            break;
        pause(*wait);
    }
}

void Battle::vaporizeBuilding(std::int16_t& intX)
{
    sound(QStringLiteral("sounds/vg.wav"));
    Dissolve dissolve(field, intX, [this] { return m_stream.next(); });
    playImpact(dissolve);
    // Players on the building: only the sprite's left edge counts, strictly inside; the lowest
    // numbered one still in the round is taken, the thrower too when his own roof went.
    const int victim = onBuilding(fieldView(), dissolve.building());
    match.blnNukeKill = victim >= 0;
    // The kill hands the turn on and may build the next round: whoever else stood on this building
    // belongs to a throw that has ended (a second kill would be credited to the next thrower and end
    // the flight twice).
    if (victim >= 0)
        playerCollision(static_cast<std::int16_t>(victim));
}

void Battle::explode(int player)
{
    sound(QStringLiteral("Explosion-2.au"));
    Explosion explosion(field, player);
    playImpact(explosion);
    show(Shown::Sprites);
}

void Battle::vaporize(int player)
{
    m_projectile.shown = false;
    show(Shown::Projectile);
    Crumble crumble(field, player, [this] { return m_stream.next(); });
    playImpact(crumble);
    show(Shown::Sprites);
}

} // namespace model
