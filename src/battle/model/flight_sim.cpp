// The collision test's probes and a flight flown in advance to its first contact.
#include "battle/model/flight_sim.h"

#include "battle/impact_rules.h"

#include <algorithm>

namespace model {

// Player probes are numbered first, building probes after them. m_probe survives the call, so
// calling again after a contact resumes at the following probe, and an empty result means that
// none are left.
std::optional<Contact> CollisionScan::next(const FieldView& field)
{
    const int playerProbes = field.playerCount * kProbesPerPlayer;
    while (m_probe < playerProbes) {
        const int i = m_probe / kProbesPerPlayer;
        const int dy = (m_probe % kProbesPerPlayer) * impact::kProbeOffset;
        ++m_probe;
        const SpriteView& s = field.players[static_cast<std::size_t>(i)];
        if (i == m_thrower || !field.inRound(i) || !impact::isCandidate(s.left, s.pixels->width(), m_left)) {
            // m_probe has already moved past this probe, so only a player's first probe needs the
            // extra step; on his second it would skip the next player's first.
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
        // A sprite pixel equal to the sky at the same place counts as transparent and the
        // projectile passes it.
        if (m_reads.sky != m_reads.player)
            return Contact{Contact::Kind::Player, i, x, y};
    }
    if (m_probe < playerProbes)
        return std::nullopt;
    // Marking the building probes as done keeps a later call from testing them; a top of 167 skips
    // them, 168 does not.
    if (m_top < impact::kBuildingTestTop) {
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
        // Wherever the skyline picture equals the bare sky there is nothing to hit; -1 stands for
        // no player.
        if (m_reads.sky != m_reads.skyline)
            return Contact{Contact::Kind::Building, -1, x, y};
    }
    return std::nullopt;
}

// The tick rises first, so the first call gives the position at tick 1, not the launch point.
// Drift builds on the previous step's value, so steps cannot be skipped.
flight::Point Flight::step()
{
    ++tick;
    drift = flight::driftStep(drift, wind, windDir);
    const flight::Velocity v = flight::velocity(velocity, angle, drift, 0, 0);
    return flight::position(launchX, launchY, tick, divisor, gravity, v);
}

// Replays the step and test timers in simulated time on its own copy of the flight. Leaving the
// field or reaching stepLimit ends it with no contact set.
FlightEnd flyToFirstContact(const FieldView& field, int thrower, Flight flight, const Schedule& schedule,
                            int stepLimit)
{
    // An interval of 0 would keep its timer due for ever and the other would never get a turn,
    // hence the minimum of 1.
    const std::int64_t stepMs = std::max(1, schedule.stepMs);
    const std::int64_t testMs = std::max(1, schedule.testMs);
    FlightEnd end;
    end.at = {flight.launchX, flight.launchY};
    std::int64_t tests = 0;
    while (end.steps < stepLimit) {
        const std::int64_t nextStep = (end.steps + 1) * stepMs;
        const std::int64_t nextTest = (tests + 1) * testMs;
        // The earlier deadline runs first: with 24 and 30 ms, step 24, test 30, step 48, test 60.
        // At 120 both are due and stepFirst decides.
        if (nextStep < nextTest || (nextStep == nextTest && schedule.stepFirst)) {
            end.at = flight.step();
            ++end.steps;
            if (flight::offField(end.at.x, end.at.y))
                return end;
        } else {
            ++tests;
            CollisionScan scan(thrower, end.at.x, end.at.y);
            if ((end.contact = scan.next(field)))
                return end;
        }
    }
    return end;
}

} // namespace model
