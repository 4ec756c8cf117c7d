// The fingerprint of a match as it stands, which shows that two runs of it agree.
#include "battle/frmBrontix.h"

#include "battle/model/state_hash.h"
#include "platform/system.h"
#include "shared/modMain.h"

std::uint64_t frmBrontix::stateHash() const
{
    model::StateHash h;
    h.add(picBg->image());
    h.add(picBld->image());
    for (std::size_t i = 0; i < Player.size(); ++i) {
        const platform::PictureBox* p = i < static_cast<std::size_t>(modMain::intPlayers) ? Player[i] : nullptr;
        h.add(std::int64_t{p != nullptr});
        if (!p)
            continue;
        h.add(std::int64_t{p->left()});
        h.add(std::int64_t{p->top()});
        h.add(p->image());
        match.hashPlayer(h, static_cast<int>(i));
    }
    match.hashMatch(h);
    h.add(modMain::dblWind);
    h.add(std::int64_t{modMain::intWindDir});
    h.add(QString::fromStdString(platform::randomState()));
    return h.value();
}
