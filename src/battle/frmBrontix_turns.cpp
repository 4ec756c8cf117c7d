// Placeholder for the battle window's Afterthrow.
#include "battle/frmBrontix.h"

void frmBrontix::Afterthrow() {}
