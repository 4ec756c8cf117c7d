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
const frmBrontix::Dialogs& frmBrontix::dialogs() { return dialogSetting(); }
bool frmBrontix::pauseShown() { return dialogs().pauseShown && dialogs().pauseShown(); }
frmBrontix* frmBrontix::current() { return s_instance; }

void frmBrontix::showLoading()
{
    frmLoading* loading = frmLoading::get();
    platform::centerOnWindow(loading, this);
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
    lngPoints.fill(0);
    intFrags.fill(0);
    intMisses.fill(0);
    intMissMark.fill(0);
    for (int i = 0; i < 4; ++i)
        lblName[i]->setText(modMain::strPlayerName[i]);
    intRound = 1;
    intRoundsWon.fill(0);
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
        frmLoading::setStatus(QStringLiteral("Synchronizing Timers..."));
        frmSynchronization::get();
        modMain::WaitMs(kCalibrationReadMs);
    }
    if (isUnloaded())
        return;

    for (int i = 0; i < modMain::intPlayers && i < 4; ++i) {
        Player[i]->setPicture(battlepics::pictureOrPlaceholder(
            modMain::MediaPath(QStringLiteral("characters/") + modMain::strPlayerCharacter[i] + QStringLiteral(".bmp")),
            battlepics::kSpriteSize));
        lblPlayerPoints[i]->show();
    }

    dblWind = modMain::dblWindKept; // what a battle without wind extremity keeps
    startTape(); // the match's random stream, and the record of its steps
    intWeapon = model::Weapon::Banana;
    intTimeDivisor = 10;
    intPlayer = 0;
    GameLoad();
    if (isUnloaded())
        return;
    cmdThrow->setEnabled(false);
    imgProjectile->lower();
    if (m_tape.driving())
        startPlayback();
    else {
        tell(&Listeners::matchStarted);
        tell(&Listeners::turnReady);
    }
}

void frmBrontix::GameLoad()
{
    const int n = std::min<int>(modMain::intPlayers, 4);
    // The loading window closes however the construction ends, also when the battle was closed
    // during one of its pumps and the round is abandoned.
    const auto closeAtEnd = qScopeGuard([] { closeLoading(); });
    showLoading();
    for (int i = 0; i < n; ++i)
        Player[i]->hide();
    picArrow->hide();
    picPlayerpoints->hide();

    frmLoading::setStatus(QStringLiteral("Rendering Sky..."));
    stepPump();
    if (isUnloaded())
        return;
    blnDay = modMain::intTimeOfDay == modMain::kDay
             || (modMain::intTimeOfDay == modMain::kRandomTime && num::Int(2 * platform::rnd()) == 0);
    const float w = static_cast<float>(picBg->scaleWidth());
    const float h = static_cast<float>(picBg->scaleHeight());
    if (blnDay)
        modMain::DrawGradient(*picBg, 3, 61, 155, 80, 167, 254, 0, w, 0, h);
    else
        modMain::DrawGradient(*picBg, 46, 11, 71, 76, 7, 147, 0, w, 0, h);
    frmLoading::setProgress(3);
    picBld->setPicture(picBg->image());
    frmLoading::setProgress(5);
    for (int i = 0; i < n; ++i)
        takeOutPlayer(i);
    frmLoading::setProgress(7);

    frmLoading::setStatus(QStringLiteral("Rendering Buildings..."));
    stepPump();
    if (isUnloaded())
        return;
    DrawBuildings();
    if (isUnloaded())
        return;

    for (int i = 0; i < n; ++i) {
        Player[i]->cls();
        frmLoading::setStatus(QStringLiteral("Rendering Player ") + num::Str(i + 1) + QStringLiteral("..."));
        stepPump();
        if (isUnloaded())
            return;
        MakeTransparent(*Player[i], 0, 0, Player[i]->width(), Player[i]->height());
        frmLoading::setProgress(static_cast<int>(num::roundEven(static_cast<double>(i) / n * 20 + 67)));
        intMissMark[i] = intMisses[i];
    }
    strDead.clear();

    frmLoading::setStatus(QStringLiteral("Creating Wind..."));
    stepPump();
    if (isUnloaded())
        return;
    RollRoundWind();
    picArrow->setPicture(QImage());
    MakeTransparent(*picArrow, 0, 0, picArrow->width(), picArrow->height());
    frmLoading::setProgress(90);
    DrawWind();
    frmLoading::setProgress(95);

    picPlayerpoints->setPicture(QImage());
    MakeTransparent(*picPlayerpoints, 0, 0, picPlayerpoints->width(), picPlayerpoints->height());
    AlignBanana();
    frmLoading::setProgress(100);

    for (int i = 0; i < n; ++i)
        Player[i]->show();
    picArrow->show();
    picPlayerpoints->show();
    setWindowTitle(turns::titleText(modMain::strPlayerName[intPlayer], lngPoints[intPlayer]));
    pIndication();
    blnRoundOver = false;
}

void frmBrontix::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (!m_tape.driving())
        tell(&Listeners::closing);
    modMain::dblWindKept = dblWind;
    // Sent whether music is on or not; with music off it names track 0 and fails silently.
    platform::mediaCommand(music::closeCommand(intMidiTrack));
    tmrMIDI.setEnabled(false);
    if (modMain::blnInGame)
        platform::endProgram();
}
