// The order of the battle's steps: every step that changes the match (a flight tick, a collision test,
// a type button, an arrow key, a typed code) goes through here, so that it is recorded on the step
// tape, and a match can be driven again from its record instead of from the timers and the players.
#include "battle/frmBrontix.h"

#include "battle/step_spelling.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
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

QString throwName(std::size_t index) { return QStringLiteral("throw ") + QString::number(index + 1); }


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

void frmBrontix::startTape()
{
    std::optional<model::MatchRecord>& drive = nextDrive();
    if (drive) {
        platform::seedRandom(drive->seed);
        dblWind = drive->startWind;
        m_tape.startDriving(std::move(*drive));
        drive.reset();
    } else {
        std::uint64_t seed = platform::clockSeed();
        if (const std::optional<MatchStart> start = std::exchange(nextStart(), std::nullopt)) {
            seed = start->seed;
            dblWind = start->wind;
        }
        platform::seedRandom(seed);
        m_tape.startRecording(seed, dblWind);
    }
    m_driveFault.clear();
}

void frmBrontix::stepWait(std::int32_t ms)
{
    const std::uint32_t pause = m_tape.enterPause();
    const auto leave = qScopeGuard([this] { m_tape.leavePause(); });
    runFedSteps(pause);
    modMain::WaitMs(ms);
}

void frmBrontix::stepPump()
{
    const std::uint32_t pause = m_tape.enterPause();
    const auto leave = qScopeGuard([this] { m_tape.leavePause(); });
    runFedSteps(pause);
    platform::pump();
}

void frmBrontix::runFedSteps(std::uint32_t pause)
{
    while (const std::optional<model::Step> step = m_tape.take(pause)) {
        if (!stepAllowed(*step)) {
            failDrive(QStringLiteral("a step that could not have happened there"));
            return;
        }
        m_tape.log(*step); // a fed turn is recorded as it runs (a driven match keeps its own record)
        runStep(*step);
        if (isUnloaded())
            return;
    }
}

bool frmBrontix::stepAllowed(const model::Step& step) const
{
    switch (step.kind) {
    case model::StepKind::Flight: return tmrMain.isEnabled();
    case model::StepKind::Collision: return tmrCollision.isEnabled() && !blnInCollision;
    case model::StepKind::Weapon: return offers(step.arg);
    case model::StepKind::Arrow:
    case model::StepKind::Code: return steps::argFits(step);
    }
    return false;
}

void frmBrontix::runStep(const model::Step& step)
{
    switch (step.kind) {
    case model::StepKind::Flight: tmrMain_Timer(); break;
    case model::StepKind::Collision: tmrCollision_Timer(); break;
    case model::StepKind::Weapon: selectWeapon(step.arg); break;
    case model::StepKind::Arrow: arrowKey(step.arg); break;
    case model::StepKind::Code: typedCode(step.arg); break;
    }
}

void frmBrontix::takeStep(const model::Step& step)
{
    m_tape.log(step);
    runStep(step);
    closeThrowIfOver();
}

void frmBrontix::closeThrowIfOver()
{
    if (m_tape.inPause() || !m_tape.throwOpen() || !blnFlightOver || isUnloaded())
        return;
    const std::uint64_t hash = stateHash();
    if (m_tape.driving()) {
        const model::ThrowRecord* fed = m_tape.fedThrow();
        if (fed && fed->ended && fed->hash != hash)
            failDrive(QStringLiteral("it ends in another state than it did when it was recorded"));
    }
    m_tape.endThrow(hash);
    if (m_tape.driving())
        return;
    if (m_tape.feeding()) {
        // A fed turn ends with its flight: whatever its player does next comes with his next turn.
        if (!m_tape.stepsUsedUp()) {
            failDrive(QStringLiteral("steps were left after its flight ended"));
            return;
        }
        m_tape.stopFeeding();
    }
    const bool roundEnded = intRoundsWon[0] + intRoundsWon[1] != m_roundsWonAtThrow;
    tell(&Listeners::throwEnded, m_tape.record().throws.back(), roundEnded);
    if (blnMatchOver)
        tell(&Listeners::matchEnded);
    else
        tell(&Listeners::turnReady);
}

bool frmBrontix::Throw(const model::Throw& command)
{
    closeThrowIfOver(); // a flight ended by a direct call of its handlers
    const int type = model::indexOf(command.weapon);
    const bool ready = !tmrMain.isEnabled() && !tmrCollision.isEnabled() && !m_tape.throwOpen() && !blnMatchOver;
    // A remote player's turn takes only the throw fed from his record.
    if (!ready || (blnRemoteTurn && !m_tape.feeding()) || !offers(type) || !model::isTypedNumber(command.angle) || !model::isTypedNumber(command.velocity))
        return false;
    if (command.weapon != intWeapon)
        selectWeapon(type);
    txtAngle->setText(command.angle);
    txtVel->setText(command.velocity);
    m_tape.beginThrow(intPlayer, command);
    m_roundsWonAtThrow = intRoundsWon[0] + intRoundsWon[1];
    blnFlightOver = false;
    startFlight();
    return true;
}

void frmBrontix::deferredThrow()
{
    if (m_tape.inPause())
        return; // the round is still being built: the throw waits for it
    tmrDeferredThrow.setEnabled(false);
    if (const std::optional<model::Throw> command = std::exchange(m_deferredThrow, std::nullopt))
        Throw(*command);
}

bool frmBrontix::driveRemoteTurn(std::vector<model::Step> before, model::ThrowRecord turn)
{
    if (m_tape.driving() || m_tape.feeding() || m_tape.throwOpen() || isUnloaded())
        return false;
    m_driveFault.clear();
    m_tape.startFeeding(std::move(before), std::move(turn));
    return true;
}

frmBrontix::Drive frmBrontix::driveStep()
{
    if (!m_driveFault.isEmpty())
        return Drive::Failed;
    if (!isDriven() || isUnloaded())
        return Drive::Finished;
    m_lastDrivenFlight = false;
    if (const std::optional<model::Step> step = m_tape.take(0)) {
        if (!stepAllowed(*step)) {
            failDrive(QStringLiteral("a step that could not have happened there"));
            return Drive::Failed;
        }
        const bool wasOpen = m_tape.throwOpen();
        m_lastDrivenFlight = step->kind == model::StepKind::Flight;
        m_tape.log(*step);
        runStep(*step);
        closeThrowIfOver();
        if (!m_driveFault.isEmpty())
            return Drive::Failed;
        return wasOpen && !m_tape.throwOpen() ? Drive::ThrowEnded : Drive::Stepped;
    }
    if (!m_tape.stepsUsedUp()) {
        failDrive(QStringLiteral("a step waits for a pause that never came"));
        return Drive::Failed;
    }
    const model::ThrowRecord* fed = m_tape.fedThrow();
    if (m_tape.throwOpen()) {
        if (fed && !fed->ended)
            return Drive::Finished; // the recording stopped during this throw
        failDrive(QStringLiteral("its steps ran out before its flight ended"));
        return Drive::Failed;
    }
    const model::ThrowRecord* next = m_tape.nextFedThrow();
    if (!next) {
        m_tape.stopFeeding(); // a fed turn has played out; a driven match has ended
        return Drive::Finished;
    }
    if (next->player != intPlayer || !Throw(next->command)) {
        failDrive(QStringLiteral("the throw could not be made at that turn"), next);
        return Drive::Failed;
    }
    m_lastDrivenFlight = true;
    return Drive::Stepped;
}

void frmBrontix::failDrive(const QString& why, const model::ThrowRecord* at)
{
    if (!m_driveFault.isEmpty())
        return;
    QString where = QStringLiteral("the start of the match");
    if (m_tape.feeding()) {
        // The fed turn is recorded as the last throw once it has begun.
        const std::size_t made = m_tape.record().throws.size();
        where = throwName(m_tape.fedThrow() && !at ? made - 1 : made);
    } else if (const model::ThrowRecord* fed = at ? at : m_tape.fedThrow()) {
        where = throwName(static_cast<std::size_t>(fed - m_tape.record().throws.data()));
    }
    m_driveFault = QStringLiteral("The recorded match departs from this game at ") + where + QStringLiteral(": ") + why
                   + QLatin1Char('.');
    m_tape.halt();
}
