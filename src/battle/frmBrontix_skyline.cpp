// DrawBuildings: a new random city on picBld for every round, each player standing on his roof.
// The city exists only as pixels: collisions and damage find buildings by comparing picBld with picBg.
#include "battle/frmBrontix.h"

#include "battle/frmLoading.h"
#include "battle/skyline_rules.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QProgressBar>

namespace {

constexpr std::int32_t kWindowLit = platform::rgb(229, 244, 182);
constexpr std::int32_t kWindowDark = platform::rgb(50, 50, 50);

struct Building {
    int left = 0;
    int w = 0;
    int h = 0;
};

} // namespace

void frmBrontix::DrawBuildings()
{
    const int n = std::min<int>(modMain::intPlayers, 4);
    std::array<int, 4> roof{skyline::kNoRoof, skyline::kNoRoof, skyline::kNoRoof, skyline::kNoRoof};
    for (int k = 0; k < n; ++k)
        roof[k] = skyline::roofNumber(n, k, platform::rnd());

    const auto place = [this](int k, const Building& b) {
        const platform::Surface& sprite = field.players[static_cast<std::size_t>(k)].pixels;
        movePlayer(k, skyline::spriteLeft(b.left, b.w, sprite.width()), skyline::spriteTop(b.h, sprite.height()));
    };

    int x = 0;
    int b = 0;
    int k = 0;
    Building last;
    while (x < skyline::kCityEnd) {
        const skyline::Shade shade = skyline::shade(skyline::shadeIndex(blnDay, platform::rnd()));
        const int h = skyline::buildingHeight(modMain::intBuildingHeight, platform::rnd());
        const int w = skyline::fitWidth(x, skyline::buildingWidth(platform::rnd()));
        const int left = x;
        x += w;
        last = {left, w, h};

        // The body leaves column `left` as sky: a one-pixel gap to the left neighbour.
        modMain::DrawGradient(*picBld, shade.top, shade.top, shade.top, shade.bottom, shade.bottom,
                              shade.bottom, left + 1, left + w, skyline::kGround - h, skyline::kGround);
        for (int dy = 0; dy <= h - skyline::kStorey; dy += skyline::kWindowRowStep) {
            stepPump(); // one pump per row of windows keeps the window alive while the city is drawn
            if (isUnloaded())
                return;
            for (int dx = 0; dx <= w - skyline::kWidthUnit; dx += skyline::kWindowColumnStep) {
                const bool lit = num::Int(2 * platform::rnd()) == 0;
                const std::int32_t c = lit ? kWindowLit : kWindowDark;
                const int r = platform::redOf(c), g = platform::greenOf(c), bl = platform::blueOf(c);
                modMain::DrawGradient(*picBld, r, g, bl, r, g, bl, left + dx + 4, left + dx + 8,
                                      skyline::kGround - dy - 14, skyline::kGround - dy - 5);
            }
        }
        if (k < n && b == roof[k]) {
            place(k, last);
            ++k;
        }
        if (frmLoading* f = frmLoading::current())
            f->ProgressBar->setValue(skyline::progress(x));
        ++b;
    }
    // With four players the last roof number can be 10 in a city of ten buildings: that player
    // stands on the last building instead (no other player's roof number reaches it), rather than
    // being left below the field as out before the round begins.
    if (k < n && b > 0)
        place(k, last);
}
