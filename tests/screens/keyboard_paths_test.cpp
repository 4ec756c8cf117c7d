// The keyboard paths through the front-end screens: Tab reaches every control, the arrow keys
// turn the chooser, Enter and Space press the focused button, and a whole match starts that way.
#include "screens/screen_helpers.h"

#include "platform/clock.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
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
    EXPECT_NE(p->FlatScroll->grab().toImage(), unfocused) << "the chooser shows the focus Tab gave it";
    p->txtPname->setFocus();
    const QWidget* order[] = {p->FlatScroll, p->cmdBack, p->cmdOk, p->txtPname};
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
