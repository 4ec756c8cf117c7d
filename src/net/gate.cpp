// The match-dependent checks of incoming messages: match, sender and sequence.
#include "net/gate.h"

namespace net {

namespace {

// Decides whether an incoming message may be acted on. admit() returns an empty string to accept,
// or the reason for refusing. It relies on two records: m_seats ties each seat to a connection and
// its last number, and m_joiners holds the last greeting number of connections without a seat.
// seat() moves a connection from the second to the first. Accepting a numbered message advances
// its record, so each message must go through admit() just once.
bool hostOnly(MessageType t)
{
    return t == MessageType::Welcome || t == MessageType::Refuse || t == MessageType::Start
           || t == MessageType::CatchUp || t == MessageType::End;
}

QString seatName(int seat) { return QStringLiteral("seat ") + QString::number(seat); }

} // namespace

void Gate::seat(int seat, const QString& peer, qint64 lastSeq, bool loose)
{
    if (seat < 0 || seat >= kMaxSeats)
        return;
    // A connection holds one seat at most. The old one is cleared before the new entry is written,
    // or seating a peer again in its own seat would wipe it.
    for (SeatState& s : m_seats)
        if (s.taken && s.peer == peer)
            s = {};
    m_seats[static_cast<std::size_t>(seat)] = {peer, lastSeq, loose, true};
    m_joiners.remove(peer);
}

void Gate::unseat(int seat)
{
    if (seat >= 0 && seat < kMaxSeats)
        m_seats[static_cast<std::size_t>(seat)] = {};
}

int Gate::seatOf(const QString& peer) const
{
    // The taken test keeps a free seat's blank peer from matching an empty name.
    for (int i = 0; i < kMaxSeats; ++i)
        if (m_seats[static_cast<std::size_t>(i)].taken && m_seats[static_cast<std::size_t>(i)].peer == peer)
            return i;
    return kNoSeat;
}

QString Gate::peerOf(int seat) const
{
    return seat >= 0 && seat < kMaxSeats ? m_seats[static_cast<std::size_t>(seat)].peer : QString();
}

qint64 Gate::lastSeq(int seat) const
{
    return seat >= 0 && seat < kMaxSeats ? m_seats[static_cast<std::size_t>(seat)].last : 0;
}

QString Gate::admit(const Message& m, const QString& origin, bool relayed)
{
    if (m.match != m_match)
        return QStringLiteral("a message of another match");
    if (m.type == MessageType::Dropped && m.will) {
        if (seatOf(origin) == kNoSeat && !m_joiners.contains(origin))
            return QStringLiteral("a last will of a connection that has no seat");
        return {}; // the broker sends it for the connection that left it; it has no number
    }
    if (m.type == MessageType::Hello || m.type == MessageType::Watch) {
        const QString what = typeName(m.type);
        // A relayed message carries the host's peer name, so the greeting could not be tied to its
        // writer.
        if (relayed)
            return QStringLiteral("a ") + what + QStringLiteral(" passed on by the host");
        if (seatOf(origin) != kNoSeat)
            return QStringLiteral("a ") + what + QStringLiteral(" from a connection that has a seat");
        const auto last = m_joiners.constFind(origin);
        // Only a rise is required here: after 4, another 4 is refused but 9 passes.
        if (last != m_joiners.constEnd() && m.seq <= *last)
            return QStringLiteral("a repeated ") + what;
        if (last == m_joiners.constEnd() && m_joiners.size() >= kMaxJoiners)
            m_joiners.clear(); // the oldest knocks are long turned away or seated
        m_joiners[origin] = m.seq;
        return {};
    }
    if (hostOnly(m.type) && m.seat != kHostSeat)
        return QStringLiteral("a ") + typeName(m.type) + QStringLiteral(" from ") + seatName(m.seat) + QStringLiteral(", not the host");
    if (m.seat == m_own)
        return QStringLiteral("a forged seat: ") + seatName(m.seat) + QStringLiteral(" is ours");
    // The seat indexes the array unchecked, so it must already lie in 0 .. kMaxSeats - 1.
    SeatState& s = m_seats[static_cast<std::size_t>(m.seat)];
    if (!s.taken)
        return QStringLiteral("a message from ") + seatName(m.seat) + QStringLiteral(", which nobody has");
    if (!relayed && s.peer != origin)
        return QStringLiteral("a forged seat: ") + seatName(m.seat) + QStringLiteral(" is not this connection's");
    if (m.seq <= s.last)
        return QStringLiteral("a repeated or old message: number ") + QString::number(m.seq) + QStringLiteral(" after ")
               + QString::number(s.last) + QStringLiteral(" from ") + seatName(m.seat);
    // After 7, only 8 passes; a loose seat also takes 9 or higher.
    if (!s.loose && m.seq != s.last + 1)
        return QStringLiteral("out of order: number ") + QString::number(m.seq) + QStringLiteral(" after ")
               + QString::number(s.last) + QStringLiteral(" from ") + seatName(m.seat);
    // Reached only on acceptance, so a refused 9 leaves 8 still welcome. The loose allowance is
    // spent on one message.
    s.last = m.seq;
    s.loose = false;
    return {};
}

} // namespace net
