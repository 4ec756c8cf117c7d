// The match as a value: the rules of a kill (round score, kill points, the award), the wind's rolls
// and what a player may choose, checked on plain values with scripted draws.
#include "battle/model/match.h"

#include <gtest/gtest.h>

#include <deque>

using model::Match;
using model::Weapon;

namespace {

// A stream of the listed draws; running past its end fails the test.
struct Draws {
    std::deque<double> left;
    int taken = 0;
    double operator()()
    {
        ++taken;
        if (left.empty()) {
            // The failure is recorded without stopping the test, and the 0 returned lets the rule
            // under test run to its end.
            ADD_FAILURE() << "one draw too many";
            return 0;
        }
        const double d = left.front();
        left.pop_front();
        return d;
    }
};

} // namespace

TEST(MatchRules, AKillScoresTheRoundByTheGameTypesOwnRule)
{
    // Players are numbered by seat: in "1 vs 1" 0 is left and 1 is right, in "2 vs 2" 0 and 1 are
    // left, 2 and 3 right. The won pair is the left side's rounds, then the right's. A 2 vs 2
    // round ends only when both players of one side are dead, so one dead on each side leaves it
    // running.
    const struct {
        const char* name;
        int gameType;
        int hit;
        std::array<bool, 4> dead;
        bool over;
        std::array<std::int16_t, 2> won;
    } cases[] = {
        {"1 vs 1: the right player down", 1, 1, {false, true, false, false}, true, {1, 0}},
        {"1 vs 1: the left player down, by himself too", 1, 0, {true, false, false, false}, true, {0, 1}},
        {"2 vs 2: one of the right side down", 2, 2, {false, false, true, false}, false, {0, 0}},
        {"2 vs 2: the whole right side down", 2, 3, {false, false, true, true}, true, {1, 0}},
        {"2 vs 2: the whole left side down", 2, 1, {true, true, false, false}, true, {0, 1}},
        {"2 vs 2: one of each side down", 2, 2, {true, false, true, false}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Match m;
        // Starting from round 4 shows both outcomes: the counter moves to 5 when the round is over
        // and stays at 4 when it is not.
        m.intRound = 4;
        EXPECT_EQ(m.scoreRound(c.gameType, c.hit, c.dead), c.over);
        EXPECT_EQ(m.blnRoundOver, c.over);
        EXPECT_EQ(m.intRoundsWon, c.won);
        EXPECT_EQ(m.intRound, c.over ? 5 : 4);
    }
}

TEST(MatchRules, AKillPaysTheThrowerAndShowsWhatItPaid)
{
    // The points are the thrower's total after starting from 1000: 1000 + 25000 = 26000 for an
    // opponent, 1000 - 5000 = -4000 for himself or his partner. The total may go below zero; it is
    // not held at 0.
    const struct {
        const char* name;
        int gameType, thrower, hit;
        std::int32_t shown, points;
    } cases[] = {
        {"an opponent", 1, 0, 1, 25000, 26000},
        {"himself", 1, 0, 0, -5000, -4000},
        {"his partner", 2, 2, 3, -5000, -4000},
        {"an opponent in 2 vs 2", 2, 1, 2, 25000, 26000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Match m;
        m.lngPoints[static_cast<std::size_t>(c.thrower)] = 1000;
        EXPECT_EQ(m.payKill(c.gameType, c.thrower, c.hit), c.shown);
        EXPECT_EQ(m.lngPoints[static_cast<std::size_t>(c.thrower)], c.points);
    }
}

TEST(MatchRules, TheAwardDrawsTheTypeFirstAndTheChanceOnlyForOneToThreeMisses)
{
    // The type is the whole part of draw x 3, plus 1: 0.5 gives 2, 0.99 gives 3. For two misses
    // the chance must come out above 3: 0.34 x 9 = 3.06 gives 4 and wins, 0.25 x 9 = 2.25 gives 3
    // and does not.
    const struct {
        const char* name;
        int misses;                 // since the mark
        std::deque<double> draws;   // type (x 3, + 1), then chance (x 9, + 1)
        bool heldByNext;            // the player who has the turn holds the drawn type
        int awarded;                // the type the thrower gets, 0 for none
    } cases[] = {
        {"no miss: always, the type alone drawn", 0, {0.5}, false, 2},
        {"two misses, r = 4 > 3", 2, {0.0, 0.34}, false, 1},
        {"two misses, r = 3 is not enough", 2, {0.99, 0.25}, false, 0},
        {"four misses: never, and no chance drawn", 4, {0.5}, false, 0},
        {"refused when the next player holds it", 0, {0.99}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Match m;
        // The thrower is player 0, passed as an argument, while intPlayer already names player 1.
        // The refusal looks at the weapons of intPlayer, so the two must differ for the last case
        // to mean anything.
        m.intPlayer = 1; // the turn has passed on
        // Misses count from the mark, not from zero: 7 misses with the mark at 5 are two.
        m.intMisses[0] = static_cast<std::int16_t>(5 + c.misses);
        m.intMissMark[0] = 5;
        Draws draws{c.draws};
        const int drawn = static_cast<int>(c.draws.front() * 3) + 1;
        if (c.heldByNext)
            m.intHasWeapon[1][static_cast<std::size_t>(drawn)] = 1;
        // std::ref makes the rule draw from this very object. A copy would use up its own list and
        // leave this one full, and the check below would fail.
        m.awardAfterKill(1, 0, std::ref(draws));
        EXPECT_TRUE(draws.left.empty()) << "every listed draw is taken";
        // Looking at the other special types as well catches an award that grants more than the
        // drawn one.
        for (int type = 1; type < model::kWeaponTypes; ++type)
            EXPECT_EQ(m.intHasWeapon[0][static_cast<std::size_t>(type)], type == c.awarded ? 1 : 0) << "type " << type;
        EXPECT_EQ(m.intMissMark[0], 5) << "\"1 vs 1\" keeps the mark: the round starts it afresh";
    }
    // Seven misses since a mark of 0 are past three, so the single draw for the type is enough and
    // a second would fail the test. The mark then moves up to 7, which makes the misses since it
    // 0.
    Match twoVsTwo;
    twoVsTwo.intMisses[2] = 7;
    Draws one{{0.1}};
    twoVsTwo.awardAfterKill(2, 2, std::ref(one));
    EXPECT_EQ(twoVsTwo.intMissMark[2], 7) << "in \"2 vs 2\" the thrower's misses count afresh";
}

TEST(MatchRules, AThrownSpecialIsUsedUpAndOnlyHeldTypesAreOffered)
{
    Match m;
    m.intPlayer = 2;
    // The second index is the weapon type: setting 1 is what makes the Nuke offered. The first is
    // the player, and offers() reads the row of intPlayer, here 2.
    m.intHasWeapon[2][1] = 1;
    EXPECT_TRUE(m.offers(Weapon::Banana));
    EXPECT_TRUE(m.offers(Weapon::Nuke));
    EXPECT_FALSE(m.offers(Weapon::War));
    m.intWeapon = Weapon::Nuke;
    // Besides clearing the held type, this puts the choice back to the banana; otherwise the
    // player would keep a type selected that he no longer has.
    m.useThrownType(2);
    EXPECT_EQ(m.intHasWeapon[2][1], 0);
    EXPECT_EQ(m.intWeapon, Weapon::Banana);
    EXPECT_FALSE(m.offers(Weapon::Nuke));
    m.blnAllBananas = true;
    EXPECT_TRUE(m.offers(Weapon::Magnetic)) << "the typed code offers every type";
}

TEST(MatchRules, TheWindsRollsDrawInTheirOwnOrders)
{
    // Extremity 30: strength = 0.3 * draw + 0.01 to the hundredth; direction 1 below a half, else 2.
    const struct {
        const char* name;
        bool gust;
        int extremity;
        std::deque<double> draws;
        double wind;
        int dir;
    } cases[] = {
        {"a round's: direction, then strength", false, 30, {0.25, 0.9}, 0.28, 1},
        {"a gust's: strength, then direction", true, 30, {0.5, 0.9}, 0.16, 2},
        {"a round's without extremity keeps the strength", false, 0, {0.75}, 0.17, 2},
        {"a gust's without extremity blows the least", true, 0, {0.6, 0.1}, 0.01, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Match m;
        // A strength set beforehand shows whether a roll replaces it or, as for a round without
        // extremity, leaves it.
        m.dblWind = 0.17;
        Draws d{c.draws};
        if (c.gust)
            m.rollGustWind(c.extremity, std::ref(d));
        else
            m.rollRoundWind(c.extremity, std::ref(d));
        EXPECT_DOUBLE_EQ(m.dblWind, c.wind);
        EXPECT_EQ(m.intWindDir, c.dir);
        EXPECT_TRUE(d.left.empty()) << "every listed draw is taken";
    }
}

TEST(MatchRules, AFlightStepMovesTheCountersAndWorksThePlaceAfresh)
{
    // Straight up at 10 with no gravity: ten steps of a tenth make one unit of flight time.
    Match m;
    m.intLaunchX = 100;
    m.intLaunchY = 200;
    m.intAngle = 90;
    m.intTimeDivisor = flight::kTimeDivisor;
    m.intFrame = 2;
    m.dblWind = 0.5;
    m.intWindDir = 2; // toward the right: the drift gathers +0.5 a step
    flight::Point at{};
    for (int i = 0; i < 10; ++i)
        at = m.flightStep(10, 0);
    // The place comes from the launch point and the present speed over the whole flight time: x is
    // 100 + 5 x 1 = 105. Adding up the steps with the drift growing from 0.5 to 5 would give only
    // 2.75 to the side. Screen y grows downward, so rising 10 from 200 gives 190.
    EXPECT_EQ(m.intTick, 10);
    EXPECT_EQ(m.intFrame, 0) << "2, then 3, 0, 1, ... ten frames on";
    EXPECT_DOUBLE_EQ(m.dblWindDrift, 5);
    // A tolerance is needed because the cosine of 90 degrees is not exactly zero in floating
    // point.
    EXPECT_NEAR(m.dblVelX, 5, 1e-9) << "the drift is the only sideways speed";
    EXPECT_NEAR(m.dblVelY, 10, 1e-9);
    EXPECT_EQ(at.x, 105);
    EXPECT_EQ(at.y, 190);
}
