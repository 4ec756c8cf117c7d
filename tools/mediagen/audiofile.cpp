// WAV and .au writers of the media pack.
#include "audiofile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mediagen {

namespace {

constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr std::uint32_t kAuMagic = 0x2E736E64; // ".snd"
// The 24 header bytes plus a 4-byte empty annotation: several readers refuse a header
// shorter than 28 bytes although the format allows 24.
constexpr std::uint32_t kAuHeaderBytes = 28;
constexpr std::uint32_t kAuLinear16 = 3;

std::int16_t quantise(double x)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
}

void putLE(QByteArray &out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putBE(QByteArray &out, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray encodeWav(const Signal &samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    QByteArray out;
    out.append("RIFF");
    putLE(out, 36 + dataBytes, 4);
    out.append("WAVE");
    out.append("fmt ");
    putLE(out, 16, 4);                             // PCM format chunk size
    putLE(out, 1, 2);                              // PCM
    putLE(out, 1, 2);                              // mono
    putLE(out, kSampleRate, 4);
    putLE(out, kSampleRate * kBytesPerSample, 4);  // byte rate
    putLE(out, kBytesPerSample, 2);                // block align
    putLE(out, kBitsPerSample, 2);
    out.append("data");
    putLE(out, dataBytes, 4);
    for (double x : samples)
        putLE(out, static_cast<std::uint16_t>(quantise(x)), 2);
    return out;
}

QByteArray encodeAu(const Signal &samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    QByteArray out;
    putBE(out, kAuMagic, 4);
    putBE(out, kAuHeaderBytes, 4);
    putBE(out, dataBytes, 4);
    putBE(out, kAuLinear16, 4);
    putBE(out, kSampleRate, 4);
    putBE(out, 1, 4); // mono
    putBE(out, 0, 4); // annotation: empty, NUL-terminated
    for (double x : samples)
        putBE(out, static_cast<std::uint16_t>(quantise(x)), 2);
    return out;
}

} // namespace mediagen
