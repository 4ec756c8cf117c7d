// The projectile types and, in one table, everything that sets them apart: name, announcement, what
// a strike does to a building and to a player, how a miss counts, and the magnetic pull. Their
// frames and icons are drawn from the art of the same index (projectile_art.cpp).
#pragma once

#include <array>
#include <cstdint>

namespace model {

// The index is the type's place in the choice bar and in the art (0 is always in hand).
enum class Weapon : std::int16_t { Banana = 0, Nuke = 1, War = 2, Magnetic = 3 };
constexpr int kWeaponTypes = 4;

// What striking a building does.
enum class OnBuilding {
    Crater,     // a glowing crater is cut where it struck, and the throw ends there
    Vaporize,   // the whole building dissolves, with whoever stands on it
    DigThrough, // a crater without the glow or its delay; the projectile flies on
};

// What striking a player does, after which the player is out of the round.
enum class OnPlayer {
    Explode,  // a growing fireball, then the character's cry
    Vaporize, // the sprite dissolves into the sky, then the building sound again
};

// When a throw that hit no player is counted as a miss (misses decide the special-projectile awards).
enum class MissCount {
    AtTheBuilding, // when it strikes a building
    AfterTheFall,  // once its building is gone and nobody stood on it
    OffTheField,   // only when it leaves the field
};

struct ProjectileKind {
    Weapon weapon;
    const char* name;         // as a player knows it (the icon's tooltip)
    const char* announcement; // played when a player's turn offers it; null for the one always in hand
    OnBuilding building;
    OnPlayer player;
    MissCount miss;
    bool magnetic;            // pulled toward the players it flies past
    // Digging this low (the projectile's top row, in field pixels) pays near-miss points on every
    // strike; 0 when a strike pays only as the end of the throw.
    int pointsFromRow;
};

inline constexpr std::array<ProjectileKind, kWeaponTypes> kProjectiles{{
    {Weapon::Banana, "Banana", nullptr, OnBuilding::Crater, OnPlayer::Explode, MissCount::AtTheBuilding, false, 0},
    {Weapon::Nuke, "Nuke", "sounds/nBan.wav", OnBuilding::Vaporize, OnPlayer::Vaporize, MissCount::AfterTheFall, false, 0},
    {Weapon::War, "War", "sounds/wBan.wav", OnBuilding::DigThrough, OnPlayer::Explode, MissCount::OffTheField, false, 450},
    {Weapon::Magnetic, "Magnetic", "sounds/mBan.wav", OnBuilding::Crater, OnPlayer::Explode, MissCount::AtTheBuilding, true, 0},
}};

constexpr int indexOf(Weapon w) { return static_cast<int>(w); }
constexpr const ProjectileKind& kindOf(Weapon w) { return kProjectiles[static_cast<std::size_t>(w)]; }
// The weapon of a choice-bar index; false for an index that names none.
constexpr bool isWeaponIndex(int index) { return index >= 0 && index < kWeaponTypes; }
constexpr Weapon weaponAt(int index) { return static_cast<Weapon>(index); }
// The types a player can be awarded and must be offered: all but the one always in hand.
constexpr bool isSpecial(Weapon w) { return kindOf(w).announcement != nullptr; }

// Every row stands at its own index, so a type's art and choice-bar place follow from its row.
static_assert([] {
    for (int i = 0; i < kWeaponTypes; ++i)
        if (indexOf(kProjectiles[static_cast<std::size_t>(i)].weapon) != i)
            return false;
    return true;
}());

} // namespace model
