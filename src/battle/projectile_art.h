// Projectile animation frames and type icons, drawn from the pixel rows in
// projectile_art.cpp.
#pragma once

#include <QImage>

namespace art {

// type: 0 banana, 1 nuke, 2 war, 3 magnetic; frame 0..3 (the projectile turning as it flies,
// a quarter turn clockwise per frame).
// Banana, nuke and magnetic frames are 10 x 10; war frames 11 x 10 (frames 0 and 2) or
// 10 x 11 (frames 1 and 3).
// Pure white (255,255,255) is transparent. Returns a null QImage for an index out of range.
// Format QImage::Format_RGB32.
QImage projectileFrame(int type, int frame);

// The 12 x 12 icon of a type for the projectile choice buttons (white background), or a
// null QImage for a type out of range. Format QImage::Format_RGB32.
QImage projectileIcon(int type);

} // namespace art
