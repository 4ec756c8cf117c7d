// Decoding sound effects into the device's format: our own decoding and conversion give the very
// samples SDL2_mixer gives (SDL's conversion of libsndfile's samples for Sun .au), for every kind of
// file, and a decoded sound keeps no more memory than those samples.
#include "support/fixture.h"

#include "platform/audio.h"
#include "platform/audio_api.h"
#include "platform/audio_convert.h"
#include "platform/audio_sounds.h"
#include "platform/audio_state.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using platform::DeviceFormat;

constexpr DeviceFormat kDevice{22050, AUDIO_S16SYS, 2};

// SDL's own conversion of samples to the device's format, done here directly.
std::vector<std::int16_t> sdlConverted(const void* samples, std::size_t bytes, Uint16 format, int channels, int rate)
{
    SDL_AudioCVT cvt;
    EXPECT_GE(SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, kDevice.format,
                                static_cast<Uint8>(kDevice.channels), kDevice.freq), 0);
    cvt.len = static_cast<int>(bytes);
    std::vector<Uint8> work(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), samples, bytes);
    cvt.buf = work.data();
    EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
    std::vector<std::int16_t> out(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    std::memcpy(out.data(), work.data(), static_cast<std::size_t>(cvt.len_cvt));
    return out;
}

std::vector<std::int16_t> asSamples(const Uint8* bytes, std::size_t count)
{
    std::vector<std::int16_t> out(count / sizeof(std::int16_t));
    std::memcpy(out.data(), bytes, out.size() * sizeof(std::int16_t));
    return out;
}

TEST(OwnConversion, WritesFloatsBackAsSdlInBlocksAndOneByOne)
{
    const struct {
        std::int16_t in, inBlock, oneByOne;
    } s16[] = {{-32768, -32767, -32768}, {-16416, -16416, -16415}, {-1, -1, 0}, {5, 5, 4}, {16385, 16384, 16384},
               {32767, 32766, 32766}};
    for (const auto& c : s16) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(platform::floatToSampleInBlock(platform::sampleToFloat(c.in)), c.inBlock);
        EXPECT_EQ(platform::floatToSampleOneByOne(platform::sampleToFloat(c.in)), c.oneByOne);
    }
    const struct {
        std::uint8_t in;
        std::int16_t inBlock, oneByOne;
    } u8[] = {{0, -32767, -32768}, {1, -32511, -32511}, {127, -256, -255}, {128, 0, 0}, {255, 32511, 32511}};
    for (const auto& c : u8) {
        SCOPED_TRACE(int(c.in));
        EXPECT_EQ(platform::floatToSampleInBlock(platform::sampleToFloat(c.in)), c.inBlock);
        EXPECT_EQ(platform::floatToSampleOneByOne(platform::sampleToFloat(c.in)), c.oneByOne);
    }
}

// Every value of every kind our code converts, in a buffer of every length modulo SDL's blocks of
// eight (so that the values fall in the blocks and in the tail written one by one), and each
// value alone (all in the tail).
TEST(OwnConversion, GivesSdlsSamplesForEveryValueOfEveryKind)
{
    const struct Kind {
        const char* name;
        Uint16 format;
        int channels;
    } kinds[] = {{"16-bit mono", AUDIO_S16SYS, 1}, {"16-bit stereo", AUDIO_S16SYS, 2},
                 {"8-bit mono", AUDIO_U8, 1}, {"8-bit stereo", AUDIO_U8, 2}};
    const auto check = [](const Kind& k, const std::vector<Uint8>& in) {
        std::size_t bytes = 0;
        Uint8* ours = platform::convertHere(in.data(), in.size(), k.format, k.channels, bytes);
        ASSERT_NE(ours, nullptr);
        EXPECT_EQ(asSamples(ours, bytes), sdlConverted(in.data(), in.size(), k.format, k.channels, kDevice.freq));
        std::free(ours);
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(platform::convertsHere(k.format, k.channels, kDevice.freq, kDevice));
        const int bytesPerSample = k.format == AUDIO_U8 ? 1 : 2;
        const int values = 1 << (8 * bytesPerSample);
        const auto frame = [&](int v) {
            std::vector<Uint8> f;
            for (int c = 0; c < k.channels; ++c)
                for (int b = 0; b < bytesPerSample; ++b)
                    f.push_back(static_cast<Uint8>((v + c * 7919) >> (8 * b)));
            return f;
        };
        for (int extra = 0; extra < 8; ++extra) {
            SCOPED_TRACE("frames beyond every value: " + std::to_string(extra));
            std::vector<Uint8> in;
            for (int v = 0; v < values + extra; ++v) {
                const std::vector<Uint8> f = frame(values - 1 - v); // the tail holds the lowest values too
                in.insert(in.end(), f.begin(), f.end());
            }
            check(k, in);
        }
        for (int v = 0; v < values && !HasFailure(); ++v) {
            SCOPED_TRACE("alone: " + std::to_string(v));
            check(k, frame(v));
        }
    }
}

TEST(OwnConversion, LeavesOtherRatesChannelsAndDevicesToSdl)
{
    EXPECT_FALSE(platform::convertsHere(AUDIO_S16SYS, 1, 11025, kDevice));
    EXPECT_FALSE(platform::convertsHere(AUDIO_S16SYS, 3, 22050, kDevice));
    EXPECT_FALSE(platform::convertsHere(AUDIO_S32SYS, 1, 22050, kDevice));
    EXPECT_FALSE(platform::convertsHere(AUDIO_S16SYS, 1, 44100, {44100, AUDIO_S16SYS, 1}));
}

// ---- Files of every kind, decoded by our code and by SDL2_mixer.

// A tone over the whole range, in bits-bit little-endian samples (8-bit unsigned).
QByteArray tone(int frames, int channels, int bits)
{
    QByteArray out;
    for (int i = 0; i < frames * channels; ++i) {
        const auto v = static_cast<std::int32_t>(2147483000.0 * std::sin(i * 0.0137 + (i % channels)));
        if (bits == 8)
            out += static_cast<char>((v >> 24) + 128);
        for (int b = 32 - bits; bits > 8 && b < 32; b += 8)
            out += static_cast<char>(v >> b);
    }
    return out;
}

QByteArray le32(quint32 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); }
QByteArray le16(quint16 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); }
QByteArray be32(quint32 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToBigEndian(v))), 4); }

struct WavShape {
    int channels, bits, rate;
    int extraDataBytes = 0;      // a partial frame after the last whole one
    bool listChunkFirst = false; // a LIST chunk between fmt and data
    int claimedExtra = 0;        // bytes the data chunk claims beyond the file's end
};

QByteArray wav(const WavShape& w, int frames)
{
    const QByteArray data = tone(frames, w.channels, w.bits) + QByteArray(w.extraDataBytes, '\x11');
    const int block = w.channels * w.bits / 8;
    QByteArray body = "WAVEfmt " + le32(16) + le16(1) + le16(static_cast<quint16>(w.channels)) + le32(w.rate)
                      + le32(static_cast<quint32>(w.rate * block)) + le16(static_cast<quint16>(block))
                      + le16(static_cast<quint16>(w.bits));
    if (w.listChunkFirst)
        body += "LIST" + le32(8) + "INFOabcd";
    body += "data" + le32(static_cast<quint32>(data.size() + w.claimedExtra)) + data;
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

// A Sun .au file: encoding 1 is mu-law, 2 and 3 are 8- and 16-bit linear (big-endian).
QByteArray au(int encoding, int channels, int rate, int frames)
{
    QByteArray data;
    const QByteArray le = tone(frames, channels, encoding == 3 ? 16 : 8);
    for (qsizetype i = 0; encoding == 3 && i + 1 < le.size(); i += 2)
        data += QByteArray() + le[i + 1] + le[i];
    if (encoding != 3)
        data = le;
    return ".snd" + be32(24) + be32(static_cast<quint32>(data.size())) + be32(encoding) + be32(rate)
           + be32(static_cast<quint32>(channels)) + data;
}

// libsndfile's 16-bit samples of the file converted by SDL: the mixer's way for Sun .au.
std::vector<std::int16_t> sndfileThenSdl(const QString& path)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    EXPECT_NE(f, nullptr);
    if (!f)
        return {};
    std::vector<std::int16_t> s(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_short(f, s.data(), info.frames);
    sf_close(f);
    return sdlConverted(s.data(), static_cast<std::size_t>(got * info.channels) * 2, AUDIO_S16SYS, info.channels,
                        info.samplerate);
}

// SDL2_mixer's own decoding of the file (its device open in kDevice).
std::vector<std::int16_t> mixerDecoded(const QByteArray& bytes)
{
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), 1);
    EXPECT_NE(chunk, nullptr);
    if (!chunk)
        return {};
    std::vector<std::int16_t> out = asSamples(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    return out;
}

// The audio layer shut down, and SDL2_mixer opened here directly on the dummy driver.
class FileKinds : public testsupport::BrontixTest {
protected:
    void SetUp() override
    {
        BrontixTest::SetUp();
        ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        // The decoders call through the table: the very functions called here.
        ASSERT_TRUE(platform::audio_detail::loadAudioApi(platform::audio_detail::AudioLibrary::Sdl));
        ASSERT_TRUE(platform::audio_detail::loadAudioApi(platform::audio_detail::AudioLibrary::Mixer));
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        ASSERT_EQ(Mix_OpenAudio(kDevice.freq, kDevice.format, kDevice.channels, 1024), 0);
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        platform::audioInit();
        BrontixTest::TearDown();
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(FileKinds, OurDecodingGivesTheMixersSamplesForEveryKindOfWav)
{
    const struct Case {
        const char* name;
        WavShape shape;
    } cases[] = {
        {"16-bit mono, the pack's kind", {1, 16, 22050}},
        {"16-bit stereo", {2, 16, 22050}},
        {"8-bit mono", {1, 8, 22050}},
        {"8-bit stereo", {2, 8, 22050}},
        {"16-bit mono at 11025 Hz", {1, 16, 11025}},
        {"16-bit mono at 44100 Hz", {1, 16, 44100}},
        {"8-bit mono at 8000 Hz", {1, 8, 8000}},
        {"16-bit stereo at 48000 Hz", {2, 16, 48000}},
        {"24-bit mono", {1, 24, 22050}},
        {"16-bit, three channels", {3, 16, 22050}},
        {"a partial frame at the end", {2, 16, 22050, 3}},
        {"a LIST chunk before the data", {1, 16, 22050, 0, true}},
        {"data shorter than its chunk says", {1, 16, 22050, 0, false, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = wav(c.shape, 9003); // an odd length: SDL writes its last samples one by one
        const QString path = write(QStringLiteral("kind.wav"), bytes);
        const std::vector<std::int16_t> expected = mixerDecoded(bytes);
        ASSERT_FALSE(expected.empty());
        for (bool withMixer : {false, true}) {
            SCOPED_TRACE(withMixer ? "by SDL2_mixer" : "by our code");
            platform::DecodedSound sound = platform::decodeSoundFile(path, kDevice, withMixer);
            ASSERT_TRUE(sound.readable());
            EXPECT_EQ(asSamples(sound.samples(), sound.bytes), expected);
            // SDL converts in a buffer several times the stereo length: none of that may be kept.
            if (sound.buffer) {
                EXPECT_LT(malloc_usable_size(sound.buffer), sound.bytes + 4096);
            }
            platform::freeDecodedSound(sound);
        }
    }
}

TEST_F(FileKinds, OurDecodingOfSunAuGivesSdlsConversionOfLibsndfilesSamples)
{
    const struct Case {
        const char* name;
        int encoding, channels, rate;
    } cases[] = {
        {"16-bit mono, the pack's kind", 3, 1, 22050}, {"16-bit stereo", 3, 2, 22050},
        {"16-bit mono at 8000 Hz", 3, 1, 8000},       {"8-bit mono", 2, 1, 22050},
        {"mu-law mono at 8000 Hz", 1, 1, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral("kind.au"), au(c.encoding, c.channels, c.rate, 9003));
        const std::vector<std::int16_t> expected = sndfileThenSdl(path);
        ASSERT_FALSE(expected.empty());
        for (bool withMixer : {false, true}) {
            SCOPED_TRACE(withMixer ? "with SDL2_mixer open" : "by our code");
            platform::DecodedSound sound = platform::decodeSoundFile(path, kDevice, withMixer);
            ASSERT_TRUE(sound.readable());
            EXPECT_EQ(asSamples(sound.samples(), sound.bytes), expected);
            EXPECT_LT(malloc_usable_size(sound.buffer), sound.bytes + 4096);
            platform::freeDecodedSound(sound);
        }
    }
}

TEST_F(FileKinds, WhatOnlyTheMixerReadsIsLeftToIt)
{
    // An AIFF file: SDL2_mixer reads it, our code does not try.
    QByteArray ssnd = be32(0) + be32(0);
    const QByteArray samples = tone(2000, 1, 16);
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        ssnd += QByteArray() + samples[i + 1] + samples[i];
    const QByteArray comm = QByteArray::fromHex("0001") + be32(2000) + QByteArray::fromHex("0010400DAC44000000000000");
    QByteArray body = "AIFFCOMM" + be32(18) + comm + "SSND" + be32(static_cast<quint32>(ssnd.size())) + ssnd;
    const QByteArray aiff = "FORM" + be32(static_cast<quint32>(body.size())) + body;
    const QString path = write(QStringLiteral("sound.wav"), aiff);
    platform::DecodedSound own = platform::decodeSoundFile(path, kDevice, false);
    EXPECT_TRUE(own.needsMixer);
    EXPECT_FALSE(own.readable());
    platform::DecodedSound mixed = platform::decodeSoundFile(path, kDevice, true);
    ASSERT_TRUE(mixed.readable());
    EXPECT_EQ(asSamples(mixed.samples(), mixed.bytes), mixerDecoded(aiff));
    platform::freeDecodedSound(mixed);
}

} // namespace

namespace {

// A decoded sound of so many bytes of silence, as our decoders leave one (a malloc'd buffer).
platform::DecodedSound silence(std::size_t bytes)
{
    platform::DecodedSound sound;
    sound.buffer = static_cast<Uint8*>(std::calloc(bytes, 1));
    sound.bytes = bytes;
    return sound;
}

TEST(SoundCache, KeepsALongSoundOnlyUntilAnotherStarts)
{
    constexpr std::size_t kLong = platform::SoundCache::kLongSoundBytes + 2;
    const platform::FileStamp stamp{};
    platform::SoundCache cache;
    cache.insert(QStringLiteral("intro.wav"), stamp, silence(kLong));
    cache.insert(QStringLiteral("throw.wav"), stamp, silence(40 * 1024));
    cache.insert(QStringLiteral("edge.wav"), stamp, silence(platform::SoundCache::kLongSoundBytes));
    cache.insert(QStringLiteral("long.au"), stamp, silence(kLong));

    cache.releaseLong(QStringLiteral("long.au")); // long.au starts again: the intro goes
    EXPECT_EQ(cache.find(QStringLiteral("intro.wav"), stamp), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("throw.wav"), stamp), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("edge.wav"), stamp), nullptr) << "no longer than the limit: kept";
    EXPECT_NE(cache.find(QStringLiteral("long.au"), stamp), nullptr);

    cache.releaseLong(QStringLiteral("throw.wav"));
    EXPECT_EQ(cache.find(QStringLiteral("long.au"), stamp), nullptr);
    EXPECT_NE(cache.find(QStringLiteral("throw.wav"), stamp), nullptr);
    cache.clear();
}

} // namespace
