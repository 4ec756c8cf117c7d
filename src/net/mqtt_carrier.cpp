// The broker carrier over libmosquitto: the client's set-up (TLS, account, last will), its network
// thread's callbacks handed to the UI thread, and a teardown that never makes the UI thread wait.
#include "net/mqtt_carrier.h"

#include "net/invite.h"
#include "net/json_fields.h"
#include "net/messages.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <atomic>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <mutex>
#include <thread>
#include <vector>

namespace net {

namespace {

const QString kTopicRoot = QStringLiteral("brontix2/match/");
const QString kSeatLevel = QStringLiteral("/seat/");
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

QByteArray lastWill(const QString& matchId)
{
    Message will;
    will.type = MessageType::Dropped;
    will.match = matchId;
    will.seat = kNoSeat;
    will.seq = 0;
    will.will = true;
    will.lost = kNoSeat;
    will.reason = QStringLiteral("the connection was lost");
    return encodeMessage(will);
}

std::unique_ptr<MqttCarrier> brokerCarrier(const InviteCode& code, const QString& host, quint16 port, const QString& caFile)
{
    MqttSettings s;
    s.host = host;
    s.port = port;
    s.caFile = caFile;
    s.matchId = code.matchId();
    s.password = code.token();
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
        return lastLog.isEmpty() ? what : what + QStringLiteral(" (") + lastLog + QLatin1Char(')');
    }

    static void onLog(mosquitto*, void* obj, int level, const char* text)
    {
        auto* link = static_cast<Link*>(obj);
        if (level != MOSQ_LOG_ERR && level != MOSQ_LOG_WARNING)
            return;
        const QString line = QString::fromUtf8(text).left(kMaxLogLine);
        {
            std::lock_guard lock(link->mutex);
            link->lastLog = line;
        }
        // An error before the connection stands (TLS, a refused socket) ends the attempt at once.
        if (level == MOSQ_LOG_ERR && !link->open && !link->closing)
            link->post([line](MqttCarrier& c) { c.lost(QStringLiteral("Could not connect to the broker (") + line + QLatin1Char(')')); });
    }

    static void onConnect(mosquitto* m, void* obj, int rc)
    {
        auto* link = static_cast<Link*>(obj);
        if (rc != 0) {
            const QString why = QString::fromUtf8(mosquitto_reason_string(rc));
            link->post([why](MqttCarrier& c) {
                c.lost(QStringLiteral("The broker turned the invite code away: ") + why);
            });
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
            link->post([](MqttCarrier& c) { c.lost(QStringLiteral("The broker does not let this match be followed")); });
            return;
        }
        link->open = true;
        link->post([](MqttCarrier& c) { c.opened(); });
    }

    static void onMessage(mosquitto*, void* obj, const mosquitto_message* msg)
    {
        auto* link = static_cast<Link*>(obj);
        const QString peer = peerOfTopic(link->matchId, QString::fromUtf8(msg->topic));
        // The match's tree holds nothing else (the filter sees to it), our own messages do not come
        // back (no-local), and a client id of our own kind is all a seat of ours can have.
        if (peer.isEmpty() || peer == link->clientId || peer.size() > kMaxClientIdLength
            || !textOfKind(peer, TextKind::Peer))
            return;
        // One byte past the bound is enough for the decoder to refuse an oversized message.
        const int length = std::min<int>(msg->payloadlen, static_cast<int>(kMaxMessageBytes) + 1);
        QByteArray payload(static_cast<const char*>(msg->payload), length);
        link->post([payload, peer](MqttCarrier& c) {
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
        link->post([why](MqttCarrier& c) { Q_EMIT c.discarded(QStringLiteral("The broker refused a message: ") + why); });
    }

    static void onDisconnect(mosquitto* m, void* obj, int rc)
    {
        auto* link = static_cast<Link*>(obj);
        if (link->closing)
            return;
        const QString why = link->withLog(QStringLiteral("Lost the connection to the broker: ")
                                          + QString::fromUtf8(rc > 0 && rc < MQTT_RC_UNSPECIFIED ? mosquitto_strerror(rc)
                                                                                                  : mosquitto_reason_string(rc)));
        link->post([why](MqttCarrier& c) { c.lost(why); });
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
            lost(QStringLiteral("The broker at ") + m_settings.host + QLatin1Char(':') + QString::number(m_settings.port)
                 + QStringLiteral(" did not answer within ") + QString::number(m_settings.connectLimitMs / 1000)
                 + QStringLiteral(" s"));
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
    link.filter = matchTopicFilter(m_settings.matchId).toUtf8();
    link.mosq = mosquitto_new(m_settings.clientId.toUtf8().constData(), true, &link);
    if (!link.mosq) {
        fail(QStringLiteral("Could not make a broker client"));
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
    mosquitto_username_pw_set(m, m_settings.matchId.toUtf8().constData(), m_settings.password.toUtf8().constData());
    const QByteArray ca = m_settings.caFile.toLocal8Bit();
    int rc = ca.isEmpty() ? mosquitto_tls_set(m, nullptr, "/etc/ssl/certs", nullptr, nullptr, nullptr)
                          : mosquitto_tls_set(m, ca.constData(), nullptr, nullptr, nullptr, nullptr);
    if (rc != MOSQ_ERR_SUCCESS) {
        fail(QStringLiteral("Cannot use the broker's certificate authority ") + m_settings.caFile + QStringLiteral(": ")
             + QString::fromUtf8(mosquitto_strerror(rc)));
        return;
    }
    const QByteArray topic = seatTopic(m_settings.matchId, m_settings.clientId).toUtf8();
    rc = mosquitto_will_set(m, topic.constData(), static_cast<int>(m_will.size()), m_will.constData(), 1, false);
    if (rc != MOSQ_ERR_SUCCESS) {
        fail(QStringLiteral("Cannot leave a last will with the broker: ") + QString::fromUtf8(mosquitto_strerror(rc)));
        return;
    }
    m_connectLimit.start(m_settings.connectLimitMs);
    // The name lookup inside the first attempt may take long: it runs beside the UI thread, which
    // touches the client no more until its network thread has started.
    const QByteArray host = m_settings.host.toUtf8();
    const int port = m_settings.port;
    const int keepAlive = m_settings.keepAliveS;
    link.starter = std::thread([l = &link, host, port, keepAlive] {
        int result = mosquitto_connect_async(l->mosq, host.constData(), port, keepAlive);
        if (result == MOSQ_ERR_SUCCESS && !l->closing)
            result = mosquitto_loop_start(l->mosq);
        if (result != MOSQ_ERR_SUCCESS && !l->closing) {
            const QString why = l->withLog(QStringLiteral("Could not reach the broker at ") + QString::fromUtf8(host)
                                           + QLatin1Char(':') + QString::number(port) + QStringLiteral(": ")
                                           + QString::fromUtf8(mosquitto_strerror(result)));
            l->post([why](MqttCarrier& c) { c.lost(why); });
        }
    });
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

void MqttCarrier::publish(const QByteArray& message)
{
    if (!m_link)
        return;
    const QByteArray topic = seatTopic(m_settings.matchId, m_settings.clientId).toUtf8();
    const int rc = mosquitto_publish(m_link->mosq, nullptr, topic.constData(), static_cast<int>(message.size()),
                                     message.constData(), 1, false);
    if (rc == MOSQ_ERR_NO_CONN || rc == MOSQ_ERR_CONN_LOST)
        lost(m_link->withLog(QStringLiteral("Lost the connection to the broker")));
    else if (rc != MOSQ_ERR_SUCCESS)
        Q_EMIT discarded(QStringLiteral("A message could not go out: ") + QString::fromUtf8(mosquitto_strerror(rc)));
}

} // namespace net
