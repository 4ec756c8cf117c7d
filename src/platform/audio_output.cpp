// Our own effect channel: a thread that copies the sound playing into buffers and writes them to
// ALSA (blocking, one buffer at a time), or paces them by the clock when there is no device.
#include "platform/audio_output.h"

#include "platform/audio_api.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace platform::audio_detail {

namespace {

// Two buffers of latency, as SDL gives its ALSA device.
constexpr unsigned kLatencyUs = 2 * EffectOutput::kBufferFrames * 1000000 / EffectOutput::kFrequency;
// After a sound, silence is written for this long so that the device plays the sound's end out
// before the thread goes to sleep and lets the device run dry.
constexpr std::size_t kTailFrames = 4 * EffectOutput::kBufferFrames;
constexpr auto kBufferTime = std::chrono::microseconds(EffectOutput::kBufferFrames * 1000000 / EffectOutput::kFrequency);

// ALSA prints its configuration errors straight to stderr while it looks for a device: a machine
// with no sound card would get a screenful of them.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

EffectOutput::EffectOutput(std::function<void(const std::int16_t*, int)> mixed, std::function<void()> finished)
    : m_mixed(std::move(mixed)), m_finished(std::move(finished))
{
}

EffectOutput::~EffectOutput() { close(); }

bool EffectOutput::open(bool noDevice)
{
    if (isOpen())
        return true;
    if (!noDevice) {
        if (!loadAudioApi(AudioLibrary::Alsa))
            return false;
        const AudioApi& api = audioApi();
        api.snd_lib_error_set_handler(silentAlsaError);
        // Not blocking while it opens (a device busy elsewhere fails at once), blocking to write.
        snd_pcm_t* pcm = nullptr;
        int rc = api.snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
        if (rc >= 0)
            rc = api.snd_pcm_nonblock(pcm, 0);
        if (rc >= 0) // resampled by ALSA's plug layer where the hardware runs at another rate
            rc = api.snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, kChannels,
                                        kFrequency, 1, kLatencyUs);
        api.snd_lib_error_set_handler(nullptr);
        if (rc < 0) {
            if (pcm)
                api.snd_pcm_close(pcm);
            return false;
        }
        m_pcm = pcm;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = false;
        m_sound = nullptr;
    }
    m_thread = std::thread(&EffectOutput::run, this);
    return true;
}

void EffectOutput::stopThread()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void EffectOutput::close()
{
    stopThread();
    halt();
    if (m_pcm) {
        audioApi().snd_pcm_drop(m_pcm);
        audioApi().snd_pcm_close(m_pcm);
        m_pcm = nullptr;
    }
}

EffectOutput::Rest EffectOutput::closeAndTakeRest()
{
    stopThread();
    Rest rest;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_sound) {
            snd_pcm_sframes_t queued = 0;
            if (!m_pcm || audioApi().snd_pcm_delay(m_pcm, &queued) < 0 || queued < 0)
                queued = 0;
            rest.sound = m_sound;
            rest.frames = m_frames;
            rest.from = m_next - std::min<std::size_t>(m_next, static_cast<std::size_t>(queued));
        }
    }
    close();
    return rest;
}

void EffectOutput::play(const std::int16_t* samples, std::size_t frames)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_sound = frames > 0 ? samples : nullptr;
        m_frames = frames;
        m_next = 0;
    }
    m_wake.notify_all();
}

void EffectOutput::halt()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_sound = nullptr; // the thread copies under the lock: it reads the samples no more
}

bool EffectOutput::playing() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_sound != nullptr;
}

// Writes one buffer, blocking while the device is full; false when the device is gone for good.
bool EffectOutput::write(const std::int16_t* buffer)
{
    const AudioApi& api = audioApi();
    std::size_t done = 0;
    while (done < kBufferFrames) {
        snd_pcm_sframes_t n = api.snd_pcm_writei(m_pcm, buffer + done * kChannels, kBufferFrames - done);
        if (n < 0) {
            // Run dry while idle (or suspended): prepared again, and the buffer written anew.
            if (api.snd_pcm_recover(m_pcm, static_cast<int>(n), 1) < 0)
                return false;
            continue;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void EffectOutput::run()
{
    std::vector<std::int16_t> buffer(kBufferFrames * kChannels);
    bool device = m_pcm != nullptr;
    auto due = std::chrono::steady_clock::now();
    std::size_t silence = kTailFrames; // nothing to play out yet
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        // Asleep while nothing plays: no wake-ups at all.
        m_wake.wait(guard, [this, silence] { return m_stopping || m_sound || silence < kTailFrames; });
        if (m_stopping)
            break;
        std::size_t frames = 0;
        bool ended = false;
        if (m_sound) {
            frames = std::min(kBufferFrames, m_frames - m_next);
            std::memcpy(buffer.data(), m_sound + m_next * kChannels, frames * kChannels * sizeof(std::int16_t));
            m_next += frames;
            ended = m_next >= m_frames;
            if (ended)
                m_sound = nullptr;
            silence = 0;
        } else {
            silence += kBufferFrames;
        }
        std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(frames * kChannels), buffer.end(), std::int16_t{0});
        guard.unlock();
        m_mixed(buffer.data(), static_cast<int>(buffer.size()));
        if (ended)
            m_finished();
        if (device)
            device = write(buffer.data()); // a device that fails for good leaves the clock to pace
        guard.lock();
        if (!device) {
            // No device: one buffer's time per buffer, as a device would take it.
            due = std::max(due, std::chrono::steady_clock::now()) + kBufferTime;
            m_wake.wait_until(guard, due, [this] { return m_stopping; });
        }
    }
}

} // namespace platform::audio_detail
