// Match setup shared by the benchmarks and probes.
#include "bench_support.h"

#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "players/computer_seats.h"
#include "screens/frmEndgame.h"
#include "shared/modMain.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace benchsupport {

// Needs an existing QApplication. The clock mode is chosen before the other services start.
void startServices(bool realClock)
{
    // Benchmarks close their only window between rounds, which would otherwise make Qt quit.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setClockMode(realClock ? platform::ClockMode::Real : platform::ClockMode::Virtual);
    platform::loadFonts();
    platform::installKeyboard();
    frmEndgame::serveBattles();
    platform::audioInit();
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    // The empty handler returns at once, so an unattended run never waits for a click.
    platform::setMessageBoxHandler([](const QString&, const QString&) {});
    players::seatComputers(); // the matches of computer players
}

void setDefaultMatch(int players, bool music)
{
    using namespace modMain;
    MatchSettings settings; // the options screen's defaults
    // Two players give game type 1, four give 2.
    settings.intGameType = static_cast<std::int16_t>(players / 2);
    settings.blnMusic = music;
    ApplySettings(settings);
    const char* characters[] = {"Classic Brontix", "Robo Brontix", "Space Brontix", "Suit Brontix"};
    const char* names[] = {"Anna", "Ben", "Cleo", "Dev"};
    // All four seats are filled, even for a match of two.
    for (int i = 0; i < 4; ++i) {
        strPlayerCharacter[i] = QString::fromLatin1(characters[i]);
        strPlayerName[i] = QString::fromLatin1(names[i]);
    }
}

frmBrontix* openBattle(int players, bool music)
{
    setDefaultMatch(players, music);
    frmBrontix* battle = frmBrontix::get();
    battle->show();
    return battle;
}

double threadCpuMs()
{
    // Counts only this thread's running time, not its sleep, so both readings of a difference must
    // come from the same thread.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Sorts its own copy, so the caller's order stays.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    // Adding 0.5 rounds to the nearest index: for 20 values and 0.95, 18.55 becomes 18, the
    // nineteenth value.
    const auto k = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(k, values.size() - 1)];
}

} // namespace benchsupport
