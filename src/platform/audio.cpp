// Sound effects on one mixer channel, music through a worker thread that carries out the textual
// media commands in order, and the log of what the game asked for.
#include "platform/audio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <sndfile.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Our media are 22050 Hz mono: a device at the same rate plays them without resampling them at
// every load, and mixes half the frames of a 44100 Hz one.
constexpr int kMixFrequency = 22050;  // in Hz
constexpr int kMixChannels = 2;       // stereo
constexpr int kMixChunkFrames = 1024; // frames per mixed buffer (46 ms)
// Decoded effects kept for the next time they play, in bytes of device-format samples: at
// 22050 Hz stereo the whole pack takes about 1.9 MB; the sounds of a battle take less than this.
constexpr std::size_t kSoundCacheBytes = 1024 * 1024;
// Even paused, SDL's mixer thread wakes once a buffer: after this long with nothing playing and no
// track loaded the device is closed, and opened again by the next sound or track.
constexpr auto kIdleCloseDelay = std::chrono::milliseconds(1000);
constexpr int kEffectChannel = 0;
constexpr std::size_t kLogCapacity = 4096;
constexpr int kMalformedCommand = 1;
const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// What tells a file apart from the same path rewritten: device, inode, size and modification time.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A decoded effect in the device's format.
struct CachedSound {
    QString path;
    FileStamp stamp;
    Mix_Chunk* chunk = nullptr;
    Uint8* buffer = nullptr; // our decoded samples under a quick-loaded chunk (SDL_free), or null
    std::size_t bytes = 0;
};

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

    // The mixer's device: open and close against its use by the two threads. Only the worker closes
    // it (after kIdleCloseDelay of silence); a sound or a track opens it again.
    std::mutex deviceLock;
    bool deviceOpen = false;
    bool idlePending = false;      // nothing plays since the last start (under lock)
    std::atomic<SDL_AudioDeviceID> device{0}; // paused while nothing plays (0: unknown or closed)
    bool midiLoaded = false;       // the MIDI synthesizer is loaded (on the music worker)

    // Effects decoded before, most recently played last; freed only while the channel is halted.
    std::vector<CachedSound> sounds;
    std::size_t soundBytes = 0;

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
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop we never read, and the game
    // would ignore Ctrl+C and kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        return false;
    if (Mix_OpenAudio(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixChunkFrames) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void openMixer(Audio& a);

void postMix(void* /*udata*/, Uint8* stream, int len)
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.observerLock);
    if (a.observer)
        a.observer(reinterpret_cast<const std::int16_t*>(stream), len / static_cast<int>(sizeof(std::int16_t)));
}

// ---- Pausing the device while nothing plays. A paused SDL device hands the hardware silence
// without calling the mixer: an idle game then costs the mixer thread nothing but its wake-ups.

// Mix_OpenAudio keeps the device's id to itself. Ids of opened devices start at 2 (1 is the legacy
// device) and this program opens only the mixer's, so the one device not stopped is ours.
SDL_AudioDeviceID findMixerDevice()
{
    constexpr SDL_AudioDeviceID kFirstId = 2;
    constexpr SDL_AudioDeviceID kLastId = 16;
    for (SDL_AudioDeviceID id = kFirstId; id <= kLastId; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
}

// Before anything is started on the effect channel or the music stream.
void resumeDevice()
{
    Audio& a = audio();
    if (a.device != 0)
        SDL_PauseAudioDevice(a.device, 0);
    std::lock_guard<std::mutex> guard(a.lock);
    a.idlePending = false;
}

// Tells the worker that nothing plays now, so that it closes the device if it stays so.
void noteIdle()
{
    Audio& a = audio();
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.idlePending = true;
    }
    a.wake.notify_one();
}

// Called by the mixer when the effect channel's sound ends or is halted (on the mixer thread or in
// Mix_HaltChannel, with the device locked; SDL's device lock may be taken again on the same
// thread). Effects use that channel only, so the effects are silent now.
void SDLCALL effectFinished(int channel)
{
    (void)channel;
    const SDL_AudioDeviceID device = audio().device;
    if (device != 0 && !Mix_PlayingMusic()) {
        SDL_PauseAudioDevice(device, 1);
        noteIdle();
    }
}

// Called by the mixer when the music ends or is halted; the stream no longer counts as playing.
void SDLCALL musicFinished()
{
    const SDL_AudioDeviceID device = audio().device;
    if (device != 0 && Mix_Playing(kEffectChannel) == 0) {
        SDL_PauseAudioDevice(device, 1);
        noteIdle();
    }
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
    {
        // Only this thread closes the device: once open here it stays open while the track loads.
        std::lock_guard<std::mutex> guard(a.deviceLock);
        openMixer(a);
        if (!a.deviceOpen)
            return;
    }
    if (!a.midiLoaded) {
        // The synthesizer library and its own dependencies load with the first track, here on the
        // worker, not at start: a game with music off never maps them.
        Mix_Init(MIX_INIT_MID);
        a.midiLoaded = true;
    }
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(c.path).constData());
    if (!music)
        return; // a missing or unplayable file stays silent
    resumeDevice();
    if (Mix_PlayMusic(music, 1) < 0) {
        Mix_FreeMusic(music);
        return;
    }
    a.track = music;
    std::lock_guard<std::mutex> guard(a.lock);
    a.trackPath = c.path;
}

// Closes the device if nothing plays and no track is loaded (on the worker, which owns the track).
void closeIfIdle(Audio& a)
{
    std::lock_guard<std::mutex> guard(a.deviceLock);
    if (!a.deviceOpen || a.track || Mix_Playing(kEffectChannel) != 0 || Mix_PlayingMusic())
        return;
    a.device = 0;
    Mix_CloseAudio();
    a.deviceOpen = false;
}

void musicWorker()
{
    Audio& a = audio();
    std::unique_lock<std::mutex> guard(a.lock);
    for (;;) {
        if (a.idlePending && a.queue.empty() && !a.stopping) {
            const bool woken = a.wake.wait_for(guard, kIdleCloseDelay, [&a] {
                return a.stopping || !a.queue.empty() || !a.idlePending;
            });
            if (!woken) {
                a.idlePending = false;
                guard.unlock(); // the device lock is never taken under this one
                closeIfIdle(a);
                guard.lock();
            }
            continue;
        }
        a.wake.wait(guard, [&a] { return a.stopping || !a.queue.empty() || a.idlePending; });
        if (a.queue.empty()) {
            if (a.stopping)
                break;
            continue;
        }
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

void freeSound(Audio& a, CachedSound& sound)
{
    if (sound.chunk)
        Mix_FreeChunk(sound.chunk);
    SDL_free(sound.buffer); // after Mix_FreeChunk: a quick-loaded chunk points into it
    a.soundBytes -= sound.bytes;
    sound = CachedSound{};
}

// Every decoded effect; the effect channel must be halted.
void freeSounds(Audio& a)
{
    for (CachedSound& sound : a.sounds)
        freeSound(a, sound);
    a.sounds.clear();
}

std::optional<FileStamp> regularFileStamp(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileStamp stamp;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

// SDL counts buffer lengths in int. A file whose conversion would not fit (a sample rate of a few
// hertz asks for tens of thousands of times its own length) is unreadable, not a buffer overrun.
bool conversionFits(sf_count_t bytes, int lenMult)
{
    return bytes > 0 && lenMult > 0 && bytes * lenMult <= std::numeric_limits<int>::max();
}

// Decodes what SDL2_mixer cannot read (Sun .au) with libsndfile and converts it to the device format.
bool loadWithSndfile(const Audio& a, const QString& path, CachedSound& sound)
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
                    sound.chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
                    sound.buffer = cvt.buf;
                    ok = sound.chunk != nullptr;
                } else {
                    SDL_free(cvt.buf);
                }
            }
        }
    }
    sf_close(file);
    return ok;
}

// The decoded sound of a regular file, from the cache while the file is unchanged; null when it
// cannot be read. The effect channel must be halted (entries may be freed).
Mix_Chunk* decodedSound(Audio& a, const QString& path, const FileStamp& stamp)
{
    for (auto it = a.sounds.begin(); it != a.sounds.end(); ++it) {
        if (it->path != path)
            continue;
        if (it->stamp == stamp) {
            std::rotate(it, it + 1, a.sounds.end()); // the most recently played goes last
            return a.sounds.back().chunk;
        }
        freeSound(a, *it); // rewritten since: decode it afresh
        a.sounds.erase(it);
        break;
    }
    CachedSound sound;
    sound.path = path;
    sound.stamp = stamp;
    if (!path.endsWith(QLatin1String(".au"), Qt::CaseInsensitive))
        sound.chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!sound.chunk && !loadWithSndfile(a, path, sound))
        return nullptr; // unreadable: silent, no message
    sound.bytes = sound.chunk->alen;
    a.soundBytes += sound.bytes;
    // The oldest go first while the cache is over its size; the new one always stays.
    while (a.soundBytes > kSoundCacheBytes && !a.sounds.empty()) {
        freeSound(a, a.sounds.front());
        a.sounds.erase(a.sounds.begin());
    }
    a.sounds.push_back(std::move(sound));
    return a.sounds.back().chunk;
}

// Opens the mixer's device again after an idle close (under deviceLock); does nothing when open.
void openMixer(Audio& a)
{
    if (a.deviceOpen)
        return;
    if (Mix_OpenAudio(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixChunkFrames) < 0)
        return; // silent until a later try succeeds
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&freq, &format, &channels)
        && (freq != a.deviceFreq || format != a.deviceFormat || channels != a.deviceChannels)) {
        freeSounds(a); // decoded for the old format
        a.deviceFreq = freq;
        a.deviceFormat = format;
        a.deviceChannels = channels;
    }
    Mix_SetPostMix(postMix, nullptr);
    Mix_ChannelFinished(effectFinished);
    Mix_HookMusicFinished(musicFinished);
    a.device = findMixerDevice();
    if (a.device != 0)
        SDL_PauseAudioDevice(a.device, 1); // nothing plays yet
    a.deviceOpen = true;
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
    // The synthesizer itself loads with the first track (see carryOut); its soundfont is chosen now.
    for (const char* font : kSoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(font))) {
            Mix_SetSoundFonts(font);
            break;
        }
    }
    Mix_SetPostMix(postMix, nullptr);
    Mix_ChannelFinished(effectFinished);
    Mix_HookMusicFinished(musicFinished);
    a.device = findMixerDevice();
    if (a.device != 0)
        SDL_PauseAudioDevice(a.device, 1); // nothing plays yet
    a.deviceOpen = true;
    a.idlePending = true;
    a.midiLoaded = false;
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
    if (a.deviceOpen)
        Mix_HaltChannel(kEffectChannel);
    freeSounds(a);
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    a.device = 0;
    Mix_SetPostMix(nullptr, nullptr);
    if (a.deviceOpen)
        Mix_CloseAudio();
    a.deviceOpen = false;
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
    std::lock_guard<std::mutex> guard(a.deviceLock);
    if (a.deviceOpen)
        Mix_HaltChannel(kEffectChannel); // a new sound stops the one still playing
    // Looked at every time, so a file removed or replaced since is noticed.
    const std::optional<FileStamp> stamp = regularFileStamp(path);
    if (!stamp)
        return;
    openMixer(a);
    if (!a.deviceOpen)
        return;
    Mix_Chunk* chunk = decodedSound(a, path, *stamp);
    if (!chunk)
        return;
    resumeDevice();
    Mix_PlayChannel(kEffectChannel, chunk, 0);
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

bool soundPlaying()
{
    Audio& a = audio();
    if (!a.open)
        return false;
    std::lock_guard<std::mutex> guard(a.deviceLock);
    return a.deviceOpen && Mix_Playing(kEffectChannel) != 0;
}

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
