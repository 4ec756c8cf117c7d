// The window's side of the match's inputs: where the next battle's record comes from (a seed of its
// own, a network match's, or a record to drive), the listeners told of each match, and the throw a
// person makes while the battle is still busy, which waits until it is free.
#include "battle/frmBrontix.h"

#include "platform/system.h"
#include "shared/modMain.h"

#include <utility>
#include <vector>

namespace {

std::optional<model::MatchRecord>& nextDrive()
{
    static std::optional<model::MatchRecord> record;
    return record;
}

// The seed a network match's next battle plays with, the same on every computer of the match.
struct MatchStart {
    std::uint64_t seed;
    double wind;
};

std::optional<MatchStart>& nextStart()
{
    static std::optional<MatchStart> start;
    return start;
}

} // namespace

void frmBrontix::addListeners(Listeners listeners) { listenerSets().push_back(std::move(listeners)); }
void frmBrontix::clearListeners() { listenerSets().clear(); }

std::vector<frmBrontix::Listeners>& frmBrontix::listenerSets()
{
    static std::vector<Listeners> sets;
    return sets;
}

void frmBrontix::driveNextMatch(model::MatchRecord record) { nextDrive() = std::move(record); }
void frmBrontix::playNextMatchFrom(std::uint64_t seed, double startWind) { nextStart() = MatchStart{seed, startWind}; }

model::Start frmBrontix::start()
{
    model::Start s;
    s.startWind = modMain::dblWindKept; // what a battle without wind extremity keeps
    if (std::optional<model::MatchRecord>& drive = nextDrive()) {
        s.drive = std::move(*drive);
        drive.reset();
        return s;
    }
    s.seed = platform::clockSeed();
    if (const std::optional<MatchStart> network = std::exchange(nextStart(), std::nullopt)) {
        s.seed = network->seed;
        s.startWind = network->wind;
    }
    return s;
}

bool frmBrontix::Throw(const model::Throw& command)
{
    return !isUnloaded() && battle.throwNow(command, blnRemoteTurn);
}

void frmBrontix::runStep(const model::Step& step)
{
    battle.run([&] { battle.runStep(step); });
}

void frmBrontix::deferredThrow()
{
    if (battle.inPause())
        return; // the round is still being built: the throw waits for it
    tmrDeferredThrow.setEnabled(false);
    if (const std::optional<model::Throw> command = std::exchange(m_deferredThrow, std::nullopt))
        Throw(*command);
}

frmBrontix::Drive frmBrontix::driveStep()
{
    if (isUnloaded())
        return Drive::Finished;
    const Drive d = battle.driveStep();
    const bool summary = std::exchange(m_summaryDue, false);
    const bool choices = std::exchange(m_endChoicesDue, false);
    if (d == Drive::Failed || isUnloaded())
        return d;
    if (summary)
        showSummary();
    if (choices && dialogs().showMatchEnd)
        dialogs().showMatchEnd(this);
    return d;
}

void frmBrontix::throwEnded(const model::ThrowRecord& record, bool roundEnded)
{
    tell(&Listeners::throwEnded, record, roundEnded);
}

void frmBrontix::matchEnded() { tell(&Listeners::matchEnded); }
void frmBrontix::turnReady() { tell(&Listeners::turnReady); }
