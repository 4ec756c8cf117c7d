// Near-miss points of a throw that ended on a building, and the floating label that shows every
// payment: it rises from the impact and melts into the colour of the scenery under it.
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

constexpr int kRiseSteps = 28;   // pixels; 29 positions counting the start
constexpr int kRiseStepMs = 20;
constexpr int kFadeSteps = 35;
constexpr int kFadeStepMs = 5;
constexpr double kFull = 255;

void setTextColour(QLabel* label, int r, int g, int b)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(r, g, b));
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
    setTextColour(lblPoint, 255, 255, 255);
    lblPoint->setText(num::Str(intPoints));
    lblPoint->show();

    const int start = lblPoint->y();
    for (int y = start; y >= start - kRiseSteps; --y) {
        lblPoint->move(lblPoint->x(), y);
        stepWait(kRiseStepMs);
        if (isUnloaded())
            return;
    }

    lngColorBld = picBld->point(lblPoint->x(), lblPoint->y());
    // Outside the surface there is no colour to melt into: the label then stays white.
    const std::int32_t target = lngColorBld == platform::kNoColour ? platform::kWhite : lngColorBld;
    const double stepR = (kFull - platform::redOf(target)) / kFadeSteps;
    const double stepG = (kFull - platform::greenOf(target)) / kFadeSteps;
    const double stepB = (kFull - platform::blueOf(target)) / kFadeSteps;
    double r = kFull;
    double g = kFull;
    double b = kFull;
    for (int n = 0; n < kFadeSteps; ++n) {
        r -= stepR;
        g -= stepG;
        b -= stepB;
        setTextColour(lblPoint, static_cast<int>(num::roundEven(r)), static_cast<int>(num::roundEven(g)),
                      static_cast<int>(num::roundEven(b)));
        stepWait(kFadeStepMs);
        if (isUnloaded())
            return;
        stepPump();
        if (isUnloaded())
            return;
    }
}
