// Placeholder for the battle window's tmrTrap_Timer.
#include "battle/frmBrontix.h"

void frmBrontix::tmrTrap_Timer() {}
