// LAN offers: the datagram's format, the host's announcements and the browser's list.
#include "net/lan_discovery.h"

#include "net/invite.h"
#include "net/json_fields.h"
#include "screens/frmPlayer.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <algorithm>

namespace net {

namespace {

constexpr int kMaxDatagramsPerRead = 64; // a flood of datagrams cannot keep the UI thread here

qint64 browserClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

QByteArray encodeOffer(const Offer& offer)
{
    QJsonObject o;
    o[QLatin1String("game")] = QStringLiteral("brontix2");
    o[QLatin1String("v")] = kProtocolVersion;
    o[QLatin1String("code")] = offer.code;
    o[QLatin1String("host")] = offer.hostName;
    o[QLatin1String("port")] = offer.port;
    o[QLatin1String("players")] = offer.players;
    o[QLatin1String("seats")] = offer.seats;
    o[QLatin1String("started")] = offer.started;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Offer> decodeOffer(const QByteArray& datagram, QString* why)
{
    const auto refuse = [why](const QString& text) -> std::optional<Offer> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    if (datagram.size() > kMaxOfferBytes)
        return refuse(QStringLiteral("oversized: ") + QString::number(datagram.size()) + QStringLiteral(" bytes"));
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(datagram, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(QStringLiteral("not a JSON object"));
    JsonFields f(doc.object());
    if (f.text("game", TextKind::Token, 1, 16) != QLatin1String("brontix2") && f.ok())
        return refuse(QStringLiteral("another game's announcement"));
    if (f.integer("v", 1, 1000) != kProtocolVersion && f.ok())
        return refuse(QStringLiteral("another version of the game"));
    Offer offer;
    offer.code = f.text("code", TextKind::Token, InviteCode::kLength, InviteCode::kLength);
    offer.hostName = f.text("host", TextKind::Plain, 0, frmPlayer::kMaxNameLength);
    offer.port = static_cast<quint16>(f.integer("port", 1, 65535));
    offer.seats = static_cast<int>(f.integer("seats", 2, kMaxSeats));
    offer.players = static_cast<int>(f.integer("players", 1, offer.seats));
    offer.started = f.boolean("started");
    f.only({"game", "v", "code", "host", "port", "players", "seats", "started"});
    if (f.ok() && offer.seats % 2 != 0)
        f.fail(QStringLiteral("seats"), QStringLiteral("2 or 4 expected"));
    const std::optional<InviteCode> code = InviteCode::parse(offer.code);
    if (f.ok() && (!code || code->text() != offer.code))
        f.fail(QStringLiteral("code"), QStringLiteral("not an invite code"));
    if (!f.ok())
        return refuse(f.error());
    return offer;
}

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
        offer->address = d.senderAddress();
        offer->heardAt = browserClock();
        const auto same = std::find_if(m_offers.begin(), m_offers.end(), [&](const Offer& o) {
            return o.address.isEqual(offer->address, QHostAddress::TolerantConversion) && o.port == offer->port;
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
    }
    if (m_socket.hasPendingDatagrams())
        QTimer::singleShot(0, this, &LanBrowser::read);
    if (changed)
        Q_EMIT offersChanged();
}

void LanBrowser::expire()
{
    const qint64 now = browserClock();
    const auto old = std::remove_if(m_offers.begin(), m_offers.end(),
                                    [now](const Offer& o) { return now - o.heardAt > kOfferExpiresMs; });
    if (old == m_offers.end())
        return;
    m_offers.erase(old, m_offers.end());
    Q_EMIT offersChanged();
}

} // namespace net
