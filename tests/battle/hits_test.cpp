// A player hit: cry, frag, round score, kill points, dance, turn change, special projectile award.
#include "impact_fixture.h"

#include "battle/frmLoading.h"
#include "battle/scoring_rules.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLabel>

using namespace impacttest;

namespace {

struct KillCase {
    const char* name;
    int gameType;
    std::int16_t thrower, hit;
    const char* deadBefore; // players already down this round
    std::int32_t points;    // the thrower's points afterwards
    const char* left;
    const char* right;
    const char* round;
    bool newRound;
};

const KillCase kKillCases[] = {
    {"1v1 left hits right", 1, 0, 1, "", 25000, "1", "0", "2", true},
    {"1v1 right hits left", 1, 1, 0, "", 25000, "0", "1", "2", true},
    {"1v1 left hits himself", 1, 0, 0, "", -5000, "0", "1", "2", true},
    {"1v1 right hits himself", 1, 1, 1, "", -5000, "1", "0", "2", true},
    {"2v2 first enemy down", 2, 0, 2, "", 25000, "0", "0", "1", false},
    {"2v2 partner down", 2, 0, 1, "", -5000, "0", "0", "1", false},
    {"2v2 second enemy wipes out the right", 2, 0, 3, "2", 25000, "1", "0", "2", true},
    {"2v2 partner kill wipes out the left", 2, 0, 1, "0", -5000, "0", "1", "2", true},
    {"2v2 right side wipes out the left", 2, 2, 0, "1", 25000, "0", "1", "2", true},
};

} // namespace

class KillTest : public ImpactTest, public testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, PaysTheThrowerAndScoresTheRound)
{
    const KillCase& c = GetParam();
    setGame(c.gameType);
    f->intPlayer = c.thrower;
    f->strDead = QString::fromLatin1(c.deadBefore);
    for (const QChar d : f->strDead)
        placePlayer(d.digitValue(), 60 + 170 * d.digitValue(), frmBrontix::kOutTop);
    f->PlayerCollision(c.hit);

    EXPECT_EQ(f->intFrags[c.thrower], 1);
    EXPECT_EQ(f->lngPoints[c.thrower], c.points);
    EXPECT_EQ(f->lblPoint->text(), num::Str(c.points));
    // Placed over the hit sprite before it dropped (left + 17.5 - 28, to even), then risen 28.
    EXPECT_EQ(f->lblPoint->x(), 60 + 170 * c.hit - 10);
    EXPECT_EQ(f->lblPoint->y(), 300 - 10 - 28);
    EXPECT_EQ(f->lblLeft->text(), QString::fromLatin1(c.left));
    EXPECT_EQ(f->lblRight->text(), QString::fromLatin1(c.right));
    EXPECT_EQ(f->lblcRound->text(), QString::fromLatin1(c.round));
    // A new round empties the dead list; a round that goes on keeps the hit player in it.
    EXPECT_EQ(f->strDead, c.newRound ? QString() : QString::fromLatin1(c.deadBefore) + QString::number(c.hit));
    EXPECT_NE(f->intPlayer, c.thrower); // the turn has passed
}

INSTANTIATE_TEST_SUITE_P(Table, KillTest, testing::ValuesIn(kKillCases),
                         [](const testing::TestParamInfo<KillCase>& info) { return std::to_string(info.index); });

TEST(KillRule, OwnSideCostsAndEnemiesPay)
{
    EXPECT_EQ(scoring::killPoints(1, 0, 1), 25000);
    EXPECT_EQ(scoring::killPoints(1, 1, 1), -5000);
    EXPECT_EQ(scoring::killPoints(2, 0, 1), -5000);
    EXPECT_EQ(scoring::killPoints(2, 3, 2), -5000);
    EXPECT_EQ(scoring::killPoints(2, 1, 2), 25000);
    EXPECT_EQ(scoring::killPoints(2, 2, 1), 25000);
}

TEST(SideRule, PlayersZeroAndOneFaceTwoAndThree)
{
    const struct {
        int gameType, a, b;
        bool sameSide, opponents;
    } kCases[] = {
        {1, 0, 1, true, true}, // "1 vs 1": the other player is the opponent, whatever the side
        {1, 1, 0, true, true},    {1, 0, 0, true, false}, {2, 0, 1, true, false}, {2, 2, 3, true, false},
        {2, 3, 3, true, false},   {2, 0, 2, false, true}, {2, 1, 3, false, true}, {2, 3, 0, false, true},
        {2, 2, 1, false, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.gameType << ": " << c.a << " and " << c.b);
        EXPECT_EQ(scoring::sameSide(c.a, c.b), c.sameSide);
        EXPECT_EQ(scoring::opponents(c.gameType, c.a, c.b), c.opponents);
    }
    EXPECT_EQ(scoring::firstOfOtherSide(0), 2);
    EXPECT_EQ(scoring::firstOfOtherSide(1), 2);
    EXPECT_EQ(scoring::firstOfOtherSide(2), 0);
    EXPECT_EQ(scoring::firstOfOtherSide(3), 0);
}

TEST_F(ImpactTest, DeathSoundDependsOnTheProjectileAndTheCharacter)
{
    const struct {
        model::Weapon weapon;
        const char* character;
        QStringList sounds;
    } cases[] = {
        {model::Weapon::Banana, "Vexor", {"Explosion-2.au", "sounds/vHit.wav"}},
        {model::Weapon::War, "Tobrunk", {"Explosion-2.au", "sounds/tGrr.wav"}},
        {model::Weapon::Magnetic, "vexor", {"Explosion-2.au", "sounds/ge.wav"}},
        {model::Weapon::Banana, "Testy", {"Explosion-2.au", "sounds/ge.wav"}},
        {model::Weapon::Nuke, "Vexor", {"sounds/vg.wav"}},
    };
    setGame(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << model::kindOf(c.weapon).name << " " << c.character);
        platform::clearAudioLog();
        f->intPlayer = 0;
        f->strDead.clear();
        f->intWeapon = c.weapon;
        placePlayer(2, 400, 300);
        modMain::strPlayerCharacter[2] = QString::fromLatin1(c.character);
        f->takeSettings();
        f->PlayerCollision(2);
        EXPECT_EQ(testsupport::soundsPlayed().mid(0, c.sounds.size()), c.sounds);
        EXPECT_EQ(f->Player[2]->top(), frmBrontix::kOutTop);
    }
}

TEST_F(ImpactTest, ThrowerDancesTwelveFramesThenStandsForTheNextTurn)
{
    setGame(2);
    struct Frame {
        std::int32_t colour;
        std::int64_t at;
    };
    std::vector<Frame> frames;
    platform::Timer sampler([&] {
        const std::int32_t c = f->Player[0]->point(15, 20);
        if (frames.empty() || frames.back().colour != c)
            frames.push_back({c, platform::tickCount()});
    }, 1);
    sampler.setEnabled(true);
    f->PlayerCollision(2);
    sampler.setEnabled(false);

    ASSERT_EQ(frames.size(), 13u); // standing, then the 12 dance frames
    EXPECT_EQ(frames.front().colour, kBody);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(frames[k].colour, k % 2 == 1 ? kPose1 : kPose2);
        if (k < 12) {
            EXPECT_GE(frames[k + 1].at - frames[k].at, 40);
        }
    }
    EXPECT_EQ(f->Player[0]->point(15, 20), kBody); // the standing pose for the next turn
    EXPECT_EQ(f->intPlayer, 1); // 0 -> 2 is dead -> 1
}

// "2 vs 2", player 0 kills player 2: the round goes on, so only the award decides the holdings.
class AwardTest : public ImpactTest {
protected:
    // How many of `seeds` kills with d misses since the mark award a special projectile.
    int awards(int d, int seeds, std::array<int, 4>* byType = nullptr)
    {
        int n = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            f->intPlayer = 0;
            f->strDead.clear();
            f->intWeapon = model::Weapon::Banana;
            f->intHasWeapon[0] = {};
            f->intMisses[0] = static_cast<std::int16_t>(d);
            f->intMissMark[0] = 0;
            placePlayer(2, 400, 300);
            f->battle.stream().seed(static_cast<std::uint64_t>(seed));
            f->PlayerCollision(2);
            EXPECT_EQ(f->intMissMark[0], d); // "2 vs 2" marks the misses again after a kill
            for (int j = 1; j <= 3; ++j) {
                n += f->intHasWeapon[0][j];
                if (byType)
                    (*byType)[j] += f->intHasWeapon[0][j];
            }
        }
        return n;
    }
};

TEST_F(AwardTest, OddsFallWithTheMissesSinceTheRoundBegan)
{
    setGame(2);
    f->hide(); // nothing to paint: only the counts matter
    constexpr int kSeeds = 180;
    std::array<int, 4> byType{};
    EXPECT_EQ(awards(0, kSeeds, &byType), kSeeds);
    for (int j = 1; j <= 3; ++j)
        EXPECT_GT(byType[j], kSeeds / 6) << j; // every type comes up
    // 7, 6 and 5 chances in 9, within about three standard deviations.
    EXPECT_NEAR(awards(1, kSeeds), kSeeds * 7 / 9, 18);
    EXPECT_NEAR(awards(2, kSeeds), kSeeds * 6 / 9, 19);
    EXPECT_NEAR(awards(3, kSeeds), kSeeds * 5 / 9, 20);
    EXPECT_EQ(awards(4, 40), 0);
    EXPECT_EQ(awards(-1, 40), 0);
}

TEST_F(AwardTest, NoAwardOfATypeTheNextPlayerHolds)
{
    setGame(2);
    f->hide();
    f->intHasWeapon[1] = {0, 1, 1, 1}; // player 1 has the next turn
    EXPECT_EQ(awards(0, 30), 0);
    f->intHasWeapon[1] = {0, 0, 1, 1};
    std::array<int, 4> byType{};
    EXPECT_EQ(awards(0, 60, &byType), byType[1]);
    EXPECT_GT(byType[1], 0);
}

TEST(AwardRule, DrawMustExceedTheMissesPlusOne)
{
    for (int d = -1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        int chances = 0;
        for (int r = 1; r <= 9; ++r)
            chances += scoring::awardDecision(d, r);
        const int expected[] = {0, 9, 7, 6, 5, 0, 0}; // d = -1 .. 5
        EXPECT_EQ(chances, expected[d + 1]);
        EXPECT_EQ(scoring::awardNeedsDraw(d), d >= 1 && d <= 3);
    }
}

TEST_F(ImpactTest, ClosingTheBattleDuringTheDanceEndsTheHitThere)
{
    // Explosion (22 rings), points label (about 0.8 s), then the dance: 1.1 s falls in the dance.
    Later close(1100, [this] { f->unload(); });
    f->PlayerCollision(1);
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_EQ(f->intPlayer, 0);                  // no turn change
    EXPECT_EQ(f->strDead, QStringLiteral("1"));  // no new round
    EXPECT_EQ(frmLoading::current(), nullptr);
    EXPECT_EQ(f->intFrags[0], 1);
}
