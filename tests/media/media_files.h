// Readers of the media pack's file formats for the media tests, written apart from
// mediagen so that a fault in its writers cannot hide behind the same fault here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace mediatest {

// The repository's media folder, and one of its files (empty when missing).
QString mediaDir();
QByteArray readMedia(const QString &relativePath);

// Every file below a folder, as sorted paths relative to it.
QStringList filesBelow(const QString &dir);

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// A RIFF WAV with a PCM "fmt " chunk, or a Sun .au with encoding 3 (16-bit linear).
// On a fault, nullopt and the reason in *why.
std::optional<Pcm> parseWav(const QByteArray &bytes, QString *why);
std::optional<Pcm> parseAu(const QByteArray &bytes, QString *why);

struct Smf {
    int format = -1;
    int trackCount = 0;
    int ticksPerQuarter = 0;
    double seconds = 0.0;        // from the tempo map to the last end-of-track
    std::uint32_t firstTempo = 0; // microseconds per quarter at tick 0 (500000 when unset)
    int noteOns = 0;             // with a velocity above 0
    std::set<int> noteChannels;  // 0-based channels that play notes
    std::set<int> programs;      // program changes seen
    struct Note {
        std::uint32_t tick;
        int channel; // 0-based
        int key;     // MIDI note number
    };
    std::vector<Note> notes;     // every note-on with a velocity above 0, track by track
};

// A Standard MIDI File, every chunk and event checked. On a fault, nullopt and *why.
std::optional<Smf> parseSmf(const QByteArray &bytes, QString *why);

struct Bitmap {
    int bitsPerPixel = 0;
    int compression = -1;
    QImage image; // Format_RGB32
};

// A Windows BMP, header fields read by hand and pixels decoded by Qt.
std::optional<Bitmap> parseBmp(const QByteArray &bytes, QString *why);

// Pure white pixels that cannot reach the image border through pure white pixels
// (4-connectivity): transparent holes inside a figure.
int enclosedWhitePixels(const QImage &image);

inline constexpr QRgb kWhite = 0xFFFFFFFFu;

} // namespace mediatest
