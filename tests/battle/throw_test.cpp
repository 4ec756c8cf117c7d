// Throw input: the digit-only boxes (typed and pasted), the Throw button's rule, the type buttons,
// and the throw itself (angle, pose, sound, timers).
#include "battle_fixture.h"

#include "platform/clock.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

using battletest::BattleSetup;
using battletest::BattleTest;

// Types each case one key at a time into both boxes. A refused key uses up none of the three
// places, so "+1,2" still ends as "12", while "1234" loses its last digit.
TEST_F(BattleTest, TheBoxesTakeDigitsOnlyAndAtMostThree)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    struct Case { const char* what; const char* keys; const char* expected; };
    const Case cases[] = {
        {"digits", "450", "450"},
        {"a letter", "4a5", "45"},
        {"a minus sign", "-5", "5"},
        {"a point", "4.5", "45"},
        {"a blank", "4 5", "45"},
        {"a fourth digit", "1234", "123"},
        {"a plus sign and a comma", "+1,2", "12"},
    };
    for (QLineEdit* box : {b->txtAngle, b->txtVel}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (box == b->txtAngle ? "angle: " : "velocity: ") << c.what);
            // Both boxes are reused for every case, so text left from the case before would take
            // up places and change the result.
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            EXPECT_EQ(box->text(), QString::fromLatin1(c.expected));
        }
        // The last case leaves "12" in the box, so one Backspace must leave one character. A case
        // added at the end of the table has to keep two characters, or this count must change with
        // it.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text().size(), 1) << "Backspace still deletes";
    }
}

// Calls the handlers directly with character codes. They take the code by reference and write 0 to
// swallow the key; a code that comes back unchanged goes through.
TEST_F(BattleTest, TheKeyHandlerSwallowsPrintableNonDigitsOnly)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    struct Case { int code; int expected; };
    // '/' and ':' are the ASCII neighbours of '0' and '9', so they catch a digit range that is one
    // too wide at either end. The control codes 8 (Backspace), 13 (Enter) and 22 (Ctrl+V) must
    // pass or those keys would stop working, and 0xE9 stands for printable characters beyond
    // ASCII.
    const Case cases[] = {{'0', '0'}, {'9', '9'}, {'a', 0}, {'-', 0}, {'.', 0}, {' ', 0}, {'/', 0},
                          {':', 0}, {8, 8}, {13, 13}, {22, 22}, {0xE9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int angle = c.code;
        b->txtAngle_KeyPress(angle);
        EXPECT_EQ(angle, c.expected);
        // A fresh copy of the code, because the angle handler may already have set its own
        // argument to 0.
        int vel = c.code;
        b->txtVel_KeyPress(vel);
        EXPECT_EQ(vel, c.expected);
    }
}

TEST_F(BattleTest, DeleteRemovesTheCharacterAfterTheCursor)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    // The texts the platforms attach to Delete: X11 gives it DEL (U+007F), others nothing.
    const QString texts[] = {QString(QChar(0x7F)), QString()};
    for (QLineEdit* box : {b->txtAngle, b->txtVel}) {
        // The key code is the same in both rounds and only the attached text differs. A filter
        // that judged the key by its text alone could mistake DEL for a character to refuse.
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << (box == b->txtAngle ? "angle" : "velocity") << ", text "
                                            << text.size());
            box->setText(QStringLiteral("450"));
            // With the cursor between '4' and '5', Delete must take the '5' and leave "40".
            // Backspace would have left "50", so the two keys cannot be confused here.
            box->setCursorPosition(1);
            // The event is built by hand so that the test chooses its text itself; sendEvent
            // delivers it before returning, so the box can be checked on the next line.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, text);
            QApplication::sendEvent(box, &press);
            EXPECT_EQ(box->text(), QStringLiteral("40"));
        }
    }
}

TEST_F(BattleTest, EnterInEitherBoxThrowsOnlyWhileThrowIsEnabled)
{
    for (bool inAngle : {true, false}) {
        SCOPED_TRACE(inAngle ? "Enter in the angle box" : "Enter in the velocity box");
        // Each round needs a new battle, since the throw at its end disables the boxes and starts
        // a flight.
        frmBrontix* b = restartBattle();
        ASSERT_NE(b, nullptr);
        QLineEdit* box = inAngle ? b->txtAngle : b->txtVel;
        QTest::keyClicks(b->txtAngle, QStringLiteral("70"));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(b->tmrMain.isEnabled()) << "no velocity yet: Enter throws nothing";
        EXPECT_TRUE(b->txtAngle->isEnabled());
        QTest::keyClicks(b->txtVel, QStringLiteral("50"));
        // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
        // The first press above uses one and this press the other, so both are covered.
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(b->tmrMain.isEnabled());
        EXPECT_FALSE(b->txtAngle->isEnabled());
        EXPECT_FALSE(b->cmdThrow->isEnabled());
        // Either player may be the thrower: the typed 70 stays 70 for player 0 and is mirrored to
        // 180 - 70 = 110 for player 1.
        EXPECT_EQ(b->intAngle, b->intPlayer == 0 ? 70 : 110);
    }
}

TEST_F(BattleTest, EachTypeIconNamesItsProjectile)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    const char* const names[] = {"Banana", "Nuke", "War", "Magnetic"};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(names[j]);
        platform::PictureBox* icon = b->picSelect[j];
        // Shown explicitly, so the check does not depend on which types the player to move has on
        // offer.
        icon->show();
        const QPoint inside(5, 5);
        QHelpEvent rest(QEvent::ToolTip, inside, icon->mapToGlobal(inside));
        QApplication::sendEvent(icon, &rest);
        EXPECT_TRUE(QToolTip::isVisible());
        // Tooltip state is shared by the whole application, so visibility alone could come from
        // the icon before; the text ties the tip to this one.
        EXPECT_EQ(QToolTip::text(), QLatin1String(names[j]));
        QToolTip::hideText();
    }
}

// Pasting follows another rule than typing: text with a character that is not a digit is refused
// whole instead of being filtered. Typing "4a5" gives "45", but pasting "12a" leaves the box
// empty. Digits alone are cut to three, so "1234" becomes "123".
TEST_F(BattleTest, PastedTextThatIsNotPlainDigitsNeverReachesTheFlight)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    struct Case { const char* pasted; const char* kept; };
    const Case cases[] = {{"12a", ""}, {"-5", ""}, {"1234", "123"}, {" 7", ""}, {"1e3", ""}, {"45", "45"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        for (QLineEdit* box : {b->txtAngle, b->txtVel}) {
            // A refused paste leaves the box as it was, so it must start empty for the expected ""
            // to hold.
            box->clear();
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.kept));
            EXPECT_LE(box->text().size(), 3);
        }
    }
}

TEST_F(BattleTest, ThrowIsEnabledOnlyWhileBothBoxesHoldText)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->cmdThrow->isEnabled());
    QTest::keyClicks(b->txtAngle, QStringLiteral("45"));
    EXPECT_FALSE(b->cmdThrow->isEnabled());
    QTest::keyClicks(b->txtVel, QStringLiteral("5"));
    EXPECT_TRUE(b->cmdThrow->isEnabled());
    // Two presses, because the angle box holds "45". The button has to follow the second one, when
    // the box becomes empty.
    QTest::keyClick(b->txtAngle, Qt::Key_Backspace);
    QTest::keyClick(b->txtAngle, Qt::Key_Backspace);
    EXPECT_FALSE(b->cmdThrow->isEnabled()) << "clearing a box disables Throw at once";
    // The velocity box now holds "50" while the angle is empty. This catches a rule that looks
    // only at the box being edited.
    QTest::keyClicks(b->txtVel, QStringLiteral("0"));
    EXPECT_FALSE(b->cmdThrow->isEnabled()) << "typing into the other box does not enable it";
    QTest::keyClicks(b->txtAngle, QStringLiteral("1"));
    EXPECT_TRUE(b->cmdThrow->isEnabled());
}

TEST_F(BattleTest, TheThrowMirrorsTheAngleOnTheRightHalf)
{
    struct Case { std::int16_t players; std::int16_t thrower; int typed; std::int16_t angle; };
    // The side depends on the number of players: index 1 is on the right of two but on the left of
    // four, where 2 and 3 are on the right. There the flight angle is 180 minus the typed one, so
    // 45 becomes 135, 120 becomes 60 and 90 stays 90.
    const Case cases[] = {{2, 1, 45, 135}, {2, 1, 90, 90}, {2, 1, 0, 180}, {2, 1, 120, 60}, {2, 0, 120, 120},
                          {2, 0, 45, 45}, {4, 1, 30, 30}, {4, 2, 30, 150}, {4, 3, 30, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, thrower " << c.thrower << ", " << c.typed);
        BattleSetup setup;
        setup.players = c.players;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        // The thrower is set by hand so that each case tests its own index, whoever would have
        // begun. AlignBanana comes after it because the projectile has to go with the new thrower.
        b->intPlayer = c.thrower;
        b->AlignBanana();
        ASSERT_TRUE(throwAt(c.typed, 50));
        EXPECT_EQ(b->intAngle, c.angle);
    }
}

TEST_F(BattleTest, TheThrowPlaysTheCharactersSoundShowsThePoseAndStartsTheFlight)
{
    struct Case { const char* character; std::int16_t thrower; const char* sound; std::int32_t pose; };
    // The thrower's index also picks the expected pose: player 0 shows the first pose colour and
    // player 1 the second. The last two characters share one sound.
    const Case cases[] = {
        {"Vexor", 0, "sounds/vThrow.wav", battletest::kPose1Colour},
        {"Tobrunk", 1, "sounds/tGrr.wav", battletest::kPose2Colour},
        {"Sorcerer Brontix", 0, "sounds/sThrow.wav", battletest::kPose1Colour},
        {"Classic Brontix", 1, "sounds/throw.wav", battletest::kPose2Colour},
        {"Robo Brontix", 0, "sounds/throw.wav", battletest::kPose1Colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        BattleSetup setup;
        setup.characters[c.thrower] = QString::fromLatin1(c.character);
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        b->intPlayer = c.thrower;
        b->AlignBanana();
        // These three are set to values the throw must clear. Without that, the checks for 0 and
        // false at the end would pass even if the throw never touched them.
        b->dblMagX = 3;
        b->dblMagY = 3;
        b->blnNukeKill = true;
        ASSERT_TRUE(throwAt(45, 50));
        EXPECT_EQ(testsupport::soundsPlayed().last(), QString::fromLatin1(c.sound));
        const platform::PictureBox* p = b->Player[c.thrower];
        // One pixel in the bottom row of the body is enough to tell the poses apart by colour.
        EXPECT_EQ(p->point(battletest::kBodyLeft, battletest::kSpriteHeight - 1), c.pose);
        // The pose's white pixels took the field behind the sprite.
        EXPECT_EQ(p->point(0, 0), bld(p->left(), p->top()));
        EXPECT_FALSE(b->cmdThrow->isEnabled());
        EXPECT_FALSE(b->txtAngle->isEnabled());
        EXPECT_FALSE(b->txtVel->isEnabled());
        EXPECT_TRUE(b->tmrMain.isEnabled());
        EXPECT_TRUE(b->tmrCollision.isEnabled());
        EXPECT_TRUE(b->imgProjectile->isVisibleTo(b));
        EXPECT_EQ(b->dblMagX, 0.0);
        EXPECT_EQ(b->dblMagY, 0.0);
        EXPECT_FALSE(b->blnNukeKill);
    }
}

TEST_F(BattleTest, TypeButtonsMoveTheFrameAndSetTheWeaponAlsoInFlight)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    for (int j = 1; j <= 3; ++j)
        b->picSelect[j]->show();
    struct Case { int index; int frameLeft; };
    // Index 0 comes last so that the throw below starts with the plain type, and the click on
    // index 1 in mid-flight is a real change.
    const Case cases[] = {{2, 46}, {3, 66}, {1, 27}, {0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QTest::mouseClick(b->picSelect[c.index], Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(b->boxSelect->x(), c.frameLeft);
        EXPECT_EQ(b->intWeapon, model::weaponAt(c.index));
    }
    ASSERT_TRUE(throwAt(45, 50));
    QTest::mouseClick(b->picSelect[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b->intWeapon, model::Weapon::Nuke);
    // Read before the timer handler runs, because the handler moves on to the next of four frames;
    // the remainder takes frame 3 back to 0.
    const QImage nukeFrame = b->nuke[(b->intFrame + 1) % 4]->picture();
    // Calling the handler directly makes exactly one flight step, without waiting for the clock.
    b->tmrMain_Timer();
    EXPECT_EQ(b->imgProjectile->picture(), nukeFrame) << "the projectile in the air takes the new type";
}

} // namespace

TEST_F(BattleTest, AThrowClickedWhileTheRoundIsBuiltStartsOnceTheRoundStands)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    typeInto(b->txtAngle, QStringLiteral("45"));
    typeInto(b->txtVel, QStringLiteral("50"));
    // The click waits in the event queue: the first pump of the round's construction delivers it.
    const QPoint centre = b->cmdThrow->rect().center();
    // Posted rather than sent: sendEvent would deliver the click at once, before GameLoad begins.
    // Press and release are queued in that order, as a click needs both. The queue owns the posted
    // events and deletes them.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(b->cmdThrow, new QMouseEvent(type, centre, b->cmdThrow->mapToGlobal(centre),
                                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    b->GameLoad();
    EXPECT_FALSE(b->cmdThrow->isEnabled()) << "the click was taken";
    EXPECT_FALSE(b->tmrMain.isEnabled()) << "nothing flies over a half-built city";
    EXPECT_TRUE(b->matchRecord().throws.empty());

    // The throw that was held back starts only when events run again after GameLoad has returned.
    platform::runFor(5);
    EXPECT_TRUE(b->tmrMain.isEnabled());
    ASSERT_EQ(b->matchRecord().throws.size(), 1u);
    EXPECT_EQ(b->matchRecord().throws[0].command,
              (model::Throw{model::Weapon::Banana, QStringLiteral("45"), QStringLiteral("50")}));
}
