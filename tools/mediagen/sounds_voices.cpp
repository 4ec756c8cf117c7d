// Character greetings of the player screen: a spoken line from the voice sources, shaped
// into the character's own voice, with the flourish that goes with the character.
#include "sounds.h"

#include "voice.h"

#include <cmath>

namespace mediagen {

namespace {

// A spoken line, evened out (compressed) so that every syllable carries.
Signal line(const char *name, double pitch)
{
    Signal s = repitch(loadVoice(name), pitch);
    normalise(s, 1.0);
    compress(s, 0.12, 4.0, 0.003, 0.06);
    return s;
}

double seconds(const Signal &s) { return static_cast<double>(s.size()) / kSampleRate; }

} // namespace

// Classic: a bright, eager "Let's go!".
Signal voiceClassic()
{
    Signal s = line("classic", 1.08);
    addResonance(s, 2800.0, 3.0, 0.4); // a little extra brightness
    return s;
}

// Rapper: a record scratch, then a low, laid-back "Yo! What's up!" with a heavy bottom.
Signal voiceRapper()
{
    Random noise(302);
    Biquad band;
    Osc wobble(Wave::Triangle);
    Signal out = render(0.16, [&](double t) {
        band.set(Biquad::Kind::BandPass, 1200.0 + 900.0 * wobble.next(14.0), 3.0);
        return band.process(noise.bipolar()) * pluck(t, 0.005, 0.06) * 1.5;
    });
    Signal s = line("rapper", 0.9);
    addResonance(s, 120.0, 1.2, 1.0);
    saturate(s, 1.5);
    mixInto(out, s, 0.14, 0.9);
    return out;
}

// Robo: "Hello, human." through a ring modulator and a short metal comb.
Signal voiceRobo()
{
    Signal s = line("robo", 0.95);
    ringModulate(s, 95.0, 0.7);
    // A 4 ms echo fed back rings at 250 Hz and its harmonics: a voice inside a tin chest.
    return echo(s, 0.004, 0.55, 0.02);
}

// Sorcerer: a deep "Behold!" ringing through a stone hall, a chime over it.
Signal voiceSorcerer()
{
    Signal s = line("sorcerer", 0.85);
    addResonance(s, 400.0, 2.0, 0.6); // a hollow, cavernous throat
    Osc chime(Wave::Sine), fm(Wave::Sine);
    mixInto(s, render(0.5, [&](double t) { return chime.next(1760.0, 0.3 * fm.next(4900.0)) * pluck(t, 0.003, 0.12); }), 0.05, 0.12);
    return echo(s, 0.11, 0.35, 0.3);
}

// Space: "Ready for launch!" over a radio link: band-limited, crackling, with the beep
// that ends a call.
Signal voiceSpace()
{
    Signal s = line("space", 1.0);
    bandLimit(s, 500.0, 2600.0);
    Random noise(307);
    for (double &x : s)
        x += noise.chance(0.01) ? 0.15 * noise.bipolar() : 0.0;
    Osc beep(Wave::Sine);
    mixInto(s, render(0.12, [&](double t) { return beep.next(1400.0) * adsr(t, 0.005, 0.01, 1.0, 0.01, 0.1); }),
            seconds(s) + 0.02, 0.25);
    return s;
}

// Suit: a warm, dignified "Good day."
Signal voiceSuit()
{
    Signal s = line("suit", 0.95);
    addResonance(s, 300.0, 2.0, 0.5);
    return s;
}

// Vexor: a low, rasping, sinister "You will fall."
Signal voiceVexor()
{
    Signal s = line("vexor", 0.8);
    ringModulate(s, 32.0, 0.3); // the rasp
    saturate(s, 3.0);
    return s;
}

// Tobrunk: "Tobrunk smash!" roared deep in the chest, rattling.
Signal voiceTobrunk()
{
    Signal s = line("tobrunk", 0.72);
    addResonance(s, 150.0, 1.5, 1.0);
    ringModulate(s, 24.0, 0.35);
    saturate(s, 3.0);
    // Darkened after the drive, so that the hiss of his "s" and "sh" does not outroar him.
    bandLimit(s, 60.0, 3200.0);
    return s;
}

} // namespace mediagen
