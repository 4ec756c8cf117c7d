// The music tracks: valid Standard MIDI Files with melody, bass and drums, each playing
// for a little less than the time after which the game changes the track.
#include "media_files.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace mediatest;

constexpr int kDrumChannel = 9; // channel 10 of General MIDI
constexpr qsizetype kMaxBytes = 24 * 1024;

struct TrackCase {
    int number;
    int seconds; // the game changes the track after this long
};

std::ostream &operator<<(std::ostream &os, const TrackCase &c) { return os << c.number << ".mid"; }

class Track : public testing::TestWithParam<TrackCase> {};

TEST_P(Track, IsAValidSmfThatEndsWithinItsTime)
{
    const TrackCase &c = GetParam();
    const QByteArray bytes = readMedia(QStringLiteral("midi/%1.mid").arg(c.number));
    ASSERT_FALSE(bytes.isEmpty()) << "missing";
    EXPECT_LE(bytes.size(), kMaxBytes);
    QString why;
    const auto smf = parseSmf(bytes, &why);
    ASSERT_TRUE(smf) << why.toStdString();
    EXPECT_TRUE(smf->format == 0 || smf->format == 1);
    EXPECT_GE(smf->trackCount, 1);
    EXPECT_LE(smf->seconds, c.seconds);
    EXPECT_GE(smf->seconds, c.seconds / 2.0);
    EXPECT_TRUE(smf->noteChannels.count(kDrumChannel)) << "no drums";
    EXPECT_GE(smf->noteChannels.size(), 3u) << "melody, bass and drums";
    EXPECT_GE(smf->programs.size(), 2u) << "General MIDI instruments are chosen";
    EXPECT_GE(smf->noteOns, c.seconds) << "at least a note a second";
}

INSTANTIATE_TEST_SUITE_P(Pack, Track,
                         testing::Values(TrackCase{1, 233}, TrackCase{2, 177}, TrackCase{3, 297}, TrackCase{4, 225},
                                         TrackCase{5, 371}, TrackCase{6, 162}, TrackCase{7, 270}, TrackCase{8, 416},
                                         TrackCase{9, 112}, TrackCase{10, 62}, TrackCase{11, 272}, TrackCase{12, 211},
                                         TrackCase{13, 345}, TrackCase{14, 179}, TrackCase{15, 88}, TrackCase{16, 193},
                                         TrackCase{17, 97}, TrackCase{18, 50}, TrackCase{19, 156}, TrackCase{20, 44},
                                         TrackCase{21, 24}, TrackCase{22, 126}));

TEST(Music, TracksDifferInTempoAndInstruments)
{
    // A different mood per track: hardly two tracks share a tempo or a set of instruments.
    std::set<std::uint32_t> tempos;
    std::set<std::set<int>> instruments;
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        const auto smf = parseSmf(readMedia(QStringLiteral("midi/%1.mid").arg(n)), nullptr);
        ASSERT_TRUE(smf);
        tempos.insert(smf->firstTempo);
        instruments.insert(smf->programs);
    }
    EXPECT_GE(tempos.size(), 18u);
    EXPECT_GE(instruments.size(), 18u);
}

// Pitch-class counts of the tuned (not drum) notes in bars [fromBar, toBar).
std::array<int, 12> pitchClasses(const Smf &smf, int fromBar, int toBar)
{
    std::array<int, 12> counts{};
    const auto barTicks = static_cast<std::uint32_t>(4 * smf.ticksPerQuarter);
    for (const Smf::Note &n : smf.notes) {
        const auto bar = static_cast<int>(n.tick / barTicks);
        if (n.channel != kDrumChannel && bar >= fromBar && bar < toBar)
            ++counts[static_cast<std::size_t>(n.key % 12)];
    }
    return counts;
}

// The transposition (0..11 semitones up) that best lays `early` over `late`.
int bestShift(const std::array<int, 12> &early, const std::array<int, 12> &late)
{
    int best = 0;
    long bestScore = -1;
    for (int shift = 0; shift < 12; ++shift) {
        long score = 0;
        for (int pc = 0; pc < 12; ++pc)
            score += static_cast<long>(early[static_cast<std::size_t>(pc)]) * late[static_cast<std::size_t>((pc + shift) % 12)];
        if (score > bestScore) {
            bestScore = score;
            best = shift;
        }
    }
    return best;
}

TEST(Music, LongTracksLiftTheKeyAWholeStepForTheirLastSections)
{
    // Tracks of 48 bars or more (about a minute and a half) play their last third a whole
    // step higher, so that minutes of play do not sound like one loop. (The last sixth of a
    // short track is a bar or two, too few notes to tell a key by.)
    constexpr int kKeyChangeBars = 48;
    int longTracks = 0;
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        const auto smf = parseSmf(readMedia(QStringLiteral("midi/%1.mid").arg(n)), nullptr);
        ASSERT_TRUE(smf);
        ASSERT_FALSE(smf->notes.empty());
        const auto barTicks = static_cast<std::uint32_t>(4 * smf->ticksPerQuarter);
        const int bars = static_cast<int>(smf->notes.back().tick / barTicks) + 1;
        if (bars < kKeyChangeBars)
            continue;
        ++longTracks;
        EXPECT_EQ(bestShift(pitchClasses(*smf, 0, bars / 2), pitchClasses(*smf, bars * 5 / 6, bars)), 2) << bars << " bars";
        EXPECT_EQ(bestShift(pitchClasses(*smf, 0, bars / 4), pitchClasses(*smf, bars / 4, bars / 2)), 0) << "the first half keeps one key";
    }
    EXPECT_GE(longTracks, 15) << "most tracks last minutes";
}

// The reader itself, on a hand-made file: 96 ticks per quarter, tempo 600000 us per
// quarter (100 bpm), a note of one quarter with running status, end after 480 ticks:
// 480 / 96 * 0.6 s = 3 s.
TEST(SmfReader, WorksOutTheTimeOfAHandMadeFileAndRejectsBrokenOnes)
{
    const QByteArray track = QByteArray("\x00\xFF\x51\x03\x09\x27\xC0"   // tempo 600000
                                        "\x00\xC0\x05"                    // program 5
                                        "\x00\x99\x24\x64"                // drum note on
                                        "\x60\x24\x00"                    // running status: off
                                        "\x83\x00\xFF\x2F\x00",           // 384 ticks later: end
                                        22);
    QByteArray file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    file += "MTrk";
    file += QByteArray("\x00\x00\x00", 3) + char(track.size());
    file += track;
    QString why;
    const auto smf = parseSmf(file, &why);
    ASSERT_TRUE(smf) << why.toStdString();
    EXPECT_DOUBLE_EQ(smf->seconds, 3.0);
    EXPECT_EQ(smf->firstTempo, 600000u);
    EXPECT_EQ(smf->noteOns, 1);
    EXPECT_EQ(smf->noteChannels, std::set<int>{kDrumChannel});
    EXPECT_EQ(smf->programs, std::set<int>{5});

    EXPECT_FALSE(parseSmf(file.left(file.size() - 3), &why)) << "no end of track";
    QByteArray wrongCount = file;
    wrongCount[11] = 2; // two tracks announced, one present
    EXPECT_FALSE(parseSmf(wrongCount, &why));
}

} // namespace
