// A match played over a carrier: who sits where, the throws so far in order, heartbeats and drops,
// rejoins with the throws so far, and the end. The host (seat 0, and every other seat its computer
// plays) admits joiners, announces drops and ends the match; a joiner's connection owns the one seat
// it was given, the host's owns seat 0, the seats played at the host's computer and every seat it
// took over, and all that a connection sends goes under its first seat's number and sequence; every seat checks each message (decodeMessage, then the Gate) before using
// it, and takes a throw only when its own battle says whose turn it is (expectThrow).
//
// How a battle plays over it: every seat builds the same rounds from seed() and settings(). When
// the battle's turn is ready (frmBrontix::Listeners::turnReady) it calls expectThrow(number of the
// throw, intPlayer). If that seat is ours, the player throws and the battle's throwEnded hands the
// record to sendThrow (with the keys of the turn before it as the Turn's before); otherwise
// throwArrived brings the remote seat's Turn, which the battle drives (net::joinTurns makes a
// record of the turns so far), then compares stateHash() with the turn's hash and calls
// reportDesync if they differ.
#pragma once

#include "net/carrier.h"
#include "net/gate.h"
#include "net/invite.h"
#include "net/messages.h"
#include "net/rate_limit.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace net {

class MatchSession : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Idle,    // before host() or join()
        Joining, // the hello went out; waiting for the welcome
        Lobby,   // seated; the host has not started yet
        Playing, // the match runs
        Ended,   // over: endReason() says why
    };
    struct Player {
        QString name;
        QString character;
    };
    // Milliseconds of a monotonic wall clock. Liveness runs on wall time even when a battle runs on
    // the virtual clock, which could otherwise jump past every peer's heartbeats at once.
    using Clock = std::function<qint64()>;

    explicit MatchSession(std::unique_ptr<Carrier> carrier, QObject* parent = nullptr);
    ~MatchSession() override;

    // Tests: the clock that heartbeats and drops read, and no timer: poll() runs when called.
    void useClock(Clock clock);

    // Seat 0 of a new match whose rounds come from seed. Opens the carrier.
    void host(const InviteCode& code, const Player& me, const modMain::MatchSettings& settings, std::uint64_t seed);
    // The same with every seat played at the host's computer (ours holds seat 0); joiners take the
    // others in order.
    void host(const InviteCode& code, const std::map<int, Player>& ours, const modMain::MatchSettings& settings,
              std::uint64_t seed);
    // Asks the host for a seat. Opens the carrier.
    void join(const InviteCode& code, const Player& me);
    // Comes back to a seat lost less than kRejoinWindowMs ago, with the turns already held; the
    // host answers with the rest (caughtUp).
    void rejoin(const InviteCode& code, const Player& me, int seat, std::vector<Turn> held);
    // Asks the host to let us watch: no seat, nothing we send counts in the match, and nobody waits
    // for us. A match under way comes with its throws so far (caughtUp), already among turns().
    void watch(const InviteCode& code, const Player& me);

    // Host, in the lobby with every seat taken: the match begins for every seat. False otherwise.
    bool start();
    // The battle's turn: throw number index is seat's to make. Delivers that throw if it is here.
    void expectThrow(int index, int seat);
    // Our seat's throw, once the battle said it is ours. False when it is not our turn; false, and
    // the session ends with the reason, when the throw is too long to send.
    bool sendThrow(const Turn& turn);
    // Our battle's state after throw index differs from the thrower's: every seat hears of it and
    // the host ends the match.
    void reportDesync(int index, std::uint64_t ourHash);
    // Host: a dropped seat becomes the host's own (its computer plays it from now on); every seat
    // hears of it (takenOver). False when the seat is not one waiting for its player.
    bool takeOver(int seat);
    // A line of the lobby's chat to every seat and spectator (trimmed, at most kMaxChatLength
    // characters): false, and nothing sent, for a spectator, an empty or unprintable line, or one
    // over our own pace (kChatsPerSecond). chatted tells of it here too.
    bool sendChat(const QString& text);
    // A goodbye. The host's ends the match for everyone.
    void leave();
    // Host: ends the match for everyone with the reason.
    void endMatch(const QString& reason);
    // Heartbeats, drops and waits that have run out, at the clock's time (the session's own timer
    // calls it four times a second).
    void poll();

    Phase phase() const { return m_phase; }
    bool isHost() const { return m_isHost; }
    // We watch the match (watch()): seat() is kNoSeat and owns() nothing.
    bool watching() const { return m_watching; }
    // Host: the spectators welcomed and still connected (as far as the carrier can tell).
    int watchers() const { return static_cast<int>(m_watchers.size()); }
    int seat() const { return m_seat; }
    // The seat whose number a seat's messages go under: its connection's first seat (kNoSeat when
    // nobody has it).
    int speakerOf(int seat) const;
    // The seat is played at this computer.
    bool owns(int seat) const { return seat != kNoSeat && speakerOf(seat) == m_seat; }
    // Throw number index is here already for seat, from the connection that plays it, waiting for
    // the battle to reach it (a catch-up's). Throws of that number from anyone else do not count:
    // an early or forged one is refused when the turn comes and must never hold it.
    bool throwWaiting(int index, int seat) const;
    // Seated in a match under way, the throws so far not all here yet (caughtUp follows).
    bool catchingUp() const { return m_catchUpDue && m_phase == Phase::Playing; }
    QString matchId() const { return m_match; }
    std::uint64_t seed() const { return m_seed; }
    const modMain::MatchSettings& settings() const { return m_settings; }
    int seats() const { return 2 * m_settings.intGameType; }
    // Taken seats, in seat order; a dropped seat waiting for its player has connected false.
    const std::vector<SeatEntry>& roster() const { return m_roster; }
    // The throws taken, in order (ours and those delivered by throwArrived).
    const std::vector<Turn>& turns() const { return m_turns; }
    QString endReason() const { return m_endReason; }
    Carrier& carrier() { return *m_carrier; }
    // Milliseconds since the seat was last heard from (0 for our own seat).
    qint64 silentFor(int seat) const;
    // Milliseconds a dropped seat is still kept for its player (0 for a seat that is not waiting).
    qint64 keptFor(int seat) const;

Q_SIGNALS:
    void joined(int seat);
    void rosterChanged();
    void started();
    void throwArrived(int index, const net::Turn& turn);
    // A rejoiner: the throws so far are here (they arrive through throwArrived); a spectator: they
    // are the last `throws` of turns(), taken at once.
    void caughtUp(int throws);
    void seatDropped(int seat, const QString& why);
    void seatBack(int seat);
    void takenOver(int seat); // the host's computer plays the dropped seat from now on
    void desynced(int index, int seat);
    void refused(const QString& why); // a message was dropped (and logged in one line)
    void chatted(int seat, const QString& text); // a line of the chat, ours included: plain text
    void ended(const QString& why);

private:
    // session.cpp: common to every seat; session_turns.cpp: the throws
    void begin(const InviteCode& code, const Player& me);
    void received(const QByteArray& bytes, const QString& peer);
    void dispatch(const Message& m, const QString& peer);
    void refuse(const QString& peer, const QString& why);
    Message make(MessageType type) const;
    // Numbers the message and sends it to everyone; false if it is too long to go.
    bool broadcast(Message m);
    void finish(const QString& why, bool closeAtOnce = false);
    void onWelcome(const Message& m);
    void takeRoster(const Message& m);
    void onThrow(const Message& m);
    void deliver();
    void onCatchUp(const Message& m);
    void onDropped(const Message& m, const QString& peer);
    void markDropped(int seat, const QString& why);
    const SeatEntry* entry(int seat) const;
    void carrierFailed(const QString& why);
    SeatEntry* entry(int seat);
    // session_host.cpp: the host's part
    void admit(const Message& hello, const QString& peer);
    void admitWatcher(const Message& watch, const QString& peer);
    // A joiner's or spectator's knock speaks our protocol; if not, it is turned away and told why.
    bool speaksOurs(const Message& knock, const QString& peer);
    // The refusal goes to the joiner alone where the carrier can, under the match its hello named.
    void turnAway(const QString& peer, const QString& why, const QString& helloMatch = {});
    void welcome(int seat, const QString& peer);
    void sendCatchUp(const QString& peer, int from);
    void hostDrop(int seat, const QString& why);
    void hostLeave(int seat);
    void hostPoll(qint64 now);
    void peerGone(const QString& peer, const QString& why);

    std::unique_ptr<Carrier> m_carrier;
    Gate m_gate;
    Clock m_clock;
    QTimer m_timer;
    bool m_manualClock = false;
    Phase m_phase = Phase::Idle;
    bool m_isHost = false;
    QString m_match;
    Player m_me;
    int m_seat = kNoSeat;
    qint64 m_nextSeq = 1;
    std::uint64_t m_seed = 0;
    modMain::MatchSettings m_settings;
    std::vector<SeatEntry> m_roster;
    std::vector<Turn> m_turns;
    struct Waiting {
        int seat = kNoSeat;
        Turn turn;
    };
    // Throws here before the battle said whose turn they are, by number, at most one a connection
    // for each number, in the order they came.
    std::map<int, std::vector<Waiting>> m_waiting;
    int m_turnIndex = -1;             // the throw the battle waits for, and whose it is
    int m_turnSeat = kNoSeat;
    std::array<qint64, kMaxSeats> m_heardAt{};
    std::array<qint64, kMaxSeats> m_droppedAt{};
    qint64 m_sentAt = 0;
    qint64 m_polledAt = -1; // the clock at the last poll
    qint64 m_joinDeadline = 0;
    int m_rejoinSeat = kNoSeat; // a rejoiner until its catch-up is complete
    bool m_watching = false;
    bool m_catchUpDue = false;  // seated (or watching) in a match under way: its throws so far follow
    QSet<QString> m_watchers;   // host: the spectators' peers
    RateLimit m_watchWelcomes{kWatchersPerSecond, 2 * kWatchersPerSecond};
    RateLimit m_chatOut{kChatsPerSecond, kChatBurst};
    std::array<RateLimit, kMaxSeats> m_chatIn{RateLimit{kChatsPerSecond, kChatBurst}, RateLimit{kChatsPerSecond, kChatBurst},
                                              RateLimit{kChatsPerSecond, kChatBurst}, RateLimit{kChatsPerSecond, kChatBurst}};
    std::vector<Turn> m_catchUp; // pieces of the catch-up gathered so far
    QString m_endReason;
    // A flood of bad messages costs a few refusals and log lines a second, not one each.
    RateLimit m_refusals{kRefusalsPerSecond, 2 * kRefusalsPerSecond};
    RateLimit m_logLines{kLogLinesPerSecond, 2 * kLogLinesPerSecond};
};

} // namespace net
