// The spoken voice sources (tools/mediagen/voice/*.wav, built into the program) and the
// shaping that turns a plain recorded line into a character: pitch, filters, ring
// modulation, drive and a compressor. Every step is plain arithmetic on doubles, so the
// pack comes out the same on every run without a speech engine.
#pragma once

#include "synth.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace mediagen {

// A voice source that is missing or not 16-bit mono PCM at 22050 Hz.
class VoiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The samples of a RIFF WAV holding 16-bit mono PCM at kSampleRate, scaled to [-1, 1)
// by 1/32768. Chunks other than "fmt " and "data" are skipped. A data size that runs past
// the end of the bytes (as a speech engine writes when it streams) is cut to what is
// there. Throws VoiceError naming `what` on any other fault.
Signal decodeVoiceWav(const QByteArray &bytes, const QString &what);

// Reads :/voice/<name>.wav, built into the program from tools/mediagen/voice, without the
// silence before and after the spoken part. Throws VoiceError when it is missing or broken.
Signal loadVoice(const char *name);

// Plays the signal `factor` times faster (cubic Hermite interpolation): 0.8 is lower and
// slower, 1.25 higher and quicker. factor must be positive.
Signal repitch(const Signal &in, double factor);

// Multiplies by (1 - depth) + depth * sin(2 pi hz t): depth 1 is full ring modulation
// (the metallic robot), a small depth a tremolo.
void ringModulate(Signal &s, double hz, double depth);

// Keeps the band between lowHz and highHz (two high-pass and two low-pass sections,
// Butterworth Q): a telephone or radio link.
void bandLimit(Signal &s, double lowHz, double highHz);

// Adds a resonance at hz (band-pass of quality q, scaled by gain) to the signal: a
// formant of a bigger chest, a boxier throat or a tin can.
void addResonance(Signal &s, double hz, double q, double gain);

// A feed-forward compressor: above `threshold` (linear magnitude) the level grows only by
// 1/ratio; attack and release (s) are the time constants of its level follower. Evens
// out a spoken line whose syllables differ in loudness.
void compress(Signal &s, double threshold, double ratio, double attack, double release);

} // namespace mediagen
