// Sound effects on one mixer channel, the mixer's device (opened at start, paused while nothing
// plays, closed by the music worker when idle), and the log of what the game asked for.
#include "platform/audio.h"

#include "platform/audio_state.h"
#include "platform/media_file.h"

#include <QFileInfo>
#include <QtGlobal>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <optional>

namespace platform {

using namespace audio_detail;

namespace {

constexpr std::size_t kLogCapacity = 4096;
const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// ALSA prints its configuration errors straight to stderr while SDL looks for a device: a machine
// with no sound card gets a screenful of them. Its error handler is swapped for a silent one while
// the device opens (ALSA is loaded by SDL on demand; when it is not on the system nothing prints).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);

void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void setAlsaErrorHandler(AlsaErrorHandler handler)
{
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    using Setter = int (*)(AlsaErrorHandler);
    static const auto set = reinterpret_cast<Setter>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set)
        set(handler); // null restores ALSA's own
}

bool openDevice()
{
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop we never read, and the game
    // would ignore Ctrl+C and kill.
    audioApi().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (audioApi().SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        return false;
    if (audioApi().Mix_OpenAudio(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixChunkFrames) < 0) {
        audioApi().SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

// ---- Pausing the device while nothing plays. A paused SDL device hands the hardware silence
// without calling the mixer: an idle game then costs the mixer thread nothing but its wake-ups.

// Mix_OpenAudio keeps the device's id to itself. Ids of opened devices start at 2 (1 is the legacy
// device) and this program opens only the mixer's, so the one device not stopped is ours.
SDL_AudioDeviceID findMixerDevice()
{
    constexpr SDL_AudioDeviceID kFirstId = 2;
    constexpr SDL_AudioDeviceID kLastId = 16;
    for (SDL_AudioDeviceID id = kFirstId; id <= kLastId; ++id)
        if (audioApi().SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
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
    if (device != 0 && !audioApi().Mix_PlayingMusic()) {
        audioApi().SDL_PauseAudioDevice(device, 1);
        noteIdle();
    }
}

// Called by the mixer when the music ends or is halted; the stream no longer counts as playing.
void SDLCALL musicFinished()
{
    const SDL_AudioDeviceID device = audio().device;
    if (device != 0 && audioApi().Mix_Playing(kEffectChannel) == 0) {
        audioApi().SDL_PauseAudioDevice(device, 1);
        noteIdle();
    }
}

// Once Mix_OpenAudio has succeeded: our callbacks, and the device found and paused.
void hookDevice(Audio& a)
{
    audioApi().Mix_SetPostMix(postMix, nullptr);
    audioApi().Mix_ChannelFinished(effectFinished);
    audioApi().Mix_HookMusicFinished(musicFinished);
    a.device = findMixerDevice();
    if (a.device != 0)
        audioApi().SDL_PauseAudioDevice(a.device, 1); // nothing plays yet
    a.deviceOpen = true;
}

// A sound file up to this size is decoded where it is asked for, at once (every sound of the pack,
// the largest 141 KB, decodes in about a millisecond); a larger one is decoded on the music worker
// and starts when it is ready, so that the battle does not stop for it.
constexpr std::int64_t kDecodeHereBytes = 512 * 1024;

// Stops the effect channel and starts the sound at path on it (under deviceLock, audio open).
void startSound(Audio& a, const QString& path)
{
    ++a.soundGeneration; // a large sound still being decoded for an earlier request is not played
    if (a.deviceOpen)
        audioApi().Mix_HaltChannel(kEffectChannel); // a new sound stops the one still playing
    // Looked at every time, so a file removed or replaced since is noticed.
    const std::optional<FileStamp> stamp = regularFileStamp(path);
    if (!stamp || stamp->size > kMaxSoundFileBytes)
        return; // as the decoder would refuse it, without a trip to the worker
    openMixer(a);
    if (!a.deviceOpen)
        return;
    Mix_Chunk* chunk = a.sounds.find(path, *stamp);
    if (!chunk && stamp->size > kDecodeHereBytes) {
        decodeOnWorker(a, path, *stamp);
        return;
    }
    if (!chunk)
        chunk = a.sounds.insert(path, *stamp, decodeSoundFile(path, currentFormat(a)));
    playDecoded(chunk);
}

} // namespace

namespace audio_detail {

DeviceFormat currentFormat(const Audio& a) { return {a.deviceFreq, a.deviceFormat, a.deviceChannels}; }

void playDecoded(Mix_Chunk* chunk)
{
    if (!chunk)
        return;
    resumeDevice();
    audioApi().Mix_PlayChannel(kEffectChannel, chunk, 0);
}

Audio& audio()
{
    // Never destroyed: an exit from elsewhere (Qt's, when the display connection breaks) must not
    // destroy the threads, locks and conditions that the music worker and SDL's mixer thread may be
    // using. Whatever is still open is closed, with a time limit, before exit goes on.
    static Audio* const a = [] {
        auto* created = new Audio;
        std::atexit(shutdownAtExit);
        return created;
    }();
    return *a;
}

void logRequest(AudioRequest::Kind kind, const QString& text)
{
    std::deque<AudioRequest>& log = audio().log;
    if (log.size() >= kLogCapacity)
        log.pop_front();
    log.push_back({kind, text});
}

void resumeDevice()
{
    Audio& a = audio();
    if (a.device != 0)
        audioApi().SDL_PauseAudioDevice(a.device, 0);
    std::lock_guard<std::mutex> guard(a.lock);
    a.idlePending = false;
}

void openMixer(Audio& a)
{
    if (a.deviceOpen)
        return;
    if (audioApi().Mix_OpenAudio(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixChunkFrames) < 0)
        return; // silent until a later try succeeds
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    if (audioApi().Mix_QuerySpec(&freq, &format, &channels)
        && (freq != a.deviceFreq || format != a.deviceFormat || channels != a.deviceChannels)) {
        a.sounds.clear(); // decoded for the old format
        a.deviceFreq = freq;
        a.deviceFormat = format;
        a.deviceChannels = channels;
    }
    hookDevice(a);
}

void closeIfIdle(Audio& a)
{
    std::lock_guard<std::mutex> guard(a.deviceLock);
    const AudioApi& api = audioApi();
    if (!a.deviceOpen || a.track || api.Mix_Playing(kEffectChannel) != 0 || api.Mix_PlayingMusic())
        return;
    a.device = 0;
    api.Mix_CloseAudio();
    a.deviceOpen = false;
}

bool openAudio(Audio& a)
{
    if (!loadAudioApi())
        return false; // no sound libraries: as with no device at all, every request stays silent
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool askedDummy = driver && std::strcmp(driver, "dummy") == 0;
    audioApi().SDL_ResetHint(SDL_HINT_AUDIODRIVER); // the environment chooses, as at the first start
    setAlsaErrorHandler(silentAlsaError);
    bool ok = openDevice();
    setAlsaErrorHandler(nullptr);
    if (!ok && !askedDummy) {
        // No sound device: run silent on SDL's dummy driver, which mixes and discards. A hint, not
        // setenv: this may run on the worker while the user-interface thread reads the environment.
        audioApi().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = openDevice();
        if (ok)
            qWarning("Brontix 2 plays without sound: no sound device found");
    }
    if (!ok)
        return false;
    const char* current = audioApi().SDL_GetCurrentAudioDriver();
    a.silent = !current || std::strcmp(current, "dummy") == 0;
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    if (audioApi().Mix_QuerySpec(&freq, &format, &channels)) {
        a.deviceFreq = freq;
        a.deviceFormat = format;
        a.deviceChannels = channels;
    }
    // The synthesizer itself loads with the first track; its soundfont is chosen now.
    for (const char* font : kSoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(font))) {
            audioApi().Mix_SetSoundFonts(font);
            break;
        }
    }
    hookDevice(a);
    a.idlePending = true;
    a.midiLoaded = false;
    return true;
}

void finishOpening(Audio& a, bool ok)
{
    std::lock_guard<std::mutex> guard(a.deviceLock);
    a.open = ok;
    a.opening = false;
    const QString pending = std::move(a.pendingSound);
    a.pendingSound.clear();
    if (ok && !pending.isEmpty())
        startSound(a, pending); // from its start, however long ago it was asked for
}

} // namespace audio_detail

bool audioInit()
{
    Audio& a = audio();
    if (a.opening) {
        audioStart(); // held by audioDefer: open now
        waitMusicIdle(); // the opening's outcome is ours
    }
    if (a.open || a.worker.joinable())
        return a.open;
    if (!openAudio(a))
        return false;
    a.open = true;
    startMusicWorker(a, false);
    return true;
}

void audioDefer()
{
    Audio& a = audio();
    if (!a.open && !a.worker.joinable())
        a.opening = true;
}

void audioStart()
{
    Audio& a = audio();
    if (a.open || a.worker.joinable())
        return;
    a.opening = true;
    startMusicWorker(a, true);
}

bool audioIsSilent() { return audio().silent; }

void playSound(const QString& path)
{
    Audio& a = audio();
    logRequest(AudioRequest::Kind::Sound, path);
    std::lock_guard<std::mutex> guard(a.deviceLock);
    if (a.opening) {
        a.pendingSound = path; // a new sound replaces the one still waiting, as it would stop it
        return;
    }
    if (a.open)
        startSound(a, path);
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
    return a.deviceOpen && audioApi().Mix_Playing(kEffectChannel) != 0;
}

const std::deque<AudioRequest>& audioLog() { return audio().log; }
void clearAudioLog() { audio().log.clear(); }

void setAudioOpeningHook(std::function<void()> hook) { audio().openingHook = std::move(hook); }

void setPostMixObserver(std::function<void(const std::int16_t* samples, int count)> observer)
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.observerLock);
    a.observer = std::move(observer);
}

} // namespace platform
