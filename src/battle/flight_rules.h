// The flight's arithmetic: velocity and position of one step, the off-field bounds, the wind drift,
// the side a thrower stands on, the thrown angle and the magnetic pull. Plain values in and out.
#pragma once

#include "shared/numeric.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace flight {

// Pi to 15 digits, as the throw angles have always been converted with it (sin 30 deg * 100 stays
// just under 50, so its floor is 49).
constexpr double kPi = 3.14159265358979;

// The field is 722 x 466; a projectile may leave it by 40 pixels at the sides, 20 below and 1800
// above before the throw counts as a miss. The bounds themselves are still inside.
constexpr int kOffRight = 762;
constexpr int kOffLeft = -40;
constexpr int kOffBottom = 486;
constexpr int kOffTop = -1800;

constexpr std::int16_t kMaxTick = 32767; // the step counter is 16-bit
// Flight steps one throw can take: kMaxTick of them, then the one that finds the counter full and
// ends the flight as a miss.
constexpr int kMaxFlightSteps = kMaxTick + 1;

// The flight's rhythm, in ms: a flight step every kStepMs (until the calibration retimes the flight
// timer) and a collision test every kCollisionMs, both counted from the throw.
constexpr int kStepMs = 32;
constexpr int kCollisionMs = 60;
// Flight steps per unit of flight time: position() takes T = tick / kTimeDivisor, so gravity pulls
// the projectile down by gravity * T^2 / 2.
constexpr int kTimeDivisor = 10;

struct Velocity {
    double x;
    double y; // upward positive
};

// The floor is taken of V times the cosine (sine) before the drift and the pull are added.
inline Velocity velocity(double v, int angleDeg, double drift, double magX, double magY)
{
    const double a = angleDeg * kPi / 180;
    return {num::Int(v * std::cos(a)) + drift + magX, num::Int(v * std::sin(a)) + magY};
}

struct Point {
    int x;
    int y;
};

// Where the projectile's top-left stands after `tick` steps from the launch point: each step
// starts afresh from the launch point with the current velocity, T = tick / divisor time units.
inline Point position(int launchX, int launchY, int tick, int divisor, double gravity, Velocity vel)
{
    const double T = static_cast<double>(tick) / divisor;
    const double rise = num::Int(T * T * (gravity * -0.5) + T * vel.y);
    return {launchX + static_cast<int>(num::Int(T * vel.x)), launchY - static_cast<int>(rise)};
}

inline bool offField(int left, int top)
{
    return top > kOffBottom || top < kOffTop || left > kOffRight || left < kOffLeft;
}

// One flight step's wind: the drift moves one wind step toward the wind's side.
inline double driftStep(double drift, double wind, int dir)
{
    if (dir == 1)
        return drift - wind;
    if (dir == 2)
        return drift + wind;
    return drift;
}

// Players 0 .. players/2 - 1 stand on the left half (computed in floating point, as it always was).
inline bool onRightHalf(int players, int player) { return players / 2.0 - 1 < player; }

// The flight angle of a typed value: mirrored about the vertical for a thrower on the right half,
// rounded half to even into 16 bits.
inline std::int16_t throwAngle(double typed, bool rightHalf)
{
    return num::toInt16(rightHalf ? 180 - typed : typed);
}

inline std::int16_t nextFrame(std::int16_t frame) { return static_cast<std::int16_t>(frame + 1 >= 4 ? 0 : frame + 1); }

// A sprite's place for the magnetic pull.
struct Body {
    double left;
    double top;
    double width;
};

struct Pull {
    double x;
    double y;
};

constexpr double kPullX = 0.7;
constexpr double kPullY = 0.2;

// The pull after one step of a magnetic projectile: the lowest-numbered player other than the
// thrower whose side window (55 pixels) the projectile is in, and who is less than 50 pixels below
// it, pulls it 0.7 toward him; within 30 pixels above his top it is also lifted by 0.2.
inline Pull magneticPull(std::span<const Body> players, int thrower, Body projectile, Pull pull)
{
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        const Body& p = players[i];
        const double PL = num::toInt16(p.left);
        const double PR = num::toInt16(p.left + p.width);
        if (i == thrower || !(p.top - 50 < projectile.top))
            continue;
        const double right = projectile.left + projectile.width;
        bool pulled = false;
        if (projectile.left > PL - 45 && projectile.left < PL + 10) {
            if (pull.x < 0)
                pull.x = 0;
            pull.x += kPullX;
            pulled = true;
        } else if (right < PR + 45 && right > PR - 10) {
            if (pull.x > 0)
                pull.x = 0;
            pull.x -= kPullX;
            pulled = true;
        }
        if (pulled) {
            if (p.top - 30 < projectile.top && projectile.top < p.top) {
                if (pull.y < 0)
                    pull.y = 0;
                pull.y += kPullY;
            }
            return pull;
        }
    }
    return pull;
}

} // namespace flight
