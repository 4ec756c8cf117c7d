// Writes images as 24-bit uncompressed Windows bitmaps, byte for byte the same on
// every run (fixed header fields, zero row padding).
#pragma once

#include <QByteArray>
#include <QImage>

namespace mediagen {

// The BMP bytes of an image: BITMAPINFOHEADER, 24 bits per pixel, bottom-up rows
// padded to four bytes, 2835 pixels per metre (72 dpi).
QByteArray encodeBmp24(const QImage &image);

} // namespace mediagen
