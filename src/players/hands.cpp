// The hands' one timer: it polls the decision while thinking, then fires once per key.
#include "players/hands.h"

namespace players {

Hands::Hands(TurnControls& controls, Pace pace) : m_controls(controls), m_pace(pace)
{
    m_timer.setHandler([this] { tick(); });
}

Hands::~Hands() { cancel(); }

void Hands::start(std::unique_ptr<PendingDecision> thinking)
{
    cancel();
    ++m_turn;
    m_thinking = std::move(thinking);
    m_startedAt = platform::tickCount();
    m_phase = m_thinking ? Phase::Thinking : Phase::Idle;
    if (m_phase == Phase::Idle)
        return;
    m_timer.setInterval(m_pace.pollMs);
    if (!m_paused)
        m_timer.setEnabled(true);
}

void Hands::cancel()
{
    ++m_turn;
    stopTimer();
    if (m_thinking) {
        m_thinking->cancel();
        m_thinking.reset();
    }
    m_decision.reset();
    m_keys.clear();
    m_nextKey = 0;
    m_hurried = false;
    m_phase = Phase::Idle;
}

void Hands::pause()
{
    m_paused = true;
    stopTimer();
}

void Hands::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    if (m_phase == Phase::Thinking || m_phase == Phase::Typing)
        m_timer.setEnabled(true);
}

void Hands::stopTimer() { m_timer.setEnabled(false); }

void Hands::tick()
{
    if (m_phase == Phase::Thinking) {
        const std::int64_t elapsed = platform::tickCount() - m_startedAt;
        if (elapsed >= m_pace.thinkAtMostMs && !m_hurried) {
            m_hurried = true;
            m_thinking->hurry();
        }
        if (elapsed < m_pace.thinkAtLeastMs)
            return;
        // The virtual clock runs ahead of the worker's real time (it jumps while the program only
        // waits): there the decision is awaited (once hurried, the best found so far), so that it
        // never depends on how much real time the worker had between two looks.
        const bool virtualClock = platform::clockMode() == platform::ClockMode::Virtual;
        const std::optional<Decision> d = virtualClock ? m_thinking->wait() : m_thinking->poll();
        if (!d)
            return;
        takeDecision(*d);
        m_timer.setInterval(m_pace.keyMs);
    }
    if (m_phase != Phase::Typing || m_nextKey >= m_keys.size())
        return;
    pressKey(m_keys[m_nextKey++]);
}

void Hands::takeDecision(const Decision& d)
{
    m_decision = d;
    m_thinking.reset();
    m_keys.clear();
    m_nextKey = 0;
    if (d.command.weapon != model::Weapon::Banana)
        m_keys.push_back({KeyKind::Type, {}});
    for (qsizetype i = 1; i <= d.command.angle.size(); ++i)
        m_keys.push_back({KeyKind::Angle, d.command.angle.left(i)});
    for (qsizetype i = 1; i <= d.command.velocity.size(); ++i)
        m_keys.push_back({KeyKind::Velocity, d.command.velocity.left(i)});
    m_keys.push_back({KeyKind::Throw, {}});
    m_phase = Phase::Typing;
}

// A control's call may end the turn (the battle closes in it and cancels the hands): the turn's
// count tells, and nothing of the old turn goes on.
void Hands::pressKey(Key key)
{
    const std::uint64_t turn = m_turn;
    const model::Throw command = m_decision->command;
    switch (key.kind) {
    case KeyKind::Type: m_controls.chooseType(command.weapon); break;
    case KeyKind::Angle: m_controls.typeAngle(key.text); break;
    case KeyKind::Velocity: m_controls.typeVelocity(key.text); break;
    case KeyKind::Throw: {
        stopTimer();
        const bool taken = m_controls.pressThrow(command);
        if (turn == m_turn)
            m_phase = taken ? Phase::Thrown : Phase::Refused;
        return;
    }
    }
}

} // namespace players
