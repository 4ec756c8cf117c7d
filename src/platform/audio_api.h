// The libsndfile, ALSA, SDL2 and SDL2_mixer functions the audio layer calls, looked up in the
// libraries when they are first needed instead of linked: the program's start-up never maps them,
// and a game that plays no music never maps SDL2_mixer, its synthesizer or its decoders.
#pragma once

#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <sndfile.h>

namespace platform::audio_detail {

// Every function the audio layer calls, by the library it comes from. A call site names the entry
// as the function itself: audioApi().Mix_OpenAudio(...).
#define BRONTIX_AUDIO_MIXER_FUNCTIONS(X)                                                            \
    X(Mix_ChannelFinished) X(Mix_CloseAudio) X(Mix_FreeChunk) X(Mix_FreeMusic) X(Mix_HaltChannel)   \
    X(Mix_HaltMusic) X(Mix_HookMusicFinished) X(Mix_Init) X(Mix_LoadMUS_RW) X(Mix_LoadWAV_RW)       \
    X(Mix_OpenAudio) X(Mix_PlayChannel) X(Mix_PlayMusic) X(Mix_Playing) X(Mix_PlayingMusic)         \
    X(Mix_QuerySpec) X(Mix_QuickLoad_RAW) X(Mix_Quit) X(Mix_SetPostMix) X(Mix_SetSoundFonts)
#define BRONTIX_AUDIO_SDL_FUNCTIONS(X)                                                              \
    X(SDL_BuildAudioCVT) X(SDL_ConvertAudio) X(SDL_FreeWAV) X(SDL_GetAudioDeviceStatus)             \
    X(SDL_GetCurrentAudioDriver) X(SDL_InitSubSystem) X(SDL_LoadWAV_RW) X(SDL_PauseAudioDevice)     \
    X(SDL_QuitSubSystem) X(SDL_ResetHint) X(SDL_RWFromConstMem) X(SDL_SetHint)                      \
    X(SDL_SetHintWithPriority) X(SDL_realloc)
#define BRONTIX_AUDIO_SNDFILE_FUNCTIONS(X) X(sf_close) X(sf_open_virtual) X(sf_readf_short)
#define BRONTIX_AUDIO_ALSA_FUNCTIONS(X)                                                             \
    X(snd_lib_error_set_handler) X(snd_pcm_close) X(snd_pcm_delay) X(snd_pcm_drop) X(snd_pcm_nonblock) \
    X(snd_pcm_open)  \
    X(snd_pcm_recover) X(snd_pcm_set_params) X(snd_pcm_writei)

struct AudioApi {
#define BRONTIX_AUDIO_ENTRY(name) decltype(&::name) name = nullptr;
    BRONTIX_AUDIO_MIXER_FUNCTIONS(BRONTIX_AUDIO_ENTRY)
    BRONTIX_AUDIO_SDL_FUNCTIONS(BRONTIX_AUDIO_ENTRY)
    BRONTIX_AUDIO_SNDFILE_FUNCTIONS(BRONTIX_AUDIO_ENTRY)
    BRONTIX_AUDIO_ALSA_FUNCTIONS(BRONTIX_AUDIO_ENTRY)
#undef BRONTIX_AUDIO_ENTRY
};

// The libraries, each loaded on its own: libsndfile when audio opens, ALSA for our own effect
// output, SDL2 for the conversions and files only it reads, SDL2_mixer with the first track.
enum class AudioLibrary { Sndfile, Alsa, Sdl, Mixer };

// The libraries' file names (sonames) the table is filled from.
struct AudioLibraryNames {
    QString mixer = QStringLiteral("libSDL2_mixer-2.0.so.0");
    QString sdl = QStringLiteral("libSDL2-2.0.so.0");
    QString sndfile = QStringLiteral("libsndfile.so.1");
    QString alsa = QStringLiteral("libasound.so.2");
};

// Fills the entries of one library in table from the library named (loaded for good: it is never
// closed). False when it or one of its functions is missing; error then says which, and that
// library's entries are left null. The other libraries' entries are not touched.
bool fillAudioApi(AudioLibrary library, const AudioLibraryNames& names, AudioApi& table, QString& error);

// The table with the library's entries filled, on the first call for that library (once, from any
// thread); null when the library or a function is missing, and error (if given) then says why.
// SDL2's first conversion is made there, before any thread can convert (SDL2 does not pick its
// converters safely under two threads): SDL2_mixer, which converts with it, is loaded after it.
const AudioApi* loadAudioApi(AudioLibrary library, QString* error = nullptr);
// The table: the entries of every library that loadAudioApi() has returned it for.
const AudioApi& audioApi();

// Tests: the libraries to load from now on; the table is filled again at the next loadAudioApi().
// Only while audio is shut down (no thread calls through the table).
void setAudioLibraryNames(const AudioLibraryNames& names);

} // namespace platform::audio_detail
