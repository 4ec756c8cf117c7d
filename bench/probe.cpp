// Measures the real windows on the real clock: peak memory and CPU at the title screen and in a
// battle waiting for input, and the CPU of a five-second WaitMs against a spinning wait.
// Usage: brontix2_probe <title|battle|battle-music|waitms|spin> <seconds>
// Prints "<cpu percent of one core> <peak RSS in KiB>".
#include "bench_support.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "screens/frmSplash.h"
#include "shared/modMain.h"
#include "screens/frmEndgame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Lets the program run on the real clock for a while in the application's event loop, the loop
// the game idles in (main() runs QApplication::exec()); the scheduler's timers fire inside it.
void runReal(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: brontix2_probe <title|battle|battle-music|waitms|spin> <seconds>\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    const double seconds = std::atof(argv[2]);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::loadFonts();
    platform::installKeyboard();
    frmEndgame::serveBattles();
    platform::audioInit();
    if (qEnvironmentVariableIsEmpty("BRONTIX_PROBE_MEDIA"))
        platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    else
        platform::setProgramDirectory(qEnvironmentVariable("BRONTIX_PROBE_MEDIA"));

    if (mode == "title")
        frmSplash::get()->show();
    else if (mode == "battle" || mode == "battle-music")
        benchsupport::openBattle(2, mode == "battle-music");
    runReal(2.0); // settle: the first frames, the intro sound, the first music track

    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    if (mode == "waitms") {
        modMain::WaitMs(static_cast<std::int32_t>(seconds * 1000));
    } else if (mode == "spin") {
        // The wait a naive loop would do: pump without sleeping.
        const std::int64_t until = platform::tickCount() + static_cast<std::int64_t>(seconds * 1000);
        while (platform::tickCount() <= until)
            platform::pump();
    } else {
        runReal(seconds);
    }
    const double cpu = (cpuSeconds() - cpu0) / (static_cast<double>(wall.elapsed()) / 1000.0) * 100.0;
    std::printf("%.2f %ld\n", cpu, peakRssKiB());
    std::fflush(stdout);
    platform::audioShutdown();
    std::_Exit(0); // the windows need no orderly teardown here
}
