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

constexpr int kDanceFrames = 12;       // poses 1, 2, 1, 2, ... ending on pose 2
constexpr int kDanceFrameMs = 40;
constexpr int kEndDialogDelayMs = 5000; // the summary stands alone this long before the dialog
constexpr int kSpecialTypes = model::kWeaponTypes - 1; // every type but the banana can be awarded
constexpr int kMissDraws = 9;          // the award's second draw: 1 .. 9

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

bool isDead(const frmBrontix& f, int i) { return f.Player[i] && f.Player[i]->top() > frmBrontix::kFieldHeight; }

// The round's score after a kill; sets blnRoundOver when the round has ended.
void scoreRound(frmBrontix& f, int hit)
{
    constexpr std::size_t kLeft = 0;
    constexpr std::size_t kRight = 1;
    if (modMain::intGameType == 1) {
        ++f.intRoundsWon[hit != 0 ? kLeft : kRight]; // a self-hit gives the round away too
    } else if (isDead(f, 0) && isDead(f, 1)) {
        ++f.intRoundsWon[kRight];
    } else if (isDead(f, 2) && isDead(f, 3)) {
        ++f.intRoundsWon[kLeft];
    } else {
        return; // "2 vs 2" with both sides still standing: the round goes on
    }
    ++f.intRound;
    f.ShowRounds();
    f.blnRoundOver = true;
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
    scoreRound(*this, intHit);

    const std::int32_t before = lngPoints[thrower];
    lngPoints[thrower] += scoring::killPoints(modMain::intGameType, thrower, intHit);
    ShowPoints(lngPoints[thrower] > before ? scoring::kKillPoints : scoring::kOwnSidePoints);
    if (isUnloaded())
        return;

    platform::PictureBox& dancer = *Player[thrower];
    for (int k = 1; k <= kDanceFrames; ++k) {
        // A missing pose keeps the picture the sprite has.
        const QImage pose = platform::loadPicture(
            characterFile(modMain::strPlayerCharacter[thrower], QString::number(k % 2 == 1 ? 1 : 2)));
        if (!pose.isNull())
            dancer.setPicture(pose);
        MakeTransparent(dancer, 0, 0, static_cast<float>(dancer.width()), static_cast<float>(dancer.height()));
        stepWait(kDanceFrameMs);
        if (isUnloaded())
            return;
    }

    Afterthrow(); // from here on intPlayer is the player who has the turn
    if (isUnloaded())
        return;

    if (intRoundsWon[0] == modMain::intFragLimit || intRoundsWon[1] == modMain::intFragLimit) {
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

    const int j = static_cast<int>(num::Int(kSpecialTypes * platform::rnd())) + 1;
    const int d = intMisses[thrower] - intMissMark[thrower];
    const int r = scoring::awardNeedsDraw(d) ? static_cast<int>(num::Int(kMissDraws * platform::rnd())) + 1 : 0;
    if (scoring::awardDecision(d, r) && intHasWeapon[intPlayer][j] == 0)
        intHasWeapon[thrower][j] = 1;

    if (modMain::intGameType == 2)
        intMissMark[thrower] = intMisses[thrower];

    if (modMain::intGameType == 1 || scoring::roundOverIn2v2(strDead))
        GameLoad();
}
