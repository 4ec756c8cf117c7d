// A throw in the air: its start (the angle fixed, the throwing pose, the sound, the flight timers),
// each flight step worked out afresh from the launch point and the flight time, the magnetic pull,
// and what the players change meanwhile (the type in hand, the arrow keys, the typed codes).
#include "battle/model/battle.h"

#include "battle/flight_rules.h"
#include "battle/model/character_sounds.h"
#include "battle/typed_codes.h"
#include "shared/numeric.h"

namespace model {

namespace {

constexpr int kFlyStep = 3; // pixels an arrow key moves a player in flight mode

struct ArrowMove {
    int dx;
    int dy;
};
// Left, up, right, down: the arrow steps' arguments.
constexpr ArrowMove kArrows[] = {{-kFlyStep, 0}, {0, -kFlyStep}, {kFlyStep, 0}, {0, kFlyStep}};

} // namespace

void Battle::startFlight()
{
    const auto thrower = static_cast<std::size_t>(match.intPlayer);
    sound(QLatin1String(soundsOf(m_lineup.characters[thrower]).thrown));
    match.blnNukeKill = false;
    m_entry = {m_throw.angle, m_throw.velocity};
    show(Shown::EntryClosed);
    match.dblMagX = 0;
    match.dblMagY = 0;

    const bool right = onRightHalf(match.intPlayer);
    match.intAngle = flight::throwAngle(num::Val(m_throw.angle), right);
    setSpritePicture(match.intPlayer, m_cast.players[thrower].throwing[right ? 1 : 0]);
    makeTransparent(match.intPlayer);
    m_projectile.shown = true;
    show(Shown::Projectile);
    m_phase = Phase::Flying;
    setTicking(true, true);
}

void Battle::flightTick()
{
    // The step counter is 16-bit: a flight that neither leaves the field nor hits anything (no
    // velocity, no gravity) ends as a miss rather than wrapping round to negative flight times.
    if (match.intTick >= flight::kMaxTick) {
        ++match.intMisses[static_cast<std::size_t>(match.intPlayer)];
        afterthrow();
        return;
    }
    const flight::Point at = match.flightStep(m_velocity, m_lineup.settings.dblGravity);
    m_projectile.picture = match.intWeapon;
    m_projectile.frame = match.intFrame;
    m_projectile.left = at.x;
    m_projectile.top = at.y;
    show(Shown::Projectile);

    if (flight::offField(m_projectile.left, m_projectile.top)) {
        ++match.intMisses[static_cast<std::size_t>(match.intPlayer)];
        afterthrow();
    }
    if (kindOf(match.intWeapon).magnetic)
        magnetic();
}

void Battle::magnetic()
{
    match.gatherPull(fieldView(), {m_projectile.left, m_projectile.top}, projectileSize().width());
}

// Also during a flight: the projectile in the air takes the new type from the next step on.
void Battle::selectWeapon(int index)
{
    if (!isWeaponIndex(index))
        return;
    match.intWeapon = weaponAt(index);
    show(Shown::Choices);
}

void Battle::arrowKey(int index)
{
    const int k = match.intPlayer;
    if (k < 0 || k >= kMaxPlayers || index < 0 || index >= static_cast<int>(std::size(kArrows)))
        return;
    const PlayerSprite& s = field.players[static_cast<std::size_t>(k)];
    if (match.blnFlyMode)
        movePlayer(k, s.left + kArrows[index].dx, s.top + kArrows[index].dy);
    pumpPause();
    field.players[static_cast<std::size_t>(k)].pixels.cls();
    makeTransparent(k);
    alignBanana();
}

void Battle::typedCode(int code)
{
    switch (static_cast<typedcodes::Code>(code)) {
    case typedcodes::Code::FlyMode:
        match.blnFlyMode = true;
        sound(QStringLiteral("sounds/flyMode.wav"));
        break;
    case typedcodes::Code::AllBananas:
        match.blnAllBananas = true;
        sound(QStringLiteral("sounds/allBananas.wav"));
        break;
    case typedcodes::Code::GodMode:
        match.blnGodMode = true;
        break;
    case typedcodes::Code::None:
        break;
    }
}

} // namespace model
