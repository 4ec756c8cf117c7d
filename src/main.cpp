// Brontix 2: starts the platform services and opens the title screen, or plays the replay named on
// the command line, or checks one with no window (--check). What the first frame does not need (the sound system, the fonts of later
// windows) starts right after that frame.
#include "platform/audio.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/probe.h"
#include "platform/system.h"
#include "platform/system_names.h"
#include "platform/translations.h"
#include "players/computer_seats.h"
#include "replay/match_recorder.h"
#include "replay/replay_check.h"
#include "screens/frmEndgame.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char* argv[])
{
    platform::keepMemoryLean();
    // --language CODE (anywhere on the line) chooses the language over the system's.
    const std::optional<QString> language = platform::takeLanguageOption(argc, argv);
    if (!language) {
        std::fprintf(stderr, "brontix2: --language takes a language code, such as de or fr\n");
        return 2;
    }
    // brontix2 --check FILE checks a replay headless: no window, no display, no sound.
    if (argc >= 2 && std::strcmp(argv[1], "--check") == 0) {
        QCoreApplication app(argc, argv);
        if (argc != 3) {
            std::fprintf(stderr, "brontix2: --check takes one replay file: brontix2 --check FILE\n");
            return replay::kUnreadable;
        }
        // The name's bytes as given: one that is not valid UTF-8 must reach its file.
        return replay::checkFromCommandLine(platform::fromSystemName(QByteArray(argv[2])));
    }
    platform::warmUpFonts(); // while QApplication starts
    platform::guardDisplayOpening();
    QApplication app(argc, argv);
    platform::displayOpened();
    platform::installLanguage(*language);
    QApplication::setApplicationName(QStringLiteral("Brontix 2"));
    platform::setDesktopEntry(QStringLiteral("io.github.brontix2.Brontix2")); // packaging/'s entry
    // Windows end the program by the game's own rules, not whenever the last one happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFirstFrameProbe();
    platform::loadTitleFonts();
    platform::installKeyboard();
    // The title's intro sound waits for the device and starts from its beginning once it is open.
    platform::audioDefer();
    platform::afterFirstFrame([] { platform::audioStart(); });
    platform::afterFirstFrame([] { platform::loadFonts(); });
    frmEndgame::serveBattles();
    players::seatComputers();
    replay::recordEveryMatch();

    // brontix2 FILE plays a replay in the battle window; leaving it ends the program.
    // Not QApplication::arguments(): a file name that is not valid UTF-8 must reach its file.
    const QStringList arguments = platform::commandLine(argc, argv);
    if (arguments.size() > 1) {
        if (const std::optional<QString> fault = replay::playReplayFile(arguments.at(1))) {
            std::fprintf(stderr, "brontix2: %s\n", qPrintable(*fault));
            platform::messageBox(nullptr, *fault, QStringLiteral("Brontix 2"));
            platform::audioShutdown();
            return 1;
        }
    } else {
        frmSplash::get()->show();
    }
    const int result = platform::programEnded() ? 0 : QApplication::exec();
    if (!platform::audioShutdown())
        platform::endProcessNow(result); // a blocked track or device must not keep the game open
    return result;
}
