// The impacts as step sequences: what a strike draws on the field, in the order it is drawn, with the
// waits between. Each next() draws what comes before the next wait and returns that wait (in ms);
// nothing once the impact is drawn to its end. Whoever shows the field waits (and lets the rest of
// the battle run) between two calls, and stops calling when the battle is gone: the impact is then
// left as far as it had come, as the battle's own loop left it. The field must outlive the impact.
// Random draws come from the given stream at the very points of the drawing that used them.
#pragma once

#include "battle/model/field.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace model {

using Wait = std::optional<std::int32_t>; // ms before the next step; nothing: the impact is over
using Draw = std::function<double()>;     // the match's random stream, 0 <= draw < 1

// A crater cut into the skyline where a projectile with its top-left at (left, top) struck: with the
// glow, a ring of it is drawn after each wait, widening to the crater's radius; then the hole, and
// every pure white pixel of its square takes the sky's colour. Rings and hole are drawn where the
// projectile is at that moment (see follow()).
class Crater {
public:
    Crater(Field& field, int left, int top, bool glow) : m_field(field), m_left(left), m_top(top), m_glow(glow) {}
    // The projectile's place read anew after a wait: each ring that follows, and the hole, are drawn
    // round it there (a projectile put back into its thrower's hand during the glow takes the hole
    // with it).
    void follow(int left, int top)
    {
        m_left = left;
        m_top = top;
    }
    Wait next();

private:
    Field& m_field;
    int m_left;
    int m_top;
    bool m_glow;
    int m_calls = 0;
};

// A nuke's building dissolving, from below the field up to the first row above it where both its
// edge columns are free: each row takes random specks of the sky, then a wait; the rows are cleared
// in the end. The building is the one measured on row impact::kVaporizeRow at column x.
class Dissolve {
public:
    Dissolve(Field& field, int x, Draw rnd);
    Wait next();
    const Building& building() const { return m_building; }

private:
    Field& m_field;
    Draw m_rnd;
    Building m_building;
    int m_topRow = 0;
    int m_row = 0; // the next row to dissolve, from the bottom up
};

// A hit player's fireball: after each wait a solid ring one wider round the sprite's centre, up to
// half its height; then the player is out, below the field.
class Explosion {
public:
    Explosion(Field& field, int player) : m_field(field), m_player(player) {}
    Wait next();

private:
    Field& m_field;
    int m_player;
    int m_calls = 0;
};

// A hit player's sprite crumbling into the sky behind it: random pixels in batches, each batch
// followed by a wait (about one second in all); then the player is out, below the field.
class Crumble {
public:
    Crumble(Field& field, int player, Draw rnd) : m_field(field), m_player(player), m_rnd(std::move(rnd)) {}
    Wait next();

private:
    Field& m_field;
    int m_player;
    Draw m_rnd;
    int m_pixels = 0; // drawn so far
};

// The thrower's dance after a kill: his two throwing poses by turns, each shown for a wait, ending on
// the second.
class Dance {
public:
    struct Frame {
        int pose;            // 1 or 2: the character's picture of that number
        std::int32_t waitMs; // how long it is shown
    };
    std::optional<Frame> next();

private:
    int m_frames = 0; // shown so far
};

// The floating label of a payment: it rises a pixel a step from row y, then melts from white into
// the colour of the skyline under its top-left corner (white stays where that lies off the field).
// Each fade step is followed by a pump as well as its wait.
class PointsRise {
public:
    PointsRise(const Field& field, int x, int y) : m_field(field), m_x(x), m_start(y) {}
    struct Frame {
        int y;               // the label's top
        std::int32_t colour; // its text's colour
        std::int32_t waitMs;
        bool pumpAfter;
    };
    std::optional<Frame> next();
    // The skyline's colour sampled at the top of the rise (kNoColour until then, or off the field).
    std::int32_t sampled() const { return m_sampled; }

private:
    const Field& m_field;
    int m_x;
    int m_start;
    int m_steps = 0; // frames given so far
    std::int32_t m_sampled = platform::kNoColour;
    double m_r = 0, m_g = 0, m_b = 0;
    double m_stepR = 0, m_stepG = 0, m_stepB = 0;
};

} // namespace model
