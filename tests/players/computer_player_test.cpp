// The computer player's aim: its target, the error that shrinks with each throw at one target and
// grows with the wind or a new target, an ace's error that never reaches zero, its own random
// stream, and the five levels.
#include "synthetic_field.h"

#include "platform/system.h"
#include "players/computer_player.h"

#include <cmath>
#include <gtest/gtest.h>

using playertest::field;
using playertest::Standing;
using playertest::Tower;

namespace {

const std::vector<Tower> kCity{{40, 60, 100}, {200, 60, 140}, {380, 60, 100}, {560, 60, 120}};

double offTarget(const players::Situation& s, const players::Aim& a)
{
    return std::hypot(a.x - s.centreX(a.target), a.y - s.centreY(a.target));
}

} // namespace

TEST(ComputerPlayer, AimsAtTheNearestOpponentAndStaysWithHim)
{
    players::Situation s = field(kCity, {{0}, {1}, {2}, {3}});
    players::ComputerPlayer cpu(players::Level::Regular, 7);
    EXPECT_EQ(cpu.aim(s).target, 2) << "the nearer of the two opponents, never the partner";
    s.field.players[2].top = model::kOutTop; // he fell
    EXPECT_EQ(cpu.aim(s).target, 3);
    s.field.players[2].top = 466 - 100 - playertest::kSpriteHeight; // back in a new round, but 3 is still in
    EXPECT_EQ(cpu.aim(s).target, 3);
    s.field.players[2].top = model::kOutTop;
    s.field.players[3].top = model::kOutTop;
    EXPECT_EQ(cpu.aim(s).target, -1) << "nobody left";
}

// Regular: 50 pixels at first, times 0.65 a throw, never below 14; each pps the wind changed adds 1.
TEST(ComputerPlayer, TheErrorShrinksWithEachThrowAndGrowsWithTheWindOrANewTarget)
{
    players::Situation s = field(kCity, {{0}, {1}, {2}, {3}});
    players::ComputerPlayer cpu(players::Level::Regular, 11);
    struct Step {
        const char* name;
        int wind;          // shown before the throw, signed pps
        int targetTop;     // player 2's top (a new place is a new target)
        double error;
    };
    const int top = s.field.players[2].top;
    const Step steps[] = {
        {"first throw", 0, top, 50},
        {"second", 0, top, 32.5},
        {"third", 0, top, 21.125},
        {"at the floor", 0, top, 14},
        {"still at the floor", 0, top, 14},
        {"the wind rose by 10 pps", 10, top, 19.1},
        {"the wind turned: 20 pps the other way", -10, top, 32.415},
        {"the wind stayed", -10, top, 21.06975},
        {"the target stands elsewhere", -10, top - 18, 50},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        playertest::setWind(s, step.wind);
        s.field.players[2].top = step.targetTop;
        const players::Aim a = cpu.aim(s);
        ASSERT_EQ(a.target, 2);
        EXPECT_NEAR(a.error, step.error, 1e-9);
        EXPECT_NEAR(offTarget(s, a), step.error, 1e-9) << "the point aimed at lies the error off the centre";
    }
}

TEST(ComputerPlayer, AnAceNeverAimsWithoutError)
{
    const players::Situation s = field(kCity, {{0}, {2}});
    players::ComputerPlayer ace(players::Level::Ace, 3);
    for (int throwNo = 0; throwNo < 60; ++throwNo) {
        const players::Aim a = ace.aim(s);
        EXPECT_GE(a.error, 3) << throwNo;
        EXPECT_GT(offTarget(s, a), 2.999) << throwNo;
    }
}

// The aim's direction comes from the computer's own stream, seeded by whoever made it: the same
// seed aims the same, another seed otherwise. (The match's stream is its battle's own, out of the
// computer's reach.)
TEST(ComputerPlayer, DrawsFromItsOwnStreamOnly)
{
    const players::Situation s = field(kCity, {{0}, {2}});
    players::ComputerPlayer a(players::Level::Gunner, 5);
    players::ComputerPlayer b(players::Level::Gunner, 5);
    players::ComputerPlayer c(players::Level::Gunner, 6);
    int differs = 0;
    for (int i = 0; i < 5; ++i) {
        const players::Aim x = a.aim(s);
        const players::Aim y = b.aim(s);
        const players::Aim z = c.aim(s);
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.y, y.y);
        differs += x.x != z.x || x.y != z.y;
    }
    EXPECT_EQ(differs, 5);
}

// Each level above another is at least as good in every trait, and better in its first aim.
TEST(ComputerPlayer, TheLevelsRiseInEveryTrait)
{
    for (int i = 0; i < players::kLevels; ++i) {
        const players::LevelTraits& t = players::kLevelTraits[static_cast<std::size_t>(i)];
        SCOPED_TRACE(t.name);
        EXPECT_EQ(static_cast<int>(t.level), i);
        EXPECT_GT(t.floorError, 0);
        EXPECT_LT(t.floorError, t.startError);
        EXPECT_GT(t.shrink, 0);
        EXPECT_LT(t.shrink, 1);
        EXPECT_GE(t.windShare, 0);
        EXPECT_LE(t.windShare, 1);
        if (i == 0)
            continue;
        const players::LevelTraits& below = players::kLevelTraits[static_cast<std::size_t>(i - 1)];
        EXPECT_LT(t.startError, below.startError);
        EXPECT_LT(t.floorError, below.floorError);
        EXPECT_LE(t.shrink, below.shrink);
        EXPECT_GE(t.windShare, below.windShare);
        EXPECT_GE(t.candidates, below.candidates);
        EXPECT_GE(t.sparesOwnSide, below.sparesOwnSide);
        EXPECT_GE(t.usesSpecials, below.usesSpecials);
    }
}
