// The window as the battle model's view: each change the model reports is shown at once on the
// controls (the sprites' boxes, the projectile, the wind box, the choice bar, the boxes and button,
// the points label, the loading window, the summary), and its sounds are played.
#include "battle/frmBrontix.h"

#include "battle/frmLoading.h"
#include "battle/turn_rules.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <iterator>

namespace {

constexpr int kIconGap = 5; // pixels between two offered icons

// The computer's levels as the title shows them beside a computer player's name while he has the
// turn (modMain::intPlayerLevel 1 .. 5).
constexpr const char* kLevelNames[] = {QT_TRANSLATE_NOOP("frmBrontix", "Rookie"), QT_TRANSLATE_NOOP("frmBrontix", "Gunner"),
                                       QT_TRANSLATE_NOOP("frmBrontix", "Regular"), QT_TRANSLATE_NOOP("frmBrontix", "Veteran"),
                                       QT_TRANSLATE_NOOP("frmBrontix", "Ace")};
static_assert(std::size(kLevelNames) == modMain::kComputerLevels);

// A person's name as it stands; a computer player's with its level: "Ben (Ace)".
QString nameWithLevel(std::size_t player)
{
    const QString& name = modMain::strPlayerName[player];
    const int level = modMain::intPlayerLevel[player];
    if (level < 1 || level > modMain::kComputerLevels)
        return name;
    return frmBrontix::tr("%1 (%2)", "a computer player's name and level").arg(name, frmBrontix::tr(kLevelNames[level - 1]));
}

void setTextColour(QLabel* label, std::int32_t colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(platform::redOf(colour), platform::greenOf(colour), platform::blueOf(colour)));
    label->setPalette(palette);
}

} // namespace

void frmBrontix::shown(model::Battle::Shown what)
{
    using Shown = model::Battle::Shown;
    if (m_seeking)
        return;
    switch (what) {
    case Shown::Loading:
        if (!battle.loadingOpen()) {
            if (frmLoading* f = frmLoading::current())
                f->unload();
            break;
        }
        if (!frmLoading::current())
            showLoading();
        frmLoading::setStatus(battle.loadingStatus());
        frmLoading::setProgress(battle.loadingProgress());
        break;
    case Shown::Sprites: showSprites(); break;
    case Shown::Projectile: showProjectile(); break;
    case Shown::Wind: RedrawWind(); break;
    case Shown::Panels:
        picPlayerpoints->setPicture(QImage());
        MakeTransparent(*picPlayerpoints, 0, 0, picPlayerpoints->width(), picPlayerpoints->height());
        break;
    case Shown::Title:
        setWindowTitle(turns::titleText(nameWithLevel(static_cast<std::size_t>(intPlayer)),
                                        lngPoints[static_cast<std::size_t>(intPlayer)]));
        break;
    case Shown::ThrowerLine: {
        const auto k = static_cast<std::size_t>(intPlayer);
        lblPlayerPoints[k]->setText(turns::pointsLine(modMain::strPlayerName[k], lngPoints[k]));
        break;
    }
    case Shown::Rounds: ShowRounds(); break;
    case Shown::Choices: showChoices(); break;
    case Shown::Entry: showEntry(true); break;
    case Shown::EntryClosed: showEntry(false); break;
    case Shown::Typed: showTyped(); break;
    case Shown::Points: showPointsLabel(); break;
    case Shown::Turn: pIndication(); break;
    case Shown::Timers:
        // Only what the battle changed: a flight frozen by the pause stays frozen.
        if (m_flightTimed != battle.flightTicking())
            tmrMain.setEnabled(m_flightTimed = battle.flightTicking());
        if (m_collisionTimed != battle.collisionTicking())
            tmrCollision.setEnabled(m_collisionTimed = battle.collisionTicking());
        break;
    case Shown::Summary:
        if (battle.tape().driving())
            m_summaryDue = true;
        else
            showSummary();
        break;
    }
}

void frmBrontix::showSprites()
{
    const int n = std::min<int>(modMain::intPlayers, model::kMaxPlayers);
    for (int k = 0; k < model::kMaxPlayers; ++k) {
        platform::PictureBox* box = Player[static_cast<std::size_t>(k)];
        if (!box)
            continue;
        const model::PlayerSprite& s = field.players[static_cast<std::size_t>(k)];
        if (box->size() != s.pixels.size())
            box->resize(s.pixels.size());
        showPlayer(k);
        if (k < n)
            box->setVisible(battle.spritesShown());
    }
    if (picArrow)
        picArrow->setVisible(battle.panelsShown());
    if (picPlayerpoints)
        picPlayerpoints->setVisible(battle.panelsShown());
}

void frmBrontix::showPlayer(int k)
{
    const model::PlayerSprite& s = field.players[static_cast<std::size_t>(k)];
    Player[static_cast<std::size_t>(k)]->move(s.left, s.top);
}

void frmBrontix::showProjectile()
{
    if (!imgProjectile)
        return;
    const model::Battle::Projectile& p = battle.projectile();
    if (imgProjectile->picture().cacheKey() != battle.projectileImage().cacheKey())
        imgProjectile->setPicture(battle.projectileImage());
    imgProjectile->move(p.left, p.top);
    imgProjectile->setVisible(p.shown);
}

void frmBrontix::showChoices()
{
    int x = picSelect[0]->left();
    for (const model::ProjectileKind& kind : model::kProjectiles) {
        if (!model::isSpecial(kind.weapon))
            continue;
        const auto j = static_cast<std::size_t>(model::indexOf(kind.weapon));
        picSelect[j]->setVisible(battle.offered()[j]);
        if (!battle.offered()[j])
            continue;
        picSelect[j]->setLeft(x + picSelect[j]->width() + kIconGap);
        x = picSelect[j]->left();
    }
    boxSelect->move(picSelect[static_cast<std::size_t>(model::indexOf(intWeapon))]->left() - 1, boxSelect->y());
}

void frmBrontix::showEntry(bool open)
{
    if (!open) {
        // The boxes show the numbers thrown, as their player typed them.
        showTyped();
        cmdThrow->setEnabled(false);
        txtAngle->setEnabled(false);
        txtVel->setEnabled(false);
        return;
    }
    txtAngle->setEnabled(true);
    txtVel->setEnabled(true);
    txtAngle->clear();
    txtVel->clear();
    txtAngle->setFocus();
    showWhoTypes();
}

// What was typed shows in the boxes; a person's own typing is already there.
void frmBrontix::showTyped()
{
    if (txtAngle->text() != battle.entry().angle)
        txtAngle->setText(battle.entry().angle);
    if (txtVel->text() != battle.entry().velocity)
        txtVel->setText(battle.entry().velocity);
}

// The boxes take a person's keys only while a person at this computer has the turn: a computer
// player's, a remote player's and a recorded turn's numbers are typed for them and shown.
void frmBrontix::showWhoTypes()
{
    const std::int16_t level = modMain::intPlayerLevel[static_cast<std::size_t>(intPlayer)];
    const bool person = level == 0 && !blnRemoteTurn && !isDriven();
    txtAngle->setReadOnly(!person);
    txtVel->setReadOnly(!person);
}

void frmBrontix::setRemoteTurn(bool remote)
{
    blnRemoteTurn = remote;
    showWhoTypes();
}

void frmBrontix::showPointsLabel()
{
    const model::Battle::PointsLabel& p = battle.pointsLabel();
    if (!p.shown) {
        lblPoint->hide();
        return;
    }
    setTextColour(lblPoint, p.colour);
    lblPoint->setText(p.text);
    lblPoint->move(p.left, p.top);
    lblPoint->show();
}

void frmBrontix::sound(const QString& path)
{
    if (!m_seeking)
        modMain::PlaySoundFile(modMain::MediaPath(path));
}

void frmBrontix::endChoicesDue()
{
    // A battle closed meanwhile (Start Over in the pause dialog) opens no dialog of its own; a pause
    // dialog opened during the wait and still open becomes the end-of-match dialog.
    if (m_seeking || isUnloaded())
        return;
    if (battle.tape().driving())
        m_endChoicesDue = true;
    else if (dialogs().showMatchEnd)
        dialogs().showMatchEnd(this);
}
