// The four parts of a music track: a motif-based melody over the chords, a bass line,
// sustained chords and a drum kit on channel 10.
#include "composer.h"

#include <cstdlib>

namespace mediagen {

namespace {

constexpr int kMelodyChannel = 0;
constexpr int kBassChannel = 1;
constexpr int kPadChannel = 2;
constexpr std::uint32_t kEighth = kTicksPerQuarter / 2;
constexpr std::uint32_t kSixteenth = kTicksPerQuarter / 4;
constexpr int kRest = -100;      // a motif slot that stays silent
constexpr int kLowestDegree = 0; // the melody stays between the tonic and the ninth above
constexpr int kHighestDegree = 11;
constexpr int kMidiVolume = 7;
constexpr int kMidiReverb = 91;

struct MotifNote {
    int slot;   // eighth of the bar, 0..7
    int length; // in eighths
    int degree; // scale degree, or kRest
};
using MotifBar = std::vector<MotifNote>;
using Motif = std::array<MotifBar, 2>;

const std::vector<std::vector<int>> kCalmRhythms{{2, 2, 2, 2}, {4, 2, 2}, {3, 1, 4}, {2, 2, 4}, {6, 2}, {2, 1, 1, 4}};
const std::vector<std::vector<int>> kBusyRhythms{
    {1, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 2}, {1, 1, 1, 1, 2, 2}, {3, 1, 2, 2}, {2, 2, 1, 1, 2}};

bool isChordTone(int degree, int chord)
{
    const int d = ((degree - chord) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// The chord tone nearest to a degree, preferring the step below on a tie.
int snapToChord(int degree, int chord)
{
    for (int distance = 0; distance < 4; ++distance) {
        if (isChordTone(degree - distance, chord))
            return degree - distance;
        if (isChordTone(degree + distance, chord))
            return degree + distance;
    }
    return degree;
}

Motif drawMotif(const Style &style, Random &rng)
{
    const auto &rhythms = style.busy ? kBusyRhythms : kCalmRhythms;
    Motif motif;
    int degree = 4 + rng.below(3);
    for (MotifBar &bar : motif) {
        int slot = 0;
        for (int length : rhythms[static_cast<std::size_t>(rng.below(static_cast<int>(rhythms.size())))]) {
            constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2, 3};
            degree = std::clamp(degree + kSteps[rng.below(8)], kLowestDegree, kHighestDegree);
            const bool rest = slot != 0 && rng.chance(0.12);
            bar.push_back({slot, length, rest ? kRest : degree});
            slot += length;
        }
    }
    return motif;
}

int velocityAt(int slot, Random &rng) { return (slot == 0 ? 96 : slot == 4 ? 88 : 76) + rng.below(9) - 4; }

void setUp(MidiTrack &track, int channel, int program, int volume, const char *name)
{
    track.name(name);
    track.program(0, channel, program);
    track.controller(0, channel, kMidiVolume, volume);
    track.controller(0, channel, kMidiReverb, 40);
}

} // namespace

void writeMelody(MidiTrack &track, const Style &style, const std::vector<Bar> &bars, Random &rng)
{
    setUp(track, kMelodyChannel, style.melodyProgram, 100, "Melody");
    const Motif verse = drawMotif(style, rng);
    const Motif chorus = drawMotif(style, rng);
    // The verse's hook with a new answering bar.
    const std::array<Motif, kMotifCount> motifs{verse, chorus, Motif{verse[0], drawMotif(style, rng)[1]}};
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Bar &bar = bars[b];
        const auto start = static_cast<std::uint32_t>(b) * kBarTicks;
        if (!bar.melody)
            continue;
        if (bar.last) {
            track.note(start, kBarTicks - kSixteenth, kMelodyChannel, degreeNote(style, style.root, 7) + bar.shift, 90);
            continue;
        }
        // The second half of a phrase answers the first a step higher now and then.
        const int lift = (b % 8 >= 4 && b % 16 >= 8) ? 1 : 0;
        const MotifBar &notes = motifs[static_cast<std::size_t>(bar.motif)][static_cast<std::size_t>(bar.motifBar)];
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const MotifNote &n = notes[i];
            if (n.degree == kRest)
                continue;
            int degree = std::clamp(n.degree + lift, kLowestDegree, kHighestDegree);
            const bool strong = n.slot == 0 || n.slot == 4;
            const bool closing = bar.phraseEnd && i + 1 == notes.size();
            if (strong || closing)
                degree = snapToChord(degree, bar.chord);
            if (closing)
                degree = snapToChord(degree, 0);
            const auto length = static_cast<std::uint32_t>(n.length) * kEighth - kSixteenth / 2;
            track.note(start + static_cast<std::uint32_t>(n.slot) * kEighth, length, kMelodyChannel,
                       degreeNote(style, style.root, degree) + bar.shift, velocityAt(n.slot, rng));
        }
    }
}

void writeBass(MidiTrack &track, const Style &style, const std::vector<Bar> &bars, Random &rng)
{
    setUp(track, kBassChannel, style.bassProgram, 96, "Bass");
    const int low = style.root - 24;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Bar &bar = bars[b];
        const auto start = static_cast<std::uint32_t>(b) * kBarTicks;
        const int root = degreeNote(style, low, bar.chord) + bar.shift;
        const int fifth = degreeNote(style, low, bar.chord + 4) + bar.shift;
        if (bar.last) {
            track.note(start, kBarTicks - kSixteenth, kBassChannel, root, 92);
            continue;
        }
        // Each pattern: (start in eighths, length in eighths, note).
        struct Step {
            int slot, length, note;
        };
        std::vector<Step> steps;
        switch (style.bassPattern) {
        case 0:
            steps = {{0, 5, root}, {6, 2, fifth}};
            break;
        case 1:
            steps = {{0, 2, root}, {2, 2, root}, {4, 2, fifth}, {6, 2, root + 12}};
            break;
        default:
            steps = {{0, 2, root}, {3, 1, root}, {4, 2, fifth}, {6, 2, degreeNote(style, low, bar.chord + 2) + bar.shift}};
            break;
        }
        for (const Step &s : steps)
            track.note(start + static_cast<std::uint32_t>(s.slot) * kEighth,
                       static_cast<std::uint32_t>(s.length) * kEighth - kSixteenth / 2, kBassChannel, s.note,
                       velocityAt(s.slot, rng));
    }
}

void writePad(MidiTrack &track, const Style &style, const std::vector<Bar> &bars)
{
    setUp(track, kPadChannel, style.padProgram, 64, "Chords");
    // Each chord tone is placed within a fifth of the root an octave down, which keeps the
    // voicings close and lets them move by small steps from chord to chord.
    const int centre = style.root - 12;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const auto start = static_cast<std::uint32_t>(b) * kBarTicks;
        for (int third = 0; third < 3; ++third) {
            int note = degreeNote(style, centre, bars[b].chord + 2 * third);
            while (note > centre + 7)
                note -= 12;
            while (note < centre - 5)
                note += 12;
            track.note(start, kBarTicks - kSixteenth, kPadChannel, note + bars[b].shift, 58);
        }
    }
}

void writeDrums(MidiTrack &track, const Style &style, const std::vector<Bar> &bars, Random &rng)
{
    enum Drum { Kick = 36, Stick = 37, Snare = 38, ClosedHat = 42, OpenHat = 46, LowTom = 45, MidTom = 47, HighTom = 50, Crash = 49 };
    track.name("Drums");
    track.controller(0, kDrumChannel, kMidiVolume, 90);
    // Per pattern, the eighths of the bar on which each drum strikes (bit 0 = first eighth).
    struct Pattern {
        int kick, snare, hat, hatNote;
    };
    constexpr Pattern kPatterns[] = {
        {0b00110001, 0b01000100, 0b11111111, ClosedHat}, // rock
        {0b00100001, 0b00010000, 0b01010101, ClosedHat}, // half time
        {0b10011001, 0b01001010, 0b01010101, ClosedHat}, // bossa, side stick for the snare
        {0b01010101, 0b01000100, 0b10101010, OpenHat},   // dance, open hats off the beat
    };
    const Pattern &p = kPatterns[style.drumPattern];
    const int snareNote = style.drumPattern == 2 ? Stick : Snare;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Bar &bar = bars[b];
        const auto start = static_cast<std::uint32_t>(b) * kBarTicks;
        if (bar.crash)
            track.note(start, kEighth, kDrumChannel, Crash, 92);
        if (bar.last) {
            track.note(start, kEighth, kDrumChannel, Kick, 100);
            continue;
        }
        const bool intro = !bar.melody && b < 4;
        // Verses keep the hats on the beat; choruses (motif 1) play the full pattern.
        const int hats = bar.motif == 1 ? p.hat : p.hat & 0b01010101;
        const int slots = bar.fill ? 6 : 8;
        for (int slot = 0; slot < slots; ++slot) {
            const std::uint32_t at = start + static_cast<std::uint32_t>(slot) * kEighth;
            if (p.kick >> slot & 1)
                track.note(at, kSixteenth, kDrumChannel, Kick, velocityAt(slot, rng) + 8);
            if (!intro && (p.snare >> slot & 1))
                track.note(at, kSixteenth, kDrumChannel, snareNote, velocityAt(slot, rng));
            if (hats >> slot & 1)
                track.note(at, kSixteenth, kDrumChannel, p.hatNote, velocityAt(slot, rng) - 20);
        }
        if (bar.fill) {
            constexpr int kToms[] = {HighTom, HighTom, MidTom, LowTom};
            for (int i = 0; i < 4; ++i)
                track.note(start + 6 * kEighth + static_cast<std::uint32_t>(i) * kSixteenth, kSixteenth, kDrumChannel,
                           kToms[i], 84 + 4 * i);
        }
    }
}

} // namespace mediagen
