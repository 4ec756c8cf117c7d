// The checks of an incoming message that depend on the match so far: it is our match's, it comes
// from its seat's own connection (as the carrier proves it: the LAN connection, the broker topic
// that only that client may publish on), only the host speaks for the match, and its sequence
// number follows the seat's last one.
#pragma once

#include "net/messages.h"

#include <QHash>
#include <QString>
#include <array>

namespace net {

class Gate {
public:
    explicit Gate(QString matchId = {}) : m_match(std::move(matchId)) {}
    void setMatch(const QString& matchId) { m_match = matchId; }
    // Our own seat: nothing that comes in may speak for it.
    void setOwnSeat(int seat) { m_own = seat; }

    // A peer takes a seat (a welcome, or a rejoin) whose last message was number lastSeq. Loose: the
    // seat's next message may skip ahead once (a joiner over the broker may have missed the
    // messages sent between the host's welcome and its arrival).
    void seat(int seat, const QString& peer, qint64 lastSeq, bool loose = false);
    // The seat's connection is gone: nothing more is taken from it.
    void unseat(int seat);
    int seatOf(const QString& peer) const;
    QString peerOf(int seat) const;
    qint64 lastSeq(int seat) const;

    // Empty when the message may be taken (its number is then recorded), else why not, in one line.
    // origin is the peer the carrier names; relayed says the carrier's host checked the sender
    // before passing the message on (a LAN client hears everything through the host).
    QString admit(const Message& m, const QString& origin, bool relayed);

    // Peers without a seat whose last hello is kept, at most: a flood of hellos from ever new names
    // (over the broker) must not grow the record without end.
    static constexpr int kMaxJoiners = 256;
    int joinersKept() const { return static_cast<int>(m_joiners.size()); }

private:
    struct SeatState {
        QString peer;
        qint64 last = 0;
        bool loose = false;
        bool taken = false;
    };
    QString m_match;
    int m_own = kNoSeat;
    std::array<SeatState, kMaxSeats> m_seats{};
    // The last hello's number from each peer without a seat.
    QHash<QString, qint64> m_joiners;
};

} // namespace net
