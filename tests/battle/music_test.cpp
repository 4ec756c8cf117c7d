// The battle's music: the track table, the track clock and the change of track, the command texts,
// music switched off, and a played track that really sounds.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "battle/music_rules.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class MusicTest : public screentest::ScreenTest {};

namespace {

// The expected text is put together here rather than taken from the music code, so a change there
// shows up. The verb brings its own trailing blank, and the path stands without quotes.
QString trackCommand(const char* verb, int track)
{
    return QLatin1String(verb) + platform::programDirectory() + QStringLiteral("/midi/") + QString::number(track)
        + QStringLiteral(".mid");
}

} // namespace

TEST_F(MusicTest, TrackLengthsAndDrawsFollowTheTable)
{
    // Tracks run from 1 to 22; numbers on either side of that range have length 0 instead of being
    // an error.
    const std::pair<int, int> lengths[] = {{1, 233}, {5, 371}, {8, 416}, {10, 62}, {21, 24}, {22, 126},
                                           {0, 0},   {23, 0},  {-1, 0}};
    for (auto [track, seconds] : lengths) {
        SCOPED_TRACE(track);
        EXPECT_EQ(midiTrackLength(track), seconds);
    }
    // The track is the whole part of draw x 22, plus 1: 0.04 x 22 = 0.88 gives 1, exactly 1/22 is
    // the first draw to give 2, and 0.9999 x 22 = 21.99 gives 22. A draw below 1 cannot reach 23.
    const std::pair<double, int> draws[] = {{0.0, 1}, {0.04, 1}, {1.0 / 22, 2}, {0.5, 12}, {0.9999, 22}};
    for (auto [u, track] : draws) {
        SCOPED_TRACE(u);
        EXPECT_EQ(music::trackForDraw(u), track);
    }
}

TEST_F(MusicTest, ATrackIsChangedWhenItHasPlayedItsLength)
{
    struct Case {
        int track;
        int seconds;
    };
    for (const Case c : {Case{21, 24}, Case{8, 416}}) {
        SCOPED_TRACE(c.track);
        screentest::startBattle(1, true);
        frmBrontix* b = frmBrontix::current();
        ASSERT_TRUE(b->tmrMIDI.isEnabled());
        // The battle has drawn a track of its own; putting a known one in its place with the count
        // at 0 fixes when the change is due.
        b->intMidiTrack = static_cast<std::int16_t>(c.track);
        b->intMidiSeconds = 0;
        platform::clearAudioLog();
        // For track 21 this runs 23 seconds, which must pass without a command; the one second
        // after it brings the count to 24 and the change.
        platform::runFor((c.seconds - 1) * 1000);
        EXPECT_EQ(b->intMidiSeconds, c.seconds - 1);
        EXPECT_TRUE(testsupport::mediaCommands().isEmpty());
        platform::runFor(1000);
        const QStringList commands = testsupport::mediaCommands();
        // ASSERT, because the next lines index into the list.
        ASSERT_EQ(commands.size(), 2);
        // The old track is closed before the new one is played. By now intMidiTrack holds the new
        // number, which may equal the old one, so the test asks only that it lies in 1 to 22.
        EXPECT_EQ(commands[0], trackCommand("close ", c.track));
        EXPECT_EQ(commands[1], trackCommand("play ", b->intMidiTrack));
        EXPECT_GE(b->intMidiTrack, 1);
        EXPECT_LE(b->intMidiTrack, 22);
        EXPECT_EQ(b->intMidiSeconds, 0);
        testsupport::resetProgram();
    }
}

TEST_F(MusicTest, TheClockKeepsCountingWhileNoTrackIsOpen)
{
    screentest::startBattle(1, true);
    frmBrontix* b = frmBrontix::current();
    b->intMidiTrack = 0; // not a track: never changed
    b->intMidiSeconds = 0;
    platform::clearAudioLog();
    // 500 seconds outlast even the 416 of track 8, yet nothing is closed or played. Track 0 has
    // length 0, so a change made on "count has reached the length" alone would fire at once.
    platform::runFor(500 * 1000);
    EXPECT_EQ(b->intMidiSeconds, 500);
    EXPECT_TRUE(testsupport::mediaCommands().isEmpty());
}

TEST_F(MusicTest, MusicOnStartsATrackAndTheEndClosesIt)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brontix media XXXXXX")); // blanks in the path
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("characters")));
    // Only the character's pictures are copied. No midi folder exists here, and the command log is
    // still expected to hold the play command.
    for (const char* f : {"Classic Brontix.bmp", "Classic Brontix1.bmp", "Classic Brontix2.bmp"})
        QFile::copy(QStringLiteral(BRONTIX_MEDIA_DIR "/characters/") + QLatin1String(f),
                    dir.path() + QStringLiteral("/characters/") + QLatin1String(f));
    // The directory has to be set before the battle starts, because the play command sent at the
    // start already contains it.
    platform::setProgramDirectory(dir.path());
    screentest::startBattle(1, true);
    frmBrontix* b = frmBrontix::current();
    // Kept in a variable so that the close command is compared with the track that was started.
    const std::int16_t first = b->intMidiTrack;
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 22);
    EXPECT_EQ(testsupport::mediaCommands(), QStringList{trackCommand("play ", first)});
    EXPECT_TRUE(testsupport::mediaCommands().first().contains(QStringLiteral("brontix media ")));
    modMain::blnInGame = false; // closed from the end dialog: the program goes on
    b->unload();
    EXPECT_EQ(testsupport::mediaCommands().last(), trackCommand("close ", first));
    EXPECT_FALSE(b->tmrMIDI.isEnabled());
}

TEST_F(MusicTest, MusicOffPlaysNothingAndClosesTrackZero)
{
    screentest::startBattle(1, false);
    frmBrontix* b = frmBrontix::current();
    EXPECT_FALSE(b->tmrMIDI.isEnabled());
    platform::runFor(5000);
    EXPECT_TRUE(testsupport::mediaCommands().isEmpty());
    modMain::blnInGame = false;
    b->unload();
    // With music off the track number is still 0, and unloading sends its close command all the
    // same, so the log holds that one line.
    EXPECT_EQ(testsupport::mediaCommands(), QStringList{trackCommand("close ", 0)});
}

TEST_F(MusicTest, APlayedTrackReallySounds)
{
    const QString track = music::midiTrackPath(1);
    if (!QFile::exists(track))
        GTEST_SKIP() << "no media/midi/1.mid";
    // The observer below is called on the mixer's thread, so these locals are shared: the atomic
    // carries the peak, and the mutex and condition variable wake the test.
    std::mutex mutex;
    std::condition_variable heard;
    std::atomic<int> loudest{0};
    platform::setPostMixObserver([&](const std::int16_t* samples, int count) {
        int peak = 0;
        for (int i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        if (peak > loudest.load()) {
            loudest = peak;
            // The lock is taken after the peak is stored. A waiter that has just read the old peak
            // still holds the mutex, so the notification cannot fall between its check and its
            // sleep and be lost.
            std::lock_guard lock(mutex);
            heard.notify_all();
        }
    });
    ASSERT_EQ(platform::mediaCommand(music::playCommand(1)), 0);
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::musicPlaying());
    EXPECT_EQ(platform::musicPath(), track);
    {
        // The mixer runs on its own thread at the device's pace: wait for its report, not for a time.
        std::unique_lock lock(mutex);
        // Thirty seconds is only the upper limit; the wait ends as soon as a peak passes 1000.
        // Running out does not fail here but at the check of the peak below.
        heard.wait_for(lock, std::chrono::seconds(30), [&] { return loudest.load() > 1000; });
    }
    // The observer refers to this function's locals, so it is taken off before they go.
    platform::setPostMixObserver({});
    platform::mediaCommand(music::closeCommand(1));
    platform::waitMusicIdle();
    EXPECT_GT(loudest.load(), 1000) << "the track's samples are not silent";
    EXPECT_FALSE(platform::musicPlaying());
}

// A track ends when the wall clock says so: its draw must leave the match's own draws alone, so the
// same match seed builds the same skylines and winds with music on or off, track changes or not.
TEST_F(MusicTest, TrackChangesLeaveTheMatchDrawsAlone)
{
    // What a round's construction takes from the match's random draws, and so what an extra draw
    // would change.
    struct Round {
        QImage skyline;
        double wind;
        std::int16_t windDir;
    };
    auto secondRound = [](bool music) {
        testsupport::resetProgram();
        platform::setClockMode(platform::ClockMode::Virtual);
        screentest::setUpMatch(1, music);
        // An extremity above 0 makes the round's roll draw a strength as well as a direction, so
        // both can be compared.
        modMain::intWindExtremity = 20;
        frmBrontix* b = frmBrontix::get();
        b->show();
        if (music) {
            b->intMidiTrack = 21; // 24 seconds long: it changes within the minute below
            b->intMidiSeconds = 0;
        }
        platform::clearAudioLog();
        platform::runFor(60 * 1000);
        if (music) {
            EXPECT_GE(testsupport::mediaCommands().size(), 2) << "no track change: a close and a play";
        }
        // The second round is built after the minute in which tracks changed. Had a change drawn
        // from the match's stream, the values used here would be shifted.
        b->GameLoad();
        // copy() detaches the picture from the battle, which the next call's reset ends.
        return Round{b->picBld->image().copy(), b->dblWind, b->intWindDir};
    };
    const Round silent = secondRound(false);
    const Round withMusic = secondRound(true);
    EXPECT_TRUE(silent.skyline == withMusic.skyline);
    // Exact equality is right for these doubles: the same draws through the same arithmetic give
    // the same bits.
    EXPECT_EQ(silent.wind, withMusic.wind);
    EXPECT_EQ(silent.windDir, withMusic.windDir);
}
