// The order of a battle's steps as a value. A throw's outcome depends on how its flight steps, its
// collision tests and the players' inputs interleave, and on the real clock that order differs from
// machine to machine. The tape records that order, throw by throw, and can feed it back instead of
// the timers, so that a match plays out exactly the same on any machine at any speed.
#pragma once

#include "battle/model/projectiles.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// The Angle and Velocity boxes take one to this many digits.
constexpr int kMaxTypedDigits = 3;
// One to kMaxTypedDigits ASCII digits: a number as a player can type it into a box.
bool isTypedNumber(const QString& text);

// A throw as its player typed it.
struct Throw {
    Weapon weapon = Weapon::Banana;
    QString angle;    // the Angle box's digits
    QString velocity; // the Velocity box's digits
    bool operator==(const Throw&) const = default;
};

enum class StepKind : std::uint8_t {
    Flight,    // one tick of the flight timer
    Collision, // one collision test
    Weapon,    // a click on a type button; arg: the type's index
    Arrow,     // an arrow key read by the keyboard trap; arg: 0 left, 1 up, 2 right, 3 down
    Code,      // a typed code completed; arg: its typedcodes::Code
};

struct Step {
    StepKind kind = StepKind::Flight;
    std::int16_t arg = 0;
    // The battle's own wait or pump that ran the step: 0 when nothing of the battle was running
    // (the step came straight from the event loop), otherwise the pause's number, counted from 1
    // at the throw (or at the match's start, before the first throw).
    std::uint32_t within = 0;
    bool operator==(const Step&) const = default;
};

struct ThrowRecord {
    std::int16_t player = 0; // who threw (0 .. 3)
    Throw command;
    std::vector<Step> steps;  // everything from this throw to the next one, in order
    bool ended = false;       // the flight and all that followed it had finished
    std::uint64_t hash = 0;   // the match's fingerprint at that moment (when ended)
};

// The simulation a record drives: a change that alters the simulation on purpose (a flight formula,
// a collision rule, the order of the random draws) makes a new one, and records of the older ones
// still play by their own rules.
//   1  release 2.1
//   2  each glow ring of a crater, and its hole, follow the projectile's place as it is then; the
//      fingerprint takes the sky's and the skyline's pixels in words (StateHash::addRowWords)
constexpr int kSimulation = 2;
constexpr int kOldestSimulation = 1;

struct MatchRecord {
    int simulation = kSimulation;
    std::uint64_t seed = 0;     // the match's random stream starts from it
    // The wind's strength the match began in: a match without wind extremity keeps the one the last
    // match ended in, so the same seed can start two matches in different winds.
    double startWind = 0;
    std::vector<Step> prelude;  // steps before the first throw
    std::vector<ThrowRecord> throws;
};

// Keeps the record while a match is played, or feeds a record back while it is driven. The battle
// tells it when each of its pauses begins and ends; steps are filed under the pause that runs them,
// and while driving, a pause hands out exactly the steps that ran inside it.
class StepTape {
public:
    // A match played by its players: its steps are recorded from here on.
    void startRecording(std::uint64_t seed, double startWind);
    // A match driven from a record: its steps come from the record, in order.
    void startDriving(MatchRecord record);
    bool driving() const { return m_driving; }
    // Recording, one turn of it fed from outside (a remote player's): the steps taken before the
    // throw, then the throw's own. They are recorded as they run, like any.
    void startFeeding(std::vector<Step> before, ThrowRecord turn);
    bool feeding() const { return m_feeding; }
    // The fed turn has played out: recording goes on from the timers and the players.
    void stopFeeding();

    const MatchRecord& record() const { return m_record; }

    // A throw begins: recording, it opens a new throw record; driving, the fed steps move on to the
    // next throw record. Pauses are numbered afresh from here.
    void beginThrow(std::int16_t player, const Throw& command);
    // The throw's flight and whatever followed it have finished: recording, the fingerprint is kept.
    void endThrow(std::uint64_t hash);
    bool throwOpen() const { return m_throwOpen; }

    // The battle's pauses, innermost last.
    std::uint32_t enterPause();
    void leavePause();
    bool inPause() const { return !m_pauses.empty(); }

    // Recording: files a step under the pause now running.
    void log(Step step);

    // Driving: the next fed step when it ran inside the given pause (0 for the event loop itself);
    // nothing when the next step belongs elsewhere or the fed steps of this throw are used up.
    std::optional<Step> take(std::uint32_t within);
    // Driving: the fed steps of the current throw (or the prelude) are used up.
    bool stepsUsedUp() const;
    // Driving: hands out no more steps (the record departed from the game).
    void halt();
    // Driving: the record of the throw now being driven; null in the prelude.
    const ThrowRecord* fedThrow() const;
    // Driving: the index of that throw in the record; -1 in the prelude.
    int fedThrowIndex() const { return m_fedThrow; }
    // Driving: the record of the next throw; null after the last one.
    const ThrowRecord* nextFedThrow() const;

private:
    const std::vector<Step>& fedSteps() const;

    MatchRecord m_record;
    bool m_driving = false;
    bool m_feeding = false;
    bool m_fedThrown = false;  // feeding: the fed turn's throw has begun
    std::vector<Step> m_feedBefore;
    ThrowRecord m_feed;
    bool m_halted = false;
    bool m_throwOpen = false;
    std::vector<std::uint32_t> m_pauses;
    std::uint32_t m_pauseCount = 0;
    int m_fedThrow = -1;       // index into m_record.throws; -1: the prelude
    std::size_t m_fedStep = 0; // the next fed step of it
};

} // namespace model
