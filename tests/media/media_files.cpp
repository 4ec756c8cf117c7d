// File-format readers of the media tests: WAV, .au, Standard MIDI File, BMP.
#include "media_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <map>

namespace mediatest {

namespace {

// Reads a little-endian number of up to four bytes, starting from the last: 10 27 gives 0x27, then
// 0x2710, which is 10000. Nothing checks the range here, so callers test the size first.
std::uint32_t le(const QByteArray &b, qsizetype at, int bytes)
{
    std::uint32_t v = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // higher bits.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint32_t be(const QByteArray &b, qsizetype at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// T appears only in the return type, so it cannot be deduced and callers write fail<Pcm> or
// fail<Bitmap>. A null why just drops the reason.
template <typename T>
std::optional<T> fail(QString *why, const QString &reason)
{
    if (why != nullptr)
        *why = reason;
    return std::nullopt;
}

} // namespace

QString mediaDir() { return QStringLiteral(BRONTIX_SOURCE_DIR "/media"); }

QByteArray readMedia(const QString &relativePath)
{
    QFile file(QDir(mediaDir()).filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesBelow(const QString &dir)
{
    QStringList out;
    // Hidden files are listed too, so a stray dot file shows up when two folders are compared.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(dir).relativeFilePath(it.next()));
    // The iterator promises no order; sorting makes two listings comparable with ==.
    out.sort();
    return out;
}

std::optional<Pcm> parseWav(const QByteArray &b, QString *why)
{
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return fail<Pcm>(why, QStringLiteral("no RIFF/WAVE header"));
    // The RIFF size leaves out the eight bytes of tag and size field: a 44-byte file must state
    // 36.
    if (le(b, 4, 4) != static_cast<std::uint32_t>(b.size() - 8))
        return fail<Pcm>(why, QStringLiteral("RIFF size does not match the file"));
    Pcm pcm;
    bool haveFormat = false;
    // Walks the chunks until the first "data", which ends the parse; unknown chunks are skipped by
    // their size.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        if (at + 8 + size > static_cast<std::uint32_t>(b.size()))
            return fail<Pcm>(why, QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            // The bounds test above and the minimum of 16 together keep the field reads below
            // inside this chunk.
            if (size < 16 || le(b, at + 8, 2) != 1)
                return fail<Pcm>(why, QStringLiteral("format is not PCM"));
            pcm.channels = static_cast<int>(le(b, at + 10, 2));
            pcm.sampleRate = static_cast<int>(le(b, at + 12, 4));
            pcm.bitsPerSample = static_cast<int>(le(b, at + 22, 2));
            // Bytes per frame over all channels: mono at 16 bits gives 2, so at 22050 Hz the byte
            // rate must be 44100.
            const int align = pcm.channels * pcm.bitsPerSample / 8;
            if (le(b, at + 20, 2) != static_cast<std::uint32_t>(align) ||
                le(b, at + 16, 4) != static_cast<std::uint32_t>(align * pcm.sampleRate))
                return fail<Pcm>(why, QStringLiteral("block align or byte rate inconsistent"));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || pcm.bitsPerSample != 16)
                return fail<Pcm>(why, QStringLiteral("data before a 16-bit format chunk"));
            // The cast restores the sign, so FF FF becomes 65535 and then -1. An odd last byte is
            // left out, and a size of 0 gives no samples.
            for (std::uint32_t i = 0; i + 1 < size; i += 2)
                pcm.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)));
            return pcm;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return fail<Pcm>(why, QStringLiteral("no data chunk"));
}

std::optional<Pcm> parseAu(const QByteArray &b, QString *why)
{
    if (b.size() < 24 || !b.startsWith(".snd"))
        return fail<Pcm>(why, QStringLiteral("no .snd header"));
    const std::uint32_t offset = be(b, 4, 4);
    const std::uint32_t size = be(b, 8, 4);
    // The header takes 24 bytes and the samples may start later, but they must end exactly with
    // the file: offset 24 and size 1000 need 1024 bytes.
    if (offset < 24 || offset + size != static_cast<std::uint32_t>(b.size()))
        return fail<Pcm>(why, QStringLiteral("data offset or size does not match the file"));
    if (be(b, 12, 4) != 3)
        return fail<Pcm>(why, QStringLiteral("encoding is not 16-bit linear PCM"));
    Pcm pcm;
    pcm.bitsPerSample = 16;
    pcm.sampleRate = static_cast<int>(be(b, 16, 4));
    pcm.channels = static_cast<int>(be(b, 20, 4));
    for (std::uint32_t i = 0; i + 1 < size; i += 2)
        pcm.samples.push_back(static_cast<std::int16_t>(be(b, offset + i, 2)));
    return pcm;
}

std::optional<Bitmap> parseBmp(const QByteArray &b, QString *why)
{
    // 54 bytes are the 14-byte file header plus a 40-byte info header, which covers the fixed
    // offsets read below.
    if (b.size() < 54 || !b.startsWith("BM"))
        return fail<Bitmap>(why, QStringLiteral("no BM header"));
    if (le(b, 2, 4) != static_cast<std::uint32_t>(b.size()))
        return fail<Bitmap>(why, QStringLiteral("file size field does not match"));
    Bitmap bmp;
    // Both fields are only recorded, not judged; they come from the raw bytes because the
    // conversion below loses the stored depth.
    bmp.bitsPerPixel = static_cast<int>(le(b, 28, 2));
    bmp.compression = static_cast<int>(le(b, 30, 4));
    QImage image;
    if (!image.loadFromData(b, "BMP"))
        return fail<Bitmap>(why, QStringLiteral("Qt cannot decode it"));
    // In RGB32 pixel() reports alpha 255, which the comparison with kWhite in enclosedWhitePixels
    // relies on.
    bmp.image = image.convertToFormat(QImage::Format_RGB32);
    return bmp;
}

// Floods inwards from the white border pixels, then counts the white ones never reached. A 3 x 3
// black image with a white centre gives 1, and still 1 if a corner is white too, since diagonals
// do not connect.
int enclosedWhitePixels(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<char> reached(static_cast<std::size_t>(w * h), 0);
    // An explicit stack instead of recursion, so a large white area cannot exhaust the call stack.
    std::vector<std::pair<int, int>> stack;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        char &seen = reached[static_cast<std::size_t>(y * w + x)];
        if (seen || image.pixel(x, y) != kWhite)
            return;
        // Marking before pushing means a pixel enters the stack at most once, which bounds the
        // work and ends the loop.
        seen = 1;
        stack.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            enclosed += image.pixel(x, y) == kWhite && !reached[static_cast<std::size_t>(y * w + x)];
    }
    return enclosed;
}

} // namespace mediatest
