// Our own effect channel, used until the first track needs SDL2_mixer: one sound at a time in the
// device's format (22050 Hz 16-bit stereo), mixed into buffers by a thread of its own and written to
// ALSA's default device, or, with no device, paced by the clock and dropped as SDL's dummy driver
// does. The buffers hold the sound's very samples and silence after it, as the mixer's would.
#pragma once

#include "platform/audio_convert.h"

#include <alsa/asoundlib.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::audio_detail {

class EffectOutput {
public:
    static constexpr int kFrequency = 22050; // in Hz
    static constexpr int kChannels = 2;
    static constexpr std::size_t kBufferFrames = 1024; // frames per mixed buffer (46 ms)

    // mixed gets every buffer (interleaved samples, their count) and finished is told when a sound
    // has been mixed to its end, both on the output's thread and without its lock held.
    EffectOutput(std::function<void(const std::int16_t*, int)> mixed, std::function<void()> finished);
    ~EffectOutput();

    // Opens ALSA's default device in our format (false when it cannot: no device, or no ALSA), or
    // none at all with noDevice. Starts the output's thread, which sleeps while nothing plays.
    bool open(bool noDevice);
    // Stops the thread (after the buffer it is writing) and closes the device; nothing plays after.
    void close();
    bool isOpen() const { return m_thread.joinable(); }
    static DeviceFormat format() { return {kFrequency, AUDIO_S16SYS, kChannels}; }

    // Starts frames of interleaved samples from the next buffer on; the sound playing stops. The
    // samples must stay until halt(), close() or the next play().
    void play(const std::int16_t* samples, std::size_t frames);
    // After it returns the samples of the sound that played are no longer read.
    void halt();
    // A sound still has frames to be mixed.
    bool playing() const;

    // What of the sound playing has not been heard yet (the frames still queued in the device
    // included), for another output to go on with it; closes this one first.
    struct Rest {
        const std::int16_t* sound = nullptr; // the sound's first sample, null when nothing played
        std::size_t from = 0;                // the first frame not heard
        std::size_t frames = 0;              // the sound's length
    };
    Rest closeAndTakeRest();

private:
    void run();
    bool write(const std::int16_t* buffer);
    void stopThread();

    std::function<void(const std::int16_t*, int)> m_mixed;
    std::function<void()> m_finished;
    snd_pcm_t* m_pcm = nullptr; // null: no device
    std::thread m_thread;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopping = false;
    const std::int16_t* m_sound = nullptr; // the sound playing, or null
    std::size_t m_frames = 0;
    std::size_t m_next = 0; // its next frame to mix
};

} // namespace platform::audio_detail
