// The shared state's program-start values and the media layout.
#include "shared/modMain.h"
#include "shared/gradient.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/picturebox.h"
#include "platform/system.h"
#include "shared/numeric.h"

namespace modMain {

// Moves match settings in and out of the namespace's shared variables and wraps the platform calls
// for paths, sound and waiting. ResetState leaves zeros, not the defaults of MatchSettings, so
// ApplySettings has to follow before gravity or the number of players means anything.
void ResetState()
{
    dblWindKept = 0;
    intWindExtremity = 0;
    intBuildingHeight = 0;
    dblGravity = 0;
    intPlayers = 0;
    intFragLimit = 0;
    intTimeOfDay = 0;
    intGameType = 0;
    blnWindGusts = false;
    blnMusic = false;
    strCharacters.fill(QString());
    strPlayerCharacter.fill(QString());
    strPlayerName.fill(QString());
    intPlayerLevel.fill(0);
    blnInGame = false;
    blnPaused = false;
    blnBackFromPlayer = false;
}

void ApplySettings(const MatchSettings& settings)
{
    dblGravity = settings.dblGravity;
    intGameType = settings.intGameType;
    // Derived, not a setting of its own: game type 2 gives 4 players. CurrentSettings therefore
    // leaves it out.
    intPlayers = static_cast<std::int16_t>(2 * settings.intGameType);
    intTimeOfDay = settings.intTimeOfDay;
    intFragLimit = settings.intFragLimit;
    intWindExtremity = settings.intWindExtremity;
    intBuildingHeight = settings.intBuildingHeight;
    blnWindGusts = settings.blnWindGusts;
    blnMusic = settings.blnMusic;
}

MatchSettings CurrentSettings()
{
    MatchSettings s;
    s.dblGravity = dblGravity;
    s.intGameType = intGameType;
    s.intTimeOfDay = intTimeOfDay;
    s.intFragLimit = intFragLimit;
    s.intWindExtremity = intWindExtremity;
    s.intBuildingHeight = intBuildingHeight;
    s.blnWindGusts = blnWindGusts;
    s.blnMusic = blnMusic;
    return s;
}

QString AppPath() { return platform::programDirectory(); }

QString MediaPath(const QString& relative) { return AppPath() + QLatin1Char('/') + relative; }

void PlaySoundFile(const QString& path) { platform::playSound(path); }

void WaitMs(std::int32_t ms)
{
    const std::int64_t start = platform::tickCount();
    // With start 1000 and ms 20 the wait lasts until tick 1021, since tick 1020 can come barely 19
    // ms after the real start.
    const std::int64_t until = start + ms + 1; // "more than ms" on a whole-millisecond clock
    platform::pump();
    // The program's end cuts the wait short, so a caller cannot take it that the full time has
    // passed.
    while (platform::tickCount() < until && !platform::programEnded())
        platform::waitNext(until);
}

void DrawGradient(platform::PictureBox& pic, float StartR, float StartG, float StartB, float EndR,
                  float EndG, float EndB, float X1, float X2, float Y1, float Y2)
{
    DrawGradient(pic.drawingSurface(), StartR, StartG, StartB, EndR, EndG, EndB, X1, X2, Y1, Y2);
}

} // namespace modMain
