// Aiming for the whole-program tests: a throw flown in advance against a copy of the field, on
// the flight and collision timers' own schedule, and the search for a throw that hits.
#include "program/program_fixture.h"

#include "battle/flight_rules.h"
#include "battle/model/flight_sim.h"
#include "shared/modMain.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace programtest {

namespace {

constexpr int kLongestTypedAngle = 179; // the search throws forward, up and backward
constexpr int kFastestSearched = 200;


// The first thing a throw meets; stepFirst tells which timer runs first when both fall due together.
std::optional<model::Contact> fly(const frmBrontix& f, const model::FieldCopy& field, int typedAngle, int velocity,
                                  bool stepFirst)
{
    model::Flight flight = f.flightFor(typedAngle, velocity);
    flight.drift = f.dblWindDrift;
    const model::Schedule schedule{f.tmrMain.interval(), f.tmrCollision.interval(), stepFirst};
    return model::flyToFirstContact(field.view(), f.intPlayer, flight, schedule).contact;
}

// The search tries the likeliest throws first: velocities nearest to the one that carries a
// 45-degree throw over the distance (range = v * v / g, in field pixels and flight time units),
// and angles from 45 degrees outward, toward the target before away from it.
struct SearchOrder {
    std::vector<int> velocities;
    std::vector<int> angles;
};

SearchOrder searchOrder(const frmBrontix& f, int target)
{
    double guess = kFastestSearched / 2.0;
    bool forwardIsBelow90 = true; // typed angles below 90 throw toward the target
    if (target >= 0 && f.Player[target]) {
        const double dx = f.Player[target]->left() - f.intLaunchX;
        guess = std::sqrt(std::max(std::abs(dx), 1.0) * std::max(modMain::dblGravity, 0.1));
        forwardIsBelow90 = (dx > 0) != f.onRightHalf(f.intPlayer);
    }
    SearchOrder order;
    for (int v = 1; v <= kFastestSearched; ++v)
        order.velocities.push_back(v);
    std::stable_sort(order.velocities.begin(), order.velocities.end(),
                     [guess](int a, int b) { return std::abs(a - guess) < std::abs(b - guess); });
    const int forward = forwardIsBelow90 ? 45 : 135;
    for (int a = 1; a <= kLongestTypedAngle; ++a)
        order.angles.push_back(a);
    const auto cost = [forward](int a) { return ((a < 90) != (forward < 90) ? 1000 : 0) + std::abs(a - forward); };
    std::stable_sort(order.angles.begin(), order.angles.end(), [&](int a, int b) { return cost(a) < cost(b); });
    return order;
}

} // namespace

std::optional<Aim> aimAt(const frmBrontix& f, int target)
{
    const model::FieldCopy field(f.fieldView());
    // A target of -1 asks for a building.
    const auto meets = [&](const std::optional<model::Contact>& c) {
        return c && (target < 0 ? c->kind == model::Contact::Kind::Building
                                : c->kind == model::Contact::Kind::Player && c->player == target);
    };
    const SearchOrder order = searchOrder(f, target);
    for (const int v : order.velocities)
        for (const int a : order.angles)
            if (meets(fly(f, field, a, v, true)) && meets(fly(f, field, a, v, false)))
                return Aim{a, v};
    return std::nullopt;
}

} // namespace programtest
