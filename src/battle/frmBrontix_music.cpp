// Placeholder for the battle window's tmrMIDI_Timer, CloseAndLoadMIDI.
#include "battle/frmBrontix.h"

void frmBrontix::tmrMIDI_Timer() {}
void frmBrontix::CloseAndLoadMIDI() {}
