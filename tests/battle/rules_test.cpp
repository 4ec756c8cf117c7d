// Tables of the battle's pure arithmetic: skyline, wind, flight, magnetic pull, turns, sprite
// placement and the calibration interval, from worked numbers.
#include "battle/flight_rules.h"
#include "battle/frmSynchronization.h"
#include "battle/skyline_rules.h"
#include "battle/sprite_rules.h"
#include "battle/turn_rules.h"
#include "battle/wind_rules.h"

#include <gtest/gtest.h>
#include <array>

namespace {

// Stands for the top of a random draw, which stays below 1. Paired with 0.0 it reaches both ends
// of a range: 3 * 0.9999999999 floors to 2, the last of three choices, where a draw of exactly 1
// would floor to 3, one too far.
constexpr double kAlmostOne = 0.9999999999;

TEST(SkylineRules, RoofNumbersCoverTheirRanges)
{
    struct Case { int players, player; double r; int expected; };
    // Two players draw from three roofs each, 1 to 3 and 7 to 9, while four players have narrower
    // ranges so that they stay apart. The draws 0.49 and 0.5 lie on either side of the step
    // between two roofs. A player number outside the game gives kNoRoof.
    const Case cases[] = {
        {2, 0, 0.0, 1}, {2, 0, kAlmostOne, 3}, {2, 1, 0.0, 7}, {2, 1, kAlmostOne, 9},
        {4, 0, 0.0, 1}, {4, 0, kAlmostOne, 2}, {4, 1, 0.5, 4}, {4, 2, 0.49, 7},
        {4, 3, 0.0, 9}, {4, 3, kAlmostOne, 10}, {2, 2, 0.5, skyline::kNoRoof},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, player " << c.player << ", r " << c.r);
        EXPECT_EQ(skyline::roofNumber(c.players, c.player, c.r), c.expected);
    }
}

TEST(SkylineRules, HeightsAndWidthsAreWholeStoreysAndUnits)
{
    struct Case { int option; double r; int height; };
    // The heights are whole multiples of 18, starting at five storeys, and the option sets how
    // many more the draw can add. Option 8 at 0.5 adds 4, so 9 * 18 = 162; at the top of the range
    // it adds 7, so 12 * 18 = 216.
    const Case cases[] = {{8, 0.0, 90}, {8, kAlmostOne, 216}, {12, kAlmostOne, 288}, {4, kAlmostOne, 144},
                          {4, 0.0, 90}, {8, 0.5, 162}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " r " << c.r);
        EXPECT_EQ(skyline::buildingHeight(c.option, c.r), c.height);
    }
    // Widths come in units of 12, from four to six: a draw of 0.5 adds floor(1.5) = 1 unit to the
    // four, giving 5 * 12 = 60.
    EXPECT_EQ(skyline::buildingWidth(0.0), 48);
    EXPECT_EQ(skyline::buildingWidth(0.5), 60);
    EXPECT_EQ(skyline::buildingWidth(kAlmostOne), 72);
}

TEST(SkylineRules, TheLastBuildingsFitTheCityEnd)
{
    struct Case { int x, w, expected; };
    // A width is changed when it would leave a gap before 720 too narrow for a 48 pixel building.
    // At 612, 72 would leave 36, so it shrinks to 60 and leaves 48. At 636, 48 would leave 36, so
    // the building takes all 84, more than a drawn width can be.
    const Case cases[] = {{612, 72, 60}, {624, 72, 48}, {636, 48, 84}, {648, 48, 72}, {660, 72, 60},
                          {672, 60, 48}, {600, 72, 72}, {0, 48, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(skyline::fitWidth(c.x, c.w), c.expected);
    }
    // A city reaching 612 ends with a 60 and a 48 pixel building, exactly at 720.
    EXPECT_EQ(612 + skyline::fitWidth(612, 72) + skyline::fitWidth(672, 72), skyline::kCityEnd);
}

TEST(SkylineRules, SpritesStandCentredOnTheRoof)
{
    EXPECT_EQ(skyline::spriteLeft(120, 60, 35), 132); // Int(120 + 30 - 17.5)
    EXPECT_EQ(skyline::spriteLeft(0, 48, 35), 6);     // Int(6.5)
    // 331 is 466 less the 90 of the building and the 45 of the sprite, so the feet rest on the
    // roof.
    EXPECT_EQ(skyline::spriteTop(90, 45), 331);
    EXPECT_EQ(skyline::shadeIndex(true, 0.0), 3);
    EXPECT_EQ(skyline::shadeIndex(false, kAlmostOne), 2);
    // Progress starts at 7 and gains one for every 12 pixels of city: 60 / 12 = 5 gives 12, and
    // 720 / 12 = 60 gives 67.
    EXPECT_EQ(skyline::progress(0), 7);
    EXPECT_EQ(skyline::progress(720), 67);
    EXPECT_EQ(skyline::progress(60), 12);
}

TEST(WindRules, StrengthDirectionAndShownNumber)
{
    EXPECT_EQ(wind::direction(0.0), 1);
    EXPECT_EQ(wind::direction(0.4999), 1);
    EXPECT_EQ(wind::direction(0.5), 2);
    EXPECT_DOUBLE_EQ(wind::strength(0, 0.7), 0.01);   // a gust with extremity 0
    EXPECT_DOUBLE_EQ(wind::strength(35, 0.0), 0.01);
    // The extremity itself can be reached, plus one hundredth: 36 choices for 35 give 1 + 35 = 36
    // hundredths at the top. For 20 at 0.5, floor(21 * 0.5) = 10 gives 0.11. The wind is therefore
    // never zero in these cases, even at the lowest draw.
    EXPECT_DOUBLE_EQ(wind::strength(35, kAlmostOne), 0.36);
    EXPECT_EQ(wind::pps(wind::strength(35, kAlmostOne)), 36);
    EXPECT_DOUBLE_EQ(wind::strength(20, 0.5), 0.11);
    EXPECT_EQ(wind::pps(0.07), 7);
    // The product has to be rounded, since cutting off its fraction would show 28.
    EXPECT_EQ(wind::pps(0.29), 29); // 0.29 * 100 is 28.999999999999996
}

TEST(WindRules, ArrowGeometry)
{
    struct Case { int w; int L; };
    // The half length is the wind halved and floored, doubled again, plus 2. That keeps it even
    // and above zero: 7 gives 2 * 3 + 2 = 8, and 0 still gives 2.
    const Case cases[] = {{0, 2}, {1, 2}, {2, 4}, {7, 8}, {36, 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        EXPECT_EQ(wind::halfLength(c.w), c.L);
    }
    // The arrow is centred on x = 42. With wind 7 the half length is 8, so the shaft runs from 34
    // to 50, and the tip lies two pixels beyond the end it points to: 32 on the left, 52 on the
    // right.
    const auto left = wind::arrowLines(7, wind::kToLeft);
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(left[0].x1, 34);
    EXPECT_EQ(left[0].x2, 50);
    EXPECT_EQ(left[3].x1, 32); // the tip
    const auto right = wind::arrowLines(7, wind::kToRight);
    ASSERT_EQ(right.size(), 4u);
    EXPECT_EQ(right[3].x1, 52);
    EXPECT_EQ(wind::arrowLines(7, 0).size(), 1u); // never rolled: the shaft alone
}

TEST(FlightRules, WorkedExampleSteps)
{
    // Launch (100, 300), angle 45, velocity 50, gravity 9.8, no wind or pull.
    const flight::Velocity v = flight::velocity(50, 45, 0, 0, 0);
    EXPECT_EQ(v.x, 35);
    EXPECT_EQ(v.y, 35);
    struct Case { int tick, x, y; };
    // The distance travelled is floored before it is applied to the launch point. At tick 2 the
    // rise is 35 * 0.2 - 4.9 * 0.04 = 6.804, floored to 6, so y is 294; rounding 293.196 itself
    // would give 293. At tick 10 the rise is 30.1, so y is 270.
    const Case cases[] = {{1, 103, 297}, {2, 107, 294}, {10, 135, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        const flight::Point p = flight::position(100, 300, c.tick, 10, 9.8, v);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

TEST(FlightRules, VelocityUsesTheFifteenDigitPiAndTheFloor)
{
    struct Case { double v; int angle; double vx, vy; };
    // A pi cut to fifteen digits is slightly too small, so 100 * sin(30) falls just short of 50
    // and floors to 49. Replacing it with a more exact constant can move such results by a whole
    // pixel. Flooring also differs from truncation on the left side: -70.71 becomes -71.
    const Case cases[] = {{100, 30, 86, 49}, {50, 90, 0, 50}, {70, 180, -70, 0}, {45, 45, 31, 31},
                          {100, 0, 100, 0}, {100, 135, -71, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v " << c.v << " angle " << c.angle);
        const flight::Velocity vel = flight::velocity(c.v, c.angle, 0, 0, 0);
        EXPECT_EQ(vel.x, c.vx);
        EXPECT_EQ(vel.y, c.vy);
    }
    // Drift and pull are added after the floor.
    const flight::Velocity drifted = flight::velocity(50, 45, -0.5, 0.7, 0.2);
    // The sum keeps its fraction: 35 - 0.5 + 0.7 = 35.2 across, and 35 + 0.2 = 35.2 upwards. The
    // wind drift enters x alone.
    EXPECT_DOUBLE_EQ(drifted.x, 35.2);
    EXPECT_DOUBLE_EQ(drifted.y, 35.2);
}

// Drift is a speed that grows by the wind on each step, and position multiplies it by the elapsed
// time, hence the square. Direction 1 subtracts, 2 adds and 0 leaves the drift as it was.
TEST(FlightRules, WindDriftMovesTheProjectileWithTheSquareOfTime)
{
    double drift = 0;
    for (int step = 0; step < 10; ++step)
        drift = flight::driftStep(drift, 0.5, 1);
    EXPECT_DOUBLE_EQ(drift, -5);
    const flight::Point windy = flight::position(100, 300, 10, 10, 9.8, flight::velocity(50, 45, drift, 0, 0));
    EXPECT_EQ(windy.x, 130); // 5 pixels left of the windless 135
    EXPECT_DOUBLE_EQ(flight::driftStep(1, 0.25, 2), 1.25);
    EXPECT_DOUBLE_EQ(flight::driftStep(1, 0.25, 0), 1);
}

TEST(FlightRules, OffFieldBoundsAreStrict)
{
    struct Case { int left, top; bool off; };
    // Each pair holds the last position still on the field and the first one off it, for the
    // right, left, bottom and top edges in turn. The top limit is far away because a high throw
    // has to be able to come back down.
    const Case cases[] = {{762, 0, false}, {763, 0, true}, {-40, 0, false}, {-41, 0, true},
                          {0, 486, false}, {0, 487, true}, {0, -1800, false}, {0, -1801, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        EXPECT_EQ(flight::offField(c.left, c.top), c.off);
    }
}

TEST(FlightRules, SidesAndMirroredAngles)
{
    struct Side { int players, player; bool right; };
    // With four players the halves are split by number, 0 and 1 on the left, 2 and 3 on the right.
    const Side sides[] = {{2, 0, false}, {2, 1, true}, {4, 0, false}, {4, 1, false}, {4, 2, true}, {4, 3, true}};
    for (const Side& s : sides) {
        SCOPED_TRACE(testing::Message() << s.players << " players, player " << s.player);
        EXPECT_EQ(flight::onRightHalf(s.players, s.player), s.right);
    }
    struct Angle { double typed; bool right; int expected; };
    // On the right half the typed angle is mirrored as 180 - angle, so 45 becomes 135 and both
    // sides type the same angle for the same arc. The value is not limited to a range: 999 becomes
    // -819.
    const Angle angles[] = {{45, true, 135}, {90, true, 90}, {0, true, 180}, {120, true, 60},
                            {120, false, 120}, {999, false, 999}, {999, true, -819}};
    for (const Angle& a : angles) {
        SCOPED_TRACE(testing::Message() << a.typed << (a.right ? " right" : " left"));
        EXPECT_EQ(flight::throwAngle(a.typed, a.right), a.expected);
    }
}

TEST(FlightRules, MagneticPull)
{
    // Thrower 0 at (100, 300); player 1 at left 400, top 300, width 35: PL 400, PR 435.
    const std::array<flight::Body, 2> players{{{100, 300, 35}, {400, 300, 35}}};
    struct Case { const char* what; double left, top; flight::Pull before; double x, y; };
    // The left window is measured from the projectile's left edge and the right one from its right
    // edge: 355 = 400 - 45 and 470 + 10 = 435 + 45 both fall just outside. One step pulls 0.7
    // sideways, and 0.2 upwards when the height is right, as it is at 280 but not at 260 or 300.
    const Case cases[] = {
        {"left window, lifted", 360, 280, {0, 0}, 0.7, 0.2},
        {"left window edge PL - 45 is outside", 355, 250.5, {0, 0}, 0, 0},
        {"right window", 416, 260, {0, 0}, -0.7, 0},
        {"right window edge PR + 45 is outside", 470, 260, {0, 0}, 0, 0},
        {"50 above the top is too high", 360, 250, {0, 0}, 0, 0},
        {"level with the top: pulled, not lifted", 360, 300, {0, 0}, 0.7, 0},
        {"a pull the other way is dropped first", 360, 280, {-1.4, -0.6}, 0.7, 0.2},
        {"a pull the same way grows", 360, 280, {0.7, 0.2}, 1.4, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const flight::Pull p = flight::magneticPull(players, 0, {c.left, c.top, 10}, c.before);
        EXPECT_NEAR(p.x, c.x, 1e-12);
        EXPECT_NEAR(p.y, c.y, 1e-12);
    }
    // The thrower never pulls his own projectile.
    const flight::Pull own = flight::magneticPull(players, 1, {360, 280, 10}, {0, 0});
    EXPECT_EQ(own.x, 0);
    // A player who is out (top 467) still pulls a projectile low enough.
    const std::array<flight::Body, 2> out{{{100, 300, 35}, {400, 467, 35}}};
    EXPECT_NEAR(flight::magneticPull(out, 0, {360, 450, 10}, {0, 0}).x, 0.7, 1e-12);
    // Only the lowest-numbered player in reach pulls.
    const std::array<flight::Body, 3> two{{{100, 300, 35}, {400, 300, 35}, {330, 300, 35}}};
    // Player 2, at 330 to 365, is on the projectile's other side and would pull it left, so the
    // positive sign shows that player 1 was chosen and the two were not added.
    EXPECT_NEAR(flight::magneticPull(two, 0, {360, 280, 10}, {0, 0}).x, 0.7, 1e-12);
}

TEST(TurnRules, NextPlayer)
{
    const std::array<bool, 4> all{true, true, true, true};
    struct Case { const char* what; int type, current; const char* dead; std::array<bool, 4> alive; int next; };
    // With four players the turn runs 0, 2, 1, 3 and back to 0, alternating between the sides. A
    // dead player is skipped, so after 0 with 2 dead comes 1 of the same side. Once a whole side
    // is down the plain next number is returned, dead or not.
    const Case cases[] = {
        {"1 vs 1 from 0", 1, 0, "", all, 1},
        {"1 vs 1 from 1", 1, 1, "0", {false, true, true, true}, 0},
        {"2 vs 2 from 0", 2, 0, "", all, 2},
        {"2 vs 2 from 2", 2, 2, "", all, 1},
        {"2 vs 2 from 1", 2, 1, "", all, 3},
        {"2 vs 2 from 3", 2, 3, "", all, 0},
        {"player 2 dead, from 0", 2, 0, "2", {true, true, false, true}, 1},
        {"player 2 dead, from 1", 2, 1, "2", {true, true, false, true}, 3},
        {"player 2 dead, from 3", 2, 3, "2", {true, true, false, true}, 0},
        {"side 2-3 wiped out: the next in the cycle", 2, 0, "23", {true, true, false, false}, 2},
        {"side 0-1 wiped out", 2, 2, "10", {false, false, true, true}, 1},
        {"three down", 2, 3, "021", {false, false, false, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(turns::nextPlayer(c.type, c.current, QString::fromLatin1(c.dead), c.alive), c.next);
    }
    // Nobody alive and the dead list not telling: the search still ends.
    EXPECT_EQ(turns::nextPlayer(2, 0, QStringLiteral("2"), {false, false, false, false}), 2);
}

TEST(TurnRules, Texts)
{
    EXPECT_EQ(turns::pointsLine(QStringLiteral("Anna"), 25000), QStringLiteral("Anna: 25000"));
    EXPECT_EQ(turns::pointsLine(QStringLiteral("Anna"), -5000), QStringLiteral("Anna: -5000"));
    EXPECT_EQ(turns::titleText(QStringLiteral("Ben"), 0), QStringLiteral("Ben - 0 pts"));
    EXPECT_EQ(turns::titleText(QStringLiteral("Ben Li"), -5000), QStringLiteral("Ben Li - -5000 pts"));
}

TEST(SpriteRules, ProjectileInHandAndIndicatorBobbing)
{
    EXPECT_EQ(sprites::projectileLeft(false, 100, 35, 10), 100);
    // In the right-hand case the projectile lines up with the sprite's right edge: 400 + 35 - 10 =
    // 425.
    EXPECT_EQ(sprites::projectileLeft(true, 400, 35, 10), 425);
    EXPECT_EQ(sprites::projectileTop(300), 289);
    EXPECT_EQ(sprites::centredLeft(100, 35, 147), 44);  // 17.5 + 100 - 73.5
    EXPECT_EQ(sprites::centredLeft(100, 35, 20), 108);  // 107.5 rounds to the even 108
    EXPECT_EQ(sprites::centredLeft(101, 35, 20), 108);  // 108.5 rounds to the even 108
    int offset = 0;
    const int expected[] = {8, 4, 0, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int tick = 1; tick <= 14; ++tick) {
        // markerStep gives the change for one tick, not a position, so the steps must cancel out:
        // +8, -4, -4, twice, then nothing. A sum other than zero would leave the marker displaced.
        offset += sprites::markerStep(tick);
        EXPECT_EQ(offset, expected[tick - 1]) << "tick " << tick;
    }
}

TEST(CalibrationRule, IntervalFollowsTheTestDuration)
{
    struct Case { int testMs; int expected; };
    // Every 30 ms away from 960 moves the interval by one, in the opposite direction: (960 - 912)
    // / 30 = 1.6 rounds to 2 and gives 26. At 945 and 975 the half rounds to the even 0, so the
    // interval stays 24.
    const Case cases[] = {{912, 26}, {1020, 22}, {960, 24}, {945, 24}, {975, 24}, {720, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.testMs);
        EXPECT_EQ(calibratedInterval(24, c.testMs), c.expected);
    }
}

} // namespace
