// The field a round is played on, as a value: the sky, the skyline drawn over it, and each player's
// place and sprite. The city exists only as pixels: a building is where the skyline differs from the
// sky. The battle window shows these surfaces; the flights, the impacts and the fingerprint read them.
#pragma once

#include "battle/model/flight_sim.h"
#include "battle/model/state_hash.h"
#include "platform/surface.h"

#include <array>

namespace model {

constexpr int kFieldWidth = 722;
constexpr int kFieldHeight = 466;

// A player's sprite on the field: its top-left and its pixels (white filled with the scene behind).
struct PlayerSprite {
    int left = 0;
    int top = kOutTop;
    platform::Surface pixels;
};

struct Field {
    platform::Surface sky{QSize(kFieldWidth, kFieldHeight)};
    platform::Surface skyline{QSize(kFieldWidth, kFieldHeight)};
    std::array<PlayerSprite, kMaxPlayers> players{};

    // Below the field, out of the round: a sprite whose top lies under the field's last row.
    bool isOut(int player) const { return players[static_cast<std::size_t>(player)].top > kFieldHeight; }
    // Of the first `count` players, who is down (out) and who still stands; a player not in the match
    // is neither.
    std::array<bool, kMaxPlayers> down(int count) const { return whoIs(count, true); }
    std::array<bool, kMaxPlayers> standing(int count) const { return whoIs(count, false); }
    void place(int player, int left, int top)
    {
        PlayerSprite& s = players[static_cast<std::size_t>(player)];
        s.left = left;
        s.top = top;
    }
    // Off the field: the place a hit player (and every player before a round is built) takes.
    void takeOut(int player) { players[static_cast<std::size_t>(player)].top = kOutTop; }
    // Solid where the skyline differs from the sky; outside the field both read -1 (free).
    bool solidAt(int x, int y) const { return sky.point(x, y) != skyline.point(x, y); }

private:
    std::array<bool, kMaxPlayers> whoIs(int count, bool out) const
    {
        std::array<bool, kMaxPlayers> is{};
        for (int i = 0; i < kMaxPlayers && i < count; ++i)
            is[static_cast<std::size_t>(i)] = isOut(i) == out;
        return is;
    }

public:
    // The first `count` players' sprites and the two field surfaces, as a flight meets them.
    FieldView view(int count) const;
    // What the match's fingerprint covers of a player: the sprite's place and pixels (the sky and
    // the skyline go in through the battle's caches, which hash only what changed).
    void hashSprite(StateHash& h, int player) const
    {
        const PlayerSprite& s = players[static_cast<std::size_t>(player)];
        h.add(std::int64_t{s.left});
        h.add(std::int64_t{s.top});
        h.add(s.pixels.image());
    }
};

} // namespace model
