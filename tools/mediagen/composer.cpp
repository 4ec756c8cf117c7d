// The shape of each music track: its style drawn from the track's seed, its form (intro,
// verses, choruses, breaks, ending) and its tempo, fitted so that the track ends just
// before the time after which the game changes tracks.
#include "composer.h"

#include <cmath>

namespace mediagen {

namespace {

// Seconds after which the game moves on to another track, for tracks 1 .. 22.
constexpr std::array<int, 22> kTrackSeconds{233, 177, 297, 225, 371, 162, 270, 416, 112, 62, 272,
                                            211, 345, 179, 88, 193, 97, 50, 156, 44, 24, 126};

// The music ends this long before the track change, so that the last chord can ring out.
constexpr double kTailSeconds = 1.0;

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};

const std::vector<std::vector<int>> kMajorProgressions{
    {0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 4, 3}, {5, 3, 0, 4}, {0, 2, 3, 4}, {1, 4, 0, 5}, {0, 3, 0, 4}};
const std::vector<std::vector<int>> kMinorProgressions{
    {0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 6}, {0, 5, 3, 4}, {0, 3, 6, 2}, {0, 2, 3, 4}};

// General MIDI programs that sound friendly on a small soundfont.
constexpr std::array<int, 12> kLeads{73, 71, 11, 4, 12, 56, 65, 80, 24, 68, 40, 81};
constexpr std::array<int, 5> kBasses{32, 33, 34, 38, 35};
constexpr std::array<int, 6> kPads{48, 89, 0, 49, 90, 16};

template <typename T>
const T &pick(Random &rng, const std::vector<T> &from)
{
    return from[static_cast<std::size_t>(rng.below(static_cast<int>(from.size())))];
}

template <typename T, std::size_t N>
T pick(Random &rng, const std::array<T, N> &from)
{
    return from[static_cast<std::size_t>(rng.below(static_cast<int>(N)))];
}

Style drawStyle(Random &rng)
{
    Style s;
    s.root = 60 + rng.below(8) - 2; // keys from A#/Bb to F
    const int mode = rng.below(4);
    s.scale = mode == 0 ? kMajor : mode == 1 ? kMinor : mode == 2 ? kDorian : kMixolydian;
    const auto &progressions = (mode == 0 || mode == 3) ? kMajorProgressions : kMinorProgressions;
    s.verse = pick(rng, progressions);
    do {
        s.chorus = pick(rng, progressions);
    } while (s.chorus == s.verse);
    s.melodyProgram = pick(rng, kLeads);
    s.bassProgram = pick(rng, kBasses);
    s.padProgram = pick(rng, kPads);
    s.drumPattern = rng.below(4);
    s.bassPattern = rng.below(3);
    s.busy = rng.chance(0.5);
    return s;
}

// Sections of eight bars: verse, verse, chorus, and now and then a break without melody.
// Every other verse keeps the hook of the first but answers it anew, and a long track
// lifts the band a whole step for its last sections, so minutes of play do not loop.
std::vector<Bar> drawForm(const Style &style, int barCount, Random &rng)
{
    constexpr int kSectionBars = 8;
    constexpr int kKeyChangeMinBars = 48; // about a minute and a half and longer
    constexpr int kKeyChangeSemitones = 2;
    std::vector<Bar> bars;
    const int introBars = barCount >= 16 ? 4 : 2;
    for (int i = 0; i < introBars; ++i)
        bars.push_back({.chord = style.verse[static_cast<std::size_t>(i) % style.verse.size()], .melody = false,
                        .fill = i == introBars - 1});
    const int keyChangeBar = barCount >= kKeyChangeMinBars ? barCount * 2 / 3 : barCount;
    int section = 0;
    int verses = 0;
    int shift = 0;
    while (static_cast<int>(bars.size()) < barCount - 1) {
        const int kind = section % 4 == 3 && rng.chance(0.6) ? 2 : section % 3 == 2 ? 1 : 0;
        const std::vector<int> &chords = kind == 1 ? style.chorus : style.verse;
        // The key changes only where a section starts, so a phrase never breaks in two.
        if (static_cast<int>(bars.size()) >= keyChangeBar)
            shift = kKeyChangeSemitones;
        const int motif = kind == 1 ? 1 : verses % 2 == 1 ? 2 : 0;
        if (kind == 0)
            ++verses;
        for (int i = 0; i < kSectionBars && static_cast<int>(bars.size()) < barCount - 1; ++i) {
            Bar bar;
            bar.chord = chords[static_cast<std::size_t>(i) % chords.size()];
            bar.melody = kind != 2;
            bar.phraseEnd = i % 4 == 3;
            bar.fill = i == kSectionBars - 1;
            bar.crash = i == 0;
            bar.motif = motif;
            bar.motifBar = i % 2;
            bar.shift = shift;
            bars.push_back(bar);
        }
        ++section;
    }
    bars.push_back({.chord = 0, .melody = true, .phraseEnd = true, .crash = true, .last = true, .shift = shift});
    return bars;
}

} // namespace

int trackSeconds(int number)
{
    if (number < 1 || number > static_cast<int>(kTrackSeconds.size()))
        return 0;
    return kTrackSeconds[static_cast<std::size_t>(number - 1)];
}

int degreeNote(const Style &style, int root, int degree)
{
    const int octave = static_cast<int>(std::floor(degree / 7.0));
    const int step = degree - 7 * octave;
    return root + 12 * octave + style.scale[static_cast<std::size_t>(step)];
}

QByteArray composeTrack(int number, int seconds)
{
    Random rng(0xB2000000ULL + static_cast<std::uint64_t>(number) * 7919ULL);
    const Style style = drawStyle(rng);
    const double bpm = 84.0 + rng.below(57); // 84 .. 140 before the fit below
    const double playSeconds = seconds - kTailSeconds;
    const int barCount = std::max(2, static_cast<int>(std::floor(playSeconds * bpm / 240.0)));
    // Whole microseconds per quarter, rounded down: a longer quarter would overrun the
    // track's time, a shorter one ends a fraction of a millisecond early.
    const auto usPerQuarter = static_cast<std::uint32_t>(std::floor(playSeconds * 1e6 / (barCount * 4.0)));
    const std::vector<Bar> bars = drawForm(style, barCount, rng);
    const std::uint32_t end = static_cast<std::uint32_t>(barCount) * kBarTicks;

    MidiTrack conductor;
    conductor.name(QByteArray("Brontix 2 - track ") + QByteArray::number(number));
    conductor.timeSignature(0, 4, 2);
    conductor.tempo(0, usPerQuarter);
    conductor.endAt(end);

    QList<MidiTrack> tracks{conductor, MidiTrack(), MidiTrack(), MidiTrack(), MidiTrack()};
    writeMelody(tracks[1], style, bars, rng);
    writeBass(tracks[2], style, bars, rng);
    writePad(tracks[3], style, bars);
    writeDrums(tracks[4], style, bars, rng);
    for (MidiTrack &t : tracks)
        t.endAt(end);
    return encodeSmf(kTicksPerQuarter, tracks);
}

void makeMusic(QList<MediaFile> &pack)
{
    for (int n = 1; n <= static_cast<int>(kTrackSeconds.size()); ++n)
        pack.append({QStringLiteral("midi/%1.mid").arg(n), composeTrack(n, trackSeconds(n))});
}

} // namespace mediagen
