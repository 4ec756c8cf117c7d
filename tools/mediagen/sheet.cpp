// The contact sheet: every picture of the pack and of the game's projectiles on the two
// backgrounds it meets in play, a day sky and a building with lit windows.
#include "sheet.h"

#include "pixelart.h"

#include "../../src/battle/projectile_art.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace mediagen {

namespace {

constexpr int kScale = 4;          // nearest neighbour, so single pixels stay readable
constexpr int kPad = 4;            // sheet pixels (before scaling) around a picture in its tile
constexpr int kGap = 2;            // between tiles
constexpr QRgb kBorder = 0xFF282830;
constexpr int kPoses = 3;          // standing, throwing right, throwing left
constexpr int kProjectileTypes = 4;
constexpr int kProjectileFrames = 4;
constexpr int kProjectileTile = 11 + 2 * 3; // the largest frame (11) and a 3-pixel margin

// The day sky of a battle, top to bottom (the game's gradient colours).
constexpr QRgb kSkyTop = 0xFF033D9B;    // 3, 61, 155
constexpr QRgb kSkyBottom = 0xFF50A7FE; // 80, 167, 254
// A building by day and its lit windows: 5 x 10 pixels every 12 across and 18 down.
constexpr QRgb kBuilding = 0xFF969696;  // grey 150
constexpr QRgb kWindowLit = 0xFFE5F4B6; // 229, 244, 182
constexpr int kWindowWidth = 5, kWindowHeight = 10, kWindowStepX = 12, kWindowStepY = 18;

enum class Backdrop { Sky, Building };

int mix(int a, int b, double k) { return static_cast<int>(std::lround(a + (b - a) * k)); }

void fillTile(QImage &sheet, const QRect &tile, Backdrop backdrop)
{
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        const double k = tile.height() > 1 ? static_cast<double>(y - tile.top()) / (tile.height() - 1) : 0.0;
        for (int x = tile.left(); x <= tile.right(); ++x) {
            QRgb c = qRgb(mix(qRed(kSkyTop), qRed(kSkyBottom), k), mix(qGreen(kSkyTop), qGreen(kSkyBottom), k),
                          mix(qBlue(kSkyTop), qBlue(kSkyBottom), k));
            if (backdrop == Backdrop::Building) {
                const int dx = (x - tile.left() + 2) % kWindowStepX, dy = (y - tile.top() + 2) % kWindowStepY;
                c = dx < kWindowWidth && dy < kWindowHeight ? kWindowLit : kBuilding;
            }
            sheet.setPixel(x, y, c);
        }
    }
}

// Draws a picture centred in the tile, its pure white left out (the game's transparency).
void drawSprite(QImage &sheet, const QRect &tile, const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int left = tile.left() + (tile.width() - rgb.width()) / 2;
    const int top = tile.top() + (tile.height() - rgb.height()) / 2;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != kTransparent)
                sheet.setPixel(left + x, top + y, rgb.pixel(x, y));
}

// The picture twice, on the sky and on the building, from (x, y); returns the x after them.
int drawPair(QImage &sheet, int x, int y, QSize tile, const QImage &picture)
{
    for (Backdrop backdrop : {Backdrop::Sky, Backdrop::Building}) {
        const QRect r(QPoint(x, y), tile);
        fillTile(sheet, r, backdrop);
        drawSprite(sheet, r, picture);
        x += tile.width() + kGap;
    }
    return x;
}

QImage decode(const MediaFile &file)
{
    QImage image;
    if (!image.loadFromData(file.bytes, "BMP"))
        throw ArtError(QStringLiteral("%1: cannot decode it for the contact sheet").arg(file.path).toStdString());
    return image;
}

} // namespace

QImage contactSheet(const QList<MediaFile> &pack)
{
    QList<QImage> poses;
    QImage marker;
    QSize largest(0, 0);
    for (const MediaFile &file : pack) {
        if (file.path.startsWith(QLatin1String("characters/"))) {
            poses.append(decode(file));
            largest = largest.expandedTo(poses.last().size());
        } else if (file.path == QLatin1String("pIndication.bmp")) {
            marker = decode(file);
        }
    }
    const QSize poseTile = largest + QSize(2 * kPad, 2 * kPad);
    const QSize smallTile(kProjectileTile, kProjectileTile);
    const QSize markerTile = marker.size() + QSize(2 * kPad, 2 * kPad);
    const int rows = static_cast<int>(poses.size()) / kPoses;
    const int leftWidth = kPoses * 2 * (poseTile.width() + kGap);
    const int rightWidth = (kProjectileFrames + 1) * 2 * (smallTile.width() + kGap);
    const int height = std::max(rows * (poseTile.height() + kGap),
                                kProjectileTypes * (smallTile.height() + kGap) + markerTile.height() + kGap);
    QImage sheet(kGap + leftWidth + kGap + rightWidth, kGap + height, QImage::Format_RGB32);
    sheet.fill(kBorder);

    // Left: a row per character, its three poses on both backdrops.
    for (int row = 0; row < rows; ++row) {
        int x = kGap;
        const int y = kGap + row * (poseTile.height() + kGap);
        for (int p = 0; p < kPoses; ++p)
            x = drawPair(sheet, x, y, poseTile, poses[row * kPoses + p]);
    }
    // Right: a row per projectile type (its four frames, then its icon), then the marker.
    const int right = kGap + leftWidth + kGap;
    for (int type = 0; type < kProjectileTypes; ++type) {
        int x = right;
        const int y = kGap + type * (smallTile.height() + kGap);
        for (int frame = 0; frame < kProjectileFrames; ++frame)
            x = drawPair(sheet, x, y, smallTile, art::projectileFrame(type, frame));
        drawPair(sheet, x, y, smallTile, art::projectileIcon(type));
    }
    if (!marker.isNull())
        drawPair(sheet, right, kGap + kProjectileTypes * (smallTile.height() + kGap), markerTile, marker);
    return sheet.scaled(sheet.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace mediagen
