// The match session's common part: every message checked and dispatched, the seat's own sequence,
// the welcome, drops, heartbeats and the end.
#include "net/session.h"

#include "net/json_fields.h"
#include "net/wall_clock.h"

#include <QLoggingCategory>
#include <algorithm>

namespace net {

Q_LOGGING_CATEGORY(lcNet, "brontix2.net")

namespace {

constexpr int kFarewellMs = 300;    // a last message's time to go out before the carrier closes
constexpr int kMaxPeerShown = 40;

} // namespace

MatchSession::MatchSession(std::unique_ptr<Carrier> carrier, QObject* parent)
    : QObject(parent), m_carrier(std::move(carrier)), m_clock(wallClockMs)
{
    m_droppedAt.fill(-1);
    m_timer.setInterval(static_cast<int>(kLivenessCheckMs));
    connect(&m_timer, &QTimer::timeout, this, &MatchSession::poll);
    connect(m_carrier.get(), &Carrier::received, this, &MatchSession::received);
    connect(m_carrier.get(), &Carrier::failed, this, &MatchSession::carrierFailed);
    connect(m_carrier.get(), &Carrier::peerGone, this, &MatchSession::peerGone);
    connect(m_carrier.get(), &Carrier::discarded, this, [this](const QString& why) { refuse(QString(), why); });
}

MatchSession::~MatchSession()
{
    m_carrier->disconnect(this);
    m_carrier->close();
}

void MatchSession::useClock(Clock clock)
{
    m_clock = std::move(clock);
    m_timer.stop();
    m_manualClock = true;
}

qint64 MatchSession::silentFor(int seat) const
{
    if (seat == m_seat || seat < 0 || seat >= kMaxSeats)
        return 0;
    return m_clock() - m_heardAt[static_cast<std::size_t>(seat)];
}

qint64 MatchSession::keptFor(int seat) const
{
    if (seat < 0 || seat >= kMaxSeats || m_droppedAt[static_cast<std::size_t>(seat)] < 0)
        return 0;
    return std::max<qint64>(0, kRejoinWindowMs - (m_clock() - m_droppedAt[static_cast<std::size_t>(seat)]));
}

void MatchSession::begin(const InviteCode& code, const Player& me)
{
    m_match = code.matchId();
    m_gate.setMatch(m_match);
    m_me = me;
    m_sentAt = m_clock();
    m_carrier->open();
    if (!m_manualClock)
        m_timer.start();
}

void MatchSession::join(const InviteCode& code, const Player& me)
{
    begin(code, me);
    if (m_phase == Phase::Ended)
        return; // the carrier failed at once
    m_phase = Phase::Joining;
    m_joinDeadline = m_clock() + kWelcomeWaitMs;
    Message hello = make(MessageType::Hello);
    hello.name = me.name;
    hello.character = me.character;
    hello.rejoinSeat = m_rejoinSeat;
    hello.throwsHeld = static_cast<int>(m_turns.size());
    broadcast(hello);
}

void MatchSession::watch(const InviteCode& code, const Player& me)
{
    m_watching = true;
    begin(code, me);
    if (m_phase == Phase::Ended)
        return;
    m_phase = Phase::Joining;
    m_joinDeadline = m_clock() + kWelcomeWaitMs;
    Message w = make(MessageType::Watch);
    w.name = me.name;
    broadcast(w);
}

void MatchSession::rejoin(const InviteCode& code, const Player& me, int seat, std::vector<Turn> held)
{
    m_rejoinSeat = seat;
    m_turns = std::move(held);
    join(code, me);
}

Message MatchSession::make(MessageType type) const
{
    Message m;
    m.type = type;
    m.match = m_match;
    m.seat = m_seat;
    return m;
}

bool MatchSession::broadcast(Message m)
{
    m.seq = m_nextSeq;
    const QByteArray bytes = encodeMessage(m);
    if (bytes.size() > kMaxMessageBytes)
        return false;
    ++m_nextSeq;
    m_sentAt = m_clock();
    m_carrier->send(bytes);
    return true;
}

void MatchSession::refuse(const QString& peer, const QString& why)
{
    // The peer's name is the carrier's, but over the broker another client chose it.
    QString shown = peer.left(kMaxPeerShown);
    if (!peer.isEmpty() && !textOfKind(shown, TextKind::Peer))
        shown = QStringLiteral("an oddly named client");
    if (m_logLines.take(m_clock())) {
        const int missed = m_logLines.takeMissed();
        qCWarning(lcNet).noquote().nospace()
            << "dropped a message" << (peer.isEmpty() ? QString() : QStringLiteral(" from ") + shown) << ": " << why
            << (missed > 0 ? QStringLiteral(" (and ") + QString::number(missed) + QStringLiteral(" more not logged)") : QString());
    }
    Q_EMIT refused(why);
}

void MatchSession::received(const QByteArray& bytes, const QString& peer)
{
    const Decoded d = decodeMessage(bytes);
    if (!d.message) {
        refuse(peer, d.error);
        return;
    }
    const Message& m = *d.message;
    if (m.type == MessageType::Refuse && m.to != m_carrier->selfPeer())
        return; // another joiner's: it carries no number of the host's sequence
    if (m.type == MessageType::Hello && m_isHost && m.match != m_match && (m_phase == Phase::Lobby || m_phase == Phase::Playing)) {
        // On the LAN a joiner that typed another code reaches us all the same: it hears why.
        turnAway(peer, tr("That code is not this game's. Ask the host for the code"), m.match);
        return;
    }
    if (m_phase == Phase::Joining) {
        // Until its welcome a joiner is not in the match: it hears only what the host says to it.
        const bool forUs = m.match == m_match && m.seat == kHostSeat && m.to == m_carrier->selfPeer();
        if (forUs && m.type == MessageType::Welcome)
            onWelcome(m);
        else if (forUs && m.type == MessageType::Refuse)
            finish(tr("The host turned us away: %1").arg(m.reason));
        return;
    }
    if (m_phase != Phase::Lobby && m_phase != Phase::Playing)
        return;
    const QString why = m_gate.admit(m, peer, m_carrier->relayed());
    if (!why.isEmpty()) {
        refuse(peer, why);
        return;
    }
    if (m.seat != kNoSeat)
        m_heardAt[static_cast<std::size_t>(m.seat)] = m_clock();
    if (m_isHost && m.seat != kNoSeat && m.type != MessageType::Dropped)
        m_carrier->relay(peer, bytes); // on the LAN the other clients hear it through us
    dispatch(m, peer);
}

void MatchSession::dispatch(const Message& m, const QString& peer)
{
    switch (m.type) {
    case MessageType::Hello:
        if (m_isHost)
            admit(m, peer);
        break;
    case MessageType::Watch:
        if (m_isHost)
            admitWatcher(m, peer);
        break;
    case MessageType::Chat:
        if (m_chatIn[static_cast<std::size_t>(m.seat)].take(m_clock()))
            Q_EMIT chatted(m.seat, m.text);
        else
            refuse(peer, QStringLiteral("a chat line over the pace of ") + QString::number(kChatsPerSecond)
                             + QStringLiteral(" a second from seat ") + QString::number(m.seat));
        break;
    case MessageType::Welcome: takeRoster(m); break;
    case MessageType::Start:
        if (m_phase == Phase::Lobby) {
            m_phase = Phase::Playing;
            Q_EMIT started();
        }
        break;
    case MessageType::Throw: onThrow(m); break;
    case MessageType::Leave:
        if (m_isHost)
            hostLeave(m.seat);
        break;
    case MessageType::Dropped: onDropped(m, peer); break;
    case MessageType::CatchUp: onCatchUp(m); break;
    case MessageType::Desync:
        Q_EMIT desynced(m.index, m.seat);
        if (m_isHost)
            endMatch(tr("The game of seat %1 departed from the match at throw %2").arg(m.seat).arg(m.index + 1));
        break;
    case MessageType::End: finish(m.reason); break;
    case MessageType::Refuse:
    case MessageType::Heartbeat: break;
    }
}

void MatchSession::onWelcome(const Message& m)
{
    if (m_rejoinSeat != kNoSeat && m.assigned != m_rejoinSeat) {
        finish(tr("The host gave us another seat than ours"));
        return;
    }
    if (m_watching != (m.assigned == kNoSeat)) {
        finish(m_watching ? QStringLiteral("The host gave a spectator a seat") : QStringLiteral("The host gave us no seat"));
        return;
    }
    m_seat = m.assigned;
    m_gate.setOwnSeat(m_seat);
    m_seed = m.seed;
    m_settings = m.settings;
    // The host's welcome is its message number m.seq; the others' numbers come with the roster. Over
    // the broker a seat's later messages may have passed the welcome: the first may skip ahead.
    const auto host = std::find_if(m.roster.begin(), m.roster.end(), [](const SeatEntry& e) { return e.seat == kHostSeat; });
    if (host == m.roster.end()) {
        finish(tr("The host's welcome lists no host"));
        return;
    }
    m_gate.seat(kHostSeat, host->peer, m.seq);
    // The host's other seats speak through seat 0: they are no connections of their own.
    for (const SeatEntry& e : m.roster)
        if (e.seat != kHostSeat && e.seat != m_seat && e.peer != host->peer)
            m_gate.seat(e.seat, e.peer, e.seq, !m_carrier->relayed());
    m_heardAt.fill(m_clock());
    m_roster = m.roster;
    m_phase = m.started ? Phase::Playing : Phase::Lobby;
    m_catchUpDue = m.started; // a match under way: the throws so far follow (catchup)
    Q_EMIT joined(m_seat);
    Q_EMIT rosterChanged();
    if (m.started)
        Q_EMIT started();
}

void MatchSession::takeRoster(const Message& m)
{
    if (m.assigned == kNoSeat)
        return; // a spectator's: no seat changes
    if (m.assigned == m_seat) {
        finish(tr("The host gave our seat to another connection"));
        return;
    }
    const auto seated = std::find_if(m.roster.begin(), m.roster.end(), [&](const SeatEntry& e) { return e.seat == m.assigned; });
    if (seated == m.roster.end())
        return; // the decoder sees to it that the seat is listed
    // A welcome the host addressed to itself: it took the seat over, and speaks for it as seat 0.
    const bool takenByHost = m.to == m_gate.peerOf(kHostSeat);
    if (takenByHost)
        m_gate.unseat(m.assigned);
    else
        m_gate.seat(m.assigned, m.to, seated->seq, !m_carrier->relayed());
    const std::size_t s = static_cast<std::size_t>(m.assigned);
    m_heardAt[s] = m_clock();
    m_roster = m.roster;
    if (m_droppedAt[s] >= 0) {
        m_droppedAt[s] = -1;
        if (takenByHost)
            Q_EMIT takenOver(m.assigned);
        else
            Q_EMIT seatBack(m.assigned);
    }
    Q_EMIT rosterChanged();
}

void MatchSession::onDropped(const Message& m, const QString& peer)
{
    if (m.will) {
        const int s = m_gate.seatOf(peer);
        if (s == kNoSeat) {
            m_watchers.remove(peer); // a spectator, or a joiner that left before its welcome
            return;
        }
        if (s == kHostSeat)
            finish(tr("The host left the match: the broker lost its connection"));
        else if (m_isHost)
            hostDrop(s, tr("the broker lost its connection"));
        else
            markDropped(s, tr("the broker lost its connection"));
        return;
    }
    if (m.seat != kHostSeat) {
        refuse(peer, QStringLiteral("a drop announced by seat ") + QString::number(m.seat) + QStringLiteral(", not the host"));
        return;
    }
    if (m.lost == m_seat)
        finish(tr("The host lost our connection"));
    else
        markDropped(m.lost, m.reason);
}

SeatEntry* MatchSession::entry(int seat)
{
    for (SeatEntry& e : m_roster)
        if (e.seat == seat)
            return &e;
    return nullptr;
}

const SeatEntry* MatchSession::entry(int seat) const { return const_cast<MatchSession*>(this)->entry(seat); }

int MatchSession::speakerOf(int seat) const
{
    const SeatEntry* e = entry(seat);
    if (!e)
        return kNoSeat;
    int first = e->seat;
    for (const SeatEntry& x : m_roster)
        if (x.peer == e->peer)
            first = std::min(first, x.seat);
    return first;
}

void MatchSession::markDropped(int seat, const QString& why)
{
    SeatEntry* e = entry(seat);
    if (!e || !e->connected)
        return;
    m_gate.unseat(seat);
    if (m_phase == Phase::Lobby) {
        // Before the start a seat is not kept: the next joiner may take it.
        std::erase_if(m_roster, [seat](const SeatEntry& x) { return x.seat == seat; });
    } else {
        e->connected = false;
        m_droppedAt[static_cast<std::size_t>(seat)] = m_clock();
    }
    Q_EMIT seatDropped(seat, why);
    Q_EMIT rosterChanged();
}

void MatchSession::reportDesync(int index, std::uint64_t ourHash)
{
    if (m_watching)
        return; // a spectator's word counts for nothing: its own game stops, the match goes on
    Message m = make(MessageType::Desync);
    m.index = index;
    m.hash = ourHash;
    broadcast(m);
    if (m_isHost)
        endMatch(tr("Our game departed from the match at throw %1").arg(index + 1));
}

bool MatchSession::sendChat(const QString& text)
{
    const QString line = text.trimmed().left(kMaxChatLength).trimmed();
    if (m_watching || m_seat == kNoSeat || (m_phase != Phase::Lobby && m_phase != Phase::Playing) || line.isEmpty()
        || !textOfKind(line, TextKind::Plain))
        return false;
    if (!m_chatOut.take(m_clock()))
        return false;
    Message m = make(MessageType::Chat);
    m.text = line;
    if (!broadcast(m))
        return false;
    Q_EMIT chatted(m_seat, line);
    return true;
}

void MatchSession::leave()
{
    if (m_phase == Phase::Ended || m_phase == Phase::Idle)
        return;
    if (m_isHost) {
        endMatch(tr("The host left the match"));
        return;
    }
    // A joiner still waiting for its welcome has no seat to speak for: its goodbye would be refused.
    // The host learns of it as of any connection gone.
    if (m_phase != Phase::Joining && !m_watching)
        broadcast(make(MessageType::Leave));
    finish(tr("We left the match"));
}

void MatchSession::poll()
{
    const qint64 now = m_clock();
    if (m_phase == Phase::Joining) {
        if (now >= m_joinDeadline)
            finish(tr("The host did not answer within %1 s. Check the address and that the host's game is open")
                       .arg(kWelcomeWaitMs / 1000));
        return;
    }
    if (m_phase != Phase::Lobby && m_phase != Phase::Playing)
        return;
    if (now - m_sentAt >= kHeartbeatMs && !m_watching)
        broadcast(make(MessageType::Heartbeat)); // nobody waits for a spectator
    // A poll long overdue means this computer stood still (a battle loading on a busy machine): what
    // the others sent meanwhile still waits unread, so their silence is judged at the next poll.
    const bool stoodStill = m_polledAt >= 0 && now - m_polledAt > kStoodStillMs;
    m_polledAt = now;
    if (stoodStill)
        return;
    if (m_isHost)
        hostPoll(now);
    else if (now - m_heardAt[kHostSeat] > kDropAfterMs)
        finish(tr("The host stopped answering"));
}

void MatchSession::carrierFailed(const QString& why) { finish(why, true); }

void MatchSession::finish(const QString& why, bool closeAtOnce)
{
    if (m_phase == Phase::Ended)
        return;
    m_phase = Phase::Ended;
    m_endReason = why;
    m_timer.stop();
    if (closeAtOnce)
        m_carrier->close();
    else
        QTimer::singleShot(kFarewellMs, m_carrier.get(), [c = m_carrier.get()] { c->close(); });
    Q_EMIT ended(why);
}

} // namespace net
