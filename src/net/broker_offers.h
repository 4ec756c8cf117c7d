// Games on offer through a group's broker: a host lists its game on its own offer topic every
// second (BrokerAnnouncer, over the match's own carrier), and a browser follows every member's
// offer topic with a connection of its own, keeping the offers heard within kOfferExpiresMs.
// Offers are any group member's words: each is one LAN offer's datagram, checked by decodeOffer,
// and the browser keeps at most kMaxBrokerOffers, one a client.
#pragma once

#include "net/mqtt_carrier.h"
#include "net/offer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

namespace net {

constexpr int kMaxBrokerOffers = 32;

class BrokerAnnouncer : public QObject {
    Q_OBJECT
public:
    // Lists on the carrier's offer topic once it is open, and every kAnnounceMs after.
    explicit BrokerAnnouncer(MqttCarrier* carrier, QObject* parent = nullptr);
    // Offers this game from now on (a later call replaces it).
    void start(const Offer& offer);
    // Withdraws it at once: the browsers drop it without waiting for it to expire.
    void stop();
    bool running() const { return m_timer.isActive(); }

private:
    void announce();
    QPointer<MqttCarrier> m_carrier;
    QTimer m_timer;
    QByteArray m_datagram;
};

class BrokerBrowser : public QObject {
    Q_OBJECT
public:
    // Follows the offers through this carrier (offersCarrier), opening it.
    explicit BrokerBrowser(std::unique_ptr<MqttCarrier> carrier, QObject* parent = nullptr);
    ~BrokerBrowser() override;
    // Newest first. Each offer's address is the broker's "host:port".
    const std::vector<Offer>& offers() const { return m_offers; }
    // Why the broker's offers cannot be heard (empty while they can).
    QString errorText() const { return m_carrier->errorText(); }
    const MqttCarrier& carrier() const { return *m_carrier; }

Q_SIGNALS:
    void offersChanged();
    void failed(const QString& why);

private:
    void heard(const QByteArray& datagram, const QString& peer);
    void expire();

    std::unique_ptr<MqttCarrier> m_carrier;
    QTimer m_expiry;
    std::vector<Offer> m_offers;
    std::vector<QString> m_peers; // the client of each offer, in m_offers' order
};

} // namespace net
