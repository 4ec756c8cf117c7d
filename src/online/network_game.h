// The network game behind a Lobby: the match session over the carrier of its place, the seats as
// they fill, and, once it starts, the battle it plays (MatchLink), which outlives the lobby.
#pragma once

#include "net/invite.h"
#include "net/session.h"
#include "online/lobby.h"

#include <memory>
#include <optional>

namespace net {
class BrokerAnnouncer;
class LanAnnouncer;
}

namespace online {

class NetworkGame : public Lobby {
    Q_OBJECT
public:
    // No carrier: a game that could not open; it reports ended(why) from the event loop.
    NetworkGame(std::unique_ptr<net::Carrier> carrier, std::optional<net::InviteCode> code, Route route,
                const QString& why = {});
    ~NetworkGame() override;

    bool isHost() const override;
    bool connecting() const override;
    QString inviteCode() const override { return m_code ? m_code->display() : QString(); }
    std::vector<SeatView> seats() const override;
    bool canStart() const override;
    void start() override;
    void cancel() override;
    bool canChat() const override;
    bool say(const QString& text) override;

    // A joiner's own seat: played here by a person (0, as joinGame leaves it) or by the computer at
    // a level 1 .. 5. Set it before the match starts.
    void setOwnLevel(int level) { m_ownLevel = level; }
    // The port the host's offers name: where a LAN host listens (the one the system gave it when
    // asked for any).
    quint16 lanPort() const { return m_lanPort; }
    // Null once the match has started (the battle's link holds it then).
    net::MatchSession* session() { return m_session.get(); }

    // Host: the players of modMain (as the player screen left them) sit at seats played here, except
    // those marked modMain::kRemotePlayer, which joiners take in order.
    void host(quint16 lanPort = net::kLanPort, bool listed = false);
    void join(const QString& name, const QString& character);
    // Watches the match: no seat; the battle opens once it has started, caught up at once.
    void watch(const QString& name);

private:
    void onStarted();
    void sessionEnded(const QString& why);
    void announce();

    std::unique_ptr<net::MatchSession> m_session;
    net::Carrier* m_carrier = nullptr; // the session's, while the lobby holds it
    std::optional<net::InviteCode> m_code;
    Route m_route;
    std::unique_ptr<net::LanAnnouncer> m_announcer;
    std::unique_ptr<net::BrokerAnnouncer> m_brokerAnnouncer; // a listed game's offer to the group
    int m_ownLevel = 0;
    quint16 m_lanPort = net::kLanPort; // the port its offers name (where a LAN host listens)
    bool m_host = false;
};

// The host's game and a joiner's, as hostGame and joinGame make them.
// The host's game meets under a fresh code unless one is given.
std::unique_ptr<NetworkGame> hostNetworkGame(const Place& place, std::optional<net::InviteCode> code = std::nullopt);
std::unique_ptr<NetworkGame> joinNetworkGame(const Place& place, const QString& code, const QString& name,
                                             const QString& character, bool watch = false);

// The broker's CA certificate: BRONTIX2_BROKER_CA names its file; without it the system's CAs.
QString brokerCaFile();

} // namespace online
