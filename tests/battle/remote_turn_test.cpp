// The battle's part in network play: a turn played on another computer takes no throw, type or key
// from this one, not even from its computer players, until the seat is this computer's again; a fed
// turn's flight takes no key; and a match can be made to play with a seed every computer shares.
#include "battle/battle_fixture.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "players/computer_seats.h"

#include <QLineEdit>
#include <QPushButton>

using battletest::BattleSetup;
using battletest::BattleTest;
using battletest::tap;

namespace {

constexpr std::int64_t kThinkLimitMs = 60'000;
const model::Throw kBanana{model::Weapon::Banana, QStringLiteral("45"), QStringLiteral("50")};

// Listeners stay for the program's life: this one marks every turn remote while a test arms it.
bool& remoteTurns()
{
    static bool armed = false;
    static const bool installed = [] {
        frmBrontix::Listeners heard;
        heard.matchStarted = [](const frmBrontix&) {
            if (armed && frmBrontix::current())
                frmBrontix::current()->setRemoteTurn(true);
        };
        frmBrontix::addListeners(heard);
        return true;
    }();
    (void)installed;
    return armed;
}

class RemoteTurnTest : public BattleTest {
protected:
    void TearDown() override
    {
        remoteTurns() = false;
        BattleTest::TearDown();
    }
};

} // namespace

TEST_F(RemoteTurnTest, ARemoteTurnTakesNoThrowTypeOrKeyFromThisComputer)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    b->setRemoteTurn(true);
    typeInto(b->txtAngle, QStringLiteral("45"));
    typeInto(b->txtVel, QStringLiteral("50"));
    b->cmdThrow_Click();
    EXPECT_FALSE(b->tmrMain.isEnabled()) << "Throw does nothing";
    EXPECT_FALSE(b->Throw(kBanana)) << "nor does a throw made by code";
    b->picSelect_Click(0);
    tap(platform::vk::Left);
    battletest::typeCode("\\ten mangoes");
    EXPECT_FALSE(b->blnAllBananas) << "the typed code was not read";
    EXPECT_TRUE(b->matchRecord().prelude.empty()) << "no step of this computer's went on the tape";
    EXPECT_TRUE(b->matchRecord().throws.empty());

    // The turn is this computer's again: the same throw goes.
    b->setRemoteTurn(false);
    EXPECT_TRUE(b->Throw(kBanana));
    EXPECT_TRUE(b->tmrMain.isEnabled());
}

TEST_F(RemoteTurnTest, AComputerPlayerWaitsOutARemoteTurnAndPlaysTheSeatOnceItIsTakenOver)
{
    remoteTurns() = true;
    BattleSetup setup;
    setup.levels = {3, 3};
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->blnRemoteTurn);
    EXPECT_FALSE(players::computerTurnUnderWay()) << "it does not think for the other computer's player";
    platform::runFor(10'000);
    EXPECT_TRUE(b->txtAngle->text().isEmpty()) << "nor type for him";
    EXPECT_TRUE(b->matchRecord().throws.empty());
    EXPECT_TRUE(b->txtAngle->isReadOnly()) << "the boxes show what the other computer sends";

    // The seat's player dropped out and this computer plays on for him.
    b->setRemoteTurn(false);
    const int seat = b->intPlayer;
    players::seatComputerNow(*b, seat, 3);
    EXPECT_TRUE(players::computerTurnUnderWay());
    ASSERT_TRUE(platform::runUntil([b] { return !b->matchRecord().throws.empty(); }, kThinkLimitMs));
    EXPECT_EQ(b->matchRecord().throws[0].player, seat);
}

TEST_F(RemoteTurnTest, AFedTurnsFlightTakesNoKeyAndEndsAsRecorded)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(throwAndWait(45, 50));
    const model::MatchRecord played = b->matchRecord();
    ASSERT_EQ(played.throws.size(), 1u);

    frmBrontix::playNextMatchFrom(played.seed);
    b = restartBattle();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->driveRemoteTurn(played.prelude, played.throws[0]));
    frmBrontix::Drive d = frmBrontix::Drive::Stepped;
    for (int n = 0; n < 10 && d == frmBrontix::Drive::Stepped; ++n)
        d = b->driveStep();
    ASSERT_EQ(d, frmBrontix::Drive::Stepped);
    // Escape would freeze the flight timers the record's steps need, and close a playback.
    tap(platform::vk::Escape);
    tap(platform::vk::Left);
    EXPECT_FALSE(b->isUnloaded());
    EXPECT_FALSE(frmBrontix::pauseShown());
    for (int n = 0; n < 100'000 && d == frmBrontix::Drive::Stepped; ++n)
        d = b->driveStep();
    ASSERT_EQ(d, frmBrontix::Drive::ThrowEnded) << b->driveFault().toStdString();
    EXPECT_EQ(b->stateHash(), played.throws[0].hash);
}

TEST_F(RemoteTurnTest, TheNextMatchPlaysWithTheSeedGivenWhateverThisComputersClock)
{
    BattleSetup setup;
    setup.seed = 1;
    frmBrontix::playNextMatchFrom(0xC0FFEE);
    frmBrontix* b = restartBattle(setup);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->matchRecord().seed, 0xC0FFEEu);
    const std::uint64_t first = b->stateHash();

    setup.seed = 2; // another computer's clock
    frmBrontix::playNextMatchFrom(0xC0FFEE);
    b = restartBattle(setup);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->stateHash(), first) << "the same rounds";

    b = restartBattle(setup);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->matchRecord().seed, 0xC0FFEEu) << "only the next match takes it";
}
