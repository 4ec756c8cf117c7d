// The end of a match: the striped summary with its table, and the dialog five seconds later.
#include "battle_fixture.h"
#include "battle_state.h"
#include "impact_fixture.h"

#include "battle/scoring_rules.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "screens/frmEndgame.h"
#include "shared/modMain.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

using namespace impacttest;

// Throws are frags plus misses, so 2 frags and 1 miss give 2/3, shown as 66, and 1 frag with 7
// misses gives 12.5, shown as 12. The pair 0/0 has no throws at all and must read 0 % rather than
// divide by zero.
TEST(SummaryRule, AccuracyIsFloorOfFragsOverThrows)
{
    const struct {
        int frags, misses;
        const char* text;
    } cases[] = {{0, 0, "0 %"}, {0, 7, "0 %"}, {1, 2, "33 %"}, {2, 1, "66 %"}, {3, 0, "100 %"}, {1, 7, "12 %"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frags << "/" << c.misses);
        EXPECT_EQ(scoring::accuracyText(c.frags, c.misses), QString::fromLatin1(c.text));
    }
}

// The small values tell rounding from truncation: 61 gives 36.6 and so 37, 3 gives 1.8 and so 2, 1
// gives 0.6 and so 1, while 2 gives 1.2 and falls to 1. Sixty percent of a whole number never ends
// in exactly one half, so no tie rule is needed.
TEST(SummaryRule, DimmingKeepsSixtyPercentRoundedToNearest)
{
    const int cases[][2] = {{255, 153}, {150, 90}, {155, 93}, {61, 37}, {3, 2}, {2, 1}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(scoring::dimComponent(c[0]), c[1]);
    }
}

class SummaryTest : public ImpactTest {};

TEST_F(SummaryTest, OddRowsTakeTheDimmedColourOfTheirLeftmostPixel)
{
    drawBuilding(0, 50, 400);   // the left-most column is grey from row 400 down
    drawBuilding(100, 300, 200);
    // EndGame paints into this same picture, so the comparison needs a deep copy taken before the
    // call.
    const QImage before = f->picBld->image().copy();
    f->EndGame();
    // Each component is dimmed by itself: sky (11, 40, 120) gives 6.6, 24 and 72, hence (7, 24,
    // 72). Row 401 lies inside the left building, so its leftmost pixel is grey and not sky.
    const struct {
        int y;
        std::int32_t colour;
    } worked[] = {
        {1, platform::rgb(7, 24, 72)},    // sky (11, 40, 120)
        {101, platform::rgb(8, 39, 79)},  // sky (13, 65, 132)
        {401, platform::rgb(90, 90, 90)}, // grey 150
    };
    for (const auto& w : worked) {
        SCOPED_TRACE(w.y);
        EXPECT_EQ(f->picBld->point(0, w.y), w.colour);
    }
    int wrong = 0;
    for (int y = 0; y < frmBrontix::kFieldHeight; ++y)
        for (int x = 0; x < frmBrontix::kFieldWidth; ++x) {
            // An odd row is compared with its own leftmost pixel after the call, which proves only
            // that the row has one colour; whether that colour is right rests on the worked rows
            // above. Even rows are compared with the copy.
            const std::int32_t expected = y % 2 == 1 ? f->picBld->point(0, y)
                                                     : platform::Surface::fromQRgb(before.pixel(x, y));
            // Mismatches are counted and checked once, so a broken stripe gives one failure
            // instead of one for each pixel.
            wrong += f->picBld->point(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0); // whole odd rows in one colour, even rows untouched
    for (int i = 0; i < modMain::intPlayers; ++i)
        EXPECT_EQ(f->Player[i]->top(), frmBrontix::kOutTop);
    EXPECT_TRUE(f->picArrow->isHidden());
    EXPECT_TRUE(f->picPlayerpoints->isHidden());
}

TEST_F(SummaryTest, TableShowsTheScoreAndOneRowPerPlayer)
{
    // Game type 1 shows two table rows and type 2 shows four. The data is filled for four players
    // both times, so rows 2 and 3 must be hidden by the game type and not for want of values.
    for (const int gameType : {1, 2}) {
        SCOPED_TRACE(gameType);
        setGame(gameType);
        battlestate::setRounds(*f, 3, 1);
        f->intFrags = {3, 0, 1, 2};
        f->intMisses = {0, 4, 2, 1};
        f->lngPoints = {75000, -5000, 24000, 50000};
        f->EndGame();
        EXPECT_EQ(f->lbl2->text(), QStringLiteral("3"));
        EXPECT_EQ(f->lbl4->text(), QStringLiteral("1"));
        for (QLabel* l : {f->lbl1, f->lbl2, f->lbl3, f->lbl4, f->lbl5, f->lbl6, f->lbl7, f->lbl8})
            EXPECT_FALSE(l->isHidden());
        const char* frags[] = {"3", "0", "1", "2"};
        const char* points[] = {"75000", "-5000", "24000", "50000"};
        const char* accuracy[] = {"100 %", "0 %", "33 %", "66 %"};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const bool shown = i < 2 * gameType;
            for (QLabel* l : {f->lblFrags[i], f->lblPoints[i], f->lblAccuracy[i], f->lblName[i]})
                EXPECT_EQ(l->isHidden(), !shown);
            if (!shown)
                continue;
            EXPECT_EQ(f->lblFrags[i]->text(), QString::fromLatin1(frags[i]));
            EXPECT_EQ(f->lblPoints[i]->text(), QString::fromLatin1(points[i]));
            EXPECT_EQ(f->lblAccuracy[i]->text(), QString::fromLatin1(accuracy[i]));
        }
    }
}

// ---- The whole match end, on a real battle.

namespace {

// One hit that may decide the match. The strings left and right are the rounds each side has won
// before the hit, deadBefore lists the players already out as digits, and roundAfter is the round
// label expected afterwards.
struct EndCase {
    const char* name;
    std::int16_t players;
    std::int16_t thrower, hit;
    const char* deadBefore;
    const char* left;
    const char* right;
    bool ends;
    const char* roundAfter;
};

// The limit is 3 and the match starts in round 5. In the first case the left side goes from 2 to 3
// and the label stays at 5; in the second it goes from 1 to 2, so round 6 is built. In the third,
// player 1 is already out, so hitting player 0 finishes the left side and takes the right from 2
// to 3.
const EndCase kEndCases[] = {
    {"1v1 the third round won ends it", 2, 0, 1, "", "2", "0", true, "5"},
    {"1v1 the second round won goes on", 2, 0, 1, "", "1", "2", false, "6"},
    {"2v2 the right side's third round ends it", 4, 2, 0, "1", "1", "2", true, "5"},
};

} // namespace

class MatchEndTest : public battletest::BattleTest, public testing::WithParamInterface<EndCase> {};

TEST_P(MatchEndTest, EndsExactlyAtTheFragLimit)
{
    const EndCase& c = GetParam();
    battletest::BattleSetup setup;
    setup.players = c.players;
    setup.fragLimit = 3;
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    b->intPlayer = c.thrower;
    b->strDead = QString::fromLatin1(c.deadBefore);
    for (const QChar d : b->strDead)
        b->takeOutPlayer(d.digitValue());
    battlestate::setRounds(*b, QByteArray(c.left).toInt(), QByteArray(c.right).toInt(), 5);

    // Minus one means not seen yet; the watch below stores only the first sighting of each.
    std::int64_t summaryAt = -1;
    std::int64_t dialogAt = -1;
    // PlayerCollision returns only after the wait, so the timer has to observe the summary from
    // within that call. It is switched off straight afterwards, which keeps a dialog opened at the
    // very end from being recorded.
    platform::Timer watch([&] {
        if (summaryAt < 0 && !b->lbl1->isHidden())
            summaryAt = platform::tickCount();
        if (dialogAt < 0 && frmEndgame::current() && frmEndgame::current()->isVisible())
            dialogAt = platform::tickCount();
    }, 1);
    watch.setEnabled(true);
    b->PlayerCollision(c.hit);
    watch.setEnabled(false);

    EXPECT_EQ(b->lblcRound->text(), QString::fromLatin1(c.roundAfter));
    if (c.ends) {
        ASSERT_NE(frmEndgame::current(), nullptr);
        EXPECT_TRUE(frmEndgame::current()->isVisible());
        EXPECT_EQ(frmEndgame::current()->parentWidget(), b);
        ASSERT_GE(summaryAt, 0);
        // The time runs from the first tick that saw the summary, which can be no earlier than its
        // real appearance, so the measured wait is never too long.
        EXPECT_GE(frmEndgame::current() ? platform::tickCount() - summaryAt : 0, 5000);
        EXPECT_EQ(dialogAt, -1); // not before PlayerCollision returned
        EXPECT_FALSE(b->strDead.isEmpty()); // no new round
        for (const auto& held : b->intHasWeapon)
            for (const std::int16_t h : held)
                EXPECT_EQ(h, 0); // no award
    } else {
        EXPECT_EQ(frmEndgame::current(), nullptr);
        EXPECT_TRUE(b->lbl1->isHidden());
        EXPECT_TRUE(b->strDead.isEmpty()); // the next round was built
    }
}

// Tests are named by index because the case names contain spaces, which GoogleTest does not accept
// in a test name.
INSTANTIATE_TEST_SUITE_P(Table, MatchEndTest, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::to_string(info.index); });

class MatchEndCloseTest : public battletest::BattleTest {};

TEST_F(MatchEndCloseTest, BattleClosedDuringTheWaitOpensNoDialog)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    battlestate::setRounds(*b, 2, 0);
    // What Start Over in the pause dialog does, about three seconds into the wait: the battle
    // closes and another screen opens.
    Later startOver(4000, [b] {
        modMain::blnInGame = false;
        b->unload();
        (new platform::Form)->show();
    });
    b->PlayerCollision(1);
    EXPECT_TRUE(b->isUnloaded());
    EXPECT_EQ(frmEndgame::current(), nullptr);
    EXPECT_FALSE(platform::programEnded());
    // The hit was recorded, and no new round was built to clear the list.
    EXPECT_EQ(b->strDead, QStringLiteral("1"));
}

TEST_F(MatchEndCloseTest, PauseDuringTheWaitStillEndsWithTheEndOfMatchDialog)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    battlestate::setRounds(*b, 2, 0);
    // Escape during the wait before the dialog: the pause dialog is open when the match ends.
    Later escape(2000, [] { platform::keyDown(platform::vk::Escape); });
    // Both timers must be set before PlayerCollision, which does not return until the wait is
    // over.
    Later release(2100, [] { platform::keyUp(platform::vk::Escape); });
    b->PlayerCollision(1);
    frmEndgame* dialog = frmEndgame::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The same form serves as the pause dialog, so its texts must have changed from the pause
    // wording to that of a finished match.
    EXPECT_EQ(dialog->lblCaption->text(), QStringLiteral("Thanks for Playing"));
    EXPECT_EQ(dialog->cmdPlay->text(), QStringLiteral("Play Again"));
    EXPECT_EQ(dialog->cmdCredits->text(), QStringLiteral("View Credits"));
}

// Escape over a finished match pauses as usual, during the wait before the end dialog or at the
// dialog; Resume then leads back to the end choices, never to the control strip or a throw.
TEST_F(MatchEndCloseTest, ResumeAfterTheEndLeadsBackToTheEndChoices)
{
    const auto escape = [] {
        platform::keyDown(platform::vk::Escape);
        platform::runFor(20);
        platform::keyUp(platform::vk::Escape);
    };
    for (const bool duringWait : {true, false}) {
        SCOPED_TRACE(duringWait ? "paused during the wait" : "paused at the end dialog");
        frmBrontix* b = duringWait ? startBattle() : restartBattle();
        ASSERT_NE(b, nullptr);
        battlestate::setRounds(*b, 2, 0);
        bool stripOnOverSummary = false;
        // The flag is only ever added to, so a single tick with the strip enabled over the summary
        // is enough to fail the test, even if it is disabled again later.
        platform::Timer watch([&] { stripOnOverSummary |= !b->lbl1->isHidden() && b->picUI->isEnabled(); }, 1);
        watch.setEnabled(true);
        // Declared outside the branch so that the scheduled steps are still alive when
        // PlayerCollision runs.
        std::vector<std::unique_ptr<Later>> steps;
        if (duringWait) {
            steps.push_back(std::make_unique<Later>(2000, [] { platform::keyDown(platform::vk::Escape); }));
            steps.push_back(std::make_unique<Later>(2100, [] { platform::keyUp(platform::vk::Escape); }));
            // Resume is clicked a second after Escape, while the wait is still running; the button
            // text proves that the pause dialog is the one being answered.
            steps.push_back(std::make_unique<Later>(3000, [] {
                ASSERT_NE(frmEndgame::current(), nullptr);
                EXPECT_EQ(frmEndgame::current()->cmdPlay->text(), QStringLiteral("Resume"));
                QTest::mouseClick(frmEndgame::current()->cmdPlay, Qt::LeftButton);
            }));
        }
        b->PlayerCollision(1);
        // Here the wait has passed undisturbed, so Escape has to turn the open end dialog into the
        // pause dialog first.
        if (!duringWait) {
            ASSERT_NE(frmEndgame::current(), nullptr);
            escape();
            EXPECT_EQ(frmEndgame::current()->lblCaption->text(), QStringLiteral("Game Paused"));
            QTest::mouseClick(frmEndgame::current()->cmdPlay, Qt::LeftButton);
        }
        platform::runFor(1000);
        watch.setEnabled(false);

        frmEndgame* dialog = frmEndgame::current();
        ASSERT_NE(dialog, nullptr) << "the end dialog stays open";
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->lblCaption->text(), QStringLiteral("Thanks for Playing"));
        EXPECT_EQ(dialog->cmdPlay->text(), QStringLiteral("Play Again"));
        EXPECT_EQ(dialog->cmdCredits->text(), QStringLiteral("View Credits"));
        EXPECT_EQ(dialog->cmdQuit->text(), QStringLiteral("Quit"));
        EXPECT_FALSE(stripOnOverSummary) << "no throw can be made over the summary";
        EXPECT_FALSE(b->picUI->isEnabled());
        // The title names the player whose turn it is, so an unchanged title after the refused
        // throw and three more seconds shows that the turn did not pass on.
        const QString title = b->windowTitle();
        EXPECT_FALSE(throwAt(45, 50));
        platform::runFor(3000);
        EXPECT_FALSE(b->tmrMain.isEnabled());
        EXPECT_EQ(b->windowTitle(), title);
        EXPECT_FALSE(b->lbl1->isHidden()) << "the summary stays";
    }
}
