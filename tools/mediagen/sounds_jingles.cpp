// Jingle recipes: the "go" chime, the title intro and the two secret-code confirmations.
#include "sounds.h"

#include <cmath>
#include <initializer_list>

namespace mediagen {

namespace {

struct Note {
    double note;  // MIDI note number
    double start; // s
    double hold;  // s
};

// An FM bell: bright at the strike, mellowing as it rings.
Signal bell(double hz, double seconds, double ratio = 3.5)
{
    Osc carrier(Wave::Sine), modulator(Wave::Sine);
    return render(seconds, [&](double t) {
        const double env = pluck(t, 0.003, seconds / 4.0);
        return carrier.next(hz, 0.4 * env * modulator.next(hz * ratio)) * env;
    });
}

// A chiptune lead: pulse wave with a little vibrato.
Signal chip(Wave wave, double hz, double hold)
{
    Osc osc(wave), lfo(Wave::Sine);
    return render(hold + 0.06, [&](double t) {
        const double vib = 1.0 + 0.006 * lfo.next(6.0) * std::min(1.0, t / 0.1);
        return osc.next(hz * vib) * adsr(t, 0.005, 0.05, 0.7, 0.06, hold);
    });
}

Signal sequence(std::initializer_list<Note> notes, Signal (*voice)(double hz, double hold), double gain)
{
    Signal out;
    for (const Note &n : notes)
        mixInto(out, voice(noteHz(n.note), n.hold), n.start, gain);
    return out;
}

Signal squareVoice(double hz, double hold) { return chip(Wave::Square, hz, hold); }
Signal pulseVoice(double hz, double hold) { return chip(Wave::Pulse25, hz, hold); }
Signal bellVoice(double hz, double hold) { return bell(hz, hold + 0.3); }

// A kick drum: a sine dropping fast in pitch.
Signal kick()
{
    Osc osc(Wave::Sine);
    return render(0.18, [&](double t) { return osc.next(45.0 + 110.0 * std::exp(-t / 0.03)) * pluck(t, 0.001, 0.06); });
}

// A snare: noise with a short tone.
Signal snare(std::uint64_t seed)
{
    Random noise(seed);
    Osc tone(Wave::Triangle);
    Biquad high;
    high.set(Biquad::Kind::HighPass, 1500.0, 0.7);
    return render(0.16, [&](double t) {
        return (high.process(noise.bipolar()) + 0.4 * tone.next(190.0)) * pluck(t, 0.001, 0.045);
    });
}

} // namespace

// The "go" chime of the timer synchronisation: two bells a fifth apart.
Signal soundGo()
{
    Signal out;
    mixInto(out, bell(noteHz(84), 0.3), 0.0, 0.5);
    mixInto(out, bell(noteHz(91), 0.4), 0.12, 0.5);
    return out;
}

// The title intro: a bouncy two-bar tune in C major with bass and drums, about 3 s.
Signal soundIntro()
{
    constexpr double kBeat = 0.25; // s, 120 bpm in eighths
    Signal out = sequence({{72, 0 * kBeat, 0.2}, {76, 1 * kBeat, 0.2}, {79, 2 * kBeat, 0.2}, {84, 3 * kBeat, 0.35},
                           {81, 5 * kBeat, 0.2}, {79, 6 * kBeat, 0.2}, {76, 7 * kBeat, 0.2}, {77, 8 * kBeat, 0.2},
                           {81, 9 * kBeat, 0.2}, {79, 10 * kBeat, 0.2}, {74, 11 * kBeat, 0.2}, {72, 12 * kBeat, 0.7}},
                          pulseVoice, 0.3);
    const Signal bass = sequence({{48, 0 * kBeat, 0.4}, {55, 2 * kBeat, 0.4}, {45, 4 * kBeat, 0.4}, {52, 6 * kBeat, 0.4},
                                  {53, 8 * kBeat, 0.4}, {55, 10 * kBeat, 0.4}, {48, 12 * kBeat, 0.7}},
                                 squareVoice, 0.2);
    mixInto(out, bass, 0.0);
    for (int beat = 0; beat < 13; beat += 2)
        mixInto(out, kick(), beat * kBeat, 0.6);
    for (int beat = 1; beat < 12; beat += 2)
        mixInto(out, snare(200 + static_cast<std::uint64_t>(beat)), beat * kBeat, 0.3);
    mixInto(out, bell(noteHz(96), 0.9), 12 * kBeat, 0.2);
    out.resize(samplesFor(3.2), 0.0);
    return out;
}

// Fly mode unlocked: a whistling swoop up with a bell on top.
Signal soundFlyMode()
{
    constexpr double kLength = 0.6;
    Osc whistle(Wave::Sine);
    Signal out = render(kLength, [&](double t) {
        return whistle.next(300.0 * std::pow(8.0, t / kLength)) * adsr(t, 0.05, 0.1, 0.7, 0.2, kLength - 0.2);
    });
    mixInto(out, bell(noteHz(96), 0.4), 0.45, 0.5);
    return out;
}

// All bananas unlocked: a quick cheerful arpeggio of bells.
Signal soundAllBananas()
{
    return sequence({{72, 0.0, 0.1}, {76, 0.08, 0.1}, {79, 0.16, 0.1}, {84, 0.24, 0.1}, {88, 0.32, 0.2}, {91, 0.4, 0.3}},
                    bellVoice, 0.35);
}

} // namespace mediagen
