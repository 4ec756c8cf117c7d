// The table of sound library functions: every entry is the library's own function, and a missing
// library or function leaves the game silent, with one warning, instead of crashing it.
#include "support/fixture.h"

#include "platform/audio.h"
#include "platform/audio_api.h"

#include <QFileInfo>
#include <mutex>

namespace {

using platform::audio_detail::AudioApi;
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
#undef BRONTIX_TEST_SET
    return names;
}

TEST(AudioApi, EveryEntryIsTheLibrarysOwnFunction)
{
    const AudioApi* api = platform::audio_detail::loadAudioApi();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(&platform::audio_detail::audioApi(), api);
    // This program links the three libraries itself: dlopen found the very ones already loaded.
#define BRONTIX_TEST_SAME(name) \
    EXPECT_EQ(reinterpret_cast<const void*>(api->name), reinterpret_cast<const void*>(&::name)) << #name;
    BRONTIX_AUDIO_MIXER_FUNCTIONS(BRONTIX_TEST_SAME)
    BRONTIX_AUDIO_SDL_FUNCTIONS(BRONTIX_TEST_SAME)
    BRONTIX_AUDIO_SNDFILE_FUNCTIONS(BRONTIX_TEST_SAME)
#undef BRONTIX_TEST_SAME
}

TEST(AudioApi, AMissingLibraryOrFunctionFillsNoEntry)
{
    AudioLibraryNames noMixer;
    noMixer.mixer = kMissing;
    AudioLibraryNames noSdl;
    noSdl.sdl = kMissing;
    AudioLibraryNames noSndfile;
    noSndfile.sndfile = kMissing;
    AudioLibraryNames notTheMixer; // loads, but holds none of the mixer's functions
    notTheMixer.mixer = QStringLiteral("libSDL2-2.0.so.0");
    AudioLibraryNames notSndfile;
    notSndfile.sndfile = QStringLiteral("libm.so.6");
    const struct Case {
        const char* name;
        AudioLibraryNames names;
        const char* error; // a part of the error
    } cases[] = {
        {"no mixer library", noMixer, "libbrontix2-no-such-library.so.0"},
        {"no SDL library", noSdl, "libbrontix2-no-such-library.so.0"},
        {"no libsndfile", noSndfile, "libbrontix2-no-such-library.so.0"},
        {"the mixer's name names another library", notTheMixer, "libSDL2-2.0.so.0 has no Mix_ChannelFinished"},
        {"libsndfile's name names another library", notSndfile, "libm.so.6 has no sf_close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioApi table;
        table.Mix_Quit = &::Mix_Quit; // whatever it held before goes
        QString error;
        EXPECT_FALSE(platform::audio_detail::fillAudioApi(c.names, table, error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_EQ(setEntries(table), QStringList());
    }
    AudioApi table;
    QString error;
    ASSERT_TRUE(platform::audio_detail::fillAudioApi(AudioLibraryNames{}, table, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(setEntries(table).contains(QLatin1String("sf_readf_short")));
}

// Audio shut down and its libraries named as missing; the warnings printed meanwhile are kept.
class MissingAudioLibraryTest : public testsupport::BrontixTest {
protected:
    void SetUp() override
    {
        BrontixTest::SetUp();
        platform::audioShutdown();
        warnings().clear();
        m_previousHandler = qInstallMessageHandler(recordWarning);
        AudioLibraryNames names;
        names.mixer = kMissing;
        platform::audio_detail::setAudioLibraryNames(names);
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

TEST_F(MissingAudioLibraryTest, TheGameRunsSilentWithOneWarningAndEveryRequestLogged)
{
    const QString intro = QStringLiteral(BRONTIX_MEDIA_DIR "/sounds/brontix2intro.wav");
    const QString track = QStringLiteral(BRONTIX_MEDIA_DIR "/midi/1.mid");
    ASSERT_TRUE(QFileInfo::exists(intro) && QFileInfo::exists(track));

    EXPECT_FALSE(platform::audioInit());
    EXPECT_FALSE(platform::audioInit()); // tried once: no second warning
    platform::playSound(intro);
    EXPECT_FALSE(platform::soundPlaying());
    EXPECT_EQ(platform::mediaCommand(QStringLiteral("play ") + track), 0);
    platform::waitMusicIdle();
    EXPECT_FALSE(platform::musicPlaying());

    // The program's own way: deferred, then opened on the worker after the first frame.
    platform::audioShutdown();
    platform::audioDefer();
    platform::playSound(intro);
    platform::audioStart();
    platform::waitMusicIdle();
    EXPECT_FALSE(platform::audioDeviceOpen());
    EXPECT_FALSE(platform::soundPlaying());
    EXPECT_TRUE(platform::audioIsSilent());
    platform::audioShutdown();

    EXPECT_EQ(testsupport::soundsPlayed(),
              (QStringList{"sounds/brontix2intro.wav", "sounds/brontix2intro.wav"}));
    EXPECT_EQ(testsupport::mediaCommands(), QStringList{QStringLiteral("play ") + track});
    const QStringList said = warnings();
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said.front().contains(kMissing)) << said.front().toStdString();

    // With the libraries found again, the same sound plays.
    platform::audio_detail::setAudioLibraryNames(AudioLibraryNames{});
    ASSERT_TRUE(platform::audioInit());
    platform::playSound(intro);
    EXPECT_TRUE(platform::soundPlaying());
    platform::playSound(QString());
}

} // namespace
