// Sprite transparency (MakeTransparent: white pixels take the colours behind the sprite) and
// AlignBanana (the projectile into the hand of the player whose turn it is).
#include "battle/frmBrontix.h"

#include "battle/flight_rules.h"
#include "battle/sprite_rules.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

// The rectangle is inclusive: a call over (0, 0, width, height) also reads the column and row just
// outside the picture, which read -1 and are left alone.
void frmBrontix::MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY)
{
    const std::int16_t x0 = num::toInt16(StartX);
    const std::int16_t x1 = num::toInt16(EndX);
    const std::int16_t y0 = num::toInt16(StartY);
    const std::int16_t y1 = num::toInt16(EndY);
    const platform::PictureBox& behind = isPlayerSprite(pic) ? *picBld : *picBg;
    // Each white pixel (x, y) takes the colour behind it at (left + x, top + y), on scan lines.
    pic.fillWhiteFrom(behind, x0, y0, x1, y1, pic.left(), pic.top());
}

void frmBrontix::AlignBanana() { battle.alignBanana(); }

bool frmBrontix::isPlayerSprite(const platform::PictureBox& pic) const { return playerIndexOf(pic) >= 0; }

int frmBrontix::playerIndexOf(const platform::PictureBox& pic) const
{
    for (std::size_t i = 0; i < Player.size(); ++i)
        if (Player[i] == &pic)
            return static_cast<int>(i);
    return -1;
}
