// modMain: the values every screen shares (match settings, roster, the wind kept between battles, screen
// flags), the media layout, and the shared routines PlaySoundFile, WaitMs and DrawGradient.
#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace platform {
class PictureBox;
}

namespace modMain {

// ---- Wind. Each battle rolls its own (model::Match); a battle whose wind extremity is 0 keeps the
// strength there was, which is the one the last battle closed with (0 at program start).
inline double dblWindKept = 0;

// ---- Match settings (the options screen). Their defaults and ranges are MatchSettings'; ApplySettings
// puts a whole set in place.
inline std::int16_t intWindExtremity = 0;  // 0 .. 35, default 20
inline std::int16_t intBuildingHeight = 0; // 4 .. 12, default 8: buildings of 5 .. value + 4 storeys
inline double dblGravity = 0;              // 0.5 .. 20; 9.8 when the options screen loads
inline std::int16_t intPlayers = 0;        // 2 or 4, twice intGameType
inline std::int16_t intFragLimit = 0;      // 1 .. 50, default 3: rounds won by one side that end the match
inline std::int16_t intTimeOfDay = 0;      // 1 Random, 2 Day, 3 Night
inline std::int16_t intGameType = 0;       // 1 "1 vs 1", 2 "2 vs 2"
inline bool blnWindGusts = false;          // wind rolled again after every throw
inline bool blnMusic = false;              // background music during the battle

// ---- Roster (the player screen).
constexpr int kMaxCharacters = 41;
constexpr int kMaxNameLength = 15; // the player screen's name box; replay files and network messages hold no longer
// The largest bitmap a character may have (the player screen measures it with a 2-pixel frame on each
// side, at most 80 x 150). It bounds the title's frames, the turn marker and the battle's pictures
// too: a picture any bigger would cover the caption or the skyline, and counts as unreadable.
constexpr QSize kMaxBitmapSize{76, 146};
inline std::array<QString, kMaxCharacters> strCharacters; // names on offer, in scan order
inline std::array<QString, 5> strPlayerCharacter;         // base name of player k's bitmaps; entry 4 unused
inline std::array<QString, 5> strPlayerName;              // name typed for player k; entry 4 unused
// Who plays player k: 0 a person at the keyboard, 1 .. 5 the computer at that level (kComputerLevels),
// kRemotePlayer a player on another computer (a network game's host marks such seats).
inline std::array<std::int16_t, 5> intPlayerLevel{};
constexpr int kComputerLevels = 5;
constexpr int kRemotePlayer = kComputerLevels + 1;

// ---- Screen flags.
inline bool blnInGame = false;         // the battle screen is open: closing it ends the program
inline bool blnPaused = false;         // Escape froze a flight: Resume restarts the flight timers
inline bool blnBackFromPlayer = false; // the player screen was left with Back and is hidden

// Program start: every value 0, empty or false. (Tests start each case from here.)
void ResetState();

// A match's settings with the defaults the options screen offers first.
struct MatchSettings {
    double dblGravity = 9.8;             // 0.5 .. 20 in tenths
    std::int16_t intGameType = 1;        // 1 "1 vs 1", 2 "2 vs 2"
    std::int16_t intTimeOfDay = 1;       // 1 Random, 2 Day, 3 Night
    std::int16_t intFragLimit = 3;       // 1 .. 50
    std::int16_t intWindExtremity = 20;  // 0 .. 35
    std::int16_t intBuildingHeight = 8;  // 4 .. 12
    bool blnWindGusts = true;
    bool blnMusic = true;

    bool operator==(const MatchSettings&) const = default;
};
// The ranges of the options screen's controls (gravity in tenths).
constexpr int kGravityTenthsMin = 5;
constexpr int kGravityTenthsMax = 200;
constexpr int kFragLimitMax = 50;
constexpr int kWindExtremityMax = 35;
constexpr int kBuildingHeightMin = 4;
constexpr int kBuildingHeightMax = 12;
constexpr std::int16_t kRandomTime = 1;
constexpr std::int16_t kDay = 2;
constexpr std::int16_t kNight = 3;

// Makes settings the match's shared values (intPlayers follows the game type).
void ApplySettings(const MatchSettings& settings);
// The match's shared values as settings.
MatchSettings CurrentSettings();

// ---- Media layout. A media path is the program directory + "/" + the relative path, for example
// MediaPath("sounds/throw.wav") or MediaPath("characters/" + name + ".bmp").
QString AppPath();
QString MediaPath(const QString& relative);

// ---- Shared routines.
// Plays a sound file asynchronously on the one effect channel; a new sound stops the one playing.
// A missing or unreadable file plays nothing.
void PlaySoundFile(const QString& path);

// Pumps events until more than ms milliseconds have passed on the game clock (at least one pump;
// other timers run inside). On the real clock it sleeps in the event loop between events.
void WaitMs(std::int32_t ms);

// A vertical colour gradient on the box (shared/gradient.h draws it).
void DrawGradient(platform::PictureBox& pic, float StartR, float StartG, float StartB, float EndR,
                  float EndG, float EndB, float X1, float X2, float Y1, float Y2);

} // namespace modMain
