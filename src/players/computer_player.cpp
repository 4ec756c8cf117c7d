// The computer player: what it knows at its turn, its choice of target and aim point, and the
// memory that makes its aim better with each throw at the same target.
#include "players/computer_player.h"

#include "battle/scoring_rules.h"
#include "players/aim_search.h"
#include "players/thinking.h"

#include <algorithm>
#include <cmath>

namespace players {

namespace {

constexpr double kTurn = 2 * 3.14159265358979323846; // a full turn, radians

} // namespace

model::FieldView Situation::view() const { return field.view(playerCount); }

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

ComputerPlayer::ComputerPlayer(Level level, std::uint64_t seed) : m_level(level), m_stream(seed) {}

ComputerPlayer::~ComputerPlayer() = default;

// The last target while he is still in the round; otherwise the nearest opponent left.
int ComputerPlayer::chooseTarget(const Situation& s) const
{
    if (m_memory.any && s.isOpponent(m_memory.target) && s.inRound(m_memory.target))
        return m_memory.target;
    int target = -1;
    for (int i = 0; i < s.playerCount; ++i) {
        if (!s.isOpponent(i) || !s.inRound(i))
            continue;
        if (target < 0 || std::abs(s.centreX(i) - s.launchX) < std::abs(s.centreX(target) - s.launchX))
            target = i;
    }
    return target;
}

Aim ComputerPlayer::aim(const Situation& s)
{
    const LevelTraits& t = traits();
    Aim a;
    a.target = chooseTarget(s);
    if (a.target < 0) {
        // Nobody left to aim at: a throw toward the middle of the city, at the thrower's height.
        a.x = s.field.sky.width() / 2.0;
        a.y = s.launchY;
        m_memory = {};
        return a;
    }
    const model::PlayerSprite& target = s.field.players[static_cast<std::size_t>(a.target)];
    const int wind = s.signedWind();
    const bool again = m_memory.any && m_memory.target == a.target && m_memory.targetLeft == target.left
                       && m_memory.targetTop == target.top && m_memory.launchX == s.launchX
                       && m_memory.launchY == s.launchY;
    a.error = again ? std::clamp(m_memory.error * t.shrink + t.windGrowth * std::abs(wind - m_memory.wind),
                                 t.floorError, t.startError)
                    : t.startError;
    const double direction = kTurn * m_stream.next();
    a.x = s.centreX(a.target) + a.error * std::cos(direction);
    a.y = s.centreY(a.target) + a.error * std::sin(direction);
    m_memory = {true, a.target, target.left, target.top, s.launchX, s.launchY, wind, a.error};
    return a;
}

Decision ComputerPlayer::decide(const Situation& s, std::stop_token stop)
{
    const Aim a = aim(s);
    return searchThrow(s, a, rulesOf(traits()), std::move(stop));
}

std::unique_ptr<Thinker> ComputerPlayer::think(std::shared_ptr<const Situation> s)
{
    const Aim a = aim(*s);
    const SearchRules rules = rulesOf(traits());
    return std::make_unique<Thinker>(
        [s = std::move(s), a, rules](std::stop_token stop) { return searchThrow(*s, a, rules, std::move(stop)); });
}

} // namespace players
