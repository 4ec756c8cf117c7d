// The lobby as the windows see it, over the in-memory carrier: the seats the host's computer plays
// and those that wait for other computers, joiners taking them in order, the start offered only
// with every seat taken, and the ways a game ends before it starts.
#include "net_support.h"
#include "online/match_link.h"
#include "net/invite.h"
#include "online/network_game.h"
#include "shared/modMain.h"
#include "support/fixture.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

using online::NetworkGame;
using online::SeatView;
using State = online::SeatView::State;

namespace {

class LobbyTest : public testsupport::BrontixTest {
protected:
    // A "2 vs 2" host whose computer plays seats 0 and 2 (a person and a computer player).
    NetworkGame& host()
    {
        modMain::MatchSettings settings;
        settings.intGameType = 2;
        modMain::ApplySettings(settings);
        const std::array<std::int16_t, 4> levels{0, modMain::kRemotePlayer, 3, modMain::kRemotePlayer};
        for (std::size_t k = 0; k < 4; ++k) {
            modMain::strPlayerName[k] = QStringLiteral("Here") + QString::number(k + 1);
            modMain::strPlayerCharacter[k] = QStringLiteral("Classic Brontix");
            modMain::intPlayerLevel[k] = levels[k];
        }
        NetworkGame& g = keep(QStringLiteral("host"));
        g.host();
        return g;
    }
    NetworkGame& join(const QString& name)
    {
        NetworkGame& g = keep(name.toLower());
        g.join(name, QStringLiteral("Robo Brontix"));
        return g;
    }
    NetworkGame& keep(const QString& id)
    {
        m_games.push_back(std::make_unique<NetworkGame>(std::make_unique<nettest::HubCarrier>(m_hub, id),
                                                        nettest::sampleCode(), online::Route::Lan));
        return *m_games.back();
    }
    static std::vector<State> states(const NetworkGame& g)
    {
        std::vector<State> out;
        for (const SeatView& v : g.seats())
            out.push_back(v.state);
        return out;
    }
    void TearDown() override
    {
        m_games.clear(); // before the hub
        testsupport::BrontixTest::TearDown();
    }

    nettest::Hub m_hub;
    std::vector<std::unique_ptr<NetworkGame>> m_games;
};

} // namespace

TEST_F(LobbyTest, JoinersTakeTheSeatsMarkedForOtherComputersInOrderAndTheStartWaitsForAll)
{
    NetworkGame& h = host();
    EXPECT_TRUE(h.isHost());
    EXPECT_EQ(h.inviteCode(), nettest::sampleCode().display());
    EXPECT_EQ(states(h), (std::vector<State>{State::Here, State::Open, State::Here, State::Open}));
    EXPECT_EQ(h.seats()[2].name, QStringLiteral("Here3"));
    EXPECT_FALSE(h.canStart());

    NetworkGame& ben = join(QStringLiteral("Ben"));
    EXPECT_TRUE(ben.seats().empty()) << "no seats before the host's welcome";
    ASSERT_TRUE(nettest::waitFor([&] { return h.seats()[1].state == State::Joined && ben.seats().size() == 4; }));
    EXPECT_EQ(h.seats()[1].name, QStringLiteral("Ben"));
    EXPECT_EQ(states(ben), (std::vector<State>{State::Joined, State::Here, State::Joined, State::Open}))
        << "the joiner plays its own seat only";
    EXPECT_FALSE(ben.isHost());
    EXPECT_FALSE(ben.canStart());
    EXPECT_FALSE(h.canStart()) << "seat 4 is open";

    NetworkGame& dan = join(QStringLiteral("Dan"));
    ASSERT_TRUE(nettest::waitFor([&] { return h.canStart() && ben.seats()[3].state == State::Joined; }));
    EXPECT_EQ(dan.session()->seat(), 3);
    EXPECT_EQ(dan.seats()[3].name, QStringLiteral("Dan"));
}

TEST_F(LobbyTest, AGameEndedBeforeItsStartSaysWhyToTheWindows)
{
    struct Heard {
        QString why;
        bool changed = false;
    };
    NetworkGame& h = host();
    NetworkGame& ben = join(QStringLiteral("Ben"));
    ASSERT_TRUE(nettest::waitFor([&] { return h.seats()[1].state == State::Joined; }));
    Heard heard;
    QObject::connect(&ben, &online::Lobby::ended, [&](const QString& why) { heard.why = why; });
    QObject::connect(&h, &online::Lobby::changed, [&] { heard.changed = true; });

    // A joiner that leaves frees its seat; the host's leaving ends the game for the others.
    NetworkGame& dan = join(QStringLiteral("Dan"));
    ASSERT_TRUE(nettest::waitFor([&] { return h.canStart() && dan.seats().size() == 4; }));
    dan.cancel();
    ASSERT_TRUE(nettest::waitFor([&] { return h.seats()[3].state == State::Open; }));
    EXPECT_TRUE(heard.changed);
    EXPECT_FALSE(h.canStart());
    h.cancel();
    ASSERT_TRUE(nettest::waitFor([&] { return !heard.why.isEmpty(); }));
    EXPECT_EQ(heard.why.toStdString(), "The host left the match");

    // A code that is none ends at once, from the event loop, with the reason.
    std::unique_ptr<online::Lobby> typo = online::joinGame({}, QStringLiteral("K7M2-QX9"), QStringLiteral("Eve"),
                                                           QStringLiteral("Robo Brontix"));
    ASSERT_NE(typo, nullptr);
    QString why;
    QObject::connect(typo.get(), &online::Lobby::ended, [&](const QString& w) { why = w; });
    EXPECT_TRUE(why.isEmpty()) << "not before the window could listen";
    ASSERT_TRUE(nettest::waitFor([&] { return !why.isEmpty(); }));
    EXPECT_NE(why.indexOf(QLatin1String("no invite code")), -1) << why.toStdString();
    EXPECT_TRUE(typo->seats().empty());
}

// Over a group's broker the host plays under a fresh code (or one he gives) with the group key;
// a code or a key that is none ends the game at once with the reason, as a joiner's does.
TEST_F(LobbyTest, AHostOverABrokerPlaysUnderItsOwnCodeWithTheGroupKey)
{
    modMain::intPlayerLevel[1] = modMain::kRemotePlayer;
    online::Place broker{online::Route::Broker, QStringLiteral("127.0.0.1"), 1, QStringLiteral("k7m2 qx9p"),
                         QStringLiteral("abcd efgh jkmn pqr5")};
    std::unique_ptr<online::Lobby> given = online::hostGame(broker);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->inviteCode(), QStringLiteral("K7M2-QX9P"));
    broker.code.clear();
    std::unique_ptr<online::Lobby> fresh = online::hostGame(broker);
    EXPECT_TRUE(net::InviteCode::parse(fresh->inviteCode()).has_value()) << fresh->inviteCode().toStdString();
    EXPECT_NE(fresh->inviteCode(), QStringLiteral("K7M2-QX9P"));

    struct Case {
        const char* code;
        const char* key;
        const char* said;
    };
    const Case cases[] = {
        {"K7M2-QX9", "ABCD-EFGH-JKMN-PQR5", "no invite code"},
        {"K7M2-QX9P", "ABCD-EFGH-JKMN-PQR", "That is not a group key"},
        {"K7M2-QX9P", "", "That is not a group key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        broker.code = QString::fromLatin1(c.code);
        broker.groupKey = QString::fromLatin1(c.key);
        std::unique_ptr<online::Lobby> typo = online::hostGame(broker);
        QString why;
        QObject::connect(typo.get(), &online::Lobby::ended, [&](const QString& w) { why = w; });
        ASSERT_TRUE(nettest::waitFor([&] { return !why.isEmpty(); }));
        EXPECT_NE(why.indexOf(QLatin1String(c.said)), -1) << why.toStdString();
    }
}

// A broker nobody answers at: the host's game never shows as hosted (connecting, so its window
// shows no code), and ends at once saying so in plain words, not seconds later with the library's.
TEST_F(LobbyTest, AHostOverAnUnreachableBrokerIsToldAtOnceAndNeverLooksHosted)
{
    modMain::ApplySettings({}); // "1 vs 1": Ann here, the other player on another computer
    modMain::strPlayerName[0] = QStringLiteral("Ann");
    modMain::strPlayerCharacter[0] = QStringLiteral("Classic Brontix");
    modMain::intPlayerLevel[0] = 0;
    modMain::intPlayerLevel[1] = modMain::kRemotePlayer;
    QTcpServer probe; // a port the system gives, closed again at once: nobody listens there
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const online::Place nobody{online::Route::Broker, QStringLiteral("127.0.0.1"), port, QString(),
                               QStringLiteral("K7M2-QX9P-AB3D-EF4G")};
    QElapsedTimer wall;
    wall.start();
    std::unique_ptr<online::Lobby> lobby = online::hostGame(nobody);
    EXPECT_TRUE(lobby->connecting());
    QString why;
    QObject::connect(lobby.get(), &online::Lobby::ended, [&](const QString& w) { why = w; });
    ASSERT_TRUE(nettest::waitFor([&] { return !why.isEmpty(); }, 10000));
    EXPECT_LT(wall.elapsed(), 3000) << "not after a keep-alive or the 10 s connect limit";
    EXPECT_EQ(why, QStringLiteral("Cannot reach the broker at 127.0.0.1:") + QString::number(port)
                       + QStringLiteral(". Check the address and port, your network connection, and that the broker "
                                        "is running"));
}

// The message of a match that stopped ends with one full stop, whether its reason brought one or not.
TEST(MatchStoppedText, EndsWithOneFullStop)
{
    const struct {
        const char* why;
        const char* text;
    } cases[] = {
        {"The host left the match", "The match stopped: The host left the match."},
        {"Lost the connection to the host at 10.0.0.7:47018: the host closed the connection.",
         "The match stopped: Lost the connection to the host at 10.0.0.7:47018: the host closed the connection."},
        {"Is anyone there? ", "The match stopped: Is anyone there?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(online::matchStoppedText(QString::fromUtf8(c.why)).toStdString(), c.text) << c.why;
}
