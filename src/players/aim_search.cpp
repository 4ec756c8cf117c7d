// The search for a throw: per typed angle (0 .. 180, forward from 45 degrees outward, then the
// backward throws over the thrower's own head) a rising sweep of velocities from the slowest to the
// fastest that still comes down on the field, and two finer ones around the best, then a polish
// around the best pair; a held special projectile is weighed against the banana by the rules below.
#include "players/aim_search.h"

#include "battle/flight_rules.h"
#include "shared/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace players {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();
constexpr int kStepLimit = 6000;       // flight steps followed per candidate: over three minutes in the air
constexpr double kProjectileCentre = 5; // the projectile's centre lies 5 pixels right of and below its top-left
constexpr int kMaxTyped = 999;         // the boxes take three digits
constexpr int kLevelAngle = 45;
constexpr double kSweepLow = 0.3;      // the sweep starts at this share of the angle's own velocity
constexpr double kSweepRatio = 1.18;   // and rises by this factor a step, up to the boxes' 999
constexpr int kOffFieldRun = 2;        // until this many velocities in a row leave the field beyond the aim
constexpr int kMaxAngle = 180;
constexpr double kMissFloor = 20;        // a flight that does not meet the target counts at least this far
constexpr double kContactShare = 0.25;   // one that meets him counts this share of the distance from the
                                         // place it meets him to the aim point
constexpr double kHabitPerDegree = 0.2;  // pixels a candidate's pass counts farther per degree from 45
constexpr double kBackwardHabit = 10;    // ... and for throwing backward         // typed angles above 90 throw backward, over the thrower's head
constexpr int kPolishAngles = 2;       // the polish tries this many degrees either side of the best
constexpr int kPolishSpeeds = 3;       // and this many velocity units
constexpr double kSpecialsShare = 0.35; // of the budget, kept for the specials that need flights of their own
// When a special suits (pixels of the computer's own flights, against the aim point).
constexpr double kOnTarget = 20;       // a throw passing this near the aim point is on target
constexpr double kSureError = 12;      // an aim closer than this is likely to hit with a banana
constexpr double kWarGain = 15;        // a war pays when it passes this much nearer than a banana can
                                       // (buildings in the way: a war digs through them)
constexpr double kMagnetSlack = 3;     // a magnet may pass this much farther than the banana would

struct Candidate {
    int angle = 0;
    int velocity = 0;
    double score = kInfinite; // how near its flight passes the aim point
    bool valid() const { return score < kInfinite; }
};

double segmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// How near the projectile's centre passes (x, y) on its way from the launch point along the path.
double nearestPass(const std::vector<flight::Point>& path, int launchX, int launchY, double x, double y)
{
    double ax = launchX + kProjectileCentre;
    double ay = launchY + kProjectileCentre;
    double best = std::hypot(x - ax, y - ay);
    for (const flight::Point& p : path) {
        const double bx = p.x + kProjectileCentre;
        const double by = p.y + kProjectileCentre;
        best = std::min(best, segmentDistance(x, y, ax, ay, bx, by));
        ax = bx;
        ay = by;
    }
    return best;
}

// The typed angles in the order tried: every whole degree a person may type, 0 .. 180, from 45
// outward (the backward throws after the forward ones), the multiples of five first.
std::vector<int> angleOrder(bool forwardBelow90)
{
    std::vector<int> order;
    for (int a = 0; a <= kMaxAngle; ++a)
        order.push_back(a);
    const auto rank = [](int a) { return (a % 5 == 0 ? 0 : 1000) + std::abs(a - kLevelAngle) * 2 + (a < kLevelAngle); };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    if (!forwardBelow90)
        for (int& a : order)
            a = 180 - a;
    return order;
}

class Search {
public:
    Search(const Situation& s, const Aim& aim, const SearchRules& rules, std::stop_token stop)
        : m_s(s), m_aim(aim), m_rules(rules), m_stop(std::move(stop)), m_view(s.view())
    {
        believeTarget();
        m_share = std::clamp(m_rules.windShare, 0.0, 1.0);
        const double dx = m_aim.x - (m_s.launchX + kProjectileCentre);
        m_aimRightward = dx >= 0;
        // Typed angles below 90 throw toward the middle of the city from either half.
        m_forwardBelow90 = (dx >= 0) != m_s.rightHalf;
        m_levelVelocity = levelVelocity(dx, m_s.gravity);
    }

    Decision run();

private:
    void believeTarget();
    double habit(int angle) const;
    bool exhausted() const { return m_flown >= m_cap || m_stop.stop_requested(); }
    struct Flown {
        Candidate candidate;
        bool off = false;       // it left the field
        bool offBeyond = false; // ... past the aim point
        double offDistance = 0; // ... this far from the aim point, across
    };
    Flown fly(model::Weapon weapon, int angle, int velocity);
    bool sparesWithWholeWind(model::Weapon weapon, int angle, int velocity);
    bool improves(model::Weapon weapon, const Candidate& c);
    void consider(model::Weapon weapon, int angle, int velocity);
    void sweep(model::Weapon weapon, int angle);
    void polish(model::Weapon weapon);
    void searchWith(model::Weapon weapon);
    bool holds(model::Weapon w) const { return m_rules.usesSpecials && m_s.holds[static_cast<std::size_t>(model::indexOf(w))]; }
    bool ownSide(int player) const { return player == m_s.thrower || m_s.isPartner(player); }
    model::Weapon choose() const;
    Candidate& best(model::Weapon w) { return m_best[static_cast<std::size_t>(model::indexOf(w))]; }
    const Candidate& best(model::Weapon w) const { return m_best[static_cast<std::size_t>(model::indexOf(w))]; }

    const Situation& m_s;
    const Aim& m_aim;
    const SearchRules& m_rules;
    std::stop_token m_stop;
    model::FieldView m_view;
    platform::Surface m_ghost;
    double m_share = 1; // of the wind shown, that the flights allow for
    bool m_aimRightward = true;
    bool m_forwardBelow90 = true;
    int m_levelVelocity = 1;
    int m_flown = 0;
    int m_cap = 0;
    std::array<Candidate, model::kWeaponTypes> m_best{};
    Candidate m_nuke; // the banana flight whose strike takes an opponent with his building, for a nuke
    std::vector<flight::Point> m_path;
};

// A person throws at about 45 degrees and forward unless another throw is clearly better: a steep
// or a backward throw stays in the air longer and the wind it meets changes its end more.
double Search::habit(int angle) const
{
    const int forward = m_forwardBelow90 ? angle : 180 - angle;
    return kHabitPerDegree * std::abs(forward - kLevelAngle) + (forward > 90 ? kBackwardHabit : 0);
}

// The computer flies its candidates at the target as it believes he stands: at the aim point, his
// body as it shows against the sky where he really stands. A flight meets him there as the collision
// test would (a fast flat throw may pass between two tests without meeting him); his sprite there
// also pulls a magnet and stands on a building for a nuke.
void Search::believeTarget()
{
    if (m_aim.target < 0 || !m_s.inRound(m_aim.target))
        return;
    model::SpriteView& t = m_view.players[static_cast<std::size_t>(m_aim.target)];
    const platform::Surface& body = *t.pixels;
    const int realLeft = t.left;
    const int realTop = t.top;
    const int w = body.width();
    const int h = body.height();
    // Kept inside the field, where the sky has a colour to compare with.
    t.left = std::clamp(static_cast<int>(std::lround(m_aim.x - w / 2.0)), 0, std::max(0, m_s.field.sky.width() - w));
    t.top = std::clamp(static_cast<int>(std::lround(m_aim.y - h / 2.0)), 0, std::max(0, m_s.field.sky.height() - h));
    m_ghost = platform::Surface(QSize(w, h));
    m_ghost.copyFrom(m_s.field.sky, t.left, t.top, w, h, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (body.point(x, y) != m_s.field.sky.point(realLeft + x, realTop + y))
                m_ghost.pset(x, y, platform::kWhite - m_ghost.point(x, y)); // a body pixel: unlike the sky
    t.pixels = &m_ghost;
}

Search::Flown Search::fly(model::Weapon weapon, int angle, int velocity)
{
    ++m_flown;
    const model::Flight f = m_s.flightOf(angle, velocity, m_share);
    m_path.clear();
    const model::FlightEnd end = model::flyThrow(m_view, m_s.thrower, f, weapon, m_s.schedule, &m_path, kStepLimit);
    Flown out{{angle, velocity, std::max(kMissFloor, nearestPass(m_path, m_s.launchX, m_s.launchY, m_aim.x, m_aim.y)) + habit(angle)}};
    Candidate& c = out.candidate;
    if (!end.contact) {
        // Beyond the aim point in the direction of the throw: a faster throw at this angle only
        // goes farther.
        const double along = (end.at.x + kProjectileCentre - m_aim.x) * (m_aimRightward ? 1 : -1);
        out.off = true;
        out.offBeyond = along > 0;
        out.offDistance = std::abs(along);
        return out;
    }
    if (end.contact->kind == model::Contact::Kind::Player) {
        if (m_rules.sparesOwnSide && ownSide(end.contact->player))
            c.score = kInfinite;
        else if (end.contact->player == m_aim.target)
            c.score = kContactShare * std::hypot(end.contact->x - m_aim.x, end.contact->y - m_aim.y) + habit(angle);
        return out;
    }
    if (weapon == model::Weapon::Banana && holds(model::Weapon::Nuke)) {
        // A nuke flies as the banana does; it takes whoever stands first on the building it strikes.
        const model::Building b = model::buildingAt(m_view, end.contact->x);
        const int victim = model::onBuilding(m_view, b);
        if (victim >= 0 && m_s.isOpponent(victim)) {
            const Candidate n{angle, velocity, std::abs(end.contact->x - m_aim.x)};
            if (n.score < m_nuke.score && sparesWithWholeWind(model::Weapon::Nuke, angle, velocity))
                m_nuke = n;
        }
    }
    return out;
}

// The flights allow for a share of the wind; the gusts a person cannot foresee aside, the wind shown
// is the whole wind the throw meets, so a throw that would hit its own side in it is turned down
// however little of it the level aims with. Flown only for a throw that would become the best.
bool Search::sparesWithWholeWind(model::Weapon weapon, int angle, int velocity)
{
    if (!m_rules.sparesOwnSide || m_share >= 1 || m_s.windPps == 0)
        return true;
    const model::Flight f = m_s.flightOf(angle, velocity, 1);
    // Against the real field: the target where he stands, so that a throw through him ends there.
    const model::FlightEnd end = model::flyThrow(m_s.view(), m_s.thrower, f, weapon, m_s.schedule, nullptr, kStepLimit);
    if (!end.contact)
        return true;
    if (end.contact->kind == model::Contact::Kind::Player)
        return !ownSide(end.contact->player);
    if (weapon == model::Weapon::Nuke) {
        const model::FieldView view = m_s.view();
        const int victim = model::onBuilding(view, model::buildingAt(view, end.contact->x));
        return victim < 0 || !ownSide(victim);
    }
    return true;
}

bool Search::improves(model::Weapon weapon, const Candidate& c)
{
    return c.score < best(weapon).score && sparesWithWholeWind(weapon, c.angle, c.velocity);
}

void Search::consider(model::Weapon weapon, int angle, int velocity)
{
    if (exhausted() || velocity < 1 || velocity > kMaxTyped)
        return;
    const Candidate c = fly(weapon, angle, velocity).candidate;
    if (improves(weapon, c))
        best(weapon) = c;
}

// A sweep of the velocities that could carry a throw of this angle to the target: rising by a
// factor from well below the angle's still-air velocity to the fastest that still comes down on the
// field short of the far side, then finer ones around the best of them.
void Search::sweep(model::Weapon weapon, int angle)
{
    // The velocity of this angle's throw over the distance in still air: range = v * v * sin 2a / g.
    const double sine = std::abs(std::sin(2 * angle * flight::kPi / 180));
    const double own = m_levelVelocity / std::sqrt(std::max(sine, 0.1));
    const int low = std::max(1, static_cast<int>(own * kSweepLow));
    Candidate here;
    const auto tryAt = [&](int v) {
        Flown f;
        if (exhausted() || v < 1 || v > kMaxTyped)
            return f;
        f = fly(weapon, angle, v);
        if (f.candidate.score < here.score && sparesWithWholeWind(weapon, angle, v))
            here = f.candidate;
        return f;
    };
    // Faster throws are of no use once they leave the field beyond the aim point, or leave it behind
    // the thrower farther and farther away (a backward throw the wind does not bring back).
    int offRun = 0;
    double lastOff = kInfinite;
    for (int v = low; v <= kMaxTyped && !exhausted() && offRun < kOffFieldRun;
         v += std::max(1, static_cast<int>(std::lround(v * (kSweepRatio - 1))))) {
        const Flown f = tryAt(v);
        const bool useless = f.off && (f.offBeyond || f.offDistance >= lastOff);
        offRun = useless ? offRun + 1 : 0;
        lastOff = f.off ? f.offDistance : kInfinite;
    }
    if (!here.valid())
        return;
    // The steps around the best were about a sixth of its velocity: a third of that, then single units.
    const int coarse = std::max(1, static_cast<int>(std::lround(here.velocity * (kSweepRatio - 1))));
    for (int step : {std::max(1, coarse / 3), 1}) {
        const int centre = here.velocity;
        const int reach = step == 1 ? std::max(1, coarse / 3) - 1 : coarse - step;
        for (int v = centre - reach; v <= centre + reach; v += step)
            if (v != centre)
                tryAt(v);
    }
    if (here.score < best(weapon).score)
        best(weapon) = here;
}

void Search::polish(model::Weapon weapon)
{
    const Candidate centre = best(weapon);
    if (!centre.valid())
        return;
    for (int da = -kPolishAngles; da <= kPolishAngles; ++da)
        for (int dv = -kPolishSpeeds; dv <= kPolishSpeeds; ++dv)
            if (da != 0 && centre.angle + da >= 0 && centre.angle + da <= kMaxAngle)
                consider(weapon, centre.angle + da, centre.velocity + dv);
}

void Search::searchWith(model::Weapon weapon)
{
    for (const int angle : angleOrder(m_forwardBelow90)) {
        if (exhausted())
            break;
        sweep(weapon, angle);
    }
    polish(weapon);
}

model::Weapon Search::choose() const
{
    const Candidate& banana = best(model::Weapon::Banana);
    const bool unsure = m_aim.error > kSureError || banana.score > kOnTarget;
    if (holds(model::Weapon::War) && banana.score > kOnTarget && best(model::Weapon::War).score + kWarGain < banana.score)
        return model::Weapon::War;
    if (holds(model::Weapon::Nuke) && m_nuke.valid() && unsure)
        return model::Weapon::Nuke;
    if (holds(model::Weapon::Magnetic) && unsure && best(model::Weapon::Magnetic).valid()
        && best(model::Weapon::Magnetic).score <= banana.score + kMagnetSlack)
        return model::Weapon::Magnetic;
    return model::Weapon::Banana;
}

Decision Search::run()
{
    const int total = std::max(0, m_rules.candidates);
    std::vector<model::Weapon> own; // specials that fly otherwise than a banana
    for (const model::Weapon w : {model::Weapon::War, model::Weapon::Magnetic})
        if (holds(w))
            own.push_back(w);
    m_cap = own.empty() ? total : static_cast<int>(total * (1 - kSpecialsShare));
    searchWith(model::Weapon::Banana);
    for (std::size_t k = 0; k < own.size(); ++k) {
        m_cap = m_flown + (total - m_flown) / static_cast<int>(own.size() - k);
        searchWith(own[k]);
    }

    Decision d;
    d.aim = m_aim;
    d.candidates = m_flown;
    const model::Weapon weapon = choose();
    const Candidate& c = weapon == model::Weapon::Nuke ? m_nuke : best(weapon);
    if (!c.valid()) {
        d.fallback = true;
        d.command = {model::Weapon::Banana, QString::number(m_forwardBelow90 ? kLevelAngle : 180 - kLevelAngle),
                     QString::number(m_levelVelocity)};
        return d;
    }
    d.command = {weapon, QString::number(c.angle), QString::number(c.velocity)};
    d.miss = c.score;
    return d;
}

} // namespace

SearchRules rulesOf(const LevelTraits& traits)
{
    return {traits.windShare, traits.candidates, traits.sparesOwnSide, traits.usesSpecials};
}

int levelVelocity(double dx, double gravity)
{
    const double v = std::sqrt(std::max(std::abs(dx), 1.0) * std::max(gravity, 0.0));
    return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxTyped);
}

Decision searchThrow(const Situation& s, const Aim& aim, const SearchRules& rules, std::stop_token stop)
{
    return Search(s, aim, rules, std::move(stop)).run();
}

} // namespace players
