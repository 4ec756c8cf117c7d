// The main of every test program: a headless application on the virtual clock, silent audio,
// Tahoma loaded, message boxes answered at once, the media pack of the source tree and the network
// windows linked in.
#include "fixture.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "players/computer_seats.h"
#include "screens/frmEndgame.h"
#include "screens/broker_memory.h"
#include "screens/network_windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brontix 2"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setClockMode(platform::ClockMode::Virtual);
    platform::loadFonts();
    platform::installKeyboard();
    platform::audioInit();
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    platform::setMessageBoxHandler(testsupport::recordMessageBox);
    frmEndgame::serveBattles();
    players::seatComputers();
    screens::useNetworkWindows(brontix2_network_windows()); // linked here, not loaded
    // The broker the lobby windows remember: never the machine's own player's.
    QTemporaryDir networkMemory;
    screens::useBrokerMemoryFile(networkMemory.filePath(QStringLiteral("network.ini")));
    const int result = RUN_ALL_TESTS();
    if (!platform::audioShutdown(testsupport::kAudioCloseLimit)) {
        std::fprintf(stderr, "audio was still closing %lld s after the last case\n",
                     static_cast<long long>(testsupport::kAudioCloseLimit.count()));
        return 1;
    }
    return result;
}
