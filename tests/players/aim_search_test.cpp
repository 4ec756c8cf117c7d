// The aim search on drawn fields: it finds a throw that hits a target standing still, in still air
// and in wind, lobs over a tall building, weighs the special projectiles, spares its own side, and
// gives a throw whatever the field and the budget.
#include "synthetic_field.h"

#include "battle/model/flight_sim.h"
#include "players/aim_search.h"

#include <gtest/gtest.h>

using playertest::field;
using playertest::playerHit;
using playertest::Standing;
using playertest::Tower;

namespace {

// The thrower on the left, the target on the right, three low buildings between.
const std::vector<Tower> kOpenCity{{60, 60, 150}, {190, 48, 100}, {300, 72, 130}, {420, 60, 90}, {560, 60, 120}};
// The same with the middle building higher than both roofs: no throw across it flies flat.
const std::vector<Tower> kHighMiddle{{60, 60, 150}, {190, 48, 100}, {300, 72, 230}, {420, 60, 90}, {560, 60, 120}};
const std::vector<Standing> kOneVersusOne{{0}, {4}};

// The aim at a player's centre, with no error.
players::Aim centreOf(const players::Situation& s, int target)
{
    return {target, s.centreX(target), s.centreY(target), 0};
}

players::SearchRules fullSearch(double windShare = 1)
{
    players::SearchRules rules;
    rules.windShare = windShare;
    rules.candidates = 4000;
    return rules;
}

bool isTyped(const QString& digits)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && digits.size() >= 1 && digits.size() <= 3 && n >= 0 && n <= 999;
}

// Makes the player stand in a closed room: walls and a ceiling (below row 168, where the collision
// test reads buildings) around his roof, open nowhere.
void shutIn(players::Situation& s, int player)
{
    const int left = s.field.players[static_cast<std::size_t>(player)].left;
    const int top = s.field.players[static_cast<std::size_t>(player)].top;
    const std::int32_t wall = platform::rgb(90, 90, 90);
    for (int y = 180; y < 466; ++y) {
        const bool room = y >= top - 60;
        s.field.skyline.line(left - 80, y, left - 40, y, wall);
        s.field.skyline.line(left + 75, y, left + 115, y, wall);
        if (!room)
            s.field.skyline.line(left - 40, y, left + 75, y, wall);
    }
}

} // namespace

TEST(AimSearch, HitsATargetStandingStillInStillAirAndInWind)
{
    for (const int wind : {0, 15, -20}) {
        SCOPED_TRACE(wind);
        players::Situation s = field(kHighMiddle, kOneVersusOne);
        playertest::setWind(s, wind);
        const players::Decision d = players::searchThrow(s, centreOf(s, 1), fullSearch());
        EXPECT_EQ(d.command.weapon, model::Weapon::Banana);
        EXPECT_EQ(playerHit(s, d.command), 1) << d.command.angle.toStdString() << " " << d.command.velocity.toStdString();
        EXPECT_FALSE(d.fallback);
        if (wind != 0) {
            // The same search blind to the wind throws past him: the wind was allowed for.
            const players::Decision blind = players::searchThrow(s, centreOf(s, 1), fullSearch(0));
            EXPECT_NE(playerHit(s, blind.command), 1);
        }
    }
}

TEST(AimSearch, LobsOverATallBuildingInTheWay)
{
    // The thrower on a low roof; the building beside him reaches row 136, and the collision test
    // reads buildings from row 168 down: a throw must cross it higher than that.
    const std::vector<Tower> low{{40, 60, 60}, {300, 72, 130}, {420, 60, 90}, {560, 60, 120}};
    std::vector<Tower> city = low;
    city.insert(city.begin() + 1, {130, 72, 330});
    players::Situation s = field(city, {{0}, {4}});
    const players::Decision d = players::searchThrow(s, centreOf(s, 1), fullSearch());
    EXPECT_EQ(playerHit(s, d.command), 1);
    EXPECT_GE(d.command.angle.toInt(), 60) << "a steep throw over the building";
    // The throw that hits him across the low city strikes the tall building here.
    const players::Situation open = field(low, {{0}, {3}});
    const players::Decision flat = players::searchThrow(open, centreOf(open, 1), fullSearch());
    ASSERT_EQ(playerHit(open, flat.command), 1);
    EXPECT_EQ(playerHit(s, flat.command), -1);
}

TEST(AimSearch, GivesAThrowWhereNothingCanBeReached)
{
    players::Situation s = field(kOpenCity, kOneVersusOne);
    shutIn(s, 0);
    playertest::setWind(s, 12);
    players::SearchRules rules = fullSearch();
    rules.candidates = 600;
    const players::Decision d = players::searchThrow(s, centreOf(s, 1), rules);
    EXPECT_TRUE(isTyped(d.command.angle));
    EXPECT_TRUE(isTyped(d.command.velocity));
    EXPECT_EQ(playerHit(s, d.command), -1);
    EXPECT_EQ(d.candidates, 600) << "the whole budget was spent looking";
}

// With no budget, stopped before the first flight, or nobody to aim at: a plain throw all the same.
TEST(AimSearch, GivesAPlainThrowWhenNothingIsFlown)
{
    const players::Situation s = field(kOpenCity, kOneVersusOne);
    // 45 degrees over the 512.5 pixels between the projectile's centre (77) and the target's
    // (589.5): sqrt(512.5 * 9.8) = 70.9.
    const double dx = s.centreX(1) - (s.launchX + 5);
    ASSERT_EQ(dx, 512.5);
    EXPECT_EQ(players::levelVelocity(dx, 9.8), 71);

    players::SearchRules none = fullSearch();
    none.candidates = 0;
    std::stop_source stopped;
    stopped.request_stop();
    struct Case {
        const char* name;
        players::SearchRules rules;
        std::stop_token stop;
    };
    const Case cases[] = {{"no budget", none, {}}, {"stopped at once", fullSearch(), stopped.get_token()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const players::Decision d = players::searchThrow(s, centreOf(s, 1), c.rules, c.stop);
        EXPECT_TRUE(d.fallback);
        EXPECT_EQ(d.candidates, 0);
        EXPECT_EQ(d.command, (model::Throw{model::Weapon::Banana, QStringLiteral("45"), QStringLiteral("71")}));
    }
    // The budget is kept: the search stops after exactly as many flights as it may fly.
    players::SearchRules few = fullSearch();
    few.candidates = 37;
    EXPECT_EQ(players::searchThrow(s, centreOf(s, 1), few).candidates, 37);
}

TEST(AimSearch, TurnsDownThrowsThatWouldHitItsPartner)
{
    // "2 vs 2": the partner (1) stands between the thrower (0) and the opponents (2, 3); the point
    // aimed at lies on the partner, as a wide error may put it.
    const std::vector<Tower> city{{40, 60, 100}, {200, 60, 140}, {380, 60, 100}, {560, 60, 120}};
    players::Situation s = field(city, {{0}, {1}, {2}, {3}});
    const players::Aim nearPartner{2, s.centreX(1), s.centreY(1), 170};
    players::SearchRules careless = fullSearch();
    careless.sparesOwnSide = false;
    EXPECT_EQ(playerHit(s, players::searchThrow(s, nearPartner, careless).command), 1) << "the partner was in the way";
    EXPECT_NE(playerHit(s, players::searchThrow(s, nearPartner, fullSearch()).command), 1);
}

// A level that weighs the specials takes one it holds when it suits, and a banana otherwise.
TEST(AimSearch, ChoosesASpecialProjectileWhenItSuits)
{
    struct Case {
        const char* name;
        model::Weapon held;
        double error;     // of the aim, to the target's right (still over his roof)
        bool shutTarget;  // the target stands in a closed room
        model::Weapon chosen;
    };
    const Case cases[] = {
        {"a war digs into a closed room", model::Weapon::War, 0, true, model::Weapon::War},
        {"a nuke for a wide aim", model::Weapon::Nuke, 25, false, model::Weapon::Nuke},
        {"no nuke for a sure aim", model::Weapon::Nuke, 0, false, model::Weapon::Banana},
        {"a magnet for a wide aim", model::Weapon::Magnetic, 30, false, model::Weapon::Magnetic},
        {"no magnet for a sure aim", model::Weapon::Magnetic, 0, false, model::Weapon::Banana},
        {"no war across an open city", model::Weapon::War, 0, false, model::Weapon::Banana},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        players::Situation s = field(kOpenCity, kOneVersusOne);
        if (c.shutTarget)
            shutIn(s, 1);
        s.holds[static_cast<std::size_t>(model::indexOf(c.held))] = true;
        players::Aim aim = centreOf(s, 1);
        aim.x += c.error;
        aim.error = c.error;
        players::SearchRules rules = fullSearch();
        rules.usesSpecials = true;
        const players::Decision d = players::searchThrow(s, aim, rules);
        EXPECT_EQ(d.command.weapon, c.chosen) << d.command.angle.toStdString() << " " << d.command.velocity.toStdString() << " " << d.miss;
        if (c.chosen == model::Weapon::War || c.chosen == model::Weapon::Nuke) {
            EXPECT_EQ(playerHit(s, d.command), 1);
        }
        rules.usesSpecials = false;
        EXPECT_EQ(players::searchThrow(s, aim, rules).command.weapon, model::Weapon::Banana)
            << "a level that leaves the specials alone";
    }
}

// The target stands under a long low roof open only toward the thrower: no lob reaches him, a fast
// flat throw does. The search tries velocities far above a 45-degree throw's.
TEST(AimSearch, FindsTheFastFlatThrowWhereOnlyItHits)
{
    const std::vector<Tower> level{{60, 60, 150}, {560, 60, 150}};
    players::Situation s = field(level, {{0}, {1}});
    const int left = s.field.players[1].left;
    const int top = s.field.players[1].top;
    const std::int32_t wall = platform::rgb(90, 90, 90);
    for (int y = top - 30; y < top - 10; ++y)
        s.field.skyline.line(left - 300, y, 722, y, wall); // the low roof, over his head
    for (int y = top - 10; y < 466; ++y)
        s.field.skyline.line(left + 60, y, 722, y, wall); // closed behind him
    const players::Decision d = players::searchThrow(s, centreOf(s, 1), fullSearch());
    ASSERT_EQ(playerHit(s, d.command), 1) << d.command.angle.toStdString() << " " << d.command.velocity.toStdString();
    EXPECT_LE(d.command.angle.toInt(), 15);
    EXPECT_GT(d.command.velocity.toInt(), 1.5 * players::levelVelocity(s.centreX(1) - s.launchX, s.gravity));
}

// A canopy over the thrower and ahead of him, and a wall before him, stop every forward throw; in
// low gravity and a light wind toward the target, a lob thrown back over his own head comes down on
// the target.
TEST(AimSearch, FindsTheBackwardLobWhereOnlyItHits)
{
    players::Situation s = field({{250, 60, 150}, {600, 60, 120}}, {{0}, {1}});
    s.gravity = 0.5;
    playertest::setWind(s, 4);
    const std::int32_t wall = platform::rgb(90, 90, 90);
    for (int y = s.launchY - 40; y < s.launchY - 25; ++y)
        s.field.skyline.line(s.launchX - 4, y, 420, y, wall);
    const int front = s.field.players[0].left + playertest::kSpriteWidth + 5; // down to his roof
    for (int y = s.launchY - 25; y < 466; ++y)
        s.field.skyline.line(front, y, front + 10, y, wall);
    for (int a = 0; a <= 90; ++a)
        for (int v = 1; v <= 300; ++v)
            ASSERT_NE(playerHit(s, {model::Weapon::Banana, QString::number(a), QString::number(v)}), 1) << a << " " << v;
    const players::Decision d = players::searchThrow(s, centreOf(s, 1), fullSearch());
    ASSERT_EQ(playerHit(s, d.command), 1) << d.command.angle.toStdString() << " " << d.command.velocity.toStdString();
    EXPECT_GT(d.command.angle.toInt(), 90);
}

// A level that allows for only a share of the wind shown would strike its partner in the whole
// wind (which the throw meets): it turns such throws down all the same.
TEST(AimSearch, SparesItsPartnerInTheWholeWindShown)
{
    const std::vector<Tower> city{{40, 60, 100}, {200, 60, 140}, {380, 60, 100}, {560, 60, 120}};
    struct Case {
        int partnerRoof; // the partner's tower height
        int wind;        // signed pps
        int target;
    };
    const Case cases[] = {{140, -30, 2}, {220, -20, 2}, {220, 20, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.partnerRoof << " " << c.wind << " " << c.target);
        std::vector<Tower> towers = city;
        towers[1].height = c.partnerRoof;
        players::Situation s = field(towers, {{0}, {1}, {2}, {3}});
        playertest::setWind(s, c.wind);
        players::SearchRules careless = fullSearch(0.3);
        careless.sparesOwnSide = false;
        ASSERT_EQ(playerHit(s, players::searchThrow(s, centreOf(s, c.target), careless).command), 1)
            << "in the whole wind the aimed throw strikes the partner";
        EXPECT_NE(playerHit(s, players::searchThrow(s, centreOf(s, c.target), fullSearch(0.3)).command), 1);
    }
}
