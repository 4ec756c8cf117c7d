// Placeholder for the battle window's DrawBuildings.
#include "battle/frmBrontix.h"

void frmBrontix::DrawBuildings() {}
