// A projectile that hit a player: death animation and cry, frag, round score, kill points, the
// thrower's dance, the turn change, then the match end, the special projectile award and the
// next round.
#include "battle/frmBrontix.h"

#include "battle/scoring_rules.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kEndDialogDelayMs = 5000; // the summary stands alone this long before the dialog

QString characterFile(const QString& character, const QString& suffix)
{
    return modMain::MediaPath(QStringLiteral("characters/") + character + suffix + QStringLiteral(".bmp"));
}

// The cry after the explosion, by the hit player's character (exact, case-sensitive names).
QString cryFor(const QString& character)
{
    if (character == QLatin1String("Vexor"))
        return QStringLiteral("sounds/vHit.wav");
    if (character == QLatin1String("Tobrunk"))
        return QStringLiteral("sounds/tGrr.wav");
    return QStringLiteral("sounds/ge.wav");
}


} // namespace

// intHit is the player who was hit; the field intPlayer is the thrower until Afterthrow.
void frmBrontix::PlayerCollision(std::int16_t intHit)
{
    platform::PictureBox& victim = *Player[intHit];
    imgProjectile->hide();
    lblPoint->move(num::toInt16(victim.left() + victim.width() / 2.0 - lblPoint->width() / 2.0),
                   victim.top() - 10);

    switch (model::kindOf(intWeapon).player) {
    case model::OnPlayer::Vaporize:
        Vaporize(victim);
        if (isUnloaded())
            return;
        modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/vg.wav")));
        break;
    case model::OnPlayer::Explode:
        Explode(victim);
        if (isUnloaded())
            return;
        modMain::PlaySoundFile(modMain::MediaPath(cryFor(modMain::strPlayerCharacter[intHit])));
        break;
    }

    const std::int16_t thrower = intPlayer;
    ++intFrags[thrower]; // also for a partner or himself
    stepPump();
    if (isUnloaded())
        return;
    strDead += QString::number(intHit);
    if (match.scoreRound(modMain::intGameType, intHit, field.down(modMain::intPlayers)))
        ShowRounds();

    ShowPoints(static_cast<std::int16_t>(match.payKill(modMain::intGameType, thrower, intHit)));
    if (isUnloaded())
        return;

    platform::PictureBox& dancer = *Player[thrower];
    model::Dance dance;
    while (const std::optional<model::Dance::Frame> frame = dance.next()) {
        // A missing pose keeps the picture the sprite has.
        const QImage pose =
            platform::loadPicture(characterFile(modMain::strPlayerCharacter[thrower], QString::number(frame->pose)));
        if (!pose.isNull())
            dancer.setPicture(pose);
        MakeTransparent(dancer, 0, 0, static_cast<float>(dancer.width()), static_cast<float>(dancer.height()));
        stepWait(frame->waitMs);
        if (isUnloaded())
            return;
    }

    Afterthrow(); // from here on intPlayer is the player who has the turn
    if (isUnloaded())
        return;

    if (match.matchWon(modMain::intFragLimit)) {
        --intRound; // it shows the last round played
        ShowRounds();
        EndGame();
        stepWait(kEndDialogDelayMs);
        // A battle closed meanwhile (Start Over in the pause dialog) opens no dialog of its own.
        if (isUnloaded())
            return;
        // A pause dialog opened during the wait and still open becomes the end-of-match dialog.
        if (dialogs().showMatchEnd)
            dialogs().showMatchEnd(this);
        return;
    }

    match.awardAfterKill(modMain::intGameType, thrower, platform::rnd);

    if (modMain::intGameType == 1 || scoring::roundOverIn2v2(strDead))
        GameLoad();
}
