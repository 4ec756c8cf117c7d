// Computer players at the battle: they think for a while, type their numbers into the boxes at a
// pace people can follow and press Throw; whole matches of computer players play to their end; the
// pause dialog holds them and closing the battle ends their thought at once.
#include "battle/battle_fixture.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "players/computer_seats.h"
#include "players/thinking.h"
#include "screens/frmEndgame.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <QPushButton>

using battletest::BattleSetup;
using battletest::BattleTest;
using battletest::tap;

namespace {

// Thirty minutes on the virtual clock, since the setups here leave realClock off; it bounds a
// match that never ends without making the test wait that long.
constexpr std::int64_t kMatchLimitMs = 30 * 60 * 1000;


} // namespace

TEST_F(BattleTest, MatchesOfComputerPlayersPlayToTheirEndInBothGameTypes)
{
    // Seats that take no part keep level 0: in the first case players 0 and 1 play at levels 1 and
    // 5, and the last two entries go unused.
    const struct {
        const char* name;
        std::int16_t players;
        std::array<std::int16_t, 4> levels;
    } cases[] = {
        {"1 vs 1: a rookie against an ace", 2, {1, 5, 0, 0}},
        {"2 vs 2: four computer players", 4, {2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSetup setup;
        setup.players = c.players;
        // Two won rounds end the match, which keeps it short and fixes the count checked once it
        // is over.
        setup.fragLimit = 2;
        setup.windExtremity = 10;
        setup.levels = c.levels;
        // Everything is closed and started again, so the second case inherits no score, dialog or
        // running thought from the first.
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        // The streamed state is printed only if the match fails to end in time, to show where it
        // got stuck.
        ASSERT_TRUE(platform::runUntil([b] { return b->blnMatchOver; }, kMatchLimitMs))
            << b->matchRecord().throws.size() << " throws, turn " << b->intPlayer << ", under way "
            << players::computerTurnUnderWay() << ", boxes '" << b->txtAngle->text().toStdString() << "' '"
            << b->txtVel->text().toStdString() << "' enabled " << b->txtAngle->isEnabled() << " frags " << b->intFrags[0] << "," << b->intFrags[1]
            << " won " << b->intRoundsWon[0] << "," << b->intRoundsWon[1] << " misses " << b->intMisses[0] << ","
            << b->intMisses[1] << " flying " << b->tmrMain.isEnabled() << " p0 " << b->Player[0]->left() << ","
            << b->Player[0]->top() << " p1 " << b->Player[1]->left() << "," << b->Player[1]->top();
        EXPECT_EQ(std::max(b->intRoundsWon[0], b->intRoundsWon[1]), 2);
        EXPECT_GE(b->matchRecord().throws.size(), 2u);
        // The dialog may open some time after blnMatchOver is set, so the clock has to run on
        // before it can be looked for.
        ASSERT_TRUE(platform::runUntil([] { return frmEndgame::current() != nullptr; }, 10000))
            << "the end dialog offers its choices as after any match";
        EXPECT_FALSE(players::computerTurnUnderWay());
        EXPECT_EQ(players::Thinker::running(), 0);
    }
}

TEST_F(BattleTest, AComputerThinksAtLeastASecondThenTypesItsNumbersAndThrows)
{
    BattleSetup setup;
    setup.levels = {3, 0, 0, 0};
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->txtAngle->isReadOnly()) << "a person cannot type into the computer's boxes";
    const std::int64_t loaded = platform::tickCount(); // the turn began as the battle loaded, just before
    ASSERT_TRUE(platform::runUntil([b] { return !b->txtAngle->text().isEmpty(); }, 10000));
    // The reading was taken after startBattle returned, so the limit sits 10 ms under a full
    // second to allow for the part of the turn already gone.
    EXPECT_GE(platform::tickCount() - loaded, 990) << "it thinks about a second, as a person would";
    // The wait above stops at the first character in the angle box; a flight already running here
    // would mean the numbers were entered and thrown in one step.
    EXPECT_FALSE(b->tmrMain.isEnabled()) << "it types one key at a time";
    ASSERT_TRUE(platform::runUntil([b] { return b->tmrMain.isEnabled(); }, 10000));
    ASSERT_EQ(b->matchRecord().throws.size(), 1u);
    EXPECT_EQ(b->matchRecord().throws[0].command.angle, b->txtAngle->text());
    EXPECT_EQ(b->matchRecord().throws[0].command.velocity, b->txtVel->text());

    // The person's turn: his boxes are his again, and nobody types for him.
    ASSERT_TRUE(platform::runUntil([b] { return b->intPlayer == 1 && b->txtAngle->isEnabled(); }, 60000));
    EXPECT_FALSE(b->txtAngle->isReadOnly());
    // Far longer than the one-second thought checked above, so a computer turn wrongly started for
    // player 1 would have time to show in the box.
    platform::runFor(8000);
    EXPECT_TRUE(b->txtAngle->text().isEmpty());
    EXPECT_EQ(b->matchRecord().throws.size(), 1u);
}

TEST_F(BattleTest, ThePauseDialogHoldsAComputersTurnAndClosingTheBattleEndsIt)
{
    BattleSetup setup;
    setup.levels = {5, 0, 0, 0};
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    // Without a turn under way, the empty box checked below would prove nothing about the pause.
    ASSERT_TRUE(players::computerTurnUnderWay());
    tap(platform::vk::Escape);
    ASSERT_TRUE(frmBrontix::pauseShown());
    // As long as the limit within which the previous test expects the first key, so an unheld turn
    // would have typed by now.
    platform::runFor(10000);
    EXPECT_TRUE(b->txtAngle->text().isEmpty()) << "nothing is typed under the pause dialog";
    frmEndgame::current()->cmdPlay->click(); // Resume
    ASSERT_TRUE(platform::runUntil([b] { return b->tmrMain.isEnabled(); }, 10000)) << "it goes on";

    // Start Over or Quit while it thinks: the thought ends at once, with nothing left running.
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "Quit" : "Start Over");
        // The earlier battle is closed by the restart, so b must be taken anew before it is used.
        b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        // 300 ms is well short of the one-second minimum, so the battle is closed in mid-thought,
        // before any key is typed.
        platform::runFor(300);
        ASSERT_TRUE(players::computerTurnUnderWay());
        tap(platform::vk::Escape);
        ASSERT_NE(frmEndgame::current(), nullptr);
        (quit ? frmEndgame::current()->cmdQuit : frmEndgame::current()->cmdCredits)->click();
        platform::runFor(1);
        EXPECT_FALSE(players::computerTurnUnderWay());
        EXPECT_EQ(players::Thinker::running(), 0);
        // Only Quit ends the program; Start Over closes the battle and leaves it running, yet both
        // must stop the thought.
        EXPECT_EQ(platform::programEnded(), quit);
    }
}
