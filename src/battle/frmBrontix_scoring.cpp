// Near-miss points of a throw that ended on a building, and the floating label that shows every
// payment: it rises from the impact and melts into the colour of the scenery under it, as the
// field's PointsRise steps it.
#include "battle/frmBrontix.h"

#include "battle/impact_rules.h"
#include "battle/scoring_rules.h"
#include "platform/clock.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <cstdlib>

namespace {

void setTextColour(QLabel* label, std::int32_t colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(platform::redOf(colour), platform::greenOf(colour), platform::blueOf(colour)));
    label->setPalette(palette);
}

int centreOf(const model::PlayerSprite& p) { return scoring::centreColumn(p.left, p.pixels.width()); }

} // namespace

void frmBrontix::Points()
{
    const int x = scoring::centreColumn(imgProjectile->left(), imgProjectile->width());
    lblPoint->move(num::toInt16(imgProjectile->left() + imgProjectile->width() / 2.0 - lblPoint->width() / 2.0),
                   imgProjectile->top() - impact::kPointLabelLift);
    std::int32_t p = 0;
    if (modMain::intGameType == 1) {
        const int other = intPlayer == 0 ? 1 : 0;
        p = scoring::nearMissPoints1v1(std::abs(centreOf(field.players[static_cast<std::size_t>(other)]) - x));
    } else {
        // The two players of the other side, dead or alive: a dead one has only moved down.
        const int first = intPlayer < 2 ? 2 : 0;
        p = scoring::nearMissPoints2v2(std::abs(centreOf(field.players[static_cast<std::size_t>(first)]) - x),
                                       std::abs(centreOf(field.players[static_cast<std::size_t>(first + 1)]) - x));
    }
    if (p == 0) // closer than 5 pixels to an opponent: nothing is paid
        return;
    lngPoints[intPlayer] += p;
    ShowPoints(static_cast<std::int16_t>(p));
}

void frmBrontix::ShowRounds()
{
    lblcRound->setText(num::Str(intRound));
    lblLeft->setText(num::Str(intRoundsWon[0]));
    lblRight->setText(num::Str(intRoundsWon[1]));
}

void frmBrontix::ShowPoints(std::int16_t intPoints)
{
    // However the routine ends (the window closed during a wait included), the label goes away.
    const auto hide = qScopeGuard([this] { lblPoint->hide(); });
    setTextColour(lblPoint, platform::kWhite);
    lblPoint->setText(num::Str(intPoints));
    lblPoint->show();
    model::PointsRise rise(field, lblPoint->x(), lblPoint->y());
    while (const std::optional<model::PointsRise::Frame> frame = rise.next()) {
        lblPoint->move(lblPoint->x(), frame->y);
        if (frame->pumpAfter) { // melting: the rise's top has been sampled
            lngColorBld = rise.sampled();
            setTextColour(lblPoint, frame->colour);
        }
        stepWait(frame->waitMs);
        if (isUnloaded())
            return;
        if (frame->pumpAfter) {
            stepPump();
            if (isUnloaded())
                return;
        }
    }
}
