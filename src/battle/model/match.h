// The match as a value: whose turn it is, the throw in the air, the scores, the holdings of special
// projectiles, the round and the hidden modes. The battle window's fields of the same names are this
// value's members, so a copy of it is the match as it stands, for whoever weighs it up away from the
// window (a computer player thinking on its own thread, a check of a remote player's throw).
#pragma once

#include "battle/model/flight_sim.h"
#include "battle/model/projectiles.h"
#include "battle/model/state_hash.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace model {

struct Match {
    // ---- The turn and the throw.
    std::int16_t intPlayer = 0;      // whose turn it is
    Weapon intWeapon = Weapon::Banana; // the type in hand (16-bit: its index in the choice bar)
    std::int16_t intAngle = 0;       // throw angle after mirroring, degrees
    std::int16_t intLaunchX = 0;     // launch point: the projectile in the thrower's hand
    std::int16_t intLaunchY = 0;
    std::int16_t intTick = 0;        // flight steps since the throw
    std::int16_t intTimeDivisor = 0; // flight steps per unit of flight time
    std::int16_t intFrame = 0;       // animation frame 0 .. 3
    double dblVelX = 0;
    double dblVelY = 0;
    bool blnNukeKill = false;        // the vaporized building carried a live player
    double dblWindDrift = 0;         // horizontal offset gathered in the current flight, in pixels
    double dblMagX = 0;              // the magnetic pull gathered in the current flight, added to
    double dblMagY = 0;              // the projectile's velocity at each flight step

    // ---- The wind, rolled for every round and, with gusts, after every throw.
    double dblWind = 0;              // pixels added to the drift per flight step; 0.01 .. 0.36 once rolled
    std::int16_t intWindDir = 0;     // 1 toward the left, 2 toward the right; 0 before the first round

    // ---- The scores.
    std::array<std::int32_t, kMaxPlayers> lngPoints{};
    std::array<std::int16_t, kMaxPlayers> intFrags{};
    std::array<std::int16_t, kMaxPlayers> intMisses{};
    std::array<std::int16_t, kMaxPlayers> intMissMark{};
    std::array<std::array<std::int16_t, kWeaponTypes>, kMaxPlayers> intHasWeapon{}; // [player][type]
    QString strDead;                 // digits of the players hit this round, in hit order
    std::int16_t intRound = 0;       // the round being played
    std::array<std::int16_t, 2> intRoundsWon{}; // by the left side (players 1 and 2) and the right
    bool blnRoundOver = false;
    bool blnMatchOver = false;       // the summary has been shown: the match is over for good
    bool blnDay = false;

    // ---- The hidden modes and the typed-code buffer.
    QString strCheat;
    bool blnGodMode = false;
    bool blnFlyMode = false;
    bool blnAllBananas = false;

    // The player holds a special projectile of this type (the banana is always in hand).
    bool holds(int player, Weapon weapon) const
    {
        if (player < 0 || player >= kMaxPlayers)
            return false;
        return !isSpecial(weapon)
               || intHasWeapon[static_cast<std::size_t>(player)][static_cast<std::size_t>(indexOf(weapon))] == 1;
    }
    // The player who has the turn may choose this type: he holds it, or every type is on offer.
    bool offers(Weapon weapon) const { return blnAllBananas || holds(intPlayer, weapon); }

    // ---- The throw in the air.
    // One flight step: the step counter, the animation frame, the wind's drift and the velocity (the
    // pull gathered so far added) move on. Returns the projectile's top-left, worked out afresh from
    // the launch point and the flight time. velocity: as typed; gravity: the match setting.
    flight::Point flightStep(double velocity, double gravity);
    // The flight is over: the step counter and the drift start afresh with the next throw.
    void endFlight()
    {
        intTick = 0;
        dblWindDrift = 0;
    }
    // The turn passes to the next player by the game type's rule (standing: who is still up).
    void passTurn(int gameType, const std::array<bool, kMaxPlayers>& standing);
    // The magnetic pull gathered after a step that put the projectile (its width given) at `at`.
    void gatherPull(const FieldView& field, flight::Point at, int width)
    {
        const flight::Pull p = pullAfterStep(field, intPlayer, at, width, {dblMagX, dblMagY});
        dblMagX = p.x;
        dblMagY = p.y;
    }

    // ---- The wind's rolls, drawn from the match's stream.
    // A round's: direction first, then strength; an extremity of 0 draws no strength and keeps the
    // one the wind already had.
    void rollRoundWind(int extremity, const std::function<double()>& rnd);
    // A gust's: strength first (0.01 even with an extremity of 0), then direction.
    void rollGustWind(int extremity, const std::function<double()>& rnd);

    // ---- The rules of a kill, in the order the battle applies them.
    // The round's score after player `hit` went down (dead: who is down now): a side that has won
    // the round gets it, the round count moves on and blnRoundOver is set. In "1 vs 1" every hit
    // ends the round, a self-hit giving it away; in "2 vs 2" only a whole side down does.
    bool scoreRound(int gameType, int hit, const std::array<bool, kMaxPlayers>& dead);
    // The thrower's points for the kill: the amount the floating label shows.
    std::int32_t payKill(int gameType, int thrower, int hit);
    // The special-projectile award after a kill, drawn from the match's stream (first the type,
    // then, only when the thrower wasted one to three throws this round, the chance). It is refused
    // when the player who has the turn now already holds that type. In "2 vs 2" the thrower's
    // misses are counted afresh from here.
    void awardAfterKill(int gameType, int thrower, const std::function<double()>& rnd);
    // The end of a throw: a special projectile thrown is used up, and the banana is in hand again.
    void useThrownType(int thrower);
    // Either side has won as many rounds as the frag limit.
    bool matchWon(int fragLimit) const { return intRoundsWon[0] == fragLimit || intRoundsWon[1] == fragLimit; }

    // What the match's fingerprint covers of a player: points, frags, misses and holdings.
    void hashPlayer(StateHash& h, int player) const
    {
        const auto i = static_cast<std::size_t>(player);
        h.add(std::int64_t{lngPoints[i]});
        h.add(std::int64_t{intFrags[i]});
        h.add(std::int64_t{intMisses[i]});
        h.add(std::int64_t{intMissMark[i]});
        for (const std::int16_t held : intHasWeapon[i])
            h.add(std::int64_t{held});
    }
    // ... and of the match as a whole: the turn, the round and its score, the players hit.
    void hashMatch(StateHash& h) const
    {
        h.add(std::int64_t{intPlayer});
        h.add(std::int64_t{intRound});
        h.add(std::int64_t{intRoundsWon[0]});
        h.add(std::int64_t{intRoundsWon[1]});
        h.add(strDead);
    }
    // ... and of the wind: its strength and direction.
    void hashWind(StateHash& h) const
    {
        h.add(dblWind);
        h.add(std::int64_t{intWindDir});
    }
};

} // namespace model
