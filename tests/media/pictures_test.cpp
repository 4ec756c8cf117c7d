// The character bitmaps and the turn marker: 24-bit BMPs of the right sizes whose white
// (transparent) pixels all lie outside the figure, with real figures in distinct poses.
#include "media_files.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

using namespace mediatest;

constexpr int kMinWidth = 26, kMaxWidth = 76, kMinHeight = 31, kMaxHeight = 146;
constexpr int kMinFigurePixels = 300;
constexpr int kDarkShade = 70; // HSV value below which a colour counts as an outline

struct Figure {
    int pixels = 0;
    double meanX = 0;      // of the figure pixels in the upper third
    bool onGround = false; // some figure pixel on the bottom row
    int left = 0, right = 0;
};

Figure measure(const QImage &image)
{
    Figure f;
    f.left = image.width();
    f.right = -1;
    double sumX = 0;
    int upper = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kWhite)
                continue;
            ++f.pixels;
            f.left = std::min(f.left, x);
            f.right = std::max(f.right, x);
            f.onGround = f.onGround || y == image.height() - 1;
            if (y < image.height() / 3) {
                sumX += x;
                ++upper;
            }
        }
    }
    f.meanX = upper > 0 ? sumX / upper : 0;
    return f;
}

Bitmap load(const QString &path)
{
    QString why;
    const auto bmp = parseBmp(readMedia(path), &why);
    if (!bmp) {
        ADD_FAILURE() << path.toStdString() << ": " << why.toStdString();
        return {};
    }
    return *bmp;
}

class Character : public testing::TestWithParam<const char *> {};

TEST_P(Character, ThreePosesAreEqualSized24BitBitmapsOfARealFigure)
{
    const QString name = QString::fromUtf8(GetParam());
    const std::array<Bitmap, 3> poses{load(QStringLiteral("characters/%1.bmp").arg(name)),
                                      load(QStringLiteral("characters/%1.bmp").arg(name + QLatin1Char('1'))),
                                      load(QStringLiteral("characters/%1.bmp").arg(name + QLatin1Char('2')))};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const QImage &image = poses[static_cast<std::size_t>(p)].image;
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(poses[static_cast<std::size_t>(p)].bitsPerPixel, 24);
        EXPECT_EQ(poses[static_cast<std::size_t>(p)].compression, 0);
        EXPECT_EQ(image.size(), poses[0].image.size());
        EXPECT_GE(image.width(), kMinWidth);
        EXPECT_LE(image.width(), kMaxWidth);
        EXPECT_GE(image.height(), kMinHeight);
        EXPECT_LE(image.height(), kMaxHeight);
        EXPECT_EQ(enclosedWhitePixels(image), 0) << "white pixels inside the figure would turn transparent";
        const Figure f = measure(image);
        EXPECT_GE(f.pixels, kMinFigurePixels);
        EXPECT_TRUE(f.onGround) << "the feet must stand on the bottom row";
        // Roughly centred: the figure's middle within a sixth of the width of the centre.
        EXPECT_NEAR((f.left + f.right) / 2.0, (image.width() - 1) / 2.0, image.width() / 6.0);
    }
    EXPECT_NE(poses[0].image, poses[1].image);
    EXPECT_NE(poses[1].image, poses[2].image);
    // Pose 1 throws to the right, pose 2 to the left: the raised arm pulls the upper part
    // of the figure to that side.
    EXPECT_GT(measure(poses[1].image).meanX, measure(poses[0].image).meanX);
    EXPECT_LT(measure(poses[2].image).meanX, measure(poses[0].image).meanX);
}

INSTANTIATE_TEST_SUITE_P(Pack, Character,
                         testing::Values("Classic Brontix", "Rapper Brontix", "Robo Brontix", "Sorcerer Brontix",
                                         "Space Brontix", "Suit Brontix", "Vexor", "Tobrunk"));

TEST(Characters, EachOneHasColoursOfItsOwn)
{
    // Told apart at a glance: no two characters share their most used figure colour
    // (outlines and other near-black shades left aside, as several share those).
    const char *names[] = {"Classic Brontix", "Rapper Brontix", "Robo Brontix", "Sorcerer Brontix",
                           "Space Brontix", "Suit Brontix", "Vexor", "Tobrunk"};
    std::set<QRgb> dominant;
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const QImage image = load(QStringLiteral("characters/%1.bmp").arg(QLatin1String(name))).image;
        ASSERT_FALSE(image.isNull());
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kWhite && QColor(image.pixel(x, y)).value() >= kDarkShade)
                    ++counts[image.pixel(x, y)];
        const auto top = std::max_element(counts.begin(), counts.end(),
                                          [](const auto &a, const auto &b) { return a.second < b.second; });
        EXPECT_TRUE(dominant.insert(top->first).second) << "shares its main colour";
    }
}

TEST(TurnMarker, IsABrightArrowWithADarkOutlineOnWhite)
{
    const Bitmap marker = load(QStringLiteral("pIndication.bmp"));
    const QImage &image = marker.image;
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(marker.bitsPerPixel, 24);
    EXPECT_GE(image.width(), 20);
    EXPECT_LE(image.width(), 30);
    EXPECT_GE(image.height(), 20);
    EXPECT_LE(image.height(), 30);
    EXPECT_EQ(image.pixel(0, image.height() - 1), kWhite) << "white around the arrow";
    EXPECT_EQ(enclosedWhitePixels(image), 0);
    int bright = 0, dark = 0;
    int topWidth = 0, lowWidth = 0; // figure width in the top and bottom quarters
    for (int y = 0; y < image.height(); ++y) {
        int rowWidth = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (image.pixel(x, y) == kWhite)
                continue;
            ++rowWidth;
            bright += c.value() > 200 && c.saturation() > 150;
            dark += c.value() < 80;
        }
        if (y < image.height() / 4)
            topWidth = std::max(topWidth, rowWidth);
        if (y >= image.height() * 3 / 4)
            lowWidth = std::max(lowWidth, rowWidth);
    }
    EXPECT_GE(bright, 100) << "a bright fill that shows against blue and purple skies";
    EXPECT_GE(dark, 40) << "a dark outline";
    // Pointing down: the head of the arrow is at the bottom, so the widest row is there,
    // and the tip narrows to a few pixels.
    int widest = 0, widestRow = 0;
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != kWhite;
        if (n > widest) {
            widest = n;
            widestRow = y;
        }
    }
    EXPECT_GT(widestRow, image.height() / 3);
    EXPECT_LT(topWidth, widest);
    EXPECT_LT(lowWidth, widest);
}

} // namespace
