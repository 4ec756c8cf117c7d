// The end-of-match and pause dialog. Its buttons act on the use it was last opened for; every button
// destroys the dialog, so the next opening starts from the end-of-match use again.
#include "screens/frmEndgame.h"

#include "battle/frmBrontix.h"
#include "platform/system.h"
#include "screens/frmCredits.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// A control placed in twips, 15 to the pixel.
template <class W>
W* placeTwips(W* widget, int left, int top, int width, int height)
{
    constexpr int t = frmEndgame::kTwipsPerPixel;
    return screens::place(widget, left / t, top / t, width / t, height / t);
}

QWidget* frameLine(QWidget* parent, QPalette::ColorRole role, int left, int top, int width, int height)
{
    auto* line = new QWidget(parent);
    screens::setWindowColour(line, parent->palette().color(role));
    line->setGeometry(left, top, width, height);
    return line;
}

void enableBattleStrip(bool enabled)
{
    if (frmBrontix* battle = frmBrontix::current(); battle && battle->picUI)
        battle->picUI->setEnabled(enabled);
}

} // namespace

frmEndgame* frmEndgame::s_instance = nullptr;
frmEndgame* frmEndgame::get() { return platform::loadForm(s_instance); }
frmEndgame* frmEndgame::current() { return s_instance; }

frmEndgame::frmEndgame()
{
    setWindowTitle(tr("Game Over"));
    platform::makeBorderless(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    setFont(platform::tahoma(8.25));
    buildLayout();
    platform::centreClientOnScreen(this);
}

void frmEndgame::buildLayout()
{
    lblCaption = placeTwips(new QLabel(this), 1050, 105, 1575, 285);
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cmdPlay = placeTwips(new QPushButton(this), 105, 735, 1095, 345);
    cmdCredits = placeTwips(new QPushButton(this), 1350, 735, 1125, 345);
    setUse(Use::MatchEnd);
    cmdQuit = placeTwips(new QPushButton(tr("Quit"), this), 2610, 735, 1125, 345);
    // Twips (5, 0)-(3825, 0), (0, 5)-(0, 1155), (0, 1155)-(3840, 1155), (3825, 15)-(3825, 1155).
    Line1 = frameLine(this, QPalette::Light, 0, 0, 255, 1);
    Line2 = frameLine(this, QPalette::Light, 0, 0, 1, 77);
    Line3 = frameLine(this, QPalette::Dark, 0, 77, 256, 1);
    Line4 = frameLine(this, QPalette::Dark, 255, 1, 1, 77);
    screens::nameControls({{this, "frmEndgame"}, {lblCaption, "lblCaption"}, {cmdPlay, "cmdPlay"},
                           {cmdCredits, "cmdCredits"}, {cmdQuit, "cmdQuit"}});
    connect(cmdPlay, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });
    connect(cmdCredits, &QPushButton::clicked, this, [this] { cmdCredits_Click(); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { cmdQuit_Click(); });
}

void frmEndgame::Form_Load()
{
    // The battle's angle, velocity and throw controls take no input while the dialog is open.
    enableBattleStrip(false);
}

void frmEndgame::setUse(Use use)
{
    m_use = use;
    switch (use) {
    case Use::MatchEnd:
        lblCaption->setText(tr("Thanks for Playing"));
        cmdPlay->setText(tr("Play Again"));
        cmdCredits->setText(tr("View Credits"));
        break;
    case Use::Pause:
        lblCaption->setText(tr("Game Paused"));
        cmdPlay->setText(tr("Resume"));
        cmdCredits->setText(tr("Start Over"));
        break;
    case Use::ReplayPause:
        lblCaption->setText(tr("Replay Paused"));
        cmdPlay->setText(tr("Resume"));
        cmdCredits->setText(tr("Leave"));
        break;
    case Use::ReplayEnd:
        lblCaption->setText(tr("Replay Ended"));
        cmdPlay->setText(tr("Watch Again"));
        cmdCredits->setText(tr("Leave"));
        break;
    }
}

frmEndgame* frmEndgame::openFor(Use use, frmBrontix* battle)
{
    frmEndgame* dialog = get();
    dialog->setUse(use);
    dialog->showOver(battle);
    return dialog;
}

frmEndgame* frmEndgame::openForMatchEnd(frmBrontix* battle) { return openFor(Use::MatchEnd, battle); }
frmEndgame* frmEndgame::openForPause(frmBrontix* battle) { return openFor(Use::Pause, battle); }
frmEndgame* frmEndgame::openForReplayPause(frmBrontix* battle) { return openFor(Use::ReplayPause, battle); }
frmEndgame* frmEndgame::openForReplayEnd(frmBrontix* battle) { return openFor(Use::ReplayEnd, battle); }

void frmEndgame::serveBattles()
{
    frmBrontix::setDialogs({
        [](frmBrontix* battle) { openForPause(battle); },
        // A recorded match played back ends with its own choices; a match played, with Play Again.
        [](frmBrontix* battle) { battle && battle->isPlayback() ? openForReplayEnd(battle) : openForMatchEnd(battle); },
        [] { return current() && (current()->use() == Use::Pause || current()->use() == Use::ReplayPause); },
        [] {
            if (frmEndgame* d = current())
                d->closeDialog();
        },
        [](frmBrontix* battle) { openForReplayPause(battle); },
    });
}

void frmEndgame::showOver(frmBrontix* battle)
{
    platform::centreClientOnWindow(this, battle);
    if (battle && battle->blnMatchOver)
        keepClearOfTable(*battle);
    platform::showOwned(this, battle);
}

void frmEndgame::keepClearOfTable(const frmBrontix& battle)
{
    // Worked out in the battle's own pixels, which the screen's match one to one unless the battle
    // is shown scaled down (then this dialog is drawn inside it, scaled alike).
    const QRect table = battle.summaryRect();
    const QRect dialog(battle.mapFromGlobal(frameGeometry().topLeft()), size());
    if (table.isEmpty() || !dialog.intersects(table))
        return;
    // In the middle of the open field between the table's last row and the bottom of the field.
    const QRect field(battle.picBld->mapTo(&battle, QPoint(0, 0)), battle.picBld->size());
    const int below = table.bottom() + 1;
    const int top = below + (field.bottom() + 1 - below - dialog.height()) / 2;
    platform::moveOnScreen(this, battle.mapToGlobal(QPoint(dialog.x(), top)));
}

void frmEndgame::cmdPlay_Click()
{
    frmBrontix* battle = frmBrontix::current();
    if (m_use == Use::ReplayEnd) {
        // Watch Again: the same record from its start; the seek closes nothing more.
        closeDialog();
        if (battle && !battle->watchAgain()) {
            platform::messageBox(battle, battle->driveFault(), QStringLiteral("Brontix 2"));
            battle->unload();
        }
        return;
    }
    if (m_use == Use::ReplayPause) {
        enableBattleStrip(!battle || !battle->blnMatchOver);
        if (battle)
            battle->resumePlayback();
        closeDialog();
        return;
    }
    const bool resume = m_use == Use::Pause;
    if (resume && battle && battle->blnMatchOver) {
        // A finished match is not resumed: the pause over its summary gives way to its end choices,
        // and the control strip stays off.
        setUse(Use::MatchEnd);
        showOver(battle);
        return;
    }
    enableBattleStrip(true);
    if (!resume) {
        modMain::blnInGame = false; // so that closing the battle does not end the program
        if (battle)
            battle->unload();
        frmSplash::get()->show();
    } else if (modMain::blnPaused && battle) {
        // The frozen flight goes on from where it stopped.
        battle->tmrMain.setEnabled(true);
        battle->tmrCollision.setEnabled(true);
    }
    closeDialog();
}

void frmEndgame::cmdCredits_Click()
{
    if (m_use == Use::ReplayPause || m_use == Use::ReplayEnd) {
        // Leaving the playback closes the battle: back to the replays it was chosen from, or (a
        // replay opened from the command line) the program ends, as its battle's close does.
        if (frmBrontix* battle = frmBrontix::current())
            battle->unload();
        closeDialog();
        return;
    }
    enableBattleStrip(true);
    modMain::blnInGame = false;
    const bool startOver = m_use == Use::Pause;
    if (frmBrontix* battle = frmBrontix::current())
        battle->unload();
    if (startOver)
        frmSetup::get()->show();
    else
        frmCredits::get()->show();
    closeDialog();
}

void frmEndgame::cmdQuit_Click()
{
    // blnInGame is still set, so the battle's unload ends the program; end it here too in case not.
    frmBrontix::returnAfterPlayback({}); // a playback chosen from the list does not go back to it
    if (frmBrontix* battle = frmBrontix::current())
        battle->unload();
    platform::endProgram();
}

void frmEndgame::closeDialog()
{
    m_buttonClosing = true;
    unload();
}

void frmEndgame::Form_Unload(bool& cancel)
{
    // The dialog has no close box; the platform's close shortcut would leave the battle's strip
    // disabled under no dialog at all, so only the buttons close it.
    if (!m_buttonClosing && !platform::programEnded())
        cancel = true;
}
