// Sound effects on one mixer channel, music through a worker thread that carries out the textual
// media commands in order, and the log of what the game asked for.
#include "platform/audio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <sndfile.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr int kMixFrequency = 44100;  // in Hz
constexpr int kMixChannels = 2;       // stereo
constexpr int kMixChunkFrames = 1024; // frames per mixed buffer
constexpr int kEffectChannel = 0;
constexpr std::size_t kLogCapacity = 4096;
constexpr int kMalformedCommand = 1;
const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

struct MusicCommand {
    bool play = false; // else close
    QString path;
};

struct Audio {
    bool open = false;   // a device (real or dummy) is open
    bool silent = true;  // the dummy driver, or nothing
    int deviceFreq = kMixFrequency;
    Uint16 deviceFormat = AUDIO_S16SYS;
    int deviceChannels = kMixChannels;

    // The effect channel's sound, freed only after the channel was halted.
    Mix_Chunk* chunk = nullptr;
    Uint8* chunkBuffer = nullptr; // our decoded samples under a quick-loaded chunk (SDL_free)

    std::deque<AudioRequest> log;

    // Music: the worker owns track and trackPath; trackPath is read under the lock.
    std::thread worker;
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<MusicCommand> queue;
    bool busy = false;
    bool stopping = false;
    Mix_Music* track = nullptr;
    QString trackPath;

    std::mutex observerLock;
    std::function<void(const std::int16_t*, int)> observer;
};

Audio& audio()
{
    static Audio a;
    return a;
}

void logRequest(AudioRequest::Kind kind, const QString& text)
{
    std::deque<AudioRequest>& log = audio().log;
    if (log.size() >= kLogCapacity)
        log.pop_front();
    log.push_back({kind, text});
}

QString normalisedPath(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        return false;
    if (Mix_OpenAudio(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixChunkFrames) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void postMix(void* /*udata*/, Uint8* stream, int len)
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.observerLock);
    if (a.observer)
        a.observer(reinterpret_cast<const std::int16_t*>(stream), len / static_cast<int>(sizeof(std::int16_t)));
}

// ---- Music worker.

void closeTrack(Audio& a)
{
    if (!a.track)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(a.track);
    a.track = nullptr;
    std::lock_guard<std::mutex> guard(a.lock);
    a.trackPath.clear();
}

void carryOut(Audio& a, const MusicCommand& c)
{
    if (!c.play) {
        bool same = false;
        {
            std::lock_guard<std::mutex> guard(a.lock);
            same = a.track && normalisedPath(a.trackPath) == normalisedPath(c.path);
        }
        if (same)
            closeTrack(a);
        return;
    }
    // Each loaded MIDI track builds its own synthesizer: free the old one before loading the next.
    closeTrack(a);
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(c.path).constData());
    if (!music)
        return; // a missing or unplayable file stays silent
    if (Mix_PlayMusic(music, 1) < 0) {
        Mix_FreeMusic(music);
        return;
    }
    a.track = music;
    std::lock_guard<std::mutex> guard(a.lock);
    a.trackPath = c.path;
}

void musicWorker()
{
    Audio& a = audio();
    std::unique_lock<std::mutex> guard(a.lock);
    for (;;) {
        a.wake.wait(guard, [&a] { return a.stopping || !a.queue.empty(); });
        if (a.queue.empty() && a.stopping)
            break;
        MusicCommand c = std::move(a.queue.front());
        a.queue.pop_front();
        a.busy = true;
        guard.unlock();
        carryOut(a, c);
        guard.lock();
        a.busy = false;
        if (a.queue.empty())
            a.idle.notify_all();
    }
    a.idle.notify_all();
}

// ---- Effects.

void freeChunk(Audio& a)
{
    Mix_HaltChannel(kEffectChannel);
    if (a.chunk)
        Mix_FreeChunk(a.chunk);
    a.chunk = nullptr;
    SDL_free(a.chunkBuffer); // after Mix_FreeChunk: a quick-loaded chunk points into it
    a.chunkBuffer = nullptr;
}

// SDL counts buffer lengths in int. A file whose conversion would not fit (a sample rate of a few
// hertz asks for tens of thousands of times its own length) is unreadable, not a buffer overrun.
bool conversionFits(sf_count_t bytes, int lenMult)
{
    return bytes > 0 && lenMult > 0 && bytes * lenMult <= std::numeric_limits<int>::max();
}

// Decodes what SDL2_mixer cannot read (Sun .au) with libsndfile and converts it to the device format.
bool loadWithSndfile(Audio& a, const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return false;
    bool ok = false;
    if (info.frames > 0 && info.channels > 0 && info.channels <= 8 && info.samplerate > 0) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * info.channels);
        const sf_count_t frames = sf_readf_short(file, samples.data(), info.frames);
        const sf_count_t bytes = frames * info.channels * static_cast<sf_count_t>(sizeof(std::int16_t));
        SDL_AudioCVT cvt;
        if (frames > 0
            && SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(info.channels), info.samplerate,
                                 a.deviceFormat, static_cast<Uint8>(a.deviceChannels), a.deviceFreq) >= 0
            && conversionFits(bytes, cvt.len_mult)) {
            cvt.len = static_cast<int>(bytes);
            cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
            if (cvt.buf) {
                std::memcpy(cvt.buf, samples.data(), static_cast<std::size_t>(cvt.len));
                if (SDL_ConvertAudio(&cvt) == 0) {
                    a.chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
                    a.chunkBuffer = cvt.buf;
                    ok = a.chunk != nullptr;
                } else {
                    SDL_free(cvt.buf);
                }
            }
        }
    }
    sf_close(file);
    return ok;
}

} // namespace

bool audioInit()
{
    Audio& a = audio();
    if (a.open)
        return true;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool askedDummy = driver && std::strcmp(driver, "dummy") == 0;
    bool ok = openDevice();
    if (!ok && !askedDummy) {
        // No sound device: run silent on SDL's dummy driver, which mixes and discards.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = openDevice();
    }
    if (!ok)
        return false;
    a.open = true;
    const char* current = SDL_GetCurrentAudioDriver();
    a.silent = !current || std::strcmp(current, "dummy") == 0;
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&freq, &format, &channels)) {
        a.deviceFreq = freq;
        a.deviceFormat = format;
        a.deviceChannels = channels;
    }
    Mix_Init(MIX_INIT_MID);
    for (const char* font : kSoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(font))) {
            Mix_SetSoundFonts(font);
            break;
        }
    }
    Mix_SetPostMix(postMix, nullptr);
    a.stopping = false;
    a.worker = std::thread(musicWorker);
    return true;
}

void audioShutdown()
{
    Audio& a = audio();
    if (!a.open)
        return;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.stopping = true;
    }
    a.wake.notify_all();
    if (a.worker.joinable())
        a.worker.join();
    closeTrack(a);
    freeChunk(a);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a.open = false;
    a.silent = true;
}

bool audioIsSilent() { return audio().silent; }

void playSound(const QString& path)
{
    Audio& a = audio();
    logRequest(AudioRequest::Kind::Sound, path);
    if (!a.open)
        return;
    freeChunk(a); // a new sound stops the one still playing
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const bool au = path.endsWith(QLatin1String(".au"), Qt::CaseInsensitive);
    if (!au)
        a.chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!a.chunk && !loadWithSndfile(a, path))
        return; // unreadable: silent, no message
    Mix_PlayChannel(kEffectChannel, a.chunk, 0);
}

// Splits "play <path>" / "close <path>": the verb ignores letter case, and everything after the one
// blank that follows it is the path, blanks included. The text is never handed to a shell.
bool parseMediaCommand(const QString& command, bool& play, QString& path)
{
    const qsizetype blank = command.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    const QString verb = command.left(blank);
    if (verb.compare(QLatin1String("play"), Qt::CaseInsensitive) == 0)
        play = true;
    else if (verb.compare(QLatin1String("close"), Qt::CaseInsensitive) == 0)
        play = false;
    else
        return false;
    path = command.mid(blank + 1);
    return !path.isEmpty();
}

int mediaCommand(const QString& command)
{
    Audio& a = audio();
    logRequest(AudioRequest::Kind::Command, command);
    bool play = false;
    QString path;
    if (!parseMediaCommand(command, play, path))
        return kMalformedCommand;
    if (!a.open)
        return 0;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.queue.push_back({play, path});
    }
    a.wake.notify_one();
    return 0;
}

bool soundPlaying() { return audio().open && Mix_Playing(kEffectChannel) != 0; }

const std::deque<AudioRequest>& audioLog() { return audio().log; }
void clearAudioLog() { audio().log.clear(); }

void waitMusicIdle()
{
    Audio& a = audio();
    if (!a.open)
        return;
    std::unique_lock<std::mutex> guard(a.lock);
    a.idle.wait(guard, [&a] { return a.queue.empty() && !a.busy; });
}

bool musicPlaying()
{
    Audio& a = audio();
    if (!a.open)
        return false;
    bool open = false;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        open = !a.trackPath.isEmpty();
    }
    return open && Mix_PlayingMusic();
}

QString musicPath()
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.lock);
    return a.trackPath;
}

void setPostMixObserver(std::function<void(const std::int16_t* samples, int count)> observer)
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.observerLock);
    a.observer = std::move(observer);
}

} // namespace platform
