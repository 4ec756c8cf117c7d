// Reading the layout and the samples of plain 16-bit PCM WAV and Sun .au files.
#include "platform/audio_pcm.h"

#include <QtEndian>
#include <cstring>

namespace platform::audio_detail {

namespace {

constexpr std::int64_t kRiffHeaderBytes = 12; // "RIFF", the size, "WAVE"
constexpr std::int64_t kChunkHeaderBytes = 8; // the id, the size
constexpr std::int64_t kFmtBytes = 16;        // the fields of a PCM fmt chunk
constexpr std::int64_t kAuHeaderBytes = 24;
constexpr std::uint16_t kWavePcm = 1;
constexpr std::uint32_t kAuLinear16 = 3;
constexpr std::uint32_t kAuUnknownSize = 0xffffffffu;
// Higher rates are left to the libraries (a header of an absurd rate is theirs to judge).
constexpr std::uint32_t kMaxRate = 768000;

std::uint16_t le16(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }
std::uint32_t le32(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }
std::uint32_t be32(const char* p) { return qFromBigEndian<std::uint32_t>(p); }

// Shared last step of both readers: it refuses unsupported channel counts and rates, so neither
// reader checks them itself. The caller must already have made sure that offset and bytes lie
// inside the file.
std::optional<PlainPcm> withFrames(int channels, std::uint32_t rate, std::int64_t offset, std::int64_t bytes,
                                   bool bigEndian)
{
    if ((channels != 1 && channels != 2) || rate == 0 || rate > kMaxRate)
        return std::nullopt;
    PlainPcm layout;
    layout.channels = channels;
    layout.rate = static_cast<int>(rate);
    layout.offset = offset;
    // Division drops an incomplete last frame: 10 bytes of stereo give 2 frames and leave 2 bytes
    // unread. Empty data still gives a layout, with 0 frames.
    layout.frames = bytes / (2 * channels);
    layout.bigEndian = bigEndian;
    return layout;
}

// Walks the chunks in file order, skipping unknown ones, until the first data chunk settles the
// result; what follows that chunk is never looked at.
std::optional<PlainPcm> wav(const QByteArray& bytes)
{
    const std::int64_t size = bytes.size();
    const char* const data = bytes.constData();
    if (size < kRiffHeaderBytes || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    bool fmtSeen = false;
    int channels = 0;
    std::uint32_t rate = 0;
    for (std::int64_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= size;) {
        const char* const chunk = data + at;
        // Widened to 64 bits, so that a length near the 32-bit limit cannot overflow the sums
        // below.
        const std::int64_t length = le32(chunk + 4);
        const std::int64_t body = at + kChunkHeaderBytes;
        // The loop condition keeps body at or below size, so this difference is never negative.
        if (length > size - body)
            return std::nullopt; // a chunk past the end: the libraries decide what it holds
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (fmtSeen || length < kFmtBytes)
                return std::nullopt;
            const char* const fmt = data + body;
            channels = le16(fmt + 2);
            rate = le32(fmt + 4);
            const std::uint32_t byteRate = le32(fmt + 8);
            const std::uint16_t blockAlign = le16(fmt + 12);
            // For 22050 Hz stereo this demands a block of 4 bytes and 88200 bytes a second. The
            // product is taken in 64 bits, so a huge rate cannot wrap round to a matching value.
            if (le16(fmt) != kWavePcm || le16(fmt + 14) != 16 || blockAlign != 2 * channels
                || byteRate != static_cast<std::uint64_t>(rate) * blockAlign)
                return std::nullopt;
            fmtSeen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!fmtSeen)
                return std::nullopt;
            return withFrames(channels, rate, body, length, false);
        }
        // A 5-byte chunk whose body starts at 20 puts the next header at 26. If the file ends
        // without the padding byte, at passes size and the loop ends.
        at = body + length + (length & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<PlainPcm> au(const QByteArray& bytes)
{
    const std::int64_t size = bytes.size();
    const char* const data = bytes.constData();
    if (size < kAuHeaderBytes || std::memcmp(data, ".snd", 4) != 0)
        return std::nullopt;
    const std::int64_t offset = be32(data + 4);
    const std::uint32_t length = be32(data + 8);
    if (be32(data + 12) != kAuLinear16 || offset < kAuHeaderBytes || offset > size || length == kAuUnknownSize
        || length > size - offset)
        return std::nullopt;
    const std::uint32_t channels = be32(data + 20);
    // A count above 2 becomes 0, which withFrames refuses, before a large unsigned value could be
    // narrowed to int.
    return withFrames(channels <= 2 ? static_cast<int>(channels) : 0, be32(data + 16), offset, length, true);
}

} // namespace

std::optional<PlainPcm> plainPcm16(const QByteArray& bytes)
{
    // A RIFF file refused here is refused by au too, since its first four bytes differ.
    if (std::optional<PlainPcm> layout = wav(bytes))
        return layout;
    return au(bytes);
}

// Nothing is checked against the file's size here: layout must come from plainPcm16 for these same
// bytes.
std::vector<std::int16_t> plainPcm16Samples(const QByteArray& bytes, const PlainPcm& layout)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(layout.frames * layout.channels));
    const char* p = bytes.constData() + layout.offset;
    for (std::int16_t& s : samples) {
        // The Qt readers accept unaligned addresses, which matters because an .au header may give
        // an odd offset.
        s = layout.bigEndian ? qFromBigEndian<std::int16_t>(p) : qFromLittleEndian<std::int16_t>(p);
        p += sizeof s;
    }
    return samples;
}

} // namespace platform::audio_detail
