// Craters, vaporized buildings and the two death animations, to the pixel.
#include "impact_fixture.h"

#include "platform/clock.h"
#include "shared/modMain.h"

#include <QImage>

using namespace impacttest;

namespace {

constexpr std::int32_t kGlow = platform::rgb(130, 20, 20);
constexpr std::int32_t kBlastFill = platform::rgb(125, 20, 2);
// Differs from the fill only in red, 134 against 125, which is enough to tell the last ring from
// the area inside it.
constexpr std::int32_t kBlastRing = platform::rgb(134, 20, 2);

} // namespace

class DamageTest : public ImpactTest {
protected:
    // Every player stands in the sky between the test's buildings (lefts 530 .. 620).
    void park()
    {
        // The lefts are 530, 560, 590 and 620, all before column 650, where the rightmost struck
        // building of these tests begins.
        for (int i = 0; i < 4; ++i)
            placePlayer(i, 530 + 30 * i, 300);
    }
};

// Compares every field pixel with a snapshot taken before the hit. Outside the crater's square
// nothing may change; inside it, the disc and any white pixel must show the sky, and the rest must
// stay as it was.
TEST_F(DamageTest, CraterIsAFreeDiscAndNothingOutsideItsSquareChanges)
{
    const struct {
        const char* name;
        model::Weapon weapon;
        int left, top;
    } cases[] = {{"banana", model::Weapon::Banana, 300, 250},
                 {"war", model::Weapon::War, 330, 300},
                 {"magnetic at the roof", model::Weapon::Magnetic, 250, 196}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawBuilding(200, 450, 200);
        // White drawn into the building: inside the crater's square it clears with the hole.
        f->picBld->pset(c.left + 14, c.top - 4, platform::kWhite);
        // One column past the square's right edge at left + 15, so this white pixel must survive.
        // The one above lies in the square but outside the disc: 9 off centre both ways gives 162,
        // well over 72.
        f->picBld->pset(c.left + 16, c.top, platform::kWhite);
        const QImage before = f->picBld->image().copy();
        f->intWeapon = c.weapon;
        placeProjectile(c.left, c.top);
        f->HitBuilding();

        const int cx = c.left + 5;
        const int cy = c.top + 5;
        int changedOutside = 0;
        int wrongInside = 0;
        for (int y = 0; y < frmBrontix::kFieldHeight; ++y) {
            for (int x = 0; x < frmBrontix::kFieldWidth; ++x) {
                const std::int32_t was = platform::Surface::fromQRgb(before.pixel(x, y));
                const std::int32_t now = f->picBld->point(x, y);
                const bool inSquare = x >= c.left - 5 && x <= c.left + 15 && y >= c.top - 5 && y <= c.top + 15;
                // Squared distance avoids a root: 8.5 squared is 72.25, so 72 is the largest whole
                // value inside. An offset of (8, 2) gives 68 and is cut; (8, 3) gives 73 and
                // stays.
                const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (!inSquare)
                    changedOutside += now != was;
                else if (d2 <= 72 || was == platform::kWhite) // the disc of radius 8 (d < 8.5)
                    wrongInside += now != f->picBg->point(x, y);
                else
                    wrongInside += now != was;
            }
        }
        EXPECT_EQ(changedOutside, 0);
        EXPECT_EQ(wrongInside, 0);
        EXPECT_EQ(f->picBld->point(c.left + 16, c.top), platform::kWhite);
        EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("sounds/bc.wav"));
    }
}

TEST_F(DamageTest, BananaCraterGlowsBeforeTheHoleIsCutAndWarDoesNot)
{
    drawBuilding(200, 450, 200);
    for (const model::Weapon weapon : {model::Weapon::Banana, model::Weapon::War}) {
        SCOPED_TRACE(model::kindOf(weapon).name);
        f->intWeapon = weapon;
        // The two strikes are 60 columns apart, so the second crater is cut into wall that the
        // first one left whole.
        placeProjectile(weapon == model::Weapon::Banana ? 300 : 360, 250);
        int glowSeen = 0;
        // The sampler can only fire while HitBuilding lets the virtual clock run, so it sees the
        // picture in the middle of the glow. With no wait it never fires, and the zero time below
        // confirms that for the war projectile.
        platform::Timer sampler([&] { glowSeen += f->picBld->point(f->imgProjectile->left() + 5, 255) == kGlow; }, 1);
        sampler.setEnabled(true);
        const std::int64_t start = platform::tickCount();
        f->HitBuilding();
        const std::int64_t took = platform::tickCount() - start;
        if (weapon == model::Weapon::Banana) {
            EXPECT_GT(glowSeen, 0);
            // A wait of more than 4 ms is at least 5 whole ones, so eight rings take 40 ms or
            // more.
            EXPECT_GE(took, 8 * 5); // eight rings, each after a wait of more than 4 ms
        } else {
            EXPECT_EQ(glowSeen, 0);
            EXPECT_EQ(took, 0);
        }
        EXPECT_NE(f->picBld->point(f->imgProjectile->left() + 5, 255), kGlow);
    }
}

// A banana strikes at (300, 250) inside a building; 12 ms into its glow, after its second ring, the
// projectile is put back at (380, 250), as an arrow key puts it into the thrower's hand. Each ring
// after that and the hole are drawn where the projectile then is, so the strike point keeps only the
// glow of its first two rings; a release 2.1 record keeps the crater where it struck.
TEST_F(DamageTest, TheCraterFollowsTheProjectileMovedDuringItsGlow)
{
    struct Case {
        int simulation;
        bool strikeGlows;  // (305, 255): the first rings' glow, or the hole
        bool movedIsFree;  // (385, 255): the hole, or the building untouched
    };
    const Case cases[] = {{2, true, true}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simulation);
        f->picBld->setPicture(f->picBg->image());
        drawBuilding(200, 450, 200);
        f->intWeapon = model::Weapon::Banana;
        f->battle.setSimulation(c.simulation);
        placeProjectile(300, 250);
        Later putBack(12, [this] { f->battle.moveProjectile(380, 250); });
        f->HitBuilding();
        EXPECT_EQ(f->picBld->point(305, 255) == kGlow, c.strikeGlows);
        EXPECT_EQ(isFree(305, 255), !c.strikeGlows);
        EXPECT_EQ(isFree(385, 255), c.movedIsFree);
        EXPECT_EQ(isFree(385 + 8, 255), c.movedIsFree) << "the hole's radius is 8";
    }
}

TEST_F(DamageTest, NukeClearsTheWholeBuildingUpToTheFieldEdges)
{
    park();
    const struct {
        const char* name;
        int left, right; // the struck building's columns left .. right - 1
        int strike;
    } cases[] = {{"at the left edge", 0, 100, 50}, {"in the middle", 300, 400, 350}, {"at the right edge", 650, 722, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from bare sky; otherwise the buildings of the previous case would still
        // stand.
        f->picBld->setPicture(f->picBg->image());
        drawBuilding(c.left, c.right, 200);
        // The right bound is exclusive: this building ends at column 298 and leaves 299 as sky,
        // while the next one starts at 401 and leaves 400. Those single columns are all that
        // separates the neighbours from the middle building.
        drawBuilding(200, 299, 150); // neighbours one sky column away from the middle building
        drawBuilding(401, 500, 150);
        const QImage before = f->picBld->image().copy();
        std::int16_t x = static_cast<std::int16_t>(c.strike);
        f->blnNukeKill = false;
        f->VaporizeBuilding(x);
        int wrong = 0;
        for (int y = 0; y < frmBrontix::kFieldHeight; ++y)
            for (int px = 0; px < frmBrontix::kFieldWidth; ++px) {
                const bool struck = px >= c.left && px < c.right && y >= 199;
                const std::int32_t expected = struck ? f->picBg->point(px, y)
                                                     : platform::Surface::fromQRgb(before.pixel(px, y));
                wrong += f->picBld->point(px, y) != expected;
            }
        EXPECT_EQ(wrong, 0);
        // The parked players all stand off the struck columns, so clearing the building must not
        // report a kill.
        EXPECT_FALSE(f->blnNukeKill);
        EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("sounds/vg.wav"));
    }
}

namespace {
struct NukeCase {
    const char* name;
    int victim;         // -1: nobody on the building
    int left, top;      // where the victim stands
    bool killed;
};
} // namespace

class NukeKillTest : public DamageTest, public testing::WithParamInterface<NukeCase> {};

// "2 vs 2", player 0 throws; the struck building covers columns 300 .. 399 from row 300 down.
TEST_P(NukeKillTest, KillsALivePlayerOnTheBuildingOnly)
{
    const NukeCase& c = GetParam();
    setGame(2);
    park();
    drawBuilding(300, 400, 300);
    // Runs after park(), so only the chosen victim is moved to the building.
    if (c.victim >= 0)
        placePlayer(c.victim, c.left, c.top);
    f->intWeapon = model::Weapon::Nuke;
    startFlight();
    std::int16_t x = 350;
    f->BuildingCollision(x);
    EXPECT_EQ(f->blnNukeKill, c.killed);
    // A throw scores either one frag or one miss, never both. The frag is expected for player 0
    // even when he is the victim himself.
    EXPECT_EQ(f->intFrags[0], c.killed ? 1 : 0);
    EXPECT_EQ(f->intMisses[0], c.killed ? 0 : 1);
    if (c.victim >= 0) {
        EXPECT_EQ(f->Player[c.victim]->top(), c.killed ? frmBrontix::kOutTop : c.top);
    }
    EXPECT_TRUE(isFree(350, 400));
}

// The sprite's left decides, and both bounds are excluded: 320 and 330 lie between 300 and 400 and
// die, while 300 and 400 are spared. A top of 255 plus 45 rows puts the feet on the roof at row
// 300.
const NukeCase kNukeCases[] = {
    {"empty building", -1, 0, 0, false},
    {"an enemy on the roof", 2, 320, 255, true},
    {"the thrower on his own roof", 0, 330, 255, true},
    {"a sprite starting at the first column", 2, 300, 255, false},
    {"a sprite starting at the first free column", 2, 400, 255, false},
    {"a player already out", 3, 320, frmBrontix::kOutTop, false},
};
INSTANTIATE_TEST_SUITE_P(Roof, NukeKillTest, testing::ValuesIn(kNukeCases),
                         [](const testing::TestParamInfo<NukeCase>& info) { return std::to_string(info.index); });

// Player 1 (alive) and player 3 (out since earlier in the round) both have their left on the
// struck building: the kill ends the throw, and the player who is out must not undo that.
TEST_F(DamageTest, NukeThatKillsEndsTheThrowOnce)
{
    setGame(2);
    park();
    drawBuilding(300, 400, 300);
    placePlayer(1, 320, 255);
    placePlayer(3, 340, frmBrontix::kOutTop);
    // Records player 3 as hit before the throw; the kill of player 1 must then append to it,
    // giving "31", without adding 3 a second time.
    f->strDead = QStringLiteral("3");
    f->intWeapon = model::Weapon::Nuke;
    startFlight();
    std::int16_t x = 350;
    f->BuildingCollision(x);
    EXPECT_TRUE(f->blnNukeKill);
    EXPECT_EQ(f->intFrags[0], 1);
    EXPECT_EQ(f->intMisses[0], 0);
    EXPECT_EQ(f->Player[1]->top(), frmBrontix::kOutTop);
    EXPECT_EQ(f->strDead, QStringLiteral("31"));
    EXPECT_EQ(f->intPlayer, 2); // one turn change: 0 -> 2
}

TEST_F(DamageTest, ExplosionDrawsRingsUpToHalfTheHeightAndDropsTheSprite)
{
    const struct {
        int height;
        int lastRadius;
    } cases[] = {{45, 22}, {44, 22}, {11, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        platform::PictureBox& p = *f->Player[1];
        p.setPicture(spritePicture(kBody, 60, c.height));
        f->movePlayer(1, 400, 200);
        const int cx = 30;
        const int cy = c.height / 2;
        const std::int64_t start = platform::tickCount();
        f->Explode(p);
        EXPECT_EQ(p.point(cx - c.lastRadius, cy), kBlastRing);
        EXPECT_EQ(p.point(cx + c.lastRadius, cy), kBlastRing);
        EXPECT_EQ(p.point(cx - c.lastRadius - 1, cy), kBody); // no ring beyond the last
        EXPECT_EQ(p.point(cx, cy), kBlastFill);
        EXPECT_EQ(p.point(cx - c.lastRadius + 1, cy), kBlastFill);
        EXPECT_EQ(p.top(), frmBrontix::kOutTop);
        EXPECT_EQ(p.fillStyle(), platform::FillStyle::Transparent);
        EXPECT_GE(platform::tickCount() - start, c.lastRadius * 4); // a wait of more than 3 ms per ring
        EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("Explosion-2.au"));
    }
}

// Each pixel must either keep its old colour or show the sky of the field row behind it; a third
// colour counts as an error.
TEST_F(DamageTest, VaporizedSpriteCrumblesIntoTheSkyBehindIt)
{
    platform::PictureBox& p = *f->Player[1];
    placePlayer(1, 400, 300);
    const QImage before = p.image().copy();
    const std::int64_t start = platform::tickCount();
    f->Vaporize(p);
    const std::int64_t took = platform::tickCount() - start;
    int skyBody = 0;
    int other = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const std::int32_t now = p.point(x, y);
            const std::int32_t was = platform::Surface::fromQRgb(before.pixel(x, y));
            // The sprite's top is at 300, so its row y covers field row 300 + y. Only pixels that
            // were body before are counted, so sky colour in the margin adds nothing.
            if (now == skyAt(300 + y))
                skyBody += was == kBody;
            else if (now != was)
                ++other;
        }
    EXPECT_EQ(other, 0);
    // 4000 draws over 35 x 45 pixels reach about 92 % of them.
    EXPECT_GT(skyBody, 25 * 45 * 8 / 10);
    // Random draws hit some pixels twice and miss others, so part of the 1125 body pixels must
    // remain. About 1035 are expected to go, and the lower bound above is 900.
    EXPECT_LT(skyBody, 25 * 45);
    EXPECT_EQ(p.top(), frmBrontix::kOutTop);
    EXPECT_TRUE(f->imgProjectile->isHidden());
    // 4000 pixels in groups of 40 make 100 waits of at least 11 ms, 1100 ms in all. The upper
    // limit of 1300 leaves less than 2 ms of slack per wait.
    EXPECT_GE(took, 100 * 11); // a wait of more than 10 ms after every 40 pixels: about a second
    EXPECT_LT(took, 1300);
}
