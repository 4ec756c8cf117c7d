// The application icons in packaging/icons: the 16 pixel art, and every larger size that
// art enlarged by a whole factor (each art pixel one square block), centred on a clear
// canvas, so that the pixel art stays crisp at every size.
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

QImage committedIcon(int size)
{
    const QImage icon(QStringLiteral(BRONTIX_SOURCE_DIR "/packaging/icons/%1x%1.png").arg(size), "PNG");
    return icon.convertToFormat(QImage::Format_ARGB32);
}

TEST(IconArt, IsOpaqueOrClearPixelArtWithAFigureThatFillsMostOfIt)
{
    const QImage art = committedIcon(16);
    ASSERT_EQ(art.size(), QSize(16, 16));
    int opaque = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = art.pixel(x, y);
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255) << "half transparent";
            EXPECT_NE(pixel, qRgb(255, 255, 255)) << "the sprites' transparent white left opaque";
            if (qAlpha(pixel) == 255) {
                ++opaque;
                colours.insert(pixel);
            }
        }
    EXPECT_GE(opaque, 16 * 16 * 2 / 3);
    EXPECT_LT(opaque, 16 * 16);
    EXPECT_GE(colours.size(), 6u);
    EXPECT_EQ(qAlpha(art.pixel(7, 0)), 0) << "the sky between the horns";
}

struct Enlargement {
    int size;
    int factor; // pixels per art pixel
    int margin; // clear pixels on every side
};

void PrintTo(const Enlargement &e, std::ostream *os)
{
    *os << e.size << " px: " << e.factor << "x, margin " << e.margin;
}

class Icon : public testing::TestWithParam<Enlargement> {};

TEST_P(Icon, IsTheArtEnlargedByAWholeFactorAndCentred)
{
    const Enlargement e = GetParam();
    const QImage art = committedIcon(16);
    const QImage icon = committedIcon(e.size);
    ASSERT_EQ(icon.size(), QSize(e.size, e.size));
    ASSERT_EQ(2 * e.margin + 16 * e.factor, e.size);
    int wrong = 0;
    for (int y = 0; y < e.size; ++y)
        for (int x = 0; x < e.size; ++x) {
            const int ax = x - e.margin, ay = y - e.margin;
            const bool inside = ax >= 0 && ay >= 0 && ax < 16 * e.factor && ay < 16 * e.factor;
            const QRgb expected = inside ? art.pixel(ax / e.factor, ay / e.factor) : qRgba(0, 0, 0, 0);
            const QRgb pixel = icon.pixel(x, y);
            // Clear pixels may carry any colour; the theme draws none of them.
            wrong += qAlpha(expected) == 0 ? qAlpha(pixel) != 0 : pixel != expected;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Hicolor, Icon,
                         testing::Values(Enlargement{16, 1, 0}, Enlargement{22, 1, 3}, Enlargement{24, 1, 4},
                                         Enlargement{32, 2, 0}, Enlargement{48, 3, 0}, Enlargement{64, 4, 0},
                                         Enlargement{128, 8, 0}, Enlargement{256, 16, 0},
                                         Enlargement{512, 32, 0}),
                         [](const testing::TestParamInfo<Enlargement> &info) {
                             return "Size" + std::to_string(info.param.size);
                         });

} // namespace
