// Placeholder for the battle window's HitBuilding, VaporizeBuilding, Explode, Vaporize.
#include "battle/frmBrontix.h"

void frmBrontix::HitBuilding() {}
void frmBrontix::VaporizeBuilding(std::int16_t& intX) { (void)intX; }
void frmBrontix::Explode(platform::PictureBox& pic) { (void)pic; }
void frmBrontix::Vaporize(platform::PictureBox& pic) { (void)pic; }
