// Placeholder for the battle window's Points, ShowPoints.
#include "battle/frmBrontix.h"

void frmBrontix::Points() {}
void frmBrontix::ShowPoints(std::int16_t intPoints) { (void)intPoints; }
