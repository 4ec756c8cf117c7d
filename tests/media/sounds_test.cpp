// The sound files: each parses as 16-bit mono PCM at 22050 Hz, lasts as long as its use
// allows, peaks at -3 dBFS without clipping and starts and ends without a silent gap.
#include "media_files.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace mediatest;

constexpr int kRate = 22050;
constexpr int kFullScale = 32767;
constexpr int kClipRun = 3;         // consecutive samples at full scale that mean clipping
constexpr double kPeakLowDb = -3.5, kPeakHighDb = -2.5;
// Silence is |sample| < 0.001 of full scale; at most 50 ms of it at either end.
constexpr double kSilence = 0.001 * kFullScale;
constexpr double kMaxEndSilenceMs = 50.0;
// Loudness (RMS over the whole sound): neither a faint sizzle nor a wall of noise next
// to the others at the same peak.
constexpr double kRmsLowDb = -23.0, kRmsHighDb = -8.0;
constexpr int kClickLimit = 1024; // first and last samples, 1/32 of full scale
constexpr qint64 kPackLimit = 2 * 1024 * 1024; // bytes, all sounds together

struct SoundCase {
    const char *path;
    double minSeconds;
    double maxSeconds;
};

std::ostream &operator<<(std::ostream &os, const SoundCase &c) { return os << c.path; }

class Sound : public testing::TestWithParam<SoundCase> {};

struct SoundLevels {
    double peakDb = -200.0; // dB relative to full scale
    double rmsDb = -200.0;
    int longestFullScaleRun = 0;
    double leadMs = 0.0, trailMs = 0.0; // silence before the first and after the last sound
};

double dbfs(double magnitude) { return magnitude > 0.0 ? 20.0 * std::log10(magnitude / kFullScale) : -200.0; }

SoundLevels measure(const std::vector<std::int16_t> &samples)
{
    SoundLevels out;
    int peak = 0;
    int run = 0;
    double sum = 0.0;
    for (std::int16_t s : samples) {
        const int magnitude = std::abs(static_cast<int>(s));
        peak = std::max(peak, magnitude);
        run = magnitude >= kFullScale - 1 ? run + 1 : 0;
        out.longestFullScaleRun = std::max(out.longestFullScaleRun, run);
        sum += static_cast<double>(s) * s;
    }
    out.peakDb = dbfs(peak);
    out.rmsDb = samples.empty() ? -200.0 : dbfs(std::sqrt(sum / static_cast<double>(samples.size())));
    const auto silent = [](std::int16_t s) { return std::abs(static_cast<int>(s)) < kSilence; };
    const auto lead = std::find_if_not(samples.begin(), samples.end(), silent) - samples.begin();
    const auto trail = std::find_if_not(samples.rbegin(), samples.rend(), silent) - samples.rbegin();
    out.leadMs = 1000.0 * static_cast<double>(lead) / kRate;
    out.trailMs = 1000.0 * static_cast<double>(trail) / kRate;
    return out;
}

// The measure itself on worked samples: 100 ms of silence (2205 samples of 20, below
// 32.767), then one sample at half scale, then 10 ms (220.5 -> 220 samples) of -5.
TEST(SoundLevelsMeasure, FindsPeakAndEndSilenceOfWorkedSamples)
{
    std::vector<std::int16_t> samples(2205, 20);
    samples.push_back(16384);
    samples.insert(samples.end(), 220, -5);
    const SoundLevels levels = measure(samples);
    EXPECT_NEAR(levels.peakDb, -6.02, 0.01);
    EXPECT_NEAR(levels.leadMs, 100.0, 0.01);
    EXPECT_NEAR(levels.trailMs, 220000.0 / kRate, 0.01);
    EXPECT_EQ(levels.longestFullScaleRun, 0);
    const std::vector<std::int16_t> clipped{0, 32767, -32767, 32767, 0};
    EXPECT_EQ(measure(clipped).longestFullScaleRun, 3);
    EXPECT_NEAR(measure(clipped).peakDb, 0.0, 1e-9);
}

TEST_P(Sound, IsAudibleUnclippedMonoPcmOfItsLength)
{
    const SoundCase &c = GetParam();
    const QByteArray bytes = readMedia(QLatin1String(c.path));
    ASSERT_FALSE(bytes.isEmpty()) << "missing";
    QString why;
    const auto pcm = QByteArray(c.path).endsWith(".au") ? parseAu(bytes, &why) : parseWav(bytes, &why);
    ASSERT_TRUE(pcm) << why.toStdString();
    EXPECT_EQ(pcm->sampleRate, kRate);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->bitsPerSample, 16);
    EXPECT_GE(pcm->seconds(), c.minSeconds);
    EXPECT_LE(pcm->seconds(), c.maxSeconds);

    const SoundLevels levels = measure(pcm->samples);
    EXPECT_GE(levels.peakDb, kPeakLowDb) << "too quiet";
    EXPECT_LE(levels.peakDb, kPeakHighDb) << "too loud";
    EXPECT_LT(levels.longestFullScaleRun, kClipRun) << "clips";
    EXPECT_LE(levels.leadMs, kMaxEndSilenceMs) << "starts late";
    EXPECT_LE(levels.trailMs, kMaxEndSilenceMs) << "trails silence";
    EXPECT_GE(levels.rmsDb, kRmsLowDb) << "faint beside the others";
    EXPECT_LE(levels.rmsDb, kRmsHighDb) << "loud beside the others";
    // No click: the first and last samples are near silence.
    EXPECT_LT(std::abs(static_cast<int>(pcm->samples.front())), kClickLimit);
    EXPECT_LT(std::abs(static_cast<int>(pcm->samples.back())), kClickLimit);
}

constexpr double kEffect = 1.1; // s, the longest effect
constexpr double kVoiceMin = 0.3, kVoiceMax = 1.4; // a spoken greeting of two or three words

INSTANTIATE_TEST_SUITE_P(Pack, Sound,
                         testing::Values(SoundCase{"sounds/throw.wav", 0.1, kEffect},
                                         SoundCase{"sounds/sThrow.wav", 0.1, kEffect},
                                         SoundCase{"sounds/vThrow.wav", 0.1, kEffect},
                                         SoundCase{"sounds/tGrr.wav", 0.3, kEffect},
                                         SoundCase{"sounds/ge.wav", 0.2, kEffect},
                                         SoundCase{"sounds/vHit.wav", 0.2, kEffect},
                                         SoundCase{"sounds/vg.wav", 0.2, kEffect},
                                         SoundCase{"sounds/bc.wav", 0.1, kEffect},
                                         SoundCase{"sounds/nBan.wav", 0.3, kEffect},
                                         SoundCase{"sounds/wBan.wav", 0.3, kEffect},
                                         SoundCase{"sounds/mBan.wav", 0.3, kEffect},
                                         SoundCase{"sounds/gn.wav", 0.1, kEffect},
                                         SoundCase{"sounds/classicB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/rapperB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/roboB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/sorcererB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/spaceB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/suitB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/vexorB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/tobrunkB.wav", kVoiceMin, kVoiceMax},
                                         SoundCase{"sounds/brontix2intro.wav", 2.0, 4.0},
                                         SoundCase{"sounds/flyMode.wav", 0.2, kEffect},
                                         SoundCase{"sounds/allBananas.wav", 0.2, kEffect},
                                         SoundCase{"Explosion-2.au", 0.8, 1.25}));

// A sound's colour: the share of its energy in eight octave bands from 86 Hz up, each the
// mean of Goertzel powers at three frequencies across the band.
std::array<double, 8> octaveBands(const std::vector<std::int16_t> &samples)
{
    std::array<double, 8> bands{};
    double total = 0.0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        for (double step : {1.0, 1.26, 1.59}) {
            const double hz = 86.0 * std::pow(2.0, static_cast<double>(b)) * step;
            const double k = 2.0 * std::cos(2.0 * 3.14159265358979323846 * hz / kRate);
            double s1 = 0.0, s2 = 0.0;
            for (std::int16_t x : samples) {
                const double s0 = x / 32768.0 + k * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            bands[b] += s1 * s1 + s2 * s2 - k * s1 * s2;
        }
        total += bands[b];
    }
    for (double &v : bands)
        v = total > 0.0 ? v / total : 0.0;
    return bands;
}

TEST(Sounds, NoTwoSoundAlike)
{
    // Told apart by ear: every two sounds differ in length by more than 50 ms or in how
    // their energy spreads over the octaves (a distance of at least 0.1 between the band
    // shares, where a sound against itself is 0 and two pure tones octaves apart are 1.4).
    struct Print {
        QString file;
        double seconds;
        std::array<double, 8> bands;
    };
    std::vector<Print> prints;
    for (const QString &file : filesBelow(mediaDir() + QStringLiteral("/sounds"))) {
        const auto pcm = parseWav(readMedia(QStringLiteral("sounds/") + file), nullptr);
        ASSERT_TRUE(pcm) << file.toStdString();
        prints.push_back({file, pcm->seconds(), octaveBands(pcm->samples)});
    }
    ASSERT_GE(prints.size(), 20u);
    for (std::size_t a = 0; a < prints.size(); ++a) {
        for (std::size_t b = a + 1; b < prints.size(); ++b) {
            double distance = 0.0;
            for (std::size_t i = 0; i < 8; ++i)
                distance += std::pow(prints[a].bands[i] - prints[b].bands[i], 2.0);
            distance = std::sqrt(distance);
            const bool lengths = std::fabs(prints[a].seconds - prints[b].seconds) > 0.05;
            EXPECT_TRUE(lengths || distance >= 0.1)
                << prints[a].file.toStdString() << " and " << prints[b].file.toStdString() << " sound alike: "
                << distance;
        }
    }
}

TEST(Sounds, TheWholeSetStaysSmall)
{
    qint64 total = QFileInfo(mediaDir() + QStringLiteral("/Explosion-2.au")).size();
    const QStringList files = filesBelow(mediaDir() + QStringLiteral("/sounds"));
    for (const QString &file : files)
        total += QFileInfo(mediaDir() + QStringLiteral("/sounds/") + file).size();
    EXPECT_EQ(files.size(), 23);
    EXPECT_LT(total, kPackLimit);
}

TEST(Sounds, AuHeaderIsBigEndian)
{
    // ".snd", data offset 24 or more, then encoding 3 and 22050 Hz as big-endian words.
    const QByteArray au = readMedia(QStringLiteral("Explosion-2.au"));
    ASSERT_GE(au.size(), 24);
    EXPECT_EQ(au.left(4), QByteArray(".snd"));
    EXPECT_EQ(au.mid(12, 4), QByteArray("\x00\x00\x00\x03", 4));
    EXPECT_EQ(au.mid(16, 4), QByteArray("\x00\x00\x56\x22", 4));
    EXPECT_EQ(au.mid(20, 4), QByteArray("\x00\x00\x00\x01", 4));
}

TEST(SoundReaders, RejectBrokenFiles)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const QByteArray wav = readMedia(QStringLiteral("sounds/gn.wav"));
    ASSERT_GT(wav.size(), 100);
    const Case cases[] = {
        {"empty", QByteArray()},
        {"truncated", wav.left(wav.size() / 2)},
        {"not RIFF", QByteArray("RIFX") + wav.mid(4)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_FALSE(parseWav(c.bytes, &why));
        EXPECT_FALSE(why.isEmpty());
    }
}

} // namespace
