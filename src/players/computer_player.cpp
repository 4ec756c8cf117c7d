// The computer player: what it knows at its turn, its choice of target and first aim, and the
// correction of each later throw at the same target from where the last one was seen to land.
#include "players/computer_player.h"

#include "battle/scoring_rules.h"
#include "players/aim_search.h"
#include "players/thinking.h"
#include "battle/flight_rules.h"
#include "shared/numeric.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>

namespace players {

namespace {

constexpr double kTurn = 2 * 3.14159265358979323846; // a full turn, radians
constexpr int kStepLimit = 6000;       // flight steps followed: over three minutes in the air
constexpr double kProjectileCentre = 5; // the projectile's centre lies 5 pixels right of and below its top-left

} // namespace

model::FieldView Situation::view() const { return field.view(playerCount); }

model::Flight Situation::flightOf(double typedAngle, double typedVelocity, double windShare) const
{
    model::Flight f;
    f.launchX = launchX;
    f.launchY = launchY;
    f.angle = flight::throwAngle(typedAngle, rightHalf);
    f.velocity = typedVelocity;
    f.divisor = divisor;
    f.gravity = gravity;
    f.wind = num::Round2(windPps * 0.01) * std::clamp(windShare, 0.0, 1.0);
    f.windDir = windDir;
    return f;
}

bool Situation::inRound(int player) const
{
    return player >= 0 && player < std::min(playerCount, model::kMaxPlayers) && view().inRound(player);
}

bool Situation::isOpponent(int player) const
{
    return player >= 0 && player < playerCount && scoring::opponents(twoVersusTwo ? 2 : 1, thrower, player);
}

bool Situation::isPartner(int player) const
{
    return twoVersusTwo && player >= 0 && player < playerCount && player != thrower && scoring::sameSide(player, thrower);
}

double Situation::centreX(int player) const
{
    const model::PlayerSprite& p = field.players[static_cast<std::size_t>(player)];
    return p.left + p.pixels.width() / 2.0;
}

double Situation::centreY(int player) const
{
    const model::PlayerSprite& p = field.players[static_cast<std::size_t>(player)];
    return p.top + p.pixels.height() / 2.0;
}

// ---- The correction rule.

namespace {

constexpr double kHitBreadth = 8;  // pixels of a read miss within which it reads the side from the height
constexpr double kVelocityHabit = 0.5; // pixels of expected miss worth one velocity unit less changed
constexpr double kAgainstTheMiss = 0.01; // pixels that part two velocities alike but for the side
constexpr double kAngleHabit = 4;      // ... and one degree of the angle left alone
constexpr double kAngleWorthIt = 25;   // the angle changes only when no velocity comes this near
constexpr double kLeastStep = 2;   // velocity units a correction may always move by
constexpr double kLargestStep = 0.25; // ... and otherwise this share of the velocity
constexpr int kMaxTyped = 999;
constexpr int kLevelAngle = 45;
constexpr std::size_t kShotsKept = 4;
constexpr double kBiasWind = 80; // pps of change in the wind shown that make it forget its flights' bias


// The angle one degree toward 45 (longer) or away from it (shorter); a backward throw likewise,
// mirrored.
int angleBy(int angle, bool longer)
{
    const bool backward = angle > 90;
    int forward = backward ? 180 - angle : angle;
    const int toward = forward < kLevelAngle ? 1 : -1;
    forward = std::clamp(forward + (longer ? toward : -toward), 0, 90);
    return backward ? 180 - forward : forward;
}

} // namespace

Typed correctedThrow(const Lesson& lesson)
{
    const Shot& latest = lesson.shots.back();
    // The nearest throws short of the target and past him bound the velocity, when both are known.
    int lo = 0;
    int hi = kMaxTyped + 1;
    const Shot* shortShot = nullptr;
    const Shot* longShot = nullptr;
    for (const Shot& shot : lesson.shots) {
        if (shot.miss < 0 && (!shortShot || shot.miss > shortShot->miss))
            shortShot = &shot;
        if (shot.miss > 0 && (!longShot || shot.miss < longShot->miss))
            longShot = &shot;
    }
    if (shortShot && longShot) {
        lo = std::min(shortShot->velocity, longShot->velocity);
        hi = std::max(shortShot->velocity, longShot->velocity);
        if (hi - lo <= 1) // no velocity left between them: the other number
            return {angleBy(lesson.angle, latest.miss < 0), latest.velocity};
    }
    // A person changes a number by a little at a time.
    const int reach = static_cast<int>(std::max(kLeastStep, kLargestStep * latest.velocity));
    Typed best{lesson.angle, latest.velocity};
    double bestMiss = std::numeric_limits<double>::infinity();
    for (int v = std::max({1, lo + 1, latest.velocity - reach}); v <= std::min({kMaxTyped, hi - 1, latest.velocity + reach}); ++v) {
        if (v == latest.velocity)
            continue;
        // Between two alike, the one that moves against the miss.
        const double m = std::abs(lesson.expected(lesson.angle, v)) + kVelocityHabit * std::abs(v - latest.velocity)
                         + kAgainstTheMiss * (v - latest.velocity) * (latest.miss > 0 ? 1 : -1);
        if (m < bestMiss) {
            bestMiss = m;
            best = {lesson.angle, v};
        }
    }
    // Bracketed, the hit lies between whatever its flights say.
    if (bestMiss <= kAngleWorthIt || (shortShot && longShot))
        return best;
    // No velocity near this one will do: the angle too, by as little as will.
    for (const int da : {-1, 1, -2, 2, -3, 3, -5, 5}) {
        const int angle = lesson.angle + da;
        if (angle < 0 || angle > 180)
            continue;
        for (int v = std::max(1, latest.velocity - reach); v <= std::min(kMaxTyped, latest.velocity + reach); ++v) {
            const double m = std::abs(lesson.expected(angle, v)) + kVelocityHabit * std::abs(v - latest.velocity)
                             + kAngleHabit * std::abs(da);
            if (m < bestMiss) {
                bestMiss = m;
                best = {angle, v};
            }
        }
    }
    return best;
}

Landing landingOf(const Situation& s, const model::Throw& command, double windShare)
{
    const model::Flight f = s.flightOf(num::Val(command.angle), num::Val(command.velocity), windShare);
    const model::FlightEnd end = model::flyThrow(s.view(), s.thrower, f, command.weapon, s.schedule, nullptr, kStepLimit);
    Landing l;
    l.x = end.at.x + kProjectileCentre;
    l.y = end.at.y + kProjectileCentre;
    l.off = !end.contact;
    if (end.contact && end.contact->kind == model::Contact::Kind::Player)
        l.player = end.contact->player;
    return l;
}

// ---- The player.

struct ComputerPlayer::Mind {
    explicit Mind(std::uint64_t seed) : stream(seed) {}

    std::mutex thinking; // one decision at a time
    platform::RandomStream stream;
    // The latest throw, to read at the next turn.
    bool any = false;
    int target = -1;
    int targetLeft = 0;
    int targetTop = 0;
    Situation thrownIn;        // the situation it was thrown in (its field, wind and launch)
    model::Throw thrown;
    int lessonWind = 0;        // the wind shown (signed pps) the lesson's misses belong to
    Lesson lesson;
    double bias = 0;           // pixels along the throw its own flights fell short of what it read

    double gauss()
    {
        // Box-Muller on two draws of the own stream.
        const double u = std::max(stream.next(), 1e-12);
        const double w = stream.next();
        return std::sqrt(-2 * std::log(u)) * std::cos(kTurn * w);
    }
};

namespace {

// How far a throw that ended at l missed along the throw: positive past the target, seen from the
// thrower. A throw that left the field at the side missed by more, the higher it still was above
// the target when it left (as a person judges a throw that sails off the screen).
double alongThrow(const Situation& s, int target, const Landing& l)
{
    const double toward = s.centreX(target) >= s.launchX ? 1 : -1;
    double along = (l.x - s.centreX(target)) * toward;
    if (l.off)
        along += (along >= 0 ? 1 : -1) * std::max(0.0, s.centreY(target) - l.y);
    return along;
}

} // namespace

ComputerPlayer::ComputerPlayer(Level level, std::uint64_t seed) : m_level(level), m_mind(std::make_shared<Mind>(seed)) {}

ComputerPlayer::~ComputerPlayer() = default;
ComputerPlayer::ComputerPlayer(ComputerPlayer&&) noexcept = default;
ComputerPlayer& ComputerPlayer::operator=(ComputerPlayer&&) noexcept = default;

// The last target while he is still in the round; otherwise the nearest opponent left.
static int chooseTarget(const ComputerPlayer::Mind& m, const Situation& s)
{
    if (m.any && s.isOpponent(m.target) && s.inRound(m.target))
        return m.target;
    int target = -1;
    for (int i = 0; i < s.playerCount; ++i) {
        if (!s.isOpponent(i) || !s.inRound(i))
            continue;
        if (target < 0 || std::abs(s.centreX(i) - s.launchX) < std::abs(s.centreX(target) - s.launchX))
            target = i;
    }
    return target;
}

static Aim aimFirst(ComputerPlayer::Mind& m, const LevelTraits& t, const Situation& s)
{
    Aim a;
    a.target = chooseTarget(m, s);
    if (a.target < 0) {
        // Nobody left to aim at: a throw toward the middle of the city, at the thrower's height.
        a.x = s.field.sky.width() / 2.0;
        a.y = s.launchY;
        return a;
    }
    a.error = t.startError;
    const double direction = kTurn * m.stream.next();
    a.x = s.centreX(a.target) + a.error * std::cos(direction);
    a.y = s.centreY(a.target) + a.error * std::sin(direction);
    return a;
}

Aim ComputerPlayer::firstAim(const Situation& s)
{
    const std::lock_guard lock(m_mind->thinking);
    return aimFirst(*m_mind, traits(), s);
}

static Decision decideWith(ComputerPlayer::Mind& m, const LevelTraits& t, const Situation& s, std::stop_token stop)
{
    const int target = chooseTarget(m, s);
    const int wind = s.signedWind();
    const auto remember = [&](const Decision& d, int angle) {
        m.any = target >= 0;
        m.target = target;
        if (target >= 0) {
            m.targetLeft = s.field.players[static_cast<std::size_t>(target)].left;
            m.targetTop = s.field.players[static_cast<std::size_t>(target)].top;
        }
        m.thrownIn = s;
        m.thrown = d.command;
        if (angle != m.lesson.angle)
            m.lesson.shots.clear();
        m.lesson.angle = angle;
        m.lessonWind = wind;
    };
    const auto search = [&](const Aim& a) {
        Decision d = searchThrow(s, a, rulesOf(t), stop);
        m.lesson = {};
        m.bias = 0;
        remember(d, static_cast<int>(num::Val(d.command.angle)));
        return d;
    };
    const bool again = m.any && target == m.target && target >= 0
                       && m.targetLeft == s.field.players[static_cast<std::size_t>(target)].left
                       && m.targetTop == s.field.players[static_cast<std::size_t>(target)].top
                       && m.thrownIn.launchX == s.launchX && m.thrownIn.launchY == s.launchY;
    if (!again) {
        m.any = false;
        return search(aimFirst(m, t, s));
    }

    // Where the last throw was seen to land (the whole wind it flew in, the field as it stood), as
    // this level reads it, and what its own idea of that flight got wrong.
    const Landing seen = landingOf(m.thrownIn, m.thrown, 1);
    const double miss = alongThrow(m.thrownIn, target, seen);
    double read = miss * (1 + t.readShare * m.gauss()) + t.readFloor * m.gauss();
    // So near that it cannot tell long from short along the throw: at his feet it fell short, over
    // his head it went long.
    if (std::abs(read) <= kHitBreadth)
        read = seen.y > m.thrownIn.centreY(target) ? -kHitBreadth : kHitBreadth;
    const double expected = alongThrow(m.thrownIn, target, landingOf(m.thrownIn, m.thrown, t.windShare));
    m.bias += t.correction * (read - expected - m.bias);
    Lesson& lesson = m.lesson;
    lesson.shots.push_back({static_cast<int>(num::Val(m.thrown.velocity)), read});
    if (lesson.shots.size() > kShotsKept)
        lesson.shots.erase(lesson.shots.begin());

    // A change of the wind shown: each miss moves by what the share it allows for says the change
    // makes of that throw, and what it learned blurs by the level's cost.
    if (wind != m.lessonWind) {
        Situation then = s;
        then.windPps = std::abs(m.lessonWind);
        then.windDir = m.lessonWind < 0 ? 1 : m.lessonWind > 0 ? 2 : 0;
        const double blur = t.windCost * std::abs(wind - m.lessonWind);
        for (Shot& shot : lesson.shots) {
            model::Throw c = m.thrown;
            c.velocity = QString::number(shot.velocity);
            shot.miss += alongThrow(s, target, landingOf(s, c, t.windShare))
                         - alongThrow(then, target, landingOf(then, c, t.windShare)) + blur * m.gauss();
        }
        // What it learned its flights get wrong belongs to the wind it learned it in.
        m.bias = m.bias * std::max(0.0, 1 - std::abs(wind - m.lessonWind) / kBiasWind) + blur * m.gauss();
        m.lessonWind = wind;
    }
    model::Throw next = m.thrown;
    if (!s.holds[static_cast<std::size_t>(model::indexOf(next.weapon))])
        next.weapon = model::Weapon::Banana;
    int flown = 4;
    lesson.expected = [&](int angle, int velocity) {
        ++flown;
        model::Throw c = next;
        c.angle = QString::number(angle);
        c.velocity = QString::number(velocity);
        return alongThrow(s, target, landingOf(s, c, t.windShare)) + m.bias;
    };
    const Typed typed = correctedThrow(lesson);
    lesson.expected = nullptr;
    next.angle = QString::number(typed.angle);
    next.velocity = QString::number(typed.velocity);

    Decision d;
    d.command = next;
    d.aim = {target, s.centreX(target), s.centreY(target), std::abs(lesson.shots.back().miss)};
    d.miss = std::abs(lesson.shots.back().miss);
    d.candidates = flown + 2 * static_cast<int>(lesson.shots.size());
    if (t.sparesOwnSide) {
        const Landing own = landingOf(s, next, 1);
        if (own.player == s.thrower || s.isPartner(own.player)) {
            // The correction would strike its own side in the wind shown: a fresh search, aimed
            // where the read miss says.
            Aim a = d.aim;
            a.x -= lesson.shots.back().miss * (s.centreX(target) >= s.launchX ? 1 : -1);
            return search(a);
        }
    }
    remember(d, typed.angle);
    return d;
}

namespace {

std::atomic<int> s_deliberateMs{0};

// Busy for the deliberate time (cut short when the thought is stopped).
void deliberate(const std::stop_token& stop)
{
    const int ms = s_deliberateMs.load();
    if (ms <= 0)
        return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    volatile double sink = 0;
    while (std::chrono::steady_clock::now() < until && !stop.stop_requested())
        for (int i = 0; i < 1000; ++i)
            sink = sink + std::sqrt(static_cast<double>(i));
}

} // namespace

void setDeliberateThinkingMs(int ms) { s_deliberateMs = std::max(0, ms); }

Decision ComputerPlayer::decide(const Situation& s, std::stop_token stop)
{
    const std::lock_guard lock(m_mind->thinking);
    deliberate(stop);
    return decideWith(*m_mind, traits(), s, std::move(stop));
}

std::unique_ptr<Thinker> ComputerPlayer::think(std::shared_ptr<const Situation> s)
{
    return std::make_unique<Thinker>([mind = m_mind, &t = traits(), s = std::move(s)](std::stop_token stop) {
        const std::lock_guard lock(mind->thinking);
        deliberate(stop);
        return decideWith(*mind, t, *s, std::move(stop));
    });
}

} // namespace players
