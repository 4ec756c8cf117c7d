// Surfaces without a window: copies are snapshots whichever side draws next, drawing on a copy
// against its original, resizing, and the repaint a viewer is asked for.
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

using platform::rgb;
using platform::Surface;

constexpr std::int32_t kBlack = rgb(0, 0, 0);
constexpr std::int32_t kRed = rgb(255, 0, 0);
constexpr std::int32_t kBlue = rgb(0, 0, 255);
constexpr std::int32_t kWhite = platform::kWhite;

TEST(Surface, ACopyAndItsOriginalDrawApartWhicheverDrawsFirst)
{
    for (const bool copyFirst : {true, false}) {
        SCOPED_TRACE(copyFirst ? "the copy draws first" : "the original draws first");
        Surface original(QSize(4, 3), kBlack);
        original.pset(1, 1, kRed);
        Surface copy = original;
        if (copyFirst) {
            copy.pset(2, 2, kBlue);
            original.line(0, 0, 4, 0, kWhite);
        } else {
            original.line(0, 0, 4, 0, kWhite);
            copy.pset(2, 2, kBlue);
        }
        EXPECT_EQ(copy.point(1, 1), kRed);
        EXPECT_EQ(copy.point(2, 2), kBlue);
        EXPECT_EQ(copy.point(0, 0), kBlack);
        EXPECT_EQ(original.point(2, 2), kBlack);
        EXPECT_EQ(original.point(3, 0), kWhite);
        // Assigned over, a surface takes the other's pixels and size, and is again apart from it.
        Surface third(QSize(1, 1));
        third = copy;
        third.pset(1, 1, kWhite);
        EXPECT_EQ(third.size(), QSize(4, 3));
        EXPECT_EQ(copy.point(1, 1), kRed);
    }
}

TEST(Surface, ACopyDrawsFromItsOriginalAsTheOriginalStands)
{
    // The white hole of a crater on a copy of the skyline takes the sky's colours, while the skyline
    // the copy was taken from keeps its hole.
    Surface sky(QSize(5, 5), kBlue);
    Surface skyline(QSize(5, 5), kBlack);
    skyline.circle(2, 2, 1, kWhite, kWhite);
    Surface trial = skyline;
    trial.fillWhiteFrom(sky, 0, 0, 4, 4, 0, 0);
    EXPECT_EQ(trial.point(2, 2), kBlue);
    EXPECT_EQ(trial.point(2, 1), kBlue);
    EXPECT_EQ(trial.point(0, 0), kBlack);
    EXPECT_EQ(skyline.point(2, 2), kWhite);
    // And a copy's block copied back over its original.
    skyline.copyFrom(trial, 1, 1, 3, 3, 1, 1);
    EXPECT_EQ(skyline.point(2, 2), kBlue);
}

TEST(Surface, ResizingKeepsTheDrawingAndShowsThePictureThenTheBackColour)
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    Surface s(QSize(2, 2), kBlack);
    s.reset(picture, QSize(2, 2));
    s.pset(0, 0, kBlue);
    // Before the resize, a read already answers as the resized surface will.
    EXPECT_EQ(s.pointAfterResize(QSize(4, 4), 0, 0), kBlue);
    EXPECT_EQ(s.pointAfterResize(QSize(4, 4), 2, 2), kRed);
    EXPECT_EQ(s.pointAfterResize(QSize(4, 4), 3, 3), kBlack);
    EXPECT_EQ(s.pointAfterResize(QSize(4, 4), 4, 0), platform::kNoColour);
    s.resize(QSize(4, 4));
    EXPECT_EQ(s.point(0, 0), kBlue);
    EXPECT_EQ(s.point(2, 2), kRed);
    EXPECT_EQ(s.point(3, 3), kBlack);
    s.cls();
    EXPECT_EQ(s.point(0, 0), kRed);
}

TEST(Surface, TheViewerIsAskedToRepaintOncePerPaintedFrame)
{
    Surface s(QSize(3, 3), kBlack);
    int asked = 0;
    s.setViewer([&asked] { ++asked; });
    s.painted();
    s.pset(0, 0, kRed);
    s.line(0, 1, 3, 1, kRed);
    EXPECT_EQ(asked, 1) << "one repaint covers every change until it is painted";
    s.painted();
    s.circle(1, 1, 1, kBlue, std::nullopt);
    EXPECT_EQ(asked, 2);
    // A copy has no viewer: its drawing asks nobody, and assigning over a surface keeps its own.
    Surface copy = s;
    copy.painted();
    copy.pset(2, 2, kRed);
    EXPECT_EQ(asked, 2);
    s.painted();
    s = copy;
    EXPECT_EQ(asked, 3) << "the viewer shows the pixels it was given";
}

} // namespace
