// Sound effects and music over SDL2_mixer, and a log of what the game asked of them.
// With no sound device everything runs silent on SDL's dummy driver and the game behaves the same.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

namespace platform {

// Opens the audio device, falling back to SDL's dummy driver when there is none (or when
// SDL_AUDIODRIVER=dummy is set). Selects the General MIDI soundfont for music. Never fails hard:
// returns false only if even the dummy driver cannot be opened (or the sound libraries, loaded here
// and not at start-up, are missing), and then every call is silent.
bool audioInit();
// The same on the music worker, returning at once, so that a program's first frame need not wait
// for the sound system. Until the device is open the requests wait: the last sound asked for starts
// (from its beginning) as soon as it is, and media commands are carried out in order after it. If
// no audio can be opened they stay silent. audioInit() meanwhile waits for the outcome.
void audioStart();
// Makes sounds and media commands wait for audioStart() from now on, as they wait for its opening
// (a program's first window may ask for its sound before the device is opened after it).
void audioDefer();
// Stops the music worker (after an opening still under way) and closes audio, on a thread of its
// own, waiting at most limit for it. True when everything is closed; false when the worker or the
// device is still blocked (a track that never finishes loading, a device or sound server that never
// answers): the closing then goes on in the background, and the program should end without
// running its static destructors (endProcessNow). A later call waits for that closing again.
// Once the first call to the audio layer has been made, an exit from anywhere else closes audio
// the same way first, and ends the process at once if it stays blocked.
constexpr std::chrono::milliseconds kAudioShutdownLimit{750};
bool audioShutdown(std::chrono::milliseconds limit = kAudioShutdownLimit);
// Tests: called on the worker just before audioStart's opening (so a test can hold it there).
void setAudioOpeningHook(std::function<void()> hook);
// True when no real device is in use (dummy driver or no audio at all).
bool audioIsSilent();

// Plays a sound file (WAV, or Sun .au through libsndfile) on the one effect channel and returns at
// once. A new sound stops the one still playing. A missing or unreadable file plays nothing.
void playSound(const QString& path);

// The textual media command interface: "play " + path starts the file as music (opening it
// itself; any track still playing is closed first), "close " + path stops and releases it if it is
// the open one. Everything after the verb is the path, blanks included. Anything else is an error.
// Returns at once (tracks load off the user-interface thread) with 0, or a non-zero error code
// for a malformed command; a missing or unplayable file fails later, silently.
int mediaCommand(const QString& command);
// The parse behind mediaCommand: false for anything but "play " or "close " (verb in any letter
// case) followed by a non-empty path; play tells which verb.
bool parseMediaCommand(const QString& command, bool& play, QString& path);

// What the game asked of the audio layer, oldest first (bounded: the oldest requests drop out).
struct AudioRequest {
    enum class Kind { Sound, Command };
    Kind kind;
    QString text; // the sound's path, or the whole command
};
const std::deque<AudioRequest>& audioLog();
void clearAudioLog();

// The effect channel is playing a sound (tests).
bool soundPlaying();

// The device closes after two seconds with no sound playing and no track loaded, and opens again for
// the next sound or track. Tests: closeAudioWhenIdle() has the music worker close it now if so
// (queued like a media command: waitMusicIdle() waits for it); audioDeviceOpen() tells.
void closeAudioWhenIdle();
bool audioDeviceOpen();

// Music state for tests and benchmarks.
void waitMusicIdle();           // blocks until queued music commands have been carried out
bool musicPlaying();            // a track is loaded and playing
QString musicPath();            // the open track's path, empty when none
// Called on the mixer thread with every mixed buffer (interleaved 16-bit stereo samples).
void setPostMixObserver(std::function<void(const std::int16_t* samples, int count)> observer);

} // namespace platform
