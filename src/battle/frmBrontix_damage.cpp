// Damage to the field: craters cut into the skyline, whole buildings vaporized by a nuke, and the
// two death animations of a hit player. The animations are paced by the game clock.
#include "battle/frmBrontix.h"

#include "battle/impact_rules.h"
#include "platform/system.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

namespace {

constexpr std::int32_t kGlowColour = platform::rgb(130, 20, 20);
constexpr std::int32_t kExplosionFill = platform::rgb(125, 20, 2);
constexpr std::int32_t kExplosionRing = platform::rgb(134, 20, 2);
constexpr int kGlowRingWaitMs = 4;     // before each of the crater's glow rings
constexpr int kDissolveRowWaitMs = 2;  // after each row a nuke dissolves
constexpr int kVaporizePixels = 4000;  // random pixels of a vaporized sprite
constexpr int kVaporizeBatch = 40;     // pixels between two waits: about one second in all
constexpr int kVaporizeBatchWaitMs = 10;
constexpr int kExplosionRingWaitMs = 3;


} // namespace

void frmBrontix::HitBuilding()
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/bc.wav")));
    picBld->setFillColor(kGlowColour);
    if (model::kindOf(intWeapon).building != model::OnBuilding::DigThrough) { // no glow, no delay
        for (int r = 1; r <= impact::kCraterRadius; ++r) {
            stepWait(kGlowRingWaitMs);
            if (isUnloaded())
                return;
            picBld->circle(imgProjectile->left() + impact::kCraterCentre,
                           imgProjectile->top() + impact::kCraterCentre, r, kGlowColour);
        }
    }
    const int L = imgProjectile->left();
    const int T = imgProjectile->top();
    picBld->setFillColor(platform::kWhite);
    picBld->circle(L + impact::kCraterCentre, T + impact::kCraterCentre, impact::kCraterRadius,
                   platform::kWhite);
    // Every pure white pixel of the square takes the sky's colour: the hole, and any white that
    // was already there.
    MakeTransparent(*picBld, static_cast<float>(L - impact::kCraterSquareLow),
                    static_cast<float>(T - impact::kCraterSquareLow),
                    static_cast<float>(L + impact::kCraterSquareHigh),
                    static_cast<float>(T + impact::kCraterSquareHigh));
}

void frmBrontix::VaporizeBuilding(std::int16_t& intX)
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/vg.wav")));
    // The building's columns on the row near the ground; the scans stop at -1 and 722.
    int x = intX;
    do
        --x;
    while (field.solidAt(x, impact::kVaporizeRow));
    const int leftEdge = x + 1;
    do
        ++x;
    while (field.solidAt(x, impact::kVaporizeRow));
    const int rightEdge = x; // the first free column after the building
    // The first row above the building at which both of its edge columns are free.
    int y = impact::kVaporizeRow;
    std::int32_t sky = 0;
    do {
        --y;
        sky = picBg->point(rightEdge - 1, y);
    } while (!(picBld->point(rightEdge - 1, y) == sky && picBld->point(leftEdge, y) == sky));
    const int topRow = y;

    // Dissolve from the ground up (row 466 lies below the field: its specks land nowhere, but they
    // are drawn all the same, so the random sequence stays the same).
    for (int row = kFieldHeight; row >= topRow; --row) {
        const std::int32_t rowSky = picBg->point(leftEdge, row);
        for (int n = 0; n < impact::kVaporizeSpecks; ++n) {
            const int px = static_cast<int>(num::Int(platform::rnd() * (rightEdge - leftEdge))) + leftEdge;
            if (rowSky != platform::kNoColour)
                picBld->pset(px, row, rowSky);
        }
        stepWait(kDissolveRowWaitMs);
        if (isUnloaded())
            return;
    }
    for (int row = topRow; row <= kFieldHeight; ++row) {
        const std::int32_t rowSky = picBg->point(leftEdge, row);
        if (rowSky != platform::kNoColour)
            picBld->line(leftEdge, row, rightEdge, row, rowSky);
    }

    // Players on the building: only the sprite's left edge counts, strictly inside.
    for (int i = 0; i < modMain::intPlayers; ++i) {
        const model::PlayerSprite& p = field.players[static_cast<std::size_t>(i)];
        if (!(leftEdge < p.left && p.left < rightEdge))
            continue;
        if (field.isOut(i)) {
            blnNukeKill = false;
            continue;
        }
        blnNukeKill = true; // the thrower too, when his own roof went
        PlayerCollision(static_cast<std::int16_t>(i));
        // The kill has handed the turn on and may have built the next round: whoever else stood on
        // this building belongs to a throw that has ended (a second kill would be credited to the
        // next thrower and end the flight twice).
        return;
    }
}

void frmBrontix::Explode(platform::PictureBox& pic)
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("Explosion-2.au")));
    const int cx = pic.width() / 2; // floor, for the sprite's non-negative size
    const int cy = pic.height() / 2;
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setFillColor(kExplosionFill);
    for (int r = 1; r <= pic.height() / 2.0; ++r) { // a real bound: 22 rings for 45 pixels
        stepWait(kExplosionRingWaitMs);
        if (isUnloaded())
            break;
        pic.circle(cx, cy, r, kExplosionRing);
    }
    pic.setFillStyle(platform::FillStyle::Transparent);
    if (isUnloaded())
        return;
    takeOutPlayer(playerIndexOf(pic));
}

void frmBrontix::Vaporize(platform::PictureBox& pic)
{
    imgProjectile->hide();
    for (int n = 1; n <= kVaporizePixels; ++n) {
        const int x = static_cast<int>(num::Int(platform::rnd() * pic.width()));
        const int y = static_cast<int>(num::Int(platform::rnd() * pic.height()));
        const std::int32_t c = picBg->point(x + pic.left(), y + pic.top());
        if (c != platform::kNoColour && c != pic.point(x, y))
            pic.pset(x, y, c);
        if (n % kVaporizeBatch == 0) {
            stepWait(kVaporizeBatchWaitMs);
            if (isUnloaded())
                return;
        }
    }
    takeOutPlayer(playerIndexOf(pic));
}
