// frmSynchronization: the calibration window, loaded and never shown. Loading it flies a test
// banana across a small sky and retimes the battle's flight timer from the number of steps taken.
#pragma once

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/picturebox.h"

#include <array>
#include <cstdint>

class frmSynchronization : public platform::Form {
    Q_OBJECT
public:
    frmSynchronization();
    static frmSynchronization* get();
    static frmSynchronization* current();

    void Form_Load() override; // runs the whole test
    void tmrMain_Timer();
    void tmrCollision_Timer();

    platform::PictureBox* picArea = nullptr; // (0, 1), 101 x 127
    platform::ImageSprite* imgProjectile = nullptr;
    std::array<platform::PictureBox*, 4> Projectile{};
    platform::Timer tmrMain;      // 24 ms
    platform::Timer tmrCollision; // 30 ms

    std::int16_t intTick = 0;
    std::int16_t intTimeDivisor = 0;
    std::int16_t intLaunchX = 0;
    std::int16_t intLaunchY = 0;
    std::int16_t intFrame = 0;
    std::int16_t intTestMs = 0; // steps x interval, nominal milliseconds

private:
    static frmSynchronization* s_instance;
};

// The new flight interval from a test's nominal duration: the interval moves by a thirtieth of the
// difference from 960 ms, rounded half to even (720 ms with 24 ms gives 32 ms).
int calibratedInterval(int intervalMs, int testMs);
