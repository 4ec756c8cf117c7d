// A player whose program was restarted joins his match again through the Join window: the window
// closes as the match begins, and the battle must open at once, before the throws so far arrive,
// or the program, with no window left open, ends itself.
#include "net_support.h"
#include "battle/frmBrontix.h"
#include "online/network_game.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "screens/frmJoin.h"
#include "screens/lobby_widgets.h"
#include "shared/modMain.h"
#include "support/fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using nettest::kPlayers;
using nettest::waitFor;

class RejoinTest : public testsupport::BrontixTest {
protected:
    void TearDown() override
    {
        screens::resetLobbyOpeners();
        testsupport::resetProgram();
        platform::runFor(2000); // the closed battle's network link lets its farewell go out, then goes
        m_sessions.clear(); // before the hub
        testsupport::BrontixTest::TearDown();
    }
    net::MatchSession& session(const QString& id)
    {
        m_sessions.push_back(std::make_unique<net::MatchSession>(std::make_unique<nettest::HubCarrier>(m_hub, id)));
        m_sessions.back()->useClock(m_clock.clock());
        return *m_sessions.back();
    }

    nettest::Hub m_hub;
    nettest::HandClock m_clock;
    std::vector<std::unique_ptr<net::MatchSession>> m_sessions;
};

} // namespace

TEST_F(RejoinTest, TheBattleOpensAsTheJoinWindowClosesEvenWhileTheThrowsSoFarAreOnTheirWay)
{
    modMain::MatchSettings settings;
    settings.intGameType = 1;
    net::MatchSession& host = session(QStringLiteral("anna"));
    host.host(nettest::sampleCode(), kPlayers[0], settings, 5);
    net::MatchSession& ben = session(QStringLiteral("ben"));
    ben.join(nettest::sampleCode(), kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return ben.phase() == net::MatchSession::Phase::Lobby; }));
    ASSERT_TRUE(host.start());
    ASSERT_TRUE(waitFor([&] { return ben.phase() == net::MatchSession::Phase::Playing; }));
    m_sessions.pop_back(); // Ben's program dies
    m_clock.now += net::kDropAfterMs + net::kLivenessCheckMs;
    host.poll();
    ASSERT_FALSE(host.roster()[1].connected);

    // He starts it again; the host's welcome comes at once, the throws so far a while after it.
    m_hub.hold = [](const QByteArray& bytes) {
        const net::Decoded d = net::decodeMessage(bytes);
        return d.message && d.message->type == net::MessageType::CatchUp;
    };
    screens::lobbyOpeners().join = [this](const online::Place&, const QString&, const QString& name, const QString& character) {
        auto game = std::make_unique<online::NetworkGame>(std::make_unique<nettest::HubCarrier>(m_hub, QStringLiteral("ben-again")),
                                                          nettest::sampleCode(), online::Route::Lan);
        game->join(name, character);
        return std::unique_ptr<online::Lobby>(std::move(game));
    };
    frmJoin* j = frmJoin::get();
    j->show();
    j->txtCode->setText(nettest::sampleCode().display());
    j->txtAddress->setText(QStringLiteral("127.0.0.1"));
    j->txtPname->setText(kPlayers[1].name);
    j->cmdJoin->click();
    ASSERT_TRUE(waitFor([] { return frmJoin::current() == nullptr || platform::programEnded(); }));
    platform::runFor(50); // the program's look for an open window comes after the close
    ASSERT_FALSE(platform::programEnded()) << "no window was left open";
    ASSERT_NE(frmBrontix::current(), nullptr);
    EXPECT_TRUE(frmBrontix::current()->isVisible());
    EXPECT_TRUE(frmBrontix::current()->blnRemoteTurn) << "no turn is played here before the throws so far are in";

    m_hub.release();
    platform::runFor(500);
    EXPECT_FALSE(platform::programEnded());
    EXPECT_NE(frmBrontix::current(), nullptr);
}
