// The turn change: who plays next, the points line and title, the standing pose, holdings and
// their announcements, gusts, the indicator and the cleared boxes.
#include "battle_fixture.h"

#include "platform/audio.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using battletest::BattleSetup;
using battletest::BattleTest;


// Adds one step for these tests: a throw straight up at the highest velocity the box can hold,
// followed by the wait for the next turn.
class TurnTest : public BattleTest {
protected:
    int missAndNext()
    {
        if (!throwAndWait(90, 999))
            return -1;
        return battle()->intPlayer;
    }
};

TEST_F(TurnTest, TurnOrderOverRealThrows)
{
    struct Case { const char* what; std::int16_t players; const char* dead; std::vector<int> order; };
    // Each order begins with the player after player 0, who throws first. Four players go 0, 2, 1,
    // 3 and round again. With player 2 dead his place is passed over, which gives 1, 3, 0, 1.
    const Case cases[] = {
        {"1 vs 1 alternates", 2, "", {1, 0, 1, 0}},
        {"2 vs 2 goes round the sides", 4, "", {2, 1, 3, 0, 2}},
        {"2 vs 2 skips a dead player", 4, "2", {1, 3, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleSetup setup;
        setup.players = c.players;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        // Each character is one player's index as a digit, and an empty string takes nobody out.
        // The player is removed from the field and also entered in strDead, so both records of the
        // dead agree before the first throw.
        for (const char* d = c.dead; *d; ++d) {
            b->takeOutPlayer(*d - '0');
            b->strDead += QLatin1Char(*d);
        }
        std::vector<int> order;
        for (std::size_t i = 0; i < c.order.size(); ++i)
            order.push_back(missAndNext());
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(TurnTest, PointsLineTitleAndTheNextTurnReady)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    // Points are written straight into the battle, and the labels catch up at the turn change. The
    // thrower's line is filled in then, while the title already shows the next player and his
    // points.
    b->lngPoints[0] = 25000;
    ASSERT_EQ(missAndNext(), 1);
    EXPECT_EQ(b->lblPlayerPoints[0]->text(), QStringLiteral("Anna: 25000"));
    EXPECT_EQ(b->lblPlayerPoints[1]->text(), QString()) << "empty until the player's first throw";
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Ben - 0 pts"));
    b->lngPoints[1] = -5000;
    ASSERT_EQ(missAndNext(), 0);
    EXPECT_EQ(b->lblPlayerPoints[1]->text(), QStringLiteral("Ben: -5000"));
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Anna - 25000 pts"));

    // The flight is over and the projectile waits in the new thrower's hand.
    EXPECT_FALSE(b->tmrMain.isEnabled());
    EXPECT_FALSE(b->tmrCollision.isEnabled());
    EXPECT_FALSE(b->imgProjectile->isVisibleTo(b));
    EXPECT_EQ(b->intTick, 0);
    EXPECT_EQ(b->dblWindDrift, 0.0);
    const platform::PictureBox* p = b->Player[0];
    EXPECT_EQ(b->imgProjectile->left(), p->left());
    EXPECT_EQ(b->imgProjectile->top(), p->top() - 11);
    EXPECT_EQ(b->intLaunchX, p->left());
    // The thrower stands again, his white pixels transparent; the boxes are empty and enabled.
    const platform::PictureBox* ben = b->Player[1];
    // Ben has just thrown, so the standing colour shows that his throwing pose was taken back.
    EXPECT_EQ(ben->point(battletest::kBodyLeft, battletest::kSpriteHeight - 1), battletest::kStandColour);
    EXPECT_EQ(ben->point(0, 0), bld(ben->left(), ben->top()));
    EXPECT_TRUE(b->txtAngle->isEnabled());
    EXPECT_TRUE(b->txtVel->isEnabled());
    EXPECT_TRUE(b->txtAngle->text().isEmpty());
    EXPECT_TRUE(b->txtVel->text().isEmpty());
    EXPECT_FALSE(b->cmdThrow->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), b->txtAngle);
    // The indicator marks the new player.
    EXPECT_TRUE(b->tmrPind.isEnabled());
    EXPECT_EQ(b->lblPind->text(), QStringLiteral("Anna"));
}

TEST_F(TurnTest, HoldingsAreOfferedAndAnnouncedInTypeOrder)
{
    struct Case {
        const char* what;
        std::array<std::int16_t, 4> held; // of the next player, by type
        bool allBananas;
        QStringList sounds;
        std::vector<int> shown;           // icons 1..3 shown, left to right
        std::vector<int> lefts;
    };
    // Icons on offer close up from the left at 28, 47 and 66, so war alone stands at 28 and not in
    // its usual third place. With all bananas on, the three icons appear although nothing is held,
    // and no sound is played.
    const Case cases[] = {
        {"all three", {0, 1, 1, 1}, false,
         {QStringLiteral("sounds/nBan.wav"), QStringLiteral("sounds/wBan.wav"), QStringLiteral("sounds/mBan.wav")},
         {1, 2, 3}, {28, 47, 66}},
        {"war only", {0, 0, 1, 0}, false, {QStringLiteral("sounds/wBan.wav")}, {2}, {28}},
        {"nuke and magnetic", {0, 1, 0, 1}, false,
         {QStringLiteral("sounds/nBan.wav"), QStringLiteral("sounds/mBan.wav")}, {1, 3}, {28, 47}},
        {"none", {0, 0, 0, 0}, false, {}, {}, {}},
        {"all bananas", {0, 0, 0, 0}, true, {}, {1, 2, 3}, {28, 47, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmBrontix* b = restartBattle();
        ASSERT_NE(b, nullptr);
        // Set before player 0 throws, because the holdings of player 1 are read when the turn
        // passes to him.
        b->intHasWeapon[1] = c.held;
        b->blnAllBananas = c.allBananas;
        ASSERT_TRUE(throwAt(90, 999));
        // Cleared once the projectile is in the air, so the sound of the throw itself is not
        // counted among the announcements.
        platform::clearAudioLog();
        ASSERT_TRUE(runUntilTurnChanges());
        ASSERT_EQ(b->intPlayer, 1);
        EXPECT_EQ(testsupport::soundsPlayed(), c.sounds);
        std::vector<int> shown, lefts;
        for (int j = 1; j <= 3; ++j) {
            if (b->picSelect[j]->isVisibleTo(b)) {
                shown.push_back(j);
                lefts.push_back(b->picSelect[j]->left());
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(lefts, c.lefts);
        EXPECT_EQ(b->intHasWeapon[1], c.held) << "offering takes nothing away";
    }
}

TEST_F(TurnTest, AThrowUsesUpItsSpecialProjectileEvenOnAMiss)
{
    struct Case { std::int16_t weapon; std::array<std::int16_t, 4> after; };
    // Only the entry of the type thrown drops to 0: throwing type 2 turns {0, 1, 1, 1} into {0, 1,
    // 0, 1}. The plain banana, type 0, costs nothing.
    const Case cases[] = {{0, {0, 1, 1, 1}}, {1, {0, 0, 1, 1}}, {2, {0, 1, 0, 1}}, {3, {0, 1, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        frmBrontix* b = restartBattle();
        ASSERT_NE(b, nullptr);
        b->intHasWeapon[0] = {0, 1, 1, 1};
        // Shown by hand, as holdings changed in mid-turn are not offered until a turn change. It
        // also gives the last check something to find hidden.
        for (int j = 1; j <= 3; ++j)
            b->picSelect[j]->show();
        b->picSelect_Click(c.weapon);
        ASSERT_TRUE(throwAndWait(90, 999));
        EXPECT_EQ(b->intHasWeapon[0], c.after);
        // The choice does not carry over to the next player: both the weapon and the frame return
        // to the first type.
        EXPECT_EQ(b->intWeapon, model::Weapon::Banana);
        EXPECT_EQ(b->boxSelect->x(), 8);
        for (int j = 1; j <= 3; ++j)
            EXPECT_FALSE(b->picSelect[j]->isVisibleTo(b)) << "Ben holds nothing";
    }
}

TEST_F(TurnTest, NoIndicatorWhenTheRoundIsOver)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    // The indicator from the start of the battle has to run out first, or its timer could be
    // mistaken for one started by the turn change.
    ASSERT_TRUE(platform::runUntil([&] { return !b->tmrPind.isEnabled(); }, 3000));
    ASSERT_TRUE(throwAt(90, 999));
    // Set while the projectile is in flight, so the throw begins as usual and only the turn change
    // finds the round over.
    b->blnRoundOver = true;
    ASSERT_TRUE(runUntilTurnChanges());
    EXPECT_FALSE(b->tmrPind.isEnabled());
}

} // namespace
