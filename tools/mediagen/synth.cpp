// Oscillators, envelopes, filters and the formant voice used by the sound recipes.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

// Builds sounds sample by sample, then works on whole signals. Oscillators, filters and the
// formant voice carry phase or past samples from call to call, so an instance belongs to one sound
// and is stepped once per sample in order; the envelopes depend on their arguments alone. The
// helpers at the end mix, echo, distort, fade, scale or trim finished signals, turning seconds
// into sample counts through samplesFor, which takes negative times as 0.
std::size_t samplesFor(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

namespace {

// PolyBLEP residual that smooths the jump of a saw or square at phase 0.
double polyBlep(double t, double dt)
{
    // Within one sample after the jump the residual climbs from -1 to 0, and in the sample before
    // it from 0 to 1. A saw at p = 0 thus gives -1 - (-1) = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

} // namespace

double Osc::next(double hz, double phaseMod)
{
    // The lower bound keeps dt above 0 for the divisions in polyBlep; the upper one is half a
    // cycle per sample, the highest frequency the rate can hold.
    const double dt = std::clamp(hz / kSampleRate, 1e-9, 0.5);
    // The offset bends this sample only and is not added to m_phase, so modulation cannot make the
    // pitch drift.
    const double p = wrap(m_phase + phaseMod);
    double value = 0.0;
    switch (m_wave) {
    case Wave::Sine:
        value = std::sin(2.0 * kPi * p);
        break;
    case Wave::Triangle:
        value = 1.0 - 4.0 * std::fabs(p - 0.5);
        break;
    case Wave::Saw:
        value = 2.0 * p - 1.0 - polyBlep(p, dt);
        break;
    case Wave::Square:
        // The rise at phase 0 adds the residual; the fall at 0.5 subtracts it, shifted so that p =
        // 0.5 wraps to 0.
        value = (p < 0.5 ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap(p + 0.5), dt);
        break;
    case Wave::Pulse25:
        value = (p < 0.25 ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap(p + 0.75), dt);
        break;
    }
    m_phase = wrap(m_phase + dt);
    return value;
}

double adsr(double t, double attack, double decay, double sustain, double release, double hold)
{
    // A zero attack or decay skips its branch, so neither division sees a zero.
    auto held = [&](double u) {
        if (u < attack)
            return u / attack;
        if (u < attack + decay)
            return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0.0)
        return 0.0;
    if (t < hold)
        return held(t);
    // The release falls from the level reached at hold, even in mid-attack: attack 0.04 and hold
    // 0.02 start it at 0.5. Without a release the note ends at hold.
    const double fall = release > 0.0 ? 1.0 - (t - hold) / release : 0.0;
    return fall > 0.0 ? held(hold) * fall : 0.0;
}

double pluck(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

void Biquad::set(Kind kind, double hz, double q)
{
    // Kept below half the sample rate, where sin(w0) stays positive; a negative alpha would make
    // the filter unstable. The past samples are untouched, so a sweep runs on without a restart.
    const double w0 = 2.0 * kPi * std::clamp(hz, 10.0, kSampleRate * 0.49) / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1.0 - c) / 2.0;
        b1 = 1.0 - c;
        b2 = b0;
        break;
    case Kind::HighPass:
        b0 = (1.0 + c) / 2.0;
        b1 = -(1.0 + c);
        b2 = b0;
        break;
    case Kind::BandPass: // constant 0 dB peak gain
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0 * c / a0;
    m_a2 = (1.0 - alpha) / a0;
}

double Biquad::process(double x)
{
    const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}

double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Vowel mixVowels(const Vowel &a, const Vowel &b, double k)
{
    // soundPlayerHit passes k * 1.4, so its vowel arrives at 5/7 of the cry and then holds.
    k = std::clamp(k, 0.0, 1.0);
    return {a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
}

FormantVoice::FormantVoice(std::uint64_t seed) : m_noise(seed)
{
    m_tilt.set(Biquad::Kind::LowPass, 2400.0, 0.6);
}

double FormantVoice::next(double pitchHz, const Vowel &vowel, double breath)
{
    const double source = m_tilt.process((1.0 - breath) * m_glottis.next(pitchHz) + breath * m_noise.bipolar());
    // The three resonators work side by side on the same source, and the higher formants are
    // narrower and quieter.
    m_f1.set(Biquad::Kind::BandPass, vowel.f1, 6.0);
    m_f2.set(Biquad::Kind::BandPass, vowel.f2, 8.0);
    m_f3.set(Biquad::Kind::BandPass, vowel.f3, 10.0);
    return m_f1.process(source) + 0.6 * m_f2.process(source) + 0.3 * m_f3.process(source);
}

void mixInto(Signal &dst, const Signal &src, double atSeconds, double gain)
{
    // src must not be dst itself, since the resize would lengthen both and the loop would run past
    // the end.
    const std::size_t start = samplesFor(atSeconds);
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[start + i] += gain * src[i];
}

Signal echo(const Signal &in, double delay, double feedback, double tailSeconds)
{
    Signal out(in.size() + samplesFor(tailSeconds), 0.0);
    // At least one sample, so out[i - d] is already finished. With 0.004 s, d is 88; at feedback
    // 0.55 a lone 1 returns as 0.55, then as 0.3025 at sample 176.
    const std::size_t d = std::max<std::size_t>(1, samplesFor(delay));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double dry = i < in.size() ? in[i] : 0.0;
        out[i] = dry + (i >= d ? feedback * out[i - d] : 0.0);
    }
    return out;
}

void saturate(Signal &s, double drive)
{
    for (double &x : s)
        x = std::tanh(drive * x);
}

void fadeEdges(Signal &s, double seconds)
{
    // Half the length at most, so the two fades never overlap; a signal of one sample or none is
    // left as it is.
    const std::size_t n = std::min(samplesFor(seconds), s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

void normalise(Signal &s, double peak)
{
    double top = 0.0;
    for (double x : s)
        top = std::max(top, std::fabs(x));
    if (top <= 0.0)
        return;
    for (double &x : s)
        x *= peak / top;
}

void trimSilence(Signal &s, double threshold, double keepSeconds)
{
    const auto loud = [threshold](double x) { return std::fabs(x) >= threshold; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    if (first == s.end()) {
        s.clear();
        return;
    }
    // This search must succeed, because a loud sample was found from the front.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base(); // one past the last loud sample
    const auto keep = static_cast<std::ptrdiff_t>(samplesFor(keepSeconds));
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, (first - s.begin()) - keep);
    const std::ptrdiff_t to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.size()), (last - s.begin()) + keep);
    s = Signal(s.begin() + from, s.begin() + to);
}

} // namespace mediagen
