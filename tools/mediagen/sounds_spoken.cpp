// The spoken announcements of the special projectiles: a recorded word from the voice
// sources, each given the sound of its weapon.
#include "sounds.h"

#include "voice.h"

#include <cmath>

namespace mediagen {

namespace {

// Evens out the syllables of a line so that the word carries over the battle noise.
void evenOut(Signal &s)
{
    normalise(s, 1.0);
    compress(s, 0.12, 4.0, 0.003, 0.06);
}

} // namespace

// "Nuke!": a deep, booming hall announcement over a falling sub-bass rumble.
Signal soundNukeAnnounce()
{
    Signal word = repitch(loadVoice("nuke"), 0.82);
    addResonance(word, 170.0, 1.5, 1.2); // a bigger chest
    evenOut(word);
    saturate(word, 1.5);
    Signal out = echo(word, 0.13, 0.3, 0.35);
    Osc rumble(Wave::Sine);
    mixInto(out, render(0.6, [&](double t) { return rumble.next(60.0 - 25.0 * t) * pluck(t, 0.01, 0.2); }), 0.0, 0.35);
    return out;
}

// "War head!": barked over a field radio, gritty and band-limited.
Signal soundWarAnnounce()
{
    Signal word = repitch(loadVoice("warhead"), 0.95);
    bandLimit(word, 350.0, 3200.0);
    evenOut(word);
    saturate(word, 4.0);
    return word;
}

// "Magnet!": a metallic voice wobbling in the field, over the magnet's rising hum.
Signal soundMagneticAnnounce()
{
    Signal word = loadVoice("magnet");
    addResonance(word, 2400.0, 5.0, 0.8); // the ring of a tin can
    ringModulate(word, 70.0, 0.35);
    evenOut(word);
    const double seconds = static_cast<double>(word.size()) / kSampleRate;
    Osc carrier(Wave::Sine), modulator(Wave::Sine);
    mixInto(word, render(seconds, [&](double t) {
        const double hz = 110.0 * std::pow(2.0, t / seconds);
        return carrier.next(hz, 0.5 * modulator.next(hz * 1.5)) * adsr(t, 0.05, 0.1, 0.8, 0.15, seconds - 0.15);
    }), 0.0, 0.08);
    return word;
}

} // namespace mediagen
