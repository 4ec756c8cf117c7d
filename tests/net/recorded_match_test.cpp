// A real match of the battle window travels: every throw's record passes the schedule check, its
// turn reads back from its message unchanged, and the turns put together again drive a battle to
// the very states the players' battle reached.
#include "battle/battle_fixture.h"

#include "net/messages.h"
#include "net/steps_codec.h"
#include "net/turns.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using battletest::Turn;

// "2 vs 2" in a gusty wind: war straight down digs low enough to pay points while it flies on (its
// flight steps inside the points' waits); the others crater, vaporize, leave the field or change
// type in flight.
const Turn kTurns[] = {{2, 270, 30}, {0, 45, 60}, {1, 60, 50}, {3, 50, 70}, {0, 80, 999},
                       {0, 30, 40, 2}, {2, 10, 70}, {0, 45, 45}};

class RecordedMatchTest : public battletest::BattleTest {
protected:
    static battletest::BattleSetup setup() { return battletest::gustyTwoVsTwo(4242); }
};

} // namespace

TEST_F(RecordedMatchTest, ARealMatchTravelsAsTurnsAndDrivesAgainToTheSameStates)
{
    // Listeners stay for the program's life: this one keeps its own list.
    auto ends = std::make_shared<std::vector<std::size_t>>();
    frmBrontix::Listeners listeners;
    listeners.throwEnded = [ends](const frmBrontix&, const model::ThrowRecord& r, bool) { ends->push_back(r.steps.size()); };
    frmBrontix::addListeners(listeners);
    const std::vector<std::size_t>& flightEnds = *ends;

    // Played at the calibrated flight interval, as a player's machine plays it.
    frmBrontix* b = startBattle(setup());
    ASSERT_NE(b, nullptr);
    battletest::typeCode("\\ten mangoes"); // every type on offer to every player
    std::vector<std::uint64_t> hashes;
    for (const Turn& t : kTurns) {
        ASSERT_TRUE(playTurn(t));
        hashes.push_back(b->stateHash());
    }
    const model::MatchRecord record = b->matchRecord();
    ASSERT_EQ(flightEnds.size(), std::size(kTurns));

    // Each turn as its thrower's machine sends it, and as the others read it.
    const std::vector<net::Turn> sent = net::splitRecord(record, flightEnds);
    std::vector<net::Turn> read;
    bool flewInPauses = false;
    for (std::size_t k = 0; k < sent.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "throw " << k + 1);
        QString why;
        EXPECT_TRUE(net::plausibleSchedule(sent[k].record.steps, why)) << why.toStdString();
        for (const model::Step& s : sent[k].record.steps)
            flewInPauses = flewInPauses || (s.kind == model::StepKind::Flight && s.within != 0);
        net::Message m;
        m.type = net::MessageType::Throw;
        m.match = QStringLiteral("0123456789ab");
        m.seat = sent[k].record.player;
        m.seq = static_cast<qint64>(k) + 1;
        m.index = static_cast<int>(k);
        m.turn = sent[k];
        const net::Decoded d = net::decodeMessage(net::encodeMessage(m));
        ASSERT_TRUE(d.message) << d.error.toStdString();
        EXPECT_EQ(d.message->turn, sent[k]);
        EXPECT_EQ(d.message->turn.record.hash, hashes[k]);
        read.push_back(d.message->turn);
    }
    EXPECT_TRUE(flewInPauses) << "the war projectile flew on while its points rose";
    EXPECT_FALSE(sent[0].before.empty()) << "the typed code before the first throw travels with it";

    // Put together again, they drive another battle, at another flight interval, to the same states.
    frmBrontix::driveNextMatch(net::joinTurns(record.seed, read));
    b = restartBattle(setup());
    ASSERT_NE(b, nullptr);
    b->tmrMain.setInterval(45);
    std::vector<std::uint64_t> driven;
    EXPECT_EQ(battletest::driveToTheEnd(*b, &driven), frmBrontix::Drive::Finished) << b->driveFault().toStdString();
    EXPECT_EQ(driven, hashes);
}
