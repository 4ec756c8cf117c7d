// A throw flown in advance against a copy of the field ends where the real throw then ends: at the
// same player, in the same building, or off the field. And the collision probes in their order.
#include "battle/battle_fixture.h"

#include "battle/model/flight_sim.h"
#include "platform/clock.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <vector>

using battletest::BattleTest;

namespace {

using model::Contact;

// What the throw meets, whichever timer runs first when both fall due together; empty when the two
// orders disagree (the real throw could go either way).
std::optional<std::optional<Contact>> predicted(const frmBrontix& b, int typedAngle, int velocity,
                                                model::Weapon weapon = model::Weapon::Banana)
{
    std::optional<Contact> ends[2];
    for (const bool stepFirst : {true, false}) {
        const model::Schedule schedule{b.tmrMain.interval(), b.tmrCollision.interval(), stepFirst};
        const model::Flight flight = b.flightFor(typedAngle, velocity);
        ends[stepFirst] = weapon == model::Weapon::Banana
                              ? model::flyToFirstContact(b.fieldView(), b.intPlayer, flight, schedule).contact
                              : model::flyThrow(b.fieldView(), b.intPlayer, flight, weapon, schedule).contact;
    }
    const auto same = [](const std::optional<Contact>& a, const std::optional<Contact>& c) {
        return a.has_value() == c.has_value()
            && (!a || (a->kind == c->kind && a->player == c->player && a->x == c->x && a->y == c->y));
    };
    if (!same(ends[0], ends[1]))
        return std::nullopt;
    return ends[0];
}

// The projectile's top-left after each flight step of the throw now in flight, until the flight
// ends and the next turn is ready.
std::vector<flight::Point> flownPath()
{
    std::vector<flight::Point> path;
    const bool ended = platform::runUntil(
        [&] {
            const frmBrontix* f = frmBrontix::current();
            if (!f)
                return true;
            if (f->tmrMain.isEnabled() && f->intTick == static_cast<int>(path.size()) + 1)
                path.push_back({f->imgProjectile->left(), f->imgProjectile->top()});
            return !f->tmrMain.isEnabled() && !f->tmrCollision.isEnabled() && f->txtAngle->isEnabled();
        },
        60000);
    EXPECT_TRUE(ended);
    return path;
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
        ASSERT_NE(b->dblWind, 0.0);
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

// The magnetic pull and the war's digging, flown in advance: each case looks for a throw that the
// type's own flight ends otherwise than a banana's would, so the type's rule decides the outcome;
// the real throw then flies the very path of the copy, step by step, and ends as it did.
TEST_F(BattleTest, AMagneticOrWarThrowFlownInAdvanceEndsWhereTheRealThrowEnds)
{
    enum class End { Player, Building, OffField };
    struct Case {
        const char* name;
        model::Weapon weapon;
        End end;                      // where the type's own flight ends
        std::optional<End> bananaEnd; // where a banana of the same numbers ends; empty: anywhere else
    };
    const Case cases[] = {
        {"a magnet pulled into the other player", model::Weapon::Magnetic, End::Player, std::nullopt},
        {"a magnet pulled off a banana's path into a building", model::Weapon::Magnetic, End::Building, End::Building},
        {"a war dug through a building into the other player", model::Weapon::War, End::Player, End::Building},
        {"a war dug through a building and off the field", model::Weapon::War, End::OffField, End::Building},
    };
    const auto endOf = [](const std::optional<Contact>& c) {
        return !c ? End::OffField : c->kind == Contact::Kind::Player ? End::Player : End::Building;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battletest::BattleSetup setup;
        setup.windExtremity = 20;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->dblWind, 0.0);
        b->intHasWeapon[0][static_cast<std::size_t>(model::indexOf(c.weapon))] = 1;
        std::optional<Contact> expected;
        std::optional<Contact> banana;
        int angle = 0;
        int velocity = 0;
        for (int a = 20; a <= 80 && !velocity; a += 5) {
            for (int v = 20; v <= 200 && !velocity; ++v) {
                const auto p = predicted(*b, a, v, c.weapon);
                const auto q = predicted(*b, a, v);
                if (!p || !q || endOf(*p) != c.end || endOf(*q) != c.bananaEnd.value_or(endOf(*q)))
                    continue;
                if (!c.bananaEnd && endOf(*q) == c.end)
                    continue;
                // In a building both: the magnet must have moved the contact out of the crater's
                // reach (it clears 21 x 21 pixels around the projectile).
                if (c.end == End::Building && std::abs((*p)->x - (*q)->x) <= 21 && std::abs((*p)->y - (*q)->y) <= 21)
                    continue;
                expected = *p;
                banana = *q;
                angle = a;
                velocity = v;
            }
        }
        ASSERT_NE(velocity, 0) << "no throw found";
        std::vector<flight::Point> copied;
        const model::Schedule schedule{b->tmrMain.interval(), b->tmrCollision.interval(), true};
        model::flyThrow(b->fieldView(), 0, b->flightFor(angle, velocity), c.weapon, schedule, &copied);
        const std::int16_t misses = b->intMisses[0];
        const std::int16_t frags = b->intFrags[0];
        ASSERT_TRUE(b->Throw({c.weapon, QString::number(angle), QString::number(velocity)}));
        const std::vector<flight::Point> flown = flownPath();
        // Every flight step, also those run inside the battle's pauses (a deep dig's points), is on
        // the throw's record; the path is seen between the pauses.
        const std::vector<model::Step>& steps = b->matchRecord().throws.back().steps;
        EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                                [](const model::Step& s) { return s.kind == model::StepKind::Flight; }),
                  static_cast<std::ptrdiff_t>(copied.size()));
        ASSERT_LE(flown.size(), copied.size());
        ASSERT_GT(flown.size(), copied.size() / 2);
        for (std::size_t i = 0; i < flown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(flown[i].x, copied[i].x);
            EXPECT_EQ(flown[i].y, copied[i].y);
        }
        switch (c.end) {
        case End::Player:
            EXPECT_EQ(expected->player, 1);
            EXPECT_EQ(b->intFrags[0], frags + 1) << "the player the copy met was not hit";
            break;
        case End::Building:
            EXPECT_FALSE(solid(expected->x, expected->y)) << "no crater where the copy met the building";
            EXPECT_TRUE(solid(banana->x, banana->y)) << "the throw struck where a banana would have";
            EXPECT_EQ(b->intMisses[0], misses + 1);
            EXPECT_EQ(b->intFrags[0], frags);
            break;
        case End::OffField:
            EXPECT_FALSE(solid(banana->x, banana->y)) << "the war did not dig where a banana would have struck";
            EXPECT_EQ(b->intMisses[0], misses + 1);
            EXPECT_EQ(b->intFrags[0], frags);
            break;
        }
    }
}

// A nuke that the copy sees strike the other player's building vaporizes him with it.
TEST_F(BattleTest, ANukeFlownInAdvanceTakesThePlayerOnTheBuildingItStrikes)
{
    battletest::BattleSetup setup;
    setup.windExtremity = 20;
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    b->intHasWeapon[0][static_cast<std::size_t>(model::indexOf(model::Weapon::Nuke))] = 1;
    const model::FieldView view = b->fieldView();
    int angle = 0;
    int velocity = 0;
    model::Building struck;
    for (int a = 20; a <= 80 && !velocity; a += 5) {
        for (int v = 20; v <= 200 && !velocity; ++v) {
            const auto p = predicted(*b, a, v, model::Weapon::Nuke);
            if (!p || !*p || (*p)->kind != Contact::Kind::Building)
                continue;
            const model::Building building = model::buildingAt(view, (*p)->x);
            if (model::onBuilding(view, building) == 1) {
                struck = building;
                angle = a;
                velocity = v;
            }
        }
    }
    ASSERT_NE(velocity, 0) << "no throw found";
    // The building reaches from edge to edge on the row the nuke measures it.
    EXPECT_TRUE(solid(struck.left, 460));
    EXPECT_TRUE(solid(struck.right - 1, 460));
    EXPECT_FALSE(solid(struck.left - 1, 460));
    EXPECT_FALSE(solid(struck.right, 460));
    const std::int16_t frags = b->intFrags[0];
    ASSERT_TRUE(b->Throw({model::Weapon::Nuke, QString::number(angle), QString::number(velocity)}));
    ASSERT_TRUE(runUntilTurnChanges());
    EXPECT_EQ(b->intFrags[0], frags + 1);
    EXPECT_EQ(b->intRoundsWon[0], 1) << "the round goes to the thrower's side only when the other player fell";
}
