// The sound files: each parses as 16-bit mono PCM at 22050 Hz, lasts as long as its use
// allows, is clearly audible and never clips.
#include "media_files.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace mediatest;

constexpr int kRate = 22050;
constexpr int kAudiblePeak = 8192;  // a quarter of full scale
constexpr int kFullScale = 32767;
constexpr int kClipRun = 3;         // consecutive samples at full scale that mean clipping
constexpr qint64 kPackLimit = 2 * 1024 * 1024; // bytes, all sounds together

struct SoundCase {
    const char *path;
    double minSeconds;
    double maxSeconds;
};

std::ostream &operator<<(std::ostream &os, const SoundCase &c) { return os << c.path; }

class Sound : public testing::TestWithParam<SoundCase> {};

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

    int peak = 0;
    int run = 0;
    int longestRun = 0;
    for (std::int16_t s : pcm->samples) {
        const int magnitude = std::abs(static_cast<int>(s));
        peak = std::max(peak, magnitude);
        run = magnitude >= kFullScale - 1 ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_GT(peak, kAudiblePeak) << "too quiet";
    EXPECT_LT(longestRun, kClipRun) << "clips";
    // No click: the first and last samples are near silence.
    EXPECT_LT(std::abs(static_cast<int>(pcm->samples.front())), kAudiblePeak / 8);
    EXPECT_LT(std::abs(static_cast<int>(pcm->samples.back())), kAudiblePeak / 8);
}

constexpr double kEffect = 1.1; // s, the longest effect
constexpr double kVoiceMin = 0.3, kVoiceMax = 1.0;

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
