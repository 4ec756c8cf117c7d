// The battle's keyboard trap, polled every 20 ms whatever has the focus: Escape pauses the battle
// under the pause dialog, the arrow keys redraw (and in flight mode move) the current player, and
// otherwise the typed-code reader collects "\..." codes that switch on hidden modes.
#include "battle/frmBrontix.h"
#include "battle/typed_codes.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

constexpr std::int16_t kPressed = -32767; // down now and pressed since the previous reading

bool pressed(int virtualKey) { return platform::getAsyncKeyState(virtualKey) == kPressed; }

// In the order of the arrow steps' arguments: left, up, right, down.
constexpr int kArrows[] = {platform::vk::Left, platform::vk::Up, platform::vk::Right, platform::vk::Down};

} // namespace

void frmBrontix::tmrTrap_Timer()
{
    if (battle.tape().driving()) {
        playbackKeys(); // a match driven from its record takes no keys from the players
        return;
    }
    if (battle.tape().feeding())
        return; // a remote turn runs from its record: no key here may freeze or steer it
    if (pressed(platform::vk::Escape)) {
        // Only a running flight is frozen; Resume restarts the flight timers only then. A second
        // Escape under an open pause dialog finds the flight already frozen: it keeps the flag, or
        // Resume would leave the projectile hanging in the air for good.
        const bool alreadyPaused = modMain::blnPaused && pauseShown();
        if (tmrMain.isEnabled()) {
            tmrMain.setEnabled(false);
            tmrCollision.setEnabled(false);
            modMain::blnPaused = true;
        } else if (!alreadyPaused) {
            modMain::blnPaused = false;
        }
        if (dialogs().showPause)
            dialogs().showPause(this);
    }

    if (blnRemoteTurn)
        return; // the turn is played on another computer: this one's keys are no steps of it

    // The arrows are read one after the other and only as far as the first one pressed.
    for (std::size_t i = 0; i < std::size(kArrows); ++i) {
        if (!pressed(kArrows[i]))
            continue;
        if (intPlayer >= 0 && intPlayer < 4 && Player[intPlayer])
            battle.step({model::StepKind::Arrow, static_cast<std::int16_t>(i)});
        return;
    }

    // Every key of the reader is read each tick, so a press made while no code is open is used up.
    const bool space = pressed(platform::vk::Space);
    const bool backslash = pressed(platform::vk::Backslash);
    std::vector<int> keys;
    for (int k = typedcodes::kFirstCodeKey; k <= typedcodes::kLastCodeKey; ++k)
        if (pressed(k))
            keys.push_back(k);
    for (typedcodes::Code code : typedcodes::readTick(strCheat, space, backslash, keys))
        if (code != typedcodes::Code::None)
            battle.step({model::StepKind::Code, static_cast<std::int16_t>(code)});
}
