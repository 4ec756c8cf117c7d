// The player screen: the scan of a real folder, the preview, voices, hidden codes, Enter as Next,
// the turn of each player, Back and the rules that start the battle or end the program.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using screentest::MediaFolder;
// The tests share one path: the options screen opens the player screen, each accepted name moves
// it on by one player, and the last one closes it and opens the battle. Results are read from the
// modMain arrays, where player 1 is index 0.
class PlayerTest : public screentest::ScreenTest {};

namespace {

// The player screen opened by the options screen's Next, as in a match.
frmPlayer* openPlayer(int gameType = 1)
{
    frmSetup* setup = frmSetup::get();
    setup->show();
    // Set before the click, since Next stores the options as they stand: 1 gives two players, 2
    // gives four.
    setup->FlatScroll1->setSpinValue(gameType);
    screentest::click(setup->cmdStart);
    return frmPlayer::current();
}

// Reads the shared modMain::strCharacters, of which just the first offeredCount() entries count as
// the current offer.
QStringList offered(const frmPlayer* p)
{
    QStringList names;
    for (int i = 0; i < p->offeredCount(); ++i)
        names.append(modMain::strCharacters[static_cast<std::size_t>(i)]);
    return names;
}

// Types into the name box without clearing it, so the box must be empty for the stored name to
// equal the given one. Return then acts as Next. After the last player frmPlayer::current() is
// null, so callers check there and in modMain rather than going on through p.
void enterPlayer(frmPlayer* p, const QString& name)
{
    p->txtPname->setFocus();
    QTest::keyClicks(p->txtPname, name);
    QTest::keyClick(p->txtPname, Qt::Key_Return);
}

} // namespace

TEST_F(PlayerTest, TheScanOffersOnlyCompleteCharactersOfPlausibleSize)
{
    MediaFolder media;
    media.addCharacter(QStringLiteral("Suit Brontix"));
    media.addCharacter(QStringLiteral("Classic Brontix"));
    // Vexor and Tobrunk have their full set of bitmaps but must be missing from the offer below;
    // typing their names is what unlocks them.
    media.addCharacter(QStringLiteral("Vexor"));
    media.addCharacter(QStringLiteral("Tobrunk"));
    // The pair brackets the width limit at equal height: 76 is still offered, 77 is not.
    media.addCharacter(QStringLiteral("Wide76"), 76, 45);
    media.addCharacter(QStringLiteral("Wide77"), 77, 45);
    media.addBitmap(QStringLiteral("NoSecond.bmp"));
    media.addBitmap(QStringLiteral("NoSecond1.bmp"));
    // All three bitmaps exist, but the one with 1 is spelled in another case and so does not count
    // as part of the set.
    media.addBitmap(QStringLiteral("WrongCase.bmp"));
    media.addBitmap(QStringLiteral("wrongcase1.bmp"));
    media.addBitmap(QStringLiteral("WrongCase2.bmp"));
    media.addCharacter(QStringLiteral("robo Brontix")); // sorts between the two others
    frmPlayer* p = openPlayer();
    ASSERT_NE(p, nullptr);
    // The order ignores case. Sorting by character code would put the lower-case "robo Brontix"
    // last, after "Wide76".
    EXPECT_EQ(offered(p), (QStringList{QStringLiteral("Classic Brontix"), QStringLiteral("robo Brontix"),
                                       QStringLiteral("Suit Brontix"), QStringLiteral("Wide76")}));
    EXPECT_EQ(p->intCharacterCount, 4);
    // The chooser counts from 0, so four characters give a maximum of 3.
    EXPECT_EQ(p->FlatScroll->maximum(), 3);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 1"));
    EXPECT_EQ(p->txtName->text(), QStringLiteral("Classic Brontix"));
    EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/classicB.wav")));
}

TEST_F(PlayerTest, AFolderOfMoreThan41CharactersOffersTheFirst41)
{
    MediaFolder media;
    // The number is padded to two digits so that sorting by name equals counting: without it
    // Char10 would come before Char2. The names run from Char00 to Char43, which makes Char40 the
    // 41st and last one offered.
    for (int i = 0; i < 44; ++i)
        media.addCharacter(QStringLiteral("Char%1").arg(i, 2, 10, QLatin1Char('0')), 26, 31);
    frmPlayer* p = openPlayer();
    EXPECT_EQ(p->offeredCount(), 41);
    EXPECT_EQ(p->FlatScroll->maximum(), 40);
    EXPECT_EQ(modMain::strCharacters[40], QStringLiteral("Char40"));
}

TEST_F(PlayerTest, ThePreviewIsCentredAndTakesTheWindowColour)
{
    MediaFolder media;
    media.addCharacter(QStringLiteral("Classic Brontix"), 35, 45);
    media.addCharacter(QStringLiteral("Rapper Brontix"), 40, 60);
    frmPlayer* p = openPlayer();
    const std::int32_t window = screens::colourValue(p->backgroundColour());
    // If the window were white too, the corner checks below could not tell a recoloured background
    // from one left as it was.
    ASSERT_NE(window, platform::kWhite);
    // 240 / 2 - 35 / 2 = 102.5 -> 102 (half to even); 229 / 2 - 45 / 2 = 92.
    EXPECT_EQ(p->imgPlayer->geometry(), QRect(102, 92, 35, 45));
    // The corner belongs to the picture's background and must take the window's colour, while (17,
    // 22), the middle of the 35 by 45 picture, must keep the figure's own colour.
    EXPECT_EQ(p->imgPlayer->point(0, 0), window);
    EXPECT_EQ(p->imgPlayer->point(17, 22), platform::rgb(200, 40, 40));
    p->FlatScroll->setValue(1);
    EXPECT_EQ(p->imgPlayer->geometry(), QRect(100, 84, 40, 60)); // 120 - 20, 114.5 - 30 = 84.5 -> 84
    // (39, 59) is the last pixel of the 40 by 60 picture, so the recolouring has to reach the far
    // edge of the larger size as well.
    EXPECT_EQ(p->imgPlayer->point(39, 59), window);
    EXPECT_EQ(p->txtName->text(), QStringLiteral("Rapper Brontix"));
    EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("sounds/rapperB.wav"));
}

TEST_F(PlayerTest, TheNameBoxFollowsTheFirstCharacterFound)
{
    MediaFolder media;
    media.addCharacter(QStringLiteral("Robo Brontix"));
    frmPlayer* p = openPlayer();
    EXPECT_EQ(p->txtName->text(), QStringLiteral("Robo Brontix"));
    // The voice, the name shown and the character stored on Enter must all come from the scanned
    // entry, here the folder's single one.
    EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("sounds/roboB.wav"));
    enterPlayer(p, QStringLiteral("Ann"));
    EXPECT_EQ(modMain::strPlayerCharacter[0], QStringLiteral("Robo Brontix"));
}

TEST_F(PlayerTest, AFolderWithoutCharactersOffersNothingToTake)
{
    MediaFolder media;
    media.addBitmap(QStringLiteral("Lonely.bmp"));
    frmPlayer* p = openPlayer();
    EXPECT_EQ(p->txtName->text(), QStringLiteral("No characters found"));
    EXPECT_FALSE(p->cmdOk->isEnabled());
    // Next is disabled, but Enter in the name box is a second way to the same step and has to be
    // stopped as well. It must neither store the name nor move on to player 2, and it raises no
    // message.
    enterPlayer(p, QStringLiteral("Ann"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 1"));
    EXPECT_TRUE(modMain::strPlayerName[0].isEmpty());
    EXPECT_TRUE(testsupport::messageBoxes().isEmpty());
}

TEST_F(PlayerTest, TypedCodesUnlockTheHiddenCharactersInAnyCase)
{
    MediaFolder media;
    media.addCharacter(QStringLiteral("Classic Brontix"));
    media.addCharacter(QStringLiteral("Vexor"), 40, 50);
    media.addCharacter(QStringLiteral("Tobrunk"));
    frmPlayer* p = openPlayer();
    struct Case {
        const char* typed;
        const char* character;
        const char* voice;
    };
    // The spelling typed differs in case from the character's name, yet the entry added carries
    // the name as the bitmaps spell it.
    const Case cases[] = {{"VeXoR", "Vexor", "sounds/vexorB.wav"},
                          {"tObRuNk", "Tobrunk", "sounds/tobrunkB.wav"},
                          {"vexor", "Vexor", "sounds/vexorB.wav"}}; // again: a second entry
    // Starts at 1 for Classic Brontix, the one character the scan offers. Each code then appends
    // an entry, giving 2, 3 and 4, the last a repeat of Vexor.
    int entries = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Empties the box so that it holds this code alone; the whole text is compared at the end
        // of the loop.
        p->txtPname->clear();
        QTest::keyClicks(p->txtPname, QLatin1String(c.typed));
        ++entries;
        EXPECT_EQ(p->offeredCount(), entries);
        EXPECT_EQ(p->FlatScroll->maximum(), entries - 1);
        // An unlocked character is also selected at once: with entries at 2 the chooser stands at
        // 1, the new last place, and its name and voice follow without a further key.
        EXPECT_EQ(p->FlatScroll->value(), entries - 1);
        EXPECT_EQ(modMain::strCharacters[static_cast<std::size_t>(entries - 1)], QLatin1String(c.character));
        EXPECT_EQ(p->txtName->text(), QLatin1String(c.character));
        EXPECT_EQ(testsupport::soundsPlayed().last(), QLatin1String(c.voice));
        EXPECT_EQ(p->txtPname->text(), QLatin1String(c.typed)) << "the name stays as typed";
    }
    EXPECT_FALSE(p->imgPlayer->picture().isNull());
    QTest::keyClick(p->txtPname, Qt::Key_Return);
    // The name and the character are stored separately: the code stays the player's name as typed,
    // in lower case, beside the character "Vexor".
    EXPECT_EQ(modMain::strPlayerName[0], QStringLiteral("vexor"));
    EXPECT_EQ(modMain::strPlayerCharacter[0], QStringLiteral("Vexor"));
}

TEST_F(PlayerTest, ACodeWithoutItsBitmapsUnlocksNothing)
{
    MediaFolder media;
    media.addCharacter(QStringLiteral("Classic Brontix"));
    frmPlayer* p = openPlayer();
    // The code is typed in full, but the folder has no Vexor bitmaps, so neither the count nor the
    // selected character may change.
    QTest::keyClicks(p->txtPname, QStringLiteral("vexor"));
    EXPECT_EQ(p->offeredCount(), 1);
    EXPECT_EQ(p->txtName->text(), QStringLiteral("Classic Brontix"));
}

TEST_F(PlayerTest, EnterActsAsNextAndAnEmptyNameIsRefused)
{
    // Without a MediaFolder the characters come from the program's own folder.
    frmPlayer* p = openPlayer();
    QTest::keyClick(p->txtPname, Qt::Key_Return);
    EXPECT_EQ(testsupport::messageBoxes(), QStringList{QStringLiteral("Brontix 2: Enter a player name")});
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 1"));
    // Just an empty box is refused. The name is not trimmed, so two blanks are accepted and stored
    // unchanged.
    enterPlayer(p, QStringLiteral("  "));
    EXPECT_EQ(modMain::strPlayerName[0], QStringLiteral("  ")) << "blanks are a name";
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 2"));
    EXPECT_TRUE(p->txtPname->text().isEmpty());
    EXPECT_EQ(p->focusWidget(), p->txtPname);
    // Still the single message from the empty name; the blank one added none.
    EXPECT_EQ(testsupport::messageBoxes().size(), 1);
}

TEST_F(PlayerTest, AfterTheEmptyNameMessageTheFocusIsBackInTheNameBox)
{
    frmPlayer* p = openPlayer();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // Needed in each round, because the message has just sent the focus back to the name box.
        p->cmdOk->setFocus();
        QTest::keyClick(p->cmdOk, key);
        EXPECT_EQ(testsupport::messageBoxes().last(), QStringLiteral("Brontix 2: Enter a player name"));
        EXPECT_EQ(p->focusWidget(), p->txtPname);
    }
    // One message for each key: a press that was handled both by the button and by the screen
    // would give more than two.
    EXPECT_EQ(testsupport::messageBoxes().size(), 2);
}

TEST_F(PlayerTest, NamesAreCutAt15CharactersAndShownAsTyped)
{
    frmPlayer* p = openPlayer();
    // The limit falls right after "and": 3 for the opening tag, 4 for the word, 4 for the closing
    // tag, 1 blank and 3 more make 15. The tags count as plain characters and stay visible.
    QTest::keyClicks(p->txtPname, QStringLiteral("<b>Bold</b> and more"));
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("<b>Bold</b> and"));
    EXPECT_EQ(p->txtPname->maxLength(), 15);
}

TEST_F(PlayerTest, OneVersusOneClosesAfterPlayerTwoAndStartsTheBattle)
{
    frmPlayer* p = openPlayer(1);
    p->FlatScroll->setValue(2); // the chooser keeps its place for the next player
    enterPlayer(p, QStringLiteral("Ann"));
    EXPECT_EQ(p->FlatScroll->value(), 2);
    enterPlayer(p, QStringLiteral("Bob"));
    EXPECT_EQ(frmPlayer::current(), nullptr);
    EXPECT_EQ(modMain::strPlayerName[0], QStringLiteral("Ann"));
    EXPECT_EQ(modMain::strPlayerName[1], QStringLiteral("Bob"));
    // Place 2 in the program's own folder is Robo Brontix. Both players keep it, since the chooser
    // is not moved between them and two players may share a character.
    EXPECT_EQ(modMain::strPlayerCharacter[0], QStringLiteral("Robo Brontix"));
    EXPECT_EQ(modMain::strPlayerCharacter[1], QStringLiteral("Robo Brontix"));
    EXPECT_TRUE(screentest::shown(frmBrontix::current()));
    EXPECT_TRUE(modMain::blnInGame);
    // Gives a pending end of the program the time to happen: closing the player screen after the
    // last entry must not count as the user closing a window.
    platform::runFor(1);
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(PlayerTest, TheEnterThatClosesTheLastPlayerScreenIsNotHeldInTheBattle)
{
    frmPlayer* p = openPlayer(1);
    platform::runFor(1); // the screen takes the focus
    ASSERT_TRUE(p->isActiveWindow());
    enterPlayer(p, QStringLiteral("Ann"));
    QTest::keyClicks(p->txtPname, QStringLiteral("Bob"));
    // Its release comes once the battle has appeared, to a window that does not have the focus yet.
    QTest::keyPress(p->txtPname, Qt::Key_Return);
    ASSERT_TRUE(screentest::shown(frmBrontix::current()));
    EXPECT_FALSE(platform::anyKeyDown()) << "the battle's keyboard poll would never sleep";
    // The battle must not take the Return that accepted the last name for a fresh press of its
    // own.
    EXPECT_NE(platform::getAsyncKeyState(platform::vk::Return), -32767);
}

TEST_F(PlayerTest, TwoVersusTwoCollectsFourPlayers)
{
    frmPlayer* p = openPlayer(2);
    const char* names[] = {"Ann", "Bob", "Cid"};
    const char* next[] = {"Player 2", "Player 3", "Player 4"};
    for (int i = 0; i < 3; ++i) {
        enterPlayer(p, QLatin1String(names[i]));
        EXPECT_EQ(p->windowTitle(), QLatin1String(next[i]));
    }
    // Three of four names are in, so no battle may exist yet; the fourth entry opens it.
    EXPECT_EQ(frmBrontix::current(), nullptr);
    enterPlayer(p, QStringLiteral("Dee"));
    EXPECT_EQ(frmPlayer::current(), nullptr);
    EXPECT_EQ(modMain::strPlayerName[3], QStringLiteral("Dee"));
    EXPECT_TRUE(screentest::shown(frmBrontix::current()));
}

TEST_F(PlayerTest, BackHidesThePlayerScreenUnderFreshOptions)
{
    frmPlayer* p = openPlayer(2);
    enterPlayer(p, QStringLiteral("Ann"));
    p->FlatScroll->setValue(3);
    // Counted after the chooser was moved, so the voice that move may play is already included and
    // any later sound would show up as a difference.
    const qsizetype soundsBefore = testsupport::soundsPlayed().size();
    screentest::click(p->cmdBack);
    EXPECT_TRUE(p->isHidden());
    // The screen is hidden but still the current one, which is why p can be used again after the
    // second Next.
    EXPECT_EQ(frmPlayer::current(), p);
    EXPECT_TRUE(modMain::blnBackFromPlayer);
    frmSetup* setup = frmSetup::current();
    ASSERT_TRUE(screentest::shown(setup));
    EXPECT_EQ(setup->txtGametype->text(), QStringLiteral("1 vs 1"));
    // The match was opened as game type 2 with four players. Back gives the options their starting
    // values, so both numbers fall back to those of 1 vs 1.
    EXPECT_EQ(modMain::intGameType, 1);
    EXPECT_EQ(modMain::intPlayers, 2);
    EXPECT_DOUBLE_EQ(modMain::dblGravity, 9.8);
    EXPECT_EQ(modMain::strPlayerName[0], QStringLiteral("Ann")) << "stored entries stay";
    // Next shows the same screen again, from Player 1, without a new scan.
    screentest::click(setup->cmdStart);
    EXPECT_TRUE(screentest::shown(p));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 1"));
    EXPECT_TRUE(p->txtPname->text().isEmpty());
    // The chosen character survives Back, while the turn and the name box start over.
    EXPECT_EQ(p->FlatScroll->value(), 3);
    EXPECT_EQ(testsupport::soundsPlayed().size(), soundsBefore) << "no load, no voice";
    EXPECT_TRUE(modMain::blnBackFromPlayer) << "cleared only by a load";
}

TEST_F(PlayerTest, ClosingAWindowEndsTheProgramEvenWithCharactersLeftFromBefore)
{
    struct Case {
        const char* name;
        bool earlierMatch; // every character of a 1 vs 1 match still stored from before
        bool closeOptions; // the options screen's close box after Back, else the player screen's
    };
    const Case cases[] = {{"first match, the options after Back", false, true},
                          {"earlier entries, the options after Back", true, true},
                          {"first match, the player screen", false, false},
                          {"earlier entries, the player screen", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.earlierMatch) {
            // Both places of a 1 vs 1 match are filled beforehand. After Ann's entry replaces the
            // first, the second still holds a character, so the stored entries look complete
            // although player 2 never chose. Closing must not be taken for a finished setup on
            // that ground.
            modMain::strPlayerCharacter[0] = QStringLiteral("Classic Brontix");
            modMain::strPlayerCharacter[1] = QStringLiteral("Suit Brontix");
        }
        frmPlayer* p = openPlayer(1);
        enterPlayer(p, QStringLiteral("Ann"));
        if (c.closeOptions) {
            screentest::click(p->cmdBack);
            // The player screen is still there, hidden by Back, so closing the options has to
            // remove it as well.
            frmSetup::current()->unload();
        } else {
            p->unload();
        }
        EXPECT_EQ(frmPlayer::current(), nullptr);
        EXPECT_EQ(frmBrontix::current(), nullptr) << "a close never starts a match";
        platform::runFor(1);
        EXPECT_TRUE(platform::programEnded());
        // Each case needs a program that has not ended and holds no characters from the case
        // before.
        testsupport::resetProgram();
    }
}

TEST_F(PlayerTest, EachPlayerCanBePlayedByTheComputerAtAChosenLevel)
{
    frmPlayer* p = openPlayer(2);
    EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Person")) << "a person plays unless chosen otherwise";

    // Player 1 stays a person.
    enterPlayer(p, QStringLiteral("Ann"));
    // Player 2: the computer at its second level, under the name it offers.
    QTest::keyClick(p->scrPlayedBy, Qt::Key_Right);
    // The second Right takes the chooser from level 1 to level 2, Gunner.
    QTest::keyClick(p->scrPlayedBy, Qt::Key_Right);
    EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Computer: Gunner"));
    // The number offered is that of the player. It equals the level here by chance; player 4 below
    // tells them apart, being offered "Computer 4" at level 1.
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("Computer 2"));
    QTest::keyClick(p->txtPname, Qt::Key_Return);
    // Player 3: a name typed first is kept; back to a person, it is still his.
    ASSERT_EQ(p->windowTitle(), QStringLiteral("Player 3"));
    EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Person")) << "each player starts as a person";
    p->txtPname->setFocus();
    QTest::keyClicks(p->txtPname, QStringLiteral("Hal"));
    // The box already holds a typed name, so choosing the computer changes who plays but offers no
    // name over it.
    p->scrPlayedBy->setValue(5);
    EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Computer: Ace"));
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("Hal"));
    QTest::keyClick(p->txtPname, Qt::Key_Return);
    // Player 4: the offered name goes again when a person is chosen after all.
    p->scrPlayedBy->setValue(1);
    EXPECT_EQ(p->txtPname->text(), QStringLiteral("Computer 4"));
    // Just the offered name is taken back. The box must be empty here, or "Dee" would be added to
    // "Computer 4".
    p->scrPlayedBy->setValue(0);
    EXPECT_TRUE(p->txtPname->text().isEmpty());
    enterPlayer(p, QStringLiteral("Dee"));

    // In player order: Ann a person, the computer at 2 and at 5, then Dee as a person, the level 1
    // tried for player 4 leaving no trace. The fifth entry is not used by four players.
    const std::array<std::int16_t, 5> levels{0, 2, 5, 0, 0};
    EXPECT_EQ(modMain::intPlayerLevel, levels);
    EXPECT_EQ(modMain::strPlayerName[1], QStringLiteral("Computer 2"));
    EXPECT_EQ(modMain::strPlayerName[2], QStringLiteral("Hal"));
}
