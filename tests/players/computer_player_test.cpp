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
    EXPECT_EQ(cpu.firstAim(s).target, 2) << "the nearer of the two opponents, never the partner";
    EXPECT_EQ(cpu.decide(s).aim.target, 2);
    s.field.players[2].top = 466 - 100 - playertest::kSpriteHeight - 40; // he stands elsewhere
    s.field.players[3].top = 466 - 120 - playertest::kSpriteHeight;
    EXPECT_EQ(cpu.decide(s).aim.target, 2) << "it stays with its target while he is in the round";
    s.field.players[2].top = model::kOutTop; // he fell
    EXPECT_EQ(cpu.firstAim(s).target, 3);
    s.field.players[3].top = model::kOutTop;
    EXPECT_EQ(cpu.firstAim(s).target, -1) << "nobody left";
}

// The correction rule on a made-up throw whose miss grows by 10 pixels per velocity unit and lies
// zero at velocity 60 (the computer's expectation of it), at angle 45.
TEST(ComputerPlayer, CorrectsOneNumberAtATimeByAStepThatFitsTheMiss)
{
    struct Case {
        const char* name;
        std::vector<players::Shot> shots;
        double zeroAt;       // the velocity its expectation says lands on the target
        players::Typed next;
    };
    const Case cases[] = {
        {"a long shot: slower, by as much as the miss calls for", {{64, 40}}, 60, {45, 60}},
        {"a short shot: faster", {{55, -50}}, 60, {45, 60}},
        {"a far miss: a quarter of the velocity at most", {{40, -400}}, 80, {45, 50}},
        {"a slow throw may still move by two units", {{4, -300}}, 20, {45, 6}},
        {"a near miss just past him: never the same numbers again, one unit slower", {{60, 5}}, 60, {45, 59}},
        {"a near miss just short of him: one unit faster", {{60, -5}}, 60, {45, 61}},
        {"bracketed: strictly between the short and the long throw, whatever it expected", {{58, -30}, {62, 40}}, 75, {45, 61}},
        {"bracketed tight: no velocity left between, one degree of angle toward 45 for a longer throw",
         {{61, 20}, {60, -20}}, 60.5, {45, 60}},
        {"the wind shown changed: the same miss read, the expectation moved, a larger step",
         {{55, -50}}, 64, {45, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        players::Lesson lesson;
        lesson.angle = 45;
        lesson.shots = c.shots;
        // Any other angle than 45 throws shorter.
        lesson.expected = [&](int angle, int velocity) { return 10 * (velocity - c.zeroAt) - 40.0 * std::abs(angle - 45); };
        players::Typed want = c.next;
        if (std::string(c.name).find("tight") != std::string::npos) {
            // At 45 degrees any change makes the throw shorter; from 50 degrees one toward 45.
            lesson.angle = 50;
            lesson.expected = [&](int angle, int velocity) { return 10 * (velocity - c.zeroAt) + 30.0 * (50 - angle); };
            want = {49, 60};
        }
        EXPECT_EQ(players::correctedThrow(lesson), want);
    }
}

// After a throw that went long the computer throws slower at the same angle, after a short one
// faster (or, where no velocity near the last would do, changes the angle by a few degrees); a
// hit it would throw again. Seeds give first throws on either side of the target.
TEST(ComputerPlayer, ReadsWhereItsLastThrowLandedAndCorrectsIt)
{
    const players::Situation s = field(kCity, {{0}, {2}});
    int longs = 0;
    int shorts = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        players::ComputerPlayer cpu(players::Level::Regular, seed);
        const players::Decision first = cpu.decide(s);
        const players::Landing l = players::landingOf(s, first.command, 1);
        const players::Decision second = cpu.decide(s);
        EXPECT_EQ(second.aim.target, 1);
        if (l.player == 1)
            continue;
        const double along = l.x - s.centreX(1);
        if (std::abs(along) < 30)
            continue; // near enough for its reading to mistake the side
        if (second.command.angle != first.command.angle) {
            // No velocity near the last would do (the target stands on a roof edge, a gap behind):
            // the angle, by a few degrees.
            EXPECT_LE(std::abs(second.command.angle.toInt() - first.command.angle.toInt()), 5);
            continue;
        }
        if (along > 0) {
            ++longs;
            EXPECT_LT(second.command.velocity.toInt(), first.command.velocity.toInt());
        } else {
            ++shorts;
            EXPECT_GT(second.command.velocity.toInt(), first.command.velocity.toInt());
        }
    }
    EXPECT_GT(longs, 0);
    EXPECT_GT(shorts, 0);
}

TEST(ComputerPlayer, AnAceNeverAimsWithoutError)
{
    const players::Situation s = field(kCity, {{0}, {2}});
    players::ComputerPlayer ace(players::Level::Ace, 3);
    for (int throwNo = 0; throwNo < 60; ++throwNo) {
        const players::Aim a = ace.firstAim(s);
        EXPECT_EQ(a.error, players::traitsOf(players::Level::Ace).startError) << throwNo;
        EXPECT_NEAR(offTarget(s, a), a.error, 1e-9) << throwNo;
        EXPECT_GT(a.error, 0) << throwNo;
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
        const players::Aim x = a.firstAim(s);
        const players::Aim y = b.firstAim(s);
        const players::Aim z = c.firstAim(s);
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
        EXPECT_GT(t.readFloor, 0) << "even an ace is a person";
        EXPECT_GT(t.correction, 0);
        EXPECT_LE(t.correction, 1);
        EXPECT_GE(t.windShare, 0);
        EXPECT_LE(t.windShare, 1);
        if (i == 0)
            continue;
        const players::LevelTraits& below = players::kLevelTraits[static_cast<std::size_t>(i - 1)];
        EXPECT_LT(t.startError, below.startError);
        EXPECT_LT(t.readShare, below.readShare);
        EXPECT_LT(t.readFloor, below.readFloor);
        EXPECT_GT(t.correction, below.correction);
        EXPECT_LT(t.windCost, below.windCost);
        EXPECT_GE(t.windShare, below.windShare);
        EXPECT_GE(t.candidates, below.candidates);
        EXPECT_GE(t.sparesOwnSide, below.sparesOwnSide);
        EXPECT_GE(t.usesSpecials, below.usesSpecials);
    }
}
