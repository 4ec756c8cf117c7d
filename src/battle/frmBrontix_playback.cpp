// Playback of a recorded match in the battle window: the record's steps run at the pace the game
// would have run them, the typed numbers show in the boxes before each throw, and the viewer can
// pause and resume (Space), choose the speed (1, 2, 4, 8), seek by throws (N or Right, Left), by
// rounds (Page Down or Down, Page Up or Up) and to the start and end (Home, End), and pause under
// the pause dialog (Escape: Resume or Leave); at its end Watch Again plays it from its start. The
// window's title tells the speed, or that the playback is paused, and where it stands.
#include "battle/frmBrontix.h"

#include "battle/flight_rules.h"
#include "battle/turn_rules.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>

namespace {

constexpr int kBetweenThrowsMs = 700; // the pause after a throw, at speed 1
constexpr int kNumbersShownMs = 600;  // the next throw's numbers stand in the boxes this long
constexpr int kSteps = 100000;        // bound of the steps one skip runs (a throw takes far fewer)

// Every key the viewer steers the playback with.
constexpr int kViewerKeys[] = {platform::vk::Escape, platform::vk::Space, platform::vk::Key0 + 1, platform::vk::Key0 + 2,
                               platform::vk::Key0 + 4, platform::vk::Key0 + 8, platform::vk::KeyA + ('N' - 'A'),
                               platform::vk::Right, platform::vk::Left, platform::vk::PageDown, platform::vk::Down,
                               platform::vk::PageUp, platform::vk::Up, platform::vk::Home, platform::vk::End};

// Pressed since the last look, held or already let go: a quick tap counts too.
bool pressed(int virtualKey) { return (platform::getAsyncKeyState(virtualKey) & 1) != 0; }

} // namespace

void frmBrontix::startPlayback()
{
    // The boxes show the recorded numbers; the viewer's keys steer the playback instead.
    showWhoTypes();
    learnPlayback();
    intPlaybackSpeed = 1;
    blnPlaybackPaused = false;
    m_playbackPhase = PlaybackPhase::BetweenThrows;
    tmrPlayback.setInterval(kBetweenThrowsMs);
    tmrPlayback.setEnabled(true);
    showPlaybackTitle();
}

void frmBrontix::tmrPlayback_Timer()
{
    // A tick inside a step's own waits (an impact's animation) waits for the step to end.
    if (battle.tape().inPause())
        return;
    switch (m_playbackPhase) {
    case PlaybackPhase::BetweenThrows:
        if (const model::ThrowRecord* next = battle.tape().nextFedThrow(); next && !battle.tape().throwOpen()) {
            // The viewer reads the numbers before the throw, as a player would have typed them.
            battle.typeAngle(next->command.angle);
            battle.typeVelocity(next->command.velocity);
            m_playbackPhase = PlaybackPhase::NumbersShown;
            tmrPlayback.setInterval(kNumbersShownMs / intPlaybackSpeed);
            return;
        }
        m_playbackPhase = PlaybackPhase::Flying;
        break;
    case PlaybackPhase::NumbersShown:
        m_playbackPhase = PlaybackPhase::Flying;
        break;
    case PlaybackPhase::Flying:
        break;
    }
    tmrPlayback.setInterval(std::max(1, flight::kStepMs / intPlaybackSpeed));
    playbackSteps(false);
}

// Runs the record up to its next flight step (or, skipping, to the end of the throw), and reacts to
// what the record did: a throw ended, the record played out, or the game departed from it.
void frmBrontix::playbackSteps(bool toThrowEnd)
{
    for (int n = 0; n < kSteps; ++n) {
        const Drive d = driveStep();
        if (isUnloaded())
            return;
        switch (d) {
        case Drive::Stepped:
            if (!toThrowEnd && lastDriveFlew())
                return showPlaybackTitle();
            continue;
        case Drive::ThrowEnded:
            m_playbackPhase = PlaybackPhase::BetweenThrows;
            tmrPlayback.setInterval(kBetweenThrowsMs / intPlaybackSpeed);
            return showPlaybackTitle();
        case Drive::Finished:
            tmrPlayback.setEnabled(false);
            // A match that ended shows its end dialog as it did when played; a record that stops
            // before (the game was closed during the match) says so.
            if (!blnMatchOver) {
                platform::messageBox(this, tr("The recording ends here."), tr("Brontix 2"));
                unload();
            }
            return;
        case Drive::Failed:
            tmrPlayback.setEnabled(false);
            platform::messageBox(this, driveFault(), tr("Brontix 2"));
            unload();
            return;
        }
    }
}

void frmBrontix::playbackKeys()
{
    // Under the pause dialog the playback waits for its Resume or Leave: a key pressed meanwhile is
    // used up, not kept for later.
    if (pauseShown()) {
        for (const int key : kViewerKeys)
            pressed(key);
        return;
    }
    if (pressed(platform::vk::Escape)) {
        // Played to its end, the end's choices stand and Escape leaves; before, it pauses.
        if (playbackDone() || !dialogs().showReplayPause) {
            tmrPlayback.setEnabled(false);
            unload();
            return;
        }
        blnPlaybackPaused = true;
        tmrPlayback.setEnabled(false);
        showPlaybackTitle();
        dialogs().showReplayPause(this);
        return;
    }
    if (pressed(platform::vk::Space)) {
        blnPlaybackPaused = !blnPlaybackPaused;
        tmrPlayback.setEnabled(!blnPlaybackPaused && !playbackDone());
        showPlaybackTitle();
    }
    for (const std::int16_t speed : {1, 2, 4, 8}) {
        if (pressed(platform::vk::Key0 + speed)) {
            intPlaybackSpeed = speed;
            showPlaybackTitle();
        }
    }
    // Seeking: the next throw (the rest of the one in the air, or the next one whole), the previous
    // one, the next round, the start of this round (or of the one before, at its start), the start
    // and the end. Always from the event loop, never from inside one of the battle's steps.
    if (battle.tape().inPause())
        return;
    const int at = playbackPosition();
    std::optional<int> to;
    if (pressed(platform::vk::KeyA + ('N' - 'A')) || pressed(platform::vk::Right))
        to = at + 1;
    else if (pressed(platform::vk::Left))
        to = at - 1;
    else if (pressed(platform::vk::PageDown) || pressed(platform::vk::Down))
        to = roundStartAfter(at);
    else if (pressed(platform::vk::PageUp) || pressed(platform::vk::Up))
        to = roundStartBefore(at);
    else if (pressed(platform::vk::Home))
        to = 0;
    else if (pressed(platform::vk::End))
        to = playbackThrows();
    if (!to || *to < 0 || *to > playbackThrows())
        return;
    if (!seekTo(*to)) {
        tmrPlayback.setEnabled(false);
        platform::messageBox(this, driveFault(), tr("Brontix 2"));
        unload();
        return;
    }
    tmrPlayback.setInterval(kBetweenThrowsMs / intPlaybackSpeed);
    tmrPlayback.setEnabled(!blnPlaybackPaused && !playbackDone());
}

void frmBrontix::resumePlayback()
{
    blnPlaybackPaused = false;
    tmrPlayback.setEnabled(!playbackDone());
    showPlaybackTitle();
}

bool frmBrontix::watchAgain()
{
    if (!seekTo(0))
        return false;
    resumePlayback();
    return true;
}

bool frmBrontix::playbackDone() const { return battle.tape().stepsUsedUp() && !battle.tape().nextFedThrow() && !battle.tape().throwOpen(); }

void frmBrontix::showPlaybackTitle()
{
    const std::size_t p = static_cast<std::size_t>(intPlayer);
    const QString state = blnPlaybackPaused ? tr("Replay paused") : tr("Replay %1x").arg(intPlaybackSpeed);
    // Where the playback stands: the throw in the air or the next one, and the round.
    const int n = playbackThrows();
    const int k = std::clamp(battle.tape().fedThrowIndex() + (battle.tape().throwOpen() ? 1 : 2), 1, std::max(1, n));
    setWindowTitle(tr("%1 - %2 - throw %3 of %4, round %5")
                       .arg(turns::titleText(modMain::strPlayerName[p], lngPoints[p]), state, QString::number(k),
                            QString::number(n), QString::number(intRound)));
}
