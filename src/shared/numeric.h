// The game's two roundings, which are not interchangeable, and its number conversions.
#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>

namespace num {

// Int: the floor, toward minus infinity (flight positions, random picks, points, accuracy).
inline double Int(double v) { return std::floor(v); }

// Conversion of a real number to a whole number: to the nearest, halves to the even neighbour
// (mirrored angles, colour components, sprite centres). Relies on the default rounding mode.
// Adding and taking away 1.5 * 2^52 leaves no fraction bits and rounds exactly as nearbyint does,
// without its library call (the sky and the skyline round three colour components per line).
inline double roundEven(double v)
{
    constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
    constexpr double kExact = 2251799813685248.0;  // 2^51: below it the shift cannot lose the sum
    if (!(std::fabs(v) < kExact))
        return std::nearbyint(v); // huge, infinite or not a number
    return std::copysign((v + kShift) - kShift, v); // -0.4 rounds to -0, as nearbyint gives
}

// roundEven clamped into 16 bits, for values that must fit a 16-bit field.
inline std::int16_t toInt16(double v)
{
    const double r = roundEven(v);
    if (!(r >= std::numeric_limits<std::int16_t>::min()))
        return std::numeric_limits<std::int16_t>::min();
    if (r > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r);
}

inline std::int32_t toInt32(double v)
{
    const double r = roundEven(v);
    if (!(r >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

// Round2: to two decimals, halves to even.
inline double Round2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// Val: the number at the start of a text (leading blanks skipped, optional sign, digits, an
// optional decimal part); 0 when the text does not start with a number.
double Val(const QString& text);

// Plain decimal text of a whole number, a minus sign when negative and no leading blank.
inline QString Str(long long v) { return QString::number(v); }

} // namespace num
