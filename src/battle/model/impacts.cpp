// The impacts' drawing, step by step: craters, a nuke's dissolving building, a fireball, a crumbling
// sprite, the thrower's dance and a payment's rising label.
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
constexpr int kDanceFrames = 12; // poses 1, 2, 1, 2, ... ending on pose 2
constexpr int kDanceFrameMs = 40;
constexpr int kRiseSteps = 28;   // pixels; 29 positions counting the start
constexpr int kRiseStepMs = 20;
constexpr int kFadeSteps = 35;
constexpr int kFadeStepMs = 5;
constexpr double kFull = 255;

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

std::optional<Dance::Frame> Dance::next()
{
    if (m_frames == kDanceFrames)
        return std::nullopt;
    ++m_frames;
    return Frame{m_frames % 2 == 1 ? 1 : 2, kDanceFrameMs};
}

std::optional<PointsRise::Frame> PointsRise::next()
{
    if (m_steps <= kRiseSteps)
        return Frame{m_start - m_steps++, platform::kWhite, kRiseStepMs, false};
    const int fade = m_steps - kRiseSteps - 1;
    if (fade == kFadeSteps)
        return std::nullopt;
    const int top = m_start - kRiseSteps;
    if (fade == 0) {
        m_sampled = m_field.skyline.point(m_x, top);
        const std::int32_t target = m_sampled == platform::kNoColour ? platform::kWhite : m_sampled;
        m_stepR = (kFull - platform::redOf(target)) / kFadeSteps;
        m_stepG = (kFull - platform::greenOf(target)) / kFadeSteps;
        m_stepB = (kFull - platform::blueOf(target)) / kFadeSteps;
        m_r = m_g = m_b = kFull;
    }
    ++m_steps;
    m_r -= m_stepR;
    m_g -= m_stepG;
    m_b -= m_stepB;
    const std::int32_t colour = platform::rgb(static_cast<int>(num::roundEven(m_r)), static_cast<int>(num::roundEven(m_g)),
                                              static_cast<int>(num::roundEven(m_b)));
    return Frame{top, colour, kFadeStepMs, true};
}

} // namespace model
