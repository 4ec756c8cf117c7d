// Decoding sound effects into the device's format: the samples are SDL's own conversion of the file,
// and a decoded sound keeps no more memory than those samples.
#include "support/fixture.h"

#include "platform/audio_sounds.h"
#include "platform/audio_state.h"
#include "platform/sound_files.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using platform::audio_detail::kMixChannels;
using platform::audio_detail::kMixFrequency;

// Mono 16-bit samples spanning the whole range, where SDL's conversion through floats moves
// some of them by one step: the decoded sound must show the very same moves.
std::vector<std::int16_t> sweep(int frames)
{
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(32767 * std::sin(i * 0.013));
    return out;
}

void writeWav(const QString& path, const std::vector<std::int16_t>& s)
{
    ASSERT_TRUE(soundfiles::writeWav(path, s, kMixFrequency));
}

void writeAu(const QString& path, const std::vector<std::int16_t>& s)
{
    ASSERT_TRUE(soundfiles::writeAu(path, s, kMixFrequency));
}

// SDL's conversion of mono samples to the mixer's stereo format, done here directly.
std::vector<std::int16_t> sdlStereo(const std::vector<std::int16_t>& mono)
{
    SDL_AudioCVT cvt;
    EXPECT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixFrequency), 0);
    cvt.len = static_cast<int>(mono.size() * sizeof(std::int16_t));
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
    std::memcpy(cvt.buf, mono.data(), static_cast<std::size_t>(cvt.len));
    EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
    std::vector<std::int16_t> out(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    std::memcpy(out.data(), cvt.buf, static_cast<std::size_t>(cvt.len_cvt));
    SDL_free(cvt.buf);
    return out;
}

struct Format {
    const char* name;
    void (*write)(const QString&, const std::vector<std::int16_t>&);
};
void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

class DecodeSound : public testsupport::BrontixTest, public ::testing::WithParamInterface<Format> {};

TEST_P(DecodeSound, GivesSdlsConversionInABufferOfItsOwnLength)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam().name));
    const std::vector<std::int16_t> mono = sweep(kMixFrequency); // one second
    GetParam().write(path, mono);
    const std::vector<std::int16_t> expected = sdlStereo(mono);
    ASSERT_EQ(expected.size(), mono.size() * 2);

    platform::DecodedSound sound = platform::decodeSoundFile(path, {kMixFrequency, AUDIO_S16SYS, kMixChannels});
    ASSERT_NE(sound.chunk, nullptr);
    const std::size_t bytes = expected.size() * sizeof(std::int16_t);
    ASSERT_EQ(sound.chunk->alen, bytes);
    EXPECT_EQ(sound.bytes, bytes);
    EXPECT_EQ(std::memcmp(sound.chunk->abuf, expected.data(), bytes), 0);
    // SDL converts in a buffer of twice the stereo length (floats): none of that may be kept.
    EXPECT_LT(malloc_usable_size(sound.chunk->abuf), bytes + 4096);
    platform::freeDecodedSound(sound);
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeSound,
                         ::testing::Values(Format{"tone.wav", writeWav}, Format{"tone.au", writeAu}),
                         [](const auto& info) { return std::string(info.param.name).substr(5); });

} // namespace
