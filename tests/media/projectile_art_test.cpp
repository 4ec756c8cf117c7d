// The projectile frames and icons built into the game: sizes, real pictures on a white
// (transparent) background, four distinct turning frames per type.
#include "battle/projectile_art.h"

#include <gtest/gtest.h>

namespace {

// Opaque white, alpha included. QImage::pixel returns alpha 0xFF for an RGB32 image, so the whole
// value can be compared without masking.
constexpr QRgb kWhite = 0xFFFFFFFFu;

// Counts every pixel that is not exactly white, so even a near-white shade such as 0xFFFEFEFE
// belongs to the figure. A null image has no rows and gives 0.
int figurePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != kWhite;
    return n;
}

// A quarter turn swaps width and height, so a picture that is not square needs two sizes: type 2
// is 11x10 in frames 0 and 2 and 10x11 in frames 1 and 3.
struct FrameCase {
    int type;
    QSize even; // frames 0 and 2
    QSize odd;  // frames 1 and 3
};

TEST(ProjectileArt, FramesHaveTheirSizesAndTurn)
{
    const FrameCase cases[] = {
        {0, {10, 10}, {10, 10}},
        {1, {10, 10}, {10, 10}},
        {2, {11, 10}, {10, 11}},
        {3, {10, 10}, {10, 10}},
    };
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.type);
        QImage frames[4];
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE(f);
            // Frame 0 is stored on the first pass, before any later frame compares its pixel count
            // with it.
            frames[f] = art::projectileFrame(c.type, f);
            ASSERT_FALSE(frames[f].isNull());
            EXPECT_EQ(frames[f].format(), QImage::Format_RGB32);
            EXPECT_EQ(frames[f].size(), f % 2 == 0 ? c.even : c.odd);
            EXPECT_GE(figurePixels(frames[f]), 30);
            // With the check above this bounds the figure from both sides: 30 to 95 pixels of a
            // 10x10 frame, 30 to 105 of the 110 in type 2.
            EXPECT_GE(frames[f].width() * frames[f].height() - figurePixels(frames[f]), 5) << "no transparent edge";
            // Turning keeps the picture: the same number of figure pixels in every frame.
            EXPECT_EQ(figurePixels(frames[f]), figurePixels(frames[0]));
        }
        // Compares all six pairs. A figure that looks the same after a half turn would fail here,
        // as frames 0 and 2 would be equal.
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(frames[a], frames[b]) << "frames " << a << " and " << b << " look the same";
    }
}

TEST(ProjectileArt, TypesLookDifferentAndUseTheirColours)
{
    // The banana is mostly yellow, the war shell red; no two types share frame 0.
    auto count = [](const QImage &image, auto test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != kWhite && test(QColor(image.pixel(x, y)));
        return n;
    };
    const QImage banana = art::projectileFrame(0, 0);
    const QImage war = art::projectileFrame(2, 0);
    // The limit on blue is what separates yellow from pale, whitish shades.
    EXPECT_GT(count(banana, [](QColor c) { return c.red() > 200 && c.green() > 180 && c.blue() < 120; }), 15);
    EXPECT_GT(count(war, [](QColor c) { return c.red() > 150 && c.green() < 60; }), 15);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(art::projectileFrame(a, 0), art::projectileFrame(b, 0));
}

TEST(ProjectileArt, IconsAreTwelveSquareOnWhite)
{
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        const QImage icon = art::projectileIcon(type);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(12, 12));
        EXPECT_EQ(icon.format(), QImage::Format_RGB32);
        EXPECT_GE(figurePixels(icon), 40);
        // 144 is 12 x 12, so a passing icon has 40 to 134 figure pixels.
        const int whites = 144 - figurePixels(icon);
        EXPECT_GE(whites, 10) << "white background";
        // Looking only at lower types compares each pair once; type 0 has nothing to compare.
        for (int other = 0; other < type; ++other)
            EXPECT_NE(icon, art::projectileIcon(other));
    }
}

TEST(ProjectileArt, IndexesOutOfRangeGiveNullImages)
{
    // One step outside each end of the type and frame ranges, with the other index valid, then
    // both far outside.
    const std::pair<int, int> frames[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 4}, {100, 100}};
    for (const auto &[type, frame] : frames) {
        SCOPED_TRACE(testing::Message() << type << "/" << frame);
        EXPECT_TRUE(art::projectileFrame(type, frame).isNull());
    }
    EXPECT_TRUE(art::projectileIcon(-1).isNull());
    EXPECT_TRUE(art::projectileIcon(4).isNull());
}

} // namespace
