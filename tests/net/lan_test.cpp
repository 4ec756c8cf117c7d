// The LAN carriers on the loopback address: a host and three clients play a scripted match with
// every throw delivered in order, a line over the bound is skipped without losing the connection,
// a client that goes is announced at once and comes back with the throws so far, a host that goes
// or was never there ends the clients' sessions with the reason, and offers are heard and listed.
#include "net_support.h"

#include "net/lan_carrier.h"
#include "net/lan_discovery.h"
#include "net/line_reader.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using net::MatchSession;
using nettest::Heard;
using nettest::waitFor;

namespace {

using nettest::kPlayers;

class LanTest : public nettest::SessionsTest {
protected:
    MatchSession& hostOn()
    {
        auto carrier = std::make_unique<net::LanHost>(QHostAddress::LocalHost, 0);
        m_host = carrier.get();
        MatchSession& s = keep(std::make_unique<MatchSession>(std::move(carrier)));
        s.host(nettest::sampleCode(), kPlayers[0], nettest::twoVersusTwo(), 77);
        return s;
    }
    MatchSession& client(quint16 port = 0)
    {
        return keep(std::make_unique<MatchSession>(
            std::make_unique<net::LanClient>(QStringLiteral("127.0.0.1"), port ? port : m_host->port())));
    }
    MatchSession& keep(std::unique_ptr<MatchSession> s)
    {
        s->useClock(m_clock.clock()); // heartbeats and drops only when the test moves the clock
        return SessionsTest::keep(std::move(s));
    }

    void seatFour()
    {
        hostOn();
        for (int i = 1; i < 4; ++i) {
            client().join(nettest::sampleCode(), kPlayers[i]);
            ASSERT_TRUE(waitFor([&] { return at(i).phase() == MatchSession::Phase::Lobby; })) << heard(i).ended.toStdString();
        }
        ASSERT_TRUE(at(0).start());
        ASSERT_TRUE(waitFor([&] { return allStarted(); }));
    }

    nettest::HandClock m_clock;
    net::LanHost* m_host = nullptr;
};

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // free again once probe is gone
}

} // namespace

TEST_F(LanTest, AHostAndThreeClientsOnLoopbackPlayAScriptedMatchWithEveryThrowInOrder)
{
    seatFour();
    EXPECT_EQ(m_host->connections(), 3);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(at(i).seat(), i);
    nettest::playScript(sessions(), heards(), 16, nettest::kTwoVersusTwo);
}

TEST_F(LanTest, ALineOverTheBoundIsSkippedAndTheConnectionGoesOn)
{
    hostOn();
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, m_host->port());
    ASSERT_TRUE(waitFor([&] { return raw.state() == QAbstractSocket::ConnectedState; }));
    net::Message hello = nettest::sample(net::MessageType::Hello, net::kNoSeat, 1);
    raw.write(QByteArray(net::kMaxMessageBytes + 10, 'x'));
    raw.write(QByteArray(5000, 'y') + '\n' + net::encodeMessage(hello) + '\n');
    ASSERT_TRUE(waitFor([&] { return at(0).roster().size() == 2; }));
    EXPECT_EQ(heard(0).refused, QStringList{QStringLiteral("a line over 131072 bytes from ")
                                            + net::tcpPeerName(raw.localAddress(), raw.localPort())});
    EXPECT_EQ(at(0).roster()[1].name, QStringLiteral("Ben"));
}

TEST_F(LanTest, AClientThatGoesIsAnnouncedAtOnceAndComesBackWithTheThrowsSoFar)
{
    seatFour();
    const std::vector<net::Turn> made = nettest::playScript(sessions(), heards(), 6, nettest::kTwoVersusTwo);
    m_sessions[2].reset(); // Cleo's game closes; its connection with it
    for (int i : {0, 1, 3})
        EXPECT_TRUE(waitFor([&] { return heard(i).dropped == std::vector<int>{2}; })) << i;

    MatchSession& back = client();
    back.rejoin(nettest::sampleCode(), kPlayers[2], 2, {made[0]});
    ASSERT_TRUE(waitFor([&] { return heard(4).caughtUp >= 0; })) << heard(4).ended.toStdString();
    EXPECT_EQ(heard(4).caughtUp, 5);
    for (int k = 1; k < 6; ++k)
        back.expectThrow(k, nettest::kTwoVersusTwo[static_cast<std::size_t>(k) % 4]);
    EXPECT_EQ(back.turns(), at(0).turns());
    for (int i : {0, 1, 3})
        EXPECT_TRUE(waitFor([&] { return heard(i).back == std::vector<int>{2}; })) << i;

    m_sessions[2] = std::move(m_sessions[4]);
    m_heard[2] = std::move(m_heard[4]);
    m_sessions.pop_back();
    m_heard.pop_back();
    nettest::playScript(sessions(), heards(), 4, nettest::kTwoVersusTwo, 6);
}

TEST_F(LanTest, AHostThatGoesOrWasNeverThereEndsTheClientsSessionsWithTheReason)
{
    hostOn();
    client().join(nettest::sampleCode(), kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return at(1).phase() == MatchSession::Phase::Lobby; }));
    const QString where = QStringLiteral("127.0.0.1:") + QString::number(m_host->port());
    m_sessions[0].reset();
    ASSERT_TRUE(waitFor([&] { return !heard(1).ended.isEmpty(); }));
    EXPECT_EQ(heard(1).ended, QStringLiteral("Lost the connection to the host at ") + where
                                  + QStringLiteral(": the host closed the connection"));

    const quint16 nobody = closedPort();
    client(nobody).join(nettest::sampleCode(), kPlayers[2]);
    ASSERT_TRUE(waitFor([&] { return !heard(2).ended.isEmpty(); }));
    EXPECT_EQ(heard(2).ended.toStdString(),
              "Could not reach the host at 127.0.0.1:" + std::to_string(nobody)
                  + ": nobody hosts a game there. Check the address and port, and that the host's game is open");
}

TEST(LineReader, SplitsLinesAndSkipsOnesOverTheBound)
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pieces;
        QList<QByteArray> lines;
        int overlong;
    };
    const Case cases[] = {
        {"two lines at once", {"ab\ncd\n"}, {"ab", "cd"}, 0},
        {"a line in pieces", {"a", "b", "c\n"}, {"abc"}, 0},
        {"CR LF and empty lines", {"ab\r\n\n\ncd\n"}, {"ab", "cd"}, 0},
        {"an unfinished line waits", {"ab\ncd"}, {"ab"}, 0},
        {"exactly the bound", {"12345678\n"}, {"12345678"}, 0},
        {"one past it, then fine", {"123456789\nok\n"}, {"ok"}, 1},
        {"a long line in pieces", {"12345", "67890", "12345", "\nok\n"}, {"ok"}, 1},
        {"a line that never ends", {"123456789", "0123456789"}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net::LineReader reader(8);
        QList<QByteArray> lines;
        int overlong = 0;
        for (const QByteArray& piece : c.pieces)
            reader.feed(piece, [&](const QByteArray& l) { lines.append(l); }, [&] { ++overlong; });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(overlong, c.overlong);
        EXPECT_LE(reader.buffered(), 8);
    }
}

TEST(LanDiscovery, OffersAnnouncedOnLoopbackAreListedAndJunkIsNot)
{
    net::LanBrowser browser;
    ASSERT_TRUE(browser.listen(QHostAddress::LocalHost, 0)) << browser.errorText().toStdString();
    net::LanAnnouncer first(QHostAddress::LocalHost, browser.port());
    net::LanAnnouncer second(QHostAddress::LocalHost, browser.port());
    QUdpSocket junk;
    junk.writeDatagram(QByteArrayLiteral("{\"game\":\"other\"}"), QHostAddress::LocalHost, browser.port());
    net::Offer offer;
    offer.code = nettest::sampleCode().text();
    offer.hostName = QStringLiteral("Anna");
    offer.port = 47100;
    offer.players = 2;
    offer.seats = 4;
    first.start(offer);
    net::Offer other = offer;
    other.port = 47101;
    other.code = QStringLiteral("0WYD1A9R");
    second.start(other);
    ASSERT_TRUE(waitFor([&] { return browser.offers().size() == 2; }));
    for (const net::Offer& o : browser.offers()) {
        EXPECT_EQ(o.hostName, QStringLiteral("Anna"));
        EXPECT_EQ(o.address, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(o.code, o.port == 47100 ? offer.code : other.code);
        EXPECT_EQ(o.seats, 4);
    }
}

TEST(LanDiscovery, ReadsOnlyWellFormedOffersOfThisGame)
{
    net::Offer offer;
    offer.code = nettest::sampleCode().text();
    offer.hostName = QStringLiteral("Anna");
    const QByteArray good = net::encodeOffer(offer);
    ASSERT_TRUE(net::decodeOffer(good));
    EXPECT_EQ(*net::decodeOffer(good), offer);
    struct Case {
        const char* name;
        QByteArray datagram;
        const char* why;
    };
    QByteArray lower = good;
    lower.replace(offer.code.toLatin1(), offer.code.toLower().toLatin1());
    const Case cases[] = {
        {"another game", QByteArrayLiteral(R"({"game":"other","v":1})"), "another game's announcement"},
        {"another version", QByteArray(good).replace("\"v\":3", "\"v\":1"), "another version of the game"},
        {"no code", QByteArray(good).replace(offer.code.toLatin1(), "K7M2"), "code: 8 .. 8 characters"},
        {"a code not written as the game writes it", lower, "code: not an invite code"},
        {"an odd seat count", QByteArray(good).replace("\"seats\":2", "\"seats\":3"), "seats: 2 or 4 expected"},
        {"a port out of range", QByteArray(good).replace("\"port\":47018", "\"port\":70000"), "port: a whole number 1 .. 65535"},
        {"too big", QByteArray(600, ' ') + good, "oversized: "},
        {"not JSON", QByteArrayLiteral("hello"), "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_FALSE(net::decodeOffer(c.datagram, &why));
        EXPECT_NE(why.indexOf(QLatin1String(c.why)), -1) << why.toStdString();
    }
}

// Connections that never say hello (a port scanner, a hostile client) hold no seat's slot, hear
// nothing of the match, and are closed once the wait for their hello is over.
TEST_F(LanTest, SilentConnectionsHearNothingAndNeverShutOutAJoiner)
{
    hostOn();
    m_host->setHelloWait(300);
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress::LocalHost, m_host->port());
    }
    ASSERT_TRUE(waitFor([&] { return m_host->knocking() == net::LanHost::kMaxKnocking; })) << m_host->knocking();

    client().join(nettest::sampleCode(), kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return at(1).phase() == MatchSession::Phase::Lobby; })) << heard(1).ended.toStdString();
    EXPECT_EQ(at(1).seat(), 1);
    at(0).leave(); // the host's goodbye goes to the seats, and to none of the silent ones
    ASSERT_TRUE(waitFor([&] { return !heard(1).ended.isEmpty(); }));
    EXPECT_TRUE(waitFor([&] {
        return std::all_of(silent.begin(), silent.end(), [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; });
    })) << "closed once their wait is over";
    for (const auto& s : silent)
        EXPECT_EQ(s->bytesAvailable(), 0) << "a connection without a seat heard the match";
}

// A joiner on the LAN who typed another game's code reaches the host all the same: it is told
// what to do rather than left waiting for an answer that never comes.
TEST_F(LanTest, AJoinerWithAnotherGamesCodeIsToldWhy)
{
    hostOn();
    client().join(*net::InviteCode::parse(u"3HJK-5MNP"), kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return !heard(1).ended.isEmpty(); }, 5000));
    EXPECT_EQ(heard(1).ended.toStdString(),
              "The host turned us away: That code is not this game's. Ask the host for the code");

    // Many such hellos in one read: the connection turned away at the first, the rest are not heard
    // (nor read from a client gone meanwhile), and the host goes on.
    net::Message hello = nettest::sample(net::MessageType::Hello, net::kNoSeat, 1);
    hello.match = net::InviteCode::parse(u"3HJK-5MNP")->matchId();
    QByteArray flood;
    for (int i = 0; i < 500; ++i) {
        hello.seq = i + 1;
        flood += net::encodeMessage(hello) + '\n';
    }
    heard(0).refused.clear();
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, m_host->port());
    raw.write(flood);
    ASSERT_TRUE(waitFor([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(heard(0).refused.size(), 1) << heard(0).refused.join(QLatin1Char(';')).left(500).toStdString();
    client().join(nettest::sampleCode(), kPlayers[2]);
    ASSERT_TRUE(waitFor([&] { return at(2).phase() == MatchSession::Phase::Lobby; })) << heard(2).ended.toStdString();
}

// A burst of announcements (20,000, each a game of its own) leaves the browser reading: an offer
// announced after it is heard, and the list stays within its bound whatever the burst held.
TEST(LanDiscovery, ABurstOfAnnouncementsLeavesTheBrowserReadingAndItsListBounded)
{
    net::LanBrowser browser;
    ASSERT_TRUE(browser.listen(QHostAddress::LocalHost, 0)) << browser.errorText().toStdString();
    net::Offer offer;
    offer.code = nettest::sampleCode().text();
    offer.hostName = QStringLiteral("Flood");
    QUdpSocket flood;
    for (int i = 0; i < 20'000; ++i) {
        offer.port = static_cast<quint16>(1 + i);
        flood.writeDatagram(net::encodeOffer(offer), QHostAddress::LocalHost, browser.port());
    }
    waitFor([] { return false; }, 300); // the burst is read, or piles up unread
    EXPECT_LE(browser.offers().size(), static_cast<std::size_t>(net::LanBrowser::kMaxOffers));

    net::LanAnnouncer anna(QHostAddress::LocalHost, browser.port());
    net::Offer real = offer;
    real.hostName = QStringLiteral("Anna");
    real.port = 47100;
    anna.start(real);
    EXPECT_TRUE(waitFor([&] {
        const auto& o = browser.offers();
        return std::any_of(o.begin(), o.end(), [](const net::Offer& x) { return x.hostName == QLatin1String("Anna"); });
    }, 5000)) << "an offer after the burst was never heard";
    EXPECT_LE(browser.offers().size(), static_cast<std::size_t>(net::LanBrowser::kMaxOffers));
}
