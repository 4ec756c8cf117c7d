// Converting decoded samples to the device's 16-bit stereo the way SDL 2.26 does it, for the kinds
// our own code converts (8- or 16-bit, mono or stereo, at the device's rate): through 32-bit
// floats, with SDL's own rounding, so that a sound is the same sample for sample either way.
#pragma once

#include <SDL_audio.h>

#include <cstddef>
#include <cstdint>

namespace platform {

// The format the mixer's device was opened with, which decoded sounds are converted to.
struct DeviceFormat {
    int freq = 0; // in Hz
    Uint16 format = AUDIO_S16SYS;
    int channels = 0;
};

// True when convertHere gives what SDL_BuildAudioCVT and SDL_ConvertAudio would for samples in
// format (AUDIO_U8 or AUDIO_S16SYS), channels and rate, converted to device.
bool convertsHere(Uint16 format, int channels, int rate, const DeviceFormat& device);

// SDL reads a sample as a float in [-1, 1): a 16-bit one as sample / 32768, an 8-bit one as
// sample / 128 - 1 (both exact).
float sampleToFloat(std::int16_t sample);
float sampleToFloat(std::uint8_t sample);
// SDL writes floats back to 16 bits in two ways. In blocks of eight, from the start of its buffer
// (16-byte aligned, as malloc gives it here), it multiplies by 32767 and rounds to the nearest, ties
// to even: -1 becomes -32767. The last count % 8 samples of the buffer it converts one by one,
// truncating toward zero, with -1 and below becoming -32768 and 1 and above 32767.
std::int16_t floatToSampleInBlock(float f);
std::int16_t floatToSampleOneByOne(float f);

// Converts the whole frames of samples (bytes long) to 16-bit stereo, in a buffer of its own
// (std::malloc; the caller frees it with std::free) of outBytes; null when out of memory or empty.
// Only for the kinds convertsHere accepts.
std::uint8_t* convertHere(const void* samples, std::size_t bytes, Uint16 format, int channels, std::size_t& outBytes);

} // namespace platform
