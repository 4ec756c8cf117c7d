// Placeholder for the battle window's EndGame.
#include "battle/frmBrontix.h"

void frmBrontix::EndGame() {}
