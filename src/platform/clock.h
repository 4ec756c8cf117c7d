// The game's one scheduler: a real or a virtual millisecond clock, the game timers and the event pump.
// Every game timer, wait and tick count reads this clock; nothing in the game reads the system clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace platform {

enum class ClockMode {
    Real,    // the monotonic clock; an idle game sleeps in the event loop
    Virtual  // tests and benchmarks: time moves only when the program waits, jumping to the next deadline
};

// Selects the clock. Call before any timer is enabled; switching resets the tick count.
void setClockMode(ClockMode mode);
ClockMode clockMode();

// Milliseconds since the clock started. Monotonic; the virtual clock starts at a fixed value.
std::int64_t tickCount();

// Tests: the real clock reads read() instead of the monotonic clock (a clock that moves on its own
// between two readings, as a loaded machine's does); an empty function restores the monotonic clock.
void setRealClockReading(std::function<std::int64_t()> read);

// The event pump: runs pending window events, then every enabled timer that is due, then returns.
// Handlers run inside it (a timer never re-enters its own handler). Never advances virtual time.
// Does nothing once the program has ended.
void pump();

// Benchmarks: makes pump() return at once, so that a routine's own work is measured without the
// events and timers it would let run.
void setPumpsSuppressed(bool suppressed);

// Sleeps until a window event arrives, a timer falls due or the tick count reaches untilMs, then pumps.
// Real clock: blocks in the event loop, using no CPU. Virtual clock: jumps to the earlier of the next
// timer deadline and untilMs.
void waitNext(std::int64_t untilMs);

// Nesting depth of pumps and timer handlers now on the stack; 0 at the top of the event loop.
int pumpDepth();

// Test and benchmark drivers on the virtual clock: they run the loop exactly as the real one would,
// and at the top level they also destroy the windows closed meanwhile. (On the virtual clock windows
// repaint at most four times a second of clock time, and once more when a driver returns.)
void runFor(std::int64_t ms);
// Runs until done() holds (checked after every pump) or limitMs of clock time have passed.
// Returns whether done() held.
bool runUntil(const std::function<bool()>& done, std::int64_t limitMs);

// A game timer: calls its handler every interval milliseconds while enabled. An overdue timer fires
// once, with no burst of catch-up ticks, and keeps its schedule. Enabling, or re-timing an enabled
// timer, schedules the next tick one interval from now (enabling a timer already enabled changes
// nothing). Intervals below 1 ms count as 1 ms. A timer whose handler is running is not
// fired again until the handler returns. Destroying a timer inside its own handler is safe.
class Timer {
public:
    explicit Timer(std::function<void()> handler = {}, int intervalMs = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setHandler(std::function<void()> handler);
    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;
    // A poll with nothing to do until something outside happens (the battle's keyboard trap while no
    // key is down): while dormant() holds, its ticks pass without running the handler and without
    // waking the program. Whatever ends the dormancy calls wakeDormantTimers(); the first tick after
    // that falls where it would have fallen had every tick run.
    void setDormantWhile(std::function<bool()> dormant);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Tells the scheduler that a dormant timer may have woken: a key went down.
void wakeDormantTimers();

// Destroys a window (or any object) once no pump or timer handler is on the stack, so that a
// handler that closes its own window, or one further down the stack, never runs on a deleted object.
// Safe to call twice for the same object and for an object that a parent deletes first.
// The objects go when runFor/runUntil reach the top of their loop, or when the real event loop is
// about to sleep with no pump on the stack.
void destroyLater(QObject* object);

// Stops every timer (the end of the program).
void disableAllTimers();

// Counts as a handler on the stack for as long as it lives: wraps a modal dialog's own event loop,
// so that windows closed meanwhile are not destroyed under the handler that opened the dialog.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// The deadline after a tick due at `deadline` fires at `now`: the first deadline + k * interval
// (k >= 1) later than now, with intervals below 1 ms taken as 1 ms. So an overdue timer fires once
// and keeps its schedule.
std::int64_t nextDeadline(std::int64_t deadline, std::int64_t now, int intervalMs);

} // namespace platform
