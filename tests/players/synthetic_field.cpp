// The computer player's test fields.
#include "synthetic_field.h"

#include "battle/flight_rules.h"
#include "battle/sprite_rules.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

namespace playertest {

namespace {

constexpr int kFieldWidth = 722;
constexpr int kFieldHeight = 466;
constexpr std::int32_t kSky = platform::rgb(40, 60, 170);
constexpr std::int32_t kWall = platform::rgb(120, 120, 120);
// One colour per player, indexed by player number, so a field holds at most four.
constexpr std::array<std::int32_t, 4> kBodies{platform::rgb(200, 30, 30), platform::rgb(30, 200, 30),
                                              platform::rgb(200, 200, 30), platform::rgb(30, 200, 200)};

} // namespace

players::Situation field(const std::vector<Tower>& towers, const std::vector<Standing>& standing, int thrower)
{
    players::Situation s;
    s.field.sky = platform::Surface(QSize(kFieldWidth, kFieldHeight), kSky);
    // The skyline starts as plain sky and the towers are drawn on it alone; the sky surface gets
    // none.
    s.field.skyline = s.field.sky;
    // A tower of height 150 fills rows 316 to 465, down to the bottom of the field.
    for (const Tower& t : towers)
        for (int y = kFieldHeight - t.height; y < kFieldHeight; ++y)
            s.field.skyline.line(t.left, y, t.left + t.width, y, kWall);
    s.playerCount = static_cast<int>(standing.size());
    s.twoVersusTwo = s.playerCount == 4;
    for (std::size_t i = 0; i < standing.size(); ++i) {
        const Tower& t = towers[static_cast<std::size_t>(standing[i].tower)];
        s.field.players[i].pixels = platform::Surface(QSize(kSpriteWidth, kSpriteHeight), kBodies[i]);
        // Centres the sprite on the roof with integer division. On a tower {60, 60, 150} its left
        // is 60 + 25 / 2 = 72 and its top 466 - 150 - 45 = 271, so its last row, 315, rests just
        // above the roof at 316.
        s.field.place(static_cast<int>(i), t.left + (t.width - kSpriteWidth) / 2, kFieldHeight - t.height - kSpriteHeight);
    }
    s.thrower = thrower;
    s.rightHalf = flight::onRightHalf(s.playerCount, thrower);
    const auto k = static_cast<std::size_t>(thrower);
    // Must follow the loop above, since the launch point is worked out from the thrower's placed
    // sprite and his half of the field.
    s.launchX = sprites::projectileLeft(s.rightHalf, s.field.players[k].left, kSpriteWidth, model::Flight::kMagneticWidth);
    s.launchY = sprites::projectileTop(s.field.players[k].top);
    s.divisor = flight::kTimeDivisor;
    s.gravity = modMain::MatchSettings{}.dblGravity;
    // With true, the flight step runs before the collision check when both fall due together.
    s.schedule = {flight::kStepMs, flight::kCollisionMs, true};
    return s;
}

void setWind(players::Situation& s, int signedPps)
{
    s.windPps = std::abs(signedPps);
    // -12 gives speed 12 and direction 1, 12 gives speed 12 and direction 2, and 0 gives direction
    // 0.
    s.windDir = signedPps < 0 ? 1 : signedPps > 0 ? 2 : 0;
}

int playerHit(const players::Situation& s, const model::Throw& command)
{
    const model::Flight f = s.flightOf(num::Val(command.angle), num::Val(command.velocity), 1);
    const model::FieldView view = s.view();
    const model::FlightEnd end = model::flyThrow(view, s.thrower, f, command.weapon, s.schedule);
    if (!end.contact)
        return -1;
    if (end.contact->kind == model::Contact::Kind::Player)
        return end.contact->player;
    // A nuke that strikes no player directly still counts for whoever stands on the building at
    // the contact's x; other weapons give -1 there.
    return command.weapon == model::Weapon::Nuke ? model::onBuilding(view, model::buildingAt(view, end.contact->x)) : -1;
}

} // namespace playertest
