// Decoding a sound file's bytes into the device's format: the audio layer's decoders, private to
// audio_sounds.cpp.
#pragma once

#include "platform/audio_sounds.h"

#include <QByteArray>

namespace platform::audio_detail {

// Whether the header (read here for plain 16-bit PCM, else by libsndfile) tells of a sound too long
// to keep once converted (a plausible length at an absurd sample rate included). A file libsndfile
// cannot read, or libsndfile missing, leaves it to the decoders.
bool tooLongOnceConverted(const QByteArray& bytes, const DeviceFormat& device);

// SDL2_mixer's way (its device open in device's format): WAV and the other kinds it reads by
// SDL2_mixer, Sun .au (au) and what it cannot read by libsndfile.
DecodedSound decodeWithMixer(const QByteArray& bytes, bool au, const DeviceFormat& device);

// The same samples without SDL2_mixer: RIFF WAV by libsndfile where that gives SDL's very samples
// (8-bit mono, 16-bit mono or stereo, at the device's rate), else by SDL2 as SDL2_mixer would; Sun
// .au and what SDL2 cannot read by libsndfile. Anything else only SDL2_mixer reads: needsMixer.
// Plain 16-bit PCM (audio_pcm.h) is read by our own code wherever libsndfile would read it.
DecodedSound decodeWithoutMixer(const QByteArray& bytes, bool au, const DeviceFormat& device);

} // namespace platform::audio_detail
