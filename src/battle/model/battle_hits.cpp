// A projectile that hit a player: death animation and cry, frag, round score, kill points, the
// thrower's dance, the turn change, then the match's end, the special projectile award and the next
// round; and the end of the match, the summary over the dimmed field.
#include "battle/model/battle.h"

#include "battle/model/character_sounds.h"
#include "battle/model/impacts.h"
#include "battle/scoring_rules.h"

namespace model {

namespace {

constexpr int kEndDialogDelayMs = 5000; // the summary stands alone this long before the end choices
constexpr int kPointsAboveVictim = 10;  // the kill's points start this far above the hit sprite

} // namespace

// intHit is the player who was hit; match.intPlayer is the thrower until afterthrow.
void Battle::playerCollision(std::int16_t intHit)
{
    const auto hit = static_cast<std::size_t>(intHit);
    m_phase = Phase::Impact;
    const PlayerSprite& victim = field.players[hit];
    m_projectile.shown = false;
    show(Shown::Projectile);
    m_points.left = num::toInt16(victim.left + victim.pixels.width() / 2.0 - kPointsLabelWidth / 2.0);
    m_points.top = victim.top - kPointsAboveVictim;

    switch (kindOf(match.intWeapon).player) {
    case OnPlayer::Vaporize:
        vaporize(intHit);
        sound(QStringLiteral("sounds/vg.wav"));
        break;
    case OnPlayer::Explode:
        explode(intHit);
        sound(QLatin1String(soundsOf(m_lineup.characters[hit]).hit));
        break;
    }

    const std::int16_t thrower = match.intPlayer;
    ++match.intFrags[static_cast<std::size_t>(thrower)]; // also for a partner or himself
    pumpPause();
    match.strDead += QString::number(intHit);
    const int gameType = m_lineup.settings.intGameType;
    if (match.scoreRound(gameType, intHit, field.down(m_lineup.players)))
        show(Shown::Rounds);

    showPoints(static_cast<std::int16_t>(match.payKill(gameType, thrower, intHit)));

    const Cast::Character& dancer = m_cast.players[static_cast<std::size_t>(thrower)];
    Dance dance;
    while (const std::optional<Dance::Frame> frame = dance.next()) {
        // A missing pose keeps the picture the sprite has.
        const QImage& pose = dancer.dancing[static_cast<std::size_t>(frame->pose - 1)];
        if (!pose.isNull())
            setSpritePicture(thrower, pose);
        makeTransparent(thrower);
        pause(frame->waitMs);
    }

    afterthrow(); // from here on match.intPlayer is the player who has the turn

    if (match.matchWon(m_lineup.settings.intFragLimit)) {
        --match.intRound; // it shows the last round played
        show(Shown::Rounds);
        endGame();
        pause(kEndDialogDelayMs);
        // A pause opened during the wait and still open becomes the end of the match's choices.
        if (m_view)
            m_view->endChoicesDue();
        return;
    }

    match.awardAfterKill(gameType, thrower, [this] { return m_stream.next(); });

    if (gameType == 1 || scoring::roundOverIn2v2(match.strDead))
        newRound();
}

void Battle::endGame()
{
    // The match stays over: no throw is taken from here on, neither during the wait before the end
    // choices nor after a pause over the summary.
    match.blnMatchOver = true;
    m_phase = Phase::MatchOver;
    for (int i = 0; i < m_lineup.players; ++i)
        field.takeOut(i);
    m_panelsShown = false;
    show(Shown::Sprites);

    // Every odd row takes the dimmed colour of its left-most pixel across the whole row (the line's
    // end point is left out, so it runs to the width).
    const int width = field.skyline.width();
    for (int y = 1; y < field.skyline.height(); y += 2)
        field.skyline.line(0, y, width, y, scoring::dimColour(field.skyline.point(0, y)));
    show(Shown::Summary);
}

} // namespace model
