// The cache of decoded sound effects, and decoding with SDL2_mixer or libsndfile.
#include "platform/audio_sounds.h"

#include "platform/audio_api.h"
#include "platform/media_file.h"

#include <QFile>
#include <SDL.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {

using audio_detail::audioApi;

namespace {

// SDL counts buffer lengths in int. A file whose conversion would not fit (a sample rate of a few
// hertz asks for tens of thousands of times its own length) is unreadable, not a buffer overrun.
bool conversionFits(sf_count_t bytes, int lenMult)
{
    return bytes > 0 && lenMult > 0 && bytes * lenMult <= std::numeric_limits<int>::max();
}

// libsndfile reading a file's bytes from memory.
struct MemoryFile {
    const QByteArray* bytes = nullptr;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<MemoryFile*>(user)->bytes->size(); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = f->bytes->size();
    const sf_count_t base = whence == SEEK_CUR ? f->at : whence == SEEK_END ? size : 0;
    f->at = std::clamp<sf_count_t>(base + offset, 0, size);
    return f->at;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(f->bytes->size() - f->at, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(out, f->bytes->constData() + f->at, static_cast<std::size_t>(n));
    f->at += n;
    return n;
}

// SDL converts through 32-bit floats in a buffer several times the sound's converted length, and
// keeps all of it: the buffer is cut to the samples it holds (the cache counts those bytes only).
Uint8* shrunk(Uint8* buffer, std::size_t bytes)
{
    Uint8* const smaller = static_cast<Uint8*>(audioApi().SDL_realloc(buffer, std::max<std::size_t>(bytes, 1)));
    return smaller ? smaller : buffer; // a failed realloc leaves the buffer as it was
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

SNDFILE* openWithSndfile(MemoryFile& memory, SF_INFO& info)
{
    static SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    info = SF_INFO{};
    return audioApi().sf_open_virtual(&io, SFM_READ, &info, &memory);
}

// The bytes a sound of these properties takes in the device's format.
double convertedBytes(const SF_INFO& info, const DeviceFormat& device)
{
    const double frames = double(info.frames) * device.freq / std::max(info.samplerate, 1);
    return frames * device.channels * (SDL_AUDIO_BITSIZE(device.format) / 8);
}

// Whether libsndfile, reading the header, finds a sound too long to keep once converted (a
// plausible length at an absurd sample rate included). A file it cannot read is left to SDL2_mixer.
bool tooLongOnceConverted(const QByteArray& bytes, const DeviceFormat& device)
{
    MemoryFile memory{&bytes};
    SF_INFO info;
    SNDFILE* file = openWithSndfile(memory, info);
    if (!file)
        return false;
    audioApi().sf_close(file);
    return convertedBytes(info, device) > SoundCache::kMaxDecodedBytes;
}

// Decodes what SDL2_mixer cannot read (Sun .au) with libsndfile and converts it to the device format.
// On success chunk is a quick-loaded chunk over buffer, which the caller frees after it.
bool loadWithSndfile(const QByteArray& bytes, const DeviceFormat& device, Mix_Chunk*& chunk, Uint8*& buffer)
{
    const audio_detail::AudioApi& api = audioApi();
    MemoryFile memory{&bytes};
    SF_INFO info;
    SNDFILE* file = openWithSndfile(memory, info);
    if (!file)
        return false;
    bool ok = false;
    if (info.frames > 0 && info.channels > 0 && info.channels <= 8 && info.samplerate > 0
        && convertedBytes(info, device) <= SoundCache::kMaxDecodedBytes) {
        // A header may claim more frames than the file holds: no more than its bytes can carry.
        const sf_count_t frames = std::min<sf_count_t>(info.frames, bytes.size());
        std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * info.channels);
        const sf_count_t got = api.sf_readf_short(file, samples.data(), frames);
        const sf_count_t byteCount = got * info.channels * static_cast<sf_count_t>(sizeof(std::int16_t));
        SDL_AudioCVT cvt;
        if (got > 0
            && api.SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(info.channels), info.samplerate,
                                     device.format, static_cast<Uint8>(device.channels), device.freq) >= 0
            && conversionFits(byteCount, cvt.len_mult)) {
            cvt.len = static_cast<int>(byteCount);
            cvt.buf = static_cast<Uint8*>(api.SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
            if (cvt.buf) {
                std::memcpy(cvt.buf, samples.data(), static_cast<std::size_t>(cvt.len));
                if (api.SDL_ConvertAudio(&cvt) == 0) {
                    cvt.buf = shrunk(cvt.buf, static_cast<std::size_t>(cvt.len_cvt));
                    chunk = api.Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
                    buffer = cvt.buf;
                    ok = chunk != nullptr;
                } else {
                    api.SDL_free(cvt.buf);
                }
            }
        }
    }
    api.sf_close(file);
    return ok;
}

// SDL2_mixer's own decoding (WAV and the other formats it reads), from memory.
Mix_Chunk* loadWithMixer(const QByteArray& bytes)
{
    const audio_detail::AudioApi& api = audioApi();
    SDL_RWops* rw = api.SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!rw)
        return nullptr;
    Mix_Chunk* chunk = api.Mix_LoadWAV_RW(rw, 1);
    if (chunk && chunk->alen > SoundCache::kMaxDecodedBytes) {
        api.Mix_FreeChunk(chunk);
        return nullptr;
    }
    if (chunk && chunk->allocated)
        chunk->abuf = shrunk(chunk->abuf, chunk->alen); // the mixer frees abuf with SDL_free
    return chunk;
}

} // namespace

std::optional<FileStamp> regularFileStamp(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileStamp stamp;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

void SoundCache::release(Entry& entry)
{
    DecodedSound sound{entry.chunk, entry.buffer, entry.bytes};
    freeDecodedSound(sound);
    m_bytes -= entry.bytes;
    entry = Entry{};
}

void SoundCache::clear()
{
    for (Entry& entry : m_entries)
        release(entry);
    m_entries.clear();
}

DecodedSound decodeSoundFile(const QString& path, const DeviceFormat& device)
{
    // Read afresh through the media reader: a FIFO, a folder or a file of gigabytes put there since
    // the stamp was taken is refused at once.
    DecodedSound sound;
    const std::optional<QByteArray> bytes = readMediaFile(path, kMaxSoundFileBytes);
    if (!bytes || tooLongOnceConverted(*bytes, device))
        return sound;
    if (!path.endsWith(QLatin1String(".au"), Qt::CaseInsensitive))
        sound.chunk = loadWithMixer(*bytes);
    if (!sound.chunk && !loadWithSndfile(*bytes, device, sound.chunk, sound.buffer))
        return DecodedSound{}; // unreadable: silent, no message
    sound.bytes = sound.chunk->alen;
    return sound;
}

void freeDecodedSound(DecodedSound& sound)
{
    if (sound.chunk)
        audioApi().Mix_FreeChunk(sound.chunk);
    audioApi().SDL_free(sound.buffer); // after Mix_FreeChunk: a quick-loaded chunk points into it
    sound = DecodedSound{};
}

Mix_Chunk* SoundCache::find(const QString& path, const FileStamp& stamp)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->path != path)
            continue;
        if (it->stamp == stamp) {
            std::rotate(it, it + 1, m_entries.end()); // the most recently played goes last
            return m_entries.back().chunk;
        }
        release(*it); // rewritten since: decode it afresh
        m_entries.erase(it);
        break;
    }
    return nullptr;
}

Mix_Chunk* SoundCache::insert(const QString& path, const FileStamp& stamp, const DecodedSound& sound)
{
    if (!sound.chunk)
        return nullptr;
    find(path, stamp); // an older decoding of the same path goes
    Entry entry;
    entry.path = path;
    entry.stamp = stamp;
    entry.chunk = sound.chunk;
    entry.buffer = sound.buffer;
    entry.bytes = sound.bytes;
    m_bytes += entry.bytes;
    // The oldest go first while the cache is over its size; the new one always stays.
    while (m_bytes > kCapacityBytes && !m_entries.empty()) {
        release(m_entries.front());
        m_entries.erase(m_entries.begin());
    }
    m_entries.push_back(std::move(entry));
    return m_entries.back().chunk;
}

Mix_Chunk* SoundCache::decoded(const QString& path, const FileStamp& stamp, const DeviceFormat& device)
{
    if (Mix_Chunk* kept = find(path, stamp))
        return kept;
    return insert(path, stamp, decodeSoundFile(path, device));
}

} // namespace platform
