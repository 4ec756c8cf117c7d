// The flight: steps from the launch point, the velocity box read at every step, wind drift,
// magnetic pull, the off-field miss and the step counter's end.
#include "battle_fixture.h"

#include "shared/modMain.h"

#include <QLineEdit>

namespace {

using battletest::BattleSetup;
using battletest::BattleTest;

// A started battle with a flight set up by hand: launch point, angle and typed velocity, no wind.
class FlightTest : public BattleTest {
protected:
    // Borrowed from the fixture, and set anew for each test. If the assertion in SetUp() fails,
    // the test body is not run.
    frmBrontix* b = nullptr;
    void SetUp() override
    {
        BattleTest::SetUp();
        b = startBattle();
        ASSERT_NE(b, nullptr);
        b->tmrPind.setEnabled(false);
        b->dblWind = 0;
        b->dblWindDrift = 0;
        b->intWindDir = 1;
    }
    // Sets the flight's numbers without starting a timer; the tests call tmrMain_Timer()
    // themselves. With intTick at 0 the next call is step 1, at T = 0.1. Weapon, player, wind and
    // pull stay as they were, so a test that depends on them sets them itself.
    void launch(int x, int y, std::int16_t angle, int velocity)
    {
        b->intLaunchX = static_cast<std::int16_t>(x);
        b->intLaunchY = static_cast<std::int16_t>(y);
        b->intAngle = angle;
        b->intTick = 0;
        b->battle.setTypedVelocity(velocity);
    }
};

TEST_F(FlightTest, WorkedExample)
{
    launch(100, 300, 45, 50);
    struct Step { int tick, x, y; };
    // 50 at 45 degrees gives 35.36, floored to 35 on both axes. Step 1: 3.5 across and 3.5 - 0.049
    // up, cut to 3 and 3, hence 103, 297. Step 10, T = 1: 35 across and 35 - 4.9 = 30.1 up, hence
    // 135, 270.
    const Step steps[] = {{1, 103, 297}, {2, 107, 294}, {10, 135, 270}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tick);
        // The flight is not launched again between rows, so the ticks in the table must rise.
        while (b->intTick < s.tick)
            b->tmrMain_Timer();
        EXPECT_EQ(b->imgProjectile->left(), s.x);
        EXPECT_EQ(b->imgProjectile->top(), s.y);
        EXPECT_EQ(b->dblVelX, 35);
        EXPECT_EQ(b->dblVelY, 35);
    }
}

TEST_F(FlightTest, VelocityComponentsFloorTheProductFirst)
{
    struct Case { std::int16_t angle; int v; double vx, vy; };
    // For 30 degrees, 100 * cos is 86.6 and becomes 86, while 100 * sin comes out a hair under 50
    // in floating point and becomes 49.
    const Case cases[] = {{30, 100, 86, 49}, {90, 80, 0, 80}, {180, 64, -64, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        launch(300, 300, c.angle, c.v);
        b->tmrMain_Timer();
        EXPECT_EQ(b->dblVelX, c.vx);
        EXPECT_EQ(b->dblVelY, c.vy);
    }
}

TEST_F(FlightTest, EveryStepReadsTheTypedVelocityAsItStands)
{
    launch(100, 300, 0, 50);
    b->tmrMain_Timer();
    EXPECT_EQ(b->dblVelX, 50);
    // The position is worked out afresh from the launch point with the velocity of the moment, so
    // the projectile goes back from 105 to 104. Adding up the steps would give 107.
    b->battle.setTypedVelocity(20);
    b->tmrMain_Timer();
    EXPECT_EQ(b->dblVelX, 20);
    EXPECT_EQ(b->imgProjectile->left(), 104); // 100 + Int(0.2 * 20)
}

TEST_F(FlightTest, WindDriftAtStepTen)
{
    b->dblWind = 0.5;
    b->intWindDir = 1;
    launch(100, 300, 45, 50);
    for (int i = 0; i < 10; ++i)
        b->tmrMain_Timer();
    // Ten steps at 0.5 make a drift of -5, which takes the horizontal velocity from 35 to 30. At T
    // = 1 the left is therefore 130 instead of 135, and the top is the same 270 as without wind.
    EXPECT_DOUBLE_EQ(b->dblWindDrift, -5);
    EXPECT_DOUBLE_EQ(b->dblVelX, 30);
    EXPECT_EQ(b->imgProjectile->left(), 130);
    EXPECT_EQ(b->imgProjectile->top(), 270);
}

TEST_F(FlightTest, TheMagneticProjectileIsPulledTheBananaIsNot)
{
    struct Case { model::Weapon weapon; double pullX; };
    const Case cases[] = {{model::Weapon::Magnetic, 0.7}, {model::Weapon::Banana, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(model::kindOf(c.weapon).name);
        // The pull adds up from step to step and launch() does not clear it, so without this the
        // banana would start with the magnet's 0.7.
        b->dblMagX = 0;
        b->dblMagY = 0;
        b->intWeapon = c.weapon;
        b->intPlayer = 0;
        // With his left at 400 the left window runs from 355 to 410, both ends excluded, and 360
        // lies inside it.
        b->movePlayer(1, 400, 300);
        // One step from a launch point that lands inside player 1's left window: left 360, top 290.
        launch(360, 290, 0, 0);
        modMain::dblGravity = 0;
        b->takeSettings();
        b->tmrMain_Timer();
        ASSERT_EQ(b->imgProjectile->left(), 360);
        ASSERT_EQ(b->imgProjectile->top(), 290);
        EXPECT_NEAR(b->dblMagX, c.pullX, 1e-12);
        // 270 < 290 < 300: lifted too, for the magnetic projectile only.
        EXPECT_NEAR(b->dblMagY, c.weapon == model::Weapon::Magnetic ? 0.2 : 0.0, 1e-12);
    }
}

TEST_F(FlightTest, LeavingTheFieldIsAMissAndEndsTheTurn)
{
    // Only the place after the step counts, not the launch point: the throw from 497 goes up by 10
    // and is still out at 487, while the one from 496 comes to 486 and is in.
    struct Case { const char* what; int x, y; std::int16_t angle; int v; bool miss; };
    // One step of T = 0.1 with gravity 0: the projectile moves by a tenth of the velocity.
    const Case cases[] = {
        {"right edge 762 inside", 752, 300, 0, 100, false},
        {"right edge 763 out", 753, 300, 0, 100, true},
        {"left edge -40 inside", -30, 300, 180, 100, false},
        {"left edge -41 out", -31, 300, 180, 100, true},
        {"bottom 486 inside", 300, 496, 90, 100, false},
        {"bottom 487 out", 300, 497, 90, 100, true},
        {"top -1800 inside", 300, -1790, 90, 100, false},
        {"top -1801 out", 300, -1791, 90, 100, true},
    };
    modMain::dblGravity = 0;
    b->takeSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A miss hands the turn to player 1, so the thrower is put back before each case;
        // otherwise the next miss would not count for player 0.
        b->intPlayer = 0;
        const std::int16_t misses = b->intMisses[0];
        launch(c.x, c.y, c.angle, c.v);
        // The timer must be running beforehand, or the check that a miss stops it would prove
        // nothing.
        b->battle.setTicking(true, false);
        b->tmrMain_Timer();
        EXPECT_EQ(b->intMisses[0], misses + (c.miss ? 1 : 0));
        EXPECT_EQ(b->intPlayer, c.miss ? 1 : 0);
        EXPECT_EQ(b->tmrMain.isEnabled(), !c.miss);
        b->battle.setTicking(false, false);
    }
}

TEST_F(FlightTest, AFlightThatWouldPassTheStepCounterEndsAsAMiss)
{
    modMain::dblGravity = 0;
    b->takeSettings();
    launch(300, 200, 0, 0); // hangs in the air for ever
    b->intPlayer = 0;
    b->battle.setTicking(true, false);
    // Set after launch(), which puts the counter back to 0. Step 32767, the largest signed 16-bit
    // number, is still flown; the call after it ends the flight as a miss instead of counting on.
    b->intTick = 32766;
    b->tmrMain_Timer();
    EXPECT_EQ(b->intTick, 32767);
    EXPECT_EQ(b->intMisses[0], 0);
    b->tmrMain_Timer();
    EXPECT_EQ(b->intMisses[0], 1);
    EXPECT_EQ(b->intTick, 0);
    EXPECT_EQ(b->intPlayer, 1);
    EXPECT_FALSE(b->tmrMain.isEnabled());
}

TEST_F(BattleTest, AThrowStraightUpMissesAndPassesTheTurn)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(throwAt(90, 999));
    EXPECT_EQ(b->intTick, 0);
    // Here the clock drives the flight and no step is called by hand. The wait stops at step 1,
    // while the height can still be worked out exactly: 99.9 - 0.049 = 99.851, cut to 99.
    ASSERT_TRUE(platform::runUntil([&] { return b->intTick == 1; }, 100));
    EXPECT_EQ(b->imgProjectile->left(), b->intLaunchX);
    EXPECT_EQ(b->imgProjectile->top(), b->intLaunchY - 99); // Int(0.01 * -4.9 + 99.9)
    ASSERT_TRUE(runUntilTurnChanges());
    EXPECT_EQ(b->intMisses[0], 1);
    EXPECT_EQ(b->intPlayer, 1);
}

} // namespace
