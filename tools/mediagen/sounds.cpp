// The list of sound files of the pack and the finishing every sound gets: one common peak
// level, no silence at the ends, and edge fades against clicks.
#include "sounds.h"

#include "audiofile.h"

#include <array>

namespace mediagen {

namespace {

// Peak level of every sound: -3 dBFS, headroom for the mixer, which adds several sounds
// and the music together.
constexpr double kPeak = 0.708;
// Below this magnitude (-60 dBFS) a sample counts as silence; at most kKeptSilence of it
// stays at either end, so that a sound starts when its event happens.
constexpr double kSilence = 0.001;
constexpr double kKeptSilence = 0.005; // s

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
    normalise(s, kPeak);
    trimSilence(s, kSilence, kKeptSilence);
    fadeEdges(s);
    // The fades may have lowered a peak that stood at the very edge.
    normalise(s, kPeak);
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
