// Near-miss points of a throw that ended on a building, the floating label that shows every payment
// (the battle rises it and melts it into the colour of the scenery under it), and the round labels.
#include "battle/frmBrontix.h"

#include "shared/numeric.h"

#include <QLabel>

void frmBrontix::Points()
{
    battle.run([this] { battle.points(); });
}

void frmBrontix::ShowRounds()
{
    lblcRound->setText(num::Str(intRound));
    lblLeft->setText(num::Str(intRoundsWon[0]));
    lblRight->setText(num::Str(intRoundsWon[1]));
}

void frmBrontix::ShowPoints(std::int16_t intPoints)
{
    battle.run([&] { battle.showPoints(intPoints); });
}
