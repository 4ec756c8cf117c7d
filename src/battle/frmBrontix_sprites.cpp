// Placeholder for the battle window's MakeTransparent, AlignBanana.
#include "battle/frmBrontix.h"

void frmBrontix::MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY) { (void)pic; (void)StartX; (void)StartY; (void)EndX; (void)EndY; }
void frmBrontix::AlignBanana() {}
bool frmBrontix::isPlayerSprite(const platform::PictureBox& pic) const { (void)pic; return false; }
bool frmBrontix::onRightHalf(int player) const { (void)player; return false; }
