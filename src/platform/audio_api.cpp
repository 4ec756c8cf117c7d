// Fills the audio layer's table of SDL2, SDL2_mixer and libsndfile functions with dlopen and dlsym,
// once, when audio first opens (on the music worker after the title's first frame).
#include "platform/audio_api.h"

#include <QFile>
#include <QtGlobal>
#include <dlfcn.h>

#include <mutex>
#include <optional>

namespace platform::audio_detail {

namespace {

struct Loader {
    AudioLibraryNames names;
    std::optional<std::once_flag> once{std::in_place}; // emplaced afresh by setAudioLibraryNames
    AudioApi table;
    bool loaded = false;
};

Loader& loader()
{
    static Loader l;
    return l;
}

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

} // namespace

bool fillAudioApi(const AudioLibraryNames& names, AudioApi& table, QString& error)
{
    table = AudioApi{};
    void* const mixer = openLibrary(names.mixer, error);
    void* const sdl = mixer ? openLibrary(names.sdl, error) : nullptr;
    void* const sndfile = sdl ? openLibrary(names.sndfile, error) : nullptr;
    bool ok = sndfile != nullptr;
#define BRONTIX_RESOLVE(library, name) ok = ok && resolve(library, names.library, #name, table.name, error);
#define BRONTIX_RESOLVE_MIXER(name) BRONTIX_RESOLVE(mixer, name)
#define BRONTIX_RESOLVE_SDL(name) BRONTIX_RESOLVE(sdl, name)
#define BRONTIX_RESOLVE_SNDFILE(name) BRONTIX_RESOLVE(sndfile, name)
    BRONTIX_AUDIO_MIXER_FUNCTIONS(BRONTIX_RESOLVE_MIXER)
    BRONTIX_AUDIO_SDL_FUNCTIONS(BRONTIX_RESOLVE_SDL)
    BRONTIX_AUDIO_SNDFILE_FUNCTIONS(BRONTIX_RESOLVE_SNDFILE)
#undef BRONTIX_RESOLVE_SNDFILE
#undef BRONTIX_RESOLVE_SDL
#undef BRONTIX_RESOLVE_MIXER
#undef BRONTIX_RESOLVE
    if (!ok)
        table = AudioApi{}; // half a table is no table: nothing may call through it
    return ok;
}

const AudioApi* loadAudioApi()
{
    Loader& l = loader();
    std::call_once(*l.once, [&l] {
        QString error;
        l.loaded = fillAudioApi(l.names, l.table, error);
        if (!l.loaded)
            qWarning("Brontix 2 plays without sound: %s", qPrintable(error));
    });
    return l.loaded ? &l.table : nullptr;
}

const AudioApi& audioApi() { return loader().table; }

void setAudioLibraryNames(const AudioLibraryNames& names)
{
    Loader& l = loader();
    l.names = names;
    l.once.emplace();
    l.loaded = false;
    l.table = AudioApi{};
}

} // namespace platform::audio_detail
