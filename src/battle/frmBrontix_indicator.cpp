// Placeholder for the battle window's pIndication, tmrPind_Timer.
#include "battle/frmBrontix.h"

void frmBrontix::pIndication() {}
void frmBrontix::tmrPind_Timer() {}
