// The contact sheet of the media pack's pictures, and the printed table of its sounds
// and tracks: what a person checks before a pack goes out. Made only when asked
// (mediagen OUTDIR --sheet FILE), so the pack itself stays the same.
#pragma once

#include "pictures.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace mediagen {

// Every character pose and the turn marker of the pack (decoded from its bitmaps), every
// projectile frame and type icon of the game, each on a day sky and on a lit building,
// white made transparent, at 4x nearest-neighbour scale. Throws ArtError when a bitmap of
// the pack cannot be decoded.
QImage contactSheet(const QList<MediaFile> &pack);

// One line per sound (file, seconds, peak dBFS, silence before and after in ms) and per
// track (file, seconds played against the seconds after which the game changes tracks).
QString mediaReport(const QList<MediaFile> &pack);

// Measured levels of 16-bit PCM samples; silence is |sample| < 0.001 of full scale.
struct Levels {
    double seconds = 0.0;
    double peakDb = -200.0; // dB relative to full scale; -200 for all zeros
    double leadMs = 0.0, trailMs = 0.0;
};
Levels measureLevels(const std::vector<std::int16_t> &samples, int sampleRate);

// Seconds from the start of a Standard MIDI File to its last end of track, through its
// tempo map; a negative number when the bytes are not such a file.
double smfSeconds(const QByteArray &bytes);

} // namespace mediagen
