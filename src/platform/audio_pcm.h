// Sound files of plain 16-bit PCM, read by our own code: the layouts every sound of the game's pack
// comes in, so that playing them needs no decoder library.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::audio_detail {

// Where a file's 16-bit samples lie.
struct PlainPcm {
    int channels = 0;         // 1 or 2
    int rate = 0;             // frames a second
    std::int64_t offset = 0;  // of the first sample in the file
    std::int64_t frames = 0;  // whole frames in the data
    bool bigEndian = false;   // Sun .au; RIFF WAV is little-endian
};

// The layout of a RIFF WAV whose fmt chunk (16-bit PCM, mono or stereo, its block and byte rate
// consistent) comes before its data chunk, or of a Sun .au of 16-bit linear PCM, mono or stereo,
// with its data size given. nullopt for any other file, and for one whose data runs past its end:
// the decoder libraries read those their own way.
std::optional<PlainPcm> plainPcm16(const QByteArray& bytes);

// The file's samples in the machine's byte order, interleaved.
std::vector<std::int16_t> plainPcm16Samples(const QByteArray& bytes, const PlainPcm& layout);

} // namespace platform::audio_detail
