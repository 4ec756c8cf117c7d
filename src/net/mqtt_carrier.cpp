// The broker carrier over libmosquitto: the client's set-up (TLS, account, last will), its network
// thread's callbacks handed to the UI thread, and a teardown that never makes the UI thread wait.
#include "net/mqtt_carrier.h"

#include "net/invite.h"
#include "net/json_fields.h"
#include "net/messages.h"
#include "net/seal.h"

#include "net/host_port.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QRandomGenerator>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <mutex>
#include <thread>
#include <vector>

namespace net {

namespace {

Q_LOGGING_CATEGORY(lcBroker, "brontix2.broker")

const QString kTopicRoot = QStringLiteral("brontix2/match/");
const QString kSeatLevel = QStringLiteral("/seat/");
const QString kOfferRoot = QStringLiteral("brontix2/offers/");
constexpr int kClientIdRandom = 8;
constexpr int kMaxLogLine = 200;
constexpr int kMaxClientIdLength = 40;

void initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

QString freshClientId(const QString& matchId)
{
    QString id = matchId + QLatin1Char('-');
    for (int i = 0; i < kClientIdRandom; ++i)
        id += QLatin1Char(InviteCode::kAlphabet[QRandomGenerator::system()->bounded(32)]);
    return id;
}

// How the connection's TCP handshake ended: 0 when it was made (or is still under way when the
// limit or a close comes), else the socket's error. libmosquitto would find a refused connection only
// when its keep-alive runs out, seconds later, and then without saying why. The kernel's own state
// of the connection tells it (a write by the library may already have taken the socket's error).
int tcpOutcome(int fd, const std::atomic<bool>& closing, int limitMs)
{
    constexpr int kSliceMs = 20;
    for (int waited = 0; fd >= 0 && waited < limitMs && !closing; waited += kSliceMs) {
        tcp_info info{};
        socklen_t length = sizeof info;
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
            return 0;
        if (info.tcpi_state != TCP_SYN_SENT) {
            // Any state but closed means the handshake was made: a broker that answers and then
            // closes (a wrong key) leaves it half closed, and its answer waits to be read.
            if (info.tcpi_state != TCP_CLOSE)
                return 0;
            int error = 0;
            socklen_t errorLength = sizeof error;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLength);
            return error != 0 ? error : ECONNREFUSED;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
    }
    return 0;
}

} // namespace

QString matchTopicFilter(const QString& matchId) { return kTopicRoot + matchId + QStringLiteral("/#"); }

QString seatTopic(const QString& matchId, const QString& clientId) { return kTopicRoot + matchId + kSeatLevel + clientId; }

QString peerOfTopic(const QString& matchId, const QString& topic)
{
    const QString prefix = kTopicRoot + matchId + kSeatLevel;
    if (!topic.startsWith(prefix))
        return {};
    const QString peer = topic.mid(prefix.size());
    return peer.isEmpty() || peer.contains(QLatin1Char('/')) ? QString() : peer;
}

QString offerTopic(const QString& clientId) { return kOfferRoot + clientId; }

QString peerOfOfferTopic(const QString& topic)
{
    if (!topic.startsWith(kOfferRoot))
        return {};
    const QString peer = topic.mid(kOfferRoot.size());
    return peer.contains(QLatin1Char('/')) ? QString() : peer;
}

std::unique_ptr<MqttCarrier> offersCarrier(const GroupKey& group, const QString& host, quint16 port, const QString& caFile)
{
    MqttSettings s;
    s.host = host;
    s.port = port;
    s.caFile = caFile;
    s.password = group.text();
    s.offers = true;
    s.matchId = QStringLiteral("offers");
    return std::make_unique<MqttCarrier>(s, QByteArray());
}

QByteArray lastWill(const QString& matchId)
{
    Message will;
    will.type = MessageType::Dropped;
    will.match = matchId;
    will.seat = kNoSeat;
    will.seq = 0;
    will.will = true;
    will.lost = kNoSeat;
    will.reason = QCoreApplication::translate("net::MqttCarrier", "the connection was lost");
    return encodeMessage(will);
}

std::unique_ptr<MqttCarrier> brokerCarrier(const InviteCode& code, const GroupKey& group, const QString& host,
                                           quint16 port, const QString& caFile)
{
    MqttSettings s;
    s.host = host;
    s.port = port;
    s.caFile = caFile;
    s.matchId = code.matchId();
    s.password = group.text();
    s.sealKey = sealKeyOf(code);
    return std::make_unique<MqttCarrier>(s, lastWill(s.matchId));
}

// What the network thread shares with the carrier. The callbacks run on libmosquitto's thread and
// only post: every effect on the carrier happens on its own thread.
struct MqttCarrier::Link {
    std::mutex mutex;
    MqttCarrier* owner = nullptr; // cleared when the carrier goes: nothing is posted to it after that
    QString lastLog;              // the network thread's last warning or error
    mosquitto* mosq = nullptr;
    std::thread starter;          // the name lookup and the first connection attempt
    std::atomic<bool> closing{false};
    std::atomic<bool> open{false};
    QString matchId;
    QString clientId;
    QByteArray filter;
    std::optional<Seal> seal; // none for the offers


    // Runs f on the carrier's thread, if the carrier is still there when it gets to it.
    template <class F> void post(F f)
    {
        std::lock_guard lock(mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, [o = owner, f = std::move(f)]() mutable { f(*o); }, Qt::QueuedConnection);
    }
    QString withLog(const QString& what)
    {
        std::lock_guard lock(mutex);
        return lastLog.isEmpty() ? what : what + lastLog;
    }

    static void onLog(mosquitto*, void* obj, int level, const char* text)
    {
        auto* link = static_cast<Link*>(obj);
        if (level != MOSQ_LOG_ERR && level != MOSQ_LOG_WARNING)
            return;
        const QString line = QString::fromUtf8(text).left(kMaxLogLine);
        qCWarning(lcBroker, "%s", qPrintable(line)); // the library's own words: for the log, not the players
        {
            std::lock_guard lock(link->mutex);
            link->lastLog = line;
        }
        // An error before the connection stands (TLS, a refused socket) ends the attempt at once.
        if (level == MOSQ_LOG_ERR && !link->open && !link->closing)
            link->post([line](MqttCarrier& c) { c.lost(c.unreachable(line)); });
    }

    static void onConnect(mosquitto* m, void* obj, int rc)
    {
        auto* link = static_cast<Link*>(obj);
        if (rc != 0) {
            qCWarning(lcBroker, "the broker refused the connection: %s", mosquitto_reason_string(rc));
            link->post([rc](MqttCarrier& c) { c.lost(c.turnedAway(rc)); });
            mosquitto_disconnect(m); // no retries: the answer will not change
            return;
        }
        // No-local: our own messages do not come back to us.
        mosquitto_subscribe_v5(m, nullptr, link->filter.constData(), 1, MQTT_SUB_OPT_NO_LOCAL, nullptr);
    }

    static void onSubscribe(mosquitto*, void* obj, int, int count, const int* granted)
    {
        auto* link = static_cast<Link*>(obj);
        if (count < 1 || granted[0] >= MQTT_RC_UNSPECIFIED) {
            link->post([](MqttCarrier& c) {
                c.lost(MqttCarrier::tr("The broker does not let this game be followed. Ask the group's keeper to set "
                                       "it up with the game's own configuration"));
            });
            return;
        }
        link->open = true;
        link->post([](MqttCarrier& c) { c.opened(); });
    }

    static void onMessage(mosquitto*, void* obj, const mosquitto_message* msg)
    {
        auto* link = static_cast<Link*>(obj);
        if (!link->seal) {
            link->offerArrived(msg);
            return;
        }
        const QString peer = peerOfTopic(link->matchId, QString::fromUtf8(msg->topic));
        // The match's tree holds nothing else (the filter sees to it), our own messages do not come
        // back (no-local), and a client id of our own kind is all a seat of ours can have.
        if (peer.isEmpty() || peer == link->clientId || peer.size() > kMaxClientIdLength
            || !textOfKind(peer, TextKind::Peer))
            return;
        // The broker bounds the payload (message_size_limit): a bigger one is no match's.
        if (msg->payloadlen > kMaxMessageBytes + kSealOverhead)
            return;
        const std::optional<QByteArray> payload = link->seal->open(
            QByteArray(msg->topic), QByteArray::fromRawData(static_cast<const char*>(msg->payload), msg->payloadlen));
        if (!payload) {
            link->post([](MqttCarrier& c) {
                if (c.state() == State::Open)
                    Q_EMIT c.discarded(QStringLiteral("a message not sealed with this match's code"));
            });
            return;
        }
        link->post([payload = *payload, peer](MqttCarrier& c) {
            if (c.state() == State::Open)
                Q_EMIT c.received(payload, peer);
        });
    }

    // An offer: at most kMaxOfferBytes from a client id of our kind (empty: withdrawn); what it
    // says is the browser's to check.
    void offerArrived(const mosquitto_message* msg)
    {
        const QString peer = peerOfOfferTopic(QString::fromUtf8(msg->topic));
        if (peer.isEmpty() || peer == clientId || peer.size() > kMaxClientIdLength || !textOfKind(peer, TextKind::Peer)
            || msg->payloadlen > kMaxOfferBytes)
            return;
        QByteArray payload(static_cast<const char*>(msg->payload), msg->payloadlen);
        post([payload, peer](MqttCarrier& c) {
            if (c.state() == State::Open)
                Q_EMIT c.received(payload, peer);
        });
    }

    static void onPublish(mosquitto*, void* obj, int, int reason, const mosquitto_property*)
    {
        auto* link = static_cast<Link*>(obj);
        if (reason < MQTT_RC_UNSPECIFIED)
            return;
        const QString why = QString::fromUtf8(mosquitto_reason_string(reason));
        link->post([why](MqttCarrier& c) { Q_EMIT c.discarded(QStringLiteral("the broker refused a message: ") + why); });
    }

    static void onDisconnect(mosquitto* m, void* obj, int rc)
    {
        auto* link = static_cast<Link*>(obj);
        if (link->closing)
            return;
        qCWarning(lcBroker, "disconnected: %s", rc > 0 && rc < MQTT_RC_UNSPECIFIED ? mosquitto_strerror(rc) : mosquitto_reason_string(rc));
        const bool wasOpen = link->open;
        const QString log = link->withLog({});
        link->post([wasOpen, log](MqttCarrier& c) { c.lost(wasOpen ? c.connectionLost() : c.unreachable(log)); });
        mosquitto_disconnect(m); // the network thread ends instead of reconnecting
    }

    ~Link()
    {
        if (starter.joinable())
            starter.join();
        if (mosq) {
            mosquitto_disconnect(mosq);
            mosquitto_loop_stop(mosq, false);
            mosquitto_destroy(mosq);
        }
    }
};

namespace {

// Closed links wait here for their network thread to end, each on a thread of its own, so that the
// UI thread never waits for a broker (or a name lookup) that does not answer. The program's end
// waits for them.
class Teardown {
public:
    static Teardown& instance()
    {
        static Teardown t;
        return t;
    }
    void later(std::shared_ptr<MqttCarrier::Link> link)
    {
        std::lock_guard lock(m_mutex);
        // Those that have finished are joined now, so that the list stays short.
        std::erase_if(m_tasks, [](Task& t) {
            if (!*t.done)
                return false;
            t.thread.join();
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_tasks.push_back({std::thread([link = std::move(link), done]() mutable {
                               link.reset();
                               *done = true;
                           }),
                           done});
    }
    ~Teardown()
    {
        std::lock_guard lock(m_mutex);
        for (Task& t : m_tasks)
            t.thread.join();
    }

private:
    struct Task {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex m_mutex;
    std::vector<Task> m_tasks;
};

} // namespace

MqttCarrier::MqttCarrier(MqttSettings settings, QByteArray lastWill, QObject* parent)
    : Carrier(parent), m_settings(std::move(settings)), m_will(std::move(lastWill))
{
    if (m_settings.clientId.isEmpty())
        m_settings.clientId = freshClientId(m_settings.matchId);
    m_connectLimit.setSingleShot(true);
    connect(&m_connectLimit, &QTimer::timeout, this, [this] {
        if (state() == State::Opening)
            lost(unreachable(QStringLiteral("no answer within %1 s").arg(m_settings.connectLimitMs / 1000)));
    });
}

MqttCarrier::~MqttCarrier() { close(); }

void MqttCarrier::open()
{
    if (m_link)
        return;
    initLibrary();
    setState(State::Opening);
    m_link = std::make_shared<Link>();
    Link& link = *m_link;
    link.owner = this;
    link.matchId = m_settings.matchId;
    link.clientId = m_settings.clientId;
    link.filter = (m_settings.offers ? offerTopic(QStringLiteral("+")) : matchTopicFilter(m_settings.matchId)).toUtf8();
    if (!m_settings.offers)
        link.seal.emplace(m_settings.sealKey);
    link.mosq = mosquitto_new(m_settings.clientId.toUtf8().constData(), true, &link);
    if (!link.mosq) {
        fail(tr("The game could not set up its connection to the broker"));
        return;
    }
    mosquitto* m = link.mosq;
    mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_int_option(m, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_log_callback_set(m, &Link::onLog);
    mosquitto_connect_callback_set(m, &Link::onConnect);
    mosquitto_subscribe_callback_set(m, &Link::onSubscribe);
    mosquitto_message_callback_set(m, &Link::onMessage);
    mosquitto_publish_v5_callback_set(m, &Link::onPublish);
    mosquitto_disconnect_callback_set(m, &Link::onDisconnect);
    mosquitto_username_pw_set(m, kGroupUser, m_settings.password.toUtf8().constData());
    const QByteArray ca = m_settings.caFile.toLocal8Bit();
    int rc = ca.isEmpty() ? mosquitto_tls_set(m, nullptr, "/etc/ssl/certs", nullptr, nullptr, nullptr)
                          : mosquitto_tls_set(m, ca.constData(), nullptr, nullptr, nullptr, nullptr);
    if (rc != MOSQ_ERR_SUCCESS) {
        qCWarning(lcBroker, "cannot use the CA %s: %s", qPrintable(m_settings.caFile), mosquitto_strerror(rc));
        fail(tr("Cannot read the broker's certificate file %1. Check the file that BRONTIX2_BROKER_CA names")
                 .arg(m_settings.caFile));
        return;
    }
    const QByteArray topic = seatTopic(m_settings.matchId, m_settings.clientId).toUtf8();
    const QByteArray will = link.seal ? link.seal->close(topic, m_will) : QByteArray();
    rc = will.isEmpty() ? MOSQ_ERR_SUCCESS
                        : mosquitto_will_set(m, topic.constData(), static_cast<int>(will.size()), will.constData(), 1, false);
    if (rc != MOSQ_ERR_SUCCESS) {
        qCWarning(lcBroker, "cannot set the last will: %s", mosquitto_strerror(rc));
        fail(tr("The game could not set up its connection to the broker"));
        return;
    }
    m_connectLimit.start(m_settings.connectLimitMs);
    // The name lookup inside the first attempt may take long: it runs beside the UI thread, which
    // touches the client no more until its network thread has started.
    const QByteArray host = m_settings.host.toUtf8();
    const int port = m_settings.port;
    const int keepAlive = m_settings.keepAliveS;
    const int limitMs = m_settings.connectLimitMs;
    link.starter = std::thread([l = &link, host, port, keepAlive, limitMs] {
        int result = mosquitto_connect_async(l->mosq, host.constData(), port, keepAlive);
        if (result == MOSQ_ERR_SUCCESS && !l->closing) {
            if (const int refused = tcpOutcome(mosquitto_socket(l->mosq), l->closing, limitMs)) {
                qCWarning(lcBroker, "cannot connect to %s:%d: %s", host.constData(), port, std::strerror(refused));
                l->post([refused](MqttCarrier& c) { c.lost(c.unreachable(QString::fromLocal8Bit(std::strerror(refused)))); });
                return;
            }
        }
        if (result == MOSQ_ERR_SUCCESS && !l->closing)
            result = mosquitto_loop_start(l->mosq);
        if (result != MOSQ_ERR_SUCCESS && !l->closing) {
            const QString detail = QString::fromUtf8(mosquitto_strerror(result));
            qCWarning(lcBroker, "cannot connect to %s:%d: %s", host.constData(), port, qPrintable(detail));
            l->post([result, detail](MqttCarrier& c) {
                c.lost(result == MOSQ_ERR_EAI ? c.notFound() : c.unreachable(detail));
            });
        }
    });
}

QString MqttCarrier::where() const { return joinHostPort(m_settings.host, m_settings.port); }

QString MqttCarrier::unreachable(const QString& detail) const
{
    // The library's words say which: a certificate that does not check out is not a broker that
    // cannot be reached, and the player's fix differs.
    if (detail.contains(QLatin1String("certificate"), Qt::CaseInsensitive)
        || detail.contains(QLatin1String("OpenSSL"), Qt::CaseInsensitive)
        || detail.contains(QLatin1String("TLS"), Qt::CaseInsensitive))
        return tr("The broker at %1 is not one this game trusts: its certificate could not be checked. Check the "
                  "address, and name the broker's CA certificate in BRONTIX2_BROKER_CA if your group's keeper made "
                  "one")
            .arg(where());
    return tr("Cannot reach the broker at %1. Check the address and port, your network connection, and that the "
              "broker is running")
        .arg(where());
}

QString MqttCarrier::notFound() const
{
    return tr("Cannot find the broker %1. Check its address").arg(m_settings.host);
}

QString MqttCarrier::turnedAway(int reason) const
{
    if (reason == MQTT_RC_BAD_USERNAME_OR_PASSWORD || reason == MQTT_RC_NOT_AUTHORIZED
        || reason == CONNACK_REFUSED_BAD_USERNAME_PASSWORD || reason == CONNACK_REFUSED_NOT_AUTHORIZED)
        return tr("The broker at %1 turned the group key away. Check the key your group's keeper gave").arg(where());
    return tr("The broker at %1 turned the game away. Ask your group's keeper whether it takes players now")
        .arg(where());
}

QString MqttCarrier::connectionLost() const
{
    return tr("Lost the connection to the broker at %1. Check your network connection, and that the broker is "
              "still running")
        .arg(where());
}

void MqttCarrier::opened()
{
    if (state() != State::Opening)
        return;
    m_connectLimit.stop();
    setState(State::Open);
    for (const QByteArray& message : std::exchange(m_pending, {}))
        publish(message);
}

void MqttCarrier::lost(const QString& why)
{
    if (state() == State::Closed || state() == State::Failed)
        return;
    release();
    fail(why);
}

void MqttCarrier::close()
{
    release();
    if (state() != State::Failed)
        setState(State::Closed);
}

void MqttCarrier::release()
{
    m_connectLimit.stop();
    m_pending.clear();
    if (!m_link)
        return;
    m_link->closing = true;
    {
        std::lock_guard lock(m_link->mutex);
        m_link->owner = nullptr;
    }
    if (m_link->mosq && m_link->open)
        mosquitto_disconnect(m_link->mosq); // a goodbye: the broker keeps the last will to itself
    Teardown::instance().later(std::move(m_link));
}

void MqttCarrier::send(const QByteArray& message)
{
    if (state() == State::Opening)
        m_pending.append(message);
    else if (state() == State::Open)
        publish(message);
}

void MqttCarrier::offer(const QByteArray& datagram)
{
    if (state() != State::Open || !m_link || datagram.size() > kMaxOfferBytes)
        return;
    const QByteArray topic = offerTopic(m_settings.clientId).toUtf8();
    mosquitto_publish(m_link->mosq, nullptr, topic.constData(), static_cast<int>(datagram.size()), datagram.constData(),
                      0, false);
}

void MqttCarrier::publish(const QByteArray& message)
{
    if (!m_link || !m_link->seal)
        return;
    const QByteArray topic = seatTopic(m_settings.matchId, m_settings.clientId).toUtf8();
    const QByteArray sealed = m_link->seal->close(topic, message);
    const int rc = mosquitto_publish(m_link->mosq, nullptr, topic.constData(), static_cast<int>(sealed.size()),
                                     sealed.constData(), 1, false);
    if (rc == MOSQ_ERR_NO_CONN || rc == MOSQ_ERR_CONN_LOST)
        lost(connectionLost());
    else if (rc != MOSQ_ERR_SUCCESS)
        Q_EMIT discarded(QStringLiteral("a message could not go out: ") + QString::fromUtf8(mosquitto_strerror(rc)));
}

} // namespace net
