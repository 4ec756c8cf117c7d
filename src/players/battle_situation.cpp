// The situation of a battle's turn, read from the battle's field and match and the shared match values.
#include "players/battle_situation.h"

#include "battle/frmBrontix.h"
#include "battle/wind_rules.h"
#include "shared/modMain.h"

namespace players {

Situation situationOf(const frmBrontix& battle)
{
    Situation s;
    s.field = battle.field;
    s.playerCount = std::min<int>(modMain::intPlayers, model::kMaxPlayers);
    s.thrower = battle.intPlayer;
    s.twoVersusTwo = modMain::intGameType == 2;
    s.rightHalf = battle.onRightHalf(battle.intPlayer);
    s.launchX = battle.intLaunchX;
    s.launchY = battle.intLaunchY;
    s.divisor = battle.intTimeDivisor;
    s.gravity = modMain::dblGravity;
    // As the label and the arrow show it.
    s.windPps = wind::pps(battle.dblWind);
    s.windDir = battle.intWindDir;
    s.schedule = {battle.tmrMain.interval(), battle.tmrCollision.interval(), true};
    for (int j = 0; j < model::kWeaponTypes; ++j)
        s.holds[static_cast<std::size_t>(j)] = battle.match.offers(model::weaponAt(j));
    return s;
}

} // namespace players
