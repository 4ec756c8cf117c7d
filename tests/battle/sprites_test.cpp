// Sprite transparency, the projectile in the thrower's hand, and the turn indicator.
#include "battle_fixture.h"

#include "platform/clock.h"
#include "shared/modMain.h"

#include <QLabel>

namespace {

using battletest::BattleSetup;
using battletest::BattleTest;

// A sprite picture: white but for a body block.
QImage spriteImage(int w, int h)
{
    // The body is one column at w / 2 that leaves two white rows above and below. For a 20 by 20
    // picture that is x = 10, y = 2 to 17, which the pixel loop of the first test relies on.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 2; y < h - 2; ++y)
        img.setPixel(w / 2, y, qRgb(10, 20, 30));
    return img;
}

// The first building's first body column and the sky above the city.
int firstBuildingColumn(const BattleTest& t, const std::function<bool(int, int)>& solid)
{
    (void)t;
    // The bottom row is searched because buildings stand on it, whatever their height. The result
    // is -1 when no column is solid, so callers check it before using it as a position.
    for (int x = 0; x < frmBrontix::kFieldWidth; ++x)
        if (solid(x, frmBrontix::kFieldHeight - 1))
            return x;
    return -1;
}

TEST_F(BattleTest, PlayersTakeTheBuildingsBehindThemOtherBoxesTheSky)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    const int x0 = firstBuildingColumn(*this, [&](int x, int y) { return solid(x, y); });
    ASSERT_GE(x0, 0);
    // A box 20 high placed here ends 10 pixels above the field's bottom edge, so every pixel
    // compared has scenery behind it.
    const int top = frmBrontix::kFieldHeight - 30; // low over the first building
    struct Case { const char* what; platform::PictureBox* pic; bool takesBuildings; };
    const Case cases[] = {{"a player", b->Player[1], true}, {"the wind box", b->picArrow, false},
                          {"the marker", b->imgPind, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.pic->setAutoSize(true);
        c.pic->setPicture(spriteImage(20, 20));
        c.pic->move(x0, top);
        // Both bounds are inclusive, so passing the width and height makes the last column and row
        // visited 20, one past the picture. Those extra reads must neither count as white nor
        // enlarge the picture.
        b->MakeTransparent(*c.pic, 0, 0, c.pic->width(), c.pic->height());
        int overBuilding = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (x == 10 && y >= 2 && y < 18) {
                    EXPECT_EQ(c.pic->point(x, y), platform::rgb(10, 20, 30)) << "body pixels stay";
                    continue;
                }
                // The same spot is used for all three boxes, so only the choice of source differs:
                // the player copies the surface with the buildings, the other two the plain sky.
                const std::int32_t expected = c.takesBuildings ? bld(x0 + x, top + y) : bg(x0 + x, top + y);
                EXPECT_EQ(c.pic->point(x, y), expected) << x << ", " << y;
                overBuilding += solid(x0 + x, top + y) ? 1 : 0;
            }
        }
        // Without this check the sky cases could pass over open sky, where both surfaces may look
        // alike and the choice of source would not show.
        EXPECT_GT(overBuilding, 100) << "the box does lie over the building";
        // The column and row just beyond the picture read -1 and nothing is drawn there.
        EXPECT_EQ(c.pic->point(20, 5), platform::kNoColour);
        EXPECT_EQ(c.pic->point(5, 20), platform::kNoColour);
        EXPECT_EQ(c.pic->width(), 20);
    }
}

TEST_F(BattleTest, MakeTransparentRoundsItsBoundsHalfToEvenAndIncludesBoth)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    platform::PictureBox& pic = *b->picArrow;
    struct Case { float x0, x1; int first, last; };
    // 0.5 -> 0, 2.5 -> 2, 1.5 -> 2, 3.5 -> 4
    const Case cases[] = {{0.5f, 2.5f, 0, 2}, {1.5f, 3.5f, 2, 4}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << " .. " << c.x1);
        // Columns cleared by the previous case would otherwise still count as changed in this one.
        pic.setPicture(QImage()); // all white again
        b->MakeTransparent(pic, c.x0, 0, c.x1, 0);
        for (int x = 0; x < 6; ++x) {
            const bool changed = pic.point(x, 0) != platform::kWhite;
            EXPECT_EQ(changed, x >= c.first && x <= c.last) << "column " << x;
        }
        EXPECT_EQ(pic.point(0, 1), platform::kWhite) << "row 1 is outside the rectangle";
    }
}

TEST_F(BattleTest, AlignBananaPutsTheProjectileInTheThrowersHand)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    struct Case { std::int16_t player; int left, top; int expectedLeft; };
    const Case cases[] = {{0, 100, 300, 100}, {1, 400, 250, 425}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        // AlignBanana works from intPlayer and that player's current place, so both are set before
        // the call. Player 1 holds the projectile at the right edge: 400 + 35 - 10 = 425.
        b->intPlayer = c.player;
        b->movePlayer(c.player, c.left, c.top);
        b->AlignBanana();
        EXPECT_EQ(b->imgProjectile->left(), c.expectedLeft);
        EXPECT_EQ(b->imgProjectile->top(), c.top - 11);
        // The launch point is the projectile's own position in the hand, so a flight computed from
        // it begins without a jump.
        EXPECT_EQ(b->intLaunchX, c.expectedLeft);
        EXPECT_EQ(b->intLaunchY, c.top - 11);
    }
}

TEST_F(BattleTest, TheIndicatorBobsTwiceRestsAndVanishesOnTick15)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    const platform::PictureBox* p = b->Player[0];
    const int start = p->top() - 75;
    EXPECT_EQ(b->lblPind->text(), QStringLiteral("Anna"));
    EXPECT_EQ(b->lblPind->y(), p->top() - 95);
    EXPECT_EQ(b->lblPind->x(), p->left() + p->width() / 2 - 147 / 2); // 35 and 147 wide: exact halves cancel
    EXPECT_EQ(b->imgPind->left(), p->left() + (p->width() - b->imgPind->width()) / 2);
    EXPECT_EQ(b->imgPind->top(), start);
    EXPECT_TRUE(b->tmrPind.isEnabled());
    // Offsets below the starting height after each tick, the running sums of sprites::markerStep.
    const int below[] = {8, 4, 0, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int tick = 1; tick <= 14; ++tick) {
        SCOPED_TRACE(tick);
        // A tick takes 125 ms, so a limit of 200 ms allows for one tick but not two. The test
        // stops at the first missed tick, as the later rows would no longer match.
        ASSERT_TRUE(platform::runUntil([&] { return b->intPindTicks == tick; }, 200));
        EXPECT_EQ(b->imgPind->top(), start + below[tick - 1]);
        EXPECT_TRUE(b->imgPind->isVisibleTo(b));
        EXPECT_TRUE(b->lblPind->isVisibleTo(b));
        EXPECT_EQ(b->lblPind->y(), p->top() - 95) << "the name does not move";
    }
    // The marker took the sky behind it on its first tick: no white is left.
    for (int y = 0; y < b->imgPind->height(); ++y)
        for (int x = 0; x < b->imgPind->width(); ++x)
            ASSERT_NE(b->imgPind->point(x, y), platform::kWhite);
    // Tick 15 sets the count back to 0, so the end is seen from the stopped timer and not from a
    // count of 15.
    ASSERT_TRUE(platform::runUntil([&] { return !b->tmrPind.isEnabled(); }, 200));
    EXPECT_EQ(b->intPindTicks, 0);
    EXPECT_FALSE(b->imgPind->isVisibleTo(b));
    EXPECT_FALSE(b->lblPind->isVisibleTo(b));
}

TEST_F(BattleTest, ASecondTurnWithinTheIndicatorsTimeMovesItAndKeepsTheCount)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    const std::int64_t started = platform::tickCount();
    ASSERT_TRUE(platform::runUntil([&] { return b->intPindTicks == 5; }, 1000));
    // pIndication reads the player from intPlayer, so the turn has to change first. Called while
    // the timer is running, it moves the marker and the name but leaves the count at 5.
    b->intPlayer = 1;
    b->pIndication();
    const platform::PictureBox* p = b->Player[1];
    EXPECT_EQ(b->imgPind->top(), p->top() - 75);
    EXPECT_EQ(b->imgPind->left(), p->left() + (p->width() - b->imgPind->width()) / 2);
    EXPECT_EQ(b->lblPind->text(), QStringLiteral("Ben"));
    EXPECT_EQ(b->intPindTicks, 5);
    // Fifteen ticks of 125 ms make 1875 ms from the start of the first indicator; a restarted
    // count would take 5 * 125 = 625 ms longer.
    ASSERT_TRUE(platform::runUntil([&] { return !b->tmrPind.isEnabled(); }, 3000));
    // Ten more ticks, not fifteen: gone 1875 ms after the first indicator began.
    EXPECT_LE(platform::tickCount() - started, 1875 + 2);
    EXPECT_GE(platform::tickCount() - started, 1875 - 2);
    EXPECT_FALSE(b->imgPind->isVisibleTo(b));
}

} // namespace
