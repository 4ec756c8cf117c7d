// The end-of-match and pause dialog over a running battle: its window, every button in both uses,
// and the battle's control strip switched off while it is open.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "screens/frmCredits.h"
#include "screens/frmEndgame.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "replay/match_recorder.h"
#include "shared/modMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

// Opens the dialog over a battle, presses its buttons or keys, then reads what is left: which
// windows are current or shown, which timers run and whether the program has ended. Two helpers
// open it, one for a finished match and one for a pause, and both take the current battle, so a
// battle is started first. Windows, game variables and the ended flag are shared by the whole
// program, so the looping cases reset it between rounds.
class EndgameTest : public screentest::ScreenTest {};

namespace {

// The dialog as the end of a match shows it, over a battle.
frmEndgame* endOfMatch() { return frmEndgame::openForMatchEnd(frmBrontix::current()); }

// The dialog as the pause key shows it.
frmEndgame* paused(bool inFlight)
{
    frmBrontix* battle = frmBrontix::current();
    // The pause key is not pressed here, so the helper sets up the frozen state itself: both
    // flight timers off, and blnPaused saying whether a flight was interrupted. Resume brings the
    // timers back only when that flag was true.
    battle->tmrMain.setEnabled(false);
    battle->tmrCollision.setEnabled(false);
    modMain::blnPaused = inFlight;
    return frmEndgame::openForPause(battle);
}

} // namespace

TEST_F(EndgameTest, TheDialogIsASmallBorderlessWindowWithItsEndCaptions)
{
    screentest::startBattle();
    frmEndgame* d = endOfMatch();
    EXPECT_EQ(d->size(), QSize(256, 78));
    EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Game Over"));
    EXPECT_EQ(d->lblCaption->text(), QStringLiteral("Thanks for Playing"));
    EXPECT_EQ(d->cmdPlay->text(), QStringLiteral("Play Again"));
    EXPECT_EQ(d->cmdCredits->text(), QStringLiteral("View Credits"));
    EXPECT_EQ(d->cmdQuit->text(), QStringLiteral("Quit"));
    // Twips / 15: (105, 735, 1095, 345) and so on.
    EXPECT_EQ(d->cmdPlay->geometry(), QRect(7, 49, 73, 23));
    // The three buttons share y 49 and height 23. Across, 7 + 73 = 80 leaves 10 pixels to this
    // one, 90 + 75 = 165 leaves 9 to the next, and 174 + 75 = 249 leaves 7 at the right, the same
    // margin as at the left.
    EXPECT_EQ(d->cmdCredits->geometry(), QRect(90, 49, 75, 23));
    EXPECT_EQ(d->cmdQuit->geometry(), QRect(174, 49, 75, 23));
    EXPECT_EQ(d->lblCaption->geometry(), QRect(70, 7, 105, 19));
    // The raised frame: light along the top and left edges, dark along the bottom and right.
    EXPECT_EQ(d->Line1->geometry(), QRect(0, 0, 255, 1));
    // Row 77 is the last of the 78 and column 255 the last of the 256, so these lines lie on the
    // window's very edge.
    EXPECT_EQ(d->Line3->geometry(), QRect(0, 77, 256, 1));
    EXPECT_EQ(d->Line4->geometry(), QRect(255, 1, 1, 77));
    // The two colours are compared with each other, not with fixed values, so new shades pass as
    // long as light and dark still differ.
    EXPECT_NE(d->Line1->palette().color(QPalette::Window), d->Line3->palette().color(QPalette::Window));
}

TEST_F(EndgameTest, TheBattlesStripIsOffWhileTheDialogIsOpen)
{
    screentest::startBattle();
    frmBrontix* battle = frmBrontix::current();
    // Without this the checks below could pass on a strip that was off from the start.
    ASSERT_TRUE(battle->picUI->isEnabled());
    frmEndgame* d = paused(false);
    EXPECT_FALSE(battle->picUI->isEnabled());
    EXPECT_FALSE(battle->txtAngle->isEnabled());
    // In the pause use cmdPlay is Resume. The battle pointer is compared afterwards because the
    // same battle has to go on, not a new one in its place.
    screentest::click(d->cmdPlay);
    EXPECT_TRUE(battle->picUI->isEnabled());
    EXPECT_EQ(frmEndgame::current(), nullptr);
    EXPECT_EQ(frmBrontix::current(), battle);
}

TEST_F(EndgameTest, ResumeRestartsTheFlightTimersOnlyWhenAFlightWasFrozen)
{
    for (bool inFlight : {true, false}) {
        SCOPED_TRACE(inFlight ? "paused in flight" : "paused between throws");
        screentest::startBattle();
        frmBrontix* battle = frmBrontix::current();
        screentest::click(paused(inFlight)->cmdPlay);
        EXPECT_EQ(battle->tmrMain.isEnabled(), inFlight);
        EXPECT_EQ(battle->tmrCollision.isEnabled(), inFlight);
        EXPECT_TRUE(screentest::shown(battle));
        EXPECT_TRUE(modMain::blnInGame);
        // The round paused in flight leaves both timers running, so they are stopped before the
        // program is reset for the next round.
        battle->tmrMain.setEnabled(false);
        battle->tmrCollision.setEnabled(false);
        testsupport::resetProgram();
    }
}

TEST_F(EndgameTest, AfterResumeTheNextDialogHasItsEndCaptionsAgain)
{
    screentest::startBattle();
    // A pause puts other words on the same controls, such as "Start Over" on cmdCredits. They must
    // not still be there when a match's end opens the dialog next.
    screentest::click(paused(false)->cmdPlay);
    platform::runFor(1);
    frmEndgame* d = endOfMatch();
    EXPECT_EQ(d->lblCaption->text(), QStringLiteral("Thanks for Playing"));
    EXPECT_EQ(d->cmdPlay->text(), QStringLiteral("Play Again"));
    EXPECT_EQ(d->cmdCredits->text(), QStringLiteral("View Credits"));
}

TEST_F(EndgameTest, EachButtonLeadsToItsScreen)
{
    enum class Next { Title, Options, Credits, Ended };
    struct Case {
        const char* name;
        bool pause;
        // A pointer to member lets the table name a button before any dialog exists; d->*c.button
        // finds it in the dialog of that round. Resume has no row, because the loop expects the
        // battle to be gone.
        QPushButton* frmEndgame::*button;
        Next next;
    };
    const Case cases[] = {{"Play Again", false, &frmEndgame::cmdPlay, Next::Title},
                          {"View Credits", false, &frmEndgame::cmdCredits, Next::Credits},
                          {"Start Over", true, &frmEndgame::cmdCredits, Next::Options},
                          {"Quit after a match", false, &frmEndgame::cmdQuit, Next::Ended},
                          {"Quit from the pause", true, &frmEndgame::cmdQuit, Next::Ended}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screentest::startBattle();
        // Taken before the click, since a QPointer turns null when its object is deleted. That
        // tells a destroyed battle from one that is merely no longer current.
        QPointer<frmBrontix> battle(frmBrontix::current());
        frmEndgame* d = c.pause ? paused(false) : endOfMatch();
        // Emptied after the dialog is open, so an intro sound found later was played because of
        // the click.
        platform::clearAudioLog();
        screentest::click(d->*c.button);
        platform::runFor(1);
        EXPECT_EQ(frmEndgame::current(), nullptr);
        EXPECT_EQ(frmBrontix::current(), nullptr);
        EXPECT_TRUE(battle.isNull()) << "the battle window is destroyed";
        // Each of these four lines compares both ways, so a row also proves that the other
        // outcomes did not happen. For "View Credits" the program has not ended, title and options
        // are not shown, and the credits are.
        EXPECT_EQ(platform::programEnded(), c.next == Next::Ended);
        EXPECT_EQ(screentest::shown(frmSplash::current()), c.next == Next::Title);
        EXPECT_EQ(screentest::shown(frmSetup::current()), c.next == Next::Options);
        EXPECT_EQ(screentest::shown(frmCredits::current()), c.next == Next::Credits);
        if (c.next == Next::Title) {
            EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/brontix2intro.wav")));
        }
        if (c.next == Next::Options) {
            EXPECT_EQ(frmSetup::current()->txtGrav->text(), QStringLiteral("9.8"));
            EXPECT_EQ(modMain::intGameType, 1);
        }
        if (c.next != Next::Ended) {
            EXPECT_FALSE(modMain::blnInGame);
        }
        testsupport::resetProgram();
    }
}

TEST_F(EndgameTest, OnlyTheButtonsCloseTheDialog)
{
    screentest::startBattle();
    frmEndgame* d = endOfMatch();
    // QWidget::close returns false when the window refuses the close event. The dialog then stays
    // current and the strip stays off.
    EXPECT_FALSE(d->close());
    EXPECT_EQ(frmEndgame::current(), d);
    EXPECT_FALSE(frmBrontix::current()->picUI->isEnabled());
}

// The captions only show the dialog's use: with other words on its buttons (a translation, say) the
// middle button still starts over from a pause and shows the credits at a match's end.
TEST_F(EndgameTest, TheButtonsActOnTheDialogsUseWhateverTheirCaptionsSay)
{
    struct Case {
        frmEndgame::Use use;
        bool options;
    };
    for (const Case c : {Case{frmEndgame::Use::Pause, true}, Case{frmEndgame::Use::MatchEnd, false}}) {
        SCOPED_TRACE(c.options ? "paused" : "at the match's end");
        testsupport::resetProgram();
        screentest::startBattle();
        // The helper's timers and blnPaused are not needed here: the middle button leaves the
        // battle in both uses, so nothing is resumed.
        frmEndgame* d = c.use == frmEndgame::Use::Pause ? frmEndgame::openForPause(frmBrontix::current())
                                                        : frmEndgame::openForMatchEnd(frmBrontix::current());
        EXPECT_EQ(d->cmdCredits->text(), c.options ? QStringLiteral("Start Over") : QStringLiteral("View Credits"));
        // The words change only after the dialog has opened with its own captions. A click handler
        // that compared the text with "Start Over" would take the wrong branch from here on.
        d->cmdPlay->setText(QStringLiteral("Weiter"));
        d->cmdCredits->setText(QStringLiteral("Abspann"));
        screentest::click(d->cmdCredits);
        EXPECT_EQ(screentest::shown(frmSetup::current()), c.options);
        EXPECT_EQ(screentest::shown(frmCredits::current()), !c.options);
    }
}

TEST_F(EndgameTest, AfterPlayAgainClosingTheOptionsAfterBackEndsTheProgram)
{
    // The finished match leaves every seat with a character; Start, Next, Back, then the close box.
    screentest::startBattle();
    screentest::click(endOfMatch()->cmdPlay);
    platform::runFor(1);
    ASSERT_TRUE(screentest::shown(frmSplash::current()));
    screentest::click(frmSplash::current()->cmdStart);
    screentest::click(frmSetup::current()->cmdStart);
    frmPlayer* p = frmPlayer::current();
    ASSERT_TRUE(screentest::shown(p));
    // This is the condition the case depends on: with the seats still filled, nothing but the
    // close itself keeps a match from starting.
    ASSERT_FALSE(modMain::strPlayerCharacter[1].isEmpty());
    screentest::click(p->cmdBack);
    frmSetup::current()->close();
    EXPECT_EQ(frmPlayer::current(), nullptr);
    EXPECT_EQ(frmBrontix::current(), nullptr) << "a close never starts a match";
    platform::runFor(1);
    EXPECT_TRUE(platform::programEnded());
}

TEST_F(EndgameTest, ThePauseDialogSitsInTheMiddleOfTheBattlesClientArea)
{
    screentest::startBattle();
    frmBrontix* battle = frmBrontix::current();
    battle->move(battle->pos() + QPoint(-17, 23)); // anywhere, not where the screen's middle is
    // The battle is moved first because the dialog gets its place on opening. Half of the spare
    // room on each side gives the offsets: (722 - 256) / 2 = 233 and (510 - 78) / 2 = 216.
    const frmEndgame* d = paused(false);
    // 722 x 510 around 256 x 78: 233 and 216 pixels in from the battle's client corner.
    EXPECT_EQ(d->geometry().topLeft(), battle->geometry().topLeft() + QPoint(233, 216));
}

// A recorded match played back: Escape pauses it under the dialog's replay captions, Resume goes on
// from there, Leave closes the battle, which ends the program as the replay's battle does.
TEST_F(EndgameTest, EscapeInAPlaybackPausesItWithResumeAndLeave)
{
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR)); // the golden match's characters
    // An empty result means the file was accepted and playback began. The program directory is set
    // beforehand so that the match finds its characters.
    ASSERT_EQ(replay::playReplayFile(QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/gunner-vs-veteran.brontix2-replay")),
              std::nullopt);
    frmBrontix* b = frmBrontix::current();
    ASSERT_NE(b, nullptr);
    // Waits until a throw is really under way. Pausing while nothing moved would make the
    // unchanged tick below prove nothing.
    ASSERT_TRUE(platform::runUntil([&] { return b->intTick > 5; }, 20000)) << "the first throw flies";
    screentest::tapKey(platform::vk::Escape);
    platform::runFor(40);
    frmEndgame* d = frmEndgame::current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->use(), frmEndgame::Use::ReplayPause);
    EXPECT_EQ(d->lblCaption->text(), QStringLiteral("Replay Paused"));
    EXPECT_EQ(d->cmdPlay->text(), QStringLiteral("Resume"));
    EXPECT_EQ(d->cmdCredits->text(), QStringLiteral("Leave"));
    EXPECT_TRUE(b->windowTitle().contains(QStringLiteral("Replay paused")));
    // The tick at the pause is the yardstick for the three checks that follow: still the same
    // after a long wait, still the same after a key, different after Resume.
    const std::int16_t tick = b->intTick;
    platform::runFor(3000);
    EXPECT_EQ(b->intTick, tick) << "paused, nothing moves";
    screentest::tapKey(platform::vk::Space);
    platform::runFor(200);
    EXPECT_EQ(b->intTick, tick) << "the viewer's keys wait for the dialog";

    d->cmdPlay->click();
    platform::runFor(500);
    EXPECT_EQ(frmEndgame::current(), nullptr);
    EXPECT_NE(b->intTick, tick) << "resumed, it goes on";

    screentest::tapKey(platform::vk::Escape);
    platform::runFor(40);
    ASSERT_NE(frmEndgame::current(), nullptr);
    // Guards the battle across the click, which may delete it and leave b dangling.
    QPointer<frmBrontix> battle(b);
    frmEndgame::current()->cmdCredits->click();
    platform::runFor(1);
    // Either end is accepted, a deleted battle or one that is unloaded but not yet deleted. The
    // null test stands first so that a deleted battle is not dereferenced.
    EXPECT_TRUE(battle.isNull() || battle->isUnloaded());
    EXPECT_TRUE(platform::programEnded());
}
