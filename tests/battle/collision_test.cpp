// The collision test of a flight: the player and building probes, and what a building hit does for
// each projectile type.
#include "battle_fixture.h"
#include "impact_fixture.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "shared/modMain.h"

using namespace impacttest;

namespace {

constexpr std::int32_t kUntouched = 0x5A5A5A; // a value no probe writes

struct ProbeCase {
    const char* name;
    int left, top;        // the projectile
    bool hit;
    std::int32_t colour;  // lngColorPlayer after the tick; kUntouched when no probe ran
};

// Player 2 of "2 vs 2" stands at (400, 300): picture columns 400 .. 434, body 405 .. 429, rows
// 300 .. 344. The thrower is player 0.
const ProbeCase kProbeCases[] = {
    {"ten left of the sprite is no candidate", 390, 300, false, kUntouched},
    {"nine left is a candidate probing outside", 391, 300, false, platform::kNoColour},
    {"the white margin shows the sky", 399, 300, false, skyAt(310)},
    {"the body under the first probe", 404, 300, true, kBody},
    {"the body under the second probe only", 404, 290, true, kBody},
    {"both probes below the sprite", 404, 345, false, platform::kNoColour},
    {"nine right of the sprite probes outside", 444, 300, false, platform::kNoColour},
    {"ten right of the sprite is no candidate", 445, 300, false, kUntouched},
};

} // namespace

class PlayerProbeTest : public ImpactTest, public testing::WithParamInterface<ProbeCase> {};

TEST_P(PlayerProbeTest, HitsOnlyWhereTheSpriteShowsItsBody)
{
    const ProbeCase& c = GetParam();
    setGame(2);
    placePlayer(2, 400, 300);
    placeProjectile(c.left, c.top);
    f->lngColorPlayer = kUntouched;
    startFlight(true);
    f->tmrCollision_Timer();
    if (c.hit) {
        EXPECT_EQ(f->intFrags[0], 1);
        EXPECT_EQ(f->Player[2]->top(), frmBrontix::kOutTop);
        EXPECT_EQ(f->strDead, QStringLiteral("2"));
    } else {
        EXPECT_EQ(f->intFrags[0], 0);
        EXPECT_EQ(f->Player[2]->top(), 300);
        EXPECT_EQ(f->lngColorPlayer, c.colour);
        EXPECT_TRUE(f->tmrMain.isEnabled());
    }
    EXPECT_FALSE(f->battle.inCollision());
}

INSTANTIATE_TEST_SUITE_P(Window, PlayerProbeTest, testing::ValuesIn(kProbeCases),
                         [](const testing::TestParamInfo<ProbeCase>& info) { return std::to_string(info.index); });

TEST_F(ImpactTest, TheThrowerAndAPlayerBelowTheFieldAreNeverHit)
{
    setGame(2);
    placePlayer(2, 400, frmBrontix::kOutTop); // out: its row 3 would lie under the second probe
    startFlight();
    const struct {
        const char* name;
        int left, top;
    } cases[] = {{"through the thrower", 64, 300}, {"over the player who is out", 404, 460}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        placeProjectile(c.left, c.top);
        f->tmrCollision_Timer();
        EXPECT_EQ(f->intFrags[0], 0);
        EXPECT_TRUE(f->strDead.isEmpty());
        EXPECT_EQ(f->Player[0]->top(), 300);
    }
}

TEST_F(ImpactTest, BuildingsAreTestedFromTop168Down)
{
    drawBuilding(300, 400, 170);
    // An earlier crater: free pixels under both probes of a projectile at (340, 200).
    for (const int x : {340, 350})
        f->picBld->pset(x, 210, f->picBg->point(x, 210));
    const struct {
        const char* name;
        int top;
        bool impact;
    } cases[] = {{"top 167 probes row 177 but is too high", 167, false},
                 {"through an earlier crater", 200, false},
                 {"top 168 probes row 178", 168, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::clearAudioLog();
        placeProjectile(340, c.top);
        startFlight();
        f->tmrCollision_Timer();
        EXPECT_EQ(f->intMisses[0], c.impact ? 1 : 0);
        EXPECT_EQ(testsupport::soundsPlayed().contains(QStringLiteral("sounds/bc.wav")), c.impact);
        EXPECT_EQ(isFree(345, c.top + 5), c.impact);
    }
}

TEST_F(ImpactTest, BananaAndMagEndTheFlightWithOneMissAndACrater)
{
    for (const model::Weapon weapon : {model::Weapon::Banana, model::Weapon::Magnetic}) {
        SCOPED_TRACE(model::kindOf(weapon).name);
        drawBuilding(300, 400, 200);
        f->intMisses = {};
        f->intPlayer = 0;
        f->intWeapon = weapon;
        placeProjectile(340, 250);
        startFlight(true);
        f->tmrCollision_Timer();
        EXPECT_FALSE(f->tmrMain.isEnabled());
        EXPECT_EQ(f->intMisses[0], 1);
        EXPECT_TRUE(isFree(345, 255));
    }
}

TEST_F(ImpactTest, WarProjectileDigsAChainOfCratersWithoutGlowOrMiss)
{
    drawBuilding(300, 400, 180);
    f->intWeapon = model::Weapon::War;
    startFlight(true);
    const int path[][2] = {{320, 200}, {326, 216}, {332, 232}, {338, 248}};
    for (const auto& at : path) {
        placeProjectile(at[0], at[1]);
        const std::int64_t before = platform::tickCount();
        f->tmrCollision_Timer();
        EXPECT_EQ(platform::tickCount(), before); // no glow, so no delay
    }
    for (const auto& at : path) {
        SCOPED_TRACE(at[1]);
        EXPECT_TRUE(isFree(at[0] + 5, at[1] + 5));
        EXPECT_TRUE(isFree(at[0] + 5 + 8, at[1] + 5));
        EXPECT_FALSE(isFree(at[0] + 5 + 9, at[1] + 5));
    }
    EXPECT_EQ(f->intMisses[0], 0);
    EXPECT_TRUE(f->tmrMain.isEnabled());
    EXPECT_TRUE(f->tmrCollision.isEnabled());
    EXPECT_TRUE(f->imgProjectile->isVisibleTo(f->picBld));
    // The second probe of each tick lies inside the crater the first one cut.
    EXPECT_EQ(testsupport::soundsPlayed().count(QStringLiteral("sounds/bc.wav")), 4);
}

TEST_F(ImpactTest, WarProjectileLowInABuildingPaysNearMissPoints)
{
    placePlayer(1, 500, 300); // centre 517.5, to even 518
    drawBuilding(300, 450, 400);
    f->intWeapon = model::Weapon::War;
    startFlight();
    placeProjectile(413, 449); // top 449: a crater, no points
    f->tmrCollision_Timer();
    EXPECT_EQ(f->lngPoints[0], 0);
    placeProjectile(380, 450); // centre 385, 133 pixels off: floor(1000 / 133 * 100) = 751
    f->tmrCollision_Timer();
    EXPECT_EQ(f->lngPoints[0], 751);
    EXPECT_EQ(f->intMisses[0], 0);
    EXPECT_TRUE(isFree(385, 455));
}

// A collision tick that falls due while the crater glows must not start a second impact.
TEST_F(ImpactTest, TickDuringTheCraterGlowStartsNoSecondImpact)
{
    drawBuilding(300, 400, 200);
    placeProjectile(340, 250);
    int nested = 0;
    f->tmrCollision.setHandler([&] {
        if (f->battle.inCollision())
            ++nested;
        f->tmrCollision_Timer();
    });
    f->tmrCollision.setInterval(1);
    startFlight();
    f->tmrCollision_Timer();
    EXPECT_GT(nested, 0); // ticks did fall inside the impact
    EXPECT_EQ(testsupport::soundsPlayed().count(QStringLiteral("sounds/bc.wav")), 1);
    EXPECT_EQ(f->intMisses[0], 1);
    EXPECT_EQ(f->intPlayer, 1); // one turn change
    EXPECT_FALSE(f->battle.inCollision());
}

// Real throws on a real battle: whatever a throw strikes, it ends once, with one miss or one frag
// and one turn change.
class FlightEndTest : public battletest::BattleTest {};

TEST_F(FlightEndTest, EveryThrowEndsOnceWithAMissOrAFrag)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    const struct {
        int angle, velocity;
    } throws[] = {{45, 20}, {60, 60}, {30, 45}, {80, 90}, {10, 100}};
    for (const auto& t : throws) {
        SCOPED_TRACE(testing::Message() << t.angle << " " << t.velocity);
        b = battle();
        ASSERT_NE(b, nullptr);
        const std::int16_t thrower = b->intPlayer;
        const int before = b->intMisses[thrower] + b->intFrags[thrower];
        const int misses = b->intMisses[thrower];
        ASSERT_TRUE(throwAndWait(t.angle, t.velocity));
        EXPECT_EQ(b->intMisses[thrower] + b->intFrags[thrower], before + 1);
        EXPECT_LE(b->intMisses[thrower] - misses, 1);
        EXPECT_EQ(b->intPlayer, 1 - thrower);
        EXPECT_FALSE(b->battle.inCollision());
    }
}
