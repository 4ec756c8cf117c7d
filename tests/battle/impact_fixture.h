// A small battle for pixel-exact tests of impacts: a battle window built without a round, with a
// known sky on picBg, its copy on picBld, grey blocks for buildings and players placed by hand.
#pragma once

#include "battle/frmBrontix.h"
#include "support/fixture.h"

#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>

namespace impacttest {

constexpr int kSpriteWidth = 35;
constexpr int kSpriteHeight = 45;
constexpr std::int32_t kGrey = platform::rgb(150, 150, 150);     // building blocks
constexpr std::int32_t kBody = platform::rgb(200, 40, 40);       // the standing pose's body
constexpr std::int32_t kPose1 = platform::rgb(40, 200, 40);      // the dance poses' bodies
constexpr std::int32_t kPose2 = platform::rgb(40, 40, 200);
constexpr int kBodyLeft = 5;   // body columns 5 .. 29 of a sprite, every row
constexpr int kBodyRight = 29;
inline const char* kCharacter = "Testy";

// The sky colour of field row y: one colour per row, different on every row.
std::int32_t skyAt(int y);

// A sprite picture of the given size: white, with a body of colour `body` over columns 5 .. 29.
QImage spritePicture(std::int32_t body, int width = kSpriteWidth, int height = kSpriteHeight);

// Calls a function once, after `ms` of clock time, from inside whatever pump is running then.
class Later {
public:
    Later(int ms, std::function<void()> action);
private:
    std::unique_ptr<platform::Timer> m_timer;
};

class ImpactTest : public testsupport::BrontixTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // "1 vs 1" (2 players) or "2 vs 2" (4 players); the thrower is player 0.
    void setGame(int gameType);
    // A grey block on picBld over columns left .. right - 1 and rows top .. 465.
    void drawBuilding(int left, int right, int top);
    // Puts player i's sprite at (left, top), its white pixels given the colours of picBld behind it.
    void placePlayer(int i, int left, int top, std::int32_t body = kBody);
    // The projectile image (10 x 10) at (left, top), shown.
    void placeProjectile(int left, int top);
    // A flight in progress: the collision timer enabled; the flight timer too when flying (else it
    // stays off, so the projectile stays where a test put it).
    void startFlight(bool flying = false);

    // picBld equals picBg at (x, y).
    bool isFree(int x, int y) const;

    frmBrontix* f = nullptr;
    QTemporaryDir media;
};

} // namespace impacttest
