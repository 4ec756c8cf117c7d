// The broker's offers: the host's announcements over its match carrier, and a browser that keeps
// what it hears bounded in count and time.
#include "net/broker_offers.h"

#include "net/host_port.h"
#include "net/wall_clock.h"

namespace net {

// Keeps a game listed with a broker and collects the games that others list there. The announcer
// encodes an offer once and sends it again on every timer tick and whenever its carrier opens;
// stopping sends an empty one. The browser files what it hears in m_offers and m_peers, two
// parallel vectors that must change together at the same index. A client heard again moves to the
// front with a new time, and a timer drops those gone quiet.
BrokerAnnouncer::BrokerAnnouncer(MqttCarrier* carrier, QObject* parent) : QObject(parent), m_carrier(carrier)
{
    m_timer.setInterval(static_cast<int>(kAnnounceMs));
    connect(&m_timer, &QTimer::timeout, this, &BrokerAnnouncer::announce);
    if (carrier)
        connect(carrier, &Carrier::stateChanged, this, [this](Carrier::State s) {
            if (s == Carrier::State::Open && running())
                announce();
        });
}

void BrokerAnnouncer::start(const Offer& offer)
{
    m_datagram = encodeOffer(offer);
    m_timer.start();
    announce();
}

void BrokerAnnouncer::stop()
{
    // Without a running timer nothing is withdrawn, so a second stop() sends nothing.
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    // Empty is the form that heard() takes as a withdrawal.
    if (m_carrier)
        m_carrier->offer({});
}

void BrokerAnnouncer::announce()
{
    if (m_carrier)
        m_carrier->offer(m_datagram);
}

BrokerBrowser::BrokerBrowser(std::unique_ptr<MqttCarrier> carrier, QObject* parent)
    : QObject(parent), m_carrier(std::move(carrier))
{
    connect(m_carrier.get(), &Carrier::received, this, &BrokerBrowser::heard);
    connect(m_carrier.get(), &Carrier::failed, this, [this](const QString& why) {
        // Both lists empty together, and offersChanged goes out before failed, so a listener told
        // of the failure already finds no offers.
        m_expiry.stop();
        if (!m_offers.empty()) {
            m_offers.clear();
            m_peers.clear();
            Q_EMIT offersChanged();
        }
        Q_EMIT failed(why);
    });
    m_expiry.setInterval(static_cast<int>(kAnnounceMs / 2));
    connect(&m_expiry, &QTimer::timeout, this, &BrokerBrowser::expire);
    m_expiry.start();
    // Opened last, once every signal is connected.
    m_carrier->open();
}

BrokerBrowser::~BrokerBrowser() = default;

void BrokerBrowser::heard(const QByteArray& datagram, const QString& peer)
{
    const auto at = std::find(m_peers.begin(), m_peers.end(), peer);
    // Taken as a number because erasing from m_peers invalidates the iterator, while m_offers
    // still needs the position.
    const auto index = at - m_peers.begin();
    std::optional<Offer> offer = datagram.isEmpty() ? std::nullopt : decodeOffer(datagram);
    if (!offer) {
        // Withdrawn, or no offer at all: whatever this client offered before is gone.
        if (at == m_peers.end())
            return;
        m_peers.erase(at);
        m_offers.erase(m_offers.begin() + index);
        Q_EMIT offersChanged();
        return;
    }
    offer->address = joinHostPort(m_carrier->settings().host, m_carrier->settings().port);
    offer->port = m_carrier->settings().port;
    // Our own clock, so expiry does not depend on the sender's.
    offer->heardAt = wallClockMs();
    bool changed = true;
    if (at != m_peers.end()) {
        const Offer& before = m_offers[static_cast<std::size_t>(index)];
        // Compared before the erase below ends the reference; a repeat that differs only in
        // heardAt emits no signal.
        changed = before.code != offer->code || before.players != offer->players || before.seats != offer->seats
                  || before.started != offer->started || before.hostName != offer->hostName;
        m_peers.erase(at);
        m_offers.erase(m_offers.begin() + index);
    } else if (static_cast<int>(m_offers.size()) >= kMaxBrokerOffers) {
        return; // the list is full: a newcomer waits until an offer expires
    }
    m_peers.insert(m_peers.begin(), peer);
    m_offers.insert(m_offers.begin(), *offer);
    if (changed)
        Q_EMIT offersChanged();
}

void BrokerBrowser::expire()
{
    const qint64 now = wallClockMs();
    bool changed = false;
    // Walks backwards, so an erase shifts only entries already checked.
    for (std::size_t i = m_offers.size(); i-- > 0;) {
        if (now - m_offers[i].heardAt <= kOfferExpiresMs)
            continue;
        m_offers.erase(m_offers.begin() + static_cast<std::ptrdiff_t>(i));
        m_peers.erase(m_peers.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    if (changed)
        Q_EMIT offersChanged();
}

} // namespace net
