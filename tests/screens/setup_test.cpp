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

class SetupTest : public screentest::ScreenTest {};

namespace {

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
    EXPECT_FALSE(s->txtGrav->isEnabled());
    EXPECT_EQ(s->FlatScroll->size(), QSize(17, 19));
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
    s->Slider1->setValue(0);
    EXPECT_EQ(s->txtWind->text(), QStringLiteral("0"));
    EXPECT_FALSE(s->chkWind->isChecked());
    s->Slider1->setValue(7); // moving away does not check it again
    EXPECT_FALSE(s->chkWind->isChecked());
    s->Slider1->setValue(0);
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
    EXPECT_TRUE(modMain::blnWindGusts);
    EXPECT_EQ(frmSetup::current(), nullptr);
    EXPECT_TRUE(screentest::shown(frmPlayer::current()));
    platform::runFor(1);
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(SetupTest, ClosingTheOptionsOnTheFirstVisitEndsTheProgram)
{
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
    const Case cases[] = {{s->FlatScroll, s->txtGrav, "9.9", "9.7"},
                          {s->FlatScroll1, s->txtGametype, "2 vs 2", "1 vs 1"},
                          {s->FlatScroll2, s->txtTime, "Day", "Random"},
                          {s->FlatScroll3, s->txtNmatch, "4", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterUp);
        const int initial = c.bar->spinValue();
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
    EXPECT_EQ(setup::gameTypeText(1), QStringLiteral("1 vs 1"));
    EXPECT_EQ(setup::gameTypeText(2), QStringLiteral("2 vs 2"));
    EXPECT_EQ(setup::timeOfDayText(1), QStringLiteral("Random"));
    EXPECT_EQ(setup::timeOfDayText(2), QStringLiteral("Day"));
    EXPECT_EQ(setup::timeOfDayText(3), QStringLiteral("Night"));
    EXPECT_EQ(setup::gravityText(199), QStringLiteral("19.9"));
    EXPECT_EQ(setup::gravityText(10), QStringLiteral("1"));
}
