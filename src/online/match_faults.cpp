// The network battle's faults: a seat dropped out (its window, the host's computer playing on for
// it), a game out of step (both records kept), the session's end while the match runs, and the way
// a link stops: the message shown over the title once the battle has closed.
#include "online/match_link.h"

#include "battle/frmBrontix.h"
#include "online/frmDropout.h"
#include "online/lobby.h"
#include "online/out_of_step.h"
#include "platform/system.h"
#include "players/computer_seats.h"
#include "shared/modMain.h"

#include <QCoreApplication>
#include <QTimer>

namespace online {

namespace {

constexpr int kFarewellMs = 1000; // a last message's time to go out before the session goes

std::function<QWidget*()>& titleScreen()
{
    static std::function<QWidget*()> showTitle;
    return showTitle;
}

} // namespace

void setTitleScreen(std::function<QWidget*()> showTitle) { titleScreen() = std::move(showTitle); }

QString matchStoppedText(const QString& why)
{
    QString text = QCoreApplication::translate("online::MatchLink", "The match stopped: %1").arg(why.trimmed());
    if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) && !text.endsWith(QLatin1Char('?')))
        text += QLatin1Char('.');
    return text;
}

void MatchLink::letComputerPlay(int seat)
{
    if (m_session->isHost())
        m_session->takeOver(seat); // takenOver follows
}

void MatchLink::seatDropped(int seat)
{
    frmBrontix* b = frmBrontix::current();
    if (!b || m_finishing || seat < 0 || seat >= net::kMaxSeats)
        return;
    QPointer<frmDropout>& w = m_dropouts[static_cast<std::size_t>(seat)];
    if (w)
        return;
    std::function<void()> takeOver;
    if (m_session->isHost())
        takeOver = [this, seat] { letComputerPlay(seat); };
    w = new frmDropout(seatName(seat), [this, seat] { return m_session->keptFor(seat); }, std::move(takeOver));
    platform::centreClientOnWindow(w, b);
    platform::showOwned(w, b);
}

void MatchLink::seatSettled(int seat)
{
    if (seat < 0 || seat >= net::kMaxSeats)
        return;
    if (QPointer<frmDropout>& w = m_dropouts[static_cast<std::size_t>(seat)])
        w->unload();
}

void MatchLink::takenOver(int seat)
{
    seatSettled(seat);
    frmBrontix* b = frmBrontix::current();
    if (!b || m_finishing)
        return;
    modMain::intPlayerLevel[static_cast<std::size_t>(seat)] =
        static_cast<std::int16_t>(m_session->isHost() ? kTakeOverLevel : modMain::kRemotePlayer);
    if (!m_session->isHost())
        return;
    if (b->intPlayer == seat && !b->isDriven()) {
        markTurn(*b); // the seat is ours now: its waiting turn is played here
    }
    players::seatComputerNow(*b, seat, kTakeOverLevel);
}

void MatchLink::desynced(int index, int seat)
{
    stop(tr("%1's game went out of step at throw %2: the match stopped.").arg(seatName(seat)).arg(index + 1),
         true);
}

void MatchLink::outOfStep(int index, const QString& detail)
{
    if (m_finishing)
        return;
    frmBrontix* b = frmBrontix::current();
    const int thrower = m_fed ? m_fed->record.player : b ? b->intPlayer : net::kNoSeat;
    const QString message = tr("This computer's game went out of step with %1's at throw %2 (%3): the match stopped.")
                                .arg(seatName(thrower))
                                .arg(index + 1)
                                .arg(detail);
    m_stopMessage = message; // the session's end that follows is this one
    m_session->reportDesync(index, b ? b->stateHash() : 0);
    stop(message, true);
}

void MatchLink::ended(const QString& why)
{
    if (m_finishing || !m_stopMessage.isEmpty())
        return;
    if (m_matchOver) {
        finishLater(); // the match was played out: its end needs no word
        return;
    }
    // The throws that came before the end play out first: the host may leave as soon as its match
    // is over, while ours still shows the last throw in the air.
    const frmBrontix* b = frmBrontix::current();
    if (b && (m_fed || m_session->throwWaiting(static_cast<int>(b->matchRecord().throws.size()), b->intPlayer))) {
        m_pendingEnd = why;
        return;
    }
    stop(matchStoppedText(why), false);
}

void MatchLink::stop(const QString& message, bool saveLogs)
{
    if (m_finishing)
        return;
    m_pace.setEnabled(false);
    QString text = message;
    if (frmBrontix* b = frmBrontix::current(); b && saveLogs) {
        const QString folder = saveOutOfStepLogs(*b, *m_session);
        text += folder.isEmpty() ? tr(" Its records could not be saved.")
                                 : tr(" Both games' records are saved as replays in %1.").arg(folder);
    }
    m_stopMessage = text;
    finishLater();
    m_session->leave();
    Q_EMIT stopped(text);
    // From the top of the event loop: the battle may be deep in one of its own handlers now.
    QTimer::singleShot(0, [text] {
        modMain::blnInGame = false; // so that closing the battle does not end the program
        if (frmBrontix* b = frmBrontix::current())
            b->unload();
        QWidget* title = titleScreen() ? titleScreen()() : nullptr;
        platform::messageBox(title, text, QStringLiteral("Brontix 2"));
    });
}

void MatchLink::battleClosing()
{
    if (m_finishing)
        return;
    m_pace.setEnabled(false);
    finishLater();
    m_session->leave();
}

void MatchLink::finishLater()
{
    m_finishing = true;
    if (slot() == this)
        slot() = nullptr;
    for (QPointer<frmDropout>& w : m_dropouts)
        if (w)
            w->unload();
    QTimer::singleShot(kFarewellMs, this, [this] { deleteLater(); });
}

} // namespace online
