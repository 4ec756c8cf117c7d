// The wind: the round roll and the gust roll after a throw (the match's rules), and DrawWind, the
// arrow and its "pps" label in picArrow.
#include "battle/frmBrontix.h"

#include "battle/wind_rules.h"
#include "platform/system.h"

#include <QImage>
#include <QLabel>

namespace {
constexpr std::int32_t kArrowColour = platform::rgb(220, 220, 220);
}

void frmBrontix::RollRoundWind()
{
    match.rollRoundWind(battle.lineup().settings.intWindExtremity, [this] { return battle.rnd(); });
}

// The gust, then the display anew.
void frmBrontix::RollGustWind() { battle.rollGustWind(); }

// DrawWind does not clear: the box first takes the sky behind it again.
void frmBrontix::RedrawWind()
{
    picArrow->setPicture(QImage());
    MakeTransparent(*picArrow, 0, 0, picArrow->width(), picArrow->height());
    DrawWind();
}

void frmBrontix::DrawWind()
{
    const int w = wind::pps(dblWind);
    lblWind->setText(tr("%1 pps").arg(num::Str(w)));
    for (const wind::Line& l : wind::arrowLines(w, intWindDir))
        picArrow->line(l.x1, l.y1, l.x2, l.y2, kArrowColour);
}
