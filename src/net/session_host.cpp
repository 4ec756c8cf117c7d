// The host's part of a match session: seats for joiners and rejoiners, the catch-up, drops of seats
// gone silent or lost, the 60 s a dropped seat is kept, the start and the end.
#include "net/session.h"

#include <QCoreApplication>

#include <algorithm>

namespace net {

namespace {

// Room a catch-up message keeps for its own fields beside the throws it carries.
constexpr qsizetype kCatchUpHeaderBytes = 512;
constexpr int kMaxReasonLength = 200; // what the decoder takes

QString seatName(const SeatEntry* e, int seat)
{
    return e && !e->name.isEmpty() ? e->name : QCoreApplication::translate("net::MatchSession", "Seat %1").arg(seat);
}

} // namespace

void MatchSession::host(const InviteCode& code, const Player& me, const modMain::MatchSettings& settings, std::uint64_t seed)
{
    host(code, std::map<int, Player>{{kHostSeat, me}}, settings, seed);
}

void MatchSession::host(const InviteCode& code, const std::map<int, Player>& ours, const modMain::MatchSettings& settings,
                        std::uint64_t seed)
{
    const auto me = ours.find(kHostSeat);
    if (me == ours.end()) {
        finish(tr("The host's computer plays the first player"), true);
        return;
    }
    m_isHost = true;
    m_seat = kHostSeat;
    m_gate.setOwnSeat(kHostSeat);
    m_settings = settings;
    m_seed = seed;
    begin(code, me->second);
    if (m_phase == Phase::Ended)
        return;
    m_roster.clear();
    for (const auto& [seat, player] : ours)
        if (seat >= 0 && seat < seats())
            m_roster.push_back({seat, player.name, player.character, m_carrier->selfPeer(), 0, true});
    m_phase = Phase::Lobby;
    Q_EMIT joined(kHostSeat);
    Q_EMIT rosterChanged();
}

bool MatchSession::start()
{
    const bool full = static_cast<int>(m_roster.size()) == seats()
                      && std::all_of(m_roster.begin(), m_roster.end(), [](const SeatEntry& e) { return e.connected; });
    if (!m_isHost || m_phase != Phase::Lobby || !full)
        return false;
    broadcast(make(MessageType::Start));
    m_phase = Phase::Playing;
    Q_EMIT started();
    return true;
}

bool MatchSession::speaksOurs(const Message& knock, const QString& peer)
{
    if (knock.protocol == kProtocolVersion)
        return true;
    const QString why = knock.type == MessageType::Watch
                            ? tr("This match speaks network version %1 and the spectator version %2. Both computers need "
                                 "the same release of Brontix 2")
                            : tr("This match speaks network version %1 and the joiner version %2. Both computers need the "
                                 "same release of Brontix 2");
    turnAway(peer, why.arg(kProtocolVersion).arg(knock.protocol));
    return false;
}

void MatchSession::admit(const Message& hello, const QString& peer)
{
    if (!speaksOurs(hello, peer))
        return;
    int seat = hello.rejoinSeat;
    if (seat == kNoSeat && m_phase == Phase::Playing) {
        // A player whose program was restarted asks anew: its name finds the seat that waits for it.
        for (const SeatEntry& e : m_roster)
            if (!e.connected && e.name == hello.name && seat == kNoSeat)
                seat = e.seat;
    }
    if (seat != kNoSeat) {
        SeatEntry* e = entry(seat);
        if (!e || e->connected || e->name != hello.name) {
            turnAway(peer, tr("Seat %1 is not waiting for that player. Rejoin under the name you played with").arg(seat));
            return;
        }
        if (hello.throwsHeld > static_cast<int>(m_turns.size())) {
            turnAway(peer, tr("The rejoiner holds more throws than the match has made"));
            return;
        }
        // The seat keeps its character: the battle under way has it, whatever a restarted Join
        // window now shows; the welcome's roster tells the rejoiner which it is.
        *e = {seat, hello.name, e->character, peer, hello.seq, true};
    } else {
        if (m_phase != Phase::Lobby) {
            turnAway(peer, tr("The match has started. Join the host's next match"));
            return;
        }
        for (int s = 1; s < seats() && seat == kNoSeat; ++s)
            if (!entry(s))
                seat = s;
        if (seat == kNoSeat) {
            turnAway(peer, tr("The match is full. Join the host's next match"));
            return;
        }
        m_roster.push_back({seat, hello.name, hello.character, peer, hello.seq, true});
        std::sort(m_roster.begin(), m_roster.end(), [](const SeatEntry& a, const SeatEntry& b) { return a.seat < b.seat; });
    }
    m_gate.seat(seat, peer, hello.seq);
    m_carrier->admitPeer(peer); // it hears the match from its welcome on
    m_heardAt[static_cast<std::size_t>(seat)] = m_clock();
    const bool back = m_droppedAt[static_cast<std::size_t>(seat)] >= 0;
    m_droppedAt[static_cast<std::size_t>(seat)] = -1;
    welcome(seat, peer);
    if (m_phase == Phase::Playing)
        sendCatchUp(peer, hello.throwsHeld);
    if (back)
        Q_EMIT seatBack(seat);
    Q_EMIT rosterChanged();
}

void MatchSession::admitWatcher(const Message& watch, const QString& peer)
{
    if (!speaksOurs(watch, peer))
        return;
    if (m_watchers.contains(peer))
        return; // welcomed already: its second word costs nothing
    if (m_watchers.size() >= kMaxWatchers) {
        turnAway(peer, tr("The match has as many spectators as it takes (%1)").arg(kMaxWatchers));
        return;
    }
    if (!m_watchWelcomes.take(m_clock())) {
        turnAway(peer, tr("Too many spectators are arriving at once. Try again in a moment"));
        return;
    }
    m_watchers.insert(peer);
    m_carrier->admitPeer(peer); // it hears the match from its welcome on; nothing it says is passed on
    welcome(kNoSeat, peer);
    if (m_phase == Phase::Playing)
        sendCatchUp(peer, 0);
}

void MatchSession::turnAway(const QString& peer, const QString& why, const QString& helloMatch)
{
    if (m_refusals.take(m_clock())) {
        // Outside the host's sequence: the others never see it, or pass it by (over the broker).
        Message r = make(MessageType::Refuse);
        if (!helloMatch.isEmpty())
            r.match = helloMatch;
        r.to = peer;
        r.reason = why.left(kMaxReasonLength);
        r.seq = m_nextSeq;
        m_carrier->sendTo(peer, encodeMessage(r));
    }
    m_carrier->disconnectPeer(peer);
    refuse(peer, QStringLiteral("a joiner turned away: ") + why);
}

void MatchSession::welcome(int seat, const QString& peer)
{
    Message w = make(MessageType::Welcome);
    w.to = peer;
    w.assigned = seat;
    w.seed = m_seed;
    w.settings = m_settings;
    w.roster = m_roster;
    for (SeatEntry& e : w.roster)
        e.seq = e.peer == m_carrier->selfPeer() ? m_nextSeq - 1 : m_gate.lastSeq(e.seat);
    w.started = m_phase == Phase::Playing;
    broadcast(w);
}

void MatchSession::sendCatchUp(const QString& peer, int from)
{
    // The throws taken, and those that wait for our battle's turn: the rejoiner's battle checks
    // their turns as it drives them.
    std::vector<Turn> all(m_turns.begin() + from, m_turns.end());
    for (auto it = m_waiting.find(static_cast<int>(m_turns.size())); it != m_waiting.end(); ++it) {
        if (it->first != from + static_cast<int>(all.size()) || it->second.empty())
            break;
        all.push_back(it->second.front().turn); // the first that came: the rejoiner's battle checks it
    }
    Message piece = make(MessageType::CatchUp);
    piece.to = peer;
    piece.first = from;
    qsizetype size = kCatchUpHeaderBytes;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Message one = make(MessageType::Throw);
        one.turn = all[i];
        const qsizetype more = encodeMessage(one).size();
        if (!piece.throws.empty() && size + more > kMaxMessageBytes) {
            piece.last = false;
            broadcast(piece);
            piece.first += static_cast<int>(piece.throws.size());
            piece.throws.clear();
            size = kCatchUpHeaderBytes;
        }
        piece.throws.push_back(all[i]);
        size += more;
    }
    piece.last = true;
    broadcast(piece);
}

void MatchSession::hostDrop(int seat, const QString& why)
{
    SeatEntry* e = entry(seat);
    if (!e || !e->connected)
        return;
    const QString peer = e->peer;
    Message d = make(MessageType::Dropped);
    d.lost = seat;
    d.reason = tr("%1 was lost: %2").arg(seatName(e, seat), why).left(kMaxReasonLength);
    markDropped(seat, d.reason);
    broadcast(d);
    m_carrier->disconnectPeer(peer);
}

void MatchSession::hostLeave(int seat)
{
    const SeatEntry* e = entry(seat);
    if (m_phase == Phase::Playing) {
        endMatch(tr("%1 left the match").arg(seatName(e, seat)));
        return;
    }
    const QString peer = e ? e->peer : QString();
    Message d = make(MessageType::Dropped);
    d.lost = seat;
    d.reason = tr("%1 left").arg(seatName(e, seat));
    markDropped(seat, d.reason);
    broadcast(d);
    m_carrier->disconnectPeer(peer);
}

void MatchSession::hostPoll(qint64 now)
{
    for (const SeatEntry& e : std::vector<SeatEntry>(m_roster)) {
        const std::size_t s = static_cast<std::size_t>(e.seat);
        if (e.peer == m_carrier->selfPeer())
            continue; // played here
        if (e.connected && now - m_heardAt[s] > kDropAfterMs)
            hostDrop(e.seat, tr("no word from it for %1 s").arg(kDropAfterMs / 1000));
        else if (!e.connected && m_droppedAt[s] >= 0 && now - m_droppedAt[s] > kRejoinWindowMs)
            takeOver(e.seat); // not back within the minute: our computer plays on for it
    }
}

bool MatchSession::takeOver(int seat)
{
    SeatEntry* e = entry(seat);
    if (!m_isHost || m_phase != Phase::Playing || !e || e->connected)
        return false;
    e->peer = m_carrier->selfPeer();
    e->connected = true;
    m_droppedAt[static_cast<std::size_t>(seat)] = -1;
    // A welcome to ourselves tells every seat that the host speaks for this one now.
    welcome(seat, m_carrier->selfPeer());
    Q_EMIT takenOver(seat);
    Q_EMIT rosterChanged();
    return true;
}

void MatchSession::peerGone(const QString& peer, const QString& why)
{
    const int seat = m_gate.seatOf(peer);
    m_watchers.remove(peer);
    if (m_isHost && seat != kNoSeat && seat != kHostSeat)
        hostDrop(seat, tr("its connection closed (%1)").arg(why));
}

void MatchSession::endMatch(const QString& reason)
{
    if (!m_isHost || m_phase == Phase::Ended || m_phase == Phase::Idle)
        return;
    Message e = make(MessageType::End);
    e.reason = reason.left(kMaxReasonLength);
    broadcast(e);
    finish(reason);
}

} // namespace net
