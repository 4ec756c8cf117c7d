// The battle of a network game, linked to its match session: the same match on every computer
// (settings, players and seed from the session), each turn played where its seat sits, a remote
// seat's throw driven at the game's pace, every throw's state compared, and the faults: a seat that
// dropped out (kept for its player, then played by the host's computer), a game out of step, a
// lost host or broker. Nothing here waits on the network: signals and timers only.
#pragma once

#include "net/session.h"
#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class frmBrontix;
class frmDropout;

namespace online {

// "The match stopped: " and why, ended with one full stop. Reasons come without one, but a reason
// from elsewhere (a library's, another release's) may bring its own, and no second one is added.
QString matchStoppedText(const QString& why);

// The level a computer player takes over a dropped seat at (Regular, 1 .. 5).
constexpr int kTakeOverLevel = 3;

class MatchLink : public QObject {
    Q_OBJECT
public:
    // The session has started: the battle opens on the match's settings, players and seed. ownLevel
    // says who plays a joiner's own seat here (0 a person, 1 .. 5 the computer). A character this
    // computer does not have ends the game with a message instead.
    static void begin(std::unique_ptr<net::MatchSession> session, int ownLevel);
    // The network game now being played, or null.
    static MatchLink* current();
    // Hooks the links to the battle's listeners (once; begin does it too).
    static void serveBattles();

    net::MatchSession& session() { return *m_session; }
    // Host: the computer plays the dropped seat from now on.
    void letComputerPlay(int seat);
    // The message the match stopped with (empty while it runs).
    const QString& stopMessage() const { return m_stopMessage; }

Q_SIGNALS:
    // The match stopped before its end (out of step, host or broker lost): the message is shown, the
    // battle closed, the title back.
    void stopped(const QString& message);
    // A spectator's battle shows the match as it stands, the throws so far run at once.
    void caughtUp(int throws);

private:
    static MatchLink*& slot(); // the link of the game now played
    explicit MatchLink(std::unique_ptr<net::MatchSession> session);
    QString seatName(int seat) const; // as its player typed it
    ~MatchLink() override;
    void open(int ownLevel);
    void openBattle();
    // The battle's listeners.
    void matchStarted(frmBrontix& b);
    void throwEnded(frmBrontix& b, const model::ThrowRecord& record);
    void turnReady(frmBrontix& b);
    void matchEnded();
    void battleClosing();
    void markTurn(frmBrontix& b);
    // The session's signals (match_faults.cpp from seatDropped on).
    void throwArrived(int index, const net::Turn& turn);
    void paceDrive();
    // A spectator's battle: the throws so far, driven at once once the battle has its first turn.
    void catchUpAtOnce(frmBrontix& b);
    void seatDropped(int seat);
    void seatSettled(int seat);
    void takenOver(int seat);
    void desynced(int index, int seat);
    void ended(const QString& why);
    // Our battle went out of step at throw index.
    void outOfStep(int index, const QString& detail);
    void stop(const QString& message, bool saveLogs);
    void finishLater();

    std::unique_ptr<net::MatchSession> m_session;
    std::vector<std::size_t> m_flightEnds; // each throw's steps when its flight ended
    int m_fedIndex = -1;                   // the remote throw being driven
    std::optional<net::Turn> m_fed;
    int m_caughtUpTo = 0; // throws before this one came with a catch-up: driven without pacing
    bool m_catchUpDue = false; // a spectator's throws so far are here, waiting for the battle's turn
    bool m_atFirstTurn = false; // the battle has come to a turn
    bool m_catchingUp = false; // ... and are being driven: the listeners leave the battle alone
    platform::Timer m_pace;
    std::array<QPointer<frmDropout>, net::kMaxSeats> m_dropouts{};
    bool m_matchOver = false;
    bool m_finishing = false;
    QString m_stopMessage;
    QString m_pendingEnd; // the session ended with throws still to play here
};

} // namespace online
