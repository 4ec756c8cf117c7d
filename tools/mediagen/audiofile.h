// Encodes synthesized signals as 16-bit PCM files: RIFF WAV (little-endian) and
// Sun/NeXT .au (big-endian), 22050 Hz mono.
#pragma once

#include "synth.h"

#include <QByteArray>

namespace mediagen {

// Samples are clamped to [-1, 1] and rounded to the nearest of -32767..32767.
QByteArray encodeWav(const Signal &samples);
QByteArray encodeAu(const Signal &samples);

} // namespace mediagen
