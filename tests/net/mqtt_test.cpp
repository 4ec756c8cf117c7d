// The broker carrier through a real Mosquitto on 127.0.0.1, started by the ctest fixture with the
// shipped configuration and ACL (scripts/broker.sh): a scripted match in order, the ACL refusing
// a publish on another seat's topic or match, the size limit, a killed client's last will and its
// rejoin with the throws so far, a code or a certificate turned away, and a lost broker.
#include "net_support.h"

#include "net/mqtt_carrier.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <mutex>

using net::MatchSession;
using nettest::Heard;
using nettest::waitFor;

namespace {

const QString kBrokerDir = QStringLiteral(BRONTIX_BROKER_DIR);
const QStringList kCodes = QStringLiteral(BRONTIX_BROKER_CODES).split(QLatin1Char(','));
const QString kScript = QStringLiteral(BRONTIX_SOURCE_DIR "/scripts/broker.sh");
constexpr int kBrokerLimitMs = 15000; // the broker answers on loopback well within this

using nettest::kPlayers;

net::InviteCode code(int i) { return *net::InviteCode::parse(kCodes[i]); }

struct Broker {
    quint16 port = 0;
    QString ca;
    QString problem; // why there is none
};

Broker brokerIn(const QString& dir)
{
    Broker b;
    QFile portFile(dir + QStringLiteral("/port"));
    if (!portFile.open(QIODevice::ReadOnly)) {
        b.problem = QStringLiteral("no broker runs in ") + dir
                    + QStringLiteral(": the NetBroker.Start fixture starts it with scripts/broker.sh, which needs mosquitto "
                                     "(scripts/deps.sh test installs it)");
        return b;
    }
    b.port = static_cast<quint16>(portFile.readAll().trimmed().toUInt());
    b.ca = dir + QStringLiteral("/ca.crt");
    return b;
}

// A broker client driven by hand, without the carrier's rules: what a tampered client could send.
class RawClient {
public:
    RawClient(const Broker& b, const QString& user, const QString& password, const QString& clientId,
              int protocol = MQTT_PROTOCOL_V5)
    {
        mosquitto_lib_init();
        m_mosq = mosquitto_new(clientId.toUtf8().constData(), true, this);
        mosquitto_int_option(m_mosq, MOSQ_OPT_PROTOCOL_VERSION, protocol);
        mosquitto_username_pw_set(m_mosq, user.toUtf8().constData(), password.toUtf8().constData());
        mosquitto_tls_set(m_mosq, b.ca.toLocal8Bit().constData(), nullptr, nullptr, nullptr, nullptr);
        mosquitto_connect_v5_callback_set(m_mosq, [](mosquitto*, void* self, int rc, int, const mosquitto_property*) {
            auto* c = static_cast<RawClient*>(self);
            c->set(c->m_connack, rc);
        });
        mosquitto_disconnect_callback_set(m_mosq, [](mosquitto*, void* self, int) {
            auto* c = static_cast<RawClient*>(self);
            c->set(c->m_gone, 1);
        });
        mosquitto_publish_v5_callback_set(m_mosq, [](mosquitto*, void* self, int mid, int reason, const mosquitto_property*) {
            auto* c = static_cast<RawClient*>(self);
            std::lock_guard lock(c->m_mutex);
            c->m_acks[mid] = reason;
        });
        mosquitto_subscribe_callback_set(m_mosq, [](mosquitto*, void* self, int, int, const int* granted) {
            auto* c = static_cast<RawClient*>(self);
            c->set(c->m_granted, granted[0]);
        });
        mosquitto_message_callback_set(m_mosq, [](mosquitto*, void* self, const mosquitto_message* m) {
            auto* c = static_cast<RawClient*>(self);
            std::lock_guard lock(c->m_mutex);
            c->m_topics.append(QString::fromUtf8(m->topic));
        });
        mosquitto_connect_async(m_mosq, "127.0.0.1", b.port, 30);
        mosquitto_loop_start(m_mosq);
    }
    ~RawClient()
    {
        mosquitto_disconnect(m_mosq);
        mosquitto_loop_stop(m_mosq, false);
        mosquitto_destroy(m_mosq);
    }
    int connack() { return get(m_connack); }
    QStringList topicsHeard()
    {
        std::lock_guard lock(m_mutex);
        return m_topics;
    }
    // mosquitto_publish's own answer: the client may refuse before anything goes out.
    int send(const QString& topic, const QByteArray& payload)
    {
        return mosquitto_publish(m_mosq, nullptr, topic.toUtf8().constData(), static_cast<int>(payload.size()),
                                 payload.constData(), 1, false);
    }
    bool gone() { return get(m_gone) == 1; }
    // The broker's answer to a publish (a v5 reason code), or -1 before it came.
    int publish(const QString& topic, const QByteArray& payload)
    {
        int mid = 0;
        mosquitto_publish(m_mosq, &mid, topic.toUtf8().constData(), static_cast<int>(payload.size()), payload.constData(), 1, false);
        waitFor([&] {
            std::lock_guard lock(m_mutex);
            return m_acks.count(mid) != 0;
        }, kBrokerLimitMs);
        std::lock_guard lock(m_mutex);
        return m_acks.count(mid) ? m_acks[mid] : -1;
    }
    int subscribe(const QString& filter)
    {
        set(m_granted, -1);
        mosquitto_subscribe(m_mosq, nullptr, filter.toUtf8().constData(), 1);
        waitFor([&] { return get(m_granted) != -1; }, kBrokerLimitMs);
        return get(m_granted);
    }

private:
    void set(int& field, int value)
    {
        std::lock_guard lock(m_mutex);
        field = value;
    }
    int get(const int& field)
    {
        std::lock_guard lock(m_mutex);
        return field;
    }
    mosquitto* m_mosq = nullptr;
    std::mutex m_mutex;
    int m_connack = -1;
    int m_gone = 0;
    int m_granted = -1;
    std::map<int, int> m_acks;
    QStringList m_topics;
};

class BrokerTest : public nettest::SessionsTest {
protected:
    void SetUp() override
    {
        m_broker = brokerIn(kBrokerDir);
        ASSERT_TRUE(m_broker.problem.isEmpty()) << m_broker.problem.toStdString();
    }
    // A seat on the fixture's broker (or b), trusting its CA (or ca), with heartbeats and drops on
    // the hand clock (or on the wall clock, as a player's game has them).
    MatchSession& seat(const net::InviteCode& c, const Broker& b = {}, const QString& ca = QStringLiteral("-"),
                       bool handClock = true)
    {
        const Broker& at = b.port ? b : m_broker;
        auto s = std::make_unique<MatchSession>(
            net::brokerCarrier(c, QStringLiteral("127.0.0.1"), at.port, ca == QLatin1String("-") ? at.ca : ca));
        if (handClock)
            s->useClock(m_clock.clock());
        return keep(std::move(s));
    }
    bool joins(int i, const net::InviteCode& c, const MatchSession::Player& p)
    {
        at(i).join(c, p);
        return waitFor([&] { return at(i).phase() != MatchSession::Phase::Joining; }, kBrokerLimitMs)
               && at(i).phase() == MatchSession::Phase::Lobby;
    }

    Broker m_broker;
    nettest::HandClock m_clock;
};

bool runScript(const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.start(kScript, args);
    const bool done = p.waitForFinished(60000) && p.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return done;
}

} // namespace

TEST_F(BrokerTest, FourSeatsThroughTheBrokerPlayAScriptedMatchWithEveryThrowInOrder)
{
    seat(code(0)).host(code(0), kPlayers[0], nettest::twoVersusTwo(), 5);
    ASSERT_TRUE(waitFor([&] { return at(0).carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs))
        << heard(0).ended.toStdString();
    for (int i = 1; i < 4; ++i) {
        seat(code(0));
        ASSERT_TRUE(joins(i, code(0), kPlayers[i])) << heard(i).ended.toStdString();
        EXPECT_EQ(at(i).seat(), i);
    }
    ASSERT_TRUE(at(0).start());
    ASSERT_TRUE(waitFor([&] { return heard(1).started && heard(2).started && heard(3).started; }, kBrokerLimitMs));
    nettest::playScript(sessions(), heards(), 16, nettest::kTwoVersusTwo);
}

TEST_F(BrokerTest, TheBrokerLetsAClientPublishOnlyOnItsOwnSeatTopicAndReadOnlyItsOwnMatch)
{
    const net::InviteCode c = code(1);
    const net::InviteCode other = code(4); // each test its own matches: they run side by side
    seat(c).host(c, kPlayers[0], {}, 5);
    seat(c);
    ASSERT_TRUE(waitFor([&] { return at(0).carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs));
    ASSERT_TRUE(joins(1, c, kPlayers[1])) << heard(1).ended.toStdString();

    // A client of the match that follows no rule of the game's carrier.
    const QString rawId = c.matchId() + QStringLiteral("-RAW");
    RawClient raw(m_broker, c.matchId(), c.token(), rawId);
    RawClient outsider(m_broker, other.matchId(), other.token(), other.matchId() + QStringLiteral("-OUT"));
    ASSERT_TRUE(waitFor([&] { return raw.connack() != -1 && outsider.connack() != -1; }, kBrokerLimitMs));
    ASSERT_EQ(raw.connack(), 0) << "the match's own account";
    net::Message beat = nettest::sample(net::MessageType::Heartbeat, 1, 2);
    beat.match = c.matchId();
    const QByteArray forged = net::encodeMessage(beat);
    EXPECT_EQ(raw.publish(net::seatTopic(c.matchId(), at(1).carrier().selfPeer()), forged), MQTT_RC_NOT_AUTHORIZED)
        << "Ben's seat topic";
    EXPECT_EQ(raw.publish(net::seatTopic(code(0).matchId(), rawId), forged), MQTT_RC_NOT_AUTHORIZED) << "another match";

    // Whatever it subscribes to, it hears its own match only: not another match, not the broker's own.
    raw.subscribe(QStringLiteral("#"));
    raw.subscribe(QStringLiteral("$SYS/#"));
    EXPECT_EQ(outsider.publish(net::seatTopic(other.matchId(), other.matchId() + QStringLiteral("-OUT")), "{}"), 0);
    const QString ownTopic = net::seatTopic(c.matchId(), rawId);
    net::Message hello = nettest::sample(net::MessageType::Hello, net::kNoSeat, 1);
    hello.match = c.matchId();
    EXPECT_EQ(raw.publish(ownTopic, net::encodeMessage(hello)), 0);
    ASSERT_TRUE(waitFor([&] { return raw.topicsHeard().contains(ownTopic); }, kBrokerLimitMs));
    for (const QString& t : raw.topicsHeard())
        EXPECT_TRUE(t.startsWith(QStringLiteral("brontix2/match/") + c.matchId() + QLatin1Char('/'))) << t.toStdString();

    // Its hello on its own topic reached the host, which turned it away ("1 vs 1" is full), and
    // the forged heartbeat reached nobody: the game's own checks never saw it.
    ASSERT_TRUE(waitFor([&] { return !heard(0).refused.isEmpty(); }, kBrokerLimitMs));
    EXPECT_EQ(heard(0).refused, QStringList{QStringLiteral("a joiner turned away: The match is full. Join the host's next match.")});
    EXPECT_TRUE(heard(1).refused.isEmpty()) << heard(1).refused.join(u';').toStdString();
}

TEST_F(BrokerTest, TheBrokerTakesNothingOverTheGamesSizeBound)
{
    const net::InviteCode c = code(3);
    const QString topic = net::seatTopic(c.matchId(), c.matchId() + QStringLiteral("-BIG"));
    RawClient v5(m_broker, c.matchId(), c.token(), c.matchId() + QStringLiteral("-BIG"));
    RawClient v3(m_broker, c.matchId(), c.token(), c.matchId() + QStringLiteral("-OLD"), MQTT_PROTOCOL_V311);
    ASSERT_TRUE(waitFor([&] { return v5.connack() == 0 && v3.connack() == 0; }, kBrokerLimitMs));
    v5.subscribe(net::matchTopicFilter(c.matchId()));
    // One byte past the game's bound: taken and passed on to nobody (message_size_limit).
    EXPECT_GE(v5.publish(topic, QByteArray(net::kMaxMessageBytes + 1, ' ')), MQTT_RC_UNSPECIFIED);
    EXPECT_EQ(v5.publish(topic, QByteArrayLiteral("small")), 0);
    ASSERT_TRUE(waitFor([&] { return !v5.topicsHeard().isEmpty(); }, kBrokerLimitMs));
    EXPECT_EQ(v5.topicsHeard().size(), 1) << "only the small one";
    // A packet far past it: a v5 client has been told the limit and refuses to send it; the broker
    // closes the connection of an older client that sends it anyway (max_packet_size).
    EXPECT_EQ(v5.send(topic, QByteArray(200'000, ' ')), MOSQ_ERR_OVERSIZE_PACKET);
    EXPECT_EQ(v3.send(topic, QByteArray(200'000, ' ')), MOSQ_ERR_SUCCESS);
    EXPECT_TRUE(waitFor([&] { return v3.gone(); }, kBrokerLimitMs));
}

TEST_F(BrokerTest, AKilledClientsLastWillAnnouncesItsDropAndItsRejoinGetsTheThrowsSoFar)
{
    const net::InviteCode c = code(2);
    // "1 vs 1"; the host's heartbeats on the wall clock, as the peer program watches for them.
    seat(c, {}, QStringLiteral("-"), false).host(c, kPlayers[0], {}, 9);
    ASSERT_TRUE(waitFor([&] { return at(0).carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs));
    QProcess peer;
    peer.start(QStringLiteral(BRONTIX_NET_PEER), {QString::number(m_broker.port), m_broker.ca, c.text(), QStringLiteral("Ben")});
    ASSERT_TRUE(waitFor([&] { return peer.canReadLine() || peer.state() == QProcess::NotRunning; }, kBrokerLimitMs));
    ASSERT_EQ(peer.readLine().trimmed(), QByteArray("seated 1")) << peer.readAllStandardError().toStdString();
    ASSERT_TRUE(at(0).start());

    // The host throws; the peer answers at each of its turns.
    for (int k = 0; k < 4; k += 2) {
        at(0).expectThrow(k, 0);
        ASSERT_TRUE(at(0).sendThrow(nettest::sampleTurn(0, static_cast<std::uint64_t>(k))));
        at(0).expectThrow(k + 1, 1);
        ASSERT_TRUE(waitFor([&] { return heard(0).throws.size() == static_cast<std::size_t>(k / 2 + 1); }, kBrokerLimitMs))
            << "the peer says: " << peer.readAllStandardError().toStdString()
            << "; the host refused: " << heard(0).refused.join(u';').toStdString() << "; silent for " << at(0).silentFor(1);
    }

    peer.kill(); // no goodbye: the broker publishes its last will
    ASSERT_TRUE(peer.waitForFinished(kBrokerLimitMs));
    EXPECT_TRUE(waitFor([&] { return !heard(0).dropped.empty(); }, 5000)) << "announced within 5 s";
    EXPECT_EQ(heard(0).dropped, std::vector<int>{1});

    MatchSession& back = seat(c);
    back.rejoin(c, {QStringLiteral("Ben"), QStringLiteral("Robo Brontix")}, 1, {});
    ASSERT_TRUE(waitFor([&] { return heard(1).caughtUp >= 0 || !heard(1).ended.isEmpty(); }, kBrokerLimitMs));
    EXPECT_EQ(heard(1).caughtUp, 4) << heard(1).ended.toStdString();
    for (int k = 0; k < 4; ++k)
        back.expectThrow(k, k % 2);
    EXPECT_EQ(back.turns(), at(0).turns());
    EXPECT_EQ(heard(0).back, std::vector<int>{1});
}

TEST_F(BrokerTest, AnUninvitedCodeOrAnUntrustedCertificateIsTurnedAwayWithTheReason)
{
    const net::InviteCode stranger = *net::InviteCode::parse(u"ZZZZ-ZZZZ");
    seat(stranger).join(stranger, kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return !heard(0).ended.isEmpty(); }, kBrokerLimitMs));
    EXPECT_TRUE(heard(0).ended.startsWith(QLatin1String("The broker turned the invite code away: "))) << heard(0).ended.toStdString();

    seat(code(4), {}, QString()).join(code(4), kPlayers[1]); // trusting the system's CAs only
    ASSERT_TRUE(waitFor([&] { return !heard(1).ended.isEmpty(); }, kBrokerLimitMs));
    EXPECT_NE(heard(1).ended.indexOf(QLatin1String("certificate verify failed")), -1) << heard(1).ended.toStdString();
}

TEST_F(BrokerTest, ALostBrokerEndsEverySessionWithTheReason)
{
    QTemporaryDir dir;
    const QString own = dir.path() + QStringLiteral("/broker");
    QString said;
    ASSERT_TRUE(runScript({QStringLiteral("start"), QStringLiteral("--dir"), own, QStringLiteral("--invite"), code(0).text()}, &said))
        << said.toStdString();
    // However the test ends, the broker goes with it (stopping it twice is harmless).
    const auto stop = qScopeGuard([&] { runScript({QStringLiteral("stop"), QStringLiteral("--dir"), own}); });
    const Broker b = brokerIn(own);
    seat(code(0), b).host(code(0), kPlayers[0], {}, 3);
    seat(code(0), b);
    ASSERT_TRUE(waitFor([&] { return at(0).carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs));
    ASSERT_TRUE(joins(1, code(0), kPlayers[1])) << heard(1).ended.toStdString();
    ASSERT_TRUE(runScript({QStringLiteral("stop"), QStringLiteral("--dir"), own}, &said)) << said.toStdString();
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(waitFor([&] { return !heard(i).ended.isEmpty(); }, kBrokerLimitMs)) << i;
    EXPECT_TRUE(heard(0).ended.startsWith(QLatin1String("Lost the connection to the broker"))) << heard(0).ended.toStdString();
    // A broker that shuts down publishes the last wills of its clients as it goes: the client may
    // hear the host's before it notices the broker is gone.
    EXPECT_TRUE(heard(1).ended.startsWith(QLatin1String("Lost the connection to the broker"))
                || heard(1).ended == QLatin1String("The host left the match: the broker lost its connection"))
        << heard(1).ended.toStdString();
}
