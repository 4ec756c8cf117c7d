// The rules of a kill on the match's values (the round's score, the kill's points, the award) and the
// wind's rolls.
#include "battle/model/match.h"

#include "battle/scoring_rules.h"
#include "battle/turn_rules.h"
#include "battle/wind_rules.h"
#include "shared/numeric.h"

namespace model {

namespace {
constexpr std::size_t kLeft = 0;  // players 1 and 2
constexpr std::size_t kRight = 1; // players 3 and 4
constexpr int kSpecialTypes = kWeaponTypes - 1; // every type but the banana can be awarded
constexpr int kMissDraws = 9;                   // the award's second draw: 1 .. 9
} // namespace

bool Match::scoreRound(int gameType, int hit, const std::array<bool, kMaxPlayers>& dead)
{
    // Only who went down counts, not who threw: hit 0 scores for the right side, any other index
    // for the left.
    if (gameType == 1)
        ++intRoundsWon[hit != 0 ? kLeft : kRight]; // a self-hit gives the round away too
    else if (dead[0] && dead[1])
        ++intRoundsWon[kRight];
    else if (dead[2] && dead[3])
        ++intRoundsWon[kLeft];
    else
        return false; // "2 vs 2" with both sides still standing: the round goes on
    // Reached only when a side has scored; the early return above leaves the round count and the
    // flag as they were.
    ++intRound;
    blnRoundOver = true;
    return true;
}

std::int32_t Match::payKill(int gameType, int thrower, int hit)
{
    const auto t = static_cast<std::size_t>(thrower);
    // The score before paying is kept because the label's amount follows from whether the points
    // rose; an unchanged score counts as not risen.
    const std::int32_t before = lngPoints[t];
    lngPoints[t] += scoring::killPoints(gameType, thrower, hit);
    return lngPoints[t] > before ? scoring::kKillPoints : scoring::kOwnSidePoints;
}

void Match::awardAfterKill(int gameType, int thrower, const std::function<double()>& rnd)
{
    const auto t = static_cast<std::size_t>(thrower);
    // A draw below 1 gives 1 .. kSpecialTypes, so index 0 never comes up.
    const int j = static_cast<int>(num::Int(kSpecialTypes * rnd())) + 1;
    const int d = intMisses[t] - intMissMark[t];
    // The second draw is made only when needed, since a spare one would shift every later roll of
    // the shared stream. A draw of 0.5 gives Int(4.5) + 1 = 5.
    const int r = scoring::awardNeedsDraw(d) ? static_cast<int>(num::Int(kMissDraws * rnd())) + 1 : 0;
    const auto type = static_cast<std::size_t>(j);
    if (scoring::awardDecision(d, r) && intHasWeapon[static_cast<std::size_t>(intPlayer)][type] == 0)
        intHasWeapon[t][type] = 1;
    if (gameType == 2)
        intMissMark[t] = intMisses[t];
}

flight::Point Match::flightStep(double velocity, double gravity)
{
    // Counted before the position is worked out, so a flight's first step is placed at tick 1, not
    // at the launch point's tick 0.
    ++intTick;
    intFrame = flight::nextFrame(intFrame);
    // The drift moves on before the velocity is taken, so this step's wind already acts in it.
    dblWindDrift = flight::driftStep(dblWindDrift, dblWind, intWindDir);
    const flight::Velocity v = flight::velocity(velocity, intAngle, dblWindDrift, dblMagX, dblMagY);
    dblVelX = v.x;
    dblVelY = v.y;
    return flight::position(intLaunchX, intLaunchY, intTick, intTimeDivisor, gravity, v);
}

void Match::passTurn(int gameType, const std::array<bool, kMaxPlayers>& standing)
{
    // This overwrites intPlayer, so a caller that still needs the thrower must keep his index
    // beforehand.
    intPlayer = static_cast<std::int16_t>(turns::nextPlayer(gameType, intPlayer, strDead, standing));
}

void Match::rollRoundWind(int extremity, const std::function<double()>& rnd)
{
    intWindDir = static_cast<std::int16_t>(wind::direction(rnd()));
    if (extremity != 0)
        dblWind = wind::strength(extremity, rnd());
}

void Match::rollGustWind(int extremity, const std::function<double()>& rnd)
{
    // Strength and direction each take one draw; swapping these statements would give both
    // different values from the same seed.
    dblWind = wind::strength(extremity, rnd());
    intWindDir = static_cast<std::int16_t>(wind::direction(rnd()));
}

void Match::useThrownType(int thrower)
{
    // The type in hand picks the holding to clear, so this must come before the reset to the
    // banana.
    if (isSpecial(intWeapon))
        intHasWeapon[static_cast<std::size_t>(thrower)][static_cast<std::size_t>(indexOf(intWeapon))] = 0;
    intWeapon = Weapon::Banana;
}

} // namespace model
