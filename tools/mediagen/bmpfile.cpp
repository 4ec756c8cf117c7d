// 24-bit BMP encoder of the media pack.
#include "bmpfile.h"

#include <cstdint>

namespace mediagen {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dpi
constexpr int kBitsPerPixel = 24;

// The low byte goes out first because BMP fields are little-endian; shifting instead of copying
// memory keeps the output the same whatever the host's byte order.
void put16(QByteArray &out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray &out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
}

} // namespace

QByteArray encodeBmp24(const QImage &source)
{
    // RGB32 gives one 32-bit QRgb per pixel, which the cast of each scan line in the pixel loop
    // relies on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Rounds the row up to a multiple of four bytes: a width of 5 needs 15 bytes and gets 16,
    // while a width of 4 needs 12 and stays at 12.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * h);

    QByteArray out;
    out.reserve(kFileHeaderBytes + kInfoHeaderBytes + static_cast<int>(pixelBytes));
    out.append("BM");
    // Size of the whole file, headers included: a 2 x 2 image has 8-byte rows, so 14 + 40 + 16 =
    // 70.
    put32(out, kFileHeaderBytes + kInfoHeaderBytes + pixelBytes);
    put32(out, 0); // two reserved words
    put32(out, kFileHeaderBytes + kInfoHeaderBytes);
    put32(out, kInfoHeaderBytes);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h)); // positive: rows stored bottom-up
    put16(out, 1);                             // planes
    put16(out, kBitsPerPixel);
    put32(out, 0); // BI_RGB, no compression
    put32(out, pixelBytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, 0); // colours used
    put32(out, 0); // important colours
    // Starts at the bottom row to match the positive height in the header; counting upwards would
    // show the picture upside down.
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // BMP stores each pixel as blue, green, red.
            out.append(static_cast<char>(qBlue(line[x])));
            out.append(static_cast<char>(qGreen(line[x])));
            out.append(static_cast<char>(qRed(line[x])));
        }
        for (int pad = w * 3; pad < rowBytes; ++pad)
            out.append('\0');
    }
    return out;
}

} // namespace mediagen
