// Which sound files our own reader takes as plain 16-bit PCM, and which it leaves to the decoder
// libraries; and the samples it reads.
#include "platform/audio_pcm.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <optional>

namespace {

using platform::audio_detail::PlainPcm;
using platform::audio_detail::plainPcm16;
using platform::audio_detail::plainPcm16Samples;

// The assignment inside the call puts the swapped value back into the by-value parameter, so its
// address yields bytes in the named order on either kind of host. QByteArray copies them, so
// nothing points at v after the return.
QByteArray le16(quint16 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); }
QByteArray le32(quint32 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); }
QByteArray be32(quint32 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToBigEndian(v))), 4); }

// A nonzero claimed goes into the size field in place of the body's real length; 0 means the real
// length. Passing 1000 with six bytes of body gives a chunk that runs past the end of the file.
QByteArray chunk(const char* id, const QByteArray& body, quint32 claimed = 0)
{
    // RIFF chunks start at even offsets, and the pad byte is not counted in the size: "abc" is
    // written with size 3 but takes 8 + 3 + 1 = 12 bytes.
    const QByteArray pad = body.size() % 2 ? QByteArray(1, '\0') : QByteArray();
    return QByteArray(id, 4) + le32(claimed ? claimed : static_cast<quint32>(body.size())) + body + pad;
}

// The block size is passed in, not worked out from channels and bits, so that a case can make them
// disagree, as 16-bit mono with 4 does.
QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint16 align)
{
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits));
}

// The RIFF size counts the "WAVE" tag and the chunks, but not the eight bytes before them.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks; }

// Three frames of mono samples 1, -2, 300 (or the first six bytes of them as stereo).
const QByteArray kData = le16(1) + le16(static_cast<quint16>(-2)) + le16(300);

// The offset must be at least 24, the length of the six header fields, because the gap up to the
// data is filled with offset - 24 bytes. The case with offset 8 therefore patches the field in a
// finished file.
QByteArray auFile(quint32 encoding, quint32 channels, quint32 size, const QByteArray& data, quint32 offset = 24)
{
    return ".snd" + be32(offset) + be32(size) + be32(encoding) + be32(22050) + be32(channels)
           + QByteArray(static_cast<int>(offset) - 24, 'x') + data;
}

TEST(PlainPcm, TakesThePlainLayoutsAndLeavesTheRestToTheLibraries)
{
    // The samples of kData, 1, -2 and 300, with the high byte first.
    const QByteArray beData = QByteArray::fromHex("0001fffe012c");
    // Data offsets add up from the parts: 12 bytes of RIFF header, 24 of fmt chunk and 8 of data
    // chunk header give 44, and the padded LIST chunk moves that to 56. Six bytes of stereo hold
    // one whole 4-byte frame, so frames is 1.
    const struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<PlainPcm> expected; // channels, rate, offset, frames, big-endian
    } cases[] = {
        {"16-bit mono", riff(fmt(1, 1, 22050, 16, 2) + chunk("data", kData)), PlainPcm{1, 22050, 44, 3, false}},
        {"16-bit stereo, a partial frame", riff(fmt(1, 2, 44100, 16, 4) + chunk("data", kData)),
         PlainPcm{2, 44100, 44, 1, false}},
        {"an odd-length chunk before the data", riff(fmt(1, 1, 22050, 16, 2) + chunk("LIST", "abc") + chunk("data", kData)),
         PlainPcm{1, 22050, 56, 3, false}},
        {"8-bit", riff(fmt(1, 1, 22050, 8, 1) + chunk("data", kData)), std::nullopt},
        {"three channels", riff(fmt(1, 3, 22050, 16, 6) + chunk("data", kData)), std::nullopt},
        {"extensible format", riff(fmt(0xfffe, 1, 22050, 16, 2) + chunk("data", kData)), std::nullopt},
        {"block size inconsistent", riff(fmt(1, 1, 22050, 16, 4) + chunk("data", kData)), std::nullopt},
        {"data before fmt", riff(chunk("data", kData) + fmt(1, 1, 22050, 16, 2)), std::nullopt},
        {"data longer than the file", riff(fmt(1, 1, 22050, 16, 2) + chunk("data", kData, 1000)), std::nullopt},
        {"no data chunk", riff(fmt(1, 1, 22050, 16, 2)), std::nullopt},
        {"a rate of zero", riff(fmt(1, 1, 0, 16, 2) + chunk("data", kData)), std::nullopt},
        {"truncated header", QByteArray("RIFF\0\0\0\0WAV", 11), std::nullopt},
        {".au 16-bit mono", auFile(3, 1, 6, beData), PlainPcm{1, 22050, 24, 3, true}},
        {".au with a note before the data", auFile(3, 1, 6, beData, 28), PlainPcm{1, 22050, 28, 3, true}},
        {".au of unknown size", auFile(3, 1, 0xffffffffu, beData), std::nullopt},
        {".au longer than the file", auFile(3, 1, 8, beData), std::nullopt},
        {".au 8-bit", auFile(2, 1, 6, beData), std::nullopt},
        {".au mu-law", auFile(1, 1, 6, beData), std::nullopt},
        {".au offset inside its header", auFile(3, 1, 6, beData).replace(4, 4, be32(8)), std::nullopt},
        {"neither", QByteArray("FORM0000AIFF"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PlainPcm> got = plainPcm16(c.bytes);
        // Stops the test on a mismatch, so past the check below c.expected holds a value whenever
        // got does.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got)
            continue;
        EXPECT_EQ(got->channels, c.expected->channels);
        EXPECT_EQ(got->rate, c.expected->rate);
        EXPECT_EQ(got->offset, c.expected->offset);
        EXPECT_EQ(got->frames, c.expected->frames);
        EXPECT_EQ(got->bigEndian, c.expected->bigEndian);
    }
}

TEST(PlainPcm, ReadsTheSamplesInEitherByteOrder)
{
    const QByteArray wav = riff(fmt(1, 1, 22050, 16, 2) + chunk("data", kData));
    const QByteArray au = auFile(3, 1, 6, QByteArray::fromHex("0001fffe012c"));
    for (const QByteArray& bytes : {wav, au}) {
        const std::optional<PlainPcm> layout = plainPcm16(bytes);
        ASSERT_TRUE(layout.has_value());
        // Reading the .au bytes in the wrong order would give 256, -257 and 11265 instead.
        EXPECT_EQ(plainPcm16Samples(bytes, *layout), (std::vector<std::int16_t>{1, -2, 300}));
    }
}

} // namespace
