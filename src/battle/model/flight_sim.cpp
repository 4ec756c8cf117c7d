// The collision test's probes, a flight of any type flown in advance, and the building a nuke takes.
#include "battle/model/flight_sim.h"

#include "battle/impact_rules.h"

#include <algorithm>

namespace model {

FieldCopy::FieldCopy(const FieldView& field) : m_view(field)
{
    if (field.sky)
        m_sky = *field.sky;
    if (field.skyline)
        m_skyline = *field.skyline;
    // The copied view still points at the caller's surfaces, so each pointer is turned to the
    // member copy; a null one stays null.
    m_view.sky = field.sky ? &m_sky : nullptr;
    m_view.skyline = field.skyline ? &m_skyline : nullptr;
    for (std::size_t i = 0; i < m_view.players.size(); ++i) {
        SpriteView& s = m_view.players[i];
        if (s.pixels) {
            m_sprites[i] = *s.pixels;
            s.pixels = &m_sprites[i];
        }
    }
}

// m_probe runs through the player probes and then the building probes and survives between calls,
// so a caller can deal with one contact and ask for the next. The boundary between the two groups
// comes from playerCount, which must therefore stay the same during a scan.
std::optional<Contact> CollisionScan::next(const FieldView& field)
{
    const int playerProbes = field.playerCount * kProbesPerPlayer;
    while (m_probe < playerProbes) {
        const int i = m_probe / kProbesPerPlayer;
        const int dy = (m_probe % kProbesPerPlayer) * impact::kProbeOffset;
        ++m_probe;
        const SpriteView& s = field.players[static_cast<std::size_t>(i)];
        if (i == m_thrower || !field.inRound(i) || !impact::isCandidate(s.left, s.pixels->width(), m_left)) {
            // If a player drops out between his two probes, dy is no longer 0 and m_probe already
            // stands at the next player, so nothing is added.
            m_probe += dy == 0 ? 1 : 0; // a player who is not tested is skipped whole
            continue;
        }
        const int x = m_left + impact::kPlayerProbeColumn;
        const int y = m_top + dy;
        m_reads.player = s.pixels->point(x - s.left, y - s.top);
        m_reads.playerRead = true;
        if (m_reads.player == platform::kNoColour)
            continue;
        m_reads.sky = field.sky->point(x, y);
        m_reads.skyRead = true;
        // A sprite pixel in the sky's colour counts as see-through and lets the scan go on.
        if (m_reads.sky != m_reads.player)
            return Contact{Contact::Kind::Player, i, x, y};
    }
    if (m_probe < playerProbes)
        return std::nullopt;
    if (m_top < impact::kBuildingTestTop) {
        // Marking the building probes as done makes a further call return nothing too.
        m_probe = playerProbes + kBuildingProbes;
        return std::nullopt;
    }
    while (m_probe < playerProbes + kBuildingProbes) {
        const int x = m_left + (m_probe - playerProbes) * impact::kProbeOffset;
        const int y = m_top + impact::kProbeOffset;
        ++m_probe;
        m_reads.sky = field.sky->point(x, y);
        m_reads.skyline = field.skyline->point(x, y);
        m_reads.skyRead = true;
        m_reads.skylineRead = true;
        if (m_reads.sky != m_reads.skyline)
            return Contact{Contact::Kind::Building, -1, x, y};
    }
    return std::nullopt;
}

// The position is worked out afresh from the launch point and the tick, while drift builds on its
// last value. The tick rises first, so the first step gives the point for tick 1.
flight::Point Flight::step()
{
    ++tick;
    drift = flight::driftStep(drift, wind, windDir);
    const flight::Velocity v = flight::velocity(velocity, angle, drift, pull.x, pull.y);
    return flight::position(launchX, launchY, tick, divisor, gravity, v);
}

flight::Pull pullAfterStep(const FieldView& field, int thrower, flight::Point at, int width, flight::Pull before)
{
    std::array<flight::Body, kMaxPlayers> bodies{};
    for (int i = 0; i < field.playerCount; ++i) {
        const SpriteView& s = field.players[static_cast<std::size_t>(i)];
        // A player without pixels still fills his slot, because thrower is an index into these
        // bodies.
        bodies[static_cast<std::size_t>(i)] = s.pixels ? flight::Body{double(s.left), double(s.top), double(s.pixels->width())}
                                                       : flight::Body{0, 1e9, 0}; // never within reach
    }
    const flight::Body projectile{double(at.x), double(at.y), double(width)};
    return flight::magneticPull(std::span<const flight::Body>(bodies.data(), field.playerCount), thrower,
                                projectile, before);
}

// Two timers are merged by their next due time: with steps every 20 ms and tests every 50 ms,
// steps fall at 20 and 40, a test at 50, and stepFirst settles the tie at 100. The limit counts
// steps, not tests.
FlightEnd flyThrow(const FieldView& field, int thrower, Flight flight, Weapon weapon, const Schedule& schedule,
                   std::vector<flight::Point>* path, int stepLimit)
{
    const ProjectileKind& kind = kindOf(weapon);
    const bool digs = kind.building == OnBuilding::DigThrough;
    const std::int64_t stepMs = std::max(1, schedule.stepMs);
    // With an interval of 0 the next test would stay due at 0, and the loop would test forever
    // without stepping.
    const std::int64_t testMs = std::max(1, schedule.testMs);
    FlightEnd end;
    end.at = {flight.launchX, flight.launchY};
    std::int64_t tests = 0;
    while (end.steps < stepLimit) {
        const std::int64_t nextStep = (end.steps + 1) * stepMs;
        const std::int64_t nextTest = (tests + 1) * testMs;
        if (nextStep < nextTest || (nextStep == nextTest && schedule.stepFirst)) {
            end.at = flight.step();
            ++end.steps;
            if (path)
                path->push_back(end.at);
            if (flight::offField(end.at.x, end.at.y))
                return end;
            // The pull found here acts from the next step on.
            if (kind.magnetic)
                flight.pull = pullAfterStep(field, thrower, end.at, flight.width, flight.pull);
        } else {
            ++tests;
            CollisionScan scan(thrower, end.at.x, end.at.y);
            // A digging projectile passes over building contacts, but a player later in the same
            // scan still ends it. A scan that runs out leaves end.contact empty, so a flight that
            // goes on carries no old contact.
            while ((end.contact = scan.next(field)))
                if (!digs || end.contact->kind == Contact::Kind::Player)
                    return end;
        }
    }
    return end;
}

FlightEnd flyToFirstContact(const FieldView& field, int thrower, Flight flight, const Schedule& schedule,
                            int stepLimit)
{
    return flyThrow(field, thrower, flight, Weapon::Banana, schedule, nullptr, stepLimit);
}

namespace {

// Solid where the skyline differs from the sky; outside the field both read -1 (free).
bool solidAt(const FieldView& field, int x, int y) { return field.sky->point(x, y) != field.skyline->point(x, y); }

} // namespace

// left is the first solid column and right the free column after the last: struck at 120 in a
// building solid from 100 to 139, the scan stops at 99, then at 140, giving 100 and 140. A single
// row is read, so a gap there ends the building.
Building buildingAt(const FieldView& field, int x)
{
    // The battle's own scans, stopping at -1 and 722: leftward from the struck column, then
    // rightward from the free column found there.
    Building b;
    int c = x;
    do
        --c;
    while (solidAt(field, c, impact::kVaporizeRow));
    b.left = c + 1;
    do
        ++c;
    while (solidAt(field, c, impact::kVaporizeRow));
    b.right = c;
    return b;
}

int onBuilding(const FieldView& field, const Building& building)
{
    for (int i = 0; i < field.playerCount; ++i) {
        const SpriteView& s = field.players[static_cast<std::size_t>(i)];
        // For a building from 100 to 140, sprite lefts 101 to 139 count.
        if (field.inRound(i) && building.left < s.left && s.left < building.right)
            return i;
    }
    return -1;
}

} // namespace model
