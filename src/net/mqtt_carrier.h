// The broker carrier: every seat is an MQTT client of its group's Mosquitto broker, over TLS, under
// the group's one account (user name kGroupUser, password: the group key). A match is one topic
// tree, brontix2/match/<id>/; each client publishes only on its own seat topic,
// brontix2/match/<id>/seat/<client id>, which the broker's pattern ACL enforces
// (packaging/mosquitto/brontix2.acl), and reads the whole tree. Every member of the group may read
// any tree, so every message goes sealed with the invite code's key and bound to its topic (seal.h):
// without the code nobody reads or writes a match. The client's last will, published by the broker
// when the connection is lost without a goodbye, announces its drop on its seat topic.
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
    QString password;     // GroupKey::text
    QByteArray sealKey;   // sealKeyOf(code)
    QString clientId;     // empty: a fresh one (the match id and 8 random characters)
    int keepAliveS = kMqttKeepAliveS;
    int connectLimitMs = 10'000; // a broker that never answers
    // The group's games on offer instead of a match: it follows brontix2/offers/+ unsealed and
    // names each offer's client as its peer; nothing is sent and no last will is left.
    bool offers = false;
};

QString matchTopicFilter(const QString& matchId);                       // brontix2/match/<id>/#
QString seatTopic(const QString& matchId, const QString& clientId);     // brontix2/match/<id>/seat/<client>
// The client id of a seat topic of this match; empty for any other topic.
QString peerOfTopic(const QString& matchId, const QString& topic);
QString offerTopic(const QString& clientId);                            // brontix2/offers/<client>
// The client id of an offer topic; empty for any other topic.
QString peerOfOfferTopic(const QString& topic);

class GroupKey;
class InviteCode;
class MqttCarrier;

// The carrier of a match's seat on the group's broker at host:port: the topics and the seal from
// the code, the account from the group key, and a last will that announces our drop.
std::unique_ptr<MqttCarrier> brokerCarrier(const InviteCode& code, const GroupKey& group, const QString& host,
                                           quint16 port = kBrokerPort, const QString& caFile = {});
// A follower of the group's games on offer on its broker at host:port.
std::unique_ptr<MqttCarrier> offersCarrier(const GroupKey& group, const QString& host, quint16 port = kBrokerPort,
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
    // Lists the game for the group (LAN offer's datagram, encodeOffer) on our own offer topic, or
    // withdraws it (empty); unsealed: every member of the group reads it. Dropped unless open.
    void offer(const QByteArray& datagram);

    const MqttSettings& settings() const { return m_settings; }

    struct Link; // what the network thread shares with the carrier

    // What a player reads when the broker cannot be used, in plain words that say what to check
    // (the library's own words go to the log). Like every reason a carrier or session gives, no
    // full stop ends it: the windows show it as it is, and a stopped battle adds its own.
    QString unreachable(const QString& detail) const; // no connection: refused, no answer, or TLS
    QString notFound() const;                         // the name lookup failed
    QString turnedAway(int reason) const;             // the broker's refusal (a v5 reason or 3.1.1 code)
    QString connectionLost() const;                   // it stood, and broke

private:
    QString where() const; // "host:port"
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
