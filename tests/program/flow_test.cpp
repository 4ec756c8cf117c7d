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
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "shared/modMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace programtest;

namespace {

const QString kTitle = QStringLiteral("Brontix 2 - The Return");

int countOf(const QStringList& list, const QString& item) { return static_cast<int>(list.count(item)); }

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

class FlowTest : public ProgramTest {
protected:
    // The program starts as main starts it: the title screen, shown.
    void openTitle()
    {
        frmSplash::get()->show();
        platform::runFor(1);
    }
};

} // namespace

TEST_F(FlowTest, OneVsOneFromTitleScreenToPlayAgain)
{
    openTitle();
    EXPECT_EQ(visibleTitles(), QStringList{kTitle});
    EXPECT_EQ(testsupport::soundsPlayed().value(0), QStringLiteral("sounds/brontix2intro.wav"));

    MatchSetup setup;
    setup.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    frmBrontix* b = frmBrontix::current();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Ann - 0 pts"));
    EXPECT_EQ(visibleTitles(), QStringList{b->windowTitle()}) << "title, options and player screens are gone";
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
    EXPECT_TRUE(playCommands()[0].contains(QLatin1String("/midi/")));
    EXPECT_TRUE(playCommands()[0].endsWith(QLatin1String(".mid")));

    ASSERT_TRUE(playUntilMatchEnds());
    // Every aimed throw hit: Ann won rounds 1, 3 and 5, Bob rounds 2 and 4.
    EXPECT_EQ(b->lbl1->text(), QStringLiteral("Score:"));
    EXPECT_EQ(b->lbl2->text(), QStringLiteral("3"));
    EXPECT_EQ(b->lbl3->text(), QStringLiteral("to"));
    EXPECT_EQ(b->lbl4->text(), QStringLiteral("2"));
    EXPECT_EQ(b->lblcRound->text(), QStringLiteral("5"));
    const QStringList headers{b->lbl5->text(), b->lbl6->text(), b->lbl7->text(), b->lbl8->text()};
    EXPECT_EQ(headers, (QStringList{"Frags", "Points", "Accuracy", "Name"}));
    EXPECT_EQ(summaryRow(*b, 0), (QStringList{"3", "75000", "100 %", "Ann"}));
    EXPECT_EQ(summaryRow(*b, 1), (QStringList{"2", "50000", "100 %", "Bob"}));
    EXPECT_FALSE(b->lblFrags[2]->isVisible());
    EXPECT_EQ(countOf(testsupport::soundsPlayed(), QStringLiteral("sounds/ge.wav")), 5);

    QWidget* dialog = shownWindow(QStringLiteral("Game Over"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(frmEndgame::current()->lblCaption->text(), QStringLiteral("Thanks for Playing"));
    for (const char* text : {"Play Again", "View Credits", "Quit"})
        EXPECT_NE(buttonOf(dialog, QLatin1String(text)), nullptr) << text;

    ASSERT_TRUE(clickButton(QStringLiteral("Game Over"), QStringLiteral("Play Again")));
    ASSERT_TRUE(runUntilShown(kTitle));
    platform::runFor(1);
    EXPECT_EQ(frmBrontix::current(), nullptr);
    EXPECT_EQ(visibleTitles(), QStringList{kTitle});
    EXPECT_FALSE(platform::programEnded());
    EXPECT_EQ(countOf(testsupport::soundsPlayed(), QStringLiteral("sounds/brontix2intro.wav")), 2);
    EXPECT_TRUE(testsupport::mediaCommands().last().startsWith(QLatin1String("close ")));
    EXPECT_TRUE(frmSplash::current()->tmrDance.isEnabled());
}
