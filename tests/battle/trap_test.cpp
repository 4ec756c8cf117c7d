// The keyboard trap: Escape pauses under the pause dialog (and a frozen flight goes on after
// Resume), the arrow keys redraw or fly the current player, and the typed codes switch on modes.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "battle/typed_codes.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "screens/frmEndgame.h"
#include "shared/modMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class TrapTest : public screentest::ScreenTest {};
using screentest::tapKey;
namespace vk = platform::vk;

namespace {

// The virtual keys that type a text: letters by their capital's code, " " and "\".
std::vector<int> keysOf(const char* text)
{
    // The result is key codes, not characters, so the case of a letter is lost: "a" and "A" both
    // give 65. Characters other than space and backslash go through the capital's code, which fits
    // letters but not punctuation.
    std::vector<int> keys;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ')
            keys.push_back(vk::Space);
        else if (*c == '\\')
            keys.push_back(vk::Backslash);
        else
            keys.push_back(QChar(QLatin1Char(*c)).toUpper().unicode());
    }
    return keys;
}

void type(const std::vector<int>& keys)
{
    for (int k : keys)
        tapKey(k);
}

// Looked up again on each call, so no test keeps a pointer to a battle that a restart or a reset
// has replaced.
frmBrontix* battle() { return frmBrontix::current(); }

// A steep throw: the projectile climbs for a good while before it can meet anything.
void throwSteeply()
{
    // The boxes are filled directly, not by key taps, so the keyboard trap sees no keys from the
    // throw.
    battle()->txtAngle->setText(QStringLiteral("85"));
    battle()->txtVel->setText(QStringLiteral("90"));
    screentest::click(battle()->cmdThrow);
    // A failing ASSERT leaves only this helper; the calling test goes on, which is why the flight
    // test checks the timer again itself.
    ASSERT_TRUE(battle()->tmrMain.isEnabled());
}

} // namespace

TEST_F(TrapTest, TypedCodesSwitchOnTheirModes)
{
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool fly, bananas, god;
        const char* sound; // empty: none
    };
    // Spells "\ten mangoes" in three parts, with the keypad key standing in for the "a". That
    // key's code, 97, is outside the capitals' range, so the reader has to accept it as a letter
    // in its own right.
    std::vector<int> keypadA = keysOf("\\ten m");
    keypadA.push_back(vk::Numpad0 + 1); // keypad 1 is key 97, which types a small "a"
    for (int k : keysOf("ngoes"))
        keypadA.push_back(k);
    const Case cases[] = {
        {"owl compass", keysOf("\\owl compass"), true, false, false, "sounds/flyMode.wav"},
        {"ten mangoes", keysOf("\\ten mangoes"), false, true, false, "sounds/allBananas.wav"},
        {"sky panther", keysOf("\\sky panther"), false, false, true, ""},
        {"a second space spoils it", keysOf("\\ owl compass"), false, false, false, ""},
        {"no backslash, no code", keysOf("owl compass"), false, false, false, ""},
        {"backslash starts over", keysOf("\\tenmo\\owl compass"), true, false, false, "sounds/flyMode.wav"},
        {"keypad 1 types an a", keypadA, false, true, false, "sounds/allBananas.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screentest::startBattle();
        // Cleared after the battle has started, so that only sounds caused by the typing are
        // compared.
        platform::clearAudioLog();
        type(c.keys);
        EXPECT_EQ(battle()->blnFlyMode, c.fly);
        EXPECT_EQ(battle()->blnAllBananas, c.bananas);
        EXPECT_EQ(battle()->blnGodMode, c.god);
        const QStringList sounds = testsupport::soundsPlayed();
        // The whole log is compared, so the sound must play exactly once and alone. God mode is
        // the one code that switches on silently.
        if (*c.sound)
            EXPECT_EQ(sounds, QStringList{QLatin1String(c.sound)});
        else
            EXPECT_TRUE(sounds.isEmpty()) << sounds.join(QLatin1Char(',')).toStdString();
        // Ends the battle with its modes, so the next case can't pass on a flag this one switched
        // on.
        testsupport::resetProgram();
    }
}

TEST_F(TrapTest, TheThirteenthCharacterEmptiesTheCodeBuffer)
{
    screentest::startBattle();
    // These are exactly 12 characters: the backslash, a space, "owl", a space and "compas". The
    // buffer is full but matches no code.
    std::vector<int> keys = keysOf("\\ owl compas");
    type(keys);
    EXPECT_EQ(battle()->strCheat, QStringLiteral("\\ OWL COMPAS"));
    // This would be the thirteenth character. The whole buffer goes, backslash included, so the
    // tail of the text can't complete a code later.
    tapKey('S');
    EXPECT_TRUE(battle()->strCheat.isEmpty());
    tapKey('S'); // letters are ignored until a backslash opens a new code
    EXPECT_TRUE(battle()->strCheat.isEmpty());
    EXPECT_FALSE(battle()->blnFlyMode);
}

TEST_F(TrapTest, TheReaderTakesSpaceThenBackslashThenKeysInIncreasingOrder)
{
    QString buffer = QStringLiteral("\\OW");
    // One tick with L, space and backslash all pressed: the space lands first, then the backslash
    // starts over, then L.
    typedcodes::readTick(buffer, true, true, {'L'});
    EXPECT_EQ(buffer, QStringLiteral("\\L"));
    buffer = QStringLiteral("\\");
    // The keys are given as W, O but must land by code, O (79) before W (87). Keys pressed within
    // one tick carry no order of their own, so a fixed one keeps the result the same each time.
    typedcodes::readTick(buffer, false, false, {'W', 'O'});
    EXPECT_EQ(buffer, QStringLiteral("\\OW"));
    buffer.clear();
    typedcodes::readTick(buffer, true, false, {'A'});
    EXPECT_TRUE(buffer.isEmpty()) << "nothing is typed before a backslash";
    buffer = QStringLiteral("\\sky panthe");
    // readTick returns the codes that this tick completed. The buffer is in small letters and the
    // new key is a capital, so the match has to ignore case.
    const auto done = typedcodes::readTick(buffer, false, false, {'R'});
    EXPECT_EQ(done, std::vector<typedcodes::Code>{typedcodes::Code::GodMode});
}

TEST_F(TrapTest, EscapeInFlightFreezesTheProjectileAndResumeLetsItFlyOn)
{
    screentest::startBattle();
    throwSteeply();
    platform::runFor(300);
    ASSERT_TRUE(battle()->tmrMain.isEnabled()) << "still climbing";
    tapKey(vk::Escape);
    EXPECT_TRUE(modMain::blnPaused);
    EXPECT_FALSE(battle()->tmrMain.isEnabled());
    EXPECT_FALSE(battle()->tmrCollision.isEnabled());
    frmEndgame* dialog = frmEndgame::current();
    ASSERT_TRUE(screentest::shown(dialog));
    EXPECT_EQ(dialog->lblCaption->text(), QStringLiteral("Game Paused"));
    EXPECT_EQ(dialog->cmdPlay->text(), QStringLiteral("Resume"));
    EXPECT_EQ(dialog->cmdCredits->text(), QStringLiteral("Start Over"));
    EXPECT_EQ(dialog->cmdQuit->text(), QStringLiteral("Quit"));
    EXPECT_FALSE(battle()->picUI->isEnabled());
    const QPoint frozen = battle()->imgProjectile->pos();
    // The tick count is kept along with the position, since a flight could count on unseen while
    // its picture stands still.
    const std::int16_t tick = battle()->intTick;
    platform::runFor(2000);
    EXPECT_EQ(battle()->imgProjectile->pos(), frozen);
    EXPECT_EQ(battle()->intTick, tick);
    // A second Escape under the open pause dialog keeps the flight frozen for Resume.
    tapKey(vk::Escape);
    EXPECT_TRUE(modMain::blnPaused);
    screentest::click(dialog->cmdPlay);
    // Resume has to start the stopped timer again and carry on from the frozen count; the checks
    // below want both a higher tick and a new position.
    EXPECT_TRUE(battle()->tmrMain.isEnabled());
    platform::runFor(100);
    EXPECT_GT(battle()->intTick, tick);
    EXPECT_NE(battle()->imgProjectile->pos(), frozen);
    // The flight ends as any other: the turn passes.
    EXPECT_TRUE(platform::runUntil([] { return !battle()->tmrMain.isEnabled(); }, 60000));
}

TEST_F(TrapTest, EscapeBetweenThrowsPausesWithoutAFlightToResume)
{
    screentest::startBattle();
    tapKey(vk::Escape);
    // blnPaused means that a flight was frozen, not that the dialog is open. Were it set here,
    // Resume would start the flight timers with nothing thrown.
    EXPECT_FALSE(modMain::blnPaused);
    ASSERT_TRUE(screentest::shown(frmEndgame::current()));
    screentest::click(frmEndgame::current()->cmdPlay);
    EXPECT_FALSE(battle()->tmrMain.isEnabled());
    EXPECT_FALSE(battle()->tmrCollision.isEnabled());
    EXPECT_EQ(frmEndgame::current(), nullptr);
}

TEST_F(TrapTest, EscapeRecaptionsAnOpenEndOfMatchDialog)
{
    screentest::startBattle();
    frmEndgame* dialog = frmEndgame::openForMatchEnd(battle());
    tapKey(vk::Escape);
    // Escape must reuse the open dialog, not put a second one on top of it; the same pointer with
    // new captions shows that.
    EXPECT_EQ(frmEndgame::current(), dialog);
    EXPECT_EQ(dialog->lblCaption->text(), QStringLiteral("Game Paused"));
    EXPECT_EQ(dialog->cmdCredits->text(), QStringLiteral("Start Over"));
}

TEST_F(TrapTest, ArrowsFlyTheCurrentPlayerByThreePixelsAndTheProjectileFollows)
{
    struct Case {
        int key;
        int dx, dy;
    };
    // The four steps cancel out, so the player ends where he began and no step depends on how far
    // the earlier ones carried him.
    const Case cases[] = {{vk::Left, -3, 0}, {vk::Up, 0, -3}, {vk::Right, 3, 0}, {vk::Down, 0, 3}};
    screentest::startBattle();
    type(keysOf("\\owl compass"));
    ASSERT_TRUE(battle()->blnFlyMode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        platform::PictureBox* p = battle()->Player[0];
        const QPoint before = p->pos();
        tapKey(c.key);
        EXPECT_EQ(p->pos(), before + QPoint(c.dx, c.dy));
        // Player 0 stands on the left: the projectile at its left edge, 11 pixels above it.
        EXPECT_EQ(battle()->imgProjectile->pos(), QPoint(p->left(), p->top() - 11));
        // The launch point has to move along with the picture, or the next throw would start from
        // the place the player flew away from.
        EXPECT_EQ(battle()->intLaunchX, p->left());
        EXPECT_EQ(battle()->intLaunchY, p->top() - 11);
    }
}

TEST_F(TrapTest, LeftAndUpInOneTickRunOnlyTheLeftBranch)
{
    for (bool heldOn : {true, false}) {
        SCOPED_TRACE(heldOn ? "up still held in the next tick" : "up let go before the next tick");
        screentest::startBattle();
        type(keysOf("\\owl compass"));
        platform::PictureBox* p = battle()->Player[0];
        const QPoint before = p->pos();
        // Both keys go down before the clock runs, so the same tick sees them together.
        platform::keyDown(vk::Left);
        platform::keyDown(vk::Up);
        // Long enough for one tick of the trap: the player moves by a single step of three pixels.
        platform::runFor(20);
        EXPECT_EQ(p->pos(), before + QPoint(-3, 0));
        platform::keyUp(vk::Left);
        if (!heldOn)
            platform::keyUp(vk::Up);
        platform::runFor(20);
        // Up is not remembered from the tick that Left took. Still held, it gets the next tick and
        // the move totals (-3, -3); let go, it is lost and the move stays (-3, 0).
        EXPECT_EQ(p->pos(), before + QPoint(-3, heldOn ? -3 : 0));
        platform::keyUp(vk::Up);
        testsupport::resetProgram();
    }
}

TEST_F(TrapTest, WithoutFlightModeAnArrowRedrawsInPlaceAndRealignsTheProjectile)
{
    screentest::startBattle();
    platform::PictureBox* p = battle()->Player[0];
    const QPoint before = p->pos();
    // Put somewhere wrong on purpose; if it were already in the hand, the check on its position
    // would pass without any realigning.
    battle()->imgProjectile->move(5, 5); // out of the hand
    tapKey(vk::Right);
    EXPECT_EQ(p->pos(), before);
    EXPECT_EQ(battle()->imgProjectile->pos(), QPoint(p->left(), p->top() - 11));
    // Redrawn: the sprite's white pixels took the colours behind it again.
    bool white = false;
    // Scans the whole sprite, since a single pixel left white means the field behind was not
    // copied in everywhere.
    for (int y = 0; y < p->scaleHeight(); ++y)
        for (int x = 0; x < p->scaleWidth(); ++x)
            white = white || p->point(x, y) == platform::kWhite;
    EXPECT_FALSE(white);
}
