// The wind: the round roll, the gust roll after a throw, and DrawWind, the arrow and its "pps" label
// in picArrow.
#include "battle/frmBrontix.h"

#include "battle/wind_rules.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QImage>
#include <QLabel>

namespace {
constexpr std::int32_t kArrowColour = platform::rgb(220, 220, 220);
}

// Direction first, then strength; an extremity of 0 keeps the strength the wind already had.
void frmBrontix::RollRoundWind()
{
    modMain::intWindDir = wind::direction(platform::rnd());
    if (modMain::intWindExtremity != 0)
        modMain::dblWind = wind::strength(modMain::intWindExtremity, platform::rnd());
}

// Strength first (0.01 even with an extremity of 0), then direction, then the display anew.
void frmBrontix::RollGustWind()
{
    modMain::dblWind = wind::strength(modMain::intWindExtremity, platform::rnd());
    modMain::intWindDir = wind::direction(platform::rnd());
    RedrawWind();
}

// DrawWind does not clear: the box first takes the sky behind it again.
void frmBrontix::RedrawWind()
{
    picArrow->setPicture(QImage());
    MakeTransparent(*picArrow, 0, 0, picArrow->width(), picArrow->height());
    DrawWind();
}

void frmBrontix::DrawWind()
{
    const int w = wind::pps(modMain::dblWind);
    lblWind->setText(num::Str(w) + QStringLiteral(" pps"));
    for (const wind::Line& l : wind::arrowLines(w, modMain::intWindDir))
        picArrow->line(l.x1, l.y1, l.x2, l.y2, kArrowColour);
}
