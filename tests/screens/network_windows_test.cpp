// Without network play on this computer (the module beside the program missing or unloadable), the
// title's Join and the last player screen's OK with a player on another computer say why and leave
// the player where he was.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/network_windows.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class NetworkWindowsTest : public screentest::ScreenTest {
protected:
    // The test programs link the windows in; here they must come from a module this program's
    // folder does not hold.
    void SetUp() override
    {
        ScreenTest::SetUp();
        screens::useNetworkWindows(nullptr);
    }
    void TearDown() override
    {
        screens::useNetworkWindows(brontix2_network_windows());
        ScreenTest::TearDown();
    }
};

namespace {

const QString kWhy = QStringLiteral("Brontix 2: Network play is not available on this computer: ");

} // namespace

TEST_F(NetworkWindowsTest, WithoutTheModuleJoinSaysWhyAndTheTitleStays)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    platform::runFor(1);
    screentest::click(splash->cmdJoin);
    ASSERT_EQ(testsupport::messageBoxes().size(), 1);
    EXPECT_TRUE(testsupport::messageBoxes().first().startsWith(kWhy)) << testsupport::messageBoxes().first().toStdString();
    EXPECT_TRUE(testsupport::messageBoxes().first().contains(QLatin1String(screens::kNetworkModule)));
    EXPECT_EQ(frmSplash::current(), splash);
    EXPECT_TRUE(screentest::shown(splash));
    // Start still leads on to a match played here.
    screentest::click(splash->cmdStart);
    EXPECT_TRUE(screentest::shown(frmSetup::current()));
}

TEST_F(NetworkWindowsTest, WithoutTheModuleTheLastPlayerScreenSaysWhyAndWaitsForAnotherChoice)
{
    screentest::MediaFolder media;
    media.addCharacter(QStringLiteral("Alpha"));
    frmSetup* setup = frmSetup::get();
    setup->show();
    screentest::click(setup->cmdStart);
    frmPlayer* p = frmPlayer::current();
    ASSERT_NE(p, nullptr);
    QTest::keyClicks(p->txtPname, QStringLiteral("Ann"));
    screentest::click(p->cmdOk);
    p->scrPlayedBy->setValue(modMain::kRemotePlayer);
    screentest::click(p->cmdOk);

    ASSERT_EQ(testsupport::messageBoxes().size(), 1);
    EXPECT_TRUE(testsupport::messageBoxes().first().startsWith(kWhy));
    ASSERT_TRUE(screentest::shown(p));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 2"));
    // Played here instead, the match begins as any other.
    p->scrPlayedBy->setValue(0);
    p->txtPname->setFocus();
    QTest::keyClicks(p->txtPname, QStringLiteral("Bob"));
    screentest::click(p->cmdOk);
    EXPECT_FALSE(screentest::shown(p));
    EXPECT_TRUE(screentest::shown(frmBrontix::current()));
    EXPECT_EQ(modMain::strPlayerName[1], QStringLiteral("Bob"));
    EXPECT_EQ(testsupport::messageBoxes().size(), 1);
}
