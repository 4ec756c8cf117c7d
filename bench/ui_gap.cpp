// The user-interface thread while computer players think, on the real clock in a real window: a
// 10 ms heartbeat timer records the largest gap between its ticks while two computer players (Ace
// by default) play a number of throws of a "1 vs 1" battle.
// Usage: brontix2_ui_gap [throws] [level 1 .. 5] [ms of deliberate extra work per decision]
// With extra work (2000 ms, say) a thought that ran on the user-interface thread would stall it
// for that long; the largest gap shows it.
// Prints the largest gap in ms overall, the largest while a thinker was running, and the ticks seen.
#include "bench_support.h"

#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "players/computer_player.h"
#include "players/computer_seats.h"
#include "players/thinking.h"
#include "screens/frmEndgame.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kHeartbeatMs = 10;
constexpr int kCheckMs = 100;        // how often the driver looks whether enough was thrown
constexpr int kSettleMs = 2000;      // the first frames and the intro sound before measuring
constexpr int kLimitMs = 10 * 60 * 1000;

struct Gaps {
    QElapsedTimer clock;
    qint64 lastNs = -1;
    bool thinkingBefore = false;
    double largestMs = 0;
    double largestThinkingMs = 0; // gaps that began or ended with a thinker running
    long ticks = 0;

    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        const bool thinking = players::Thinker::running() > 0;
        if (lastNs >= 0) {
            const double gap = static_cast<double>(now - lastNs) / 1e6;
            largestMs = std::max(largestMs, gap);
            if (thinking || thinkingBefore)
                largestThinkingMs = std::max(largestThinkingMs, gap);
        }
        lastNs = now;
        thinkingBefore = thinking;
        ++ticks;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const int throws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    const int level = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 5) : 5;
    players::setDeliberateThinkingMs(argc > 3 ? std::atoi(argv[3]) : 0);
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchsupport::startServices(true);

    benchsupport::setDefaultMatch(2, false);
    modMain::intFragLimit = 50; // the throws end the run, not the match
    modMain::intPlayerLevel.fill(0);
    modMain::intPlayerLevel[0] = static_cast<std::int16_t>(level);
    modMain::intPlayerLevel[1] = static_cast<std::int16_t>(level);
    frmBrontix* w = frmBrontix::get();
    w->show();

    Gaps gaps;
    gaps.clock.start();
    platform::Timer heartbeat([&gaps] { gaps.tick(); }, kHeartbeatMs);
    QEventLoop loop;
    QTimer::singleShot(kSettleMs, [&] { gaps = {}; gaps.clock.start(); heartbeat.setEnabled(true); });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (w->isUnloaded() || w->blnMatchOver || static_cast<int>(w->matchRecord().throws.size()) >= throws)
            loop.quit();
    });
    check.start(kCheckMs);
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("throws %zu, largest gap %.1f ms, largest while thinking %.1f ms, heartbeats %ld over %.1f s\n",
                w->isUnloaded() ? std::size_t{0} : w->matchRecord().throws.size(), gaps.largestMs,
                gaps.largestThinkingMs, gaps.ticks, static_cast<double>(gaps.clock.elapsed()) / 1000.0);
    std::fflush(stdout);
    platform::audioShutdown();
    std::_Exit(0); // the windows need no orderly teardown here
}
