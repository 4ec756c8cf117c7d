// Renders the application icon from its pixel art and enlarges it to the theme's sizes.
#include "icons.h"

#include "pixelart.h"

#include <QBuffer>

#include <algorithm>

namespace mediagen {

QImage iconArt()
{
    const ArtSheet sheet = loadArt(QStringLiteral(":/art/icon.txt"));
    // Has to come before front(), which must not be called on an empty list.
    if (sheet.poses.isEmpty())
        throw ArtError("icon.txt has no pose");
    // ARGB32 has room for the alpha written below and lets each row be accessed as QRgb values.
    QImage art = renderPose(sheet, sheet.poses.front()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < art.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(art.scanLine(y));
        for (int x = 0; x < art.width(); ++x) {
            if (row[x] == kTransparent)
                row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return art;
}

QImage iconAt(const QImage &art, int size)
{
    // Integer division rounds down and the tighter side decides: 16 x 16 art gets factor 1 at size
    // 24 and factor 3 at size 48. A result of 0 means the art does not fit.
    const int factor = std::min(size / art.width(), size / art.height());
    if (factor < 1)
        return QImage();
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Half of what the art leaves free; when that is odd, the spare pixel falls on the right, and
    // likewise at the bottom.
    const int left = (size - factor * art.width()) / 2;
    const int top = (size - factor * art.height()) / 2;
    for (int y = 0; y < factor * art.height(); ++y) {
        // Dividing by the factor repeats art rows: with factor 3, icon rows 0 to 2 all read art
        // row 0. The columns below work the same way.
        const auto *from = reinterpret_cast<const QRgb *>(art.constScanLine(y / factor));
        auto *to = reinterpret_cast<QRgb *>(icon.scanLine(top + y)) + left;
        for (int x = 0; x < factor * art.width(); ++x)
            to[x] = from[x / factor];
    }
    return icon;
}

void makeIcons(QList<MediaFile> &icons)
{
    const QImage art = iconArt();
    for (int size : kIconSizes) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        iconAt(art, size).save(&buffer, "PNG");
        icons.append({QStringLiteral("%1x%1.png").arg(size), bytes});
    }
}

} // namespace mediagen
