// The impacts as step sequences on a field of known pixels: the waits they ask for, what each step
// has drawn, the random draws they take, and the field they leave.
#include "battle/model/impacts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::int32_t kSky = platform::rgb(3, 61, 155);
constexpr std::int32_t kGrey = platform::rgb(90, 90, 90);
constexpr std::int32_t kGlow = platform::rgb(130, 20, 20);
constexpr std::int32_t kBody = platform::rgb(10, 200, 10);

// A still sky of one colour, its copy as the skyline, and a grey building over columns left ..
// right - 1 from row top to the ground.
struct TestField {
    model::Field f;
    TestField()
    {
        f.sky.setBackColor(kSky);
        f.skyline.setBackColor(kSky);
    }
    void building(int left, int right, int top)
    {
        for (int y = top; y < model::kFieldHeight; ++y)
            f.skyline.line(left, y, right, y, kGrey);
    }
    void player(int i, int left, int top)
    {
        f.players[static_cast<std::size_t>(i)].pixels = platform::Surface(QSize(35, 45), kBody);
        f.place(i, left, top);
    }
};

// Runs an impact to its end: every wait it asked for, in order.
template <class Impact>
std::vector<std::int32_t> waitsOf(Impact& impact)
{
    std::vector<std::int32_t> waits;
    while (const model::Wait w = impact.next()) {
        waits.push_back(*w);
        if (waits.size() > 100000)
            break; // an impact that never ends fails below
    }
    return waits;
}

// The same draw every time, counted.
struct Constant {
    double value;
    int* taken;
    double operator()() const
    {
        ++*taken;
        return value;
    }
};

} // namespace

TEST(Impacts, ACraterGlowsRingByRingThenTakesTheSky)
{
    TestField t;
    t.building(100, 200, 250);
    t.f.skyline.pset(96, 256, platform::kWhite); // white in the crater's square but off the disc
    t.f.skyline.pset(94, 256, platform::kWhite); // ... and just left of the square
    // Struck at top-left (100, 260): centre (105, 265), radius 8, square (95, 255) .. (115, 275).
    model::Crater crater(t.f, 100, 260, true);
    EXPECT_EQ(crater.next(), 4) << "a wait comes before the first ring";
    EXPECT_EQ(t.f.skyline.point(105, 265), kGrey);
    EXPECT_EQ(crater.next(), 4);
    EXPECT_EQ(t.f.skyline.point(106, 265), kGlow) << "ring 1";
    EXPECT_EQ(t.f.skyline.point(107, 265), kGrey);
    std::vector<std::int32_t> waits = waitsOf(crater);
    EXPECT_EQ(waits, std::vector<std::int32_t>(6, 4)) << "eight waits of 4 ms in all";

    const struct {
        int x, y;
        std::int32_t colour;
    } after[] = {{105, 265, kSky}, {113, 265, kSky}, {105, 257, kSky}, {114, 265, kGrey},
                 {96, 256, kSky}, {94, 256, platform::kWhite}, {99, 265, kSky}};
    for (const auto& a : after) {
        SCOPED_TRACE(testing::Message() << a.x << ", " << a.y);
        EXPECT_EQ(t.f.skyline.point(a.x, a.y), a.colour);
    }
}

TEST(Impacts, ADiggingCraterCutsAtOnce)
{
    TestField t;
    t.building(100, 200, 250);
    model::Crater crater(t.f, 150, 400, false);
    EXPECT_EQ(crater.next(), std::nullopt);
    EXPECT_EQ(t.f.skyline.point(155, 405), kSky);
    EXPECT_EQ(t.f.skyline.point(155, 414), kGrey);
}

TEST(Impacts, ADissolvingBuildingTakesItsSpecksRowByRowFromTheGroundUp)
{
    TestField t;
    t.building(100, 150, 300);
    t.building(151, 200, 280); // a neighbour one free column away
    int draws = 0;
    model::Dissolve dissolve(t.f, 120, Constant{0.5, &draws});
    EXPECT_EQ(dissolve.building().left, 100);
    EXPECT_EQ(dissolve.building().right, 150);

    // Rows 466 (below the field) up to 299, the first row above the roof: 168 rows.
    EXPECT_EQ(dissolve.next(), 2);
    EXPECT_EQ(draws, 22) << "22 specks a row";
    EXPECT_EQ(dissolve.next(), 2);
    EXPECT_EQ(t.f.skyline.point(125, 465), kSky) << "every draw of 0.5 lands on column 125";
    EXPECT_EQ(t.f.skyline.point(124, 465), kGrey);
    EXPECT_EQ(waitsOf(dissolve).size(), 166u);
    EXPECT_EQ(draws, 168 * 22);
    for (const int x : {100, 125, 149})
        for (const int y : {300, 400, 465})
            EXPECT_EQ(t.f.skyline.point(x, y), kSky) << x << ", " << y;
    EXPECT_EQ(t.f.skyline.point(151, 300), kGrey) << "the neighbour stands";
}

TEST(Impacts, AFireballGrowsToHalfTheSpritesHeightThenThePlayerIsOut)
{
    TestField t;
    t.player(1, 400, 200);
    model::Explosion blast(t.f, 1);
    const std::vector<std::int32_t> waits = waitsOf(blast);
    EXPECT_EQ(waits, std::vector<std::int32_t>(22, 3)) << "22 rings for 45 pixels, a wait before each";
    const platform::Surface& s = t.f.players[1].pixels;
    EXPECT_EQ(s.point(17, 0), platform::rgb(134, 20, 2)) << "ring 22 round (17, 22)";
    EXPECT_EQ(s.point(17, 22), platform::rgb(125, 20, 2));
    EXPECT_EQ(s.point(17, 44), platform::rgb(134, 20, 2));
    EXPECT_EQ(s.point(0, 0), kBody) << "the corner lies beyond the last ring";
    EXPECT_EQ(t.f.players[1].left, 400);
    EXPECT_EQ(t.f.players[1].top, model::kOutTop);
}

TEST(Impacts, ACrumblingSpriteTakesTheSkyBehindItInBatches)
{
    TestField t;
    t.player(2, 400, 200);
    t.f.sky.pset(400, 200, platform::rgb(1, 2, 3)); // behind the sprite's top-left pixel
    int draws = 0;
    model::Crumble crumble(t.f, 2, Constant{0.0, &draws});
    EXPECT_EQ(crumble.next(), 10);
    EXPECT_EQ(draws, 80) << "40 pixels, two draws each, before the first wait";
    EXPECT_EQ(t.f.players[2].top, 200) << "still standing while it crumbles";
    EXPECT_EQ(waitsOf(crumble), std::vector<std::int32_t>(99, 10));
    EXPECT_EQ(draws, 8000);
    EXPECT_EQ(t.f.players[2].pixels.point(0, 0), platform::rgb(1, 2, 3));
    EXPECT_EQ(t.f.players[2].pixels.point(1, 0), kBody);
    EXPECT_EQ(t.f.players[2].top, model::kOutTop);
}

TEST(Impacts, TheDanceTakesTwelveFramesEndingOnTheSecondPose)
{
    model::Dance dance;
    std::vector<int> poses;
    while (const std::optional<model::Dance::Frame> f = dance.next()) {
        EXPECT_EQ(f->waitMs, 40);
        poses.push_back(f->pose);
    }
    EXPECT_EQ(poses, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}));
}

TEST(Impacts, APaymentRisesThenMeltsIntoTheSkylineAtItsTop)
{
    TestField t;
    // (255 - 185) / 35 = 2 and (255 - 45) / 35 = 6 a step: whole numbers all the way.
    t.f.skyline.pset(50, 72, platform::rgb(185, 255, 45));
    model::PointsRise rise(t.f, 50, 100);
    std::vector<model::PointsRise::Frame> frames;
    while (const std::optional<model::PointsRise::Frame> f = rise.next())
        frames.push_back(*f);
    ASSERT_EQ(frames.size(), 29u + 35u);
    for (int i = 0; i < 29; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].y, 100 - i);
        EXPECT_EQ(frames[i].colour, platform::kWhite);
        EXPECT_EQ(frames[i].waitMs, 20);
        EXPECT_FALSE(frames[i].pumpAfter);
    }
    EXPECT_EQ(rise.sampled(), platform::rgb(185, 255, 45));
    EXPECT_EQ(frames[29].y, 72);
    EXPECT_EQ(frames[29].colour, platform::rgb(253, 255, 249));
    EXPECT_EQ(frames[29].waitMs, 5);
    EXPECT_TRUE(frames[29].pumpAfter);
    EXPECT_EQ(frames.back().colour, platform::rgb(185, 255, 45));

    // Off the field there is nothing to melt into: the label stays white.
    model::PointsRise off(t.f, -5, 100);
    std::optional<model::PointsRise::Frame> last;
    while (const std::optional<model::PointsRise::Frame> f = off.next())
        last = f;
    ASSERT_TRUE(last);
    EXPECT_EQ(last->colour, platform::kWhite);
    EXPECT_EQ(off.sampled(), platform::kNoColour);
}
