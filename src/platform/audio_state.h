// The audio layer's shared state, private to audio.cpp (the effect channel), audio_mixer.cpp
// (SDL2_mixer's device) and audio_music.cpp (the music worker and the media commands).
#pragma once

#include "platform/audio.h"
#include "platform/audio_api.h"
#include "platform/audio_output.h"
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

// What plays the effects: our own output until the first track, SDL2_mixer from then on (the
// music needs it, and its device is the one device open).
enum class Backend { Own, Mixer };

// Our output's callbacks (audio.cpp): every mixed buffer, and a sound mixed to its end.
void ownMixed(const std::int16_t* samples, int count);
void ownFinished();

struct Audio {
    std::atomic<bool> open{false};    // audio is up and the worker runs (the device may be idle-closed)
    std::atomic<bool> opening{false}; // the worker is opening it (audioStart); requests wait for it
    QString pendingSound;             // asked for while opening: starts once open (under deviceLock)
    bool silent = true;  // no device (our output's or SDL's dummy driver), or nothing
    std::atomic<Backend> backend{Backend::Own}; // changed on the worker, under deviceLock
    bool ownWithoutDevice = false;              // our output runs with no device (the dummy driver asked for)
    EffectOutput output{ownMixed, ownFinished};
    bool sdlAudioUp = false;                    // SDL's audio and the mixer were brought up: closed at the end
    DecodedSound carried; // what was left of the sound playing when the mixer took over (under deviceLock)
    int deviceFreq = kMixFrequency;
    Uint16 deviceFormat = AUDIO_S16SYS;
    int deviceChannels = kMixChannels;

    // The device (our output's or the mixer's): open and close against its use by the two threads.
    // Only the worker closes it (after a delay of silence); a sound or a track opens it again.
    // Opening it again takes a few milliseconds on a real device: the delay keeps that out of steady
    // play.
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

// ---- The effect channel and the device (audio.cpp).
// Opens the device again after an idle close (under deviceLock); does nothing when open.
void openDeviceAgain(Audio& a);
// Before anything is started on the effect channel or the music stream.
void resumeDevice();
// Closes the device if nothing plays and no track is loaded (on the worker, which owns the track).
void closeIfIdle(Audio& a);
// The format sounds are decoded to now (under deviceLock).
DeviceFormat currentFormat(const Audio& a);
// Starts a decoded sound on the effect channel (under deviceLock, device open); nothing for null.
void playDecoded(Audio& a, const DecodedSound* sound);
// Opens audio: our output on ALSA (or with no device when the dummy driver is asked for), else
// SDL2_mixer's device; false when even that fails. Runs on the thread that opens audio, before the
// worker carries out any command.
bool openAudio(Audio& a);
// The end of audioStart's opening, on the worker: open or failed, then the sound asked for meanwhile.
void finishOpening(Audio& a, bool ok);
// Tells the worker that nothing plays now, so that it closes the device if it stays so.
void noteIdle();

// ---- SDL2_mixer's device (audio_mixer.cpp).
// Brings SDL's audio up and opens the mixer's device (on the dummy driver with withoutDevice, else
// on what the environment asks for, falling back to the dummy driver); false when even that fails.
bool openMixerAudio(Audio& a, bool withoutDevice);
// From our output to the mixer (under deviceLock, on the worker): closes our output, opens the
// mixer's device and goes on with the sound playing where it was. True when the mixer plays now;
// false (our output open again) when SDL2 or SDL2_mixer is missing or cannot open.
bool switchToMixer(Audio& a);
// Opens the mixer's device again after an idle close (under deviceLock).
void openMixerAgain(Audio& a);
// Halts the mixer's effect channel and frees what was carried over to it (under deviceLock).
void haltMixerEffect(Audio& a);
// Closes the mixer's device (under deviceLock; nothing plays).
void closeMixerDevice(Audio& a);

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
