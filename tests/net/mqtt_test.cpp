// The broker carrier through a real group's Mosquitto on 127.0.0.1, set up and started by the ctest
// fixture with the shipped configuration and ACL (scripts/broker.sh): a scripted match in order,
// two matches of one group that a member without the code can neither read nor write, the size
// limit, a killed client's last will and its rejoin with the throws so far, a wrong group key, a
// certificate or an unreachable broker told in plain words, a lost broker, and the group's games
// on offer.
#include "net_support.h"

#include "net/broker_offers.h"
#include "net/mqtt_carrier.h"
#include "net/seal.h"
#include "screens/broker_memory.h"
#include "screens/frmJoin.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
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
    QString key;     // the group key
    QString problem; // why there is none
    net::GroupKey group() const { return *net::GroupKey::parse(key); }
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
    b.key = nettest::brokerGroupKey(dir);
    if (!net::GroupKey::parse(b.key))
        b.problem = QStringLiteral("no group key in ") + dir;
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
            c->m_payloads.append(QByteArray(static_cast<const char*>(m->payload), m->payloadlen));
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
    QList<QByteArray> payloadsHeard()
    {
        std::lock_guard lock(m_mutex);
        return m_payloads;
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
    QList<QByteArray> m_payloads;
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
        auto s = std::make_unique<MatchSession>(net::brokerCarrier(c, at.group(), QStringLiteral("127.0.0.1"), at.port,
                                                                   ca == QLatin1String("-") ? at.ca : ca));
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

TEST_F(BrokerTest, AGroupMemberWithoutAMatchsCodeNeitherReadsNorWritesIt)
{
    // Two matches of the group, side by side: Anna hosts one for Ben, Cleo the other for Dan.
    const net::InviteCode c = code(1);
    const net::InviteCode other = net::InviteCode::generate(); // each test its own matches: they run side by side
    seat(c).host(c, kPlayers[0], {}, 5);
    seat(c);
    seat(other).host(other, kPlayers[2], {}, 6);
    seat(other);
    ASSERT_TRUE(waitFor([&] { return at(0).carrier().state() == net::Carrier::State::Open
                                     && at(2).carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs));
    ASSERT_TRUE(joins(1, c, kPlayers[1])) << heard(1).ended.toStdString();
    ASSERT_TRUE(joins(3, other, kPlayers[3])) << heard(3).ended.toStdString();

    // Dan's computer, tampered with: the group's account, a client of its own, every topic asked for.
    const QString rawId = other.matchId() + QStringLiteral("-RAW");
    RawClient raw(m_broker, QString::fromLatin1(net::kGroupUser), m_broker.key, rawId);
    ASSERT_TRUE(waitFor([&] { return raw.connack() != -1; }, kBrokerLimitMs));
    ASSERT_EQ(raw.connack(), 0) << "the group's own account";
    raw.subscribe(QStringLiteral("#"));
    raw.subscribe(QStringLiteral("$SYS/#"));
    at(0).start(); // Anna's start and her heartbeats go out on her seat topic
    at(2).start();
    ASSERT_TRUE(waitFor([&] { return heard(1).started && heard(3).started; }, kBrokerLimitMs));
    const QString annaTopic = net::seatTopic(c.matchId(), at(0).carrier().selfPeer());
    ASSERT_TRUE(waitFor([&] { return raw.topicsHeard().contains(annaTopic); }, kBrokerLimitMs))
        << "the ACL lets any member receive any seat topic: only the seal keeps the match's words";
    const QStringList topics = raw.topicsHeard();
    const QList<QByteArray> payloads = raw.payloadsHeard();
    const net::Seal ours(net::sealKeyOf(c));
    const net::Seal his(net::sealKeyOf(other));
    int annas = 0;
    QByteArray annasSealed;
    for (qsizetype i = 0; i < topics.size(); ++i) {
        SCOPED_TRACE(topics[i].toStdString());
        EXPECT_TRUE(topics[i].startsWith(QLatin1String("brontix2/match/")) || topics[i].startsWith(QLatin1String("brontix2/offers/")))
            << "nothing of the broker's own";
        if (topics[i].startsWith(QLatin1String("brontix2/offers/")))
            continue; // other tests' games on offer: the group's to read
        EXPECT_FALSE(net::decodeMessage(payloads[i]).message) << "no message in the clear";
        EXPECT_EQ(payloads[i].indexOf("Anna"), -1);
        if (topics[i] != annaTopic)
            continue;
        ++annas;
        annasSealed = payloads[i];
        EXPECT_FALSE(his.open(topics[i].toUtf8(), payloads[i])) << "Dan's code does not open Anna's match";
        EXPECT_TRUE(ours.open(topics[i].toUtf8(), payloads[i])) << "only its own code does";
    }
    EXPECT_GT(annas, 0);

    // Writing: not on Ben's seat topic (the ACL), and on its own topic in Anna's tree nothing that
    // Anna's game takes: a message in the clear, one sealed with Dan's code, and one of Anna's own
    // sealed messages moved from her topic to this one.
    net::Message beat = nettest::sample(net::MessageType::Heartbeat, 1, 2);
    beat.match = c.matchId();
    const QByteArray plain = net::encodeMessage(beat);
    EXPECT_EQ(raw.publish(net::seatTopic(c.matchId(), at(1).carrier().selfPeer()), plain), MQTT_RC_NOT_AUTHORIZED)
        << "Ben's seat topic";
    EXPECT_EQ(raw.publish(net::offerTopic(at(0).carrier().selfPeer()), "{}"), MQTT_RC_NOT_AUTHORIZED) << "Anna's offers";
    const QString ownTopic = net::seatTopic(c.matchId(), rawId);
    const int refusedBefore = static_cast<int>(heard(0).refused.size());
    EXPECT_EQ(raw.publish(ownTopic, plain), 0);
    EXPECT_EQ(raw.publish(ownTopic, his.close(ownTopic.toUtf8(), plain)), 0);
    EXPECT_EQ(raw.publish(ownTopic, annasSealed), 0);
    ASSERT_TRUE(waitFor([&] { return static_cast<int>(heard(0).refused.size()) >= refusedBefore + 3; }, kBrokerLimitMs));
    for (int k = refusedBefore; k < refusedBefore + 3; ++k)
        EXPECT_EQ(heard(0).refused[k], QStringLiteral("a message not sealed with this match's code"));

    // With the code a member is a player of the match: his hello, sealed, reaches Anna's game,
    // which turns him away because the match has started.
    net::Message hello = nettest::sample(net::MessageType::Hello, net::kNoSeat, 1);
    hello.match = c.matchId();
    EXPECT_EQ(raw.publish(ownTopic, ours.close(ownTopic.toUtf8(), net::encodeMessage(hello))), 0);
    ASSERT_TRUE(waitFor([&] { return heard(0).refused.contains(QStringLiteral("a joiner turned away: The match has started. Join the host's next match")); },
                        kBrokerLimitMs))
        << heard(0).refused.join(u';').toStdString();
    for (const QString& why : heard(1).refused)
        EXPECT_EQ(why, QStringLiteral("a message not sealed with this match's code")) << "Ben's game read none of it";
    EXPECT_TRUE(heard(2).refused.isEmpty()) << "Cleo's match heard none of it";
    EXPECT_TRUE(heard(3).refused.isEmpty());
}

TEST_F(BrokerTest, TheBrokerTakesNothingOverTheGamesSizeBound)
{
    const net::InviteCode c = code(3);
    const QString topic = net::seatTopic(c.matchId(), c.matchId() + QStringLiteral("-BIG"));
    const QString user = QString::fromLatin1(net::kGroupUser);
    RawClient v5(m_broker, user, m_broker.key, c.matchId() + QStringLiteral("-BIG"));
    RawClient v3(m_broker, user, m_broker.key, c.matchId() + QStringLiteral("-OLD"), MQTT_PROTOCOL_V311);
    ASSERT_TRUE(waitFor([&] { return v5.connack() == 0 && v3.connack() == 0; }, kBrokerLimitMs));
    v5.subscribe(net::matchTopicFilter(c.matchId()));
    // One byte past the game's bound, sealed: taken and passed on to nobody (message_size_limit).
    EXPECT_GE(v5.publish(topic, QByteArray(net::kMaxMessageBytes + net::kSealOverhead + 1, ' ')), MQTT_RC_UNSPECIFIED);
    EXPECT_EQ(v5.publish(topic, QByteArray(net::kMaxMessageBytes + net::kSealOverhead, ' ')), 0) << "the bound itself";
    EXPECT_EQ(v5.publish(topic, QByteArrayLiteral("small")), 0);
    ASSERT_TRUE(waitFor([&] { return v5.topicsHeard().size() >= 2; }, kBrokerLimitMs));
    EXPECT_EQ(v5.topicsHeard().size(), 2) << "only the two within the bound";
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
    peer.start(QStringLiteral(BRONTIX_NET_PEER),
               {QString::number(m_broker.port), m_broker.ca, m_broker.key, c.text(), QStringLiteral("Ben")});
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

// What a player reads: plain words that name what to check, no library text, and one full stop
// at the end when a stopped battle shows it ("The match stopped: " + why + ".").
void expectPlainWords(const QString& text)
{
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ((QStringLiteral("The match stopped: ") + text + QLatin1Char('.')).indexOf(QLatin1String("..")), -1);
    for (const char* raw : {"OpenSSL", "error:", "SSL routines", "Unknown error", "errno", "(", "Lookup error"})
        EXPECT_EQ(text.indexOf(QLatin1String(raw)), -1) << raw;
}

TEST_F(BrokerTest, AWrongGroupKeyAnUntrustedCertificateOrNoBrokerAreToldAtOnceInPlainWords)
{
    const QString at127 = QStringLiteral("127.0.0.1:") + QString::number(m_broker.port);
    Broker wrongKey = m_broker;
    wrongKey.key = QStringLiteral("ZZZZ-ZZZZ-ZZZZ-ZZZZ");
    seat(code(4), wrongKey).join(code(4), kPlayers[1]);
    seat(code(4), {}, QString()).join(code(4), kPlayers[1]); // trusting the system's CAs only
    // A port nobody listens on: the system gives it, and it is closed again at once.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    Broker nobody = m_broker;
    nobody.port = probe.serverPort();
    probe.close();
    QElapsedTimer wall;
    wall.start();
    seat(code(4), nobody).host(code(4), kPlayers[0], {}, 1);
    ASSERT_TRUE(waitFor([&] { return !heard(0).ended.isEmpty() && !heard(1).ended.isEmpty() && !heard(2).ended.isEmpty(); },
                        kBrokerLimitMs));
    EXPECT_LT(wall.elapsed(), 3000) << "told at once, not after the 10 s connect limit";

    EXPECT_EQ(heard(0).ended, QStringLiteral("The broker at ") + at127
                                  + QStringLiteral(" turned the group key away. Check the key your group's keeper gave"));
    EXPECT_EQ(heard(1).ended, QStringLiteral("The broker at ") + at127
                                  + QStringLiteral(" is not one this game trusts: its certificate could not be checked. "
                                                   "Check the address, and name the broker's CA certificate in "
                                                   "BRONTIX2_BROKER_CA if your group's keeper made one"));
    EXPECT_EQ(heard(2).ended, QStringLiteral("Cannot reach the broker at 127.0.0.1:") + QString::number(nobody.port)
                                  + QStringLiteral(". Check the address and port, your network connection, and that "
                                                   "the broker is running"));
    for (int i = 0; i < 3; ++i)
        expectPlainWords(heard(i).ended);
}

TEST_F(BrokerTest, ALostBrokerEndsEverySessionWithTheReason)
{
    QTemporaryDir dir;
    const QString own = dir.path() + QStringLiteral("/broker");
    QString said;
    ASSERT_TRUE(runScript({QStringLiteral("start"), QStringLiteral("--dir"), own}, &said)) << said.toStdString();
    // However the test ends, the broker goes with it (stopping it twice is harmless).
    const auto stop = qScopeGuard([&] { runScript({QStringLiteral("stop"), QStringLiteral("--dir"), own}); });
    const Broker b = brokerIn(own);
    ASSERT_TRUE(b.problem.isEmpty()) << b.problem.toStdString();
    EXPECT_NE(b.key, m_broker.key) << "a group of its own";
    seat(code(0), b).host(code(0), kPlayers[0], {}, 3);
    seat(code(0), b);
    ASSERT_TRUE(waitFor([&] { return at(0).carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs));
    ASSERT_TRUE(joins(1, code(0), kPlayers[1])) << heard(1).ended.toStdString();
    ASSERT_TRUE(runScript({QStringLiteral("stop"), QStringLiteral("--dir"), own}, &said)) << said.toStdString();
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(waitFor([&] { return !heard(i).ended.isEmpty(); }, kBrokerLimitMs)) << i;
    EXPECT_EQ(heard(0).ended, QStringLiteral("Lost the connection to the broker at 127.0.0.1:") + QString::number(b.port)
                                  + QStringLiteral(". Check your network connection, and that the broker is still running"));
    expectPlainWords(heard(0).ended);
    // A broker that shuts down publishes the last wills of its clients as it goes: the client may
    // hear the host's before it notices the broker is gone.
    EXPECT_TRUE(heard(1).ended.startsWith(QLatin1String("Lost the connection to the broker"))
                || heard(1).ended == QLatin1String("The host left the match: the broker lost its connection"))
        << heard(1).ended.toStdString();
}

TEST_F(BrokerTest, AListedGameIsOfferedToTheGroupUntilItsHostWithdrawsOrGoes)
{
    net::BrokerBrowser browser(net::offersCarrier(m_broker.group(), QStringLiteral("127.0.0.1"), m_broker.port, m_broker.ca));
    ASSERT_TRUE(waitFor([&] { return browser.carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs))
        << browser.errorText().toStdString();
    const net::InviteCode c = net::InviteCode::generate();
    MatchSession& anna = seat(c);
    anna.host(c, kPlayers[0], nettest::twoVersusTwo(), 5);
    auto* carrier = qobject_cast<net::MqttCarrier*>(&anna.carrier());
    ASSERT_NE(carrier, nullptr);
    net::BrokerAnnouncer announcer(carrier);
    net::Offer offer;
    offer.code = c.text();
    offer.hostName = QStringLiteral("Anna");
    offer.port = m_broker.port;
    offer.players = 1;
    offer.seats = 4;
    // Other tests list games on the same broker at the same time: only this code's count here.
    const auto ours = [&]() -> std::optional<net::Offer> {
        for (const net::Offer& o : browser.offers())
            if (o.code == c.text())
                return o;
        return std::nullopt;
    };
    announcer.start(offer); // before the broker has answered: it goes out once the carrier is open
    ASSERT_TRUE(waitFor([&] { return ours().has_value(); }, kBrokerLimitMs));
    const net::Offer heardOffer = *ours();
    EXPECT_EQ(heardOffer.code, c.text());
    EXPECT_EQ(heardOffer.hostName, QStringLiteral("Anna"));
    EXPECT_EQ(heardOffer.address, QStringLiteral("127.0.0.1:") + QString::number(m_broker.port));
    EXPECT_EQ(heardOffer.seats, 4);

    // Withdrawn: gone at once.
    announcer.stop();
    EXPECT_TRUE(waitFor([&] { return !ours(); }, 2000));
    // Offered again, then its host goes without a word: gone once it is not heard again.
    announcer.start(offer);
    ASSERT_TRUE(waitFor([&] { return ours().has_value(); }, kBrokerLimitMs));
    carrier->close();
    QElapsedTimer gone;
    gone.start();
    ASSERT_TRUE(waitFor([&] { return !ours(); }, static_cast<int>(net::kOfferExpiresMs) + 3000));
    EXPECT_GE(gone.elapsed(), net::kOfferExpiresMs - static_cast<qint64>(net::kAnnounceMs) - 500)
        << "kept while it may still be heard again";
}

TEST_F(BrokerTest, HostileOffersAreBoundedInSizeCountAndForm)
{
    net::BrokerBrowser browser(net::offersCarrier(m_broker.group(), QStringLiteral("127.0.0.1"), m_broker.port, m_broker.ca));
    ASSERT_TRUE(waitFor([&] { return browser.carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs));
    const QString user = QString::fromLatin1(net::kGroupUser);
    net::Offer offer;
    offer.code = code(3).text();
    offer.hostName = QStringLiteral("Mallory");
    offer.port = m_broker.port;
    const QByteArray good = net::encodeOffer(offer);

    // One client: broken offers never show; a good one after them does, once, however often sent.
    RawClient one(m_broker, user, m_broker.key, QStringLiteral("hostile-one"));
    ASSERT_TRUE(waitFor([&] { return one.connack() == 0; }, kBrokerLimitMs));
    const QString topic = net::offerTopic(QStringLiteral("hostile-one"));
    QByteArray oversized = good;
    oversized.insert(oversized.indexOf("Mallory"), QByteArray(net::kMaxOfferBytes, 'x'));
    QByteArray twoLines = good;
    twoLines.replace("Mallory", "Mal\\nlory");
    for (const QByteArray& bad : {oversized, twoLines, QByteArrayLiteral("<b>not json</b>"), QByteArrayLiteral("[1,2]")})
        EXPECT_EQ(one.publish(topic, bad), 0);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(one.publish(topic, good), 0);
    // (Other tests list games on the same broker at the same time: only Mallory's count here.)
    const auto mallorys = [&] {
        return std::count_if(browser.offers().begin(), browser.offers().end(),
                             [](const net::Offer& o) { return o.hostName == QLatin1String("Mallory"); });
    };
    ASSERT_TRUE(waitFor([&] { return mallorys() != 0; }, kBrokerLimitMs));
    nettest::waitFor([] { return false; }, 300); // the copies arrive
    EXPECT_EQ(mallorys(), 1) << "one offer a client";

    // Many clients: the list stops at its bound.
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int k = 0; k < net::kMaxBrokerOffers + 8; ++k)
        crowd.push_back(std::make_unique<RawClient>(m_broker, user, m_broker.key, QStringLiteral("crowd-%1").arg(k)));
    ASSERT_TRUE(waitFor([&] { return std::all_of(crowd.begin(), crowd.end(), [](auto& r) { return r->connack() == 0; }); },
                        kBrokerLimitMs));
    for (int k = 0; k < static_cast<int>(crowd.size()); ++k)
        EXPECT_EQ(crowd[static_cast<std::size_t>(k)]->publish(net::offerTopic(QStringLiteral("crowd-%1").arg(k)), good), 0);
    ASSERT_TRUE(waitFor([&] { return static_cast<int>(browser.offers().size()) == net::kMaxBrokerOffers; }, kBrokerLimitMs));
    nettest::waitFor([] { return false; }, 300); // the rest arrive, and find the list full
    EXPECT_EQ(static_cast<int>(browser.offers().size()), net::kMaxBrokerOffers);
}

TEST_F(BrokerTest, TheJoinWindowListsTheGroupsGamesBesideTheLocalNetworksAndChoosingOneFillsTheBroker)
{
    QTemporaryDir memory;
    const QString before = screens::useBrokerMemoryFile(memory.filePath(QStringLiteral("network.ini")));
    const QByteArray caBefore = qgetenv("BRONTIX2_BROKER_CA");
    qputenv("BRONTIX2_BROKER_CA", m_broker.ca.toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        screens::useBrokerMemoryFile(before);
        qputenv("BRONTIX2_BROKER_CA", caBefore);
    });
    const QString at = QStringLiteral("127.0.0.1:") + QString::number(m_broker.port);
    screens::rememberBroker({at, m_broker.key, false});

    const net::InviteCode c = net::InviteCode::generate();
    MatchSession& anna = seat(c);
    anna.host(c, kPlayers[0], {}, 5);
    net::BrokerAnnouncer announcer(qobject_cast<net::MqttCarrier*>(&anna.carrier()));
    net::Offer offer;
    offer.code = c.text();
    offer.hostName = QStringLiteral("<b>Anna</b>");
    offer.port = m_broker.port;
    announcer.start(offer);

    frmJoin* j = frmJoin::get();
    j->show();
    const auto close = qScopeGuard([j] { j->unload(); });
    EXPECT_EQ(j->lblGames->text(), QStringLiteral("Games on the local network and the broker"));
    const auto row = [&] {
        const auto& listed = j->listedGames();
        const auto it = std::find_if(listed.begin(), listed.end(), [&](const net::Offer& o) { return o.code == c.text(); });
        return it == listed.end() ? -1 : static_cast<int>(it - listed.begin());
    };
    ASSERT_TRUE(waitFor([&] { return row() >= 0; }, kBrokerLimitMs)) << j->lblStatus->text().toStdString();
    EXPECT_EQ(j->lstGames->item(row())->text(),
              QStringLiteral("<b>Anna</b>  1/2  ") + c.display() + QStringLiteral("  ") + at)
        << "as plain text";
    j->scrRoute->setValue(0);
    EXPECT_EQ(j->brokerBrowser(), nullptr) << "the local network's route follows no broker";
    j->scrRoute->setValue(1);
    ASSERT_TRUE(waitFor([&] { return row() >= 0; }, kBrokerLimitMs));
    j->lstGames->setCurrentRow(row());
    j->lstGames_Click();
    EXPECT_EQ(j->txtCode->text(), c.display());
    EXPECT_EQ(j->txtAddress->text(), at);
    EXPECT_EQ(j->txtRoute->text(), QStringLiteral("Internet (broker)"));
    EXPECT_EQ(j->txtGroupKey->text(), m_broker.key);
}

TEST_F(BrokerTest, APlayerOnEachOfTwoBridgedBrokersPlaysOneMatch)
{
    // Two groups' brokers, the second bridged to the first (scripts/broker.sh --bridge-to): Anna
    // plays through one with its key, Ben through the other with his.
    QTemporaryDir dir;
    const QString first = dir.path() + QStringLiteral("/a");
    const QString second = dir.path() + QStringLiteral("/b");
    QString said;
    ASSERT_TRUE(runScript({QStringLiteral("start"), QStringLiteral("--dir"), first}, &said)) << said.toStdString();
    const auto stopFirst = qScopeGuard([&] { runScript({QStringLiteral("stop"), QStringLiteral("--dir"), first}); });
    ASSERT_TRUE(runScript({QStringLiteral("start"), QStringLiteral("--dir"), second, QStringLiteral("--bridge-to"), first}, &said))
        << said.toStdString();
    const auto stopSecond = qScopeGuard([&] { runScript({QStringLiteral("stop"), QStringLiteral("--dir"), second}); });
    const Broker a = brokerIn(first);
    const Broker b = brokerIn(second);
    ASSERT_TRUE(a.problem.isEmpty() && b.problem.isEmpty());
    // The bridge stands once the first broker has said so.
    ASSERT_TRUE(waitFor([&] {
        QFile log(first + QStringLiteral("/mosquitto.log"));
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("New bridge connected");
    }, kBrokerLimitMs));

    const net::InviteCode c = net::InviteCode::generate();
    seat(c, a).host(c, kPlayers[0], {}, 8);
    seat(c, b);
    ASSERT_TRUE(waitFor([&] { return at(0).carrier().state() == net::Carrier::State::Open; }, kBrokerLimitMs));
    ASSERT_TRUE(joins(1, c, kPlayers[1])) << heard(1).ended.toStdString();
    ASSERT_TRUE(at(0).start());
    ASSERT_TRUE(waitFor([&] { return heard(1).started; }, kBrokerLimitMs));
    nettest::playScript(sessions(), heards(), 8, {0, 1});
    EXPECT_TRUE(heard(0).refused.isEmpty()) << heard(0).refused.join(u';').toStdString();
    EXPECT_TRUE(heard(1).refused.isEmpty()) << heard(1).refused.join(u';').toStdString();
}
