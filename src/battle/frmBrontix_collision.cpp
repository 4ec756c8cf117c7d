// Placeholder for the battle window's tmrCollision_Timer, BuildingCollision.
#include "battle/frmBrontix.h"

void frmBrontix::tmrCollision_Timer() {}
void frmBrontix::BuildingCollision(std::int16_t& intNuke) { (void)intNuke; }
