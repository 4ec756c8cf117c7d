// A 64-bit fingerprint of a match's state, the same on every machine: FNV-1a over the values in a
// fixed order, each whole number taken as its little-endian bytes. Two runs of a match that agree on
// it after a throw agree on everything it covers.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstring>
#include <span>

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
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const unsigned char px[3] = {static_cast<unsigned char>(qRed(row[x])),
                                             static_cast<unsigned char>(qGreen(row[x])),
                                             static_cast<unsigned char>(qBlue(row[x]))};
                addBytes(px);
            }
        }
    }
    std::uint64_t value() const { return m_value; }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t m_value = kOffset;
};

} // namespace model
