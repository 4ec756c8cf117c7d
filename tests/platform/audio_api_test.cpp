// The table of sound library functions: every entry is the library's own function, and a missing
// library or function leaves the game silent (or without music), with one warning, instead of
// crashing it.
#include "support/fixture.h"

#include "platform/audio.h"
#include "platform/audio_api.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <mutex>

namespace {

using platform::audio_detail::AudioApi;
using platform::audio_detail::AudioLibrary;
using platform::audio_detail::AudioLibraryNames;

const QString kMissing = QStringLiteral("libbrontix2-no-such-library.so.0");

// The entries of table that hold a function, by name.
QStringList setEntries(const AudioApi& table)
{
    QStringList names;
#define BRONTIX_TEST_SET(name) \
    if (table.name)            \
        names << QStringLiteral(#name);
    BRONTIX_AUDIO_MIXER_FUNCTIONS(BRONTIX_TEST_SET)
    BRONTIX_AUDIO_SDL_FUNCTIONS(BRONTIX_TEST_SET)
    BRONTIX_AUDIO_SNDFILE_FUNCTIONS(BRONTIX_TEST_SET)
    BRONTIX_AUDIO_ALSA_FUNCTIONS(BRONTIX_TEST_SET)
#undef BRONTIX_TEST_SET
    return names;
}

TEST(AudioApi, EveryEntryIsTheLibrarysOwnFunction)
{
    const AudioApi* api = nullptr;
    for (AudioLibrary library : {AudioLibrary::Sndfile, AudioLibrary::Alsa, AudioLibrary::Sdl, AudioLibrary::Mixer}) {
        api = platform::audio_detail::loadAudioApi(library);
        ASSERT_NE(api, nullptr);
    }
    EXPECT_EQ(&platform::audio_detail::audioApi(), api);
    // This program links the four libraries itself: dlopen found the very ones already loaded.
#define BRONTIX_TEST_SAME(name) \
    EXPECT_EQ(reinterpret_cast<const void*>(api->name), reinterpret_cast<const void*>(&::name)) << #name;
    BRONTIX_AUDIO_MIXER_FUNCTIONS(BRONTIX_TEST_SAME)
    BRONTIX_AUDIO_SDL_FUNCTIONS(BRONTIX_TEST_SAME)
    BRONTIX_AUDIO_SNDFILE_FUNCTIONS(BRONTIX_TEST_SAME)
    BRONTIX_AUDIO_ALSA_FUNCTIONS(BRONTIX_TEST_SAME)
#undef BRONTIX_TEST_SAME
}

TEST(AudioApi, AMissingLibraryOrFunctionFillsNoEntryOfItsOwn)
{
    AudioLibraryNames noMixer;
    noMixer.mixer = kMissing;
    AudioLibraryNames noSdl;
    noSdl.sdl = kMissing;
    AudioLibraryNames noSndfile;
    noSndfile.sndfile = kMissing;
    AudioLibraryNames noAlsa;
    noAlsa.alsa = kMissing;
    AudioLibraryNames notTheMixer; // loads, but holds none of the mixer's functions
    notTheMixer.mixer = QStringLiteral("libSDL2-2.0.so.0");
    AudioLibraryNames notSndfile;
    notSndfile.sndfile = QStringLiteral("libm.so.6");
    const struct Case {
        const char* name;
        AudioLibrary library;
        AudioLibraryNames names;
        const char* error; // a part of the error
    } cases[] = {
        {"no mixer library", AudioLibrary::Mixer, noMixer, "libbrontix2-no-such-library.so.0"},
        {"no SDL library", AudioLibrary::Sdl, noSdl, "libbrontix2-no-such-library.so.0"},
        {"no libsndfile", AudioLibrary::Sndfile, noSndfile, "libbrontix2-no-such-library.so.0"},
        {"no ALSA", AudioLibrary::Alsa, noAlsa, "libbrontix2-no-such-library.so.0"},
        {"the mixer's name names another library", AudioLibrary::Mixer, notTheMixer,
         "libSDL2-2.0.so.0 has no Mix_ChannelFinished"},
        {"libsndfile's name names another library", AudioLibrary::Sndfile, notSndfile, "libm.so.6 has no sf_close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioApi table;
        // Whatever the failing library's entries held before goes; the others' stay.
        table.Mix_Quit = &::Mix_Quit;
        table.sf_close = &::sf_close;
        table.snd_pcm_open = &::snd_pcm_open;
        table.SDL_LoadWAV_RW = &::SDL_LoadWAV_RW;
        QStringList kept = setEntries(table);
        kept.removeAll(QLatin1String(c.library == AudioLibrary::Mixer     ? "Mix_Quit"
                                     : c.library == AudioLibrary::Sndfile ? "sf_close"
                                     : c.library == AudioLibrary::Alsa    ? "snd_pcm_open"
                                                                          : "SDL_LoadWAV_RW"));
        QString error;
        EXPECT_FALSE(platform::audio_detail::fillAudioApi(c.library, c.names, table, error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_EQ(setEntries(table), kept);
    }
    AudioApi table;
    QString error;
    ASSERT_TRUE(platform::audio_detail::fillAudioApi(AudioLibrary::Sndfile, AudioLibraryNames{}, table, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(setEntries(table), (QStringList{"sf_close", "sf_open_virtual", "sf_readf_short"}));
}

// A library that is missing, and what the game does without it.
struct Missing {
    const char* name;
    AudioLibraryNames names;
    bool effectsPlay; // SDL2_mixer is needed for music only: the effects play on our own output
    const char* warning;
};
void PrintTo(const Missing& m, std::ostream* os) { *os << m.name; }

AudioLibraryNames without(QString AudioLibraryNames::*library)
{
    AudioLibraryNames names;
    names.*library = kMissing;
    return names;
}

// Audio shut down and one library named as missing; the warnings printed meanwhile are kept.
class MissingAudioLibraryTest : public testsupport::BrontixTest, public ::testing::WithParamInterface<Missing> {
protected:
    void SetUp() override
    {
        BrontixTest::SetUp();
        platform::audioShutdown();
        clearWarnings();
        m_previousHandler = qInstallMessageHandler(recordWarning);
        platform::audio_detail::setAudioLibraryNames(GetParam().names);
    }
    void TearDown() override
    {
        platform::audioShutdown();
        platform::audio_detail::setAudioLibraryNames(AudioLibraryNames{});
        qInstallMessageHandler(m_previousHandler);
        platform::audioInit();
        BrontixTest::TearDown();
    }
    static QStringList warnings()
    {
        std::lock_guard<std::mutex> g(lock());
        return recorded();
    }
    // The earlier cases' warnings go: the cases may share one process.
    static void clearWarnings()
    {
        std::lock_guard<std::mutex> g(lock());
        recorded().clear();
    }

private:
    static std::mutex& lock()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& recorded()
    {
        static QStringList r;
        return r;
    }
    // The opening on the music worker warns from there.
    static void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        std::lock_guard<std::mutex> g(lock());
        if (type == QtWarningMsg)
            recorded() << text;
    }
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_P(MissingAudioLibraryTest, TheGameGoesOnWithOneWarningAndEveryRequestLogged)
{
    const QString intro = QStringLiteral(BRONTIX_MEDIA_DIR "/sounds/brontix2intro.wav");
    const QString track = QStringLiteral(BRONTIX_MEDIA_DIR "/midi/1.mid");
    ASSERT_TRUE(QFileInfo::exists(intro) && QFileInfo::exists(track));
    const bool effects = GetParam().effectsPlay;

    EXPECT_EQ(platform::audioInit(), effects);
    EXPECT_EQ(platform::audioInit(), effects); // tried once: no second warning
    platform::playSound(intro);
    EXPECT_EQ(platform::soundPlaying(), effects);
    EXPECT_EQ(platform::mediaCommand(QStringLiteral("play ") + track), 0);
    platform::waitMusicIdle();
    EXPECT_FALSE(platform::musicPlaying());
    EXPECT_EQ(platform::soundPlaying(), effects) << "a track that cannot play does not stop the sound";

    // The program's own way: deferred, then opened on the worker after the first frame.
    platform::audioShutdown();
    platform::audioDefer();
    platform::playSound(intro);
    platform::audioStart();
    platform::waitMusicIdle();
    EXPECT_EQ(platform::audioDeviceOpen(), effects);
    EXPECT_EQ(platform::soundPlaying(), effects);
    EXPECT_TRUE(platform::audioIsSilent());
    platform::audioShutdown();

    EXPECT_EQ(testsupport::soundsPlayed(),
              (QStringList{"sounds/brontix2intro.wav", "sounds/brontix2intro.wav"}));
    EXPECT_EQ(testsupport::mediaCommands(), QStringList{QStringLiteral("play ") + track});
    const QStringList said = warnings();
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said.front().contains(kMissing)) << said.front().toStdString();
    EXPECT_TRUE(said.front().startsWith(QLatin1String(GetParam().warning))) << said.front().toStdString();

    // With the libraries found again, the same sound plays.
    platform::audio_detail::setAudioLibraryNames(AudioLibraryNames{});
    ASSERT_TRUE(platform::audioInit());
    platform::playSound(intro);
    EXPECT_TRUE(platform::soundPlaying());
    platform::playSound(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, MissingAudioLibraryTest,
    ::testing::Values(
        Missing{"Mixer", without(&AudioLibraryNames::mixer), true, "Brontix 2 plays without music: "},
        Missing{"Sdl", without(&AudioLibraryNames::sdl), true, "Brontix 2 plays without music: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Without libsndfile the plain PCM sounds (all of the pack's) play; a sound only it reads is silent,
// with one warning when the first such sound is asked for.
class MissingLibsndfileTest : public MissingAudioLibraryTest {};

TEST_P(MissingLibsndfileTest, ThePacksSoundsPlayAndWhatOnlyItReadsIsSilentWithOneWarning)
{
    const QString intro = QStringLiteral(BRONTIX_MEDIA_DIR "/sounds/brontix2intro.wav");
    const QString explosion = QStringLiteral(BRONTIX_MEDIA_DIR "/Explosion-2.au");
    QTemporaryDir dir;
    const QString muLaw = dir.filePath(QStringLiteral("mu-law.au"));
    QFile f(muLaw);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A Sun .au header (big-endian): data at 24, 4000 bytes, mu-law (1), 8000 Hz, mono.
    f.write(QByteArray::fromHex("2e736e64" "00000018" "00000fa0" "00000001" "00001f40" "00000001")
            + QByteArray(4000, '\x55'));
    f.close();

    ASSERT_TRUE(platform::audioInit());
    platform::playSound(intro);
    EXPECT_TRUE(platform::soundPlaying());
    platform::playSound(explosion);
    EXPECT_TRUE(platform::soundPlaying());
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();

    for (int i = 0; i < 2; ++i) {
        platform::playSound(muLaw);
        EXPECT_FALSE(platform::soundPlaying());
    }
    const QStringList said = warnings();
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said.front().startsWith(QLatin1String(GetParam().warning))) << said.front().toStdString();
    EXPECT_TRUE(said.front().contains(kMissing)) << said.front().toStdString();

    platform::playSound(intro);
    EXPECT_TRUE(platform::soundPlaying()) << "a silent sound leaves the others playing";
    platform::playSound(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Library, MissingLibsndfileTest,
    ::testing::Values(Missing{"Sndfile", without(&AudioLibraryNames::sndfile), true,
                              "Brontix 2 plays the sounds only libsndfile reads silent: "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
