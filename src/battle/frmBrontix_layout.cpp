// Placeholder for the battle window's layout.
#include "battle/frmBrontix.h"

void frmBrontix::buildLayout() {}
