// Fills the audio layer's table of libsndfile, ALSA, SDL2 and SDL2_mixer functions with dlopen and
// dlsym, each library once, when the audio layer first needs it.
#include "platform/audio_api.h"

#include <QFile>
#include <QtGlobal>
#include <dlfcn.h>

#include <array>
#include <mutex>

namespace platform::audio_detail {

namespace {

constexpr std::size_t kLibraries = 4;

struct Loader {
    std::mutex lock; // held while a library loads: its entries are written then, and only then
    AudioLibraryNames names;
    std::array<bool, kLibraries> tried{};
    std::array<bool, kLibraries> loaded{};
    std::array<QString, kLibraries> errors;
    AudioApi table;
};

Loader& loader()
{
    static Loader l;
    return l;
}

std::size_t indexOf(AudioLibrary library) { return static_cast<std::size_t>(library); }

// RTLD_NOW: a library whose own dependencies lack a symbol fails here, not in the middle of a call.
// The handle is never closed: the mixer's threads and callbacks run until the process ends.
void* openLibrary(const QString& name, QString& error)
{
    void* library = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        error = QString::fromLocal8Bit(dlerror());
    return library;
}

template <typename Function>
bool resolve(void* library, const QString& libraryName, const char* name, Function& entry, QString& error)
{
    void* address = dlsym(library, name);
    if (!address) {
        error = QStringLiteral("%1 has no %2").arg(libraryName, QLatin1String(name));
        return false;
    }
    entry = reinterpret_cast<Function>(address);
    return true;
}

// SDL2 (2.26) picks its sample converters on its first conversion and marks them picked with no
// lock: a second thread converting at that moment can find the mark set and a converter still
// null, and its sound fails ("No conversion from source format to float available") and stays
// silent. Our sounds need no SDL conversion until the mixer takes over, and from then on both the
// user-interface thread and the music worker convert (the mixer's own decoding included), so the
// first two conversions of the game could meet there. One conversion that has nothing to do is
// made here, while the table's lock keeps every other thread away from SDL: it picks them and
// allocates nothing.
void pickSdlConverters(const AudioApi& table)
{
    SDL_AudioCVT cvt;
    table.SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_S16SYS, 1, 22050);
}

} // namespace

bool fillAudioApi(AudioLibrary library, const AudioLibraryNames& names, AudioApi& table, QString& error)
{
    // Resolved into a copy and written into the table one entry of this library at a time: other
    // threads may be calling through the other libraries' entries meanwhile.
    AudioApi found;
    bool ok = false;
#define BRONTIX_RESOLVE(name) ok = ok && resolve(handle, libraryName, #name, found.name, error);
#define BRONTIX_STORE(name) table.name = ok ? found.name : nullptr; // half a library is no library
#define BRONTIX_LIBRARY(kind, nameField, FUNCTIONS)                                                 \
    case AudioLibrary::kind: {                                                                      \
        const QString& libraryName = names.nameField;                                               \
        void* const handle = openLibrary(libraryName, error);                                       \
        ok = handle != nullptr;                                                                     \
        FUNCTIONS(BRONTIX_RESOLVE)                                                                  \
        FUNCTIONS(BRONTIX_STORE)                                                                    \
        break;                                                                                      \
    }
    switch (library) {
        BRONTIX_LIBRARY(Sndfile, sndfile, BRONTIX_AUDIO_SNDFILE_FUNCTIONS)
        BRONTIX_LIBRARY(Alsa, alsa, BRONTIX_AUDIO_ALSA_FUNCTIONS)
        BRONTIX_LIBRARY(Sdl, sdl, BRONTIX_AUDIO_SDL_FUNCTIONS)
        BRONTIX_LIBRARY(Mixer, mixer, BRONTIX_AUDIO_MIXER_FUNCTIONS)
    }
#undef BRONTIX_LIBRARY
#undef BRONTIX_STORE
#undef BRONTIX_RESOLVE
    return ok;
}

const AudioApi* loadAudioApi(AudioLibrary library, QString* error)
{
    Loader& l = loader();
    const std::size_t i = indexOf(library);
    std::lock_guard<std::mutex> guard(l.lock);
    if (!l.tried[i]) {
        l.tried[i] = true;
        l.loaded[i] = fillAudioApi(library, l.names, l.table, l.errors[i]);
        if (l.loaded[i] && library == AudioLibrary::Sdl)
            pickSdlConverters(l.table); // before any thread gets the table to convert with
        // Once per library. Without ALSA the mixer's device is tried instead: nothing to say yet.
        if (!l.loaded[i] && library == AudioLibrary::Sndfile)
            qWarning("Brontix 2 plays the sounds only libsndfile reads silent: %s", qPrintable(l.errors[i]));
        else if (!l.loaded[i] && library != AudioLibrary::Alsa)
            qWarning("Brontix 2 plays without music: %s", qPrintable(l.errors[i]));
    }
    if (!l.loaded[i] && error)
        *error = l.errors[i];
    return l.loaded[i] ? &l.table : nullptr;
}

const AudioApi& audioApi() { return loader().table; }

void setAudioLibraryNames(const AudioLibraryNames& names)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> guard(l.lock);
    l.names = names;
    l.tried = {};
    l.loaded = {};
    l.errors = {};
    l.table = AudioApi{};
}

} // namespace platform::audio_detail
