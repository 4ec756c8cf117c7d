// Afterthrow: the end of every throw. Stops the flight, shows the thrower's points, puts him back
// in his standing pose, uses up his special projectile, hands the turn on and lays out the next
// player's choices, gusts, indicator and empty entry boxes.
#include "battle/frmBrontix.h"

#include "battle/battle_pictures.h"
#include "battle/turn_rules.h"
#include "platform/clock.h"
#include "shared/modMain.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kBananaBoxLeft = 8;
constexpr int kIconGap = 5;


} // namespace

void frmBrontix::Afterthrow()
{
    const std::size_t thrower = static_cast<std::size_t>(intPlayer);
    lblPlayerPoints[thrower]->setText(turns::pointsLine(modMain::strPlayerName[thrower], lngPoints[thrower]));

    tmrMain.setEnabled(false);
    tmrCollision.setEnabled(false);
    blnFlightOver = true;
    imgProjectile->hide();
    imgProjectile->move(intLaunchX, intLaunchY);
    match.endFlight();
    stepPump();
    if (isUnloaded())
        return;

    platform::PictureBox& p = *Player[thrower];
    p.setPicture(battlepics::pictureOrPlaceholder(
        modMain::MediaPath(QStringLiteral("characters/") + modMain::strPlayerCharacter[thrower] + QStringLiteral(".bmp")),
        battlepics::kSpriteSize));
    MakeTransparent(p, 0, 0, p.width(), p.height());

    match.useThrownType(intPlayer);
    for (const model::ProjectileKind& kind : model::kProjectiles)
        if (model::isSpecial(kind.weapon))
            picSelect[static_cast<std::size_t>(model::indexOf(kind.weapon))]->hide();
    boxSelect->move(kBananaBoxLeft, boxSelect->y());
    stepPump();
    if (isUnloaded())
        return;

    match.passTurn(modMain::intGameType, field.standing(modMain::intPlayers));
    const std::size_t next = static_cast<std::size_t>(intPlayer);
    setWindowTitle(turns::titleText(modMain::strPlayerName[next], lngPoints[next]));

    int x = picSelect[0]->left();
    for (const model::ProjectileKind& kind : model::kProjectiles) {
        if (!model::isSpecial(kind.weapon))
            continue;
        const auto j = static_cast<std::size_t>(model::indexOf(kind.weapon));
        if (!blnAllBananas && intHasWeapon[next][j] != 1)
            continue;
        if (!blnAllBananas)
            modMain::PlaySoundFile(modMain::MediaPath(QLatin1String(kind.announcement)));
        picSelect[j]->show();
        picSelect[j]->setLeft(x + picSelect[j]->width() + kIconGap);
        x = picSelect[j]->left();
    }

    AlignBanana();
    if (modMain::blnWindGusts)
        RollGustWind();
    if (!blnRoundOver)
        pIndication();

    txtAngle->setEnabled(true);
    txtVel->setEnabled(true);
    txtAngle->clear();
    txtVel->clear();
    txtAngle->setFocus();
}
