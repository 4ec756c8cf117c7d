// The list of sound files of the pack and the finishing every sound gets: edge fades
// against clicks, and one common peak level so that no sound clips or drowns the others.
#include "sounds.h"

#include "audiofile.h"

#include <array>
#include <cmath>

namespace mediagen {

namespace {

// Peak level of every sound: about -1 dB, headroom for the mixer's resampling.
constexpr double kPeak = 0.89;
// Loudness ceiling (RMS) so that dense sounds (a saturated snarl) are not much louder
// than sparse ones at the same peak.
constexpr double kMaxRms = 0.26;

struct Recipe {
    const char *path;
    Signal (*make)();
};

constexpr std::array<Recipe, 23> kWavs{{
    {"sounds/throw.wav", soundThrow},
    {"sounds/sThrow.wav", soundSorcererThrow},
    {"sounds/vThrow.wav", soundVexorThrow},
    {"sounds/tGrr.wav", soundTobrunkGrowl},
    {"sounds/ge.wav", soundPlayerHit},
    {"sounds/vHit.wav", soundVexorHit},
    {"sounds/vg.wav", soundVaporize},
    {"sounds/bc.wav", soundCrater},
    {"sounds/nBan.wav", soundNukeAnnounce},
    {"sounds/wBan.wav", soundWarAnnounce},
    {"sounds/mBan.wav", soundMagneticAnnounce},
    {"sounds/gn.wav", soundGo},
    {"sounds/classicB.wav", voiceClassic},
    {"sounds/rapperB.wav", voiceRapper},
    {"sounds/roboB.wav", voiceRobo},
    {"sounds/sorcererB.wav", voiceSorcerer},
    {"sounds/spaceB.wav", voiceSpace},
    {"sounds/suitB.wav", voiceSuit},
    {"sounds/vexorB.wav", voiceVexor},
    {"sounds/tobrunkB.wav", voiceTobrunk},
    {"sounds/brontix2intro.wav", soundIntro},
    {"sounds/flyMode.wav", soundFlyMode},
    {"sounds/allBananas.wav", soundAllBananas},
}};

Signal finished(Signal s)
{
    fadeEdges(s);
    normalise(s, kPeak);
    double sum = 0.0;
    for (double x : s)
        sum += x * x;
    const double rms = s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
    if (rms > kMaxRms) {
        for (double &x : s)
            x *= kMaxRms / rms;
    }
    return s;
}

} // namespace

void makeSounds(QList<MediaFile> &pack)
{
    for (const Recipe &recipe : kWavs) {
        pack.append({QLatin1String(recipe.path), encodeWav(finished(recipe.make()))});
    }
    pack.append({QStringLiteral("Explosion-2.au"), encodeAu(finished(soundExplosion()))});
}

} // namespace mediagen
