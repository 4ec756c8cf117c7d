// The audio layer's shared state, private to audio.cpp (the mixer's device and the effect channel)
// and audio_music.cpp (the music worker and the media commands).
#pragma once

#include "platform/audio.h"
#include "platform/audio_api.h"
#include "platform/audio_sounds.h"

#include <QByteArray>
#include <QString>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::audio_detail {

// Our media are 22050 Hz mono: a device at the same rate plays them without resampling them at
// every load, and mixes half the frames of a 44100 Hz one.
constexpr int kMixFrequency = 22050;  // in Hz
constexpr int kMixChannels = 2;       // stereo
constexpr int kMixChunkFrames = 1024; // frames per mixed buffer (46 ms)
constexpr int kEffectChannel = 0;

struct MusicCommand {
    bool play = false; // else close
    QString path;
    bool closeIdleDevice = false; // instead: close the device now if nothing plays (tests)
    // Instead: decode the sound at path and play it, unless another sound has been asked for since.
    bool decodeSound = false;
    FileStamp stamp;
    std::uint64_t soundGeneration = 0;
};

struct Audio {
    std::atomic<bool> open{false};    // SDL's audio is up and the worker runs (the device may be idle-closed)
    std::atomic<bool> opening{false}; // the worker is opening it (audioStart); requests wait for it
    QString pendingSound;             // asked for while opening: starts once open (under deviceLock)
    bool silent = true;  // the dummy driver, or nothing
    int deviceFreq = kMixFrequency;
    Uint16 deviceFormat = AUDIO_S16SYS;
    int deviceChannels = kMixChannels;

    // The mixer's device: open and close against its use by the two threads. Only the worker closes
    // it (after a delay of silence); a sound or a track opens it again. Opening it again takes a few
    // milliseconds on a real device: the delay keeps that out of steady play.
    std::mutex deviceLock;
    bool deviceOpen = false;
    bool idlePending = false;      // nothing plays since the last start (under lock)
    std::atomic<SDL_AudioDeviceID> device{0}; // paused while nothing plays (0: unknown or closed)
    bool midiLoaded = false;       // the MIDI synthesizer is loaded (on the music worker)

    // Effects decoded before; entries are freed only while the effect channel is halted.
    SoundCache sounds;
    std::uint64_t soundGeneration = 0; // counts the sounds asked for (under deviceLock)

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
    QByteArray trackBytes; // the open track's file, which the mixer streams from
    QString trackPath;

    // audioShutdown's closing thread, and its end (under closerLock).
    std::thread closer;
    std::mutex closerLock;
    std::condition_variable closerDone;
    bool closed = false;

    std::function<void()> openingHook; // tests: runs on the worker before audioStart's opening

    std::mutex observerLock;
    std::function<void(const std::int16_t*, int)> observer;
};

// The audio state, created on first use and never destroyed; it registers shutdownAtExit.
Audio& audio();
// At exit: closes audio within its limit, and ends the process at once if it stays blocked.
void shutdownAtExit();
// Adds a request to the bounded log (on the user-interface thread).
void logRequest(AudioRequest::Kind kind, const QString& text);

// ---- The device side (audio.cpp).
// Opens the mixer's device again after an idle close (under deviceLock); does nothing when open.
void openMixer(Audio& a);
// Before anything is started on the effect channel or the music stream.
void resumeDevice();
// Closes the device if nothing plays and no track is loaded (on the worker, which owns the track).
void closeIfIdle(Audio& a);
// The format sounds are decoded to now (under deviceLock).
DeviceFormat currentFormat(const Audio& a);
// Starts a decoded sound on the effect channel (under deviceLock, device open); nothing for null.
void playDecoded(Mix_Chunk* chunk);
// Brings SDL's audio up and opens the mixer's device (falling back to the dummy driver); false when
// even that fails. Runs on the thread that opens audio, before the worker carries out any command.
bool openAudio(Audio& a);
// The end of audioStart's opening, on the worker: open or failed, then the sound asked for meanwhile.
void finishOpening(Audio& a, bool ok);

// ---- The music side (audio_music.cpp).
// Starts the worker that carries out the media commands and closes the idle device; with
// openFirst it opens audio itself first (openAudio, then finishOpening) and quits if that fails.
void startMusicWorker(Audio& a, bool openFirst);
// Stops and joins the worker, then stops and frees the open track.
void stopMusicWorker(Audio& a);
// Has the worker decode the sound at path and play it, if it is still the last one asked for by
// then (under deviceLock, device open).
void decodeOnWorker(Audio& a, const QString& path, const FileStamp& stamp);

} // namespace platform::audio_detail
