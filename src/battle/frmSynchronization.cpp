// The timer calibration: loading the window flies a test banana across a small sky on its own
// 24 ms timer, then retimes the battle's flight timer from the number of steps the test took.
#include "battle/frmSynchronization.h"

#include "battle/battle_pictures.h"
#include "battle/flight_rules.h"
#include "battle/frmBrontix.h"
#include "battle/frmLoading.h"
#include "platform/system.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLabel>
#include <QProgressBar>

namespace {

constexpr int kClientWidth = 142;
constexpr int kClientHeight = 133;
constexpr int kTestMs = 24;            // the test's own step interval
constexpr int kCollisionMs = 30;
constexpr int kStartTop = 115;
constexpr int kTestAngle = 45;
constexpr int kTestSpeed = 45;
constexpr double kTestHalfGravity = -4.9;
constexpr int kNominalMs = 960;        // what the test lasts when the timers keep time
constexpr int kAdjustDivisor = 30;
// The test crosses the area in under a second of clock time; a clock that never moves the banana
// must not keep the battle from starting.
constexpr std::int64_t kSafetyMs = 30000;

} // namespace

frmSynchronization* frmSynchronization::s_instance = nullptr;

frmSynchronization::frmSynchronization()
{
    setObjectName(QStringLiteral("frmSynchronization"));
    setWindowTitle(tr("Synchronizing Tests"));
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    picArea = new platform::PictureBox(this);
    picArea->setGeometry(0, 1, 101, 127);
    imgProjectile = new platform::ImageSprite(picArea);
    imgProjectile->move(0, kStartTop);
    constexpr int kFrameLefts[] = {20, 40, 60, 80};
    for (int f = 0; f < 4; ++f) {
        Projectile[f] = new platform::PictureBox(picArea);
        Projectile[f]->setGeometry(kFrameLefts[f], 200, 12, 12);
        Projectile[f]->setPicture(battlepics::projectileFrame(0, f));
        Projectile[f]->hide();
    }
    imgProjectile->setPicture(Projectile[0]->picture());
    tmrMain.setHandler([this] { tmrMain_Timer(); });
    tmrMain.setInterval(kTestMs);
    tmrCollision.setHandler([this] { tmrCollision_Timer(); });
    tmrCollision.setInterval(kCollisionMs);
    registerTimer(&tmrMain);
    registerTimer(&tmrCollision);
}

frmSynchronization* frmSynchronization::get() { return platform::loadForm(s_instance); }
frmSynchronization* frmSynchronization::current() { return s_instance; }

void frmSynchronization::Form_Load()
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/gn.wav")));
    tmrMain.setInterval(kTestMs);
    imgProjectile->move(0, kStartTop);
    modMain::DrawGradient(*picArea, 3, 61, 155, 80, 167, 254, 0, static_cast<float>(picArea->scaleWidth()), 0,
                          static_cast<float>(picArea->scaleHeight()));
    intTick = 0;
    intTimeDivisor = flight::kTimeDivisor;
    intLaunchY = static_cast<std::int16_t>(imgProjectile->top());
    intLaunchX = static_cast<std::int16_t>(imgProjectile->left());
    tmrCollision.setEnabled(true);
    tmrMain.setEnabled(true);
    frmLoading::setProgress(0);

    // The steps run inside these waits; each wait lets the clock move to the next deadline.
    const std::int64_t giveUp = platform::tickCount() + kSafetyMs;
    while (imgProjectile->left() <= picArea->width() - 10) {
        if (isUnloaded() || platform::tickCount() >= giveUp)
            break;
        platform::waitNext(giveUp);
        frmLoading::setProgress(static_cast<int>(num::roundEven(static_cast<float>(imgProjectile->left()) / 100.0f * 100.0f)));
    }
    if (isUnloaded())
        return;

    intTestMs = num::toInt16(static_cast<double>(intTick) * tmrMain.interval());
    const int interval = calibratedInterval(tmrMain.interval(), intTestMs);
    tmrMain.setInterval(interval);
    frmLoading::setStatus(tr("Test completed in %1 ms, adjusted timers to %2").arg(num::Str(intTestMs), num::Str(interval)));
    if (frmBrontix* battle = frmBrontix::current())
        battle->tmrMain.setInterval(interval);
}

void frmSynchronization::tmrMain_Timer()
{
    intTick = static_cast<std::int16_t>(intTick + 1);
    intFrame = flight::nextFrame(intFrame);
    imgProjectile->setPicture(Projectile[static_cast<std::size_t>(intFrame)]->picture());
    const double a = (kTestAngle * flight::kPi) / 180;
    const double vx = num::Int(kTestSpeed * std::cos(a));
    const double vy = num::Int(kTestSpeed * std::sin(a));
    const double T = static_cast<double>(intTick) / intTimeDivisor;
    imgProjectile->setTop(intLaunchY - static_cast<int>(num::Int(T * T * kTestHalfGravity + T * vy)));
    imgProjectile->setLeft(intLaunchX + static_cast<int>(num::Int(T * vx)));
    if (flight::offField(imgProjectile->left(), imgProjectile->top()))
        frmLoading::setStatus(frmLoading::tr("Off edge???"));
}

// A sky pixel is one whose blue exceeds red plus green; anything else under the banana is reported.
void frmSynchronization::tmrCollision_Timer()
{
    for (int k = 0; k <= imgProjectile->width(); k += 10) {
        const std::int32_t c = picArea->point(imgProjectile->left() + k, imgProjectile->top() + 10);
        if (c != platform::kNoColour && !(platform::blueOf(c) > platform::redOf(c) + platform::greenOf(c)))
            frmLoading::setStatus(frmLoading::tr("Collision???"));
    }
}

int calibratedInterval(int intervalMs, int testMs)
{
    double interval = intervalMs;
    if (testMs < kNominalMs)
        interval += (kNominalMs - testMs) / static_cast<double>(kAdjustDivisor);
    else if (testMs > kNominalMs)
        interval -= (testMs - kNominalMs) / static_cast<double>(kAdjustDivisor);
    return static_cast<int>(num::roundEven(interval));
}
