// Placeholder for the battle window's PlayerCollision.
#include "battle/frmBrontix.h"

void frmBrontix::PlayerCollision(std::int16_t intPlayer) { (void)intPlayer; }
