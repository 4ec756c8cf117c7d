// The impacts' drawing, step by step: craters, a nuke's dissolving building, a fireball and a
// crumbling sprite.
#include "battle/model/impacts.h"

#include "battle/impact_rules.h"
#include "shared/numeric.h"

namespace model {

namespace {

constexpr std::int32_t kGlowColour = platform::rgb(130, 20, 20);
constexpr std::int32_t kExplosionFill = platform::rgb(125, 20, 2);
constexpr std::int32_t kExplosionRing = platform::rgb(134, 20, 2);
constexpr int kGlowRingWaitMs = 4;    // before each of the crater's glow rings
constexpr int kDissolveRowWaitMs = 2; // after each row a nuke dissolves
constexpr int kCrumblePixels = 4000;  // random pixels of a crumbling sprite
constexpr int kCrumbleBatch = 40;     // pixels between two waits: about one second in all
constexpr int kCrumbleBatchWaitMs = 10;
constexpr int kExplosionRingWaitMs = 3;

} // namespace

Wait Crater::next()
{
    const int cx = m_left + impact::kCraterCentre;
    const int cy = m_top + impact::kCraterCentre;
    if (m_glow && m_calls <= impact::kCraterRadius) {
        if (m_calls > 0)
            m_field.skyline.circle(cx, cy, m_calls, kGlowColour, kGlowColour);
        if (m_calls++ < impact::kCraterRadius)
            return kGlowRingWaitMs;
    }
    m_field.skyline.circle(cx, cy, impact::kCraterRadius, platform::kWhite, platform::kWhite);
    // Every pure white pixel of the square takes the sky's colour: the hole, and any white that was
    // already there.
    m_field.skyline.fillWhiteFrom(m_field.sky, m_left - impact::kCraterSquareLow, m_top - impact::kCraterSquareLow,
                                  m_left + impact::kCraterSquareHigh, m_top + impact::kCraterSquareHigh, 0, 0);
    return std::nullopt;
}

Dissolve::Dissolve(Field& field, int x, Draw rnd) : m_field(field), m_rnd(std::move(rnd))
{
    m_building = buildingAt(field.view(0), x);
    // The first row above the building at which both of its edge columns are free.
    int y = impact::kVaporizeRow;
    std::int32_t sky = 0;
    do {
        --y;
        sky = field.sky.point(m_building.right - 1, y);
    } while (!(field.skyline.point(m_building.right - 1, y) == sky && field.skyline.point(m_building.left, y) == sky));
    m_topRow = y;
    m_row = kFieldHeight;
}

Wait Dissolve::next()
{
    const int left = m_building.left;
    const int right = m_building.right;
    // Row 466 lies below the field: its specks land nowhere, but they are drawn all the same, so
    // the random sequence stays the same.
    if (m_row >= m_topRow) {
        const std::int32_t rowSky = m_field.sky.point(left, m_row);
        for (int n = 0; n < impact::kVaporizeSpecks; ++n) {
            const int px = static_cast<int>(num::Int(m_rnd() * (right - left))) + left;
            if (rowSky != platform::kNoColour)
                m_field.skyline.pset(px, m_row, rowSky);
        }
        --m_row;
        return kDissolveRowWaitMs;
    }
    for (int row = m_topRow; row <= kFieldHeight; ++row) {
        const std::int32_t rowSky = m_field.sky.point(left, row);
        if (rowSky != platform::kNoColour)
            m_field.skyline.line(left, row, right, row, rowSky);
    }
    return std::nullopt;
}

Wait Explosion::next()
{
    PlayerSprite& s = m_field.players[static_cast<std::size_t>(m_player)];
    const int cx = s.pixels.width() / 2; // floor, for the sprite's non-negative size
    const int cy = s.pixels.height() / 2;
    const int rings = s.pixels.height() / 2; // r <= height / 2 in real numbers: 22 rings for 45 pixels
    if (m_calls > 0 && m_calls <= rings)
        s.pixels.circle(cx, cy, m_calls, kExplosionRing, kExplosionFill);
    if (m_calls++ < rings)
        return kExplosionRingWaitMs;
    m_field.takeOut(m_player);
    return std::nullopt;
}

Wait Crumble::next()
{
    PlayerSprite& s = m_field.players[static_cast<std::size_t>(m_player)];
    if (m_pixels >= kCrumblePixels) {
        m_field.takeOut(m_player);
        return std::nullopt;
    }
    for (int n = 0; n < kCrumbleBatch; ++n) {
        const int x = static_cast<int>(num::Int(m_rnd() * s.pixels.width()));
        const int y = static_cast<int>(num::Int(m_rnd() * s.pixels.height()));
        const std::int32_t c = m_field.sky.point(x + s.left, y + s.top);
        if (c != platform::kNoColour && c != s.pixels.point(x, y))
            s.pixels.pset(x, y, c);
    }
    m_pixels += kCrumbleBatch;
    return kCrumbleBatchWaitMs;
}

} // namespace model
