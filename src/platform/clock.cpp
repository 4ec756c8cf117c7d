// The scheduler: game timers on one millisecond clock (monotonic or virtual), the event pump, the
// waits and the test drivers, and the deferred destruction of closed windows.
#include "platform/clock.h"

#include "platform/paint_throttle.h"
#include "platform/system.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <vector>

namespace platform {

struct Timer::State {
    std::function<void()> handler;
    std::function<void()> replacement; // set while the handler runs: it must not be destroyed mid-call
    bool replaced = false;
    int interval = 0;         // in ms, as set
    bool enabled = false;
    bool running = false;     // the handler is on the stack
    std::int64_t deadline = 0; // tick count of the next tick while enabled
    std::function<bool()> dormant; // ticks are skipped while it holds

    // Whether a tick would run now (its deadline aside).
    bool live() const { return enabled && !running && !(dormant && dormant()); }
};

namespace {

constexpr std::int64_t kVirtualStart = 1000000; // the virtual clock's first tick count, in ms
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// An interval below 1 ms would fire in every pass of the loop and starve it; 1 ms is the floor.
int effectiveInterval(int ms) { return ms < 1 ? 1 : ms; }

} // namespace

// The next deadline of a timer that was due at `deadline`, stepped on by whole intervals past now:
// an overdue timer fires once and keeps its schedule (no burst of catch-up ticks).
std::int64_t nextDeadline(std::int64_t deadline, std::int64_t now, int intervalMs)
{
    const std::int64_t step = effectiveInterval(intervalMs);
    if (deadline > now)
        return deadline + step;
    const std::int64_t k = (now - deadline) / step + 1;
    return deadline + k * step;
}

namespace {

class Scheduler {
public:
    Scheduler() { m_elapsed.start(); }

    ClockMode mode = ClockMode::Real;
    std::int64_t virtualNow = kVirtualStart;
    int depth = 0;

    std::function<std::int64_t()> realReading; // tests only; the monotonic clock when empty

    std::int64_t now() const
    {
        if (mode == ClockMode::Virtual)
            return virtualNow;
        return realReading ? realReading() : m_elapsed.elapsed();
    }

    void setMode(ClockMode m)
    {
        mode = m;
        virtualNow = kVirtualStart;
        m_elapsed.restart();
        if (m_wakeTimer)
            m_wakeTimer->stop();
        m_armedFor = kNever;
        rearm();
    }

    void add(const std::shared_ptr<Timer::State>& s)
    {
        compact();
        m_timers.push_back(s);
    }

    void changed() { rearm(); }

    // The earliest deadline of an enabled timer that is not running, or kNever.
    std::int64_t nearestDeadline() const
    {
        std::int64_t best = kNever;
        for (const auto& w : m_timers) {
            if (auto s = w.lock()) {
                if (s->deadline < best && s->live())
                    best = s->deadline;
            }
        }
        return best;
    }

    void runDue();
    void rearm();
    // A dormant timer that woke: its ticks went by unrun while it slept, so the next one is the
    // first on its schedule after now, not an overdue one due at once.
    void wakeDormant()
    {
        const std::int64_t t = now();
        for (const auto& w : m_timers)
            if (auto s = w.lock())
                if (s->dormant && s->live() && s->deadline <= t)
                    s->deadline = nextDeadline(s->deadline, t, s->interval);
        rearm();
    }

    void disableAll()
    {
        for (const auto& w : m_timers)
            if (auto s = w.lock())
                s->enabled = false;
        rearm();
    }

    // Objects waiting for destruction at the top of the loop.
    std::vector<QPointer<QObject>> doomed;
    void flushDoomed();
    void hookEventLoop();

private:
    void compact()
    {
        m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                      [](const std::weak_ptr<Timer::State>& w) { return w.expired(); }),
                       m_timers.end());
    }
    QTimer* wakeTimer();

    QElapsedTimer m_elapsed;
    std::vector<std::weak_ptr<Timer::State>> m_timers;
    std::vector<std::shared_ptr<Timer::State>> m_due; // reused between passes, no allocation per pump
    QPointer<QTimer> m_wakeTimer; // owned by the application, which may go first
    // The clock time the wake-up timer fires next while it runs. It repeats at its interval, so a
    // lone periodic game timer (the battle's 20 ms keyboard trap) keeps it armed from tick to tick
    // instead of registering it anew with the event loop every time.
    std::int64_t m_armedFor = kNever;
};

Scheduler& scheduler()
{
    static Scheduler s;
    return s;
}

void Scheduler::runDue()
{
    const std::int64_t t = now();
    m_due.clear();
    for (const auto& w : m_timers) {
        if (auto s = w.lock()) {
            if (s->deadline <= t && s->live())
                m_due.push_back(std::move(s));
        }
    }
    if (m_due.size() > 1)
        std::stable_sort(m_due.begin(), m_due.end(),
                         [](const auto& a, const auto& b) { return a->deadline < b->deadline; });
    // A handler below may pump and reach runDue again: take the list out so the nested pass has its own.
    std::vector<std::shared_ptr<Timer::State>> due;
    due.swap(m_due);
    for (auto& s : due) {
        // A handler that ran earlier in this pass (or a nested one) may have disabled or re-timed it.
        if (s->deadline > now() || !s->live() || programEnded())
            continue;
        s->deadline = nextDeadline(s->deadline, now(), s->interval);
        s->running = true;
        ++depth;
        if (s->handler)
            s->handler(); // may replace itself or destroy its timer: this pass holds the state
        --depth;
        s->running = false;
        if (s->replaced) {
            s->handler = std::move(s->replacement);
            s->replacement = nullptr;
            s->replaced = false;
        }
    }
    due.clear();
    if (m_due.capacity() < due.capacity())
        m_due.swap(due);
    rearm();
}

QTimer* Scheduler::wakeTimer()
{
    if (!m_wakeTimer && QCoreApplication::instance()) {
        m_wakeTimer = new QTimer(QCoreApplication::instance());
        m_wakeTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_wakeTimer, &QTimer::timeout, [] {
            Scheduler& s = scheduler();
            if (s.m_wakeTimer && !s.m_wakeTimer->isSingleShot() && s.m_armedFor != kNever)
                s.m_armedFor += s.m_wakeTimer->interval(); // where it fires again unless re-armed
            if (programEnded())
                return;
            s.runDue();
        });
    }
    return m_wakeTimer;
}

// Real clock: one precise single-shot timer armed for the nearest deadline, so an idle game sleeps.
void Scheduler::rearm()
{
    if (mode != ClockMode::Real)
        return;
    QTimer* t = wakeTimer();
    if (!t)
        return;
    const std::int64_t next = nearestDeadline();
    if (next == kNever || programEnded()) {
        t->stop();
        m_armedFor = kNever;
        return;
    }
    if (t->isActive() && m_armedFor == next)
        return; // it fires then anyway
    // Fires at or after the deadline: now() is the floor of the elapsed milliseconds. An overdue
    // deadline fires once, never as a timer repeating at no interval.
    const std::int64_t n = now();
    const std::int64_t wait = std::max<std::int64_t>(0, next - n);
    t->setSingleShot(wait == 0);
    t->start(static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
    m_armedFor = wait == 0 ? kNever : n + wait;
}

void Scheduler::flushDoomed()
{
    if (depth != 0 || doomed.empty())
        return;
    std::vector<QPointer<QObject>> now;
    now.swap(doomed);
    for (auto& p : now)
        delete p.data(); // null when a parent already took it; a deleted parent clears its children's
}

// The real event loop: just before it sleeps at the top (nothing of ours on the stack) it destroys
// the windows closed meanwhile. A nested pump or a modal dialog raises the depth and leaves them.
void Scheduler::hookEventLoop()
{
    static bool hooked = false;
    if (hooked || !QCoreApplication::instance())
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    hooked = true;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
        Scheduler& s = scheduler();
        if (s.depth == 0)
            s.flushDoomed();
    });
}

void pumpOnce()
{
    Scheduler& s = scheduler();
    if (s.mode == ClockMode::Virtual)
        releaseHeldPaints(false);
    ++s.depth;
    QCoreApplication::processEvents();
    s.runDue();
    --s.depth;
}

} // namespace

void setClockMode(ClockMode mode) { scheduler().setMode(mode); }
ClockMode clockMode() { return scheduler().mode; }
std::int64_t tickCount() { return scheduler().now(); }
void setRealClockReading(std::function<std::int64_t()> read) { scheduler().realReading = std::move(read); }
int pumpDepth() { return scheduler().depth; }

namespace {
bool g_pumpsSuppressed = false;
}

void setPumpsSuppressed(bool suppressed) { g_pumpsSuppressed = suppressed; }

void pump()
{
    if (programEnded() || g_pumpsSuppressed)
        return;
    pumpOnce();
}

namespace {

// The waiting half of waitNext: moves the virtual clock, or sleeps in the event loop.
void sleepNext(std::int64_t untilMs)
{
    Scheduler& s = scheduler();
    const std::int64_t target = std::min(untilMs, s.nearestDeadline());
    if (s.mode == ClockMode::Virtual) {
        s.virtualNow = std::max(s.virtualNow, target);
        return;
    }
    // One reading: the clock moves on between two, and a target passed in between would give the
    // wake-up timer a negative interval, which Qt refuses, leaving the wait below with no end.
    const std::int64_t now = s.now();
    if (target <= now)
        return;
    // Blocks until an event arrives; the wake-up timer is that event at the target time.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(std::min<std::int64_t>(target - now, std::numeric_limits<int>::max())));
    ++s.depth;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --s.depth;
}

} // namespace

void waitNext(std::int64_t untilMs)
{
    if (programEnded())
        return;
    sleepNext(untilMs);
    pumpOnce();
}

namespace {

void topLevelCleanup()
{
    Scheduler& s = scheduler();
    if (s.depth != 0)
        return;
    s.flushDoomed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool runUntil(const std::function<bool()>& done, std::int64_t limitMs)
{
    Scheduler& s = scheduler();
    const std::int64_t limit = s.now() + std::max<std::int64_t>(0, limitMs);
    bool held = false;
    for (;;) {
        pump();
        topLevelCleanup();
        if (done && done()) {
            held = true;
            break;
        }
        if (s.now() >= limit || programEnded())
            break;
        sleepNext(limit);
    }
    // The windows show the final state at the next pump, however soon it comes.
    if (s.mode == ClockMode::Virtual)
        releaseHeldPaints(true);
    return held;
}

void runFor(std::int64_t ms) { runUntil({}, ms); }

Timer::Timer(std::function<void()> handler, int intervalMs)
    : m_state(std::make_shared<State>())
{
    m_state->handler = std::move(handler);
    m_state->interval = intervalMs;
    scheduler().add(m_state);
}

Timer::~Timer()
{
    // The scheduler holds only a weak reference; a pass in progress holds its own strong one, and
    // a handler still running keeps its closure until that pass lets the state go.
    m_state->enabled = false;
    if (!m_state->running)
        m_state->handler = nullptr;
    scheduler().changed();
}

void Timer::setHandler(std::function<void()> handler)
{
    if (m_state->running) {
        m_state->replacement = std::move(handler);
        m_state->replaced = true;
    } else {
        m_state->handler = std::move(handler);
    }
}

void Timer::setInterval(int ms)
{
    m_state->interval = ms;
    if (m_state->enabled) {
        m_state->deadline = tickCount() + effectiveInterval(ms);
        scheduler().changed();
    }
}

int Timer::interval() const { return m_state->interval; }

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_state->enabled)
        return;
    m_state->enabled = enabled;
    if (enabled)
        m_state->deadline = tickCount() + effectiveInterval(m_state->interval);
    scheduler().changed();
}

bool Timer::isEnabled() const { return m_state->enabled; }

void Timer::setDormantWhile(std::function<bool()> dormant)
{
    m_state->dormant = std::move(dormant);
    scheduler().changed();
}

void wakeDormantTimers() { scheduler().wakeDormant(); }

void destroyLater(QObject* object)
{
    if (!object)
        return;
    Scheduler& s = scheduler();
    for (const auto& p : s.doomed)
        if (p.data() == object)
            return;
    s.doomed.emplace_back(object);
    s.hookEventLoop();
}

void disableAllTimers() { scheduler().disableAll(); }

HandlerScope::HandlerScope() { ++scheduler().depth; }
HandlerScope::~HandlerScope() { --scheduler().depth; }

} // namespace platform
