// The situation of a battle's turn, read from the battle's field, match and settings.
#include "players/battle_situation.h"

#include "battle/frmBrontix.h"
#include "battle/wind_rules.h"

namespace players {

Situation situationOf(const model::Battle& battle, const model::Schedule& schedule)
{
    const model::Match& m = battle.match;
    const model::Lineup& lineup = battle.lineup();
    Situation s;
    s.field = battle.field;
    s.playerCount = std::min(lineup.players, model::kMaxPlayers);
    s.thrower = m.intPlayer;
    s.twoVersusTwo = lineup.settings.intGameType == 2;
    s.rightHalf = battle.onRightHalf(m.intPlayer);
    s.launchX = m.intLaunchX;
    s.launchY = m.intLaunchY;
    s.divisor = m.intTimeDivisor;
    s.gravity = lineup.settings.dblGravity;
    // As the label and the arrow show it.
    s.windPps = wind::pps(m.dblWind);
    s.windDir = m.intWindDir;
    s.schedule = schedule;
    for (int j = 0; j < model::kWeaponTypes; ++j)
        s.holds[static_cast<std::size_t>(j)] = m.offers(model::weaponAt(j));
    return s;
}

Situation situationOf(const frmBrontix& battle)
{
    return situationOf(battle.battle, {battle.tmrMain.interval(), battle.tmrCollision.interval(), true});
}

} // namespace players
