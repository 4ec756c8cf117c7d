// Pixel surfaces and image sprites: reads outside, lines without their end point, midpoint discs,
// erasing back to the picture, surfaces as pictures, auto-size, text and white transparency.
#include "support/fixture.h"

#include "platform/picturebox.h"
#include "platform/system.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <set>
#include <utility>

namespace {

using platform::PictureBox;
using platform::rgb;

constexpr std::int32_t kBlack = rgb(0, 0, 0);
constexpr std::int32_t kRed = rgb(255, 0, 0);
constexpr std::int32_t kBlue = rgb(0, 0, 255);
constexpr std::int32_t kGreen = rgb(0, 255, 0);

class PictureBoxTest : public testsupport::BrontixTest {
protected:
    // The surface lives in a window of its own, which the fixture destroys with every window.
    void SetUp() override
    {
        BrontixTest::SetUp();
        pic = new PictureBox(new QWidget);
    }
    // A black surface of w x h pixels.
    void makeSurface(int w, int h)
    {
        pic->resize(w, h);
        pic->setBackColor(kBlack);
    }
    // The pixels of the surface that are not black.
    std::set<std::pair<int, int>> drawn() const
    {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < pic->scaleHeight(); ++y)
            for (int x = 0; x < pic->scaleWidth(); ++x)
                if (pic->point(x, y) != kBlack)
                    out.insert({x, y});
        return out;
    }
    PictureBox* pic = nullptr;
};

QImage solidImage(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(Colours, AreRedPlusGreenTimes256PlusBlueTimes65536)
{
    EXPECT_EQ(rgb(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(platform::kWhite, 16777215);
    EXPECT_EQ(platform::redOf(rgb(10, 20, 30)), 10);
    EXPECT_EQ(platform::greenOf(rgb(10, 20, 30)), 20);
    EXPECT_EQ(platform::blueOf(rgb(10, 20, 30)), 30);
}

TEST_F(PictureBoxTest, PointOutsideReadsMinusOneAndPsetRoundTrips)
{
    makeSurface(10, 8);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {10, 0}, {0, 8}, {10, 8}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(pic->point(x, y), platform::kNoColour);
        pic->pset(x, y, kRed); // ignored outside
    }
    EXPECT_TRUE(drawn().empty());
    const std::int32_t odd = rgb(1, 128, 254);
    pic->pset(9, 7, odd);
    pic->pset(0, 0, platform::kWhite);
    EXPECT_EQ(pic->point(9, 7), odd);
    EXPECT_EQ(pic->point(0, 0), platform::kWhite);
    EXPECT_EQ(pic->image().pixel(9, 7), qRgb(1, 128, 254));
}

TEST_F(PictureBoxTest, LineLeavesOutItsEndPoint)
{
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    } cases[] = {
        {"rightward", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"leftward", 6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {"downward", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
        {"upward", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
        {"diagonal", 1, 1, 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}}, // y = x / 3 rounded
        {"steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
        {"a point to itself", 3, 3, 3, 3, {}},
        {"one step", 3, 3, 4, 3, {{3, 3}}},
        {"clipped at the left", -3, 2, 2, 2, {{0, 2}, {1, 2}}},
        {"clipped at the bottom", 7, 6, 7, 12, {{7, 6}, {7, 7}}},
        {"wholly outside", -5, -5, -1, -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeSurface(8, 8);
        pic->line(c.x1, c.y1, c.x2, c.y2, kRed);
        EXPECT_EQ(drawn(), c.pixels);
    }
}

TEST_F(PictureBoxTest, FullWidthLineCoversEveryColumnButTheEnd)
{
    makeSurface(722, 3);
    pic->line(0, 1, 722, 1, kBlue); // one past the last column: the whole row
    for (int x = 0; x < 722; ++x)
        ASSERT_EQ(pic->point(x, 1), kBlue) << x;
    EXPECT_EQ(pic->point(0, 0), kBlack);
    EXPECT_EQ(pic->point(0, 2), kBlack);
}

TEST(DiscHalfWidth, RowsOfTheMidpointDisc)
{
    // Radius 8: rows where dx^2 + dy^2 <= 72 (i.e. < 8.5^2).
    const int expected8[] = {8, 8, 8, 7, 7, 6, 6, 4, 2}; // dy = 0 .. 8
    for (int dy = 0; dy <= 8; ++dy) {
        SCOPED_TRACE(dy);
        EXPECT_EQ(platform::discHalfWidth(8, dy), expected8[dy]);
        EXPECT_EQ(platform::discHalfWidth(8, -dy), expected8[dy]);
    }
    EXPECT_EQ(platform::discHalfWidth(8, 9), -1);
    EXPECT_EQ(platform::discHalfWidth(1, 0), 1);
    EXPECT_EQ(platform::discHalfWidth(1, 1), 1); // 1 + 1 = 2 < 2.25: the 3 x 3 square
    EXPECT_EQ(platform::discHalfWidth(0, 0), 0);
    EXPECT_EQ(platform::discHalfWidth(0, 1), -1);
    EXPECT_EQ(platform::discHalfWidth(-1, 0), -1);
}

TEST_F(PictureBoxTest, SolidCircleOfRadiusEightFillsTheDiscAndRingsIt)
{
    makeSurface(40, 40);
    pic->setFillStyle(platform::FillStyle::Solid);
    pic->setFillColor(kBlue);
    pic->circle(20, 20, 8, kRed);
    // Row cy: cx - 8 .. cx + 8 inside, the two ends on the ring.
    EXPECT_EQ(pic->point(11, 20), kBlack);
    EXPECT_EQ(pic->point(12, 20), kRed);
    EXPECT_EQ(pic->point(13, 20), kBlue);
    EXPECT_EQ(pic->point(27, 20), kBlue);
    EXPECT_EQ(pic->point(28, 20), kRed);
    EXPECT_EQ(pic->point(29, 20), kBlack);
    // Top row dy = -8: columns 18 .. 22, all ring.
    EXPECT_EQ(pic->point(17, 12), kBlack);
    for (int x = 18; x <= 22; ++x)
        EXPECT_EQ(pic->point(x, 12), kRed) << x;
    EXPECT_EQ(pic->point(23, 12), kBlack);
    EXPECT_EQ(pic->point(20, 11), kBlack);
    // Diagonal: (6, 6) is in (72 <= 72), (7, 6) is not; (5, 5) lies inside the radius-7 disc too.
    EXPECT_EQ(pic->point(26, 26), kRed);
    EXPECT_EQ(pic->point(27, 26), kBlack);
    EXPECT_EQ(pic->point(25, 25), kBlue);
    EXPECT_EQ(pic->point(20, 20), kBlue);
    // The whole disc: the sum over rows of 2 * halfWidth + 1.
    EXPECT_EQ(drawn().size(), 17u + 2 * (17 + 17 + 15 + 15 + 13 + 13 + 9 + 5));
}

TEST_F(PictureBoxTest, TransparentCircleDrawsOnlyTheRing)
{
    makeSurface(20, 20);
    pic->setFillStyle(platform::FillStyle::Transparent);
    pic->setFillColor(kBlue);
    pic->circle(10, 10, 3, kRed);
    // Radius 3 (dx^2 + dy^2 <= 12) less radius 2 (<= 6): outer half widths 3, 3, 2, 1 and inner
    // 2, 2, 1, none for |dy| = 0 .. 3.
    const std::set<std::pair<int, int>> ring = {
        {7, 10}, {13, 10}, {7, 9}, {13, 9}, {7, 11}, {13, 11}, {8, 8}, {12, 8}, {8, 12}, {12, 12},
        {9, 7}, {10, 7}, {11, 7}, {9, 13}, {10, 13}, {11, 13}};
    EXPECT_EQ(drawn(), ring);
}

TEST_F(PictureBoxTest, CircleAtTheEdgeIsClipped)
{
    makeSurface(10, 10);
    pic->setFillStyle(platform::FillStyle::Solid);
    pic->setFillColor(kBlue);
    pic->circle(0, 0, 8, kRed);
    EXPECT_EQ(pic->point(0, 0), kBlue);
    EXPECT_EQ(pic->point(8, 0), kRed);
    EXPECT_EQ(pic->point(9, 0), kBlack);
    EXPECT_EQ(pic->point(-1, 0), platform::kNoColour);
}

TEST_F(PictureBoxTest, ClsErasesTheDrawingAndShowsThePictureAgain)
{
    makeSurface(6, 4);
    QImage picture = solidImage(4, 3, qRgb(0, 255, 0));
    pic->setPicture(picture);
    EXPECT_EQ(pic->point(3, 2), kGreen);
    EXPECT_EQ(pic->point(4, 2), kBlack); // beyond the picture: back colour
    pic->pset(1, 1, kRed);
    pic->pset(5, 3, kRed);
    pic->currentX = 3;
    pic->currentY = 2;
    pic->cls();
    EXPECT_EQ(pic->point(1, 1), kGreen);
    EXPECT_EQ(pic->point(5, 3), kBlack);
    EXPECT_EQ(pic->currentX, 0);
    EXPECT_EQ(pic->currentY, 0);
    pic->pset(1, 1, kRed);
    pic->setBackColor(kBlue); // erases too: the picture over the new colour
    EXPECT_EQ(pic->point(1, 1), kGreen);
    EXPECT_EQ(pic->point(5, 3), kBlue);
    pic->setPicture(QImage()); // no picture: the back colour everywhere
    EXPECT_EQ(pic->point(1, 1), kBlue);
}

TEST_F(PictureBoxTest, OneSurfacesImageBecomesAnothersPicture)
{
    makeSurface(5, 5);
    pic->pset(2, 2, kRed);
    PictureBox other;
    other.resize(5, 5);
    other.setPicture(pic->image());
    EXPECT_EQ(other.point(2, 2), kRed);
    // Drawing on either afterwards leaves the other as it was.
    pic->pset(3, 3, kBlue);
    other.pset(1, 1, kGreen);
    EXPECT_EQ(other.point(3, 3), kBlack);
    EXPECT_EQ(pic->point(1, 1), kBlack);
    other.cls();
    EXPECT_EQ(other.point(2, 2), kRed);
}

TEST_F(PictureBoxTest, CopiesOfTheImageAreSnapshots)
{
    makeSurface(4, 4);
    const QImage before = pic->image();
    pic->pset(1, 1, kRed);
    pic->line(0, 2, 4, 2, kRed);
    EXPECT_EQ(before.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(before.pixel(0, 2), qRgb(0, 0, 0));
    EXPECT_EQ(pic->point(1, 1), kRed);

    // Erasing and new pictures build the surface anew; a copy taken before keeps its pixels, and
    // a surface's own image as its picture keeps what was drawn.
    const QImage drawn = pic->image();
    pic->setBackColor(kBlue);
    pic->cls();
    EXPECT_EQ(drawn.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.pixel(3, 3), qRgb(0, 0, 0));
    pic->setPicture(drawn);
    pic->pset(3, 3, kGreen);
    pic->setPicture(pic->image());
    EXPECT_EQ(drawn.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(pic->point(3, 3), kGreen);
    EXPECT_EQ(pic->point(1, 1), kRed);
    pic->pset(1, 1, kBlue);
    pic->cls();
    EXPECT_EQ(pic->point(1, 1), kRed);
}

TEST_F(PictureBoxTest, AutoSizeTakesThePicturesSizePlusTheBorder)
{
    pic->resize(100, 100);
    pic->setAutoSize(true);
    pic->setPicture(solidImage(35, 45, qRgb(9, 9, 9)));
    EXPECT_EQ(pic->size(), QSize(35, 45));
    EXPECT_EQ(pic->scaleWidth(), 35);
    EXPECT_EQ(pic->scaleHeight(), 45);
    pic->setBorderWidth(2);
    EXPECT_EQ(pic->size(), QSize(39, 49));
    EXPECT_EQ(pic->scaleWidth(), 35);
    EXPECT_EQ(pic->point(34, 44), rgb(9, 9, 9));
}

TEST_F(PictureBoxTest, HiddenSurfaceFollowsItsSizeAndKeepsItsDrawing)
{
    QWidget parent; // never shown: resizing sends no resize event
    auto* p = new PictureBox(&parent);
    p->setGeometry(0, 0, 10, 10);
    p->setBackColor(kBlack);
    p->pset(2, 3, kRed);
    p->resize(20, 6);
    EXPECT_EQ(p->scaleWidth(), 20);
    EXPECT_EQ(p->scaleHeight(), 6);
    EXPECT_EQ(p->point(2, 3), kRed);
    EXPECT_EQ(p->point(15, 5), kBlack);
    EXPECT_EQ(p->point(2, 6), platform::kNoColour);
}

TEST_F(PictureBoxTest, LoadsBmpAndGifPictures)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("p.bmp"));
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(2, 1, qRgb(255, 255, 255));
    ASSERT_TRUE(image.save(bmp));
    makeSurface(10, 10);
    pic->setAutoSize(true);
    ASSERT_TRUE(pic->loadPictureFile(bmp));
    EXPECT_EQ(pic->size(), QSize(3, 2));
    EXPECT_EQ(pic->point(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(pic->point(2, 1), platform::kWhite);

    // A 1 x 1 GIF whose one pixel is the first palette entry, pure red.
    const QString gif = dir.filePath(QStringLiteral("p.gif"));
    QFile f(gif);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b"));
    f.close();
    const QImage loaded = platform::loadPicture(gif);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(PictureBoxTest, LoadPictureFileReportsFailureAndKeepsNoPicture)
{
    makeSurface(4, 4);
    EXPECT_FALSE(pic->loadPictureFile(QStringLiteral("/nonexistent/nothing.bmp")));
    EXPECT_TRUE(pic->picture().isNull());
    EXPECT_EQ(pic->point(0, 0), kBlack);
}

TEST_F(PictureBoxTest, PrintMovesToTheNextLineAndMeasuresText)
{
    makeSurface(200, 60);
    pic->setTextFont(platform::tahoma(8.25));
    pic->setForeColor(platform::kWhite);
    const int h = pic->textHeight(QStringLiteral("Brontix"));
    EXPECT_GT(h, 8);
    EXPECT_LT(h, 30);
    EXPECT_GT(pic->textWidth(QStringLiteral("WWWW")), pic->textWidth(QStringLiteral("iiii")));
    EXPECT_EQ(pic->textWidth(QString()), 0);
    pic->currentX = 5;
    pic->print(QStringLiteral("Brontix"));
    EXPECT_EQ(pic->currentX, 0);
    EXPECT_EQ(pic->currentY, h);
    // The text landed in the first line, right of x = 5, not below it.
    int lit = 0;
    for (auto [x, y] : drawn()) {
        EXPECT_GE(x, 5);
        EXPECT_LT(y, h);
        ++lit;
    }
    EXPECT_GT(lit, 20);
}

TEST_F(PictureBoxTest, CopyFromClipsAtBothSurfaces)
{
    PictureBox src;
    src.resize(4, 4);
    src.setBackColor(kBlue);
    src.pset(0, 0, kRed);
    makeSurface(5, 5);
    pic->copyFrom(src, 0, 0, 4, 4, 3, -1); // only columns 0..1 of rows 1..3 land, at (3..4, 0..2)
    EXPECT_EQ(drawn(), (std::set<std::pair<int, int>>{{3, 0}, {4, 0}, {3, 1}, {4, 1}, {3, 2}, {4, 2}}));
    EXPECT_EQ(pic->point(3, 0), kBlue); // src (0, 1): the red pixel at (0, 0) was clipped away
}

TEST_F(PictureBoxTest, SpriteMakesOnlyPureWhiteTransparent)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(255, 255, 254));
    picture.setPixel(2, 0, qRgb(10, 20, 30));
    platform::ImageSprite sprite;
    sprite.setPicture(picture);
    EXPECT_EQ(sprite.size(), QSize(3, 1));
    EXPECT_TRUE(sprite.testAttribute(Qt::WA_TransparentForMouseEvents));

    // Painted over red, the white pixel shows the red behind; the others show themselves.
    QImage canvas(3, 1, QImage::Format_RGB32);
    canvas.fill(qRgb(255, 0, 0));
    sprite.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 0), qRgb(255, 255, 254));
    EXPECT_EQ(canvas.pixel(2, 0), qRgb(10, 20, 30));
    EXPECT_EQ(sprite.picture().pixel(0, 0), qRgb(255, 255, 255)); // the picture itself is kept
}

// What a sprite shows at pixel (0, 0) when painted over red.
QRgb shownAtOrigin(platform::ImageSprite& sprite)
{
    QImage canvas(sprite.size(), QImage::Format_RGB32);
    canvas.fill(qRgb(255, 0, 0));
    sprite.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return canvas.pixel(0, 0);
}

TEST_F(PictureBoxTest, SpriteShowsEachFrameAsItIsNow)
{
    // Frames switched back and forth, and a frame whose pixels changed after it was first shown:
    // the sprite always shows the picture as it is when set.
    QImage blue = solidImage(2, 2, qRgb(0, 0, 255));
    const QImage white = solidImage(3, 2, qRgb(255, 255, 255));
    platform::ImageSprite sprite;
    sprite.setPicture(blue);
    EXPECT_EQ(shownAtOrigin(sprite), qRgb(0, 0, 255));
    sprite.setPicture(white);
    EXPECT_EQ(sprite.size(), QSize(3, 2));
    EXPECT_EQ(shownAtOrigin(sprite), qRgb(255, 0, 0)); // all transparent
    sprite.setPicture(blue);
    EXPECT_EQ(sprite.size(), QSize(2, 2));
    EXPECT_EQ(shownAtOrigin(sprite), qRgb(0, 0, 255));

    blue.setPixel(0, 0, qRgb(255, 255, 255)); // drawn on since: now transparent there
    sprite.setPicture(blue);
    EXPECT_EQ(shownAtOrigin(sprite), qRgb(255, 0, 0));
    sprite.setPicture(QImage());
    EXPECT_TRUE(sprite.picture().isNull());
}

TEST_F(PictureBoxTest, WhitePixelsTakeTheColoursOfAnotherSurface)
{
    // A 4 x 3 surface: white but for one near-white and one black pixel, over a source whose pixel
    // (x, y) has red x and green y.
    PictureBox src;
    src.resize(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            src.pset(x, y, rgb(x, y, 7));
    struct Case {
        const char* name;
        int x0, y0, x1, y1, dx, dy;
        std::set<std::pair<int, int>> filled; // the pixels that took a colour
    };
    const Case cases[] = {
        {"whole surface and the column and row past it", 0, 0, 4, 3, 2, 1,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"source ends inside the surface", 0, 0, 3, 2, 3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}},
        {"negative offsets clip at the source's top left", -5, -5, 9, 9, -2, -1, {{2, 1}, {3, 1}, {2, 2}}},
        {"rectangle beside the surface", 5, 0, 9, 2, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeSurface(4, 3);
        pic->setBackColor(platform::kWhite);
        pic->pset(1, 1, rgb(255, 255, 254));
        pic->pset(3, 2, kBlack);
        pic->fillWhiteFrom(src, c.x0, c.y0, c.x1, c.y1, c.dx, c.dy);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                std::int32_t expected = platform::kWhite;
                if (c.filled.count({x, y}))
                    expected = rgb(x + c.dx, y + c.dy, 7);
                else if (x == 1 && y == 1)
                    expected = rgb(255, 255, 254);
                else if (x == 3 && y == 2)
                    expected = kBlack;
                EXPECT_EQ(pic->point(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST_F(PictureBoxTest, WhitePixelsTakingColoursFromTheirOwnSurfaceReadItAsItWas)
{
    // Shifted by one column: each white pixel takes its right neighbour's colour from before the
    // call, so a run of white does not smear the one colour along it.
    makeSurface(4, 1);
    pic->setBackColor(platform::kWhite);
    pic->pset(3, 0, kRed);
    pic->fillWhiteFrom(*pic, 0, 0, 3, 0, 1, 0);
    EXPECT_EQ(pic->point(0, 0), platform::kWhite);
    EXPECT_EQ(pic->point(1, 0), platform::kWhite);
    EXPECT_EQ(pic->point(2, 0), kRed);
    EXPECT_EQ(pic->point(3, 0), kRed);
}

TEST_F(PictureBoxTest, ReadsAfterAHiddenResizeShowWhatTheResizedSurfaceHolds)
{
    // Read straight after resizing, before anything else made the surface follow its new size, and
    // again once a drawing has made it follow: the drawing where it still fits, then the picture,
    // then the background, and -1 beyond.
    QWidget parent; // never shown: resizing sends no resize event
    auto* p = new PictureBox(&parent);
    p->setGeometry(0, 0, 3, 3);
    p->setBackColor(kBlue);
    p->setPicture(solidImage(5, 2, qRgb(0, 255, 0)));
    p->pset(1, 1, kRed);
    p->resize(6, 4);
    for (const char* when : {"before following", "after following"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(p->point(1, 1), kRed);
        EXPECT_EQ(p->point(4, 1), kGreen);
        EXPECT_EQ(p->point(4, 2), kBlue);
        EXPECT_EQ(p->point(5, 3), kBlue);
        EXPECT_EQ(p->point(6, 0), platform::kNoColour);
        EXPECT_EQ(p->point(0, 4), platform::kNoColour);
        p->pset(0, 3, kBlue); // a drawing: the surface follows its size
    }
    p->resize(2, 2);
    EXPECT_EQ(p->point(1, 1), kRed);
    EXPECT_EQ(p->point(2, 1), platform::kNoColour);
}

} // namespace
