// Games on offer on the LAN: a host announces its game in a UDP datagram every second (broadcast on
// the discovery port), and a browser lists the offers it hears, forgetting those not heard again.
// Typing the host's address (LanClient) is the way when broadcasts do not get through.
#pragma once

#include "net/offer.h"
#include "net/protocol.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>
#include <vector>

namespace net {

class LanAnnouncer : public QObject {
    Q_OBJECT
public:
    // target: the broadcast address by default; a test sends to a loopback address instead.
    explicit LanAnnouncer(QHostAddress target = QHostAddress::Broadcast, quint16 port = kDiscoveryPort,
                          QObject* parent = nullptr);
    // Announces now and every second until stop(); a later call replaces the offer.
    void start(const Offer& offer);
    void stop();
    bool running() const { return m_timer.isActive(); }

private:
    void announce();

    QUdpSocket m_socket;
    QTimer m_timer;
    QHostAddress m_target;
    quint16 m_port;
    QByteArray m_datagram;
};

class LanBrowser : public QObject {
    Q_OBJECT
public:
    // Offers listed at most: far more games than one network hosts at once, and few enough that a
    // flood of announcements costs a list the Join window can show.
    static constexpr int kMaxOffers = 64;

    explicit LanBrowser(QObject* parent = nullptr);
    // Listens on the discovery port (shared with other programs on this machine). False, with
    // errorText(), when it cannot.
    bool listen(const QHostAddress& address = QHostAddress::AnyIPv4, quint16 port = kDiscoveryPort);
    quint16 port() const { return m_socket.localPort(); }
    QString errorText() const { return m_socket.errorString(); }
    // The offers heard within kOfferExpiresMs, one per host address and port, newest first.
    const std::vector<Offer>& offers() const { return m_offers; }

Q_SIGNALS:
    void offersChanged();

private:
    void read();
    void expire();

    QUdpSocket m_socket;
    QTimer m_expiry;
    std::vector<Offer> m_offers;
};

} // namespace net
