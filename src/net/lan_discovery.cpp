// LAN offers: the datagram's format, the host's announcements and the browser's list.
#include "net/lan_discovery.h"

#include "net/wall_clock.h"

#include <QNetworkDatagram>
#include <algorithm>

namespace net {

namespace {

constexpr int kMaxDatagramsPerRead = 64; // a flood of datagrams cannot keep the UI thread here

} // namespace

// ---- The host's announcements.

LanAnnouncer::LanAnnouncer(QHostAddress target, quint16 port, QObject* parent)
    : QObject(parent), m_target(std::move(target)), m_port(port)
{
    m_timer.setInterval(static_cast<int>(kAnnounceMs));
    connect(&m_timer, &QTimer::timeout, this, &LanAnnouncer::announce);
}

void LanAnnouncer::start(const Offer& offer)
{
    m_datagram = encodeOffer(offer);
    announce();
    m_timer.start();
}

void LanAnnouncer::stop() { m_timer.stop(); }

void LanAnnouncer::announce()
{
    // A datagram that does not get through is simply missed: the next one follows in a second.
    m_socket.writeDatagram(m_datagram, m_target, m_port);
}

// ---- The browser.

LanBrowser::LanBrowser(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &LanBrowser::read);
    m_expiry.setInterval(static_cast<int>(kAnnounceMs / 2));
    connect(&m_expiry, &QTimer::timeout, this, &LanBrowser::expire);
}

bool LanBrowser::listen(const QHostAddress& address, quint16 port)
{
    if (!m_socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    m_expiry.start();
    return true;
}

void LanBrowser::read()
{
    bool changed = false;
    for (int n = 0; n < kMaxDatagramsPerRead && m_socket.hasPendingDatagrams(); ++n) {
        const QNetworkDatagram d = m_socket.receiveDatagram(kMaxOfferBytes + 1);
        std::optional<Offer> offer = decodeOffer(d.data());
        if (!offer)
            continue; // another program's datagram, or a broken one: not an offer
        bool v4 = false;
        const quint32 ipv4 = d.senderAddress().toIPv4Address(&v4);
        offer->address = v4 ? QHostAddress(ipv4).toString() : d.senderAddress().toString();
        offer->heardAt = wallClockMs();
        const auto same = std::find_if(m_offers.begin(), m_offers.end(), [&](const Offer& o) {
            return o.address == offer->address && o.port == offer->port;
        });
        if (same != m_offers.end()) {
            const Offer before = *same;
            m_offers.erase(same);
            changed = changed || before.code != offer->code || before.players != offer->players
                      || before.started != offer->started || before.hostName != offer->hostName;
        } else {
            changed = true;
        }
        m_offers.insert(m_offers.begin(), *offer);
        if (m_offers.size() > static_cast<std::size_t>(kMaxOffers))
            m_offers.pop_back(); // the one heard least lately
    }
    if (m_socket.hasPendingDatagrams())
        QTimer::singleShot(0, this, &LanBrowser::read);
    if (changed)
        Q_EMIT offersChanged();
}

void LanBrowser::expire()
{
    // After a burst read in pieces, the last deferred piece finding nothing, the socket was seen
    // to signal readyRead no more: whatever came later stayed unread. Look here too.
    if (m_socket.hasPendingDatagrams())
        read();
    const qint64 now = wallClockMs();
    const auto old = std::remove_if(m_offers.begin(), m_offers.end(),
                                    [now](const Offer& o) { return now - o.heardAt > kOfferExpiresMs; });
    if (old == m_offers.end())
        return;
    m_offers.erase(old, m_offers.end());
    Q_EMIT offersChanged();
}

} // namespace net
