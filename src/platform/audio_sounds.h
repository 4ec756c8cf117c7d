// Sound effects decoded once and kept by path (the audio layer's cache), all in the device's format:
// before the first track by libsndfile (and SDL2 for what only it reads), once the mixer is open
// WAV through SDL2_mixer, Sun .au and what else SDL2_mixer cannot read through libsndfile.
#pragma once

#include "platform/audio_convert.h"

#include <QString>
#include <SDL_mixer.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// What tells a file apart from the same path rewritten: device, inode, size and modification time.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; nullopt for a missing path, a folder or anything else.
std::optional<FileStamp> regularFileStamp(const QString& path);

// A sound decoded in the device's format. Decoded by SDL2_mixer it is a chunk of its own (buffer
// null); decoded by our code it is buffer (std::malloc), under a chunk quick-loaded over it once the
// mixer plays it. Nothing decoded (both null) when the file cannot be read, or when it is of a kind
// that only SDL2_mixer reads and the mixer was not to be used (needsMixer).
struct DecodedSound {
    Mix_Chunk* chunk = nullptr;
    Uint8* buffer = nullptr;
    std::size_t bytes = 0; // of samples, interleaved in the device's format
    bool needsMixer = false;
    bool readable() const { return chunk || buffer; }
    const Uint8* samples() const { return buffer ? buffer : chunk ? chunk->abuf : nullptr; }
};
// Reads and decodes the sound at path (see SoundCache::decoded for what is unreadable), with
// SDL2_mixer (open, in device's format) or without it. Any thread may decode while the device stays
// open.
DecodedSound decodeSoundFile(const QString& path, const DeviceFormat& device, bool withMixer);
// Frees a decoded sound that nothing plays.
void freeDecodedSound(DecodedSound& sound);

class SoundCache {
public:
    // Decoded effects up to this many bytes of samples are kept; the least recently played go first.
    static constexpr std::size_t kCapacityBytes = 1024 * 1024; // the pack at 22050 Hz stereo is 1.9 MB
    // A sound longer than this once converted to the device's format is unreadable: at 22050 Hz
    // stereo it is over three minutes, and a header claiming a sample rate of a few hertz would
    // otherwise ask for hundreds of megabytes.
    static constexpr std::int64_t kMaxDecodedBytes = 16 * 1024 * 1024;
    // A sound longer than this once decoded (about three seconds at 22050 Hz stereo: the title's
    // intro, no effect of the battle) is kept only until another sound starts: it is rarely played
    // again, and decoding it afresh then takes a millisecond.
    static constexpr std::size_t kLongSoundBytes = 256 * 1024;

    // The decoded sound of the file at path as stamped now: kept from before while the stamp is
    // unchanged, else decoded afresh; null when it cannot be read, is not a regular file, is larger
    // than kMaxSoundFileBytes or longer than kMaxDecodedBytes once converted (silent, no message). Entries
    // may be freed: the effect channel must be halted.
    const DecodedSound* decoded(const QString& path, const FileStamp& stamp, const DeviceFormat& device, bool withMixer);
    // The kept sound of the file as stamped, or null (a stale entry for the path is freed then).
    const DecodedSound* find(const QString& path, const FileStamp& stamp);
    // Keeps a sound decoded elsewhere and returns it (null for an unreadable one).
    const DecodedSound* insert(const QString& path, const FileStamp& stamp, const DecodedSound& sound);
    // Hands over the entry whose samples start at samples, no longer kept (nothing if none is).
    DecodedSound take(const Uint8* samples);
    // Frees every entry (the effect channel must be halted).
    void clear();
    // Frees the long sounds' entries (over kLongSoundBytes) but path's (the effect channel must be
    // halted).
    void releaseLong(const QString& path);

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        DecodedSound sound;
    };
    void release(Entry& entry);

    std::vector<Entry> m_entries; // most recently played last
    std::size_t m_bytes = 0;
};

} // namespace platform
