// Whole matches through the real windows: from the title screen through the options, the players
// and the battle to the end dialog and on, as a player clicks, types and presses keys.
#include "program/program_fixture.h"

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
#include "shared/modMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QScopeGuard>
#include <QTranslator>
#include <cstdlib>

using namespace programtest;

namespace {

// Matches whole strings and case, so a path counts only when it is spelled exactly as the program
// asked for it. The cast turns Qt's own size type into int, so the result compares with plain int
// literals in EXPECT_EQ.
int countOf(const QStringList& list, const QString& item) { return static_cast<int>(list.count(item)); }

// Filters the log of media commands on each call, so a test sees the state at that moment, not a
// snapshot. The trailing space in the prefix keeps out any other command word that merely begins
// with "play".
QStringList playCommands()
{
    QStringList out;
    for (const QString& c : testsupport::mediaCommands())
        if (c.startsWith(QLatin1String("play ")))
            out.append(c);
    return out;
}

// The summary table's texts of one row: frags, points, accuracy, name.
QStringList summaryRow(const frmBrontix& b, int i)
{
    return {b.lblFrags[i]->text(), b.lblPoints[i]->text(), b.lblAccuracy[i]->text(), b.lblName[i]->text()};
}

// QuitTest derives from this class too, so openTitle must stay free of anything that belongs to
// one test.
class FlowTest : public ProgramTest {
protected:
    // The program starts as main starts it: the title screen, shown.
    void openTitle()
    {
        frmSplash::get()->show();
        // Lets the work that is due right after show() run, such as the intro sound, before a test
        // looks at the window.
        platform::runFor(1);
    }
};

} // namespace

// In another language the windows are found as in English, by object name and the player screen by
// its seat; only their words change: Russian from the title through a match to its end dialog.
TEST_F(FlowTest, AMatchIsPlayedInRussianByTheSameNames)
{
    // Must be declared before the scope guard: locals are destroyed in reverse order, so the guard
    // takes the translator out of the application while the object still exists.
    QTranslator russian;
    ASSERT_TRUE(russian.load(QStringLiteral("brontix2_ru"), QStringLiteral(":/i18n")));
    // Installed before the title opens, so that the title's own captions already come out in
    // Russian.
    QCoreApplication::installTranslator(&russian);
    // A failing ASSERT returns from the test body at once; the guard still runs then, and the
    // tests that follow in the same process get their English texts back.
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&russian); });
    openTitle();
    EXPECT_EQ(frmSplash::current()->cmdStart->text(), QStringLiteral("Играть"));
    ASSERT_TRUE(clickButton(kTitleScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(kSetupScreen));
    ASSERT_TRUE(clickButton(kSetupScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(playerScreen(0)));
    EXPECT_EQ(frmPlayer::current()->windowTitle(), QStringLiteral("Игрок 1"));
    // The Cyrillic name also checks that typed text passes unchanged from the player screen to the
    // battle, whose window title is compared below.
    typeInto(frmPlayer::current()->txtPname, QStringLiteral("Аня"));
    ASSERT_TRUE(clickButton(playerScreen(0), "cmdOk"));
    ASSERT_TRUE(runUntilShown(playerScreen(1)));
    EXPECT_EQ(frmPlayer::current()->windowTitle(), QStringLiteral("Игрок 2"));
    // Both seats use the same form class, and the window is found by its seat. Once seat 1 is
    // being asked, a search for seat 0 must come back null.
    EXPECT_EQ(shownWindow(playerScreen(0)), nullptr) << "the screen is for the second seat now";
    typeInto(frmPlayer::current()->txtPname, QStringLiteral("Боря"));
    ASSERT_TRUE(clickButton(playerScreen(1), "cmdOk"));
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));
    // Fetched only after battleReady has held, when the battle form exists.
    frmBrontix* b = frmBrontix::current();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Аня - 0 очк."));
    EXPECT_EQ(b->cmdThrow->text(), QStringLiteral("Бросок"));
    ASSERT_TRUE(playUntilMatchEnds());
    EXPECT_EQ(b->lbl1->text(), QStringLiteral("Счёт:"));
    EXPECT_EQ(frmEndgame::current()->lblCaption->text(), QStringLiteral("Спасибо за игру"));
    ASSERT_TRUE(clickButton(kEndDialog, "cmdQuit"));
    platform::runFor(1000);
    EXPECT_TRUE(platform::programEnded());
}

TEST_F(FlowTest, OneVsOneFromTitleScreenToPlayAgain)
{
    openTitle();
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("frmSplash")});
    // value(0) yields an empty string when no sound was requested, so an empty log fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(testsupport::soundsPlayed().value(0), QStringLiteral("sounds/brontix2intro.wav"));

    MatchSetup setup;
    setup.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    // A fatal failure inside startMatch leaves only that helper. The wrapper ends the test as
    // well; without it the next lines would go on with a battle form that may be null.
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    frmBrontix* b = frmBrontix::current();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Ann - 0 pts"));
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("frmBrontix")}) << "title, options and player screens are gone";
    EXPECT_EQ(b->lblcRound->text(), QStringLiteral("1"));
    EXPECT_EQ(b->lblFlimit->text(), QStringLiteral("3"));
    // Player 1 took the chooser one step on (Rapper), player 2 one more (Robo); each was voiced.
    const QStringList sounds = testsupport::soundsPlayed();
    EXPECT_TRUE(sounds.contains(QStringLiteral("sounds/classicB.wav")));
    EXPECT_TRUE(sounds.contains(QStringLiteral("sounds/rapperB.wav")));
    EXPECT_TRUE(sounds.contains(QStringLiteral("sounds/roboB.wav")));
    EXPECT_EQ(modMain::strPlayerCharacter[0], QStringLiteral("Rapper Brontix"));
    EXPECT_EQ(modMain::strPlayerCharacter[1], QStringLiteral("Robo Brontix"));
    // Music is on by default: one track of the pack was asked to play.
    ASSERT_EQ(playCommands().size(), 1);
    // The size was asserted just above, so index 0 exists. Which track is played is left open;
    // only the folder and the extension are fixed.
    EXPECT_TRUE(playCommands()[0].contains(QLatin1String("/midi/")));
    EXPECT_TRUE(playCommands()[0].endsWith(QLatin1String(".mid")));

    ASSERT_TRUE(playUntilMatchEnds());
    // Every aimed throw hit: Ann won rounds 1, 3 and 5, Bob rounds 2 and 4.
    EXPECT_EQ(b->lbl1->text(), QStringLiteral("Score:"));
    // lbl2 holds the left side's rounds and lbl4 the right side's: Ann's three against Bob's two,
    // which makes the five rounds shown in lblcRound.
    EXPECT_EQ(b->lbl2->text(), QStringLiteral("3"));
    EXPECT_EQ(b->lbl3->text(), QStringLiteral("to"));
    EXPECT_EQ(b->lbl4->text(), QStringLiteral("2"));
    EXPECT_EQ(b->lblcRound->text(), QStringLiteral("5"));
    const QStringList headers{b->lbl5->text(), b->lbl6->text(), b->lbl7->text(), b->lbl8->text()};
    EXPECT_EQ(headers, (QStringList{"Frags", "Points", "Accuracy", "Name"}));
    // Three kills at 25000 points each give 75000. Bob's two give 50000 in the next row, and as no
    // throw missed, both show 100 %.
    EXPECT_EQ(summaryRow(*b, 0), (QStringList{"3", "75000", "100 %", "Ann"}));
    EXPECT_EQ(summaryRow(*b, 1), (QStringList{"2", "50000", "100 %", "Bob"}));
    // A match of two fills rows 0 and 1 only; row 2 has to stay hidden.
    EXPECT_FALSE(b->lblFrags[2]->isVisible());
    // Requested once per kill: 3 + 2 = 5.
    EXPECT_EQ(countOf(testsupport::soundsPlayed(), QStringLiteral("sounds/ge.wav")), 5);

    QWidget* dialog = shownWindow(kEndDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(frmEndgame::current()->lblCaption->text(), QStringLiteral("Thanks for Playing"));
    for (const char* text : {"Play Again", "View Credits", "Quit"})
        EXPECT_NE(buttonOf(dialog, QLatin1String(text)), nullptr) << text;

    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    ASSERT_TRUE(runUntilShown(kTitleScreen));
    platform::runFor(1);
    // The battle form is gone by now, so b points to a deleted window and must not be used from
    // here on.
    EXPECT_EQ(frmBrontix::current(), nullptr);
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("frmSplash")});
    EXPECT_FALSE(platform::programEnded());
    // One request for each time the title opened: at the start and after Play Again.
    EXPECT_EQ(countOf(testsupport::soundsPlayed(), QStringLiteral("sounds/brontix2intro.wav")), 2);
    // Music was on in this match, so the last command must release the track before the title
    // takes over.
    EXPECT_TRUE(testsupport::mediaCommands().last().startsWith(QLatin1String("close ")));
    EXPECT_TRUE(frmSplash::current()->tmrDance.isEnabled());
}

TEST_F(FlowTest, TwoVsTwoPartnerKillThenNukeEndsTheMatch)
{
    openTitle();
    MatchSetup setup;
    // In a 2 vs 2 match seats 0 and 1 (Ann, Bob) form the left side and seats 2 and 3 (Cid, Dee)
    // the right.
    setup.gameType = 2;
    setup.fragLimit = 1;
    setup.music = false;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    frmBrontix* b = frmBrontix::current();
    EXPECT_TRUE(playCommands().isEmpty()) << "music was switched off";
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Ann - 0 pts"));

    // The doubled backslash is C++ escaping: the code as typed begins with a single one.
    typeCode(QStringLiteral("\\ten mangoes"));
    EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("sounds/allBananas.wav"));

    // Ann (left) throws at her partner Bob.
    const auto atPartner = aimAt(*b, 1);
    // aimAt returns an optional, empty when it finds no aim; it has to be checked before it is
    // dereferenced for the throw.
    ASSERT_TRUE(atPartner.has_value());
    ASSERT_TRUE(throwAt(*atPartner));
    ASSERT_TRUE(runUntilThrowEnds());
    ASSERT_TRUE(battleReady()) << "one of each side still stands: the round goes on";
    // y grows downwards, so a top at or beyond kOutTop means that Bob has been taken off the
    // field.
    EXPECT_GE(b->Player[1]->top(), frmBrontix::kOutTop);
    // Killing a partner ends no round while Ann still stands, so neither side scores and the round
    // number stays at 1.
    EXPECT_EQ(b->lblLeft->text(), QStringLiteral("0"));
    EXPECT_EQ(b->lblRight->text(), QStringLiteral("0"));
    EXPECT_EQ(b->lblcRound->text(), QStringLiteral("1"));
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Cid - 0 pts")) << "the turn goes 0, 2, 1, 3";
    for (int j = 1; j <= 3; ++j)
        EXPECT_TRUE(b->picSelect[j]->isVisible()) << "type " << j << " is offered after the code";

    // Cid (right) picks the nuke and throws it at Ann, the last of the left side.
    QTest::mouseClick(b->picSelect[1], Qt::LeftButton);
    EXPECT_EQ(b->intWeapon, model::Weapon::Nuke);
    const auto atAnn = aimAt(*b, 0);
    ASSERT_TRUE(atAnn.has_value());
    ASSERT_TRUE(throwAt(*atAnn));
    ASSERT_TRUE(runUntilThrowEnds());
    ASSERT_TRUE(endDialogShown());
    EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/vg.wav")));

    // With Bob already out, Ann's fall empties the left side. The right side takes the round, and
    // a limit of 1 makes that the match.
    EXPECT_EQ((QStringList{b->lbl1->text(), b->lbl2->text(), b->lbl3->text(), b->lbl4->text()}),
              (QStringList{"Score:", "0", "to", "1"}));
    // The partner kill counts as a frag and as a hit, so accuracy is 1 of 1, but it costs 5000
    // points instead of earning 25000.
    EXPECT_EQ(summaryRow(*b, 0), (QStringList{"1", "-5000", "100 %", "Ann"}));
    // Bob never got a turn. With no throws at all the accuracy must read "0 %", a case where hits
    // divided by throws has no value.
    EXPECT_EQ(summaryRow(*b, 1), (QStringList{"0", "0", "0 %", "Bob"}));
    EXPECT_EQ(summaryRow(*b, 2), (QStringList{"1", "25000", "100 %", "Cid"}));
    EXPECT_EQ(summaryRow(*b, 3), (QStringList{"0", "0", "0 %", "Dee"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(b->lblName[i]->isVisible());

    ASSERT_TRUE(clickButton(kEndDialog, "cmdQuit"));
    EXPECT_TRUE(platform::programEnded());
}

TEST_F(FlowTest, PauseInFlightFreezesTheProjectileAndResumeFliesOn)
{
    openTitle();
    MatchSetup setup;
    setup.music = false;
    // Without wind a throw at 90 degrees keeps its x, which the check after Resume relies on.
    setup.stillAir = true;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    frmBrontix* b = frmBrontix::current();
    // Taken before the throw, as the reference for how high the projectile has climbed when the
    // pause stops it.
    const QPoint launch(b->intLaunchX, b->intLaunchY);

    ASSERT_TRUE(throwAt({90, 100})); // straight up: about three seconds in the air
    // Well short of the whole flight, so that Escape arrives while the projectile is still in the
    // air.
    platform::runFor(400);
    holdKey(platform::vk::Escape);
    ASSERT_TRUE(runUntilShown(kEndDialog));
    EXPECT_EQ(frmEndgame::current()->lblCaption->text(), QStringLiteral("Game Paused"));
    QWidget* dialog = shownWindow(kEndDialog);
    for (const char* text : {"Resume", "Start Over", "Quit"})
        EXPECT_NE(buttonOf(dialog, QLatin1String(text)), nullptr) << text;
    EXPECT_FALSE(b->picUI->isEnabled()) << "angle, velocity and Throw take no input while paused";

    // Read only once the dialog is shown, because the flight may still advance between the key
    // press and the pause.
    const QPoint stopped = b->imgProjectile->pos();
    const std::int16_t ticks = b->intTick;
    EXPECT_LT(stopped.y(), launch.y() - 100) << "well up in the air";
    EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("sounds/throw.wav"));
    const qsizetype requests = testsupport::soundsPlayed().size();
    // About as long as the whole flight: a projectile that was not frozen would have moved far or
    // landed by now.
    platform::runFor(3000);
    EXPECT_EQ(testsupport::soundsPlayed().size(), requests) << "a frozen flight asks for no sound";
    EXPECT_EQ(b->imgProjectile->pos(), stopped);
    EXPECT_EQ(b->intTick, ticks);
    EXPECT_TRUE(b->imgProjectile->isVisible());

    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    // Exactly one timer interval, so that exactly one step is flown; a longer run would break the
    // ticks + 1 check below.
    platform::runFor(b->tmrMain.interval());
    EXPECT_EQ(shownWindow(kEndDialog), nullptr);
    EXPECT_TRUE(b->picUI->isEnabled());
    EXPECT_EQ(b->intTick, ticks + 1) << "the flight goes on from the step it stopped at";
    EXPECT_EQ(b->imgProjectile->x(), stopped.x());
    // The bound equals the launch speed times the step: 100 × 0.1 = 10. A flight begun again from
    // the launch point would differ by more than 100 pixels, since the projectile was stopped
    // higher than that.
    EXPECT_LE(std::abs(b->imgProjectile->y() - stopped.y()), 10) << "one step (a tenth of a time unit) on";

    ASSERT_TRUE(runUntilThrowEnds());
    ASSERT_TRUE(battleReady());
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Bob - 0 pts"));
    // The interrupted throw is counted once as a miss, and the pause does not cost Ann a second
    // one.
    EXPECT_EQ(b->intMisses[0], 1);

    // A pause between throws: Resume only closes the dialog and starts no flight.
    holdKey(platform::vk::Escape);
    ASSERT_TRUE(runUntilShown(kEndDialog));
    // The flag marks a flight that was stopped, not an open dialog. Here nothing was flying, so it
    // stays false and Resume has no flight to restart.
    EXPECT_FALSE(modMain::blnPaused);
    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    platform::runFor(100);
    EXPECT_FALSE(b->tmrMain.isEnabled());
    EXPECT_TRUE(battleReady());

    // After the pauses, the match still ends with the end-of-match captions.
    ASSERT_TRUE(playUntilMatchEnds());
    EXPECT_EQ(frmEndgame::current()->lblCaption->text(), QStringLiteral("Thanks for Playing"));
}

TEST_F(FlowTest, StartOverOpensFreshOptionsAndANewMatchPlays)
{
    openTitle();
    MatchSetup setup;
    setup.gameType = 2;
    setup.fragLimit = 5;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    // Gives the old match some history, so that the new one has something to leave behind.
    ASSERT_TRUE(throwAt({45, 40}));
    ASSERT_TRUE(runUntilThrowEnds());

    holdKey(platform::vk::Escape);
    ASSERT_TRUE(runUntilShown(kEndDialog));
    // The dialog keeps its object names and changes only the captions: cmdCredits is Start Over in
    // a pause and View Credits at the end of a match, just as cmdPlay is Resume or Play Again.
    ASSERT_TRUE(clickButton(kEndDialog, "cmdCredits"));
    ASSERT_TRUE(runUntilShown(kSetupScreen));
    platform::runFor(1);
    EXPECT_EQ(frmBrontix::current(), nullptr);
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("frmSetup")});
    EXPECT_FALSE(platform::programEnded());
    EXPECT_TRUE(testsupport::mediaCommands().last().startsWith(QLatin1String("close ")));

    const frmSetup* options = frmSetup::current();
    const QStringList texts{options->txtGrav->text(),   options->txtGametype->text(), options->txtTime->text(),
                            options->txtNmatch->text(), options->txtWind->text(),     options->txtBuilding->text()};
    // The old match was 2 vs 2 with a limit of 5. Seeing "1 vs 1" and "3" shows that the options
    // went back to their defaults rather than keeping the last choice.
    EXPECT_EQ(texts, (QStringList{"9.8", "1 vs 1", "Random", "3", "20", "8"}));
    EXPECT_TRUE(options->chkWind->isChecked());
    EXPECT_TRUE(options->chkMusic->isChecked());
    EXPECT_EQ(modMain::intPlayers, 2);

    // The new match starts from scratch, with the player screen loaded afresh.
    ASSERT_TRUE(clickButton(kSetupScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(playerScreen(0)));
    for (const char* name : {"Eve", "Fay"}) {
        // The form is fetched anew on each pass. Return acts as the OK button, and no wait follows
        // it, so the screen must already ask for the second seat when the next name is typed.
        typeInto(frmPlayer::current()->txtPname, QLatin1String(name));
        QTest::keyClick(frmPlayer::current()->txtPname, Qt::Key_Return);
    }
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));
    const frmBrontix* b = frmBrontix::current();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Eve - 0 pts"));
    EXPECT_EQ((QStringList{b->lblcRound->text(), b->lblLeft->text(), b->lblRight->text(), b->lblFlimit->text()}),
              (QStringList{"1", "0", "0", "3"}));
    // Either outcome is accepted: the third player was never created, or it exists but is hidden.
    EXPECT_FALSE(b->Player[2] && b->Player[2]->isVisible()) << "a 1 vs 1 match has two players";
}

TEST_F(FlowTest, ViewCreditsScrollsThemAndLeadsToTheTitleScreen)
{
    openTitle();
    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    ASSERT_TRUE(playUntilMatchEnds());
    ASSERT_TRUE(clickButton(kEndDialog, "cmdCredits"));
    ASSERT_TRUE(runUntilShown(kCreditsScreen));
    platform::runFor(1);
    EXPECT_EQ(frmBrontix::current(), nullptr);
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("frmCredits")});
    EXPECT_FALSE(platform::programEnded());

    frmCredits* credits = frmCredits::current();
    // The limit is in milliseconds, ten minutes in all, since the scroll takes one tick per pixel
    // and its length depends on the credits text.
    ASSERT_TRUE(platform::runUntil([&] { return credits->blnCompleted; }, 600000));
    // Every line rose through the window: one tick per pixel of the window and the surface.
    EXPECT_EQ(credits->lngScrollY, -credits->lngCreditsHeight - 1);
    // An empty surface would pass the scroll check above as well (height 0 ends at -1), so this
    // makes sure that there was text to scroll.
    EXPECT_GT(credits->lngCreditsHeight, 150);

    QTest::keyClick(credits, Qt::Key_Escape);
    ASSERT_TRUE(runUntilShown(kTitleScreen));
    platform::runFor(1);
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("frmSplash")});
    EXPECT_EQ(countOf(testsupport::soundsPlayed(), QStringLiteral("sounds/brontix2intro.wav")), 2);
}

namespace {

struct QuitCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    bool pause; // Quit from the pause dialog, else from the end-of-match dialog
};

class QuitTest : public FlowTest, public testing::WithParamInterface<QuitCase> {};

} // namespace

TEST_P(QuitTest, QuitEndsTheProgram)
{
    openTitle();
    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    if (GetParam().pause) {
        // No throw has been made yet, so this is a pause between throws, with no flight stopped.
        holdKey(platform::vk::Escape);
        ASSERT_TRUE(runUntilShown(kEndDialog));
    } else {
        ASSERT_TRUE(playUntilMatchEnds());
    }
    ASSERT_TRUE(clickButton(kEndDialog, "cmdQuit"));
    // Checked without running the clock any further: the click itself has to end the program.
    EXPECT_TRUE(platform::programEnded());
    EXPECT_TRUE(visibleTitles().isEmpty());
    // Music is left at its default, on, so quitting must also close the open track, from either
    // dialog.
    EXPECT_TRUE(testsupport::mediaCommands().last().startsWith(QLatin1String("close ")));
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, QuitTest,
                         testing::Values(QuitCase{"FromPause", true}, QuitCase{"FromMatchEnd", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing of a match survives Play Again: the next one starts at round 1 with no points, no
// typed code and a freshly scanned player screen.
TEST_F(FlowTest, PlayAgainStartsTheNextMatchFromScratch)
{
    openTitle();
    MatchSetup setup;
    setup.fragLimit = 1;
    setup.music = false;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    // Typed only so that the next match has a code to forget; blnAllBananas is checked there.
    typeCode(QStringLiteral("\\ten mangoes"));
    ASSERT_TRUE(playUntilMatchEnds());
    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    ASSERT_TRUE(runUntilShown(kTitleScreen));

    // Only the names change. The limit of 1 and the silenced music carry over from the first
    // match's setup.
    setup.names = {QStringLiteral("Cid"), QStringLiteral("Dee")};
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    // Play Again destroyed the first battle form, so the pointer has to come from the second
    // match.
    frmBrontix* b = frmBrontix::current();
    EXPECT_FALSE(b->blnAllBananas);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Cid - 0 pts"));
    EXPECT_EQ((QStringList{b->lblcRound->text(), b->lblLeft->text(), b->lblRight->text()}),
              (QStringList{"1", "0", "0"}));
    ASSERT_TRUE(throwAt({45, 20})); // a short miss: the turn passes
    ASSERT_TRUE(runUntilThrowEnds());
    for (int j = 1; j <= 3; ++j)
        EXPECT_FALSE(b->picSelect[j]->isVisible()) << "no special type without a code or an award";
    ASSERT_TRUE(playUntilMatchEnds());
    // With a limit of 1 the winning side stands at 1 and the other at 0, so the left score alone
    // tells who won. Either may win, as the deliberate miss hands the turn to the other player.
    const int winner = b->lbl2->text() == QLatin1String("1") ? 0 : 1;
    EXPECT_EQ(b->lblFrags[winner]->text(), QStringLiteral("1"));
    EXPECT_EQ(b->lblFrags[1 - winner]->text(), QStringLiteral("0"));
    // Integer division drops the points for near misses: 25000 to 49999 all give 1, for example
    // 30000 / 25000 = 1, while a second kill would give 2.
    EXPECT_EQ(b->lblPoints[winner]->text().toInt() / 25000, 1) << "one kill, and near misses below 25000";
    EXPECT_EQ(b->lblName[0]->text(), QStringLiteral("Cid"));
}
