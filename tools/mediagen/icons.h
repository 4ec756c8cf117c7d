// The application icon at every size of the desktop's hicolor theme, made from the icon
// art (art/icon.txt) by nearest-neighbour enlargement.
#pragma once

#include "pictures.h"

#include <QImage>

#include <array>

namespace mediagen {

// The sizes in pixels, each written as "<size>x<size>.png".
inline constexpr std::array<int, 9> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon art as an ARGB32 image, pure white (what no layer covers) made transparent.
// Throws ArtError when the art file is broken.
QImage iconArt();

// The art enlarged by the largest whole factor that fits in size x size, every art pixel
// a square block, centred on a transparent canvas (a 16 pixel art leaves a margin of 3 at
// size 22). A size below the art's gives a null image: the icon is never shrunk.
QImage iconAt(const QImage &art, int size);

// Appends one PNG file per size of kIconSizes.
void makeIcons(QList<MediaFile> &icons);

} // namespace mediagen
