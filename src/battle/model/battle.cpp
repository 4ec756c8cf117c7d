// The battle's door and its tape: the start of a match, every input (a throw, a timer's step, a
// button, a key) recorded as it runs, the waits numbered as pauses of the tape, driving a match from
// its record, and the match's fingerprint.
#include "battle/model/battle.h"

#include "battle/flight_rules.h"
#include "battle/sprite_rules.h"
#include "battle/step_spelling.h"
#include "shared/numeric.h"

#include <QCoreApplication>

#include <utility>

namespace model {

namespace {

constexpr QPoint kFirstSprite(194, 414); // where every sprite stands until a round places it
constexpr QSize kSpriteSize(35, 45);

// The index counts from 0 and the name from 1: index 0 reads "throw 1".
QString throwName(std::size_t index)
{
    return QCoreApplication::translate("model::Battle", "throw %1").arg(static_cast<qulonglong>(index + 1));
}

// Leaves a pause of the tape however its wait ends.
class PauseScope {
public:
    // Entering takes the pause's number and the destructor gives the pause back, so a Stopped
    // thrown out of pause() or pumpPause() still closes it. Copying is deleted because a second
    // destructor would leave the same pause twice.
    explicit PauseScope(StepTape& tape) : m_tape(tape), m_pause(tape.enterPause()) {}
    ~PauseScope() { m_tape.leavePause(); }
    PauseScope(const PauseScope&) = delete;
    PauseScope& operator=(const PauseScope&) = delete;
    std::uint32_t number() const { return m_pause; }

private:
    StepTape& m_tape;
    std::uint32_t m_pause;
};

} // namespace

Battle::Battle()
{
    for (int k = 0; k < kMaxPlayers; ++k) {
        field.players[static_cast<std::size_t>(k)].pixels = platform::Surface(kSpriteSize, platform::kWhite);
        field.place(k, kFirstSprite.x(), kFirstSprite.y());
    }
}

void Battle::resetScores()
{
    match.lngPoints.fill(0);
    match.intFrags.fill(0);
    match.intMisses.fill(0);
    match.intMissMark.fill(0);
    match.intRound = 1;
    match.intRoundsWon.fill(0);
}

// The seed, the simulation and the starting wind are settled before the tape starts. m_stopped is
// not among the fields reset here.
void Battle::begin(const Lineup& lineup, const Cast& cast, Start start)
{
    // Everything of a match before: a battle may begin again (a playback seeking back).
    match = Match{};
    m_entry = {};
    m_points = {};
    m_projectile = {};
    m_spritesShown = m_panelsShown = true;
    m_flightTicking = m_collisionTicking = m_inCollision = m_flightOver = false;
    m_phase = Phase::Idle;
    m_lastDrivenFlight = false;
    m_lineup = lineup;
    m_cast = cast;
    resetScores();
    // Bounded by the lineup and by the array: with 2 players, sprites 2 and 3 keep whatever
    // picture they had.
    for (int i = 0; i < m_lineup.players && i < kMaxPlayers; ++i)
        setSpritePicture(i, m_cast.players[static_cast<std::size_t>(i)].standing);
    match.dblWind = start.startWind;
    m_simulation = start.drive ? start.drive->simulation : kSimulation;
    // The record's seed and wind replace the ones in start. All that is needed from the record is
    // read before it is moved into the tape, since start.drive holds nothing dependable
    // afterwards.
    if (start.drive) {
        m_stream.seed(start.drive->seed);
        match.dblWind = start.drive->startWind;
        m_tape.startDriving(std::move(*start.drive));
    } else {
        m_stream.seed(start.seed);
        m_tape.startRecording(start.seed, match.dblWind);
    }
    // A fault left from an earlier drive would make driveStep() answer Failed at once.
    m_driveFault.clear();
    match.intWeapon = Weapon::Banana;
    match.intTimeDivisor = flight::kTimeDivisor;
    match.intPlayer = 0;
    show(Shown::Rounds);
}

// ---- The waits, as pauses of the tape.

void Battle::pause(std::int32_t ms)
{
    // The scope lasts to the end of the function, so fed steps and steps arriving through the
    // pacer all run inside this pause, and closeThrowIfOver() puts off closing the throw.
    const PauseScope scope(m_tape);
    runFedSteps(scope.number());
    if (m_pacer && !m_pacer->wait(ms))
        m_stopped = true;
    // The flag is tested apart from the pacer's answer: a step that came in during the wait has
    // its own run(), which swallows Stopped, so only m_stopped tells this outer sequence to unwind
    // too.
    if (m_stopped)
        throw Stopped{};
}

// The same order as pause(), but the pacer goes round once instead of lasting a time. It takes a
// pause number as well, so adding or removing a call shifts the numbers that recorded steps are
// matched against.
void Battle::pumpPause()
{
    const PauseScope scope(m_tape);
    runFedSteps(scope.number());
    if (m_pacer && !m_pacer->pump())
        m_stopped = true;
    if (m_stopped)
        throw Stopped{};
}

void Battle::runFedSteps(std::uint32_t pause)
{
    // Steps are taken one by one because each may change what the next is allowed to do: a flight
    // step that ends the flight, for example, stops the timers that stepAllowed() looks at.
    while (const std::optional<Step> fed = m_tape.take(pause)) {
        if (!stepAllowed(*fed)) {
            failDrive(QCoreApplication::translate("model::Battle", "a step that could not have happened there"));
            return;
        }
        m_tape.log(*fed); // a fed turn is recorded as it runs (a driven match keeps its own record)
        runStep(*fed);
    }
}

bool Battle::stepAllowed(const Step& s) const
{
    switch (s.kind) {
    case StepKind::Flight: return m_flightTicking;
    case StepKind::Collision: return m_collisionTicking && !m_inCollision;
    case StepKind::Weapon: return offers(s.arg);
    case StepKind::Arrow:
    case StepKind::Code: return steps::argFits(s);
    }
    // Reached only by a kind outside the enumerators, which is refused.
    return false;
}

void Battle::runStep(const Step& s)
{
    switch (s.kind) {
    case StepKind::Flight: flightTick(); break;
    case StepKind::Collision: collisionTick(); break;
    case StepKind::Weapon: selectWeapon(s.arg); break;
    case StepKind::Arrow: arrowKey(s.arg); break;
    case StepKind::Code: typedCode(s.arg); break;
    }
}

// ---- The door.

void Battle::step(const Step& s)
{
    // A collision tick inside an impact's waits does nothing: it is no step.
    if (s.kind == StepKind::Collision && m_inCollision)
        return;
    // The step is logged before it runs, so steps that arrive during its own waits are logged
    // after it. The throw is closed last, once the step's whole sequence, waits included, is done.
    run([&] {
        m_tape.log(s);
        runStep(s);
        closeThrowIfOver();
    });
}

bool Battle::throwNow(const Throw& command, bool fedOnly)
{
    bool made = false;
    run([&] {
        closeThrowIfOver(); // a flight ended by a direct call of its handlers
        const int type = indexOf(command.weapon);
        // The timers may have stopped while the throw is still open, as during the waits after a
        // flight, so throwOpen() is asked as well.
        const bool ready = !m_flightTicking && !m_collisionTicking && !m_tape.throwOpen() && !match.blnMatchOver;
        if (!ready || (fedOnly && !m_tape.feeding()) || !offers(type) || !isTypedNumber(command.angle) || !isTypedNumber(command.velocity))
            return;
        // This change of type is not logged as a step: the command carries the weapon, and a
        // driven throw passes through here again.
        if (command.weapon != match.intWeapon)
            selectWeapon(type);
        m_tape.beginThrow(match.intPlayer, command);
        // The sum of both sides' rounds is enough to notice a round won: 1 and 2 give 3, and
        // closeThrowIfOver() finds 4 if this throw wins one.
        m_roundsWonAtThrow = match.intRoundsWon[0] + match.intRoundsWon[1];
        // Left true from the throw before, this would close the new throw at its first step.
        m_flightOver = false;
        // startFlight() reads m_throw for the angle and the boxes, and flightTick() reads
        // m_velocity, so both are set before the flight starts.
        m_throw = command;
        m_velocity = num::Val(command.velocity);
        made = true;
        startFlight();
    });
    return made;
}

// Called after every input, and does nothing until the flight is over and no pause is open. A step
// taken inside a wait therefore leaves the closing to the input that is waiting.
void Battle::closeThrowIfOver()
{
    if (m_tape.inPause() || !m_tape.throwOpen() || !m_flightOver || m_stopped)
        return;
    const std::uint64_t hash = stateHash();
    if (m_tape.driving()) {
        const ThrowRecord* fed = m_tape.fedThrow();
        // A throw the recording did not finish has no final state to compare with.
        if (fed && fed->ended && fed->hash != hash)
            failDrive(QCoreApplication::translate("model::Battle", "it ends in another state than it did when it was recorded"));
    }
    m_tape.endThrow(hash);
    if (m_tape.driving())
        return;
    // Leftover steps fail the drive before the view hears of the throw, so neither throwEnded()
    // nor turnReady() follows.
    if (m_tape.feeding()) {
        // A fed turn ends with its flight: whatever its player does next comes with his next turn.
        if (!m_tape.stepsUsedUp()) {
            failDrive(QCoreApplication::translate("model::Battle", "steps were left after its flight ended"));
            return;
        }
        m_tape.stopFeeding();
    }
    const bool roundEnded = match.intRoundsWon[0] + match.intRoundsWon[1] != m_roundsWonAtThrow;
    if (!m_view)
        return;
    m_view->throwEnded(m_tape.record().throws.back(), roundEnded);
    // The view may have stopped the battle while it handled throwEnded(); then neither of the next
    // two events is told.
    if (m_stopped)
        return;
    if (match.blnMatchOver)
        m_view->matchEnded();
    else
        m_view->turnReady();
}

// ---- Driving.

bool Battle::feedTurn(std::vector<Step> before, ThrowRecord turn)
{
    // Refused while another record is playing, while a throw is open, or once the battle has
    // stopped.
    if (m_tape.driving() || m_tape.feeding() || m_tape.throwOpen() || m_stopped)
        return false;
    m_driveFault.clear();
    m_tape.startFeeding(std::move(before), std::move(turn));
    return true;
}

// Does one thing per call, in this order: a step recorded outside any pause, then the checks on a
// throw whose steps are used up, then the next throw. Steps recorded inside a pause are not taken
// here but by runFedSteps(), when the running sequence reaches that pause.
Battle::Drive Battle::driveStep()
{
    if (!m_driveFault.isEmpty())
        return Drive::Failed;
    if (!isDriven() || m_stopped)
        return Drive::Finished;
    m_lastDrivenFlight = false;
    if (const std::optional<Step> s = m_tape.take(0)) {
        if (!stepAllowed(*s)) {
            failDrive(QCoreApplication::translate("model::Battle", "a step that could not have happened there"));
            return Drive::Failed;
        }
        // A step before a throw also leaves no throw open; remembering the state beforehand keeps
        // it Stepped rather than ThrowEnded.
        const bool wasOpen = m_tape.throwOpen();
        m_lastDrivenFlight = s->kind == StepKind::Flight;
        run([&] {
            m_tape.log(*s);
            runStep(*s);
            closeThrowIfOver();
        });
        // The fault may come from deep inside the step, from a pause or from the closing hash, so
        // it is looked for again here.
        if (!m_driveFault.isEmpty())
            return Drive::Failed;
        if (m_stopped)
            return Drive::Finished;
        return wasOpen && !m_tape.throwOpen() ? Drive::ThrowEnded : Drive::Stepped;
    }
    // take(0) gave nothing, so any step still left belongs to a numbered pause, and no sequence is
    // running that could reach it.
    if (!m_tape.stepsUsedUp()) {
        failDrive(QCoreApplication::translate("model::Battle", "a step waits for a pause that never came"));
        return Drive::Failed;
    }
    const ThrowRecord* fed = m_tape.fedThrow();
    if (m_tape.throwOpen()) {
        if (fed && !fed->ended)
            return Drive::Finished; // the recording stopped during this throw
        failDrive(QCoreApplication::translate("model::Battle", "its steps ran out before its flight ended"));
        return Drive::Failed;
    }
    const ThrowRecord* next = m_tape.nextFedThrow();
    if (!next) {
        m_tape.stopFeeding(); // a fed turn has played out; a driven match has ended
        return Drive::Finished;
    }
    // The player is compared first, so a throw recorded for someone else is never made.
    if (next->player != match.intPlayer || !throwNow(next->command)) {
        if (m_stopped)
            return Drive::Finished;
        // This throw has not begun, so it is passed along for the message to name it rather than
        // the one before.
        failDrive(QCoreApplication::translate("model::Battle", "the throw could not be made at that turn"), next);
        return Drive::Failed;
    }
    m_lastDrivenFlight = true;
    return Drive::Stepped;
}

// Only the first fault is kept, since later ones may merely follow from it.
void Battle::failDrive(const QString& why, const ThrowRecord* at)
{
    if (!m_driveFault.isEmpty())
        return;
    QString where = QCoreApplication::translate("model::Battle", "the start of the match");
    // With three throws recorded, a fed turn that has begun is index 2, "throw 3"; one not yet
    // begun is index 3, "throw 4". In a driven match the index is the pointer's distance from the
    // start of the record's throws, so the pointer must point into that vector.
    if (m_tape.feeding()) {
        // The fed turn is recorded as the last throw once it has begun.
        const std::size_t made = m_tape.record().throws.size();
        where = throwName(m_tape.fedThrow() && !at ? made - 1 : made);
    } else if (const ThrowRecord* fed = at ? at : m_tape.fedThrow()) {
        where = throwName(static_cast<std::size_t>(fed - m_tape.record().throws.data()));
    }
    m_driveFault = QCoreApplication::translate("model::Battle", "The recorded match departs from this game at %1: %2.")
                       .arg(where, why);
    // Halted last, because the message above is worked out from the tape's state.
    m_tape.halt();
}

// ---- What the battle shows.

const QImage& Battle::projectileImage() const
{
    // The frame must be 0 to 3: Cast holds four per type and the index is not checked.
    // projectileSize() comes from this image, so it can change with the type and frame.
    return m_cast.frames[static_cast<std::size_t>(indexOf(m_projectile.picture))]
                        [static_cast<std::size_t>(m_projectile.frame)];
}

bool Battle::onRightHalf(int player) const { return flight::onRightHalf(m_lineup.players, player); }

Flight Battle::flightFor(double typedAngle, double typedVelocity) const
{
    Flight f;
    f.launchX = match.intLaunchX;
    f.launchY = match.intLaunchY;
    f.angle = flight::throwAngle(typedAngle, onRightHalf(match.intPlayer));
    f.velocity = typedVelocity;
    f.divisor = match.intTimeDivisor;
    f.gravity = m_lineup.settings.dblGravity;
    f.wind = match.dblWind;
    f.windDir = match.intWindDir;
    return f;
}

// The order and choice of what is added are part of the result: any change makes records that hold
// older hashes fail in closeThrowIfOver().
std::uint64_t Battle::stateHash() const
{
    StateHash h;
    // The sky stands for a whole round and the skyline changes only where something struck it.
    // Simulation 2 takes their pixels in words, some eight times faster than release 2.1's bytes.
    const bool words = m_simulation >= 2;
    m_skyHash.add(h, field.sky.image(), words);
    m_skylineHash.add(h, field.skyline.image(), words);
    for (int i = 0; i < kMaxPlayers; ++i) {
        const bool playing = i < m_lineup.players;
        // Added for absent players too: in a match of two, places 2 and 3 each add a single 0.
        h.add(std::int64_t{playing});
        if (!playing)
            continue;
        field.hashSprite(h, i);
        match.hashPlayer(h, i);
    }
    match.hashMatch(h);
    match.hashWind(h);
    h.add(QString::fromStdString(m_stream.state()));
    return h.value();
}

void Battle::movePlayer(int k, int left, int top)
{
    field.place(k, left, top);
    show(Shown::Sprites);
}

void Battle::moveProjectile(int left, int top)
{
    // match.intLaunchX and intLaunchY stay as they were, unlike in alignBanana().
    m_projectile.left = left;
    m_projectile.top = top;
    show(Shown::Projectile);
}

void Battle::alignBanana()
{
    const auto k = static_cast<std::size_t>(match.intPlayer);
    // A negative player becomes a huge unsigned number in the cast, so this one test catches both
    // ends.
    if (k >= field.players.size())
        return;
    const PlayerSprite& p = field.players[k];
    m_projectile.left = sprites::projectileLeft(onRightHalf(match.intPlayer), p.left, p.pixels.width(),
                                                projectileSize().width());
    m_projectile.top = sprites::projectileTop(p.top);
    // The launch point is set to the projectile's new place, since flightFor() starts from it.
    match.intLaunchX = static_cast<std::int16_t>(m_projectile.left);
    match.intLaunchY = static_cast<std::int16_t>(m_projectile.top);
    show(Shown::Projectile);
}

// The rectangle is inclusive: it also reads the column and row just outside the picture, which read
// -1 and are left alone.
void Battle::makeTransparent(int player)
{
    PlayerSprite& s = field.players[static_cast<std::size_t>(player)];
    s.pixels.fillWhiteFrom(field.skyline, 0, 0, s.pixels.width(), s.pixels.height(), s.left, s.top);
}

void Battle::setSpritePicture(int player, const QImage& picture)
{
    PlayerSprite& s = field.players[static_cast<std::size_t>(player)];
    // A null picture keeps the sprite's present size, so the place it takes up does not collapse.
    // The new pixels have their white again; startFlight() calls makeTransparent() next for that
    // reason.
    s.pixels.reset(picture, picture.isNull() ? s.pixels.size() : picture.size());
    show(Shown::Sprites);
}

void Battle::setTicking(bool flight, bool collision)
{
    // The view hears of the timers only when one really changes.
    if (flight == m_flightTicking && collision == m_collisionTicking)
        return;
    m_flightTicking = flight;
    m_collisionTicking = collision;
    show(Shown::Timers);
}

bool Battle::type(QString& box, const QString& digits)
{
    // Empty text is accepted, so a box can be cleared. Text equal to what the box holds also
    // returns true, but the view is not told.
    if (!digits.isEmpty() && !isTypedNumber(digits))
        return false;
    if (box != digits) {
        box = digits;
        show(Shown::Typed);
    }
    return true;
}

void Battle::setLoading(const QString& status, int progress)
{
    m_loadingStatus = status;
    m_loadingProgress = progress;
    show(Shown::Loading);
}

void Battle::setProgress(int progress)
{
    // The status text stays as setLoading() last left it.
    m_loadingProgress = progress;
    show(Shown::Loading);
}

} // namespace model
