// The battle fixture: a real battle window, offscreen on the virtual clock with a fixed seed, built
// from small known bitmaps (or the media pack), with helpers to throw and to read the field.
#pragma once

#include "battle/frmBrontix.h"
#include "shared/modMain.h"
#include "support/fixture.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QLineEdit;

namespace battletest {

// The fixture's character bitmaps: 35 x 45, white (transparent) around a solid body whose bottom
// row is the bitmap's bottom row, so a sprite stands exactly on its roof line.
constexpr int kSpriteWidth = 35;
constexpr int kSpriteHeight = 45;
constexpr int kBodyLeft = 10;  // body columns 10 .. 24
constexpr int kBodyRight = 24;
constexpr int kBodyTop = 5;    // body rows 5 .. 44
// Body colours of the three poses (standing, throwing from the left, throwing from the right).
constexpr std::int32_t kStandColour = 0x2080C0;
constexpr std::int32_t kPose1Colour = 0x20C080;
constexpr std::int32_t kPose2Colour = 0xC08020;
// The fixture's turn marker: 21 x 15, a solid triangle on white.
constexpr int kMarkerWidth = 21;
constexpr int kMarkerHeight = 15;

// Writes the fixture's media into folder: characters/<name>.bmp, <name>1.bmp, <name>2.bmp for
// every built-in and hidden character, and pIndication.bmp. Sounds are not needed: the audio log
// records every request whether the file exists or not.
void writeFixtureMedia(const QString& folder);

// The game's own settings but for a still day (and never music), so flights and skies are the same
// whatever the draws.
struct BattleSetup {
    std::int16_t players = 2;        // 2 ("1 vs 1") or 4 ("2 vs 2"); intGameType follows
    std::int16_t timeOfDay = modMain::kDay;
    std::int16_t windExtremity = 0;
    bool windGusts = false;
    std::int16_t buildingHeight = modMain::MatchSettings{}.intBuildingHeight;
    std::int16_t fragLimit = modMain::MatchSettings{}.intFragLimit;
    double gravity = modMain::MatchSettings{}.dblGravity;
    std::uint64_t seed = 12345;      // mixed into the battle's clock seed (platform::setRandomBase)
    std::array<QString, 4> names{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo"),
                                 QStringLiteral("Dan")};
    std::array<QString, 4> characters{QStringLiteral("Classic Brontix"), QStringLiteral("Robo Brontix"),
                                      QStringLiteral("Suit Brontix"), QStringLiteral("Space Brontix")};
    bool mediaPack = false;          // the source tree's media/ instead of the fixture's bitmaps
    bool realClock = false;          // the monotonic clock instead of the virtual one (slow: real waits)
    std::array<std::int16_t, 4> levels{}; // who plays: 0 a person, 1 .. 5 the computer at that level
};

// "2 vs 2" to a frag limit of 50 in a strong gusty wind, the seed given.
BattleSetup gustyTwoVsTwo(std::uint64_t seed = 2027);

// The match settings a setup stands for (music always off).
modMain::MatchSettings settingsOf(const BattleSetup& setup);

// A key pressed and let go, 20 ms each way on the virtual clock (the keyboard trap's tick).
void tap(int virtualKey);
// A typed code ("\\ten mangoes") tapped key by key into the keyboard trap.
void typeCode(const char* text);

// A turn as a script plays it: the type chosen, the numbers typed, and a type chosen 100 ms into
// the flight (-1: none).
struct Turn {
    int type; // 0 banana, 1 nuke, 2 war, 3 magnetic
    int angle;
    int velocity;
    int switchTo = -1;
};

// Drives the battle's record to its end; the fingerprint after each throw it ended goes to hashes.
// The last answer of driveStep (Finished, or Failed with the battle's driveFault).
frmBrontix::Drive driveToTheEnd(frmBrontix& battle, std::vector<std::uint64_t>* hashes = nullptr);

class BattleTest : public testsupport::BrontixTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the shared values, opens the battle (Form_Load: calibration and the first round) and
    // shows it. The virtual clock starts afresh, so the same setup gives the same battle.
    frmBrontix* startBattle(const BattleSetup& setup = {});
    frmBrontix* battle() const { return frmBrontix::current(); }
    // Closes everything and starts again from program start (the same media folder).
    frmBrontix* restartBattle(const BattleSetup& setup = {});
    // What Start Over does: the battle closes without ending the program, another screen opens.
    // False if the battle stayed or the program ended.
    bool closeAsStartOverDoes(frmBrontix& b);
    // Opens a battle in wind of extremity 30 and closes it as Start Over does: the wind it ended in,
    // which a following still match begins in (0 when either step failed).
    double windLeftByAWindyBattle();

    // Replaces a box's text by typing it with QTest (Backspaces first), through the key filter.
    static void typeInto(QLineEdit* box, const QString& text);
    // Types the angle and the velocity and clicks Throw; true when the flight started.
    bool throwAt(int angle, int velocity);
    // Runs the clock until the throw in flight has ended and the next turn is ready (boxes enabled,
    // flight timers off), a new round included. False if that did not happen within limitMs.
    bool runUntilTurnChanges(std::int64_t limitMs = 60000);
    // A throw and its whole flight.
    bool throwAndWait(int angle, int velocity, std::int64_t limitMs = 60000);
    // A scripted turn: the type clicked, the numbers typed, Throw clicked, the type changed in flight
    // when the turn says so, and the clock run until the next turn is ready.
    bool playTurn(const Turn& turn);

    // Field pixels: the sky (picBg), the skyline (picBld), and whether a point is solid there.
    std::int32_t bg(int x, int y) const;
    std::int32_t bld(int x, int y) const;
    bool solid(int x, int y) const { return bg(x, y) != bld(x, y); }
    QImage skyline() const; // a copy of picBld's image

    QString mediaDir() const { return m_media ? m_media->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> m_media;
};

} // namespace battletest
