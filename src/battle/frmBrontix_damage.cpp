// Damage to the field: craters cut into the skyline, whole buildings vaporized by a nuke, and the
// two death animations of a hit player. The battle draws them step by step; its waits let the
// window show each step, paced by the game clock.
#include "battle/frmBrontix.h"

void frmBrontix::HitBuilding()
{
    battle.run([this] { battle.hitBuilding(); });
}

void frmBrontix::VaporizeBuilding(std::int16_t& intX)
{
    battle.run([&] { battle.vaporizeBuilding(intX); });
}

void frmBrontix::Explode(platform::PictureBox& pic)
{
    const int player = playerIndexOf(pic);
    battle.run([&] { battle.explode(player); });
}

void frmBrontix::Vaporize(platform::PictureBox& pic)
{
    const int player = playerIndexOf(pic);
    battle.run([&] { battle.vaporize(player); });
}
