// Placeholder: projectile animation frames and type icons.
#pragma once
#include <QImage>
namespace art {
QImage projectileFrame(int type, int frame);
QImage projectileIcon(int type);
}
