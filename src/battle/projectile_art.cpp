// Placeholder: projectile animation frames and type icons.
#include "battle/projectile_art.h"
namespace art {
QImage projectileFrame(int type, int frame) { (void)type; (void)frame; return {}; }
QImage projectileIcon(int type) { (void)type; return {}; }
}
