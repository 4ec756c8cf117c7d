// SDL 2.26's conversion of 8- and 16-bit samples to 16-bit stereo, done by our own code.
#include "platform/audio_convert.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int kStereo = 2;
constexpr std::size_t kBlock = 8; // floats SDL writes back at a time

} // namespace

float sampleToFloat(std::int16_t sample) { return static_cast<float>(sample) * (1.0f / 32768.0f); }

float sampleToFloat(std::uint8_t sample) { return static_cast<float>(sample) * (1.0f / 128.0f) - 1.0f; }

std::int16_t floatToSampleInBlock(float f)
{
    const float clamped = f < -1.0f ? -1.0f : f > 1.0f ? 1.0f : f; // SDL saturates after: the same here
    return static_cast<std::int16_t>(std::lrintf(clamped * 32767.0f)); // the CPU's rounding, as SDL's
}

std::int16_t floatToSampleOneByOne(float f)
{
    if (f >= 1.0f)
        return 32767;
    if (f <= -1.0f)
        return -32768;
    return static_cast<std::int16_t>(f * 32767.0f);
}

bool convertsHere(Uint16 format, int channels, int rate, const DeviceFormat& device)
{
    return (format == AUDIO_U8 || format == AUDIO_S16SYS) && (channels == 1 || channels == kStereo)
           && rate == device.freq && device.format == AUDIO_S16SYS && device.channels == kStereo;
}

std::uint8_t* convertHere(const void* samples, std::size_t bytes, Uint16 format, int channels, std::size_t& outBytes)
{
    const std::size_t sampleBytes = format == AUDIO_U8 ? 1 : sizeof(std::int16_t);
    const std::size_t frames = bytes / (sampleBytes * static_cast<std::size_t>(channels));
    outBytes = frames * kStereo * sizeof(std::int16_t);
    if (frames == 0)
        return nullptr;
    auto* const out = static_cast<std::int16_t*>(std::malloc(outBytes));
    if (!out)
        return nullptr;
    if (format == AUDIO_S16SYS && channels == kStereo) {
        std::memcpy(out, samples, outBytes); // SDL converts nothing: the device's own format
        return reinterpret_cast<std::uint8_t*>(out);
    }
    const std::size_t count = frames * static_cast<std::size_t>(channels);
    const std::size_t outCount = frames * kStereo;
    const std::size_t oneByOne = outCount - outCount % kBlock; // the first written one by one
    for (std::size_t i = 0; i < count; ++i) {
        float f = 0;
        if (format == AUDIO_U8) {
            f = sampleToFloat(static_cast<const std::uint8_t*>(samples)[i]);
        } else {
            std::int16_t s = 0;
            std::memcpy(&s, static_cast<const std::uint8_t*>(samples) + i * sizeof s, sizeof s); // may be unaligned
            f = sampleToFloat(s);
        }
        // Mono is copied to both sides; the even count of stereo samples keeps a frame's two on one
        // side of the blocks' end.
        const std::size_t at = channels == 1 ? 2 * i : i;
        const std::int16_t value = at < oneByOne ? floatToSampleInBlock(f) : floatToSampleOneByOne(f);
        out[at] = value;
        if (channels == 1)
            out[at + 1] = value;
    }
    return reinterpret_cast<std::uint8_t*>(out);
}

} // namespace platform
