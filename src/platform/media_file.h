// Reading the game's media files. Every media file is read whole through here, so that anything but
// a regular file of a sensible size (a FIFO, a folder, a device, a file of gigabytes) is refused at
// once, exactly like a missing file, and nothing ever blocks on opening or reading it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The largest file of each kind the game reads, in bytes. A larger file counts as unreadable.
// Pictures: the game's biggest is a character frame of 76 x 146; 4 MiB holds a 1024 x 1024 bitmap.
constexpr std::int64_t kMaxPictureFileBytes = 4 * 1024 * 1024;
// Sound effects: 8 MiB is about 95 s of CD-quality stereo.
constexpr std::int64_t kMaxSoundFileBytes = 8 * 1024 * 1024;
// Music tracks: general MIDI files are kilobytes; 16 MiB leaves room for sampled tracks.
constexpr std::int64_t kMaxTrackFileBytes = 16 * 1024 * 1024;
// Text (the credits): hundreds of thousands of lines, far more than a surface can show.
constexpr std::int64_t kMaxTextFileBytes = 4 * 1024 * 1024;

// The whole content of path when it names (directly or through links) a regular file of at most
// maxBytes bytes; nullopt when it is missing, anything other than a regular file, larger, or
// cannot be read. A file that grows past maxBytes while being read is refused too.
std::optional<QByteArray> readMediaFile(const QString& path, std::int64_t maxBytes);

// The first headBytes bytes (or fewer, for a shorter file) of the same files readMediaFile accepts:
// enough to read a header without reading the body.
std::optional<QByteArray> readMediaHead(const QString& path, std::int64_t headBytes, std::int64_t maxBytes);

} // namespace platform
