// Character voice recipes of the player screen: each a short vocal-ish call in the
// character's own manner, made with the formant voice of synth.h.
#include "sounds.h"

#include <cmath>

namespace mediagen {

namespace {

// Pitch, vowel and loudness of a voice at time t.
struct Utterance {
    double pitch;
    Vowel vowel;
    double level;
};

template <typename F>
Signal speak(double seconds, std::uint64_t seed, double breath, F &&at)
{
    FormantVoice voice(seed);
    return render(seconds, [&](double t) {
        const Utterance u = at(t);
        // The voice runs on through silent stretches so that its filters stay settled.
        return voice.next(u.pitch, u.vowel, breath) * u.level;
    });
}

// Loudness of a syllable from start to end (s) with soft edges.
double syllable(double t, double start, double end)
{
    return adsr(t - start, 0.02, 0.05, 0.85, 0.06, end - start - 0.06);
}

} // namespace

// Classic: a cheerful "hey-yup!".
Signal voiceClassic()
{
    return speak(0.55, 301, 0.08, [](double t) {
        if (t < 0.25)
            return Utterance{260.0 + 80.0 * t / 0.25, mixVowels(kVowelE, kVowelI, t / 0.25), syllable(t, 0.0, 0.25)};
        return Utterance{330.0 + 60.0 * (t - 0.3), mixVowels(kVowelU, kVowelA, (t - 0.3) / 0.1), syllable(t, 0.3, 0.55)};
    });
}

// Rapper: a record scratch, then a low, laid-back "yo!".
Signal voiceRapper()
{
    Random noise(302);
    Biquad band;
    Osc wobble(Wave::Triangle);
    Signal out = render(0.16, [&](double t) {
        band.set(Biquad::Kind::BandPass, 1200.0 + 900.0 * wobble.next(14.0), 3.0);
        return band.process(noise.bipolar()) * pluck(t, 0.005, 0.06) * 3.0;
    });
    mixInto(out, speak(0.45, 303, 0.1, [](double t) {
        return Utterance{190.0 - 70.0 * t, mixVowels(kVowelI, kVowelO, t / 0.08), syllable(t, 0.0, 0.45)};
    }), 0.14);
    return out;
}

// Robo: "bee-boop" in a square-wave buzz, ring-modulated and bit-crushed.
Signal voiceRobo()
{
    Signal s = speak(0.6, 304, 0.0, [](double t) {
        if (t < 0.26)
            return Utterance{220.0, kVowelI, syllable(t, 0.0, 0.26)};
        return Utterance{165.0, kVowelU, syllable(t, 0.32, 0.6)};
    });
    Osc ring(Wave::Square);
    constexpr double kSteps = 12.0; // crushed to about 4 bits
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = s[i] * (0.6 + 0.4 * ring.next(660.0));
        s[i] = std::round(x * kSteps) / kSteps;
    }
    return s;
}

// Sorcerer: a deep, wavering "ooooh" with a chime over it.
Signal voiceSorcerer()
{
    Osc vibrato(Wave::Sine);
    Signal out = speak(0.85, 305, 0.15, [&](double t) {
        const double pitch = 150.0 + 25.0 * std::sin(kPi * t / 0.85) + 8.0 * vibrato.next(5.5);
        return Utterance{pitch, mixVowels(kVowelO, kVowelU, t / 0.85), syllable(t, 0.0, 0.85)};
    });
    Osc chime(Wave::Sine), fm(Wave::Sine);
    mixInto(out, render(0.5, [&](double t) { return chime.next(1760.0, 0.3 * fm.next(4900.0)) * pluck(t, 0.003, 0.12); }), 0.3, 0.08);
    return echo(out, 0.11, 0.35, 0.0);
}

// Space: "whoa!" over a radio link: band-limited, crackling, with the beep that ends a call.
Signal voiceSpace()
{
    Signal s = speak(0.55, 306, 0.1, [](double t) {
        return Utterance{240.0 + 90.0 * std::sin(kPi * t / 0.55), mixVowels(kVowelU, kVowelA, t / 0.3), syllable(t, 0.0, 0.55)};
    });
    Random noise(307);
    Biquad high, low;
    high.set(Biquad::Kind::HighPass, 500.0, 0.7);
    low.set(Biquad::Kind::LowPass, 2600.0, 0.7);
    for (double &x : s)
        x = low.process(high.process(x)) + (noise.chance(0.01) ? 0.3 * noise.bipolar() : 0.0);
    Osc beep(Wave::Sine);
    mixInto(s, render(0.12, [&](double t) { return beep.next(1400.0) * adsr(t, 0.005, 0.01, 1.0, 0.01, 0.1); }), 0.58, 0.25);
    return s;
}

// Suit: a dignified clearing of the throat, "ahem".
Signal voiceSuit()
{
    return speak(0.6, 308, 0.12, [](double t) {
        if (t < 0.2)
            return Utterance{140.0, kVowelA, syllable(t, 0.0, 0.2) * 0.8};
        const Vowel hum{250, 1000, 2200};
        return Utterance{125.0 - 20.0 * (t - 0.25), mixVowels(kVowelE, hum, (t - 0.25) / 0.25), syllable(t, 0.25, 0.6)};
    });
}

// Vexor: a sinister, breathy "heh heh heh", each lower than the last.
Signal voiceVexor()
{
    constexpr double kBeat = 0.28; // s per "heh"
    Signal s = speak(3 * kBeat, 309, 0.45, [](double t) {
        const int beat = static_cast<int>(t / kBeat);
        const double start = beat * kBeat;
        return Utterance{130.0 - 15.0 * beat, kVowelE, syllable(t, start, start + 0.2)};
    });
    saturate(s, 4.0);
    return s;
}

// Tobrunk: a deep roar, opening from "oh" to "ah", rattling in the chest.
Signal voiceTobrunk()
{
    Osc rattle(Wave::Sine);
    Signal s = speak(0.9, 310, 0.2, [&](double t) {
        const double rough = 0.6 + 0.4 * rattle.next(24.0);
        return Utterance{70.0 + 30.0 * std::sin(kPi * t / 0.9), mixVowels(kVowelO, kVowelA, t / 0.5), syllable(t, 0.0, 0.9) * rough};
    });
    saturate(s, 5.0);
    return s;
}

} // namespace mediagen
