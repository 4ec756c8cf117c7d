// SDL2_mixer's device: opened with the first track (or from the start where our own output cannot
// open ALSA), paused while nothing plays, closed by the music worker when idle. It takes over the
// sound our output was playing, from the frame not heard yet.
#include "platform/audio_state.h"

#include <QFileInfo>
#include <QtGlobal>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace platform::audio_detail {

namespace {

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
    ownMixed(reinterpret_cast<const std::int16_t*>(stream), len / static_cast<int>(sizeof(std::int16_t)));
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

// Plays on from where our output was, if the mixer's device takes our output's format (the
// samples are then the same bytes); else the sound stops here.
void carryOver(Audio& a, DecodedSound held, const EffectOutput::Rest& rest)
{
    const DeviceFormat own = EffectOutput::format();
    const bool sameFormat = a.deviceFreq == own.freq && a.deviceFormat == own.format && a.deviceChannels == own.channels;
    if (!held.buffer || !sameFormat || rest.from >= rest.frames) {
        freeDecodedSound(held);
        return;
    }
    constexpr std::size_t kFrameBytes = EffectOutput::kChannels * sizeof(std::int16_t);
    held.chunk = audioApi().Mix_QuickLoad_RAW(held.buffer + rest.from * kFrameBytes,
                                              static_cast<Uint32>((rest.frames - rest.from) * kFrameBytes));
    a.carried = held;
    if (held.chunk) {
        resumeDevice();
        audioApi().Mix_PlayChannel(kEffectChannel, held.chunk, 0);
    }
}

} // namespace

bool openMixerAudio(Audio& a, bool withoutDevice)
{
    if (!loadAudioApi(AudioLibrary::Sdl) || !loadAudioApi(AudioLibrary::Mixer))
        return false;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool askedDummy = withoutDevice || (driver && std::strcmp(driver, "dummy") == 0);
    if (withoutDevice) // a hint, not setenv: this may run while the user-interface thread reads it
        audioApi().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        audioApi().SDL_ResetHint(SDL_HINT_AUDIODRIVER); // the environment chooses, as at the first start
    setAlsaErrorHandler(silentAlsaError);
    bool ok = openDevice();
    setAlsaErrorHandler(nullptr);
    if (!ok && !askedDummy) {
        // No sound device: run silent on SDL's dummy driver, which mixes and discards.
        audioApi().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = openDevice();
        if (ok)
            qWarning("Brontix 2 plays without sound: no sound device found");
    }
    if (!ok)
        return false;
    a.backend = Backend::Mixer;
    a.sdlAudioUp = true;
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
    a.midiLoaded = false;
    return true;
}

bool switchToMixer(Audio& a)
{
    if (a.backend == Backend::Mixer)
        return true;
    if (!loadAudioApi(AudioLibrary::Sdl) || !loadAudioApi(AudioLibrary::Mixer))
        return false; // music stays silent; our output plays the effects on
    const EffectOutput::Rest rest = a.output.closeAndTakeRest();
    const DecodedSound held = a.sounds.take(reinterpret_cast<const Uint8*>(rest.sound));
    a.sounds.clear(); // the mixer decodes its own way from now on
    a.deviceOpen = false;
    if (!openMixerAudio(a, a.ownWithoutDevice)) {
        DecodedSound lost = held;
        freeDecodedSound(lost);
        a.deviceOpen = a.output.open(a.ownWithoutDevice);
        return false;
    }
    carryOver(a, held, rest);
    return true;
}

void openMixerAgain(Audio& a)
{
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

void haltMixerEffect(Audio& a)
{
    if (a.deviceOpen)
        audioApi().Mix_HaltChannel(kEffectChannel);
    freeDecodedSound(a.carried); // halted: nothing reads it now
}

void closeMixerDevice(Audio& a)
{
    freeDecodedSound(a.carried);
    a.device = 0;
    audioApi().Mix_CloseAudio();
    a.deviceOpen = false;
}

} // namespace platform::audio_detail
