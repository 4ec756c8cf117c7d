// A projectile that hit a player: the battle's kill (death animation and cry, frag, round score,
// kill points, the thrower's dance, the turn change, then the match end, the special projectile
// award and the next round).
#include "battle/frmBrontix.h"

// intHit is the player who was hit; the field intPlayer is the thrower until Afterthrow.
void frmBrontix::PlayerCollision(std::int16_t intHit)
{
    battle.run([&] { battle.playerCollision(intHit); });
}
