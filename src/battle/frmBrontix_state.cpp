// The fingerprint of a match as it stands, which shows that two runs of it agree.
#include "battle/frmBrontix.h"

#include "battle/model/state_hash.h"
#include "platform/system.h"
#include "shared/modMain.h"

std::uint64_t frmBrontix::stateHash() const
{
    model::StateHash h;
    field.hashSurfaces(h);
    for (int i = 0; i < model::kMaxPlayers; ++i) {
        const bool playing = i < modMain::intPlayers;
        h.add(std::int64_t{playing});
        if (!playing)
            continue;
        field.hashSprite(h, i);
        match.hashPlayer(h, i);
    }
    match.hashMatch(h);
    match.hashWind(h);
    h.add(QString::fromStdString(platform::randomState()));
    return h.value();
}
