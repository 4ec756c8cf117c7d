// The broker carrier: every seat is an MQTT client of one Mosquitto broker, over TLS. A match is
// one broker account (user name: the match id, password: the invite code's token) and one topic
// tree; each client publishes only on its own seat topic, brontix2/match/<id>/seat/<client id>,
// which the broker's pattern ACL enforces (packaging/mosquitto/brontix2.acl), and reads the whole
// tree. The client's last will, published by the broker when the connection is lost without a
// goodbye, announces its drop on that same topic.
//
// libmosquitto runs its own network thread (mosquitto_loop_start); its callbacks hand every result
// to the carrier's thread as a queued call, so the carrier's signals come on the UI thread.
#pragma once

#include "net/carrier.h"
#include "net/protocol.h"

#include <QString>
#include <QTimer>
#include <memory>

namespace net {

struct MqttSettings {
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = kBrokerPort;
    QString caFile;       // the CA that signed the broker's certificate; empty: the system's (/etc/ssl/certs)
    QString matchId;      // InviteCode::matchId
    QString password;     // InviteCode::token
    QString clientId;     // empty: a fresh one (the match id and 8 random characters)
    int keepAliveS = kMqttKeepAliveS;
    int connectLimitMs = 10'000; // a broker that never answers
};

QString matchTopicFilter(const QString& matchId);                       // brontix2/match/<id>/#
QString seatTopic(const QString& matchId, const QString& clientId);     // brontix2/match/<id>/seat/<client>
// The client id of a seat topic of this match; empty for any other topic.
QString peerOfTopic(const QString& matchId, const QString& topic);

class InviteCode;
class MqttCarrier;

// The carrier of a match's seat on the broker at host:port: the account and topics from the code,
// and a last will that announces our drop.
std::unique_ptr<MqttCarrier> brokerCarrier(const InviteCode& code, const QString& host, quint16 port = kBrokerPort,
                                           const QString& caFile = {});
// The last will of a seat of the match: a drop message of no seat and number, naming itself.
QByteArray lastWill(const QString& matchId);

class MqttCarrier : public Carrier {
    Q_OBJECT
public:
    // lastWill: the message the broker publishes on our seat topic if we vanish.
    MqttCarrier(MqttSettings settings, QByteArray lastWill, QObject* parent = nullptr);
    ~MqttCarrier() override;

    void open() override;
    void close() override;
    void send(const QByteArray& message) override;
    QString selfPeer() const override { return m_settings.clientId; }

    const MqttSettings& settings() const { return m_settings; }

    struct Link; // what the network thread shares with the carrier

private:
    void opened();
    void lost(const QString& why);
    void release(); // hands the client to a thread that ends it
    void publish(const QByteArray& message);

    MqttSettings m_settings;
    QByteArray m_will;
    std::shared_ptr<Link> m_link;
    QList<QByteArray> m_pending;
    QTimer m_connectLimit;
};

} // namespace net
