// Games on offer on the LAN: a host announces its game in a UDP datagram every second (broadcast on
// the discovery port), and a browser lists the offers it hears, forgetting those not heard again.
// Typing the host's address (LanClient) is the way when broadcasts do not get through.
#pragma once

#include "net/protocol.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>
#include <optional>
#include <vector>

namespace net {

struct Offer {
    QString code;      // the invite code (InviteCode::text)
    QString hostName;  // the host player's name: show it as plain text
    quint16 port = kLanPort; // the game's TCP port
    int players = 1;   // seats taken
    int seats = 2;     // seats of the match (2 or 4)
    bool started = false;
    // Filled in by the browser: where it came from, and when it was last heard (ms of its clock).
    QHostAddress address;
    qint64 heardAt = 0;
    bool operator==(const Offer&) const = default;
};

// One datagram: {"game":"brontix2","v":1,"code":...,"host":...,"port":...,"players":...,"seats":...,
// "started":...}, at most kMaxOfferBytes.
QByteArray encodeOffer(const Offer& offer);
// Reads a datagram; nothing (and why) for anything that is not a well-formed offer of this protocol.
std::optional<Offer> decodeOffer(const QByteArray& datagram, QString* why = nullptr);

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
