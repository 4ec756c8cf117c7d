// Music through a worker thread that carries out the textual media commands in order (tracks load
// off the user-interface thread; the first opens SDL2_mixer), and closes the device once it has
// been idle a while.
#include "platform/audio_state.h"
#include "platform/media_file.h"

#include <QDir>
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <optional>

namespace platform {

using namespace audio_detail;

namespace {

// Even paused, SDL's mixer thread wakes once a buffer: after this long with nothing playing and no
// track loaded the device is closed, and opened again by the next sound or track.
constexpr auto kIdleCloseDelay = std::chrono::milliseconds(2000);
constexpr int kMalformedCommand = 1;

QString normalisedPath(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }

void closeTrack(Audio& a)
{
    if (!a.track)
        return;
    audioApi().Mix_HaltMusic();
    audioApi().Mix_FreeMusic(a.track);
    a.track = nullptr;
    a.trackBytes.clear(); // after Mix_FreeMusic: the stream reads from it
    std::lock_guard<std::mutex> guard(a.lock);
    a.trackPath.clear();
}

// Decodes a large sound here, off the user-interface thread, and plays it if no other sound has
// been asked for meanwhile. Only this thread closes the device, so it stays open while decoding.
// A sound of a kind only SDL2_mixer reads opens the mixer here first (as a track would).
void decodeAndPlay(Audio& a, const MusicCommand& c)
{
    DeviceFormat format;
    Backend backend = Backend::Own;
    DecodedSound sound;
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(a.deviceLock);
            if (!a.deviceOpen || c.soundGeneration != a.soundGeneration)
                return;
            if (sound.needsMixer && !switchToMixer(a))
                return; // no mixer: silent
            format = currentFormat(a);
            backend = a.backend;
        }
        sound = decodeSoundFile(c.path, format, backend == Backend::Mixer);
        if (!sound.needsMixer)
            break;
    }
    std::lock_guard<std::mutex> guard(a.deviceLock);
    const DeviceFormat now = currentFormat(a);
    const bool sameFormat = now.freq == format.freq && now.format == format.format && now.channels == format.channels;
    if (!a.deviceOpen || c.soundGeneration != a.soundGeneration || !sameFormat || a.backend != backend) {
        freeDecodedSound(sound); // another sound was asked for since: this one never plays
        return;
    }
    playDecoded(a, a.sounds.insert(c.path, c.stamp, sound));
}

void carryOut(Audio& a, const MusicCommand& c)
{
    if (c.closeIdleDevice) {
        closeIfIdle(a);
        return;
    }
    if (c.decodeSound) {
        decodeAndPlay(a, c);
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
    // Through the media reader: a FIFO, a folder or a huge file is a missing track, refused at once.
    std::optional<QByteArray> bytes = readMediaFile(c.path, kMaxTrackFileBytes);
    if (!bytes)
        return;
    {
        // Only this thread closes the device: once open here it stays open while the track loads.
        std::lock_guard<std::mutex> guard(a.deviceLock);
        if (!switchToMixer(a))
            return; // no SDL2_mixer: the effects play on without music
        openDeviceAgain(a);
        if (!a.deviceOpen)
            return;
    }
    if (!a.midiLoaded) {
        // The synthesizer starts with the first track, here on the worker, not at start: a game
        // with music off never builds it.
        audioApi().Mix_Init(MIX_INIT_MID);
        a.midiLoaded = true;
    }
    SDL_RWops* rw = audioApi().SDL_RWFromConstMem(bytes->constData(), static_cast<int>(bytes->size()));
    Mix_Music* music = rw ? audioApi().Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music)
        return; // an unplayable file stays silent
    resumeDevice();
    if (audioApi().Mix_PlayMusic(music, 1) < 0) {
        audioApi().Mix_FreeMusic(music);
        return;
    }
    a.track = music;
    a.trackBytes = std::move(*bytes);
    std::lock_guard<std::mutex> guard(a.lock);
    a.trackPath = c.path;
}

void musicWorker(bool openFirst)
{
    Audio& a = audio();
    if (openFirst) {
        if (a.openingHook)
            a.openingHook();
        const bool ok = openAudio(a);
        finishOpening(a, ok);
        std::lock_guard<std::mutex> guard(a.lock);
        a.busy = false;
        if (!ok) {
            a.queue.clear(); // no audio at all: every request stays silent
            a.idle.notify_all();
            return;
        }
        if (a.queue.empty())
            a.idle.notify_all();
    }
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

void enqueue(Audio& a, MusicCommand c)
{
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.queue.push_back(std::move(c));
    }
    a.wake.notify_one();
}

} // namespace

namespace audio_detail {

void startMusicWorker(Audio& a, bool openFirst)
{
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.stopping = false;
        a.busy = openFirst; // waitMusicIdle waits for the opening too
    }
    a.worker = std::thread(musicWorker, openFirst);
}

void decodeOnWorker(Audio& a, const QString& path, const FileStamp& stamp)
{
    MusicCommand c;
    c.decodeSound = true;
    c.path = path;
    c.stamp = stamp;
    c.soundGeneration = a.soundGeneration;
    enqueue(a, std::move(c));
}

void stopMusicWorker(Audio& a)
{
    {
        std::lock_guard<std::mutex> guard(a.lock);
        a.stopping = true;
    }
    a.wake.notify_all();
    if (a.worker.joinable())
        a.worker.join();
    closeTrack(a);
}

} // namespace audio_detail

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
    if (a.open || a.opening) {
        MusicCommand c;
        c.play = play;
        c.path = path;
        enqueue(a, std::move(c)); // while opening, carried out once the device is open
    }
    return 0;
}

void closeAudioWhenIdle()
{
    Audio& a = audio();
    if (!a.open && !a.opening)
        return;
    MusicCommand c;
    c.closeIdleDevice = true;
    enqueue(a, std::move(c));
}

void waitMusicIdle()
{
    Audio& a = audio();
    if (!a.worker.joinable())
        return; // nothing carries commands out (no audio, or held by audioDefer)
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
    return open && a.backend == Backend::Mixer && audioApi().Mix_PlayingMusic();
}

QString musicPath()
{
    Audio& a = audio();
    std::lock_guard<std::mutex> guard(a.lock);
    return a.trackPath;
}

} // namespace platform
