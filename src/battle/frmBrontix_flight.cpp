// Placeholder for the battle window's tmrMain_Timer, Magnetic.
#include "battle/frmBrontix.h"

void frmBrontix::tmrMain_Timer() {}
void frmBrontix::Magnetic() {}
