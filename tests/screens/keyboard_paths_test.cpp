// The keyboard paths through the front-end screens: Tab reaches every control, the arrow keys
// turn the chooser, Enter and Space press the focused button, and a whole match starts that way.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

using screentest::MediaFolder;
class KeyboardPathTest : public screentest::ScreenTest {};

namespace {

// The player screen opened by the options screen's Next, as in a match.
frmPlayer* openPlayer()
{
    frmSetup* setup = frmSetup::get();
    setup->show();
    screentest::click(setup->cmdStart);
    return frmPlayer::current();
}

} // namespace

TEST_F(KeyboardPathTest, TabReachesTheChooserAndLeftAndRightMoveIt)
{
    MediaFolder media;
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        media.addCharacter(QLatin1String(name));
    frmPlayer* p = openPlayer();
    platform::runFor(1); // the window takes the focus
    p->txtPname->setFocus();
    const QImage unfocused = p->FlatScroll->grab().toImage();
    QTest::keyClick(p->txtPname, Qt::Key_Tab);
    QTest::keyClick(p->scrPlayedBy, Qt::Key_Tab);
    EXPECT_NE(p->FlatScroll->grab().toImage(), unfocused) << "the chooser shows the focus Tab gave it";
    // Down the screen: the name, who plays (under it), the character, then Back and Next.
    p->txtPname->setFocus();
    const QWidget* order[] = {p->scrPlayedBy, p->FlatScroll, p->cmdBack, p->cmdOk, p->txtPname};
    for (const QWidget* next : order) {
        QTest::keyClick(p->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(p->focusWidget(), next) << next->metaObject()->className();
    }
    p->FlatScroll->setFocus();
    struct Step {
        Qt::Key key;
        const char* chosen;
    };
    const Step steps[] = {{Qt::Key_Right, "Beta"}, {Qt::Key_Right, "Gamma"}, {Qt::Key_Right, "Gamma"},
                          {Qt::Key_Left, "Beta"}, {Qt::Key_Left, "Alpha"}, {Qt::Key_Left, "Alpha"}};
    for (const Step& step : steps) {
        QTest::keyClick(p->FlatScroll, step.key);
        EXPECT_EQ(p->txtName->text(), QLatin1String(step.chosen));
    }
    // A click on the chooser's arrow moves it but leaves the focus where it was.
    p->txtPname->setFocus();
    QTest::mouseClick(p->FlatScroll, Qt::LeftButton, {}, QPoint(p->FlatScroll->width() - 4, 10));
    EXPECT_EQ(p->txtName->text(), QStringLiteral("Beta"));
    EXPECT_EQ(p->focusWidget(), p->txtPname);
}

TEST_F(KeyboardPathTest, EnterOrSpaceOnAFocusedButtonPressesIt)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        frmPlayer* p = openPlayer();
        QTest::keyClicks(p->txtPname, QStringLiteral("Ann"));
        p->cmdOk->setFocus();
        QTest::keyClick(p->cmdOk, key);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 2")) << "Next";
        p->cmdBack->setFocus();
        QTest::keyClick(p->cmdBack, key);
        EXPECT_FALSE(screentest::shown(p)) << "Back";
        EXPECT_TRUE(screentest::shown(frmSetup::current()));
        testsupport::resetProgram();
    }
}

TEST_F(KeyboardPathTest, EnterOnAChooserOrSpinnerActsAsNext)
{
    // The options: Enter on any spinner or slider stores the options and opens the player screen.
    struct Case {
        const char* name;
        QWidget* (*control)(const frmSetup&);
    };
    const Case cases[] = {
        {"gravity", [](const frmSetup& s) -> QWidget* { return s.FlatScroll; }},
        {"game type", [](const frmSetup& s) -> QWidget* { return s.FlatScroll1; }},
        {"time of day", [](const frmSetup& s) -> QWidget* { return s.FlatScroll2; }},
        {"frag limit", [](const frmSetup& s) -> QWidget* { return s.FlatScroll3; }},
        {"wind", [](const frmSetup& s) -> QWidget* { return s.Slider1; }},
        {"building height", [](const frmSetup& s) -> QWidget* { return s.Slider2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmSetup* s = frmSetup::get();
        s->show();
        s->FlatScroll3->setSpinValue(7);
        QWidget* control = c.control(*s);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_EQ(frmSetup::current(), nullptr);
        EXPECT_TRUE(screentest::shown(frmPlayer::current()));
        EXPECT_EQ(modMain::intFragLimit, 7) << "the options were stored as Next stores them";
        testsupport::resetProgram();
    }

    // The player screen: Enter on either chooser takes the player, as Next; an empty name is refused.
    MediaFolder media; // after the cases above: each reset gives the program its own folder back
    for (const char* name : {"Alpha", "Beta"})
        media.addCharacter(QLatin1String(name));
    frmPlayer* p = openPlayer();
    p->FlatScroll->setFocus();
    QTest::keyClick(p->FlatScroll, Qt::Key_Enter);
    EXPECT_EQ(testsupport::messageBoxes(), QStringList{QStringLiteral("Brontix 2: Enter a player name")});
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 1"));
    QTest::keyClicks(p->txtPname, QStringLiteral("Ann"));
    p->FlatScroll->setFocus();
    QTest::keyClick(p->FlatScroll, Qt::Key_Right);
    QTest::keyClick(p->FlatScroll, Qt::Key_Return);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 2"));
    EXPECT_EQ(modMain::strPlayerCharacter[0], QStringLiteral("Beta"));
    QTest::keyClicks(p->txtPname, QStringLiteral("Bob"));
    p->scrPlayedBy->setFocus();
    QTest::keyClick(p->scrPlayedBy, Qt::Key_Right);
    QTest::keyClick(p->scrPlayedBy, Qt::Key_Return);
    EXPECT_EQ(modMain::intPlayerLevel[1], 1) << "the computer's first level, as chosen";
    EXPECT_TRUE(screentest::shown(frmBrontix::current())) << "the last player's Enter starts the battle";
}

namespace {

// A key typed into whatever has the focus, once the windows that opened have taken it.
void typeKey(Qt::Key key)
{
    platform::runFor(1);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

} // namespace

TEST_F(KeyboardPathTest, AMatchStartsFromTheTitleWithTheKeyboardOnly)
{
    MediaFolder media;
    for (const char* name : {"Alpha", "Beta"})
        media.addCharacter(QLatin1String(name));
    frmSplash::get()->show();
    platform::runFor(1);
    ASSERT_EQ(QApplication::focusWidget(), frmSplash::current()->cmdStart) << "Enter on the title would not start";
    typeKey(Qt::Key_Return);
    ASSERT_TRUE(screentest::shown(frmSetup::current()));
    typeKey(Qt::Key_Tab); // from gravity to game type
    typeKey(Qt::Key_Up);
    EXPECT_EQ(modMain::intGameType, 2);
    for (int i = 0; i < 7; ++i)
        typeKey(Qt::Key_Tab);
    typeKey(Qt::Key_Space); // Next
    frmPlayer* p = frmPlayer::current();
    ASSERT_TRUE(screentest::shown(p));
    const char* const names[] = {"Ann", "Bob", "Cid", "Dee"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        platform::runFor(1);
        ASSERT_EQ(QApplication::focusWidget(), p->txtPname);
        QTest::keyClicks(p->txtPname, QLatin1String(name));
        typeKey(Qt::Key_Tab); // past who plays
        typeKey(Qt::Key_Tab);
        typeKey(Qt::Key_Right); // each player one character further, as far as the chooser goes
        typeKey(Qt::Key_Tab);
        typeKey(Qt::Key_Tab);
        typeKey(Qt::Key_Return); // Next
    }
    EXPECT_TRUE(screentest::shown(frmBrontix::current()));
    EXPECT_EQ(modMain::strPlayerName[3], QStringLiteral("Dee"));
    EXPECT_EQ(modMain::strPlayerCharacter[0], QStringLiteral("Beta"));
    EXPECT_EQ(modMain::strPlayerCharacter[3], QStringLiteral("Beta"));
    EXPECT_FALSE(platform::anyKeyDown());
}
