// The timer calibration: the test flight's steps, its result on the loading window, and the new
// interval of the battle's flight timer.
#include "battle_fixture.h"

#include "battle/frmLoading.h"
#include "battle/frmSynchronization.h"
#include "platform/system.h"

#include <QLabel>
#include <QProgressBar>

namespace {

using testsupport::BrontixTest;

TEST_F(BrontixTest, TheTestFlightsStepsFollowTheWorkedPath)
{
    frmSynchronization sync; // not loaded: the steps are driven by hand
    sync.intTimeDivisor = flight::kTimeDivisor;
    sync.intLaunchX = 0;
    sync.intLaunchY = 115;
    struct Step { int tick, x, y; };
    const Step steps[] = {{1, 3, 112}, {2, 6, 109}, {10, 31, 89}, {29, 89, 67}, {30, 93, 67}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tick);
        while (sync.intTick < s.tick)
            sync.tmrMain_Timer();
        EXPECT_EQ(sync.imgProjectile->left(), s.x);
        EXPECT_EQ(sync.imgProjectile->top(), s.y);
    }
    EXPECT_EQ(sync.intFrame, 30 % 4);
}

TEST_F(BrontixTest, CalibrationTakes720MsAndRetimesTo32)
{
    frmLoading* loading = frmLoading::get();
    platform::showOwned(loading, nullptr);
    std::vector<int> progress;
    QObject::connect(loading->ProgressBar, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });
    frmSynchronization* sync = frmSynchronization::get();
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->intTick, 30);
    EXPECT_EQ(sync->intTestMs, 720);
    EXPECT_EQ(sync->tmrMain.interval(), 32);
    EXPECT_EQ(loading->lblStatus->text(), QStringLiteral("Test completed in 720 ms, adjusted timers to 32"));
    EXPECT_EQ(testsupport::soundsPlayed(), QStringList{QStringLiteral("sounds/gn.wav")});
    EXPECT_FALSE(sync->isVisible()) << "loaded, never shown";
    // The bar follows the banana's x, from 0 to past the area's width less ten.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 93);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Its timers go on until it unloads.
    EXPECT_TRUE(sync->tmrMain.isEnabled());
    EXPECT_TRUE(sync->tmrCollision.isEnabled());
    sync->unload();
    EXPECT_FALSE(sync->tmrMain.isEnabled());
    EXPECT_EQ(frmSynchronization::current(), nullptr);
}

TEST_F(BrontixTest, TheSkyTestReportsOnlyNonSkyPixels)
{
    frmLoading* loading = frmLoading::get();
    platform::showOwned(loading, nullptr);
    frmSynchronization sync;
    sync.picArea->setPicture(QImage());
    sync.picArea->line(0, 50, 101, 50, platform::rgb(10, 20, 200)); // sky: blue beyond red + green
    sync.imgProjectile->move(20, 40);
    loading->lblStatus->setText(QStringLiteral("ok"));
    sync.tmrCollision_Timer();
    EXPECT_EQ(loading->lblStatus->text(), QStringLiteral("ok"));
    sync.picArea->line(0, 50, 101, 50, platform::rgb(100, 100, 150)); // grey-blue: not sky
    sync.tmrCollision_Timer();
    EXPECT_EQ(loading->lblStatus->text(), QStringLiteral("Collision???"));
    loading->lblStatus->setText(QStringLiteral("ok"));
    sync.imgProjectile->move(200, 40); // both probes outside the area read -1
    sync.tmrCollision_Timer();
    EXPECT_EQ(loading->lblStatus->text(), QStringLiteral("ok"));
}

} // namespace
