// Closing audio within a time limit, at the end of the program or at an exit from anywhere else:
// a worker blocked in a device that never finishes opening must not keep the process alive.
#include "platform/audio.h"

#include "platform/audio_state.h"
#include "platform/system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>

namespace platform {

using namespace audio_detail;

namespace {

// An exit from elsewhere whose audio cannot be closed in time ends with this status: the one Qt
// gives when the display connection breaks, the usual way here.
constexpr int kExitStatusStuckAtExit = 1;

// Everything audioShutdown closes, on the closing thread: the worker (after an opening still under
// way), then the mixer and SDL's audio.
void closeEverything(Audio& a)
{
    stopMusicWorker(a);
    if (!a.open)
        return; // the opening failed: nothing was brought up
    if (a.backend == Backend::Own) {
        a.output.close();
        a.sounds.clear();
    } else {
        haltMixerEffect(a);
        a.sounds.clear();
        audioApi().Mix_ChannelFinished(nullptr);
        audioApi().Mix_HookMusicFinished(nullptr);
        a.device = 0;
        audioApi().Mix_SetPostMix(nullptr, nullptr);
        if (a.deviceOpen)
            audioApi().Mix_CloseAudio();
    }
    a.deviceOpen = false;
    if (a.sdlAudioUp) {
        audioApi().Mix_Quit();
        audioApi().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        a.sdlAudioUp = false;
    }
    a.backend = Backend::Own; // the next opening starts with our own output again
    a.open = false;
    a.silent = true;
}

// Waits up to limit for the closing thread; true (and joined) once it has finished.
bool awaitCloser(Audio& a, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> guard(a.closerLock);
    if (!a.closerDone.wait_for(guard, limit, [&a] { return a.closed; }))
        return false;
    guard.unlock();
    a.closer.join();
    return true;
}

} // namespace

bool audioShutdown(std::chrono::milliseconds limit)
{
    Audio& a = audio();
    if (a.closer.joinable() && !awaitCloser(a, limit))
        return false; // an earlier shutdown is still stuck
    if (!a.open && !a.worker.joinable()) {
        std::lock_guard<std::mutex> guard(a.deviceLock);
        a.opening = false; // deferred and never started: what was kept stays silent
        a.pendingSound.clear();
        std::lock_guard<std::mutex> queueGuard(a.lock);
        a.queue.clear();
        return true;
    }
    // On a thread of its own: the worker may be blocked in a device that never finishes opening or
    // a sound server that never answers, and the program must end anyway.
    a.closed = false;
    a.closer = std::thread([&a] {
        closeEverything(a);
        std::lock_guard<std::mutex> guard(a.closerLock);
        a.closed = true;
        a.closerDone.notify_all();
    });
    return awaitCloser(a, limit);
}

} // namespace platform

namespace platform::audio_detail {

void shutdownAtExit()
{
    if (audioShutdown())
        return;
    // Still blocked: end here, before exit destroys what the blocked threads use.
    endProcessNow(kExitStatusStuckAtExit);
}

} // namespace platform::audio_detail

