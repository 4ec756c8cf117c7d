// Match setup shared by the benchmarks and probes.
#include "bench_support.h"

#include "battle/frmBrontix.h"
#include "shared/modMain.h"

namespace benchsupport {

// Writes the match into modMain's globals; openBattle does this before it gets and shows the
// window, so the battle's load finds settings and names ready.
void setDefaultMatch(int players, bool music)
{
    using namespace modMain;
    MatchSettings settings; // the options screen's defaults
    // Integer division: 2 players give 1, 4 give 2, and 3 would give 1.
    settings.intGameType = static_cast<std::int16_t>(players / 2);
    settings.blnMusic = music;
    ApplySettings(settings);
    const char* characters[] = {"Classic Brontix", "Robo Brontix", "Space Brontix", "Suit Brontix"};
    const char* names[] = {"Anna", "Ben", "Cleo", "Dev"};
    // Fills all four slots, even for two players.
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

} // namespace benchsupport
