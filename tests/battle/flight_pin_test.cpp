// The flight seen through the window: the exact edges of the magnetic pull's windows, a type
// chosen in mid-flight that the projectile follows from the next tick on, and the animation frame
// that runs on from one throw to the next.
#include "battle_fixture.h"
#include "battle_state.h"

#include "platform/audio.h"
#include "platform/clock.h"

#include <QLineEdit>
#include <set>

namespace {

using battletest::BattleSetup;
using battletest::BattleTest;

constexpr int kMagnetic = 3;

// A battle without gravity or wind: a throw at velocity 0 hangs in the thrower's hand.
class HoveringTest : public BattleTest {
protected:
    frmBrontix* start(std::int16_t players = 2)
    {
        BattleSetup setup;
        setup.players = players;
        setup.gravity = 0;
        frmBrontix* b = restartBattle(setup);
        if (b) {
            b->tmrPind.setEnabled(false);
            battlestate::setHolding(*b, 0, kMagnetic, true); // the thrower may choose it
        }
        return b;
    }
    // Puts player i so that the projectile in the thrower's hand lies at (dx, dy) from the
    // sprite's top-left corner.
    void placeAround(int i, int dx, int dy)
    {
        frmBrontix* b = battle();
        b->movePlayer(i, b->imgProjectile->left() - dx, b->imgProjectile->top() - dy);
    }
    // A throw at velocity 0, then the clock run to just past each of its flight steps (32 ms apart).
    bool hover()
    {
        if (!throwAt(0, 0))
            return false;
        m_thrownAt = platform::tickCount();
        m_steps = 0;
        return true;
    }
    void nextStep()
    {
        ++m_steps;
        platform::runFor(m_thrownAt + 32 * m_steps + 8 - platform::tickCount());
    }

private:
    std::int64_t m_thrownAt = 0;
    int m_steps = 0;
};

struct EdgeCase {
    const char* name;
    int dx, dy;         // the 10-pixel projectile's left and top from player 1's left and top
    double pullX, pullY;
};

// Player 1's sprite is 35 wide: PL = its left, PR = PL + 35. The pull toward him starts when the
// projectile's left lies strictly between PL - 45 and PL + 10, or its right edge strictly between
// PR - 10 and PR + 45; only a projectile less than 50 above his top is pulled, and one less than
// 30 above it (but not level with it) is lifted too.
const EdgeCase kEdges[] = {
    {"left window, outer edge", -45, -20, 0, 0},
    {"left window, first column in", -44, -20, 0.7, 0.2},
    {"left window, inner edge", 9, -20, 0.7, 0.2},
    {"between the windows from the left", 10, -20, 0, 0},
    {"between the windows from the right", 15, -20, 0, 0},
    {"right window, inner edge", 16, -20, -0.7, 0.2},
    {"right window, last column in", 69, -20, -0.7, 0.2},
    {"right window, outer edge", 70, -20, 0, 0},
    {"50 above the top", -30, -50, 0, 0},
    {"49 above the top", -30, -49, 0.7, 0},
    {"30 above the top: pulled, not lifted", -30, -30, 0.7, 0},
    {"29 above the top: lifted", -30, -29, 0.7, 0.2},
    {"1 above the top: lifted", -30, -1, 0.7, 0.2},
    {"level with the top: not lifted", -30, 0, 0.7, 0},
    {"far below the top: pulled, not lifted", -30, 100, 0.7, 0},
};

TEST_F(HoveringTest, MagneticPullStartsAndStopsAtTheWindowsExactEdges)
{
    for (const EdgeCase& c : kEdges) {
        SCOPED_TRACE(c.name);
        frmBrontix* b = start();
        ASSERT_NE(b, nullptr);
        placeAround(1, c.dx, c.dy);
        b->picSelect_Click(kMagnetic);
        ASSERT_TRUE(hover());
        nextStep();
        const battlestate::Pull pull = battlestate::magneticPull(*b);
        EXPECT_NEAR(pull.x, c.pullX, 1e-12);
        EXPECT_NEAR(pull.y, c.pullY, 1e-12);
    }
}

TEST_F(HoveringTest, TheTypeChosenInFlightStartsAndStopsThePullWhichStays)
{
    frmBrontix* b = start();
    ASSERT_NE(b, nullptr);
    placeAround(1, -30, -20); // in his left window, low enough to be lifted
    ASSERT_TRUE(hover()); // a banana
    const struct {
        int typeBefore; // chosen just before the step
        double pullX, pullY;
    } steps[] = {{0, 0, 0}, {kMagnetic, 0.7, 0.2}, {0, 0.7, 0.2}, {kMagnetic, 1.4, 0.4}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "type " << s.typeBefore << ", pull " << s.pullX);
        b->picSelect_Click(s.typeBefore);
        nextStep();
        const battlestate::Pull pull = battlestate::magneticPull(*b);
        EXPECT_NEAR(pull.x, s.pullX, 1e-12);
        EXPECT_NEAR(pull.y, s.pullY, 1e-12);
    }
}

struct SwitchCase {
    const char* name;
    int thrown;    // the type the throw starts with
    int switched;  // the type chosen while it falls
    bool digsOn;   // craters far below the roof
    bool vaporizes;
};

// "2 vs 2", player 0 drops the projectile from his hand onto his own roof and chooses another type
// while it falls. What the building suffers, and which holding the throw uses up, follow the type
// at the impact.
const SwitchCase kSwitches[] = {
    {"banana switched to war digs on", 0, 2, true, false},
    {"war switched to banana stops at the roof", 2, 0, false, false},
    {"banana switched to nuke vaporizes the building", 0, 1, false, true},
    {"nuke switched to banana only craters", 1, 0, false, false},
};

TEST_F(BattleTest, BuildingDamageAndTheUsedHoldingFollowTheTypeChosenInFlight)
{
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.name);
        BattleSetup setup;
        setup.players = 4;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        for (const int type : {c.thrown, c.switched})
            if (type != 0)
                battlestate::setHolding(*b, 0, type, true);
        const int x = b->imgProjectile->left() + 5; // the crater's centre column
        const int roof = b->Player[0]->top() + battletest::kSpriteHeight;
        b->picSelect_Click(c.thrown);
        platform::clearAudioLog();
        ASSERT_TRUE(throwAt(90, 0));
        platform::runFor(200); // falling, still well above the roof
        ASSERT_TRUE(b->tmrMain.isEnabled());
        ASSERT_FALSE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/bc.wav"))) << "nothing struck yet";
        b->picSelect_Click(c.switched);
        ASSERT_TRUE(runUntilTurnChanges());

        const QStringList sounds = testsupport::soundsPlayed();
        EXPECT_EQ(sounds.contains(QStringLiteral("sounds/vg.wav")), c.vaporizes);
        EXPECT_EQ(!solid(x, 464), c.vaporizes) << "the ground row under the impact";
        EXPECT_EQ(!solid(x, roof + 30), c.digsOn || c.vaporizes) << "30 pixels below the roof";
        if (!c.vaporizes) {
            EXPECT_FALSE(solid(x, roof + 2)) << "a crater at the roof";
            EXPECT_EQ(sounds.count(QStringLiteral("sounds/bc.wav")) > 1, c.digsOn);
            if (c.switched != 0) {
                EXPECT_FALSE(battlestate::holds(*b, 0, c.switched)) << "the type at the impact is used up";
            }
            if (c.thrown != 0) {
                EXPECT_TRUE(battlestate::holds(*b, 0, c.thrown)) << "the type thrown first is kept";
            }
        }
    }
}

// Which of the banana's frames the projectile image shows.
int bananaFrame(const frmBrontix& b)
{
    for (int k = 0; k < 4; ++k)
        if (b.imgProjectile->picture() == b.Projectile[k]->picture())
            return k;
    return -1;
}

TEST_F(BattleTest, TheAnimationFrameRunsOnFromOneThrowToTheNext)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    for (int k = 0; k < 4; ++k)
        for (int n = k + 1; n < 4; ++n)
            ASSERT_NE(b->Projectile[k]->picture(), b->Projectile[n]->picture()) << "the frames must be told apart";

    std::set<int> lastFrames;
    ASSERT_TRUE(throwAndWait(90, 999));
    int last = bananaFrame(*b); // the image keeps the last step's frame while it waits in the hand
    // Throws of different heights end on different frames.
    for (const int velocity : {999, 900, 800, 700, 600}) {
        SCOPED_TRACE(velocity);
        ASSERT_GE(last, 0);
        lastFrames.insert(last);
        const int launchTop = b->imgProjectile->top();
        ASSERT_TRUE(throwAt(90, velocity));
        ASSERT_TRUE(platform::runUntil([&] { return b->imgProjectile->top() != launchTop; }, 100));
        EXPECT_EQ(bananaFrame(*b), (last + 1) % 4) << "the first step goes on from the last frame";
        ASSERT_TRUE(runUntilTurnChanges());
        last = bananaFrame(*b);
    }
    EXPECT_GT(lastFrames.size(), 1u) << "the throws ended on frames that tell a carried frame from a reset one";
}

} // namespace
