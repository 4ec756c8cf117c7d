// The construction of a round: the sky, a new random city with each player standing on his roof, the
// sprites made transparent over it, the wind and the projectile in hand, with the loading status and
// progress along the way. The city exists only as pixels: collisions and damage find buildings by
// comparing the skyline with the sky.
#include "battle/model/battle.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include "battle/skyline_rules.h"
#include "battle/wind_rules.h"
#include "shared/gradient.h"
#include "shared/numeric.h"

namespace model {

namespace {

constexpr std::int32_t kWindowLit = platform::rgb(229, 244, 182);
constexpr std::int32_t kWindowDark = platform::rgb(50, 50, 50);


struct Block {
    int left = 0;
    int w = 0;
    int h = 0;
};

} // namespace

void Battle::buildRound()
{
    run([this] { newRound(); });
}

void Battle::newRound()
{
    // The loading window closes however the construction ends, also when the battle stops during
    // one of its waits and the round is abandoned.
    m_loadingOpen = true;
    show(Shown::Loading);
    const auto closeAtEnd = qScopeGuard([this] {
        m_loadingOpen = false;
        show(Shown::Loading);
    });
    {
        m_phase = Phase::Building;
        const int n = std::min(m_lineup.players, kMaxPlayers);
        m_spritesShown = false;
        m_panelsShown = false;
        show(Shown::Sprites);

        setLoading(QCoreApplication::translate("frmLoading", "Rendering Sky..."), m_loadingProgress);
        pumpPause();
        const auto rnd = [this] { return m_stream.next(); };
        const int time = m_lineup.settings.intTimeOfDay;
        match.blnDay = time == modMain::kDay || (time == modMain::kRandomTime && num::Int(2 * rnd()) == 0);
        // The gradient covers the whole sky: each of the two skies is drawn once and then shared.
        std::optional<platform::Surface>& sky = m_skies[match.blnDay ? 1 : 0];
        if (sky) {
            field.sky = *sky;
        } else {
            const float w = static_cast<float>(field.sky.width());
            const float h = static_cast<float>(field.sky.height());
            if (match.blnDay)
                modMain::DrawGradient(field.sky, 3, 61, 155, 80, 167, 254, 0, w, 0, h);
            else
                modMain::DrawGradient(field.sky, 46, 11, 71, 76, 7, 147, 0, w, 0, h);
            sky = field.sky;
        }
        setProgress(3);
        field.skyline.reset(field.sky.image(), field.skyline.size());
        setProgress(5);
        for (int i = 0; i < n; ++i)
            takeOutPlayer(i);
        setProgress(7);

        setLoading(QCoreApplication::translate("frmLoading", "Rendering Buildings..."), m_loadingProgress);
        pumpPause();
        drawBuildings();

        for (int i = 0; i < n; ++i) {
            field.players[static_cast<std::size_t>(i)].pixels.cls();
            show(Shown::Sprites);
            setLoading(QCoreApplication::translate("frmLoading", "Rendering Player %1...").arg(i + 1), m_loadingProgress);
            pumpPause();
            makeTransparent(i);
            setProgress(static_cast<int>(num::roundEven(static_cast<double>(i) / n * 20 + 67)));
            match.intMissMark[static_cast<std::size_t>(i)] = match.intMisses[static_cast<std::size_t>(i)];
        }
        match.strDead.clear();

        setLoading(QCoreApplication::translate("frmLoading", "Creating Wind..."), m_loadingProgress);
        pumpPause();
        match.rollRoundWind(m_lineup.settings.intWindExtremity, rnd);
        setProgress(90);
        show(Shown::Wind);
        setProgress(95);

        show(Shown::Panels);
        alignBanana();
        setProgress(100);

        m_spritesShown = true;
        m_panelsShown = true;
        show(Shown::Sprites);
        show(Shown::Title);
        show(Shown::Turn);
        match.blnRoundOver = false;
        m_phase = Phase::Aiming;
    }
}

void Battle::drawBuildings()
{
    const int n = std::min(m_lineup.players, kMaxPlayers);
    const auto rnd = [this] { return m_stream.next(); };
    std::array<int, 4> roof{skyline::kNoRoof, skyline::kNoRoof, skyline::kNoRoof, skyline::kNoRoof};
    for (int k = 0; k < n; ++k)
        roof[static_cast<std::size_t>(k)] = skyline::roofNumber(n, k, rnd());

    const auto place = [this](int k, const Block& b) {
        const platform::Surface& sprite = field.players[static_cast<std::size_t>(k)].pixels;
        movePlayer(k, skyline::spriteLeft(b.left, b.w, sprite.width()), skyline::spriteTop(b.h, sprite.height()));
    };

    int x = 0;
    int b = 0;
    int k = 0;
    Block last;
    while (x < skyline::kCityEnd) {
        const skyline::Shade shade = skyline::shade(skyline::shadeIndex(match.blnDay, rnd()));
        const int h = skyline::buildingHeight(m_lineup.settings.intBuildingHeight, rnd());
        const int w = skyline::fitWidth(x, skyline::buildingWidth(rnd()));
        const int left = x;
        x += w;
        last = {left, w, h};

        // The body leaves column `left` as sky: a one-pixel gap to the left neighbour.
        modMain::DrawGradient(field.skyline, shade.top, shade.top, shade.top, shade.bottom, shade.bottom,
                              shade.bottom, left + 1, left + w, skyline::kGround - h, skyline::kGround);
        for (int dy = 0; dy <= h - skyline::kStorey; dy += skyline::kWindowRowStep) {
            pumpPause(); // one pump per row of windows keeps the game alive while the city is drawn
            for (int dx = 0; dx <= w - skyline::kWidthUnit; dx += skyline::kWindowColumnStep) {
                const bool lit = num::Int(2 * rnd()) == 0;
                const std::int32_t c = lit ? kWindowLit : kWindowDark;
                const int r = platform::redOf(c), g = platform::greenOf(c), bl = platform::blueOf(c);
                modMain::DrawGradient(field.skyline, r, g, bl, r, g, bl, left + dx + 4, left + dx + 8,
                                      skyline::kGround - dy - 14, skyline::kGround - dy - 5);
            }
        }
        if (k < n && b == roof[static_cast<std::size_t>(k)]) {
            place(k, last);
            ++k;
        }
        setProgress(skyline::progress(x));
        ++b;
    }
    // With four players the last roof number can be 10 in a city of ten buildings: that player
    // stands on the last building instead (no other player's roof number reaches it), rather than
    // being left below the field as out before the round begins.
    if (k < n && b > 0)
        place(k, last);
}

void Battle::rollGustWind()
{
    match.rollGustWind(m_lineup.settings.intWindExtremity, [this] { return m_stream.next(); });
    show(Shown::Wind);
}

} // namespace model
