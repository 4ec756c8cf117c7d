// The options screen: initial values, the texts of its controls, the shared values it writes and
// when, Next, the close box, and spinners whose top arrow raises the value.
#include "screens/screen_helpers.h"

#include "platform/clock.h"
#include "platform/system.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/screen_widgets.h"
#include "screens/setup_rules.h"
#include "shared/modMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

// Changes the options by value, mouse and keyboard, then compares the texts beside the controls
// and the shared modMain values. Game type and time of day are shared as soon as they change,
// while the wind, frag limit and music wait for Next. Next also closes the options and opens the
// player screen, so a test that clicks it in a loop opens a fresh screen each round and calls
// resetProgram() before the following one.
class SetupTest : public screentest::ScreenTest {};

namespace {

// The returned screen can be used until Next or unload() closes it.
frmSetup* openSetup()
{
    frmSetup* setup = frmSetup::get();
    setup->show();
    return setup;
}

} // namespace

TEST_F(SetupTest, TheOptionsOpenOnTheirInitialValues)
{
    frmSetup* s = openSetup();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(s->size(), QSize(323, 180));
    EXPECT_EQ(s->txtGrav->text(), QStringLiteral("9.8"));
    EXPECT_EQ(s->txtGametype->text(), QStringLiteral("1 vs 1"));
    EXPECT_EQ(s->txtTime->text(), QStringLiteral("Random"));
    EXPECT_EQ(s->txtNmatch->text(), QStringLiteral("3"));
    EXPECT_EQ(s->txtWind->text(), QStringLiteral("20"));
    EXPECT_EQ(s->txtBuilding->text(), QStringLiteral("8"));
    EXPECT_TRUE(s->chkWind->isChecked());
    EXPECT_TRUE(s->chkMusic->isChecked());
    EXPECT_EQ(s->chkWind->text(), QStringLiteral("  Wind Gusts"));
    EXPECT_EQ(s->chkMusic->text(), QStringLiteral("  Music"));
    // The box only displays the gravity; the user changes it through the spinner.
    EXPECT_FALSE(s->txtGrav->isEnabled());
    EXPECT_EQ(s->FlatScroll->size(), QSize(17, 19));
    // Opening the screen is enough to share these four values, before any control is touched.
    EXPECT_DOUBLE_EQ(modMain::dblGravity, 9.8);
    EXPECT_EQ(modMain::intPlayers, 2);
    EXPECT_EQ(modMain::intGameType, 1);
    EXPECT_EQ(modMain::intTimeOfDay, 1);
    // Written only by Next: still the program-start values.
    EXPECT_EQ(modMain::intFragLimit, 0);
    EXPECT_EQ(modMain::intWindExtremity, 0);
    EXPECT_FALSE(modMain::blnMusic);
}

TEST_F(SetupTest, GravityShowsTenthsAsShortDecimalsAndNextStoresThem)
{
    struct Case {
        int value;
        const char* text;
        double stored;
    };
    // The spinner counts tenths, so 105 is 10.5 and 200 is 20 with no trailing zero. A value of 1
    // would be 0.1, which is below the lowest setting of 5, so it shows and stores 0.5.
    const Case cases[] = {{98, "9.8", 9.8}, {5, "0.5", 0.5}, {200, "20", 20}, {100, "10", 10},
                          {105, "10.5", 10.5}, {1, "0.5", 0.5} /* below the range: clamped */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        frmSetup* s = openSetup();
        s->FlatScroll->setSpinValue(99); // away from every case, so each one is a change
        s->FlatScroll->setSpinValue(c.value);
        EXPECT_EQ(s->txtGrav->text(), QLatin1String(c.text));
        screentest::click(s->cmdStart);
        EXPECT_DOUBLE_EQ(modMain::dblGravity, c.stored);
        testsupport::resetProgram();
    }
}

TEST_F(SetupTest, GameTypeAndTimeOfDayWriteTheSharedValuesAtOnce)
{
    frmSetup* s = openSetup();
    // Next is never clicked in this test, so the shared values can only come from the change
    // itself. The player count follows the game type, from 2 to 4.
    s->FlatScroll1->setSpinValue(2);
    EXPECT_EQ(s->txtGametype->text(), QStringLiteral("2 vs 2"));
    EXPECT_EQ(modMain::intGameType, 2);
    EXPECT_EQ(modMain::intPlayers, 4);
    s->FlatScroll2->setSpinValue(3);
    EXPECT_EQ(s->txtTime->text(), QStringLiteral("Night"));
    EXPECT_EQ(modMain::intTimeOfDay, 3);
    s->FlatScroll2->setSpinValue(2);
    EXPECT_EQ(s->txtTime->text(), QStringLiteral("Day"));
    EXPECT_EQ(modMain::intTimeOfDay, 2);
    // The close box keeps them: they were never waiting for Next.
    s->unload();
    EXPECT_EQ(modMain::intGameType, 2);
    EXPECT_EQ(modMain::intPlayers, 4);
    EXPECT_EQ(modMain::intTimeOfDay, 2);
}

TEST_F(SetupTest, StillWindUnchecksTheGustsButTheyMayBeCheckedAgain)
{
    frmSetup* s = openSetup();
    // The gusts are unchecked at the moment the wind reaches 0; this is no lasting lock. A box
    // checked after that moment stays checked.
    s->Slider1->setValue(0);
    EXPECT_EQ(s->txtWind->text(), QStringLiteral("0"));
    EXPECT_FALSE(s->chkWind->isChecked());
    s->Slider1->setValue(7); // moving away does not check it again
    EXPECT_FALSE(s->chkWind->isChecked());
    s->Slider1->setValue(0);
    // This has to follow the move to 0, which would otherwise uncheck it again. Next then stores
    // no wind together with gusts.
    s->chkWind->setChecked(true);
    screentest::click(s->cmdStart);
    EXPECT_EQ(modMain::intWindExtremity, 0);
    EXPECT_TRUE(modMain::blnWindGusts);
}

TEST_F(SetupTest, NextStoresTheOptionsAndOpensThePlayerScreen)
{
    frmSetup* s = openSetup();
    s->FlatScroll3->setSpinValue(50);
    s->Slider1->setValue(35);
    s->Slider2->setValue(12);
    s->chkMusic->setChecked(false);
    EXPECT_EQ(s->txtNmatch->text(), QStringLiteral("50"));
    EXPECT_EQ(s->txtBuilding->text(), QStringLiteral("12"));
    screentest::click(s->cmdStart);
    EXPECT_EQ(modMain::intFragLimit, 50);
    EXPECT_EQ(modMain::intWindExtremity, 35);
    EXPECT_EQ(modMain::intBuildingHeight, 12);
    EXPECT_FALSE(modMain::blnMusic);
    // Nobody touched this box, and a wind of 35 does not uncheck it, so its initial setting is
    // what Next stores.
    EXPECT_TRUE(modMain::blnWindGusts);
    EXPECT_EQ(frmSetup::current(), nullptr);
    EXPECT_TRUE(screentest::shown(frmPlayer::current()));
    // Closing the options on the first visit ends the program, but leaving them through Next must
    // not. Running the clock gives such an end time to show.
    platform::runFor(1);
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(SetupTest, ClosingTheOptionsOnTheFirstVisitEndsTheProgram)
{
    // No player has been entered yet, so there is no match to go on to.
    openSetup()->unload();
    platform::runFor(1);
    EXPECT_TRUE(platform::programEnded());
}

TEST_F(SetupTest, TheTopArrowOfEverySpinnerRaisesItsValue)
{
    frmSetup* s = openSetup();
    struct Case {
        screens::SpinnerBar* bar;
        QLineEdit* box;
        const char* afterUp;
        const char* afterDown; // the bottom arrow, from the initial value
    };
    // Gravity and frag limit can move both ways from their initial values. Game type and time of
    // day start at the bottom of their ranges, so their lower arrow changes nothing and the text
    // stays.
    const Case cases[] = {{s->FlatScroll, s->txtGrav, "9.9", "9.7"},
                          {s->FlatScroll1, s->txtGametype, "2 vs 2", "1 vs 1"},
                          {s->FlatScroll2, s->txtTime, "Day", "Random"},
                          {s->FlatScroll3, s->txtNmatch, "4", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterUp);
        // Put back before each press so that the steps do not add up: gravity goes from 98 to 99,
        // then from 98 to 97, never from 99.
        const int initial = c.bar->spinValue();
        // The gravity spinner is 17 x 19 pixels, so a height of 2 hits the top arrow and 17 the
        // bottom one.
        QTest::mouseClick(c.bar, Qt::LeftButton, {}, QPoint(8, 2));
        EXPECT_EQ(c.box->text(), QLatin1String(c.afterUp));
        c.bar->setSpinValue(initial);
        QTest::mouseClick(c.bar, Qt::LeftButton, {}, QPoint(8, 17));
        EXPECT_EQ(c.box->text(), QLatin1String(c.afterDown));
        c.bar->setSpinValue(initial);
        QTest::keyClick(c.bar, Qt::Key_Up);
        EXPECT_EQ(c.box->text(), QLatin1String(c.afterUp)) << "the up key raises it too";
        c.bar->setSpinValue(initial);
    }
    // At the top of its range the arrow changes nothing.
    s->FlatScroll->setSpinValue(200);
    QTest::mouseClick(s->FlatScroll, Qt::LeftButton, {}, QPoint(8, 2));
    EXPECT_EQ(s->txtGrav->text(), QStringLiteral("20"));
}

TEST_F(SetupTest, TheOptionTextsCoverEveryValue)
{
    // These functions turn a control's raw value into its text without needing the screen. Gravity
    // is given in tenths: 199 reads 19.9 and 10 reads 1.
    EXPECT_EQ(setup::gameTypeText(1), QStringLiteral("1 vs 1"));
    EXPECT_EQ(setup::gameTypeText(2), QStringLiteral("2 vs 2"));
    EXPECT_EQ(setup::timeOfDayText(1), QStringLiteral("Random"));
    EXPECT_EQ(setup::timeOfDayText(2), QStringLiteral("Day"));
    EXPECT_EQ(setup::timeOfDayText(3), QStringLiteral("Night"));
    EXPECT_EQ(setup::gravityText(199), QStringLiteral("19.9"));
    EXPECT_EQ(setup::gravityText(10), QStringLiteral("1"));
}

TEST_F(SetupTest, TabReachesEveryControlInTheOrderOfTheScreen)
{
    frmSetup* s = openSetup();
    s->FlatScroll->setFocus();
    // The focus starts on the gravity spinner, so the list begins with its successor and ends with
    // the spinner itself: nine presses make one full round. The text boxes are not stops.
    const QWidget* expected[] = {s->FlatScroll1, s->FlatScroll2, s->FlatScroll3, s->Slider1, s->Slider2,
                                 s->chkWind,     s->chkMusic,    s->cmdStart,    s->FlatScroll};
    for (const QWidget* next : expected) {
        QTest::keyClick(s->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(s->focusWidget(), next) << next->metaObject()->className();
    }
    // Going backwards from the first control wraps round to Next, the last one.
    QTest::keyClick(s->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(s->focusWidget(), s->cmdStart);
}

// A control of the options screen, named in a table before the screen exists.
template <auto Member>
QWidget* pick(const frmSetup& s)
{
    // Member is fixed at compile time, so each &pick<...> is an ordinary function pointer that can
    // stand in a table. Returning QWidget* lets spinners, sliders and text boxes share one column
    // type.
    return s.*Member;
}

TEST_F(SetupTest, TheKeysChangeEveryOptionLikeItsArrowsOrSlider)
{
    struct Case {
        const char* what;
        QWidget* (*control)(const frmSetup&);
        Qt::Key key;
        QWidget* (*box)(const frmSetup&);
        const char* shown;
    };
    // Every row starts from the initial values on a fresh screen. An arrow key moves one step; a
    // page key moves gravity by 4 tenths, from 98 to 102 or 94, and the wind by 5, from 20 to 25.
    const Case cases[] = {
        {"gravity up", &pick<&frmSetup::FlatScroll>, Qt::Key_Up, &pick<&frmSetup::txtGrav>, "9.9"},
        {"gravity down", &pick<&frmSetup::FlatScroll>, Qt::Key_Down, &pick<&frmSetup::txtGrav>, "9.7"},
        {"gravity page up", &pick<&frmSetup::FlatScroll>, Qt::Key_PageUp, &pick<&frmSetup::txtGrav>, "10.2"},
        {"gravity page down", &pick<&frmSetup::FlatScroll>, Qt::Key_PageDown, &pick<&frmSetup::txtGrav>, "9.4"},
        {"game type up", &pick<&frmSetup::FlatScroll1>, Qt::Key_Up, &pick<&frmSetup::txtGametype>, "2 vs 2"},
        {"time of day up", &pick<&frmSetup::FlatScroll2>, Qt::Key_Up, &pick<&frmSetup::txtTime>, "Day"},
        {"frag limit up", &pick<&frmSetup::FlatScroll3>, Qt::Key_Up, &pick<&frmSetup::txtNmatch>, "4"},
        {"frag limit down", &pick<&frmSetup::FlatScroll3>, Qt::Key_Down, &pick<&frmSetup::txtNmatch>, "2"},
        {"wind down", &pick<&frmSetup::Slider1>, Qt::Key_Down, &pick<&frmSetup::txtWind>, "19"},
        {"wind page up", &pick<&frmSetup::Slider1>, Qt::Key_PageUp, &pick<&frmSetup::txtWind>, "25"},
        {"building height up", &pick<&frmSetup::Slider2>, Qt::Key_Up, &pick<&frmSetup::txtBuilding>, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmSetup* s = openSetup();
        QWidget* control = c.control(*s);
        control->setFocus();
        QTest::keyClick(control, c.key);
        // The cast is unchecked, so the box column may name only QLineEdit members.
        EXPECT_EQ(static_cast<QLineEdit*>(c.box(*s))->text(), QLatin1String(c.shown));
        testsupport::resetProgram();
    }
    frmSetup* s = openSetup();
    s->chkWind->setFocus();
    QTest::keyClick(s->chkWind, Qt::Key_Space);
    EXPECT_FALSE(s->chkWind->isChecked()) << "Space toggles a check box";
}

TEST_F(SetupTest, EnterOrSpaceOnNextOpensThePlayerScreen)
{
    // Qt reports the main Return key and the keypad's Enter as different keys, so both need a
    // round.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        frmSetup* s = openSetup();
        s->cmdStart->setFocus();
        QTest::keyClick(s->cmdStart, key);
        EXPECT_EQ(frmSetup::current(), nullptr);
        EXPECT_TRUE(screentest::shown(frmPlayer::current()));
        testsupport::resetProgram();
    }
}

TEST_F(SetupTest, AClickOnASpinnerLeavesTheFocusWhereItWas)
{
    frmSetup* s = openSetup();
    // The focus is placed on another control first, so a spinner that took it on a click would be
    // noticed.
    s->Slider1->setFocus();
    QTest::mouseClick(s->FlatScroll, Qt::LeftButton, {}, QPoint(8, 2));
    EXPECT_EQ(s->txtGrav->text(), QStringLiteral("9.9"));
    EXPECT_EQ(s->focusWidget(), s->Slider1);
}

TEST_F(SetupTest, ASpinnerShowsItsFocusOnlyOnceTheKeyboardMovedIt)
{
    frmSetup* s = openSetup();
    platform::runFor(1); // the window takes the focus
    ASSERT_TRUE(s->isActiveWindow());
    // Taken while the window is active but this spinner has no focus; both later pictures are
    // compared with it.
    const QImage unfocused = s->FlatScroll1->grab().toImage();
    s->FlatScroll1->setFocus(); // as the window gives it when it opens: nothing to see for the mouse
    EXPECT_EQ(s->FlatScroll1->grab().toImage(), unfocused);
    // Starts one stop earlier, so a single Tab gives FlatScroll1 the same focus as before, this
    // time from the keyboard.
    s->FlatScroll->setFocus();
    QTest::keyClick(s->FlatScroll, Qt::Key_Tab);
    ASSERT_EQ(s->focusWidget(), s->FlatScroll1);
    EXPECT_NE(s->FlatScroll1->grab().toImage(), unfocused) << "Tab shows where the focus went";
}
