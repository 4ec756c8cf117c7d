// Sound effects on one mixer channel, music through a worker thread that carries out the textual
// media commands in order, and the log of what the game asked for.
#include "platform/audio.h"

#include "platform/audio_sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>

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
// Even paused, SDL's mixer thread wakes once a buffer: after this long with nothing playing and no
// track loaded the device is closed, and opened again by the next sound or track.
constexpr auto kIdleCloseDelay = std::chrono::milliseconds(2000);
constexpr int kEffectChannel = 0;
constexpr std::size_t kLogCapacity = 4096;
constexpr int kMalformedCommand = 1;
const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

struct MusicCommand {
    bool play = false; // else close
    QString path;
    bool closeIdleDevice = false; // instead: close the device now if nothing plays (tests)
};

struct Audio {
    bool open = false;   // a device (real or dummy) is open
    bool silent = true;  // the dummy driver, or nothing
    int deviceFreq = kMixFrequency;
    Uint16 deviceFormat = AUDIO_S16SYS;
    int deviceChannels = kMixChannels;

    // The mixer's device: open and close against its use by the two threads. Only the worker closes
    // it (after kIdleCloseDelay of silence); a sound or a track opens it again. Opening it
    // again takes a few milliseconds on a real device: two seconds keep that out of steady play.
    std::mutex deviceLock;
    bool deviceOpen = false;
    bool idlePending = false;      // nothing plays since the last start (under lock)
    std::atomic<SDL_AudioDeviceID> device{0}; // paused while nothing plays (0: unknown or closed)
    bool midiLoaded = false;       // the MIDI synthesizer is loaded (on the music worker)

    // Effects decoded before; entries are freed only while the effect channel is halted.
    SoundCache sounds;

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

void closeIfIdle(Audio& a);

void carryOut(Audio& a, const MusicCommand& c)
{
    if (c.closeIdleDevice) {
        closeIfIdle(a);
        return;
    }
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
        a.sounds.clear(); // decoded for the old format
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
    a.sounds.clear();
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
    Mix_Chunk* chunk = a.sounds.decoded(path, *stamp, {a.deviceFreq, a.deviceFormat, a.deviceChannels});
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

void closeAudioWhenIdle()
{
    Audio& a = audio();
    if (!a.open)
        return;
    {
        std::lock_guard<std::mutex> guard(a.lock);
        MusicCommand c;
        c.closeIdleDevice = true;
        a.queue.push_back(c);
    }
    a.wake.notify_one();
}

bool audioDeviceOpen()
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.deviceLock);
    return a.open && a.deviceOpen;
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
