// Placeholder for the battle window's wind.
#include "battle/frmBrontix.h"

void frmBrontix::RollRoundWind() {}
void frmBrontix::RollGustWind() {}
void frmBrontix::RedrawWind() {}
void frmBrontix::DrawWind() {}
