// The field as a value: who is out below it, where it is solid, the view a flight gets, and the
// battle window's boxes showing the field's own pixels and places.
#include "battle/battle_fixture.h"

#include "battle/model/field.h"

using battletest::BattleTest;

namespace {

// Stands for a building's pixel. The tests that use it need only a colour unlike the one already
// there, so that a write shows up.
constexpr std::int32_t kGrey = platform::rgb(90, 90, 90);

} // namespace

TEST(Field, APlayerIsOutOnlyBelowTheLastRow)
{
    model::Field f;
    const struct {
        int top;
        // 466 is the last top still in the round and 467 the first one out. The view must be asked
        // for four players, because player 2 would not be in a view of two.
        bool out;
    } cases[] = {{0, false}, {421, false}, {466, false}, {467, true}, {5000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        f.place(2, 100, c.top);
        EXPECT_EQ(f.isOut(2), c.out);
        EXPECT_EQ(f.view(4).inRound(2), !c.out) << "the flight's view agrees";
    }
    f.place(1, 250, 300);
    f.takeOut(1);
    EXPECT_EQ(f.players[1].left, 250) << "taken out straight down";
    EXPECT_EQ(f.players[1].top, 467);
}

TEST(Field, WhoIsDownAndWhoStandsCountsOnlyThePlayersInTheMatch)
{
    model::Field f;
    f.place(0, 10, 300);
    f.place(1, 60, 467);
    f.place(2, 110, 466);
    // Player 3 lies as low as player 1. With a count of 2 he must be false in both arrays, so
    // down() and standing() are not simply each other's opposite.
    f.place(3, 160, 467);
    EXPECT_EQ(f.down(4), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(f.standing(4), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(f.down(2), (std::array<bool, 4>{false, true, false, false})) << "a 1 vs 1 match: players 3, 4 are neither";
    EXPECT_EQ(f.standing(2), (std::array<bool, 4>{true, false, false, false}));
}

TEST(Field, SolidWhereTheSkylineDiffersFromTheSky)
{
    model::Field f;
    f.sky.line(0, 400, model::kFieldWidth, 400, platform::rgb(3, 61, 155));
    // Both surfaces get the same line, so row 400 starts with no difference at all. The one grey
    // pixel then makes column 300 solid and leaves 301 open.
    f.skyline.line(0, 400, model::kFieldWidth, 400, platform::rgb(3, 61, 155));
    f.skyline.pset(300, 400, kGrey);
    EXPECT_TRUE(f.solidAt(300, 400));
    EXPECT_FALSE(f.solidAt(301, 400));
    EXPECT_FALSE(f.solidAt(-1, 400)) << "both read -1 outside";
    EXPECT_FALSE(f.solidAt(722, 400));
}

TEST(Field, AFlightViewsTheFieldsOwnPixelsForThePlayersInTheMatch)
{
    model::Field f;
    f.players[1].pixels = platform::Surface(QSize(35, 45));
    f.place(1, 640, 380);
    const struct {
        int count;
        int seen;
    } cases[] = {{2, 2}, {4, 4}, {7, 4}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const model::FieldView v = f.view(c.count);
        EXPECT_EQ(v.playerCount, c.seen);
        // Addresses are compared, not colours: the view points into the field, so the field must
        // outlive it.
        EXPECT_EQ(v.sky, &f.sky);
        EXPECT_EQ(v.skyline, &f.skyline);
    }
    const model::FieldView v = f.view(2);
    EXPECT_EQ(v.players[1].pixels, &f.players[1].pixels);
    EXPECT_EQ(v.players[1].left, 640);
    EXPECT_EQ(v.players[1].top, 380);
    EXPECT_EQ(v.players[2].pixels, nullptr) << "a player not in the match is not seen";
}

TEST_F(BattleTest, TheBattlesBoxesShowTheFieldAndItsPlaces)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    // Writes are tried in both directions, field to box and box to field. A box that held a copy
    // of the pixels would fail one of them.
    b->field.skyline.pset(10, 460, kGrey);
    EXPECT_EQ(b->picBld->point(10, 460), kGrey);
    b->picBg->pset(11, 2, kGrey);
    EXPECT_EQ(b->field.sky.point(11, 2), kGrey);
    b->Player[1]->pset(0, 0, kGrey);
    EXPECT_EQ(b->field.players[1].pixels.point(0, 0), kGrey);

    b->movePlayer(1, 333, 222);
    EXPECT_EQ(b->Player[1]->pos(), QPoint(333, 222));
    EXPECT_EQ(b->fieldView().players[1].left, 333);
    // Only the top changes here; the left stays 333.
    b->takeOutPlayer(1);
    EXPECT_EQ(b->Player[1]->pos(), QPoint(333, frmBrontix::kOutTop));
    EXPECT_FALSE(b->fieldView().inRound(1));
}
