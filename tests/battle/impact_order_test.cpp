// The order inside an impact: which random draws a kill's award, a vaporized sprite and a
// dissolved building take, the near-miss payment before the turn change, and the player probes
// before the building probes of one collision tick.
#include "battle_state.h"
#include "impact_fixture.h"
#include "recorded_stream.h"

#include <QLabel>
#include <cmath>
#include <set>

using namespace impacttest;
using battlestate::RecordedStream;

namespace {

int floorOf(double v) { return static_cast<int>(std::floor(v)); }

} // namespace

// "2 vs 2", player 0 kills player 2: the round goes on, so the award is the kill's only draw.
TEST_F(ImpactTest, AwardDrawsTheTypeFirstAndTheSecondNumberOnlyAfterOneToThreeMisses)
{
    setGame(2);
    f->hide(); // nothing to paint: only the draws and the holdings matter
    std::set<int> types;
    std::array<std::set<bool>, 6> outcomes; // by d + 1: both outcomes must come up where r decides
    for (int d = -1; d <= 4; ++d) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "d " << d << ", seed " << seed);
            battlestate::setTurn(*f, 0);
            battlestate::clearDead(*f);
            battlestate::clearHoldings(*f);
            battlestate::setMissesSinceMark(*f, 0, d);
            placePlayer(2, 400, 300);
            const RecordedStream stream(f->battle.stream(), seed, 16);
            f->PlayerCollision(2);

            const int j = floorOf(3 * stream[0]) + 1;
            const bool second = d >= 1 && d <= 3;
            const int r = second ? floorOf(9 * stream[1]) + 1 : 0;
            const bool award = d == 0 || (second && r > d + 1);
            EXPECT_EQ(stream.taken(), std::optional<std::size_t>(second ? 2 : 1));
            for (int t = 1; t <= 3; ++t)
                EXPECT_EQ(battlestate::holds(*f, 0, t), award && t == j) << "type " << t;
            types.insert(j);
            outcomes[static_cast<std::size_t>(d + 1)].insert(award);
        }
    }
    EXPECT_EQ(types.size(), 3u) << "the seeds reach every type";
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(outcomes[static_cast<std::size_t>(d + 1)].size(), 2u) << "the seeds reach both outcomes at d " << d;
}

// A 35 x 45 sprite crumbles pixel by pixel: each of the 4000 pixels takes its column from the first
// draw of a pair and its row from the second.
TEST_F(ImpactTest, VaporizedSpriteTakesEachPixelsColumnThenItsRow)
{
    placePlayer(1, 400, 300);
    platform::PictureBox& p = *f->Player[1];
    const QImage before = p.image().copy();
    const RecordedStream stream(f->battle.stream(), 99, 8100);
    f->Vaporize(p);

    std::vector<bool> touched(kSpriteWidth * kSpriteHeight, false);
    for (int n = 0; n < 4000; ++n) {
        const int x = floorOf(stream[2 * n] * kSpriteWidth);
        const int y = floorOf(stream[2 * n + 1] * kSpriteHeight);
        touched[static_cast<std::size_t>(y * kSpriteWidth + x)] = true;
    }
    int wrong = 0;
    int crumbled = 0;
    for (int y = 0; y < kSpriteHeight; ++y)
        for (int x = 0; x < kSpriteWidth; ++x) {
            const bool t = touched[static_cast<std::size_t>(y * kSpriteWidth + x)];
            const std::int32_t was = platform::Surface::fromQRgb(before.pixel(x, y));
            const std::int32_t expected = t ? skyAt(300 + y) : was;
            wrong += p.point(x, y) != expected;
            crumbled += t && was != expected;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(crumbled, 500) << "the body's pixels did crumble";
    EXPECT_EQ(stream.taken(), std::optional<std::size_t>(8000));
}

// The dissolve takes 22 draws for every row from the ground row 466 up to the first free row above
// the roof, whatever it then clears.
TEST_F(ImpactTest, NukeDissolveTakesTwentyTwoDrawsPerRowFromTheGroundToAboveTheRoof)
{
    const struct {
        int top;          // the building's roof row
        std::size_t draws; // (466 - (top - 1) + 1) x 22
    } cases[] = {{200, 5896}, {350, 2596}, {440, 616}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        f->picBld->setPicture(f->picBg->image());
        drawBuilding(300, 400, c.top);
        const RecordedStream stream(f->battle.stream(), 7, 8000);
        std::int16_t x = 350;
        f->VaporizeBuilding(x);
        EXPECT_EQ(stream.taken(), std::optional<std::size_t>(c.draws));
        EXPECT_TRUE(isFree(300, 464));
        EXPECT_TRUE(isFree(399, c.top));
    }
}

// Player 1 of "1 vs 1" stands at left 230 (centre 247.5, to even 248). A strike at (340, 250) lies
// 97 pixels off: floor(1000 / 97 * 100) = 1030. From the launch point (60, 289) it would be 183
// pixels: 546. The points line that the turn change writes already holds the payment.
TEST_F(ImpactTest, NearMissPointsArePaidWhereTheProjectileStruckBeforeTheTurnChanges)
{
    const struct {
        const char* name;
        int type;
    } cases[] = {{"banana", 0}, {"magnetic", 3}, {"nuke", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the nuke, the next player is the computer: his level stands beside his name.
        modMain::intPlayerLevel[1] = c.type == 1 ? 5 : 0;
        f->picBld->setPicture(f->picBg->image());
        drawBuilding(300, 450, 200);
        battlestate::clearPoints(*f);
        battlestate::setTurn(*f, 0);
        battlestate::setLaunchPoint(*f, 60, 289);
        f->picSelect_Click(c.type);
        placeProjectile(340, 250);
        startFlight(true);
        f->tmrCollision_Timer();
        EXPECT_EQ(battlestate::points(*f, 0), 1030);
        EXPECT_EQ(f->lblPoint->text(), QStringLiteral("1030"));
        EXPECT_EQ(f->lblPlayerPoints[0]->text(), QStringLiteral("P0: 1030"));
        EXPECT_EQ(f->windowTitle(), c.type == 1 ? QStringLiteral("P1 (Ace) - 0 pts") : QStringLiteral("P1 - 0 pts"))
            << "the turn has changed";
        EXPECT_FALSE(f->tmrCollision.isEnabled());
    }
}

// Player 2 of "2 vs 2" stands at (400, 300) in front of a building whose roof is row 295. A
// projectile at (404, 290) meets both: its player probe (405, 300) shows his body and its building
// probes (404, 300) and (414, 300) lie in the building. The player is tested first: the hit ends
// the flight and the building is never struck.
TEST_F(ImpactTest, PlayersAreProbedBeforeBuildingsInOneTick)
{
    setGame(2);
    drawBuilding(380, 460, 295);
    placePlayer(2, 400, 300);
    placeProjectile(404, 290);
    startFlight(true);
    f->tmrCollision_Timer();
    EXPECT_EQ(battlestate::frags(*f, 0), 1);
    EXPECT_EQ(battlestate::misses(*f, 0), 0);
    EXPECT_EQ(f->Player[2]->top(), frmBrontix::kOutTop);
    EXPECT_FALSE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/bc.wav")));
    EXPECT_FALSE(isFree(409, 300)) << "no crater";
    EXPECT_FALSE(isFree(414, 300));
}
