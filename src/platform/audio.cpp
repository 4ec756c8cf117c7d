// Sound effects on one channel (our own output until the first track, SDL2_mixer's from then on),
// the device (opened at start, idle while nothing plays, closed by the music worker when idle), and
// the log of what the game asked for.
#include "platform/audio.h"

#include "platform/audio_state.h"
#include "platform/media_file.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {

using namespace audio_detail;

namespace {

constexpr std::size_t kLogCapacity = 4096;

// A sound file up to this size is decoded where it is asked for, at once (every sound of the pack,
// the largest 141 KB, decodes in about a millisecond); a larger one is decoded on the music worker
// and starts when it is ready, so that the battle does not stop for it.
constexpr std::int64_t kDecodeHereBytes = 512 * 1024;

bool mixerPlays(const Audio& a) { return a.backend == Backend::Mixer; }

// Stops the effect channel and starts the sound at path on it (under deviceLock, audio open).
void startSound(Audio& a, const QString& path)
{
    ++a.soundGeneration; // a large sound still being decoded for an earlier request is not played
    if (mixerPlays(a))
        haltMixerEffect(a); // a new sound stops the one still playing
    else
        a.output.halt();
    a.sounds.releaseLong(path);
    // Looked at every time, so a file removed or replaced since is noticed.
    const std::optional<FileStamp> stamp = regularFileStamp(path);
    if (!stamp || stamp->size > kMaxSoundFileBytes)
        return; // as the decoder would refuse it, without a trip to the worker
    openDeviceAgain(a);
    if (!a.deviceOpen)
        return;
    const DecodedSound* sound = a.sounds.find(path, *stamp);
    if (!sound && stamp->size > kDecodeHereBytes) {
        decodeOnWorker(a, path, *stamp);
        return;
    }
    if (!sound) {
        const DecodedSound decoded = decodeSoundFile(path, currentFormat(a), mixerPlays(a));
        if (decoded.needsMixer) {
            decodeOnWorker(a, path, *stamp); // a kind only SDL2_mixer reads: it opens there
            return;
        }
        sound = a.sounds.insert(path, *stamp, decoded);
    }
    playDecoded(a, sound);
}

// Our output, on ALSA's default device or with none; false when it cannot open.
bool openOwnOutput(Audio& a, bool withoutDevice)
{
    if (!a.output.open(withoutDevice))
        return false;
    a.backend = Backend::Own;
    a.ownWithoutDevice = withoutDevice;
    a.silent = withoutDevice;
    const DeviceFormat format = EffectOutput::format();
    a.deviceFreq = format.freq;
    a.deviceFormat = format.format;
    a.deviceChannels = format.channels;
    a.deviceOpen = true;
    return true;
}

} // namespace

namespace audio_detail {

DeviceFormat currentFormat(const Audio& a) { return {a.deviceFreq, a.deviceFormat, a.deviceChannels}; }

void ownMixed(const std::int16_t* samples, int count)
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.observerLock);
    if (a.observer)
        a.observer(samples, count);
}

void ownFinished() { noteIdle(); }

void noteIdle()
{
    Audio& a = audio();
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.idlePending = true;
    }
    a.wake.notify_one();
}

void playDecoded(Audio& a, const DecodedSound* sound)
{
    if (!sound)
        return;
    resumeDevice();
    if (mixerPlays(a)) {
        audioApi().Mix_PlayChannel(kEffectChannel, sound->chunk, 0);
        return;
    }
    constexpr std::size_t kFrameBytes = EffectOutput::kChannels * sizeof(std::int16_t);
    a.output.play(reinterpret_cast<const std::int16_t*>(sound->samples()), sound->bytes / kFrameBytes);
}

Audio& audio()
{
    // Never destroyed: an exit from elsewhere (Qt's, when the display connection breaks) must not
    // destroy the threads, locks and conditions that the music worker and the output threads may be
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

void openDeviceAgain(Audio& a)
{
    if (a.deviceOpen)
        return;
    if (mixerPlays(a))
        openMixerAgain(a);
    else
        a.deviceOpen = a.output.open(a.ownWithoutDevice); // silent until a later try succeeds
}

void closeIfIdle(Audio& a)
{
    std::lock_guard<std::mutex> guard(a.deviceLock);
    if (!a.deviceOpen || a.track)
        return;
    if (!mixerPlays(a)) {
        if (a.output.playing())
            return;
        a.output.close();
        a.deviceOpen = false;
        return;
    }
    const AudioApi& api = audioApi();
    if (api.Mix_Playing(kEffectChannel) != 0 || api.Mix_PlayingMusic())
        return;
    closeMixerDevice(a);
}

bool openAudio(Audio& a)
{
    // libsndfile is loaded when a sound first needs it: the pack's plain PCM sounds never do, and
    // with its codecs it would map over a megabyte into every game.
    a.idlePending = true;
    a.midiLoaded = false;
    // Our own output plays the effects where SDL would use ALSA or its dummy driver; anything else
    // asked of SDL, or no ALSA device where SDL might find another, goes to SDL2_mixer at once.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool unset = !driver || !*driver;
    if (driver && std::strcmp(driver, "dummy") == 0)
        return openOwnOutput(a, true);
    const bool alsa = driver && std::strcmp(driver, "alsa") == 0;
    if ((unset || alsa) && openOwnOutput(a, false))
        return true;
    if (alsa) {
        // No sound device: run silent, as SDL's dummy driver would.
        const bool ok = openOwnOutput(a, true);
        if (ok)
            qWarning("Brontix 2 plays without sound: no sound device found");
        return ok;
    }
    return openMixerAudio(a, false);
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
    if (!mixerPlays(a))
        return a.output.playing();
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
