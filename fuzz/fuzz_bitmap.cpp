// Fuzzes picture loading: arbitrary bytes as a character bitmap, loaded the ways the game loads one
// (the picture loader, the measuring box of the player screen, the battle's sprite loader with its
// placeholder) and from memory.
#include "fuzz_check.h"

#include "battle/battle_pictures.h"
#include "platform/picturebox.h"
#include "screens/player_scan.h"

#include <QApplication>
#include <QImageReader>
#include <algorithm>

namespace {

// Qt refuses pictures above 128 MB; a lower bound here keeps each run fast, and a header asking
// for more is rejected the same way as one above Qt's own bound.
constexpr int kAllocationLimitMb = 4;
// Qt's raster painter draws nothing beyond this many pixels from the origin (2^23), so a surface
// shows only that much of a wider picture. No bitmap of the game comes near it.
constexpr int kPainterLimit = 1 << 23;

QString picturePath()
{
    return fuzzsupport::scratchFolder() + QStringLiteral("/Fuzzed Brontix.bmp");
}

// The player screen's measuring box: framed, sized to its picture, never shown.
platform::PictureBox& preloadBox()
{
    static platform::PictureBox* box = [] {
        auto* b = new platform::PictureBox;
        b->setBorderWidth(playerscan::kPreloadFrame);
        b->setAutoSize(true);
        return b;
    }();
    return *box;
}

void checkPicture(const QImage& image)
{
    if (image.isNull())
        return;
    FUZZ_CHECK(image.format() == QImage::Format_RGB32);
    FUZZ_CHECK(image.width() > 0 && image.height() > 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = *argc;
    static QApplication app(qtArgc, *argv);
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    fuzzsupport::writeFile(picturePath(), bytes);
    const QImage picture = platform::loadPicture(picturePath());
    checkPicture(picture);
    (void)QImage::fromData(bytes, "BMP").size();

    // Measured as the player screen measures it: the box is the picture plus its frame.
    platform::PictureBox& box = preloadBox();
    const bool loaded = box.loadPictureFile(picturePath());
    FUZZ_CHECK(loaded == !picture.isNull());
    if (loaded) {
        const int frame = 2 * box.borderWidth();
        const QSize measured(box.width() - frame, box.height() - frame);
        // A widget is at most QWIDGETSIZE_MAX wide and high: a bigger picture measures smaller, but
        // still far beyond any accepted size.
        if (picture.width() + frame <= QWIDGETSIZE_MAX && picture.height() + frame <= QWIDGETSIZE_MAX)
            FUZZ_CHECK(measured == picture.size());
        FUZZ_CHECK(playerscan::bitmapSizeAccepted(measured) == playerscan::bitmapSizeAccepted(picture.size()));
        // The box shows the picture's pixels, and nothing outside it.
        const int w = std::min(picture.width(), kPainterLimit), h = std::min(picture.height(), kPainterLimit);
        for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            FUZZ_CHECK(box.point(p.x(), p.y()) == platform::Surface::fromQRgb(picture.pixel(p)));
        FUZZ_CHECK(box.point(picture.width(), picture.height()) == platform::kNoColour);
    }

    // The battle's sprites: the bitmap itself when no bigger than a character's largest, else the
    // placeholder of a sprite's size.
    const QImage sprite = battlepics::pictureOrPlaceholder(picturePath(), battlepics::kSpriteSize);
    FUZZ_CHECK(!sprite.isNull());
    const QSize most = modMain::kMaxBitmapSize;
    const bool fits = !picture.isNull() && picture.width() <= most.width() && picture.height() <= most.height();
    FUZZ_CHECK(sprite.size() == (fits ? picture.size() : battlepics::kSpriteSize));
    // The header's size, read alone, is the size of every bitmap that loads.
    if (!picture.isNull() && bytes.startsWith("BM"))
        FUZZ_CHECK(platform::pictureFileSize(picturePath()) == picture.size());
    return 0;
}
