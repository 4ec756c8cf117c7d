// The player screen's "Another computer": the name box that only holds the place, the name typed
// here that comes back, and the first player, who is always played on this computer.
#include "screens/screen_helpers.h"

#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// These tests drive the two front-end screens as a user would and read the outcome from the
// modMain globals, where each OK stores the player's name and level under an index one below the
// number in the title.
class PlayerRemoteTest : public screentest::ScreenTest {};

namespace {

frmPlayer* openPlayer(int gameType)
{
    // The game type has to be set before the click, because Next stores the options and moves on
    // to the player screen.
    frmSetup* setup = frmSetup::get();
    setup->show();
    setup->FlatScroll1->setSpinValue(gameType);
    screentest::click(setup->cmdStart);
    return frmPlayer::current();
}

} // namespace

TEST_F(PlayerRemoteTest, AnotherComputerFollowsTheLevelsAndHoldsTheNameBoxForItsPlayer)
{
    screentest::MediaFolder media;
    media.addCharacter(QStringLiteral("Alpha"));
    frmPlayer* p = openPlayer(2);
    ASSERT_NE(p, nullptr);
    // The first player is played here: a network game's host is one of its players.
    EXPECT_EQ(p->scrPlayedBy->maximum(), modMain::kComputerLevels);
    // Level 5 is the end of the first player's chooser, so Right leaves it at Ace. For player 2
    // the same key from the same level goes one step further, to "Another computer".
    p->scrPlayedBy->setValue(5);
    QTest::keyClick(p->scrPlayedBy, Qt::Key_Right);
    EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Computer: Ace"));
    p->scrPlayedBy->setValue(0);
    p->txtPname->setFocus();
    QTest::keyClicks(p->txtPname, QStringLiteral("Ann"));
    screentest::click(p->cmdOk);

    // A name typed here survives a visit to "Another computer".
    ASSERT_EQ(p->windowTitle(), QStringLiteral("Player 2"));
    EXPECT_EQ(p->scrPlayedBy->maximum(), modMain::kRemotePlayer);
    EXPECT_TRUE(p->txtPname->isEnabled()) << "each player starts as a person";
    p->scrPlayedBy->setValue(5);
    EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Computer: Ace"));
    QTest::keyClick(p->scrPlayedBy, Qt::Key_Right);
    EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Another computer"));
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("Player 2"));
    EXPECT_FALSE(p->txtPname->isEnabled()) << "the joiner types his own name";
    p->scrPlayedBy->setValue(0);
    p->txtPname->setFocus();
    // The exact "Bob" expected further down also proves that returning to a person emptied the
    // box: a leftover "Player 2" would be mixed into the typed name.
    QTest::keyClicks(p->txtPname, QStringLiteral("Bob"));
    p->scrPlayedBy->setValue(modMain::kRemotePlayer);
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("Player 2"));
    p->scrPlayedBy->setValue(0);
    EXPECT_TRUE(p->txtPname->isEnabled());
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("Bob"));
    screentest::click(p->cmdOk);

    // Untyped, leaving it for the computer offers the computer's name.
    p->scrPlayedBy->setValue(modMain::kRemotePlayer);
    // The 3 in "Computer 3" is the player's number, not the level, which is 2 here.
    p->scrPlayedBy->setValue(2);
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("Computer 3"));
    screentest::click(p->cmdOk);

    p->scrPlayedBy->setValue(modMain::kRemotePlayer);
    screentest::click(p->cmdOk);
    // One entry per player in turn: Ann and Bob are persons (0), player 3 is the computer at level
    // 2, player 4 is on another computer. The fifth entry stays 0 because game type 2 has four
    // players.
    const std::array<std::int16_t, 5> levels{0, 0, 2, modMain::kRemotePlayer, 0};
    EXPECT_EQ(modMain::intPlayerLevel, levels);
    EXPECT_EQ(modMain::strPlayerName[0], QStringLiteral("Ann"));
    EXPECT_EQ(modMain::strPlayerName[1], QStringLiteral("Bob"));
    // Nobody typed a name for player 4, so the text that held his place in the disabled box is
    // what gets stored.
    EXPECT_EQ(modMain::strPlayerName[3], QStringLiteral("Player 4"));
}

TEST_F(PlayerRemoteTest, BackToTheFirstPlayerEndsTheChooserAtTheComputerAgain)
{
    screentest::MediaFolder media;
    media.addCharacter(QStringLiteral("Alpha"));
    frmPlayer* p = openPlayer(1);
    ASSERT_NE(p, nullptr);
    p->txtPname->setFocus();
    QTest::keyClicks(p->txtPname, QStringLiteral("Ann"));
    screentest::click(p->cmdOk);
    p->scrPlayedBy->setValue(modMain::kRemotePlayer);
    // Makes sure the chooser really stood on the value that player 1 may not have; otherwise the 0
    // expected after Back would prove nothing.
    ASSERT_EQ(p->scrPlayedBy->value(), modMain::kRemotePlayer);
    // Back hides the player screen without destroying it, so p is still the screen that the second
    // Next shows. Its chooser must lose both the old value and the longer range on the way back to
    // player 1.
    screentest::click(p->cmdBack);
    frmSetup::get()->show();
    screentest::click(frmSetup::get()->cmdStart);
    ASSERT_EQ(p->windowTitle(), QStringLiteral("Player 1"));
    EXPECT_EQ(p->scrPlayedBy->value(), 0);
    EXPECT_EQ(p->scrPlayedBy->maximum(), modMain::kComputerLevels);
}
