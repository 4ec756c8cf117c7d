// Effect recipes: throws, hits, craters, vaporizing and the player explosion.
#include "sounds.h"

#include <cmath>

namespace mediagen {

using Kind = Biquad::Kind;

// A banana whirling away: band-passed noise sweeping up, with a light airy tail.
Signal soundThrow()
{
    constexpr double kLength = 0.38; // s
    Random noise(101);
    Biquad band;
    return render(kLength, [&](double t) {
        const double k = t / kLength;
        band.set(Kind::BandPass, 500.0 + 2600.0 * k * k, 2.5);
        const double env = std::sin(kPi * std::pow(k, 0.7));
        return band.process(noise.bipolar()) * env;
    });
}

// The sorcerer's throw: a rising run of FM bells over a sparkling hiss.
Signal soundSorcererThrow()
{
    constexpr double kLength = 0.7;
    constexpr double kNotes[] = {76, 79, 83, 88, 91}; // E5 G5 B5 E6 G6
    Signal out(samplesFor(kLength), 0.0);
    for (int n = 0; n < 5; ++n) {
        Osc carrier(Wave::Sine), modulator(Wave::Sine);
        const double hz = noteHz(kNotes[n]);
        mixInto(out, render(0.35, [&](double t) {
            const double env = pluck(t, 0.004, 0.09);
            return carrier.next(hz, 0.35 * env * modulator.next(hz * 3.5)) * env;
        }), 0.07 * n, 0.5);
    }
    Random noise(102);
    Biquad high;
    high.set(Kind::HighPass, 5000.0, 0.7);
    mixInto(out, render(kLength, [&](double t) {
        const double sparkle = noise.chance(0.02) ? noise.bipolar() : 0.0;
        return high.process(sparkle * 4.0) * (1.0 - t / kLength);
    }), 0.0, 0.4);
    return out;
}

// Vexor's throw: a low snarl sliding down under a dark hiss.
Signal soundVexorThrow()
{
    constexpr double kLength = 0.5;
    Osc saw(Wave::Saw), sub(Wave::Square);
    Random noise(103);
    Biquad low, hiss;
    hiss.set(Kind::BandPass, 1800.0, 1.5);
    Signal s = render(kLength, [&](double t) {
        const double k = t / kLength;
        const double hz = 150.0 - 90.0 * k;
        low.set(Kind::LowPass, 1400.0 - 1000.0 * k, 3.0);
        const double growl = low.process(saw.next(hz) + 0.5 * sub.next(hz * 0.5));
        // A swell that dies away, not a held block: a held, saturated snarl would be far
        // louder than the other throws at the same peak.
        const double env = pluck(t, 0.02, 0.12) * (0.8 + 0.2 * std::cos(2.0 * kPi * 11.0 * t));
        return (growl + 0.5 * hiss.process(noise.bipolar())) * env;
    });
    saturate(s, 1.3);
    return s;
}

// Tobrunk's growl (his throw and his death cry): a rolling "grrr" deep in the throat.
Signal soundTobrunkGrowl()
{
    constexpr double kLength = 0.8;
    FormantVoice voice(104);
    Osc roll(Wave::Sine);
    Signal s = render(kLength, [&](double t) {
        const double k = t / kLength;
        const double pitch = 85.0 + 25.0 * std::sin(kPi * k);
        const double rattle = 0.55 + 0.45 * roll.next(28.0);
        const double env = adsr(t, 0.04, 0.1, 0.85, 0.3, kLength - 0.3);
        return voice.next(pitch, mixVowels(kVowelO, kVowelA, k), 0.25) * rattle * env;
    });
    saturate(s, 3.0);
    return s;
}

// A player hit: a short cry "ow!" falling in pitch.
Signal soundPlayerHit()
{
    constexpr double kLength = 0.5;
    FormantVoice voice(105);
    return render(kLength, [&](double t) {
        const double k = t / kLength;
        const double pitch = 420.0 - 240.0 * k + 12.0 * std::sin(2 * kPi * 7.0 * t);
        const double env = adsr(t, 0.015, 0.08, 0.8, 0.2, kLength - 0.2);
        return voice.next(pitch, mixVowels(kVowelA, kVowelU, k * 1.4), 0.1) * env;
    });
}

// Vexor hit: a shriek torn by ring modulation, falling away.
Signal soundVexorHit()
{
    constexpr double kLength = 0.6;
    FormantVoice voice(106);
    Osc ring(Wave::Sine);
    Signal s = render(kLength, [&](double t) {
        const double k = t / kLength;
        const double pitch = 600.0 * std::pow(0.35, k);
        const double env = adsr(t, 0.01, 0.1, 0.75, 0.3, kLength - 0.3);
        return voice.next(pitch, mixVowels(kVowelI, kVowelA, k), 0.2) * ring.next(90.0 + 200.0 * k) * env;
    });
    saturate(s, 2.5);
    return s;
}

// Vaporized: a bright zap that collapses into a long sizzle.
Signal soundVaporize()
{
    constexpr double kLength = 0.95;
    Osc zap(Wave::Saw);
    Random noise(107);
    Biquad low;
    return render(kLength, [&](double t) {
        const double k = t / kLength;
        const double zapPart = zap.next(1200.0 * std::pow(0.05, k)) * pluck(t, 0.003, 0.12);
        low.set(Kind::LowPass, 6000.0 * std::pow(0.08, k), 0.9);
        // Crackles only a little above the hiss: rare tall spikes would set the peak and
        // leave the sizzle itself faint.
        const double crackle = noise.chance(0.08) ? noise.bipolar() * 0.9 : noise.bipolar() * 0.4;
        const double sizzle = low.process(crackle) * adsr(t, 0.02, 0.2, 0.6, 0.6, kLength - 0.6);
        return 0.5 * zapPart + 1.6 * sizzle;
    });
}

// A building hit: a dull thump with a rattle of falling bricks.
Signal soundCrater()
{
    constexpr double kLength = 0.42;
    Osc thump(Wave::Sine);
    Random noise(108);
    Biquad low;
    low.set(Kind::LowPass, 900.0, 0.8);
    return render(kLength, [&](double t) {
        const double body = thump.next(110.0 * std::pow(0.4, t / kLength)) * pluck(t, 0.002, 0.07);
        const double bricks = low.process(noise.chance(0.05) ? noise.bipolar() * 3.0 : noise.bipolar() * 0.5);
        return body + bricks * pluck(t, 0.002, 0.12);
    });
}

// The player explosion: a noise burst whose brightness and loudness decay over a second,
// over a low rumble.
Signal soundExplosion()
{
    constexpr double kLength = 1.05;
    Random noise(109);
    Biquad low, rumble;
    rumble.set(Kind::LowPass, 120.0, 1.2);
    Signal s = render(kLength, [&](double t) {
        const double k = t / kLength;
        low.set(Kind::LowPass, 7000.0 * std::pow(0.04, k), 0.8);
        const double n = noise.bipolar();
        const double burst = low.process(n) * pluck(t, 0.003, 0.22);
        return burst + 3.0 * rumble.process(n) * pluck(t, 0.01, 0.35);
    });
    saturate(s, 1.5);
    return s;
}

} // namespace mediagen
