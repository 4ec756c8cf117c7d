// The field's view for a flight.
#include "battle/model/field.h"

#include <algorithm>

namespace model {

// The view only points at this field's surfaces and sprites, so it must not outlive the field;
// entries past playerCount keep their default values.
FieldView Field::view(int count) const
{
    FieldView v;
    v.sky = &sky;
    v.skyline = &skyline;
    v.playerCount = std::clamp(count, 0, kMaxPlayers);
    for (int i = 0; i < v.playerCount; ++i) {
        const PlayerSprite& s = players[static_cast<std::size_t>(i)];
        v.players[static_cast<std::size_t>(i)] = {s.left, s.top, &s.pixels};
    }
    return v;
}

} // namespace model
