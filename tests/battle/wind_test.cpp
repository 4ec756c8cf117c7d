// The wind: the rolls' order and ranges, the arrow drawn to the pixel, and gusts after a throw.
#include "battle_fixture.h"

#include "battle/wind_rules.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QLabel>

namespace {

using battletest::BattleSetup;
using battletest::BattleTest;

// Arrow pixels are compared for exact equality with this colour, so a blended or smoothed edge
// would fail the test.
constexpr std::int32_t kArrow = platform::rgb(220, 220, 220);

// Coordinates are relative to the picArrow box. A dir of 1 points left and 2 points right, and
// wind is in hundredths, so 0.07 is labelled 7 pps.
struct ArrowCase {
    const char* what;
    double wind;
    std::int16_t dir;
    QString label;
    std::vector<std::pair<int, int>> on;  // arrow pixels
    std::vector<std::pair<int, int>> off; // sky pixels next to them
};

// At wind 0 the shaft still covers columns 40 to 43. It grows at both ends with strength: 34 to 49
// at 7 pps, 4 to 79 at 36.
TEST_F(BattleTest, DrawWindToThePixel)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    const std::vector<ArrowCase> cases = {
        {"w 7 to the left", 0.07, 1, QStringLiteral("7 pps"),
         {{34, 6}, {49, 6}, {34, 4}, {34, 8}, {33, 5}, {33, 7}, {32, 6}},
         {{50, 6}, {34, 9}, {34, 3}, {33, 4}, {33, 8}, {32, 7}, {31, 6}, {35, 5}}},
        {"w 7 to the right", 0.07, 2, QStringLiteral("7 pps"),
         {{34, 6}, {49, 6}, {50, 4}, {50, 8}, {51, 5}, {51, 7}, {52, 6}},
         {{33, 6}, {50, 9}, {51, 4}, {51, 8}, {52, 7}, {53, 6}, {49, 5}}},
        {"w 0 to the right", 0.0, 2, QStringLiteral("0 pps"),
         {{40, 6}, {43, 6}, {44, 4}, {44, 8}, {46, 6}},
         {{39, 6}, {47, 6}, {43, 5}}},
        {"w 0 to the left", 0.0, 1, QStringLiteral("0 pps"),
         {{40, 6}, {43, 6}, {40, 4}, {40, 8}, {38, 6}},
         {{44, 6}, {37, 6}, {41, 5}}},
        {"w 36 to the right", 0.36, 2, QStringLiteral("36 pps"),
         {{4, 6}, {79, 6}, {80, 4}, {82, 6}},
         {{3, 6}, {83, 6}}},
    };
    // One form serves all cases, so each redraw must also clear the arrow before it: pixel (39, 6)
    // is lit at 7 pps and must be sky again at 0.
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        b->dblWind = c.wind;
        b->intWindDir = c.dir;
        b->RedrawWind();
        EXPECT_EQ(b->lblWind->text(), c.label);
        for (const auto& [x, y] : c.on)
            EXPECT_EQ(b->picArrow->point(x, y), kArrow) << x << ", " << y;
        for (const auto& [x, y] : c.off) {
            // Everything else in the box shows the sky behind it.
            EXPECT_EQ(b->picArrow->point(x, y), bg(b->picArrow->left() + x, b->picArrow->top() + y)) << x << ", " << y;
        }
    }
}

TEST_F(BattleTest, TheRoundRollDrawsDirectionFirstAndTheGustStrengthFirst)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    modMain::intWindExtremity = 30;
    b->takeSettings();
    // Find a seed whose first two draws lie on different sides of one half, so the order shows.
    std::uint64_t seed = 1;
    double r1 = 0, r2 = 0;
    // With both draws on the same side of one half, swapping them would give the same direction
    // and hide a wrong order.
    for (;; ++seed) {
        b->battle.stream().seed(seed);
        r1 = b->battle.rnd();
        r2 = b->battle.rnd();
        if ((r1 < 0.5) != (r2 < 0.5))
            break;
    }
    // The search has used up both draws, so seeding again makes the roll receive the same r1 and
    // r2.
    b->battle.stream().seed(seed);
    b->RollRoundWind();
    EXPECT_EQ(b->intWindDir, r1 < 0.5 ? 1 : 2);
    // Extremity 30 gives the factor 0.3, so a draw of 0.5 yields 0.15 + 0.01 = 0.16.
    EXPECT_DOUBLE_EQ(b->dblWind, num::Round2(0.3 * r2 + 0.01));

    b->battle.stream().seed(seed);
    b->RollGustWind();
    EXPECT_DOUBLE_EQ(b->dblWind, num::Round2(0.3 * r1 + 0.01));
    EXPECT_EQ(b->intWindDir, r2 < 0.5 ? 1 : 2);
    EXPECT_EQ(b->lblWind->text(), num::Str(wind::pps(b->dblWind)) + QStringLiteral(" pps"));
}

TEST_F(BattleTest, ExtremityZeroKeepsTheStrengthUnlessGustsBlow)
{
    struct Case { bool gusts; double afterThrow; QString label; };
    // A gust at extremity 0 still adds the fixed 0.01, hence 1 pps after the throw; without gusts
    // nothing is rolled and the wind stays 0.
    const Case cases[] = {{false, 0.0, QStringLiteral("0 pps")}, {true, 0.01, QStringLiteral("1 pps")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gusts);
        BattleSetup setup;
        setup.windExtremity = 0;
        setup.windGusts = c.gusts;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->dblWind, 0.0);
        EXPECT_EQ(b->lblWind->text(), QStringLiteral("0 pps"));
        ASSERT_TRUE(throwAndWait(90, 999));
        EXPECT_DOUBLE_EQ(b->dblWind, c.afterThrow);
        EXPECT_EQ(b->lblWind->text(), c.label);
    }
}

TEST_F(BattleTest, ABattleWithoutExtremityKeepsTheWindTheLastOneClosedWith)
{
    const double left = windLeftByAWindyBattle();
    // A leftover wind of 0 would look the same as a wind that was reset, so the carry-over could
    // not be shown.
    ASSERT_GT(left, 0.0);

    BattleSetup still; // extremity 0, no gusts
    frmBrontix* second = startBattle(still);
    ASSERT_NE(second, nullptr);
    // Exact equality fits here because the value is carried over, not computed again.
    EXPECT_EQ(second->dblWind, left);
    EXPECT_EQ(second->lblWind->text(), num::Str(wind::pps(left)) + QStringLiteral(" pps"));
}

TEST_F(BattleTest, WindStrengthStaysWithinTheExtremity)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        BattleSetup setup;
        setup.seed = seed;
        setup.windExtremity = 35;
        setup.windGusts = true;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        // The first pass checks the opening roll, the later ones the gust after each throw.
        for (int turn = 0; turn < 3; ++turn) {
            const int w = wind::pps(b->dblWind);
            EXPECT_GE(w, 1);
            // Draws below 1 keep 0.35 * r + 0.01 under 0.36, but rounding to hundredths can reach
            // it.
            EXPECT_LE(w, 36);
            // Whole pps alone could hide a fraction, so this checks that the stored strength is
            // itself rounded to hundredths.
            EXPECT_DOUBLE_EQ(b->dblWind, w / 100.0);
            EXPECT_TRUE(b->intWindDir == 1 || b->intWindDir == 2);
            ASSERT_TRUE(throwAndWait(90, 999));
        }
    }
}

} // namespace
