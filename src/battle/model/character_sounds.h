// The sounds that depend on a player's character: his throw and his cry when hit. A character is
// known by its exact, case-sensitive name; any other takes the last row's.
#pragma once

#include <QString>

namespace model {

struct CharacterSounds {
    const char* character; // null: every other character
    const char* thrown;
    const char* hit;       // after the explosion (a vaporized player makes the building's sound)
};

inline constexpr CharacterSounds kCharacterSounds[] = {
    {"Vexor", "sounds/vThrow.wav", "sounds/vHit.wav"},
    {"Tobrunk", "sounds/tGrr.wav", "sounds/tGrr.wav"},
    {"Sorcerer Brontix", "sounds/sThrow.wav", "sounds/ge.wav"},
    {nullptr, "sounds/throw.wav", "sounds/ge.wav"},
};

inline const CharacterSounds& soundsOf(const QString& character)
{
    for (const CharacterSounds& s : kCharacterSounds)
        if (!s.character || character == QLatin1String(s.character))
            return s;
    return kCharacterSounds[std::size(kCharacterSounds) - 1];
}

} // namespace model
