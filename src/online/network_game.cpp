// The lobby of a network game over its match session: the host seats the players of its own
// computer and admits joiners to the rest, the joiner asks for a seat; the start hands the session to
// the battle's link.
#include "online/network_game.h"

#include "net/broker_offers.h"
#include "net/lan_carrier.h"
#include "net/lan_discovery.h"
#include "net/mqtt_carrier.h"
#include "online/match_link.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>

namespace online {

namespace {

// Carries a lobby from opening to the battle: the functions at the end check the code, build a
// carrier for the place and wrap both in a NetworkGame, which hosts, joins or watches through its
// match session. From then on the session's signals drive it: a roster change renews the offers
// and emits changed, an end is passed on with its reason, and a start moves the session to
// MatchLink. m_session is null in a game that could not open and again after the start, so the
// lobby's queries test it first. host(), join() and watch() do not, and need a game built with a
// carrier and a code.
quint16 portOf(const Place& place, quint16 usual) { return place.port == 0 ? usual : place.port; }

QString noCode()
{
    return QCoreApplication::translate("lobby", "That is no invite code: eight letters and digits, such as K7M2-QX9P");
}

QString noGroupKey()
{
    return QCoreApplication::translate("lobby", "That is not a group key. A group key has sixteen letters and digits, "
                                                  "such as K7M2-QX9P-AB3D-EF4G: your group's keeper gives it");
}

// The broker's carrier for the code, or null (and why) when the group key is none.
std::unique_ptr<net::Carrier> brokerFor(const Place& place, const net::InviteCode& code, QString* why)
{
    // The key is checked before a carrier is built; why is written only on failure, so the caller
    // reads it only after a null result.
    const std::optional<net::GroupKey> group = net::GroupKey::parse(place.groupKey);
    if (!group) {
        *why = noGroupKey();
        return nullptr;
    }
    return net::brokerCarrier(code, *group, place.address, portOf(place, net::kBrokerPort), brokerCaFile());
}

} // namespace

QString brokerCaFile() { return qEnvironmentVariable("BRONTIX2_BROKER_CA"); }

NetworkGame::NetworkGame(std::unique_ptr<net::Carrier> carrier, std::optional<net::InviteCode> code, Route route,
                         const QString& why)
    : m_code(std::move(code)), m_route(route)
{
    if (!carrier || !m_code) {
        // Emitted from the event loop because nobody can be connected to ended while the
        // constructor runs. With this as context, the call is dropped if the game is deleted
        // first.
        QTimer::singleShot(0, this, [this, why] { Q_EMIT ended(why); });
        return;
    }
    // Taken before the move, which leaves carrier null; the session owns the object from here on.
    m_carrier = carrier.get();
    m_session = std::make_unique<net::MatchSession>(std::move(carrier));
    connect(m_session.get(), &net::MatchSession::rosterChanged, this, [this] {
        announce();
        Q_EMIT changed();
    });
    connect(m_session.get(), &net::MatchSession::started, this, &NetworkGame::onStarted);
    // The host's window shows the code once the connection stands (connecting()); a joiner's
    // waits for its welcome instead.
    connect(m_carrier, &net::Carrier::stateChanged, this, [this] {
        if (m_host)
            Q_EMIT changed();
    });
    connect(m_session.get(), &net::MatchSession::ended, this, &NetworkGame::sessionEnded);
    connect(m_session.get(), &net::MatchSession::chatted, this, [this](int seat, const QString& text) {
        // Seats count from 0 and players from 1, so seat 0 without a name in the roster speaks as
        // "Player 1".
        QString name = tr("Player %1").arg(seat + 1);
        for (const net::SeatEntry& e : m_session->roster())
            if (e.seat == seat && !e.name.isEmpty())
                name = e.name;
        Q_EMIT chatted(name, text);
    });
}

bool NetworkGame::canChat() const
{
    return m_session && !m_session->watching() && m_session->seat() != net::kNoSeat
           && m_session->phase() == net::MatchSession::Phase::Lobby;
}

bool NetworkGame::say(const QString& text) { return canChat() && m_session->sendChat(text); }

NetworkGame::~NetworkGame()
{
    // After a start the session belongs to the battle's link and m_carrier still points into it,
    // so neither may be touched here.
    if (!m_session)
        return;
    m_session->leave();
    // The session and its carrier still signal as they go, after this game's own members are gone.
    disconnect(m_session.get(), nullptr, this, nullptr);
    if (m_carrier)
        disconnect(m_carrier, nullptr, this, nullptr);
}

bool NetworkGame::isHost() const { return m_host; }

bool NetworkGame::connecting() const
{
    // m_session is tested first because m_carrier is null in a game that never opened and no
    // longer the lobby's after the start.
    return m_session && m_carrier->state() == net::Carrier::State::Opening;
}

void NetworkGame::host(quint16 lanPort, bool listed)
{
    // Set before the session opens, so that a carrier state change signalled during host() already
    // emits changed.
    m_host = true;
    m_lanPort = lanPort;
    // Keyed by seat, so gaps stay open: with players 0 and 2 here and 1 remote, the map holds 0
    // and 2, and seat 1 is left for a joiner.
    std::map<int, net::MatchSession::Player> ours;
    for (int k = 0; k < modMain::intPlayers && k < net::kMaxSeats; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (modMain::intPlayerLevel[i] != modMain::kRemotePlayer)
            ours[k] = {modMain::strPlayerName[i], modMain::strPlayerCharacter[i]};
    }
    m_session->host(*m_code, ours, modMain::CurrentSettings(), platform::clockSeed());
    // Null for any carrier but a LAN host; the port passed in then stands.
    const auto* lan = qobject_cast<const net::LanHost*>(&m_session->carrier());
    if (lan)
        m_lanPort = lan->port(); // the one it listens on, chosen by the system when asked for any
    // The phase test keeps a game whose hosting failed at once from being offered.
    if (m_route == Route::Lan && m_session->phase() == net::MatchSession::Phase::Lobby) {
        // A game on loopback is offered on loopback only: its broadcast would reach the whole LAN.
        const bool loopback = lan && lan->address().isLoopback();
        m_announcer = std::make_unique<net::LanAnnouncer>(loopback ? QHostAddress(QHostAddress::LocalHost)
                                                                   : QHostAddress(QHostAddress::Broadcast));
        // Called by hand, since a roster change signalled inside the session's host() came before
        // there was an announcer.
        announce();
    }
    if (m_route == Route::Broker && listed && m_session->phase() == net::MatchSession::Phase::Lobby) {
        m_brokerAnnouncer = std::make_unique<net::BrokerAnnouncer>(qobject_cast<net::MqttCarrier*>(m_carrier));
        announce();
    }
}

void NetworkGame::join(const QString& name, const QString& character) { m_session->join(*m_code, {name, character}); }

void NetworkGame::watch(const QString& name) { m_session->watch(*m_code, {name, QString()}); }

void NetworkGame::announce()
{
    // Roster changes come here in a joiner's lobby too; only host() makes announcers, so there it
    // does nothing.
    if ((!m_announcer && !m_brokerAnnouncer) || !m_session)
        return;
    net::Offer offer;
    offer.code = m_code->text();
    offer.hostName = modMain::strPlayerName[net::kHostSeat];
    offer.port = m_lanPort;
    offer.players = static_cast<int>(m_session->roster().size());
    offer.seats = m_session->seats();
    offer.started = m_session->phase() == net::MatchSession::Phase::Playing;
    if (m_announcer)
        m_announcer->start(offer);
    // With four seats, three players keep the game listed and a fourth withdraws it. The LAN offer
    // above goes on even when full.
    if (m_brokerAnnouncer) {
        // Listed while seats are open: a full game is withdrawn until a seat opens again.
        if (offer.players < offer.seats)
            m_brokerAnnouncer->start(offer);
        else
            m_brokerAnnouncer->stop();
    }
}

std::vector<SeatView> NetworkGame::seats() const
{
    std::vector<SeatView> out;
    if (!m_session)
        return out;
    const net::MatchSession& s = *m_session;
    if (s.phase() != net::MatchSession::Phase::Lobby && s.phase() != net::MatchSession::Phase::Playing)
        return out;
    // Every seat gets a view, in seat order; one without a roster entry keeps the view's default
    // state and empty name.
    for (int k = 0; k < s.seats(); ++k) {
        SeatView v;
        v.seat = k;
        for (const net::SeatEntry& e : s.roster()) {
            if (e.seat != k)
                continue;
            v.name = e.name;
            v.character = e.character;
            // Owning comes first: a seat played on this computer is Here whatever its connected
            // flag says.
            v.state = s.owns(k) ? SeatView::State::Here : e.connected ? SeatView::State::Joined : SeatView::State::Dropped;
        }
        out.push_back(v);
    }
    return out;
}

bool NetworkGame::canStart() const
{
    if (!m_session || !m_host || m_session->phase() != net::MatchSession::Phase::Lobby)
        return false;
    const std::vector<net::SeatEntry>& r = m_session->roster();
    // Both tests count: three entries for four seats are too few, and four with one dropped player
    // must wait as well.
    return static_cast<int>(r.size()) == m_session->seats()
           && std::all_of(r.begin(), r.end(), [](const net::SeatEntry& e) { return e.connected; });
}

void NetworkGame::start()
{
    if (canStart())
        m_session->start(); // started follows at once
}

void NetworkGame::cancel()
{
    if (m_session)
        m_session->leave(); // ended follows
}

void NetworkGame::onStarted()
{
    if (m_announcer)
        m_announcer->stop();
    if (m_brokerAnnouncer)
        m_brokerAnnouncer->stop();
    m_brokerAnnouncer.reset();
    // Cut before the hand-over, so that a later end of the match is not reported as the end of
    // this lobby.
    m_session->disconnect(this);
    m_carrier->disconnect(this);
    // Leaves m_session null before the signal goes out: listeners find session() null, and a later
    // cancel() or the destructor leaves the running match alone.
    std::unique_ptr<net::MatchSession> session = std::move(m_session);
    Q_EMIT Lobby::started();
    MatchLink::begin(std::move(session), m_ownLevel);
}

void NetworkGame::sessionEnded(const QString& why)
{
    if (m_announcer)
        m_announcer->stop();
    if (m_brokerAnnouncer)
        m_brokerAnnouncer->stop();
    // The session is kept, as this runs inside its own signal; the destructor releases it.
    Q_EMIT ended(why);
}

std::unique_ptr<NetworkGame> hostNetworkGame(const Place& place, std::optional<net::InviteCode> given)
{
    // Settled before the carrier, because the broker's carrier is built with the code.
    const net::InviteCode code = given ? *given : net::InviteCode::generate();
    std::unique_ptr<net::Carrier> carrier;
    QString why;
    if (place.route == Route::Lan) {
        const QHostAddress bind = place.address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(place.address);
        // Port 0 lets the system choose, while place.port 0 without anyPort means the usual LAN
        // port.
        carrier = std::make_unique<net::LanHost>(bind, place.anyPort ? 0 : portOf(place, net::kLanPort));
    } else {
        carrier = brokerFor(place, code, &why);
        if (!carrier)
            return std::make_unique<NetworkGame>(nullptr, std::nullopt, place.route, why);
    }
    auto game = std::make_unique<NetworkGame>(std::move(carrier), code, place.route);
    // With anyPort this port is only provisional; host() replaces it with the one the LAN host
    // listens on.
    game->host(portOf(place, place.route == Route::Lan ? net::kLanPort : net::kBrokerPort), place.listed);
    return game;
}

std::unique_ptr<NetworkGame> joinNetworkGame(const Place& place, const QString& code, const QString& name,
                                             const QString& character, bool watch)
{
    const std::optional<net::InviteCode> parsed = net::InviteCode::parse(code);
    // Never null: a bad code yields a game without a session that reports the reason through
    // ended, so callers handle every failure in one place.
    if (!parsed)
        return std::make_unique<NetworkGame>(nullptr, std::nullopt, place.route, noCode());
    std::unique_ptr<net::Carrier> carrier;
    QString why;
    if (place.route == Route::Lan)
        carrier = std::make_unique<net::LanClient>(place.address, portOf(place, net::kLanPort));
    else if (!(carrier = brokerFor(place, *parsed, &why)))
        return std::make_unique<NetworkGame>(nullptr, std::nullopt, place.route, why);
    auto game = std::make_unique<NetworkGame>(std::move(carrier), parsed, place.route);
    if (watch)
        game->watch(name);
    else
        game->join(name, character);
    return game;
}

std::unique_ptr<Lobby> hostGame(const Place& place)
{
    if (place.code.isEmpty())
        return hostNetworkGame(place);
    const std::optional<net::InviteCode> given = net::InviteCode::parse(place.code);
    // A code that was given but does not parse ends the game rather than being replaced by a fresh
    // one, which the invited players would not know.
    if (!given)
        return std::make_unique<NetworkGame>(nullptr, std::nullopt, place.route, noCode());
    return hostNetworkGame(place, given);
}

std::unique_ptr<Lobby> joinGame(const Place& place, const QString& code, const QString& name, const QString& character)
{
    return joinNetworkGame(place, code, name, character);
}

std::unique_ptr<Lobby> watchGame(const Place& place, const QString& code, const QString& name)
{
    return joinNetworkGame(place, code, name, QString(), true);
}

} // namespace online
