// The sound effects, jingles, announcements and character voices of the media pack, each
// a recipe of the synthesis blocks in synth.h (and the voice sources of voice.h) with its
// own fixed noise seed.
#pragma once

#include "pictures.h"
#include "synth.h"

namespace mediagen {

// Appends every sounds/*.wav file and Explosion-2.au, normalised to the same peak.
void makeSounds(QList<MediaFile> &pack);

// Effects (sounds_effects.cpp)
Signal soundThrow();
Signal soundSorcererThrow();
Signal soundVexorThrow();
Signal soundTobrunkGrowl();
Signal soundPlayerHit();
Signal soundVexorHit();
Signal soundVaporize();
Signal soundCrater();
Signal soundExplosion();

// Spoken announcements (sounds_spoken.cpp), from the voice sources
Signal soundNukeAnnounce();
Signal soundWarAnnounce();
Signal soundMagneticAnnounce();

// Jingles (sounds_jingles.cpp)
Signal soundGo();
Signal soundIntro();
Signal soundFlyMode();
Signal soundAllBananas();

// Character greetings (sounds_voices.cpp), from the voice sources
Signal voiceClassic();
Signal voiceRapper();
Signal voiceRobo();
Signal voiceSorcerer();
Signal voiceSpace();
Signal voiceSuit();
Signal voiceVexor();
Signal voiceTobrunk();

} // namespace mediagen
