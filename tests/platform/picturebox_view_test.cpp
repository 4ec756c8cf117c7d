// A picture box showing a surface owned outside it: one set of pixels, drawn from either side.
#include "support/fixture.h"

#include "platform/picturebox.h"

#include <QWidget>

namespace {

using platform::PictureBox;
using platform::Surface;
using platform::rgb;

constexpr std::int32_t kRed = rgb(255, 0, 0);
constexpr std::int32_t kBlue = rgb(0, 0, 255);
constexpr std::int32_t kGreen = rgb(0, 255, 0);

class PictureBoxViewTest : public testsupport::BrontixTest {
protected:
    void SetUp() override
    {
        BrontixTest::SetUp();
        pic = new PictureBox(new QWidget); // destroyed with every window by the fixture
        pic->resize(20, 10);
    }
    PictureBox* pic = nullptr;
};

TEST_F(PictureBoxViewTest, DrawingOnEitherSideIsSeenOnTheOther)
{
    Surface owned(QSize(20, 10));
    pic->showSurface(&owned);
    pic->pset(3, 4, kRed);
    EXPECT_EQ(owned.point(3, 4), kRed);
    owned.pset(5, 6, kBlue);
    EXPECT_EQ(pic->point(5, 6), kBlue);
    EXPECT_EQ(pic->image().pixel(5, 6), qRgb(0, 0, 255));
    EXPECT_EQ(&pic->surface(), &owned);

    // Released, the box draws on its own surface again and leaves the other alone.
    pic->showSurface(nullptr);
    pic->pset(3, 4, kGreen);
    EXPECT_EQ(owned.point(3, 4), kRed);
    EXPECT_NE(&pic->surface(), &owned);
}

TEST_F(PictureBoxViewTest, TheShownSurfaceTakesTheBoxSizeAndFollowsItsPicture)
{
    Surface owned(QSize(4, 4));
    owned.pset(0, 0, kBlue);
    pic->showSurface(&owned);
    EXPECT_EQ(owned.size(), QSize(20, 10));
    EXPECT_EQ(owned.point(0, 0), kBlue) << "what was drawn stays, top left";

    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    pic->setAutoSize(true);
    pic->setPicture(picture);
    EXPECT_EQ(owned.size(), QSize(7, 5));
    EXPECT_EQ(owned.point(6, 4), kRed);
    EXPECT_EQ(pic->size(), QSize(7, 5));
}

} // namespace
