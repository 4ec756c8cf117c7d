// A throw flown in advance against a copy of the field ends where the real throw then ends: at the
// same player, in the same building, or off the field. And the collision probes in their order.
#include "battle/battle_fixture.h"

#include "battle/model/flight_sim.h"
#include "shared/modMain.h"

#include <QLineEdit>

using battletest::BattleTest;

namespace {

using model::Contact;

// What the throw meets, whichever timer runs first when both fall due together; empty when the two
// orders disagree (the real throw could go either way).
std::optional<std::optional<Contact>> predicted(const frmBrontix& b, int typedAngle, int velocity)
{
    std::optional<Contact> ends[2];
    for (const bool stepFirst : {true, false}) {
        const model::Schedule schedule{b.tmrMain.interval(), b.tmrCollision.interval(), stepFirst};
        ends[stepFirst] = model::flyToFirstContact(b.fieldView(), b.intPlayer, b.flightFor(typedAngle, velocity),
                                                   schedule).contact;
    }
    const auto same = [](const std::optional<Contact>& a, const std::optional<Contact>& c) {
        return a.has_value() == c.has_value()
            && (!a || (a->kind == c->kind && a->player == c->player && a->x == c->x && a->y == c->y));
    };
    if (!same(ends[0], ends[1]))
        return std::nullopt;
    return ends[0];
}

} // namespace

TEST_F(BattleTest, AThrowFlownInAdvanceEndsWhereTheRealThrowEnds)
{
    enum class End { Player, Building, OffField };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {{"the other player", End::Player}, {"a building", End::Building}, {"off the field", End::OffField}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battletest::BattleSetup setup;
        setup.windExtremity = 20; // a wind that the flight must honour
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(modMain::dblWind, 0.0);
        // The first throw, by angle and velocity, that the copy says ends as the case asks.
        std::optional<Contact> expected;
        int angle = 0;
        int velocity = 0;
        for (int a = 20; a <= 80 && !velocity; a += 5) {
            for (int v = 20; v <= 200 && !velocity; ++v) {
                const auto p = predicted(*b, a, v);
                if (!p)
                    continue;
                const End end = !*p ? End::OffField
                                    : (*p)->kind == Contact::Kind::Player ? End::Player : End::Building;
                if (end == c.end) {
                    expected = *p;
                    angle = a;
                    velocity = v;
                }
            }
        }
        ASSERT_NE(velocity, 0) << "no throw found";
        const std::int16_t misses = b->intMisses[0];
        const std::int16_t frags = b->intFrags[0];
        const bool wasSolid = expected && solid(expected->x, expected->y);
        ASSERT_TRUE(throwAndWait(angle, velocity));
        switch (c.end) {
        case End::Player:
            EXPECT_EQ(expected->player, 1);
            EXPECT_EQ(b->intFrags[0], frags + 1) << "the player the copy met was not hit"; // a new round stands now
            break;
        case End::Building:
            EXPECT_TRUE(wasSolid);
            EXPECT_FALSE(solid(expected->x, expected->y)) << "no crater where the copy met the building";
            EXPECT_EQ(b->intMisses[0], misses + 1);
            EXPECT_EQ(b->intFrags[0], frags);
            break;
        case End::OffField:
            EXPECT_EQ(b->intMisses[0], misses + 1);
            EXPECT_EQ(b->intFrags[0], frags);
            break;
        }
    }
}

TEST_F(BattleTest, TheScanProbesPlayersFirstAndGoesOnAfterEachContact)
{
    // A 20 x 20 sky with a skyline solid below row 15, and one opaque 4 x 4 sprite at (5, 0).
    platform::Surface sky(QSize(20, 200), platform::rgb(0, 0, 200));
    platform::Surface skyline = sky;
    for (int y = 180; y < 200; ++y)
        skyline.line(0, y, 20, y, platform::rgb(90, 90, 90));
    platform::Surface sprite(QSize(4, 4), platform::rgb(200, 0, 0));
    model::FieldView view;
    view.sky = &sky;
    view.skyline = &skyline;
    view.playerCount = 2;
    view.players[0] = {0, 100, &sprite};   // the thrower: never probed
    view.players[1] = {5, 170, &sprite};
    // Projectile at (4, 170): column 5 of the field at rows 170 (in the sprite) and 180 (below it);
    // the building row 180 at columns 4 and 14.
    model::CollisionScan scan(0, 4, 170);
    const auto first = scan.next(view);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, Contact::Kind::Player);
    EXPECT_EQ(first->player, 1);
    EXPECT_EQ(scan.reads().player, platform::rgb(200, 0, 0));
    const auto second = scan.next(view);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->kind, Contact::Kind::Building);
    EXPECT_EQ(second->x, 4);
    EXPECT_EQ(second->y, 180);
    // A crater cut after the first building contact: the second probe reads the field as it is now.
    skyline.pset(14, 180, platform::rgb(0, 0, 200));
    EXPECT_FALSE(scan.next(view));
    EXPECT_FALSE(scan.next(view)) << "a finished scan stays finished";
    // Above row 168 no building is probed.
    model::CollisionScan high(0, 4, 150);
    EXPECT_FALSE(high.next(view));
}
