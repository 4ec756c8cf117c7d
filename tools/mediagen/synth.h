// Sound synthesis building blocks of the media pack: oscillators, envelopes, noise,
// filters, a formant voice and mixing helpers. Samples are doubles in [-1, 1] at 22050 Hz.
#pragma once

#include "random.h"

#include <cstddef>
#include <vector>

namespace mediagen {

inline constexpr int kSampleRate = 22050; // Hz, mono
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Number of samples in a duration in seconds (rounded to nearest).
std::size_t samplesFor(double seconds);
inline double timeOf(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// Phase-accumulating oscillator; saw and square are band-limited (PolyBLEP) so that
// high notes do not alias into rough noise.
class Osc {
public:
    explicit Osc(Wave wave, double phase = 0.0) : m_wave(wave), m_phase(phase) {}
    // Next sample at frequency hz (may change every sample), plus a phase offset in
    // cycles for frequency modulation.
    double next(double hz, double phaseMod = 0.0);

private:
    Wave m_wave;
    double m_phase;
};

// Attack-decay-sustain-release envelope at time t of a note held for `hold` seconds
// (release starts at hold). Times in seconds, levels 0..1.
double adsr(double t, double attack, double decay, double sustain, double release, double hold);

// Exponential decay from 1 with the given time constant, after a short linear attack.
double pluck(double t, double attack, double tau);

// RBJ biquad filter; the coefficients can be set again on every sample for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    void set(Kind kind, double hz, double q);
    double process(double x);

private:
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Vowel formants (Hz) of the formant voice.
struct Vowel {
    double f1, f2, f3;
};
inline constexpr Vowel kVowelA{800, 1200, 2500};
inline constexpr Vowel kVowelO{500, 850, 2400};
inline constexpr Vowel kVowelU{320, 800, 2300};
inline constexpr Vowel kVowelE{500, 1800, 2500};
inline constexpr Vowel kVowelI{300, 2200, 2900};
Vowel mixVowels(const Vowel &a, const Vowel &b, double k);

// A throat: a glottal pulse train through three formant resonators. Call next() once per
// sample with the pitch, the vowel and a breathiness (0 = pure buzz, 1 = whisper).
class FormantVoice {
public:
    explicit FormantVoice(std::uint64_t seed);
    double next(double pitchHz, const Vowel &vowel, double breath);

private:
    Osc m_glottis{Wave::Saw};
    Biquad m_tilt; // the glottal source loses its highs, as a throat's does
    Biquad m_f1, m_f2, m_f3;
    Random m_noise;
};

// A signal of the given length whose sample at time t (seconds) is f(t); f is called
// once per sample in order, so it may keep state (oscillators, filters).
template <typename F>
Signal render(double seconds, F &&f)
{
    Signal s(samplesFor(seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = f(timeOf(i));
    return s;
}

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double note);

// Adds src into dst starting at `atSeconds`, scaled by gain; dst grows as needed.
void mixInto(Signal &dst, const Signal &src, double atSeconds, double gain = 1.0);

// Feedback echo: delay in seconds, feedback 0..1; the tail is cut at the signal's end
// plus `tailSeconds`.
Signal echo(const Signal &in, double delay, double feedback, double tailSeconds);

// Soft saturation (tanh) with a drive factor.
void saturate(Signal &s, double drive);

// Short linear fades at both ends so that no sound starts or stops with a click.
void fadeEdges(Signal &s, double seconds = 0.004);

// Scales the signal so that its largest magnitude is `peak`; a silent signal is left alone.
void normalise(Signal &s, double peak);

// Cuts the runs of near-silence (|x| below `threshold`) at both ends down to at most
// `keepSeconds` each. A signal that is silent throughout becomes empty.
void trimSilence(Signal &s, double threshold, double keepSeconds);

} // namespace mediagen
