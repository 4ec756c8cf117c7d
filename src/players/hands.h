// The computer player's hands: once its decision is made and at least a second has passed on the
// game clock, they choose the type, type the angle digits, then the velocity digits, at a pace a
// person can follow, and press Throw, all through the controls of the battle's turn.
#pragma once

#include "battle/model/projectiles.h"
#include "battle/model/step_tape.h"
#include "platform/clock.h"
#include "players/thinking.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace players {

// The controls of the turn, as the battle window offers them to a player.
struct TurnControls {
    virtual ~TurnControls() = default;
    virtual void chooseType(model::Weapon weapon) = 0;    // clicks the type's icon
    virtual void typeAngle(const QString& digits) = 0;    // the Angle box now holds these digits
    virtual void typeVelocity(const QString& digits) = 0; // the Velocity box now holds these digits
    // Clicks Throw, which makes this command (what the type in hand and the boxes now hold). False
    // when the battle turned it down (the turn was not ready for a throw).
    virtual bool pressThrow(const model::Throw& command) = 0;
};

// The pace of the hands, in ms of the game clock.
struct Pace {
    int thinkAtLeastMs = 1000; // from the turn's start to the first key, however soon the decision
    int thinkAtMostMs = 5000;  // then the thinking is asked for the best it has found
    int keyMs = 200;           // between two keys: a type click, each digit, Throw
    int pollMs = 50;           // how often a decision in the making is looked at
};

class Hands {
public:
    explicit Hands(TurnControls& controls, Pace pace = {});
    ~Hands();
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;

    // Begins a turn: waits for the decision, then types and throws it. A turn still under way is
    // cancelled first.
    void start(std::unique_ptr<PendingDecision> thinking);
    // Stops thinking and typing at once (the battle closed, Start Over, Quit); nothing more reaches
    // the controls. Safe from inside a control's call and when nothing is under way.
    void cancel();
    // Holds the typing while the pause dialog is open (the thinking goes on); resume() goes on one
    // key's time later.
    void pause();
    void resume();

    enum class Phase {
        Idle,     // no turn, or cancelled
        Thinking, // waiting for the decision or for the first second to pass
        Typing,
        Thrown,   // Throw was pressed and the battle took the throw
        Refused,  // Throw was pressed and the battle turned it down
    };
    Phase phase() const { return m_phase; }
    bool paused() const { return m_paused; }
    // The decision being typed (or typed), once it was taken.
    const std::optional<Decision>& decision() const { return m_decision; }

private:
    enum class KeyKind { Type, Angle, Velocity, Throw };
    struct Key {
        KeyKind kind;
        QString text; // the box's digits after this key
    };
    void tick();
    void takeDecision(const Decision& d);
    void pressKey(Key key); // a copy: the call may clear the keys
    void stopTimer();

    TurnControls& m_controls;
    Pace m_pace;
    platform::Timer m_timer;
    std::unique_ptr<PendingDecision> m_thinking;
    std::optional<Decision> m_decision;
    std::vector<Key> m_keys;
    std::size_t m_nextKey = 0;
    std::int64_t m_startedAt = 0;
    bool m_hurried = false;
    bool m_paused = false;
    Phase m_phase = Phase::Idle;
    std::uint64_t m_turn = 0; // counts starts and cancels: a control's call that ended the turn is seen
};

} // namespace players
