// Damage to the field: craters cut into the skyline, whole buildings vaporized by a nuke, and the
// two death animations of a hit player. The field's impacts draw them step by step; these play
// them through the battle's waits, which the game clock paces.
#include "battle/frmBrontix.h"

#include "battle/model/impacts.h"
#include "platform/system.h"
#include "shared/modMain.h"

void frmBrontix::HitBuilding()
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/bc.wav")));
    // A projectile that digs on cuts its crater without the glow or its delay.
    model::Crater crater(field, imgProjectile->left(), imgProjectile->top(),
                         model::kindOf(intWeapon).building != model::OnBuilding::DigThrough);
    playImpact(crater);
}

void frmBrontix::VaporizeBuilding(std::int16_t& intX)
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/vg.wav")));
    model::Dissolve dissolve(field, intX, platform::rnd);
    if (!playImpact(dissolve))
        return;
    // Players on the building: only the sprite's left edge counts, strictly inside; the lowest
    // numbered one still in the round is taken, the thrower too when his own roof went.
    const int victim = model::onBuilding(fieldView(), dissolve.building());
    blnNukeKill = victim >= 0;
    // The kill hands the turn on and may build the next round: whoever else stood on this building
    // belongs to a throw that has ended (a second kill would be credited to the next thrower and end
    // the flight twice).
    if (victim >= 0)
        PlayerCollision(static_cast<std::int16_t>(victim));
}

void frmBrontix::Explode(platform::PictureBox& pic)
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("Explosion-2.au")));
    const int player = playerIndexOf(pic);
    model::Explosion explosion(field, player);
    if (playImpact(explosion))
        showPlayer(player);
}

void frmBrontix::Vaporize(platform::PictureBox& pic)
{
    imgProjectile->hide();
    const int player = playerIndexOf(pic);
    model::Crumble crumble(field, player, platform::rnd);
    if (playImpact(crumble))
        showPlayer(player);
}
