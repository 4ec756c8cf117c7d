// The cache of decoded sound effects, and decoding with SDL2_mixer or libsndfile.
#include "platform/audio_sounds.h"

#include "platform/audio_api.h"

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

// Decodes what SDL2_mixer cannot read (Sun .au) with libsndfile and converts it to the device format.
// On success chunk is a quick-loaded chunk over buffer, which the caller frees after it.
bool loadWithSndfile(const QString& path, const DeviceFormat& device, Mix_Chunk*& chunk, Uint8*& buffer)
{
    const audio_detail::AudioApi& api = audioApi();
    SF_INFO info{};
    SNDFILE* file = api.sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return false;
    bool ok = false;
    if (info.frames > 0 && info.channels > 0 && info.channels <= 8 && info.samplerate > 0) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * info.channels);
        const sf_count_t frames = api.sf_readf_short(file, samples.data(), info.frames);
        const sf_count_t bytes = frames * info.channels * static_cast<sf_count_t>(sizeof(std::int16_t));
        SDL_AudioCVT cvt;
        if (frames > 0
            && api.SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(info.channels), info.samplerate,
                                     device.format, static_cast<Uint8>(device.channels), device.freq) >= 0
            && conversionFits(bytes, cvt.len_mult)) {
            cvt.len = static_cast<int>(bytes);
            cvt.buf = static_cast<Uint8*>(api.SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
            if (cvt.buf) {
                std::memcpy(cvt.buf, samples.data(), static_cast<std::size_t>(cvt.len));
                if (api.SDL_ConvertAudio(&cvt) == 0) {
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
    if (entry.chunk)
        audioApi().Mix_FreeChunk(entry.chunk);
    audioApi().SDL_free(entry.buffer); // after Mix_FreeChunk: a quick-loaded chunk points into it
    m_bytes -= entry.bytes;
    entry = Entry{};
}

void SoundCache::clear()
{
    for (Entry& entry : m_entries)
        release(entry);
    m_entries.clear();
}

Mix_Chunk* SoundCache::decoded(const QString& path, const FileStamp& stamp, const DeviceFormat& device)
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
    Entry entry;
    entry.path = path;
    entry.stamp = stamp;
    if (!path.endsWith(QLatin1String(".au"), Qt::CaseInsensitive))
        entry.chunk = audioApi().Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!entry.chunk && !loadWithSndfile(path, device, entry.chunk, entry.buffer))
        return nullptr; // unreadable: silent, no message
    entry.bytes = entry.chunk->alen;
    m_bytes += entry.bytes;
    // The oldest go first while the cache is over its size; the new one always stays.
    while (m_bytes > kCapacityBytes && !m_entries.empty()) {
        release(m_entries.front());
        m_entries.erase(m_entries.begin());
    }
    m_entries.push_back(std::move(entry));
    return m_entries.back().chunk;
}

} // namespace platform
