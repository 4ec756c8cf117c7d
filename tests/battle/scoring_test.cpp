// Near-miss points and the floating points label.
#include "impact_fixture.h"

#include "battle/scoring_rules.h"
#include "platform/clock.h"
#include "shared/modMain.h"

#include <QLabel>
#include <optional>

using namespace impacttest;

TEST(NearMissRule, OneVersusOnePaysByDistance)
{
    struct Case {
        int d;
        std::int32_t points;
    };
    // 1000 / d * 100, floored: 1000 / 6 * 100 = 16666.6..., 1000 / 722 * 100 = 138.5...
    const Case cases[] = {{0, 0}, {4, 0}, {5, 20000}, {6, 16666}, {100, 1000}, {722, 138}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(scoring::nearMissPoints1v1(c.d), c.points);
    }
}

TEST(NearMissRule, TwoVersusTwoPaysBySumUnlessOneIsClose)
{
    struct Case {
        int d1, d2;
        std::int32_t points;
    };
    const Case cases[] = {{40, 60, 2000}, {5, 5, 20000}, {4, 600, 0}, {600, 4, 0}, {0, 0, 0}, {300, 422, 277}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << " " << c.d2);
        EXPECT_EQ(scoring::nearMissPoints2v2(c.d1, c.d2), c.points);
    }
}

class PointsTest : public ImpactTest {};

// Opponent (player 1 of "1 vs 1") at left 400, 35 wide: centre 417.5, to even 418.
TEST_F(PointsTest, OneVersusOneMissPaysTheThrowerAndShowsTheValue)
{
    placePlayer(1, 400, 300);
    struct Case {
        int left; // the 10-pixel projectile's centre is left + 5
        std::int32_t paid;
    };
    const Case cases[] = {{313, 1000}, {407, 16666}, {408, 20000}, {409, 0}, {417, 0}, {418, 20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        f->lngPoints = {};
        f->lblPoint->setText(QStringLiteral("points"));
        placeProjectile(c.left, 250);
        f->Points();
        EXPECT_EQ(f->lngPoints[0], c.paid);
        EXPECT_EQ(f->lngPoints[1], 0);
        EXPECT_EQ(f->lblPoint->text(), c.paid ? QString::number(c.paid) : QStringLiteral("points"));
        EXPECT_TRUE(f->lblPoint->isHidden());
    }
}

// The label starts ten pixels above the projectile's top, centred over it: a 10-pixel projectile at
// (313, 250) puts the 56-pixel label's left at 313 + 5 - 28 = 290 and its first top at 240.
TEST_F(PointsTest, TheLabelRisesFromTenPixelsAboveTheStrike)
{
    placePlayer(1, 400, 300);
    placeProjectile(313, 250);
    std::optional<QPoint> first;
    platform::Timer sampler([&] {
        if (!first && !f->lblPoint->isHidden())
            first = f->lblPoint->pos();
    }, 1);
    sampler.setEnabled(true);
    f->Points();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, QPoint(290, 240));
}

TEST_F(PointsTest, ThrowerOnTheRightMeasuresToPlayerZero)
{
    f->intPlayer = 1;
    placePlayer(0, 100, 300); // centre 117.5 -> 118
    placeProjectile(213, 200); // centre 218: d = 100
    f->Points();
    EXPECT_EQ(f->lngPoints[1], 1000);
    EXPECT_EQ(f->lngPoints[0], 0);
}

TEST_F(PointsTest, TwoVersusTwoCountsBothOpponentsDeadOrAlive)
{
    setGame(2);
    placePlayer(2, 400, 300);            // centre 418
    placePlayer(3, 500, frmBrontix::kOutTop); // dead, centre 518: still counts
    placeProjectile(373, 200);           // centre 378: d1 = 40, d2 = 140 -> 2000 / 180 * 100
    f->Points();
    EXPECT_EQ(f->lngPoints[0], 1111);

    f->lngPoints = {};
    f->intPlayer = 2;                     // opponents are now players 0 and 1
    placePlayer(0, 60, 300);              // centre 78 (77.5 to even)
    placePlayer(1, 230, 300);             // centre 248 (247.5 to even)
    placeProjectile(75, 200);             // centre 80: 2 pixels from player 0
    f->Points();
    EXPECT_EQ(f->lngPoints[2], 0);
}

TEST_F(PointsTest, LabelRisesTwentyEightPixelsThenMeltsIntoTheScenery)
{
    drawBuilding(100, 200, 250);
    struct Case {
        const char* name;
        int top;             // where the label starts
        std::int32_t finalColour;
    };
    // The label ends 28 pixels higher and samples picBld at its top-left corner there.
    const Case cases[] = {
        {"over a building", 300, kGrey},
        {"risen above the roof", 270, skyAt(242)},
        {"outside the surface", 20, platform::kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->battle.placePointsLabel(120, c.top);
        std::vector<int> tops;
        platform::Timer sampler([&] {
            if (!f->lblPoint->isHidden() && (tops.empty() || tops.back() != f->lblPoint->y()))
                tops.push_back(f->lblPoint->y());
        }, 1);
        sampler.setEnabled(true);
        const std::int64_t start = platform::tickCount();
        f->ShowPoints(-5000);
        const std::int64_t took = platform::tickCount() - start;
        sampler.setEnabled(false);

        EXPECT_EQ(f->lblPoint->text(), QStringLiteral("-5000"));
        EXPECT_TRUE(f->lblPoint->isHidden());
        EXPECT_EQ(f->lblPoint->y(), c.top - 28);
        ASSERT_EQ(tops.size(), 29u);
        EXPECT_EQ(tops.front(), c.top);
        EXPECT_EQ(tops.back(), c.top - 28);
        const QColor shown = f->lblPoint->palette().color(QPalette::WindowText);
        EXPECT_EQ(platform::rgb(shown.red(), shown.green(), shown.blue()), c.finalColour);
        // 29 waits of more than 20 ms, then 35 of more than 5 ms.
        EXPECT_GE(took, 29 * 21 + 35 * 6);
        EXPECT_LT(took, 29 * 21 + 35 * 6 + 100);
    }
}

TEST_F(PointsTest, FadeStartsWhiteAndStepsTowardTheColour)
{
    f->battle.placePointsLabel(120, 428); // ends at 400 over a flat block of grey 150
    drawBuilding(0, 300, 300);
    std::vector<int> reds;
    platform::Timer sampler([&] {
        if (f->lblPoint->isHidden())
            return;
        const int r = f->lblPoint->palette().color(QPalette::WindowText).red();
        if (reds.empty() || reds.back() != r)
            reds.push_back(r);
    }, 1);
    sampler.setEnabled(true);
    f->ShowPoints(25000);
    ASSERT_FALSE(reds.empty());
    EXPECT_EQ(reds.front(), 255);
    // Steps of 105 / 35 = 3: 252, 249, ... 150, each shown once.
    ASSERT_EQ(reds.size(), 36u);
    EXPECT_EQ(reds[1], 252);
    EXPECT_EQ(reds.back(), 150);
}

TEST_F(PointsTest, ClosingTheBattleDuringTheRiseStopsAndHidesTheLabel)
{
    f->battle.placePointsLabel(120, 300);
    Later close(100, [this] { f->unload(); });
    f->ShowPoints(1000);
    EXPECT_TRUE(f->lblPoint->isHidden());
    EXPECT_GT(f->lblPoint->y(), 300 - 28); // it did not go on rising
}
