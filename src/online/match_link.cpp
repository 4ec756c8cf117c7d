// The network battle's glue: the battle's listeners on one side, the match session's signals on the
// other. Our seats' throws go out as they end; a remote seat's throw is fed to the battle and driven
// a step at a time from a timer, a flight step per flight interval, so that everyone sees it fly.
#include "online/match_link.h"

#include "battle/battle_pictures.h"
#include "battle/frmBrontix.h"
#include "net/turns.h"
#include "online/frmDropout.h"
#include "shared/modMain.h"

#include <QFileInfo>

namespace online {

namespace {

constexpr int kCatchUpStepMs = 1;        // throws of a catch-up are driven as fast as the battle goes
constexpr int kStepsPerTick = 100'000;   // bound of the steps one tick runs (a throw takes far fewer)

bool hasCharacter(const QString& character)
{
    return QFileInfo::exists(battlepics::characterFile(character));
}

} // namespace

MatchLink*& MatchLink::slot()
{
    static MatchLink* link = nullptr;
    return link;
}

MatchLink* MatchLink::current() { return slot(); }

QString MatchLink::seatName(int seat) const
{
    for (const net::SeatEntry& e : m_session->roster())
        if (e.seat == seat && !e.name.isEmpty())
            return e.name;
    return tr("Player %1").arg(seat + 1);
}

void MatchLink::serveBattles()
{
    static bool served = false;
    if (served)
        return;
    served = true;
    // The listeners hand over the window the battle tells of (current() is that window).
    frmBrontix::Listeners heard;
    heard.matchStarted = [](const frmBrontix&) {
        if (MatchLink* l = current(); l && frmBrontix::current())
            l->matchStarted(*frmBrontix::current());
    };
    heard.throwEnded = [](const frmBrontix&, const model::ThrowRecord& record, bool) {
        if (MatchLink* l = current(); l && frmBrontix::current())
            l->throwEnded(*frmBrontix::current(), record);
    };
    heard.matchEnded = [](const frmBrontix&) {
        if (MatchLink* l = current())
            l->matchEnded();
    };
    heard.turnReady = [](frmBrontix& b) {
        if (MatchLink* l = current())
            l->turnReady(b);
    };
    heard.closing = [](const frmBrontix&) {
        if (MatchLink* l = current())
            l->battleClosing();
    };
    frmBrontix::addListeners(std::move(heard));
}

void MatchLink::begin(std::unique_ptr<net::MatchSession> session, int ownLevel)
{
    serveBattles();
    if (MatchLink* old = std::exchange(slot(), nullptr))
        old->deleteLater();
    auto* link = new MatchLink(std::move(session));
    slot() = link;
    link->open(ownLevel);
}

MatchLink::MatchLink(std::unique_ptr<net::MatchSession> session) : m_session(std::move(session))
{
    m_session->setParent(nullptr);
    m_pace.setHandler([this] { paceDrive(); });
    net::MatchSession* s = m_session.get();
    connect(s, &net::MatchSession::throwArrived, this, &MatchLink::throwArrived);
    connect(s, &net::MatchSession::caughtUp, this, [this](int throws) {
        if (m_session->watching()) {
            m_catchUpDue = true;
            // The battle waits at its first turn already, or the catch-up runs when it gets there.
            if (frmBrontix* b = frmBrontix::current(); b && m_atFirstTurn && !m_finishing && !b->isDriven())
                catchUpAtOnce(*b);
            return;
        }
        m_caughtUpTo = static_cast<int>(m_session->turns().size()) + throws;
        // A turn of ours that came up while the throws so far were on their way is ours to play now
        // (the throws themselves follow from deliver, each marking its turn as it is fed).
        if (frmBrontix* b = frmBrontix::current(); b && !m_finishing && !b->isDriven())
            markTurn(*b);
    });
    connect(s, &net::MatchSession::seatDropped, this, [this](int seat, const QString&) { seatDropped(seat); });
    connect(s, &net::MatchSession::seatBack, this, &MatchLink::seatSettled);
    connect(s, &net::MatchSession::takenOver, this, &MatchLink::takenOver);
    connect(s, &net::MatchSession::desynced, this, &MatchLink::desynced);
    connect(s, &net::MatchSession::ended, this, &MatchLink::ended);
}

MatchLink::~MatchLink()
{
    for (QPointer<frmDropout>& w : m_dropouts)
        if (w)
            w->unload();
    if (slot() == this)
        slot() = nullptr;
}

void MatchLink::open(int ownLevel)
{
    const net::MatchSession& s = *m_session;
    modMain::ApplySettings(s.settings());
    for (const net::SeatEntry& e : s.roster()) {
        const auto k = static_cast<std::size_t>(e.seat);
        modMain::strPlayerName[k] = e.name;
        modMain::strPlayerCharacter[k] = e.character;
    }
    // The host's seats are as its player screen left them; a joiner plays only its own.
    if (!s.isHost())
        for (int k = 0; k < s.seats(); ++k)
            modMain::intPlayerLevel[static_cast<std::size_t>(k)] =
                static_cast<std::int16_t>(k == s.seat() ? ownLevel : modMain::kRemotePlayer);
    for (const net::SeatEntry& e : s.roster()) {
        if (!hasCharacter(e.character)) {
            stop(tr("This computer does not have %1's character, %2: the match cannot be played here.")
                     .arg(e.name, e.character),
                 false);
            return;
        }
    }
    // A spectator whose throws so far came before this link heard of them runs them at its first turn.
    m_catchUpDue = s.watching() && !s.catchingUp() && !s.turns().empty();
    // A seat back in a match under way needs every throw so far, which its battle replays as they
    // come; it opens at once all the same, for the window that joined has closed, and a program
    // with no window open ends.
    openBattle();
}

void MatchLink::openBattle()
{
    // Every computer from the host's seed, in the program's first wind (a still match would otherwise
    // begin in the wind the last match on each computer ended in).
    frmBrontix::playNextMatchFrom(m_session->seed(), 0);
    if (frmBrontix* b = frmBrontix::get())
        b->show();
}

void MatchLink::markTurn(frmBrontix& b)
{
    // A rejoiner's own earlier throws come with the catch-up: they are driven like any remote one.
    const int index = static_cast<int>(b.matchRecord().throws.size());
    b.setRemoteTurn(!m_session->owns(b.intPlayer) || m_session->throwWaiting(index, b.intPlayer) || index < m_caughtUpTo
                    || m_session->catchingUp());
}

void MatchLink::matchStarted(frmBrontix& b)
{
    m_flightEnds.clear();
    markTurn(b);
}

void MatchLink::turnReady(frmBrontix& b)
{
    if (m_finishing || m_catchingUp)
        return;
    m_atFirstTurn = true;
    if (m_catchUpDue) {
        catchUpAtOnce(b);
        return;
    }
    markTurn(b);
    m_session->expectThrow(static_cast<int>(b.matchRecord().throws.size()), b.intPlayer); // may feed it at once
    if (!m_pendingEnd.isEmpty() && !m_fed)
        stop(matchStoppedText(m_pendingEnd), false); // no more throws come
}

void MatchLink::matchEnded()
{
    if (m_catchingUp)
        return; // told once the catch-up is through
    m_matchOver = true;
    if (!m_pendingEnd.isEmpty())
        finishLater(); // the session ended while its last throw played here: the match is whole
}

void MatchLink::throwEnded(frmBrontix& b, const model::ThrowRecord& record)
{
    if (m_finishing || m_catchingUp)
        return;
    const int index = static_cast<int>(b.matchRecord().throws.size()) - 1;
    m_flightEnds.push_back(record.steps.size());
    if (m_fed && index == m_fedIndex) {
        if (record.hash != m_fed->record.hash) {
            outOfStep(index, tr("the state after it differs"));
            return;
        }
        m_fed.reset();
        m_fedIndex = -1;
    } else if (m_session->owns(record.player)) {
        // Our throw, with what its player did since the last flight ended.
        const std::vector<net::Turn> turns = net::splitRecord(b.matchRecord(), m_flightEnds);
        m_session->sendThrow(turns.back());
    }
    markTurn(b);
}

void MatchLink::throwArrived(int index, const net::Turn& turn)
{
    frmBrontix* b = frmBrontix::current();
    if (!b || m_finishing)
        return;
    b->setRemoteTurn(true);
    if (!b->driveRemoteTurn(turn.before, turn.record)) {
        outOfStep(index, tr("it came while another throw was under way"));
        return;
    }
    m_fed = turn;
    m_fedIndex = index;
    m_pace.setInterval(index < m_caughtUpTo ? kCatchUpStepMs : b->tmrMain.interval());
    m_pace.setEnabled(true);
}

void MatchLink::catchUpAtOnce(frmBrontix& b)
{
    m_catchUpDue = false;
    const std::vector<net::Turn>& all = m_session->turns();
    const std::size_t from = b.matchRecord().throws.size();
    std::vector<frmBrontix::FedTurn> turns;
    for (std::size_t i = from; i < all.size(); ++i)
        turns.push_back({all[i].before, all[i].record});
    m_catchingUp = true;
    const int done = b.catchUp(std::move(turns));
    m_catchingUp = false;
    if (m_finishing || frmBrontix::current() != &b)
        return;
    if (from + static_cast<std::size_t>(done) < all.size()) {
        outOfStep(static_cast<int>(from) + done, b.driveFault().isEmpty() ? QStringLiteral("the state after it differs") : b.driveFault());
        return;
    }
    Q_EMIT caughtUp(done);
    if (b.blnMatchOver)
        matchEnded();
    else
        turnReady(b); // the live throws from here on, at the game's pace
}

void MatchLink::paceDrive()
{
    frmBrontix* b = frmBrontix::current();
    if (!b || m_finishing || !b->isDriven()) {
        m_pace.setEnabled(false);
        return;
    }
    if (b->inStepPause())
        return; // an impact's animation is playing: its own steps run inside it
    const bool paced = m_fedIndex >= m_caughtUpTo;
    const int index = m_fedIndex;
    for (int n = 0; n < kStepsPerTick; ++n) {
        const frmBrontix::Drive d = b->driveStep();
        if (d == frmBrontix::Drive::Failed) {
            outOfStep(index, b->driveFault());
            return;
        }
        if (d == frmBrontix::Drive::Finished || d == frmBrontix::Drive::ThrowEnded || m_finishing)
            return; // the next tick goes on with a turn fed meanwhile, or finds nothing and stops
        if (paced && b->lastDriveFlew())
            return;
    }
}

} // namespace online
