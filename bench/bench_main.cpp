// Micro benchmarks of the battle on the virtual clock, headless and silent.
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "players/computer_seats.h"
#include "screens/frmEndgame.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setClockMode(platform::ClockMode::Virtual);
    platform::loadFonts();
    platform::installKeyboard();
    frmEndgame::serveBattles();
    platform::audioInit();
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    platform::setMessageBoxHandler([](const QString&, const QString&) {});
    players::seatComputers(); // the matches of computer players
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    platform::audioShutdown();
    return 0;
}
