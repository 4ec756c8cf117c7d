// The cache of decoded sound effects, and which decoder reads a file.
#include "platform/audio_sounds.h"

#include "platform/audio_api.h"
#include "platform/audio_decode.h"
#include "platform/media_file.h"

#include <QFile>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

using audio_detail::audioApi;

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
    m_bytes -= entry.sound.bytes;
    freeDecodedSound(entry.sound);
    entry = Entry{};
}

void SoundCache::clear()
{
    for (Entry& entry : m_entries)
        release(entry);
    m_entries.clear();
}

void SoundCache::releaseLong(const QString& path)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->path == path || it->sound.bytes <= kLongSoundBytes) {
            ++it;
            continue;
        }
        release(*it);
        it = m_entries.erase(it);
    }
}

DecodedSound decodeSoundFile(const QString& path, const DeviceFormat& device, bool withMixer)
{
    // Read afresh through the media reader: a FIFO, a folder or a file of gigabytes put there since
    // the stamp was taken is refused at once.
    const std::optional<QByteArray> bytes = readMediaFile(path, kMaxSoundFileBytes);
    if (!bytes || audio_detail::tooLongOnceConverted(*bytes, device))
        return DecodedSound{}; // unreadable: silent, no message
    const bool au = path.endsWith(QLatin1String(".au"), Qt::CaseInsensitive);
    return withMixer ? audio_detail::decodeWithMixer(*bytes, au, device)
                     : audio_detail::decodeWithoutMixer(*bytes, au, device);
}

void freeDecodedSound(DecodedSound& sound)
{
    if (sound.chunk)
        audioApi().Mix_FreeChunk(sound.chunk);
    std::free(sound.buffer); // after Mix_FreeChunk: a quick-loaded chunk points into it
    sound = DecodedSound{};
}

const DecodedSound* SoundCache::find(const QString& path, const FileStamp& stamp)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->path != path)
            continue;
        if (it->stamp == stamp) {
            std::rotate(it, it + 1, m_entries.end()); // the most recently played goes last
            return &m_entries.back().sound;
        }
        release(*it); // rewritten since: decode it afresh
        m_entries.erase(it);
        break;
    }
    return nullptr;
}

const DecodedSound* SoundCache::insert(const QString& path, const FileStamp& stamp, const DecodedSound& sound)
{
    if (!sound.readable())
        return nullptr;
    find(path, stamp); // an older decoding of the same path goes
    Entry entry;
    entry.path = path;
    entry.stamp = stamp;
    entry.sound = sound;
    m_bytes += sound.bytes;
    // The oldest go first while the cache is over its size; the new one always stays.
    while (m_bytes > kCapacityBytes && !m_entries.empty()) {
        release(m_entries.front());
        m_entries.erase(m_entries.begin());
    }
    m_entries.push_back(std::move(entry));
    return &m_entries.back().sound;
}

DecodedSound SoundCache::take(const Uint8* samples)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!samples || it->sound.samples() != samples)
            continue;
        const DecodedSound taken = it->sound;
        m_bytes -= taken.bytes;
        m_entries.erase(it);
        return taken;
    }
    return DecodedSound{};
}

const DecodedSound* SoundCache::decoded(const QString& path, const FileStamp& stamp, const DeviceFormat& device,
                                        bool withMixer)
{
    if (const DecodedSound* kept = find(path, stamp))
        return kept;
    return insert(path, stamp, decodeSoundFile(path, device, withMixer));
}

} // namespace platform
