// The step tape: files each step under the pause that ran it, and hands fed steps back pause by pause.
#include "battle/model/step_tape.h"

#include <utility>

namespace model {

// Steps are kept in order in the list of the throw they follow, or in the prelude before the first
// throw, each with the number of its innermost pause. While recording or feeding, log appends to
// that list; while driving or feeding, take reads one back, but only for the pause whose number
// matches. Replay therefore depends on pauses being entered in the recorded order, counted afresh
// from each beginThrow.
bool isTypedNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxTypedDigits)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void StepTape::startRecording(std::uint64_t seed, double startWind)
{
    *this = StepTape{};
    m_record.seed = seed;
    m_record.startWind = startWind;
}

void StepTape::startDriving(MatchRecord record)
{
    *this = StepTape{};
    m_record = std::move(record);
    m_driving = true;
}

void StepTape::startFeeding(std::vector<Step> before, ThrowRecord turn)
{
    if (m_driving)
        return;
    m_feeding = true;
    m_fedThrown = false;
    m_halted = false;
    m_feedBefore = std::move(before);
    m_feed = std::move(turn);
    m_fedStep = 0;
}

void StepTape::stopFeeding()
{
    m_feeding = false;
    m_feedBefore.clear();
    m_feed = {};
}

void StepTape::beginThrow(std::int16_t player, const Throw& command)
{
    // Only the counter restarts: a pause still open keeps its old number on the stack.
    m_pauseCount = 0;
    m_throwOpen = true;
    if (m_feeding) {
        m_fedThrown = true;
        m_fedStep = 0;
    }
    if (m_driving) {
        ++m_fedThrow;
        m_fedStep = 0;
        return;
    }
    ThrowRecord t;
    t.player = player;
    t.command = command;
    m_record.throws.push_back(std::move(t));
}

void StepTape::endThrow(std::uint64_t hash)
{
    m_throwOpen = false;
    // While driving, the record's own hash is left as it was.
    if (m_driving || m_record.throws.empty())
        return;
    m_record.throws.back().ended = true;
    m_record.throws.back().hash = hash;
}

std::uint32_t StepTape::enterPause()
{
    // Numbers are not reused within a throw: enter, enter, leave, enter gives 1, 2, then 3 nested
    // in 1.
    m_pauses.push_back(++m_pauseCount);
    return m_pauseCount;
}

void StepTape::leavePause()
{
    if (!m_pauses.empty())
        m_pauses.pop_back();
}

void StepTape::log(Step step)
{
    if (m_driving)
        return;
    step.within = m_pauses.empty() ? 0 : m_pauses.back();
    (m_record.throws.empty() ? m_record.prelude : m_record.throws.back().steps).push_back(step);
}

const std::vector<Step>& StepTape::fedSteps() const
{
    if (m_feeding)
        return m_fedThrown ? m_feed.steps : m_feedBefore;
    return m_fedThrow < 0 ? m_record.prelude : m_record.throws[static_cast<std::size_t>(m_fedThrow)].steps;
}

std::optional<Step> StepTape::take(std::uint32_t within)
{
    // stepsUsedUp must come before the indexing below, since m_fedThrow may already be past the
    // last throw.
    if ((!m_driving && !m_feeding) || m_halted || stepsUsedUp())
        return std::nullopt;
    const Step& next = fedSteps()[m_fedStep];
    // On a mismatch the position stays put, so the step waits for its own pause.
    if (next.within != within)
        return std::nullopt;
    ++m_fedStep;
    return next;
}

bool StepTape::stepsUsedUp() const
{
    if (m_feeding)
        return m_fedStep >= fedSteps().size();
    // The signed cast matters: compared as unsigned, the prelude's -1 would exceed any size and
    // its steps would seem used up.
    if (m_fedThrow >= static_cast<int>(m_record.throws.size()))
        return true;
    return m_fedStep >= fedSteps().size();
}

void StepTape::halt()
{
    if (m_driving || m_feeding)
        m_halted = true;
}

const ThrowRecord* StepTape::fedThrow() const
{
    if (m_feeding)
        return m_fedThrown ? &m_feed : nullptr;
    if (m_fedThrow < 0 || m_fedThrow >= static_cast<int>(m_record.throws.size()))
        return nullptr;
    return &m_record.throws[static_cast<std::size_t>(m_fedThrow)];
}

const ThrowRecord* StepTape::nextFedThrow() const
{
    if (m_feeding)
        return m_fedThrown ? nullptr : &m_feed;
    // In the prelude, -1 + 1 gives 0, the first throw.
    const std::size_t next = static_cast<std::size_t>(m_fedThrow + 1);
    return next < m_record.throws.size() ? &m_record.throws[next] : nullptr;
}

} // namespace model
