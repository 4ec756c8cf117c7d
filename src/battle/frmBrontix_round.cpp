// The battle's start and end (Form_Load, Form_Unload) and the construction of a round (GameLoad):
// sky, skyline with the players on their roofs, transparent sprites, wind, projectile in hand and
// the turn indicator, with the loading window's status and progress along the way.
#include "battle/frmBrontix.h"

#include "battle/battle_pictures.h"
#include "battle/frmLoading.h"
#include "battle/frmSynchronization.h"
#include "battle/music_rules.h"
#include "battle/turn_rules.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <utility>

namespace {

// Keeps the music stream apart from a match stream seeded at the same moment.
constexpr std::uint64_t kMusicStreamSalt = 0x6D75736963ull;
constexpr std::int32_t kCalibrationReadMs = 1000; // the calibration's result stays readable this long

void closeLoading()
{
    if (frmLoading* f = frmLoading::current())
        f->unload();
}

} // namespace

frmBrontix* frmBrontix::s_instance = nullptr;

frmBrontix::frmBrontix()
{
    buildLayout();
    connectControls();
    battle.setPacer(this);
    battle.setView(this);
}

void frmBrontix::takeSettings()
{
    battle.setLineup(lineup());
    battle.setCast(cast());
}

frmBrontix::~frmBrontix()
{
    // The boxes outlive the field (they go with the window's widgets): they let go of its surfaces.
    picBg->showSurface(nullptr);
    picBld->showSurface(nullptr);
    for (platform::PictureBox* p : Player)
        if (p)
            p->showSurface(nullptr);
}

frmBrontix* frmBrontix::get() { return platform::loadForm(s_instance); }

namespace {
frmBrontix::Dialogs& dialogSetting()
{
    static frmBrontix::Dialogs dialogs;
    return dialogs;
}
} // namespace

void frmBrontix::setDialogs(Dialogs dialogs) { dialogSetting() = std::move(dialogs); }

namespace {
std::function<void()>& playbackReturn()
{
    static std::function<void()> to;
    return to;
}
} // namespace

void frmBrontix::returnAfterPlayback(std::function<void()> to) { playbackReturn() = std::move(to); }
const frmBrontix::Dialogs& frmBrontix::dialogs() { return dialogSetting(); }
bool frmBrontix::pauseShown() { return dialogs().pauseShown && dialogs().pauseShown(); }
frmBrontix* frmBrontix::current() { return s_instance; }

void frmBrontix::showLoading()
{
    frmLoading* loading = frmLoading::get();
    platform::centreClientOnWindow(loading, this);
    platform::showOwned(loading, this);
    loading->repaint();
}

void frmBrontix::Form_Load()
{
    if (modMain::blnMusic) {
        musicStream.seed(platform::clockSeed() ^ kMusicStreamSalt);
        intMidiTrack = music::trackForDraw(musicStream.next());
        platform::mediaCommand(music::playCommand(intMidiTrack));
        tmrMIDI.setEnabled(true);
    }
    modMain::blnInGame = true;
    battle.resetScores();
    for (int i = 0; i < 4; ++i)
        lblName[i]->setText(modMain::strPlayerName[i]);
    ShowRounds();
    lblFlimit->setText(num::Str(modMain::intFragLimit));

    // Timer calibration under the loading window; its result is left readable for a second.
    {
        // Both windows close also when the battle was closed during the wait.
        const auto closeCalibration = qScopeGuard([] {
            if (frmSynchronization* sync = frmSynchronization::current())
                sync->unload();
            closeLoading();
        });
        showLoading();
        frmLoading::setStatus(frmLoading::tr("Synchronizing Timers..."));
        frmSynchronization::get();
        modMain::WaitMs(kCalibrationReadMs);
    }
    if (isUnloaded())
        return;

    for (int i = 0; i < modMain::intPlayers && i < 4; ++i)
        lblPlayerPoints[i]->show();
    battle.begin(lineup(), cast(), start()); // the match's random stream, and the record of its steps
    GameLoad();
    if (isUnloaded())
        return;
    cmdThrow->setEnabled(false);
    imgProjectile->lower();
    showWhoTypes();
    if (battle.tape().driving())
        startPlayback();
    else {
        tell(&Listeners::matchStarted);
        tell(&Listeners::turnReady);
    }
}

model::Lineup frmBrontix::lineup() const
{
    model::Lineup l;
    l.settings = modMain::CurrentSettings();
    l.players = std::min<int>(modMain::intPlayers, model::kMaxPlayers);
    for (std::size_t k = 0; k < model::kMaxPlayers; ++k) {
        l.names[k] = modMain::strPlayerName[k];
        l.characters[k] = modMain::strPlayerCharacter[k];
    }
    return l;
}

model::Cast frmBrontix::cast() const
{
    return battlepics::castOf(lineup().characters, std::min<int>(modMain::intPlayers, model::kMaxPlayers));
}

void frmBrontix::GameLoad() { battle.buildRound(); }

void frmBrontix::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (!battle.tape().driving())
        tell(&Listeners::closing);
    battle.stop();
    modMain::dblWindKept = dblWind;
    // Sent whether music is on or not; with music off it names track 0 and fails silently.
    platform::mediaCommand(music::closeCommand(intMidiTrack));
    tmrMIDI.setEnabled(false);
    if (battle.tape().driving() && playbackReturn()) {
        const std::function<void()> back = std::exchange(playbackReturn(), {});
        modMain::blnInGame = false;
        if (!platform::programEnded())
            back();
        return;
    }
    if (modMain::blnInGame)
        platform::endProgram();
}

bool frmBrontix::wait(std::int32_t ms)
{
    if (m_seeking)
        return true;
    // A recorded match played back faster waits the battle's waits faster too (impacts, round
    // building, the dance, the points' rise): the record, not the waits, fixes what happens.
    modMain::WaitMs(battle.tape().driving() ? ms / intPlaybackSpeed : ms);
    return !isUnloaded() && !platform::programEnded();
}

bool frmBrontix::pump()
{
    if (m_seeking)
        return true;
    platform::pump();
    return !isUnloaded() && !platform::programEnded();
}
