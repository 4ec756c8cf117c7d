// The headless battle: its pacer is a clock of its own that jumps from one due step to the next, and
// its view shows nothing.
#include "battle/model/headless.h"

#include <algorithm>
#include <limits>

namespace model {

namespace {
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
} // namespace

HeadlessBattle::HeadlessBattle()
{
    battle.setPacer(this);
    battle.setView(this);
}

HeadlessBattle::Outcome HeadlessBattle::drive(const Lineup& lineup, const Cast& cast, MatchRecord record)
{
    m_outcome = {};
    Start start;
    start.drive = std::move(record);
    battle.begin(lineup, cast, std::move(start));
    m_roundsWon = 0;
    battle.buildRound();
    for (;;) {
        const Battle::Drive d = battle.driveStep();
        if (d == Battle::Drive::ThrowEnded)
            noteThrowEnd();
        if (d == Battle::Drive::Finished || d == Battle::Drive::Failed) {
            m_outcome.end = d;
            return m_outcome;
        }
    }
}

void HeadlessBattle::noteThrowEnd()
{
    ++m_outcome.throws;
    const int won = battle.match.intRoundsWon[0] + battle.match.intRoundsWon[1];
    if (won != m_roundsWon)
        m_outcome.roundEnds.push_back(m_outcome.throws);
    m_roundsWon = won;
}

HeadlessBattle::Outcome HeadlessBattle::play(const Lineup& lineup, const Cast& cast, Start start,
                                             const Player& throwFor, int maxThrows)
{
    m_outcome = {};
    battle.begin(lineup, cast, std::move(start));
    m_roundsWon = 0;
    battle.buildRound();
    while (!battle.stopped() && !battle.match.blnMatchOver && m_outcome.throws < maxThrows) {
        if (!battle.throwNow(throwFor(battle)))
            break; // a player who cannot throw ends the match here
        runTimersUntil(kNever);
    }
    return m_outcome;
}

void HeadlessBattle::throwEnded(const ThrowRecord& record, bool roundEnded)
{
    (void)record, (void)roundEnded; // the rounds won tell it, as for a driven record
    noteThrowEnd();
}

// The battle's waits and pumps let the flight timers run meanwhile, as the window's event loop does.
// "More than ms": the wait ends on the first millisecond after it.
bool HeadlessBattle::wait(std::int32_t ms)
{
    runTimersUntil(m_now + ms + 1);
    return true;
}

bool HeadlessBattle::pump()
{
    runTimersUntil(m_now);
    return true;
}

void HeadlessBattle::shown(Battle::Shown what)
{
    if (what != Battle::Shown::Timers)
        return;
    // A timer started now first falls due one interval later.
    if (m_flightTimed != battle.flightTicking()) {
        m_flightTimed = battle.flightTicking();
        m_nextFlight = m_now + flightStepMs;
    }
    if (m_collisionTimed != battle.collisionTicking()) {
        m_collisionTimed = battle.collisionTicking();
        m_nextCollision = m_now + collisionTestMs;
    }
}

// Runs every step that falls due up to `until`, the earliest first (the flight timer's first when
// both are due together); kNever: until the flight timers have stopped. A timer whose step is under
// way (a wait inside it) does not run again until that step returns.
void HeadlessBattle::runTimersUntil(std::int64_t until)
{
    while (!battle.stopped()) {
        const bool flight = m_flightTimed && !battle.isDriven() && m_flightDepth == 0;
        const bool collision = m_collisionTimed && !battle.isDriven() && !battle.inCollision();
        const std::int64_t next = std::min(flight ? m_nextFlight : kNever, collision ? m_nextCollision : kNever);
        if (next == kNever || next > until)
            break;
        m_now = std::max(m_now, next);
        if (flight && m_nextFlight == next) {
            m_nextFlight = next + flightStepMs;
            ++m_flightDepth;
            battle.step({StepKind::Flight});
            --m_flightDepth;
        } else {
            m_nextCollision = next + collisionTestMs;
            battle.step({StepKind::Collision});
        }
    }
    if (until != kNever)
        m_now = std::max(m_now, until);
}

} // namespace model
