// The end of every throw (afterthrow: the flight stopped, the thrower standing again, his special
// projectile used up, the turn handed on with the next player's choices, a gust), and the points a
// throw pays: near misses, and the floating label that shows every payment as it rises from the
// impact and melts into the colour of the scenery under it.
#include "battle/model/battle.h"

#include <QScopeGuard>

#include "battle/impact_rules.h"
#include "battle/model/impacts.h"
#include "battle/scoring_rules.h"

#include <cstdlib>

namespace model {

namespace {

int centreOf(const PlayerSprite& p) { return scoring::centreColumn(p.left, p.pixels.width()); }

} // namespace

void Battle::afterthrow()
{
    const int thrower = match.intPlayer;
    show(Shown::ThrowerLine);

    setTicking(false, false);
    m_flightOver = true;
    m_projectile.shown = false;
    m_projectile.left = match.intLaunchX;
    m_projectile.top = match.intLaunchY;
    show(Shown::Projectile);
    match.endFlight();
    pumpPause();

    setSpritePicture(thrower, m_cast.players[static_cast<std::size_t>(thrower)].standing);
    makeTransparent(thrower);

    match.useThrownType(thrower);
    m_offered.fill(false);
    show(Shown::Choices);
    pumpPause();

    const int gameType = m_lineup.settings.intGameType;
    match.passTurn(gameType, field.standing(m_lineup.players));
    show(Shown::Title);

    const auto next = static_cast<std::size_t>(match.intPlayer);
    for (const ProjectileKind& kind : kProjectiles) {
        if (!isSpecial(kind.weapon))
            continue;
        const auto j = static_cast<std::size_t>(indexOf(kind.weapon));
        if (!match.blnAllBananas && match.intHasWeapon[next][j] != 1)
            continue;
        if (!match.blnAllBananas)
            sound(QLatin1String(kind.announcement));
        m_offered[j] = true;
    }
    show(Shown::Choices);

    alignBanana();
    if (m_lineup.settings.blnWindGusts)
        rollGustWind();
    if (!match.blnRoundOver)
        show(Shown::Turn);
    if (!match.blnMatchOver)
        m_phase = Phase::Aiming;
    m_entry = {};
    show(Shown::Entry);
}

void Battle::points()
{
    const QSize size = projectileSize();
    const int x = scoring::centreColumn(m_projectile.left, size.width());
    m_points.left = num::toInt16(m_projectile.left + size.width() / 2.0 - kPointsLabelWidth / 2.0);
    m_points.top = m_projectile.top - impact::kPointLabelLift;
    const auto thrower = static_cast<std::size_t>(match.intPlayer);
    const auto place = [this](int player) { return centreOf(field.players[static_cast<std::size_t>(player)]); };
    std::int32_t p = 0;
    if (m_lineup.settings.intGameType == 1) {
        const int other = thrower == 0 ? 1 : 0;
        p = scoring::nearMissPoints1v1(std::abs(place(other) - x));
    } else {
        // The two players of the other side, dead or alive: a dead one has only moved down.
        const int first = scoring::firstOfOtherSide(static_cast<int>(thrower));
        p = scoring::nearMissPoints2v2(std::abs(place(first) - x), std::abs(place(first + 1) - x));
    }
    if (p == 0) // closer than 5 pixels to an opponent: nothing is paid
        return;
    match.lngPoints[thrower] += p;
    showPoints(static_cast<std::int16_t>(p));
}

void Battle::showPoints(std::int16_t intPoints)
{
    const auto hide = qScopeGuard([this] {
        m_points.shown = false;
        show(Shown::Points);
    });
    m_points.colour = platform::kWhite;
    m_points.text = num::Str(intPoints);
    m_points.shown = true;
    show(Shown::Points);
    PointsRise rise(field, m_points.left, m_points.top);
    while (const std::optional<PointsRise::Frame> frame = rise.next()) {
        m_points.top = frame->y;
        if (frame->pumpAfter) { // melting: the rise's top has been sampled
            lngColorBld = rise.sampled();
            m_points.colour = frame->colour;
        }
        show(Shown::Points);
        pause(frame->waitMs);
        if (frame->pumpAfter)
            pumpPause();
    }
}

} // namespace model
