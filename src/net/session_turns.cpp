// The match session's throws: each held until the battle says whose turn it is, our own sent, and
// the throws so far that a rejoiner receives from the host.
#include "net/session.h"

#include <algorithm>

namespace net {

namespace {

constexpr int kMaxThrowsAhead = 64; // throws that may wait for the battle to reach their turn

} // namespace

bool MatchSession::throwWaiting(int index, int seat) const
{
    const auto it = m_waiting.find(index);
    if (it == m_waiting.end())
        return false;
    const int speaker = speakerOf(seat);
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Waiting& w) { return w.seat == speaker && w.turn.record.player == seat; });
}

void MatchSession::expectThrow(int index, int seat)
{
    m_turnIndex = index;
    m_turnSeat = seat;
    deliver();
}

bool MatchSession::sendThrow(const Turn& turn)
{
    if (m_phase != Phase::Playing || m_turnIndex != static_cast<int>(m_turns.size()) || !owns(m_turnSeat)
        || turn.record.player != m_turnSeat)
        return false;
    Message m = make(MessageType::Throw);
    m.index = m_turnIndex;
    m.turn = turn;
    m.seq = m_nextSeq;
    const qsizetype size = encodeMessage(m).size();
    if (size > kMaxThrowBytes) {
        const QString why = QStringLiteral("A throw's record is too long to send (") + QString::number(size)
                            + QStringLiteral(" bytes, at most ") + QString::number(kMaxThrowBytes) + QLatin1Char(')');
        if (m_isHost)
            endMatch(why);
        else
            finish(why);
        return false;
    }
    m_turns.push_back(turn);
    m_turnIndex = -1;
    broadcast(m);
    return true;
}

void MatchSession::onThrow(const Message& m)
{
    const int taken = static_cast<int>(m_turns.size());
    QString why;
    if (m_phase != Phase::Playing)
        why = QStringLiteral("a throw before the match started");
    else if (m.index < taken)
        why = QStringLiteral("a throw numbered ") + QString::number(m.index + 1) + QStringLiteral(", which was made already");
    else if (m.index >= taken + kMaxThrowsAhead)
        why = QStringLiteral("a throw too far ahead of the match");
    else if (const auto it = m_waiting.find(m.index); it != m_waiting.end()
             && std::any_of(it->second.begin(), it->second.end(), [&](const Waiting& w) { return w.seat == m.seat; }))
        why = QStringLiteral("a second throw numbered ") + QString::number(m.index + 1);
    if (!why.isEmpty()) {
        refuse(m_gate.peerOf(m.seat), why);
        return;
    }
    // Another connection's throw of the same number may wait already: which one the turn takes is
    // known only when the battle says whose turn it is.
    m_waiting[m.index].push_back({m.seat, m.turn});
    deliver();
}

void MatchSession::deliver()
{
    while (m_turnIndex == static_cast<int>(m_turns.size())) {
        const auto it = m_waiting.find(m_turnIndex);
        if (it == m_waiting.end())
            return;
        const std::vector<Waiting> all = std::move(it->second);
        m_waiting.erase(it);
        // A connection throws only for the seats it owns (the host for several), and only at their
        // turn: the throw of the turn's own connection is taken, every other of the number refused.
        const int speaker = speakerOf(m_turnSeat);
        const Waiting* taken = nullptr;
        for (const Waiting& w : all) {
            if (!taken && w.seat == speaker && w.turn.record.player == m_turnSeat) {
                taken = &w;
                continue;
            }
            refuse(m_gate.peerOf(w.seat), QStringLiteral("a throw by seat ") + QString::number(w.seat) + QStringLiteral(" for seat ")
                                              + QString::number(w.turn.record.player) + QStringLiteral(" when it is seat ")
                                              + QString::number(m_turnSeat) + QStringLiteral("'s turn"));
        }
        if (!taken)
            return; // the genuine throw may still come
        const int index = m_turnIndex;
        const Turn turn = taken->turn; // a copy: a slot may add to m_turns
        m_turns.push_back(turn);
        m_turnIndex = -1;
        Q_EMIT throwArrived(index, turn);
    }
}

void MatchSession::onCatchUp(const Message& m)
{
    if (m.to != m_carrier->selfPeer() || !m_catchUpDue)
        return; // another rejoiner's or spectator's
    if (m.first != static_cast<int>(m_turns.size() + m_catchUp.size())) {
        refuse(m_gate.peerOf(kHostSeat), QStringLiteral("a piece of the catch-up out of order"));
        return;
    }
    m_catchUp.insert(m_catchUp.end(), m.throws.begin(), m.throws.end());
    if (!m.last)
        return;
    const int count = static_cast<int>(m_catchUp.size());
    m_catchUpDue = false;
    m_rejoinSeat = kNoSeat;
    if (m_watching) {
        // A spectator's battle runs them at once, and nothing of ours can differ from the host's.
        m_turns.insert(m_turns.end(), std::make_move_iterator(m_catchUp.begin()), std::make_move_iterator(m_catchUp.end()));
        m_catchUp.clear();
        Q_EMIT caughtUp(count);
        deliver();
        return;
    }
    // They come from the host, which took them in order; the battle still drives each at its turn.
    for (Turn& t : m_catchUp) {
        const int index = static_cast<int>(m_turns.size()) + static_cast<int>(&t - m_catchUp.data());
        m_waiting[index].push_back({speakerOf(t.record.player), std::move(t)});
    }
    m_catchUp.clear();
    Q_EMIT caughtUp(count);
    deliver();
}

} // namespace net
