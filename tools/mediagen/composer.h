// Procedural composer of the background music: every track grows from its own seed
// into a key, a tempo, instruments, chord progressions, a melody, a bass line and drums.
#pragma once

#include "midifile.h"
#include "pictures.h"
#include "random.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mediagen {

inline constexpr int kTicksPerQuarter = 96;
inline constexpr std::uint32_t kBarTicks = 4 * kTicksPerQuarter; // every track is in 4/4
inline constexpr int kDrumChannel = 9;                             // channel 10 of General MIDI

// Appends midi/1.mid .. midi/22.mid.
void makeMusic(QList<MediaFile> &pack);

// Seconds after which the game changes from track `number` (1 .. 22) to another; 0 for
// a number that is not a track.
int trackSeconds(int number);

// The SMF bytes of track `number` that plays for at most `seconds`.
QByteArray composeTrack(int number, int seconds);

// The musical frame every part of a track follows.
struct Style {
    int root = 60;                  // MIDI note of the tonic in the melody's octave
    std::array<int, 7> scale{};     // semitones of the seven degrees above the root
    std::vector<int> verse, chorus; // chord roots as scale degrees, one chord per bar
    int melodyProgram = 0, bassProgram = 32, padProgram = 48;
    int drumPattern = 0;            // index into the drum patterns of composer_parts.cpp
    int bassPattern = 0;
    bool busy = false;              // quicker melodies for lively tracks
};

// What a bar is for: its chord, whether the melody plays, and where it stands in a phrase.
struct Bar {
    int chord = 0;           // scale degree of the chord root
    bool melody = true;
    bool phraseEnd = false;  // last bar of a phrase: the melody comes to rest on a chord tone
    bool fill = false;       // drum fill at the end of the bar
    bool crash = false;      // cymbal at the start of the bar
    bool last = false;       // the final bar: one held tonic chord
    int motif = 0;           // which melody motif the bar quotes: 0 verse, 1 chorus, 2 verse with a new answer
    int motifBar = 0;        // bar 0 or 1 of that motif
    int shift = 0;           // semitones the band plays above the key (the late key change)
};

inline constexpr int kMotifCount = 3;

// MIDI note of a scale degree (may be negative or above 6: octaves wrap) from a root.
int degreeNote(const Style &style, int root, int degree);

// The parts, one track each; they read the bar plan and write notes from bar 0 on.
void writeMelody(MidiTrack &track, const Style &style, const std::vector<Bar> &bars, Random &rng);
void writeBass(MidiTrack &track, const Style &style, const std::vector<Bar> &bars, Random &rng);
void writePad(MidiTrack &track, const Style &style, const std::vector<Bar> &bars);
void writeDrums(MidiTrack &track, const Style &style, const std::vector<Bar> &bars, Random &rng);

} // namespace mediagen
