// The scheduler on the virtual clock: tick times, overdue ticks, re-entrancy, re-timing, timers
// destroyed by handlers, the drivers' limits and deferred destruction.
#include "support/fixture.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Timer;
using platform::tickCount;

class ClockTest : public testsupport::BrontixTest {};

// Tick times relative to the moment the timer was enabled.
std::vector<std::int64_t> relative(const std::vector<std::int64_t>& ticks, std::int64_t start)
{
    std::vector<std::int64_t> out;
    for (std::int64_t t : ticks)
        out.push_back(t - start);
    return out;
}

TEST_F(ClockTest, TimersTickAtTheirIntervals)
{
    std::vector<std::int64_t> fast;
    std::vector<std::int64_t> slow;
    Timer t20([&] { fast.push_back(tickCount()); }, 20);
    Timer t350([&] { slow.push_back(tickCount()); }, 350);
    const std::int64_t start = tickCount();
    t20.setEnabled(true);
    t350.setEnabled(true);
    platform::runFor(1000);

    EXPECT_EQ(tickCount() - start, 1000);
    ASSERT_EQ(fast.size(), 50u);
    for (std::size_t i = 0; i < fast.size(); ++i)
        EXPECT_EQ(fast[i] - start, 20 * static_cast<std::int64_t>(i + 1)) << "tick " << i;
    EXPECT_EQ(relative(slow, start), (std::vector<std::int64_t>{350, 700}));
}

TEST_F(ClockTest, OverdueTimerFiresOnceAndKeepsItsSchedule)
{
    // The first tick waits 100 ms inside its own handler: the ticks due at 40, 60, 80, 100 and 120
    // are not made up in a burst; one late tick follows and the 20 ms grid goes on.
    std::vector<std::int64_t> ticks;
    bool first = true;
    Timer t([&] {
        ticks.push_back(tickCount());
        if (first) {
            first = false;
            modMain::WaitMs(100); // returns at 20 + 101
        }
    }, 20);
    const std::int64_t start = tickCount();
    t.setEnabled(true);
    platform::runFor(165);
    EXPECT_EQ(relative(ticks, start), (std::vector<std::int64_t>{20, 121, 140, 160}));
}

TEST_F(ClockTest, PumpingHandlerIsNotReenteredWhileOthersTick)
{
    int inside = 0;
    int deepest = 0;
    std::vector<std::int64_t> slowTicks;
    int fastCalls = 0;
    int fastDuringWait = 0;
    Timer slow([&] {
        slowTicks.push_back(tickCount());
        ++inside;
        deepest = std::max(deepest, inside);
        if (slowTicks.size() == 1) {
            const int before = fastCalls;
            modMain::WaitMs(250); // from 100 to 351
            fastDuringWait = fastCalls - before;
        }
        --inside;
    }, 100);
    Timer fast([&] {
        ++fastCalls;
        EXPECT_GE(platform::pumpDepth(), 1);
    }, 20);
    const std::int64_t start = tickCount();
    slow.setEnabled(true);
    fast.setEnabled(true);
    platform::runFor(400);

    EXPECT_EQ(deepest, 1);
    // The ticks due at 200 and 300 passed during the wait: one late tick at 351, then on schedule.
    EXPECT_EQ(relative(slowTicks, start), (std::vector<std::int64_t>{100, 351, 400}));
    // The 20 ms ticks from 100 (due with the slow one, registered after it) to 340 ran inside the wait.
    EXPECT_EQ(fastDuringWait, 13);
    EXPECT_EQ(fastCalls, 20);
    EXPECT_EQ(platform::pumpDepth(), 0);
}

TEST_F(ClockTest, EnablingAndRetimingScheduleOneIntervalFromNow)
{
    std::vector<std::int64_t> ticks;
    Timer t([&] { ticks.push_back(tickCount()); }, 50);
    const std::int64_t start = tickCount();

    platform::runFor(30); // not enabled yet: nothing
    EXPECT_TRUE(ticks.empty());
    t.setEnabled(true); // at 30: next tick at 80
    platform::runFor(60); // to 90
    t.setInterval(30);    // at 90: next tick at 120, then 150
    EXPECT_EQ(t.interval(), 30);
    platform::runFor(65); // to 155
    t.setEnabled(false);
    platform::runFor(100); // to 255: silent
    t.setEnabled(true);    // at 255: next at 285
    platform::runFor(30);

    EXPECT_EQ(relative(ticks, start), (std::vector<std::int64_t>{80, 120, 150, 285}));
    EXPECT_TRUE(t.isEnabled());
}

TEST_F(ClockTest, IntervalBelowOneMillisecondTicksEveryMillisecond)
{
    int calls = 0;
    Timer t([&] { ++calls; }, 0);
    t.setEnabled(true);
    platform::runFor(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(ClockTest, TimerDestroyedInsideItsOwnHandler)
{
    int calls = 0;
    auto timer = std::make_unique<Timer>();
    timer->setHandler([&] {
        ++calls;
        timer.reset(); // the handler belongs to the timer it destroys
    });
    timer->setInterval(10);
    timer->setEnabled(true);
    platform::runFor(100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(ClockTest, HandlerReplacedInsideItselfRunsToItsEnd)
{
    std::vector<std::string> calls;
    Timer t;
    const std::string name = "first handler, with a capture too long to be stored inline";
    t.setHandler([&calls, &t, name] {
        t.setHandler([&calls] { calls.push_back("second"); });
        calls.push_back(name); // this closure is still alive
    });
    t.setInterval(10);
    t.setEnabled(true);
    platform::runFor(30);
    EXPECT_EQ(calls, (std::vector<std::string>{name, "second", "second"}));
}

TEST_F(ClockTest, TimerDestroyedByAnotherHandlerInTheSamePassNeverFires)
{
    int victimCalls = 0;
    std::unique_ptr<Timer> victim;
    Timer killer([&] { victim.reset(); }, 10); // registered first: runs first among equal deadlines
    victim = std::make_unique<Timer>([&] { ++victimCalls; }, 10);
    killer.setEnabled(true);
    victim->setEnabled(true);
    platform::runFor(50);
    EXPECT_EQ(victimCalls, 0);
}

TEST_F(ClockTest, RunUntilStopsWhenDoneOrAtItsLimit)
{
    int calls = 0;
    Timer t([&] { ++calls; }, 20);
    t.setEnabled(true);
    const std::int64_t start = tickCount();

    EXPECT_TRUE(platform::runUntil([&] { return calls == 3; }, 1000));
    EXPECT_EQ(tickCount() - start, 60);

    EXPECT_FALSE(platform::runUntil([] { return false; }, 500));
    EXPECT_EQ(tickCount() - start, 560);
    EXPECT_EQ(calls, 28);
}

TEST_F(ClockTest, RunUntilWithNoTimersJumpsToItsLimit)
{
    const std::int64_t start = tickCount();
    EXPECT_FALSE(platform::runUntil([] { return false; }, 5000));
    EXPECT_EQ(tickCount() - start, 5000);
}

TEST_F(ClockTest, DormantTimerSleepsUntilAKeyGoesDownThenKeepsItsGrid)
{
    std::vector<std::int64_t> ticks;
    Timer t([&] { ticks.push_back(tickCount()); }, 20);
    t.setDormantWhile([] { return !platform::anyKeyDown(); });
    const std::int64_t start = tickCount();
    t.setEnabled(true);

    // Asleep, it wakes nobody: the loop pumps once at the start and once at the limit.
    int pumps = 0;
    EXPECT_FALSE(platform::runUntil([&] { ++pumps; return false; }, 105));
    EXPECT_EQ(pumps, 2);
    EXPECT_TRUE(ticks.empty());

    // A key down at 105 is seen at 120, on the grid, not at once as an overdue tick.
    platform::keyDown(platform::vk::Space);
    platform::runFor(40);
    platform::keyUp(platform::vk::Space);
    platform::runFor(115); // to 260, a grid point: the tick there passes unrun
    // A key down on a grid point after the loop has passed it waits for the next one.
    platform::keyDown(platform::vk::Shift);
    platform::runFor(20);
    platform::releaseAllKeys();
    platform::runFor(100);
    EXPECT_EQ(relative(ticks, start), (std::vector<std::int64_t>{120, 140, 280}));
}

TEST_F(ClockTest, PumpRunsQueuedEventsAndDueTimersButNeverMovesTime)
{
    bool queued = false;
    QMetaObject::invokeMethod(qApp, [&] { queued = true; }, Qt::QueuedConnection);
    int calls = 0;
    Timer t([&] { ++calls; }, 5);
    t.setEnabled(true);
    const std::int64_t start = tickCount();
    platform::pump();
    EXPECT_TRUE(queued);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tickCount(), start);
    platform::waitNext(start + 1000); // jumps to the deadline, not to the limit
    EXPECT_EQ(tickCount(), start + 5);
    EXPECT_EQ(calls, 1);
}

TEST(NextDeadline, StepsPastNowOnTheTimersGrid)
{
    struct Case {
        std::int64_t deadline, now;
        int interval;
        std::int64_t expected;
    } cases[] = {
        {100, 100, 20, 120}, // on time
        {100, 119, 20, 120}, // late, within one interval
        {100, 120, 20, 140}, // exactly one interval late: 120 is not after now
        {100, 181, 20, 200}, // four ticks missed: one tick, then the grid
        {100, 100, 0, 101},  // intervals below 1 ms count as 1 ms
        {100, 90, 20, 120},  // called early: the next grid point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deadline << " " << c.now << " " << c.interval);
        EXPECT_EQ(platform::nextDeadline(c.deadline, c.now, c.interval), c.expected);
    }
}

TEST_F(ClockTest, DestroyLaterWaitsUntilNoHandlerIsOnTheStack)
{
    auto* window = new QWidget;
    QPointer<QWidget> watch(window);
    bool aliveDuringWait = false;
    Timer t([&] {
        platform::destroyLater(window);
        platform::destroyLater(window); // twice is harmless
        modMain::WaitMs(50);
        aliveDuringWait = !watch.isNull();
    }, 10);
    t.setEnabled(true);
    platform::runUntil([&] { return watch.isNull(); }, 200);
    t.setEnabled(false);
    EXPECT_TRUE(aliveDuringWait);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(ClockTest, DestroyLaterOfAChildWhoseParentGoesFirst)
{
    auto* parent = new QWidget;
    auto* child = new QWidget(parent);
    QPointer<QWidget> watchChild(child);
    QPointer<QWidget> watchParent(parent);
    platform::destroyLater(parent);
    platform::destroyLater(child);
    platform::runFor(1);
    EXPECT_TRUE(watchParent.isNull());
    EXPECT_TRUE(watchChild.isNull());
}

// Counts its paint events.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST_F(ClockTest, VirtualClockRepaintsAtMostFourTimesASecondButShowsTheEnd)
{
    auto* window = new PaintCounter;
    window->resize(100, 100);
    window->show();
    platform::runFor(1);
    window->paints = 0;
    Timer t([&] { window->update(); }, 32); // a change to show at every step
    t.setEnabled(true);
    platform::runFor(10000);
    EXPECT_GE(window->paints, 30);
    EXPECT_LE(window->paints, 41); // 10 s at 250 ms, plus the one at the start
    t.setEnabled(false);
    const int before = window->paints;
    window->update();
    platform::runFor(1); // the last change is painted at once
    EXPECT_EQ(window->paints, before + 1);
}

TEST_F(ClockTest, EndProgramStopsTimersAndMakesWaitsReturnAtOnce)
{
    int calls = 0;
    std::int64_t waited = -1;
    Timer other([&] { ++calls; }, 10);
    Timer ender([&] {
        platform::endProgram();
        const std::int64_t before = tickCount();
        modMain::WaitMs(5000);
        waited = tickCount() - before;
    }, 25);
    other.setEnabled(true);
    ender.setEnabled(true);
    platform::runFor(1000);

    EXPECT_EQ(waited, 0);
    EXPECT_EQ(calls, 2); // at 10 and 20, none after the end at 25
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(platform::programEnded());
}

// On the real clock a wait reads the clock once: a clock that moves past the target between two
// readings (a loaded machine) must not give the wake-up timer a negative interval, which Qt refuses
// with a warning and which leaves the wait with no event to end it.
QStringList g_warnings;
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg)
        g_warnings << text;
    QAbstractEventDispatcher::instance()->wakeUp(); // a refused timer would leave the wait blocked
}

TEST_F(ClockTest, ARealWaitReadsTheClockOnceSoItsWakeUpIsNeverNegative)
{
    platform::setClockMode(platform::ClockMode::Real);
    std::int64_t reading = 100;
    int readings = 0;
    platform::setRealClockReading([&] { ++readings; return reading += 2; }); // 102, 104, ...
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    platform::waitNext(103); // the first reading is before it, the second past it
    qInstallMessageHandler(previous);
    platform::setRealClockReading({});
    platform::setClockMode(platform::ClockMode::Virtual);

    EXPECT_GE(readings, 1);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
}

} // namespace
