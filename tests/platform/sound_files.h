// Sound files written for the audio tests: mono 16-bit samples as a RIFF WAV or a Sun .au file.
#pragma once

#include <QDataStream>
#include <QFile>
#include <QString>
#include <cstdint>
#include <vector>

namespace soundfiles {

// False when the file could not be written.
inline bool writeWav(const QString& path, const std::vector<std::int16_t>& samples, int rate)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto bytes = static_cast<quint32>(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    for (const std::int16_t v : samples)
        out << v;
    return out.status() == QDataStream::Ok;
}

// Big-endian header, 16-bit linear samples.
inline bool writeAu(const QString& path, const std::vector<std::int16_t>& samples, int rate)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::BigEndian);
    out.writeRawData(".snd", 4);
    out << quint32(24) << quint32(samples.size() * 2) << quint32(3) << quint32(rate) << quint32(1);
    for (const std::int16_t v : samples)
        out << v;
    return out.status() == QDataStream::Ok;
}

} // namespace soundfiles
