// The music's fixed rules: the length of each of the 22 tracks, the random draw of the next track,
// and the media commands that play and close a track.
#pragma once

#include <QString>
#include <cstdint>

namespace music {

constexpr int kTrackCount = 22;
constexpr int kMidiIntervalMs = 1000; // the track clock ticks once per second

// Seconds after which a track is changed; 0 for a number that is not a track (1 .. 22).
int midiTrackLength(int track);

// The track for a uniform draw u in [0, 1): floor(22 u) + 1. A draw outside [0, 1) is clamped
// into it, so the result is always 1 .. 22.
std::int16_t trackForDraw(double u);

// The track's file, program directory + "/midi/" + n + ".mid" (n in plain decimal, even when it is
// not a track, as the close at the end of a silent battle names track 0).
QString midiTrackPath(int track);
// "play " + path and "close " + path: everything after the verb is the path, blanks included.
QString playCommand(int track);
QString closeCommand(int track);

} // namespace music

// The name the battle code uses for the table.
inline int midiTrackLength(int track) { return music::midiTrackLength(track); }
