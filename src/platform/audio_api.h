// The SDL2, SDL2_mixer and libsndfile functions the audio layer calls, looked up in the libraries
// when audio first opens instead of linked: the program's start-up never maps them or their codecs.
#pragma once

#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>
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
    X(SDL_BuildAudioCVT) X(SDL_ConvertAudio) X(SDL_GetAudioDeviceStatus) X(SDL_GetCurrentAudioDriver) \
    X(SDL_InitSubSystem) X(SDL_PauseAudioDevice) X(SDL_QuitSubSystem) X(SDL_ResetHint)              \
    X(SDL_RWFromConstMem) X(SDL_SetHint) X(SDL_SetHintWithPriority) X(SDL_free) X(SDL_malloc) \
    X(SDL_realloc)
#define BRONTIX_AUDIO_SNDFILE_FUNCTIONS(X) X(sf_close) X(sf_open_virtual) X(sf_readf_short)

struct AudioApi {
#define BRONTIX_AUDIO_ENTRY(name) decltype(&::name) name = nullptr;
    BRONTIX_AUDIO_MIXER_FUNCTIONS(BRONTIX_AUDIO_ENTRY)
    BRONTIX_AUDIO_SDL_FUNCTIONS(BRONTIX_AUDIO_ENTRY)
    BRONTIX_AUDIO_SNDFILE_FUNCTIONS(BRONTIX_AUDIO_ENTRY)
#undef BRONTIX_AUDIO_ENTRY
};

// The libraries' file names (sonames) the table is filled from.
struct AudioLibraryNames {
    QString mixer = QStringLiteral("libSDL2_mixer-2.0.so.0");
    QString sdl = QStringLiteral("libSDL2-2.0.so.0");
    QString sndfile = QStringLiteral("libsndfile.so.1");
};

// Fills table from the libraries named (loaded for good: they are never closed). False when one
// of them or one of the functions is missing; error then says which, and table is left all null.
bool fillAudioApi(const AudioLibraryNames& names, AudioApi& table, QString& error);

// The table, filled on the first call (once, from any thread); null when a library or a function
// is missing, after one warning on stderr: the audio layer then stays closed and the game silent.
const AudioApi* loadAudioApi();
// The table once loadAudioApi() has returned it: every call made while audio is open.
const AudioApi& audioApi();

// Tests: the libraries to load from now on; the table is filled again at the next loadAudioApi().
// Only while audio is shut down (no thread calls through the table).
void setAudioLibraryNames(const AudioLibraryNames& names);

} // namespace platform::audio_detail
