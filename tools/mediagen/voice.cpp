// Reading of the voice sources and the voice-shaping blocks of voice.h.
#include "voice.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mediagen {

namespace {

// Fetches a spoken line from the program's resources, decodes it to samples in -1..1 and trims its
// silent ends; a missing, malformed or silent recording throws VoiceError instead of giving an
// empty signal. The shaping steps then change the line: repitch returns a new signal, the others
// work in place. Their filters and level trackers start afresh on each call, so pass a line whole,
// not in blocks. Bring it to a known peak before compress, whose threshold is absolute.
constexpr int kRiffHeaderBytes = 12;
constexpr int kChunkHeaderBytes = 8;
constexpr int kPcmFormat = 1;
constexpr double kButterworthQ = 0.7071;
constexpr double kInt16Scale = 32768.0;
constexpr double kVoiceSilence = 0.001; // -60 dBFS

// Little-endian: starts at the highest byte and shifts the rest in below it, so bytes 34, 86 give
// 86 * 256 + 34 = 22050. The caller must have checked that the bytes exist.
std::uint32_t le(const QByteArray &b, qsizetype at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

[[noreturn]] void fail(const QString &what, const char *why)
{
    throw VoiceError(QStringLiteral("%1: %2").arg(what, QLatin1String(why)).toStdString());
}

// Sample i of a signal, 0 outside it.
double at(const Signal &s, std::ptrdiff_t i)
{
    // Lets repitch read one sample before the start and two past the end as silence.
    return i >= 0 && i < static_cast<std::ptrdiff_t>(s.size()) ? s[static_cast<std::size_t>(i)] : 0.0;
}

} // namespace

Signal decodeVoiceWav(const QByteArray &b, const QString &what)
{
    if (b.size() < kRiffHeaderBytes || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        fail(what, "not a RIFF WAVE file");
    bool haveFormat = false;
    for (qsizetype pos = kRiffHeaderBytes; pos + kChunkHeaderBytes <= b.size();) {
        const QByteArray id = b.mid(pos, 4);
        const qsizetype size = le(b, pos + 4, 4);
        const qsizetype body = pos + kChunkHeaderBytes;
        if (id == "fmt ") {
            // The fields read below lie in the first 16 bytes, so longer format chunks pass too.
            if (size < 16 || body + 16 > b.size())
                fail(what, "format chunk too short");
            if (le(b, body, 2) != kPcmFormat || le(b, body + 2, 2) != 1 || le(b, body + 4, 4) != kSampleRate ||
                le(b, body + 14, 2) != 16)
                fail(what, "not 16-bit mono PCM at 22050 Hz");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                fail(what, "data before the format chunk");
            // A data size beyond the file is cut to the bytes present, and an odd last byte is
            // dropped by the loop.
            const qsizetype end = std::min(b.size(), body + size);
            Signal s;
            s.reserve(static_cast<std::size_t>((end - body) / 2));
            for (qsizetype i = body; i + 1 < end; i += 2)
                s.push_back(static_cast<std::int16_t>(le(b, i, 2)) / kInt16Scale);
            if (s.empty())
                fail(what, "no samples");
            return s;
        }
        // Chunks are padded to an even length; a size past the end ends the loop.
        pos = body + size + (size & 1);
    }
    fail(what, "no data chunk");
}

Signal loadVoice(const char *name)
{
    const QString path = QStringLiteral(":/voice/%1.wav").arg(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VoiceError(QStringLiteral("%1: missing").arg(path).toStdString());
    Signal s = decodeVoiceWav(file.readAll(), path);
    // A speech engine pads its lines with silence; the recipes time their flourishes from
    // the spoken part.
    trimSilence(s, kVoiceSilence, 0.0);
    if (s.empty())
        throw VoiceError(QStringLiteral("%1: silent throughout").arg(path).toStdString());
    return s;
}

Signal repitch(const Signal &in, double factor)
{
    // Written as a negation so that a NaN factor is refused as well.
    if (in.empty() || !(factor > 0.0))
        return {};
    // The last read position stays within the input: 101 samples at factor 2 give 51, an octave
    // higher and half as long.
    const auto n = static_cast<std::size_t>(std::floor(static_cast<double>(in.size() - 1) / factor)) + 1;
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = static_cast<double>(i) * factor;
        const auto k = static_cast<std::ptrdiff_t>(std::floor(pos));
        const double f = pos - static_cast<double>(k);
        const double y0 = at(in, k - 1), y1 = at(in, k), y2 = at(in, k + 1), y3 = at(in, k + 2);
        // Catmull-Rom: passes through y1 at f = 0 and y2 at f = 1.
        const double c1 = 0.5 * (y2 - y0);
        const double c2 = y0 - 2.5 * y1 + 2.0 * y2 - 0.5 * y3;
        const double c3 = 0.5 * (y3 - y0) + 1.5 * (y1 - y2);
        out[i] = ((c3 * f + c2) * f + c1) * f + y1;
    }
    return out;
}

void ringModulate(Signal &s, double hz, double depth)
{
    Osc carrier(Wave::Sine);
    // The gain swings between 1 and 1 - 2 * depth: at depth 0.7 it reaches -0.4 and flips the
    // sign, at 0.35 it stays above 0.
    for (double &x : s)
        x *= (1.0 - depth) + depth * carrier.next(hz);
}

void bandLimit(Signal &s, double lowHz, double highHz)
{
    // Two filters in series on each side double the steepness. Each needs its own object, because
    // it remembers its own past samples.
    Biquad high1, high2, low1, low2;
    high1.set(Biquad::Kind::HighPass, lowHz, kButterworthQ);
    high2.set(Biquad::Kind::HighPass, lowHz, kButterworthQ);
    low1.set(Biquad::Kind::LowPass, highHz, kButterworthQ);
    low2.set(Biquad::Kind::LowPass, highHz, kButterworthQ);
    for (double &x : s)
        x = low2.process(low1.process(high2.process(high1.process(x))));
}

void addResonance(Signal &s, double hz, double q, double gain)
{
    Biquad band;
    // The band-pass peaks at gain 1, so a gain of 0.8 lifts hz itself to 1.8 times and may push
    // samples past 1.
    band.set(Biquad::Kind::BandPass, hz, q);
    for (double &x : s)
        x += gain * band.process(x);
}

void compress(Signal &s, double threshold, double ratio, double attack, double release)
{
    // Per-sample smoothing factors: after the attack or release time, about 37% of the gap to a
    // steady level is left.
    const double rise = std::exp(-1.0 / (attack * kSampleRate));
    const double fall = std::exp(-1.0 / (release * kSampleRate));
    double level = 0.0;
    for (double &x : s) {
        const double magnitude = std::fabs(x);
        const double k = magnitude > level ? rise : fall;
        level = k * level + (1.0 - k) * magnitude;
        // At ratio 4 and threshold 0.12, a level of 0.48 is 4 times over, so the gain is 4^-0.75,
        // about 0.35. Quieter parts pass unchanged and nothing is raised to make up the loss.
        if (level > threshold)
            x *= std::pow(level / threshold, 1.0 / ratio - 1.0);
    }
}

} // namespace mediagen
