// A 64-bit fingerprint of a match's state, the same on every machine: FNV-1a over the values in a
// fixed order, each whole number taken as its little-endian bytes. Two runs of a match that agree on
// it after a throw agree on everything it covers.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace model {

class StateHash {
public:
    void addBytes(std::span<const unsigned char> bytes)
    {
        for (const unsigned char b : bytes) {
            m_value ^= b;
            m_value *= kPrime;
        }
    }
    void add(std::int64_t v)
    {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i));
        addBytes(bytes);
    }
    // A double by its bit pattern: equal only when it is exactly equal.
    void add(double v)
    {
        std::int64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(const QString& s)
    {
        add(static_cast<std::int64_t>(s.size()));
        for (const QChar c : s)
            add(static_cast<std::int64_t>(c.unicode()));
    }
    // An image's size and its pixels' colours (red, green, blue; alpha and padding left out).
    void add(const QImage& image)
    {
        add(static_cast<std::int64_t>(image.width()));
        add(static_cast<std::int64_t>(image.height()));
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            addRow(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), rgb.width());
    }
    // A row of pixels in the way of the second fingerprint (simulation 2 on): two pixels' colours
    // (alpha left out) a 64-bit word, the words taken by four lanes in turn and folded into the value
    // at the row's end. The same on every machine: the words are made from the pixels' values, not
    // read as bytes.
    void addRowWords(const QRgb* row, int width)
    {
        const auto word = [row](int i) {
            return ((static_cast<std::uint64_t>(row[2 * i + 1]) << 32) | row[2 * i]) & kColours;
        };
        const int words = width / 2;
        std::uint64_t a = m_value, b = m_value ^ kLane1, c = m_value ^ kLane2, d = m_value ^ kLane3;
        int i = 0;
        for (; i + 4 <= words; i += 4) {
            a = (a ^ word(i)) * kPrime;
            b = (b ^ word(i + 1)) * kPrime;
            c = (c ^ word(i + 2)) * kPrime;
            d = (d ^ word(i + 3)) * kPrime;
        }
        for (; i < words; ++i)
            a = (a ^ word(i)) * kPrime;
        if (width % 2 != 0)
            b = (b ^ (row[width - 1] & 0x00FFFFFFu)) * kPrime;
        for (const std::uint64_t lane : {a, b, c, d})
            m_value = (m_value ^ lane) * kPrime;
    }
    // A row of pixels: each one's red, green and blue.
    void addRow(const QRgb* row, int width)
    {
        std::uint64_t v = m_value;
        for (int x = 0; x < width; ++x) {
            v = (v ^ static_cast<unsigned char>(qRed(row[x]))) * kPrime;
            v = (v ^ static_cast<unsigned char>(qGreen(row[x]))) * kPrime;
            v = (v ^ static_cast<unsigned char>(qBlue(row[x]))) * kPrime;
        }
        m_value = v;
    }
    std::uint64_t value() const { return m_value; }
    // Goes on from a value this hash had (a cached prefix).
    void resume(std::uint64_t value) { m_value = value; }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    static constexpr std::uint64_t kColours = 0x00FFFFFF00FFFFFFull; // two pixels' red, green, blue
    static constexpr std::uint64_t kLane1 = 0x9E3779B97F4A7C15ull; // each lane starts apart
    static constexpr std::uint64_t kLane2 = 0xC2B2AE3D27D4EB4Full;
    static constexpr std::uint64_t kLane3 = 0x165667B19E3779F9ull;
    std::uint64_t m_value = kOffset;
};

// Adds an image to a hash as StateHash::add does (or, with words, in the second fingerprint's way),
// remembering the hash before each of its rows: when the same image comes again from the same hash
// value with only its lower rows changed (a crater, a fallen building), only the rows from the first
// changed one on are hashed again.
class ImageHashCache {
public:
    void add(StateHash& h, const QImage& image, bool words = false)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const int height = rgb.height();
        const auto rowBytes = static_cast<std::size_t>(rgb.width()) * sizeof(QRgb);
        int from = 0;
        if (h.value() == m_start && words == m_words && rgb.size() == m_last.size()
            && m_rows.size() == static_cast<std::size_t>(height) + 1) {
            while (from < height && std::memcmp(rgb.constScanLine(from), m_last.constScanLine(from), rowBytes) == 0)
                ++from;
        } else {
            // A copy of its own, not a share of the image's pixels: a share would make the surface
            // copy its pixels away at its next drawing, a large allocation at every throw.
            m_last = QImage(rgb.size(), QImage::Format_RGB32);
            m_words = words;
            m_start = h.value();
            h.add(static_cast<std::int64_t>(rgb.width()));
            h.add(static_cast<std::int64_t>(rgb.height()));
            m_rows.assign(static_cast<std::size_t>(height) + 1, 0);
            m_rows[0] = h.value();
        }
        h.resume(m_rows[static_cast<std::size_t>(from)]);
        for (int y = from; y < height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            if (words)
                h.addRowWords(row, rgb.width());
            else
                h.addRow(row, rgb.width());
            m_rows[static_cast<std::size_t>(y) + 1] = h.value();
            std::memcpy(m_last.scanLine(y), row, rowBytes);
        }
    }

private:
    std::uint64_t m_start = 0;
    bool m_words = false;
    QImage m_last;
    std::vector<std::uint64_t> m_rows; // the hash before each row; the last one, after the image
};

} // namespace model
