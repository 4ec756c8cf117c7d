// Audio on SDL's dummy driver: the request log, effects from WAV and Sun .au files, silent failures,
// the media command parser and MIDI music that really mixes samples.
#include "support/fixture.h"

#include "platform/audio.h"
#include "platform/audio_sounds.h"
#include "platform/sound_files.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

class AudioTest : public testsupport::BrontixTest {
protected:
    void TearDown() override
    {
        platform::setPostMixObserver({});
        platform::mediaCommand(QStringLiteral("close ") + platform::musicPath());
        platform::waitMusicIdle();
        platform::playSound(QString()); // stops the effect channel
        BrontixTest::TearDown();
    }
    QTemporaryDir dir;
};

// 16-bit mono samples of a loud sine tone.
std::vector<std::int16_t> tone(int rate, double seconds)
{
    std::vector<std::int16_t> out(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(12000 * std::sin(2 * kPi * 440 * static_cast<double>(i) / rate));
    return out;
}

QString writeWav(const QString& path, int rate, double seconds)
{
    soundfiles::writeWav(path, tone(rate, seconds), rate);
    return path;
}

// A Sun .au file.
QString writeAu(const QString& path, int rate, double seconds)
{
    soundfiles::writeAu(path, tone(rate, seconds), rate);
    return path;
}

// A small Standard MIDI File: a piano plays four notes of a second each.
QString writeMidi(const QString& path)
{
    QByteArray track;
    track += QByteArray::fromHex("00C000");             // program change: acoustic grand piano
    for (char note : {60, 64, 67, 72}) {
        track += QByteArray::fromHex("0090") + note + char(100); // note on, velocity 100
        track += QByteArray::fromHex("8740") + QByteArray::fromHex("80") + note + char(0); // 960 ticks later off
    }
    track += QByteArray::fromHex("00FF2F00");
    QByteArray file = QByteArray::fromHex("4D546864000000060000000101E0"); // MThd, format 0, 480 per beat
    file += "MTrk";
    const quint32 len = qToBigEndian(static_cast<quint32>(track.size()));
    file += QByteArray(reinterpret_cast<const char*>(&len), 4);
    file += track;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(file);
    return path;
}

// Waits (bounded) until the mixer has produced a buffer with a sample louder than threshold. The
// dummy driver mixes at the pace of a real device, so this is the one place that waits for it.
bool mixerProducesSound(int threshold)
{
    std::mutex m;
    std::condition_variable heard;
    bool loud = false;
    platform::setPostMixObserver([&](const std::int16_t* samples, int count) {
        for (int i = 0; i < count; ++i) {
            if (std::abs(static_cast<int>(samples[i])) > threshold) {
                std::lock_guard<std::mutex> g(m);
                loud = true;
                heard.notify_all();
                return;
            }
        }
    });
    std::unique_lock<std::mutex> g(m);
    heard.wait_for(g, std::chrono::seconds(10), [&] { return loud; });
    g.unlock();
    platform::setPostMixObserver({});
    return loud;
}

TEST_F(AudioTest, RunsOnTheDummyDriverInTests) { EXPECT_TRUE(platform::audioIsSilent()); }

TEST_F(AudioTest, PlaySoundLogsTheRequestAndAMissingFileIsSilent)
{
    const QString wav = writeWav(dir.filePath(QStringLiteral("long.wav")), 22050, 5.0);
    platform::playSound(wav);
    EXPECT_TRUE(platform::soundPlaying());
    platform::playSound(dir.filePath(QStringLiteral("missing.wav"))); // stops the one playing
    EXPECT_FALSE(platform::soundPlaying());
    ASSERT_EQ(platform::audioLog().size(), 2u);
    EXPECT_EQ(platform::audioLog()[0].kind, platform::AudioRequest::Kind::Sound);
    EXPECT_EQ(platform::audioLog()[0].text, wav);
    EXPECT_EQ(platform::audioLog()[1].text, dir.filePath(QStringLiteral("missing.wav")));
    EXPECT_TRUE(testsupport::mediaCommands().isEmpty());
}

// A sound file larger than any of the pack's is decoded on the music worker and starts once ready,
// unless another sound has been asked for meanwhile; once decoded it is kept and starts at once.
TEST_F(AudioTest, ALargeSoundStartsWhenDecodedUnlessAnotherIsAskedForMeanwhile)
{
    const QString large = writeWav(dir.filePath(QStringLiteral("large.wav")), 22050, 20.0); // 882 KB
    const QString other = writeWav(dir.filePath(QStringLiteral("other.wav")), 22050, 20.0);
    const QString small = writeWav(dir.filePath(QStringLiteral("small.wav")), 22050, 5.0);
    platform::playSound(large);
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::soundPlaying());
    platform::playSound(large); // kept from before: restarts at once
    EXPECT_TRUE(platform::soundPlaying());

    platform::playSound(other);
    platform::playSound(dir.filePath(QStringLiteral("missing.wav")));
    platform::waitMusicIdle();
    EXPECT_FALSE(platform::soundPlaying()) << "the missing one was asked for last";
    platform::playSound(other);
    platform::playSound(small);
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::soundPlaying());
    platform::playSound(small); // restarts it; the large one decoded meanwhile never took its place
    EXPECT_TRUE(platform::soundPlaying());
}

// With no sound device the game says so in one line of its own, instead of the sound library's
// errors. ALSA is asked for, as on a desktop; a machine that has a sound card skips the case.
TEST_F(AudioTest, WithoutASoundDeviceOneLineSaysTheGamePlaysWithoutSound)
{
    ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
    qputenv("SDL_AUDIODRIVER", "alsa");
    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(captured.handle(), 2);
    const bool opened = platform::audioInit();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    qputenv("SDL_AUDIODRIVER", "dummy");
    const bool silent = platform::audioIsSilent();
    captured.seek(0);
    const QByteArray text = captured.readAll();
    ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
    ASSERT_TRUE(platform::audioInit()); // on the dummy driver again, as every other test
    ASSERT_TRUE(opened);
    if (!silent)
        GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(text, QByteArray("Brontix 2 plays without sound: no sound device found\n"));
}

TEST_F(AudioTest, UnreadableFilesPlayNothing)
{
    const QString garbage = dir.filePath(QStringLiteral("garbage.wav"));
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4000, 'x'));
    f.close();
    for (const QString& path : {garbage, dir.path(), QString()}) {
        SCOPED_TRACE(path.toStdString());
        platform::playSound(path);
        EXPECT_FALSE(platform::soundPlaying());
    }
}

TEST_F(AudioTest, SunAuFilesPlayThroughLibsndfileAndMix)
{
    platform::playSound(writeAu(dir.filePath(QStringLiteral("boom.au")), 8000, 3.0));
    EXPECT_TRUE(platform::soundPlaying());
    EXPECT_TRUE(mixerProducesSound(4000));
}

TEST_F(AudioTest, TheGamesExplosionPlays)
{
    const QString au = QStringLiteral(BRONTIX_MEDIA_DIR "/Explosion-2.au");
    if (!QFileInfo::exists(au))
        GTEST_SKIP() << "no media pack";
    platform::playSound(au);
    EXPECT_TRUE(platform::soundPlaying());
}

TEST_F(AudioTest, ASoundPlayedBeforeFollowsItsFile)
{
    // Sounds are decoded once and kept: the file is still looked at every time, so one that was
    // broken, removed or replaced since plays as it is now. Each row changes the file, then plays it.
    const QString path = dir.filePath(QStringLiteral("hit.wav"));
    writeWav(path, 22050, 2.0);
    platform::playSound(path);
    ASSERT_TRUE(platform::soundPlaying());
    const struct Case {
        const char* change;
        std::function<void()> apply;
        bool plays;
    } cases[] = {
        {"unchanged", [] {}, true},
        {"overwritten with garbage of another length",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(3000, 'x'));
         },
         false},
        {"written again as a sound", [&] { writeWav(path, 8000, 1.0); }, true},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path)); }, false},
        {"a folder in its place", [&] { ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("hit.wav"))); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        platform::playSound(path);
        EXPECT_EQ(platform::soundPlaying(), c.plays);
    }
}

TEST_F(AudioTest, ManyDifferentSoundsKeepPlayingEachOneAsked)
{
    // More sounds than are kept decoded: each plays when asked, and the first, dropped meanwhile,
    // plays again.
    std::vector<QString> paths;
    for (int i = 0; i < 24; ++i)
        paths.push_back(writeWav(dir.filePath(QStringLiteral("s%1.wav").arg(i)), 22050, 1.0 + i % 3));
    for (int round = 0; round < 2; ++round) {
        for (const QString& p : paths) {
            SCOPED_TRACE(p.toStdString());
            platform::playSound(p);
            EXPECT_TRUE(platform::soundPlaying());
        }
    }
}

TEST_F(AudioTest, TheIdleDeviceClosesAndOpensAgainForTheNextSoundOrTrack)
{
    const QString wav = writeWav(dir.filePath(QStringLiteral("tone.wav")), 22050, 3.0);
    platform::playSound(wav);
    platform::closeAudioWhenIdle();
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::audioDeviceOpen()) << "a sound still plays";

    platform::playSound(QString()); // stops it: nothing plays now
    platform::closeAudioWhenIdle();
    platform::waitMusicIdle();
    ASSERT_FALSE(platform::audioDeviceOpen());
    EXPECT_FALSE(platform::soundPlaying());

    // The same sound, decoded before the close, and a track play as before.
    platform::playSound(wav);
    EXPECT_TRUE(platform::audioDeviceOpen());
    EXPECT_TRUE(platform::soundPlaying());
    EXPECT_TRUE(mixerProducesSound(4000));
    platform::playSound(QString());
    platform::closeAudioWhenIdle();
    platform::waitMusicIdle();
    ASSERT_FALSE(platform::audioDeviceOpen());

    const QString midi = writeMidi(dir.filePath(QStringLiteral("notes.mid")));
    platform::mediaCommand(QStringLiteral("play ") + midi);
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::musicPlaying());
    platform::closeAudioWhenIdle();
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::audioDeviceOpen()) << "a track is loaded";
    EXPECT_TRUE(mixerProducesSound(500));
}

// Both effect outputs hand the device the decoded samples, then silence: our own until the first
// track, SDL2_mixer's after it.
TEST_F(AudioTest, BothOutputsPlayTheDecodedSamplesThenSilence)
{
    const QString wav = writeWav(dir.filePath(QStringLiteral("tone.wav")), 22050, 0.3);
    const QString midi = writeMidi(dir.filePath(QStringLiteral("notes.mid")));
    for (const bool mixer : {false, true}) {
        SCOPED_TRACE(mixer ? "SDL2_mixer" : "our own output");
        ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        ASSERT_TRUE(platform::audioInit());
        if (mixer) { // a track opens the mixer; closed, it leaves the mixer playing the effects
            platform::mediaCommand(QStringLiteral("play ") + midi);
            platform::mediaCommand(QStringLiteral("close ") + midi);
            platform::waitMusicIdle();
        }
        platform::DecodedSound decoded = platform::decodeSoundFile(wav, {22050, AUDIO_S16SYS, 2}, mixer);
        ASSERT_TRUE(decoded.readable());
        std::vector<std::int16_t> expected(decoded.bytes / 2);
        std::memcpy(expected.data(), decoded.samples(), decoded.bytes);
        platform::freeDecodedSound(decoded);

        std::mutex m;
        std::condition_variable done;
        std::vector<std::int16_t> heard;
        platform::setPostMixObserver([&](const std::int16_t* samples, int count) {
            std::lock_guard<std::mutex> g(m);
            heard.insert(heard.end(), samples, samples + count);
            done.notify_all();
        });
        platform::playSound(wav);
        std::unique_lock<std::mutex> g(m);
        // Buffers before the sound are silent: the sound starts where its first sound sample is heard.
        const auto loud = [](std::int16_t v) { return v != 0; };
        const std::ptrdiff_t lead = std::find_if(expected.begin(), expected.end(), loud) - expected.begin();
        const auto start = [&] {
            const auto first = std::find_if(heard.begin(), heard.end(), loud);
            return first - heard.begin() >= lead ? first - lead : heard.end();
        };
        done.wait_for(g, std::chrono::seconds(10), [&] { return heard.end() - start() >= std::ptrdiff_t(expected.size()); });
        const std::vector<std::int16_t> got(start(), heard.end());
        g.unlock();
        platform::setPostMixObserver({});
        ASSERT_GE(got.size(), expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin()));
        EXPECT_TRUE(std::all_of(got.begin() + std::ptrdiff_t(expected.size()), got.end(), [](std::int16_t v) { return v == 0; }));
    }
}

// The first track opens SDL2_mixer in place of our own output: the sound playing goes on there.
TEST_F(AudioTest, TheFirstTrackTakesTheSoundPlayingOverToTheMixer)
{
    ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
    ASSERT_TRUE(platform::audioInit());
    platform::playSound(writeWav(dir.filePath(QStringLiteral("long.wav")), 22050, 5.0));
    ASSERT_TRUE(platform::soundPlaying());
    platform::mediaCommand(QStringLiteral("play ") + writeMidi(dir.filePath(QStringLiteral("notes.mid"))));
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::musicPlaying());
    EXPECT_TRUE(platform::soundPlaying());
    EXPECT_TRUE(mixerProducesSound(4000)) << "the tone is louder than the piano";
}

// A sound of a kind only SDL2_mixer reads (AIFF here, under a .wav name) opens the mixer and plays.
TEST_F(AudioTest, AKindOnlyTheMixerReadsPlaysOnceTheMixerIsOpen)
{
    ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
    ASSERT_TRUE(platform::audioInit());
    const auto be32 = [](quint32 v) { v = qToBigEndian(v); return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    QByteArray ssnd = be32(0) + be32(0);
    for (const std::int16_t v : tone(22050, 2.0)) {
        const auto big = qToBigEndian(v);
        ssnd += QByteArray(reinterpret_cast<const char*>(&big), 2);
    }
    const QByteArray comm = QByteArray::fromHex("0001") + be32(44100) + QByteArray::fromHex("0010400DAC44000000000000");
    const QByteArray body = "AIFFCOMM" + be32(18) + comm + "SSND" + be32(static_cast<quint32>(ssnd.size())) + ssnd;
    const QString path = dir.filePath(QStringLiteral("aiff.wav"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("FORM" + be32(static_cast<quint32>(body.size())) + body);
    f.close();
    platform::playSound(path);
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::soundPlaying());
    EXPECT_TRUE(mixerProducesSound(4000));
}

TEST_F(AudioTest, TheLogKeepsTheNewestRequests)
{
    for (int i = 0; i < 5000; ++i)
        platform::playSound(QStringLiteral("/missing/%1.wav").arg(i));
    ASSERT_EQ(platform::audioLog().size(), 4096u);
    EXPECT_EQ(platform::audioLog().front().text, QStringLiteral("/missing/904.wav"));
    EXPECT_EQ(platform::audioLog().back().text, QStringLiteral("/missing/4999.wav"));
    platform::clearAudioLog();
    EXPECT_TRUE(platform::audioLog().empty());
}

TEST(MediaCommandParse, VerbThenOneBlankThenThePath)
{
    const struct Case {
        const char* command;
        bool ok;
        bool play;
        const char* path;
    } cases[] = {
        {"play C:/a b/1.mid", true, true, "C:/a b/1.mid"},
        {"PLAY /x.mid", true, true, "/x.mid"},
        {"Close /music/my song.mid", true, false, "/music/my song.mid"},
        {"play  /lead.mid", true, true, " /lead.mid"}, // everything after the one blank
        {"play \"/q.mid\"", true, true, "\"/q.mid\""}, // no quoting: the quotes are part of the path
        {"stop /x.mid", false, false, ""},
        {"play", false, false, ""},
        {"play ", false, false, ""},
        {" play /x.mid", false, false, ""},
        {"playx /x.mid", false, false, ""},
        {"", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        bool play = !c.play;
        QString path;
        ASSERT_EQ(platform::parseMediaCommand(QString::fromUtf8(c.command), play, path), c.ok);
        if (c.ok) {
            EXPECT_EQ(play, c.play);
            EXPECT_EQ(path, QString::fromUtf8(c.path));
        }
    }
}

TEST_F(AudioTest, MediaCommandLogsEveryCommandAndRejectsOtherVerbs)
{
    EXPECT_NE(platform::mediaCommand(QStringLiteral("stop /x.mid")), 0);
    EXPECT_NE(platform::mediaCommand(QStringLiteral("play; rm -rf /")), 0);
    EXPECT_EQ(platform::mediaCommand(QStringLiteral("close /not/open.mid")), 0);
    platform::waitMusicIdle();
    EXPECT_EQ(testsupport::mediaCommands(),
              (QStringList{"stop /x.mid", "play; rm -rf /", "close /not/open.mid"}));
    EXPECT_FALSE(platform::musicPlaying());
}

TEST_F(AudioTest, MidiMusicPlaysAndMixesUntilClosed)
{
    QString midi = QStringLiteral(BRONTIX_MEDIA_DIR "/midi/1.mid");
    if (!QFileInfo::exists(midi))
        midi = writeMidi(dir.filePath(QStringLiteral("four notes.mid")));
    EXPECT_EQ(platform::mediaCommand(QStringLiteral("play ") + midi), 0);
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::musicPlaying());
    EXPECT_EQ(platform::musicPath(), midi);
    EXPECT_TRUE(mixerProducesSound(500)) << "the synthesizer made no sound";

    platform::mediaCommand(QStringLiteral("close /some/other.mid")); // not the open track: ignored
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::musicPlaying());

    platform::mediaCommand(QStringLiteral("close ") + midi);
    platform::waitMusicIdle();
    EXPECT_FALSE(platform::musicPlaying());
    EXPECT_TRUE(platform::musicPath().isEmpty());
}

TEST_F(AudioTest, PlayingAnotherTrackClosesTheFirstAndAMissingOneIsSilent)
{
    const QString first = writeMidi(dir.filePath(QStringLiteral("a.mid")));
    const QString second = writeMidi(dir.filePath(QStringLiteral("b c.mid")));
    platform::mediaCommand(QStringLiteral("play ") + first);
    platform::mediaCommand(QStringLiteral("play ") + second);
    platform::waitMusicIdle();
    EXPECT_EQ(platform::musicPath(), second);
    EXPECT_TRUE(platform::musicPlaying());

    platform::mediaCommand(QStringLiteral("play ") + dir.filePath(QStringLiteral("missing.mid")));
    platform::waitMusicIdle();
    EXPECT_FALSE(platform::musicPlaying());
    EXPECT_TRUE(platform::musicPath().isEmpty());
}

// Audio opened by audioStart on the worker while the test holds the opening at its start.
class AudioStartTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        platform::setAudioOpeningHook([this] {
            std::unique_lock<std::mutex> g(m_gate);
            m_released.wait(g, [this] { return m_open; });
        });
    }
    void TearDown() override
    {
        release();
        EXPECT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        platform::setAudioOpeningHook({});
        platform::audioInit();
        AudioTest::TearDown();
    }
    void release()
    {
        std::lock_guard<std::mutex> g(m_gate);
        m_open = true;
        m_released.notify_all();
    }
    // Shuts audio down and starts it again, its opening held until release().
    void startHeld()
    {
        ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        {
            std::lock_guard<std::mutex> g(m_gate);
            m_open = false;
        }
        platform::audioStart();
    }

private:
    std::mutex m_gate;
    std::condition_variable m_released;
    bool m_open = false;
};

TEST_F(AudioStartTest, TheLastSoundAskedWhileOpeningStartsOnceTheDeviceIsOpen)
{
    const QString tone = writeWav(dir.filePath(QStringLiteral("intro.wav")), 22050, 5.0);
    const QString missing = dir.filePath(QStringLiteral("missing.wav"));
    struct Case {
        const char* name;
        std::vector<QString> sounds;
        bool playing;
    };
    const Case cases[] = {
        {"one sound", {tone}, true},
        {"a missing one after it stops it", {tone, missing}, false},
        {"a stop (empty path) after it", {tone, QString()}, false},
        {"the last one plays", {missing, tone}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHeld();
        for (const QString& sound : c.sounds)
            platform::playSound(sound); // returns at once while the opening waits
        EXPECT_FALSE(platform::audioDeviceOpen());
        EXPECT_FALSE(platform::soundPlaying());
        EXPECT_EQ(platform::audioLog().back().text, c.sounds.back());
        release();
        platform::waitMusicIdle();
        EXPECT_TRUE(platform::audioDeviceOpen());
        EXPECT_TRUE(platform::audioIsSilent());
        EXPECT_EQ(platform::soundPlaying(), c.playing);
    }
    EXPECT_TRUE(mixerProducesSound(4000)); // the last case's tone really mixes
}

TEST_F(AudioStartTest, TracksAskedWhileOpeningPlayInOrderAndAudioInitWaitsForTheOpening)
{
    const QString first = writeMidi(dir.filePath(QStringLiteral("a.mid")));
    const QString second = writeMidi(dir.filePath(QStringLiteral("b c.mid")));
    startHeld();
    EXPECT_EQ(platform::mediaCommand(QStringLiteral("play ") + first), 0);
    EXPECT_EQ(platform::mediaCommand(QStringLiteral("close ") + first), 0);
    EXPECT_EQ(platform::mediaCommand(QStringLiteral("play ") + second), 0);
    EXPECT_FALSE(platform::musicPlaying());
    std::thread releaser([this] { release(); });
    EXPECT_TRUE(platform::audioInit()); // the opening's outcome, not a second device
    releaser.join();
    platform::waitMusicIdle();
    EXPECT_EQ(platform::musicPath(), second);
    EXPECT_TRUE(platform::musicPlaying());
    EXPECT_EQ(testsupport::mediaCommands().size(), 3);
}

TEST_F(AudioStartTest, RequestsBeforeADeferredStartWaitForItOrGoSilentAtShutdown)
{
    const QString tone = writeWav(dir.filePath(QStringLiteral("intro.wav")), 22050, 5.0);
    const QString midi = writeMidi(dir.filePath(QStringLiteral("a.mid")));
    release(); // only audioDefer holds audio here
    platform::audioDefer();
    platform::playSound(tone);
    platform::mediaCommand(QStringLiteral("play ") + midi);
    platform::waitMusicIdle(); // nothing to wait for yet: returns
    EXPECT_FALSE(platform::soundPlaying());
    EXPECT_FALSE(platform::musicPlaying());
    platform::audioStart();
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::soundPlaying());
    EXPECT_EQ(platform::musicPath(), midi);

    platform::audioShutdown();
    platform::audioDefer();
    platform::playSound(tone);
    platform::audioShutdown(); // never started: the kept sound is dropped
    platform::audioStart();
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::audioDeviceOpen());
    EXPECT_FALSE(platform::soundPlaying());

    platform::audioShutdown();
    platform::audioDefer();
    platform::playSound(tone);
    EXPECT_TRUE(platform::audioInit()); // opens at once, with the kept sound
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::soundPlaying());
}

// A device that never finishes opening must not keep the program from ending: the shutdown gives
// up at its limit, and closes everything once the opening returns after all.
TEST_F(AudioStartTest, AShutdownBlockedInTheOpeningGivesUpAtItsLimitAndFinishesLater)
{
    startHeld();
    EXPECT_FALSE(platform::audioShutdown(std::chrono::milliseconds(50)));
    EXPECT_FALSE(platform::audioShutdown(std::chrono::milliseconds(0))) << "still held";
    release();
    EXPECT_TRUE(platform::audioShutdown(std::chrono::seconds(60)));
    EXPECT_FALSE(platform::audioDeviceOpen());
    ASSERT_TRUE(platform::audioInit());
    EXPECT_TRUE(platform::audioDeviceOpen());
}

TEST_F(AudioStartTest, ShuttingDownDuringTheOpeningWaitsForItAndAudioOpensAgain)
{
    const QString tone = writeWav(dir.filePath(QStringLiteral("intro.wav")), 22050, 5.0);
    startHeld();
    platform::playSound(tone);
    std::thread releaser([this] { release(); });
    EXPECT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit)); // the opening ends first
    releaser.join();
    EXPECT_FALSE(platform::audioDeviceOpen());
    EXPECT_FALSE(platform::soundPlaying());
    platform::playSound(tone); // no audio at all: silent
    EXPECT_FALSE(platform::soundPlaying());
    ASSERT_TRUE(platform::audioInit());
    platform::playSound(tone);
    EXPECT_TRUE(platform::soundPlaying());
}

} // namespace
