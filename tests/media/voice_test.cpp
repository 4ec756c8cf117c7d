// The voice sources of the spoken sounds (tools/mediagen/voice): every line of speak.sh
// is a committed, small 22050 Hz mono source, and mediagen's reader and voice-shaping
// blocks do what they say on worked numbers.
#include "media_files.h"
#include "voice.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace mediatest;

constexpr qint64 kMaxSourceBytes = 128 * 1024; // a short line at 22050 Hz is about 50 KB

QString voiceDir() { return QStringLiteral(BRONTIX_SOURCE_DIR "/tools/mediagen/voice"); }

// The file names spoken by speak.sh, from its "speak FILE VOICE SPEED PITCH TEXT" lines.
QStringList scriptedSources()
{
    QFile script(voiceDir() + QStringLiteral("/speak.sh"));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    static const QRegularExpression line(QStringLiteral("^speak (\\S+\\.wav) +\\S+ +\\d+ +\\d+ +\".+\"$"));
    for (const QByteArray &raw : script.readAll().split('\n')) {
        const auto match = line.match(QString::fromUtf8(raw).trimmed());
        if (match.hasMatch())
            names.append(match.captured(1));
    }
    names.sort();
    return names;
}

TEST(VoiceSources, EveryScriptedLineIsACommittedSmallMonoSource)
{
    const QStringList scripted = scriptedSources();
    ASSERT_GE(scripted.size(), 3) << "the three projectile announcements at least";
    for (const char *needed : {"nuke.wav", "warhead.wav", "magnet.wav"})
        EXPECT_TRUE(scripted.contains(QLatin1String(needed))) << needed;
    const QStringList committed = QDir(voiceDir()).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    EXPECT_EQ(committed, scripted) << "a source without its espeak-ng line, or a line without its source";
    for (const QString &name : committed) {
        SCOPED_TRACE(name.toStdString());
        QFile file(voiceDir() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_LE(bytes.size(), kMaxSourceBytes);
        QString why;
        const auto pcm = parseWav(bytes, &why);
        ASSERT_TRUE(pcm) << why.toStdString();
        EXPECT_EQ(pcm->sampleRate, 22050);
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_EQ(pcm->bitsPerSample, 16);
        int peak = 0;
        for (std::int16_t s : pcm->samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3277) << "spoken, not silent (a tenth of full scale)";
    }
}

// A hand-made WAV: a RIFF header, the chunks given, the RIFF size as written.
QByteArray riff(const QByteArray &chunks)
{
    QByteArray out("RIFF");
    const auto size = static_cast<std::uint32_t>(chunks.size() + 4);
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>(size >> (8 * i) & 0xFF));
    return out + "WAVE" + chunks;
}

QByteArray chunk(const char *id, const QByteArray &body, std::uint32_t size)
{
    QByteArray out(id);
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>(size >> (8 * i) & 0xFF));
    return out + body;
}
QByteArray chunk(const char *id, const QByteArray &body) { return chunk(id, body, static_cast<std::uint32_t>(body.size())); }

// PCM format: format 1, channels, rate, byte rate, block align, bits.
QByteArray format(int channels, std::uint32_t rate, int bits)
{
    QByteArray f;
    auto put = [&f](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            f.append(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(rate, 4);
    put(rate * static_cast<std::uint32_t>(channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    return chunk("fmt ", f);
}

// Samples 0, -32768, 16384, -1 as little-endian words.
const QByteArray kFourSamples("\x00\x00\x00\x80\x00\x40\xFF\xFF", 8);

TEST(VoiceReader, DecodesMonoPcmSkippingOtherChunksAndCuttingAStreamedSize)
{
    const mediagen::Signal expected{0.0, -1.0, 0.5, -1.0 / 32768.0};
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"plain", riff(format(1, 22050, 16) + chunk("data", kFourSamples))},
        {"a LIST chunk of odd size before the data", riff(format(1, 22050, 16) + chunk("LIST", QByteArray("abc\0", 4), 3) + chunk("data", kFourSamples))},
        {"data size of a stream", riff(format(1, 22050, 16) + chunk("data", kFourSamples, 0x7FFFF000u))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mediagen::decodeVoiceWav(c.bytes, QStringLiteral("hand-made")), expected);
    }
}

TEST(VoiceReader, RejectsWhatItCannotShape)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX") + riff(format(1, 22050, 16) + chunk("data", kFourSamples)).mid(4)},
        {"stereo", riff(format(2, 22050, 16) + chunk("data", kFourSamples))},
        {"44100 Hz", riff(format(1, 44100, 16) + chunk("data", kFourSamples))},
        {"8 bits", riff(format(1, 22050, 8) + chunk("data", kFourSamples))},
        {"data before format", riff(chunk("data", kFourSamples) + format(1, 22050, 16))},
        {"no data", riff(format(1, 22050, 16))},
        {"empty data", riff(format(1, 22050, 16) + chunk("data", QByteArray()))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            mediagen::decodeVoiceWav(c.bytes, QStringLiteral("broken.wav"));
            ADD_FAILURE() << "accepted";
        } catch (const mediagen::VoiceError &e) {
            EXPECT_TRUE(QByteArray(e.what()).startsWith("broken.wav: ")) << e.what();
        }
    }
}

TEST(VoiceShaping, RepitchReadsTheSignalAtTheNewRate)
{
    // A ramp 0..10: at twice the speed every other sample (exact, whole positions); at
    // half the speed 21 samples, the in-between ones exactly halfway inside the ramp
    // (the cubic reproduces a straight line where all four neighbours lie on it).
    mediagen::Signal ramp;
    for (int i = 0; i <= 10; ++i)
        ramp.push_back(i);
    EXPECT_EQ(mediagen::repitch(ramp, 2.0), (mediagen::Signal{0, 2, 4, 6, 8, 10}));
    const mediagen::Signal slow = mediagen::repitch(ramp, 0.5);
    ASSERT_EQ(slow.size(), 21u);
    for (std::size_t i = 2; i + 4 < slow.size(); ++i)
        EXPECT_NEAR(slow[i], 0.5 * static_cast<double>(i), 1e-12) << i;
    EXPECT_TRUE(mediagen::repitch(ramp, 0.0).empty());
    EXPECT_TRUE(mediagen::repitch({}, 1.0).empty());
}

TEST(VoiceShaping, CompressorSettlesAtTheRatioAboveItsThreshold)
{
    // A steady 0.8 against a threshold of 0.2 at 2:1 is four times (12 dB) over, so it
    // leaves only 6 dB over: 0.4. A steady 0.1 stays below the threshold and untouched.
    mediagen::Signal loud(mediagen::samplesFor(0.5), 0.8);
    mediagen::compress(loud, 0.2, 2.0, 0.001, 0.05);
    EXPECT_NEAR(loud.back(), 0.4, 1e-6);
    mediagen::Signal soft(mediagen::samplesFor(0.5), 0.1);
    mediagen::compress(soft, 0.2, 2.0, 0.001, 0.05);
    EXPECT_EQ(soft.back(), 0.1);
}

TEST(VoiceShaping, TrimKeepsAtMostTheAskedSilenceAtEitherEnd)
{
    // 100 silent samples, 3 loud ones, 50 silent: keeping 0.001 s (22 samples) at each end.
    mediagen::Signal s(100, 0.0005);
    s.insert(s.end(), {0.5, -0.0002, 0.5});
    s.insert(s.end(), 50, 0.0);
    mediagen::trimSilence(s, 0.001, 0.001);
    ASSERT_EQ(s.size(), 22u + 3u + 22u);
    EXPECT_EQ(s[22], 0.5);
    EXPECT_EQ(s[24], 0.5);
    mediagen::Signal quiet(100, 0.0009);
    mediagen::trimSilence(quiet, 0.001, 0.01);
    EXPECT_TRUE(quiet.empty()) << "silent throughout";
}

TEST(VoiceShaping, FullRingModulationFollowsTheCarrier)
{
    // Depth 1 on a steady 1: the carrier itself, sin(2 pi 100 t); at sample 55 (t = 1/400 s)
    // that is sin(pi / 2) = 1. Depth 0 leaves the signal alone.
    mediagen::Signal s(221, 1.0);
    mediagen::ringModulate(s, 100.0, 1.0);
    EXPECT_NEAR(s[0], 0.0, 1e-12);
    EXPECT_NEAR(s[55], std::sin(2.0 * mediagen::kPi * 100.0 * 55.0 / 22050.0), 1e-9);
    EXPECT_GT(s[55], 0.99);
    mediagen::Signal same(10, 0.3);
    mediagen::ringModulate(same, 100.0, 0.0);
    EXPECT_EQ(same, mediagen::Signal(10, 0.3));
}

} // namespace
