// Round start: Form_Load's calibration and GameLoad's construction (loading window progress and
// status, sky, skyline, players on their roofs), the window's layout, and its unload.
#include "battle_fixture.h"

#include "battle/frmLoading.h"
#include "battle/skyline_rules.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/audio.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <map>
#include <vector>

namespace {

using battletest::BattleSetup;
using battletest::BattleTest;

// Records, per loading window shown, the progress values it passed and the status texts it showed.
// A new status posts an update request to its window, which the next pump delivers: the text is
// read on every event that reaches the window.
class LoadingRecorder : public QObject {
public:
    // Filtering on the application object shows this recorder the events of every widget, so it
    // needs no pointer to a loading window that does not exist yet. It must be built before the
    // battle starts, or it misses the calibration's window.
    LoadingRecorder() { qApp->installEventFilter(this); }
    ~LoadingRecorder() override { qApp->removeEventFilter(this); }
    // Both vectors have one entry for each loading window, in the order shown, and the same index
    // belongs to the same window.
    std::vector<std::vector<int>> progress;
    std::vector<QStringList> statuses;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* f = qobject_cast<frmLoading*>(watched);
        if (!f)
            return false;
        auto it = m_seen.find(f);
        if (it == m_seen.end()) {
            // A window is entered at its Show event. Earlier events are passed over, and progress
            // set before that point is not recorded.
            if (event->type() != QEvent::Show)
                return false;
            const std::size_t index = progress.size();
            it = m_seen.emplace(f, index).first;
            progress.emplace_back();
            statuses.emplace_back();
            // The index is captured rather than a reference to the inner vector, because adding
            // the next window's entry can move the vectors in memory. Qt emits valueChanged just
            // for a real change, so setting the same value twice records it once.
            connect(f->ProgressBar, &QProgressBar::valueChanged, this,
                    [this, index](int v) { progress[index].push_back(v); });
        }
        QStringList& list = statuses[it->second];
        const QString text = f->lblStatus->text();
        // Many events arrive while one text is showing, so a text is added only when it differs
        // from the last one.
        if (list.isEmpty() || list.last() != text)
            list.append(text);
        return false;
    }

private:
    std::map<QObject*, std::size_t> m_seen;
};

// The solid runs of a row of picBld: [first, last] columns.
std::vector<std::pair<int, int>> solidRuns(const BattleTest& t, int y,
                                           const std::function<bool(int, int)>& solid)
{
    (void)t;
    // Each run is followed to its end and x is set to that end, so the loop's own step moves on to
    // the column after it. Solid columns 1 to 48 and 50 to 97 give {1, 48} and {50, 97}. The width
    // is tested before the next column is asked for, so a run that touches the right edge ends
    // there. A row without solid columns gives an empty list.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < frmBrontix::kFieldWidth; ++x) {
        if (!solid(x, y))
            continue;
        int end = x;
        while (end + 1 < frmBrontix::kFieldWidth && solid(end + 1, y))
            ++end;
        runs.emplace_back(x, end);
        x = end;
    }
    return runs;
}

TEST_F(BattleTest, LoadingProgressAndStatusFollowTheConstruction)
{
    struct Case { std::int16_t players; std::vector<int> tail; QStringList players_status; };
    // The tail starts at the first player's value. The players share a stretch of 20 between them,
    // so two of them are 10 apart (67, 77) and four are 5 apart (67 to 82). Then 90, 95 and 100
    // follow in both cases.
    const Case cases[] = {
        {2, {67, 77, 90, 95, 100}, {QStringLiteral("Rendering Player 1..."), QStringLiteral("Rendering Player 2...")}},
        {4, {67, 72, 77, 82, 90, 95, 100},
         {QStringLiteral("Rendering Player 1..."), QStringLiteral("Rendering Player 2..."),
          QStringLiteral("Rendering Player 3..."), QStringLiteral("Rendering Player 4...")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        LoadingRecorder rec;
        BattleSetup setup;
        setup.players = c.players;
        ASSERT_NE(restartBattle(setup), nullptr);
        ASSERT_EQ(rec.progress.size(), 2u) << "one loading window for the calibration, one for the round";

        // Entry 0 is the text that the window opens with. value(1) gives an empty string if there
        // is no second text, so the check fails without reading past the end of the list.
        EXPECT_EQ(rec.statuses[0].value(1), QStringLiteral("Synchronizing Timers..."));
        EXPECT_EQ(rec.statuses[0].last(), QStringLiteral("Test completed in 720 ms, adjusted timers to 32"));

        const std::vector<int>& p = rec.progress[1];
        // Must hold before the slices below are taken: they need three opening values and a whole
        // tail.
        ASSERT_GE(p.size(), 3 + c.tail.size());
        EXPECT_EQ(std::vector<int>(p.begin(), p.begin() + 3), (std::vector<int>{3, 5, 7}));
        // The skyline's values climb to 67 (the first player's value is also 67, so it shows once).
        std::size_t i = 3;
        // Stops at the first value that is 67 or more and leaves i there, so the comparison after
        // the loop begins with 67 itself. On the way each value must be lower than the next.
        for (; i + 1 < p.size() && p[i] < 67; ++i)
            EXPECT_LT(p[i], p[i + 1]);
        EXPECT_EQ(std::vector<int>(p.begin() + static_cast<long>(i), p.end()), c.tail);

        QStringList expected{QStringLiteral("Loading"), QStringLiteral("Rendering Sky..."),
                             QStringLiteral("Rendering Buildings...")};
        expected << c.players_status << QStringLiteral("Creating Wind...");
        EXPECT_EQ(rec.statuses[1], expected);
        EXPECT_EQ(frmLoading::current(), nullptr);
    }
}

TEST_F(BattleTest, OpensWithTheFirstPlayersTitleAndCalibratedTimers)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Anna - 0 pts"));
    EXPECT_FALSE(b->cmdThrow->isEnabled());
    EXPECT_TRUE(modMain::blnInGame);
    // The same 32 that the calibration reports in its status text.
    EXPECT_EQ(b->tmrMain.interval(), 32);
    EXPECT_EQ(b->tmrCollision.interval(), 60);
    EXPECT_TRUE(b->tmrTrap.isEnabled());
    EXPECT_FALSE(b->tmrMain.isEnabled());
    EXPECT_FALSE(b->tmrMIDI.isEnabled()); // music off
    EXPECT_EQ(b->intTimeDivisor, 10);
    EXPECT_EQ(b->lblFlimit->text(), QStringLiteral("3"));
    EXPECT_EQ(b->lblcRound->text(), QStringLiteral("1"));
    EXPECT_EQ(b->lblName[1]->text(), QStringLiteral("Ben"));
    EXPECT_TRUE(b->lblPlayerPoints[1]->isVisibleTo(b));
    EXPECT_FALSE(b->lblPlayerPoints[2]->isVisibleTo(b));
    EXPECT_EQ(frmLoading::current(), nullptr);
    EXPECT_EQ(testsupport::soundsPlayed().value(0), QStringLiteral("sounds/gn.wav"));
}

TEST_F(BattleTest, TheSameSeedBuildsTheSameSkyline)
{
    BattleSetup setup;
    setup.seed = 77;
    ASSERT_NE(startBattle(setup), nullptr);
    const QImage first = skyline();
    ASSERT_NE(restartBattle(setup), nullptr);
    EXPECT_EQ(skyline(), first);
    // The second seed shows that the draws matter: a skyline that was always the same would pass
    // the comparison above.
    setup.seed = 78;
    ASSERT_NE(restartBattle(setup), nullptr);
    EXPECT_NE(skyline(), first);
}

TEST_F(BattleTest, SkylineProperties)
{
    struct Case { std::uint64_t seed; std::int16_t players; std::int16_t timeOfDay; };
    const Case cases[] = {{1, 2, 2}, {2, 2, 3}, {3, 4, 2}, {4, 4, 3}, {5, 2, 2}, {6, 4, 2}, {7, 2, 3}, {8, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.players << " players");
        BattleSetup setup;
        setup.seed = c.seed;
        setup.players = c.players;
        setup.timeOfDay = c.timeOfDay;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        const bool day = c.timeOfDay == 2;
        EXPECT_EQ(b->blnDay, day);
        EXPECT_EQ(bg(0, 0), day ? platform::rgb(3, 61, 155) : platform::rgb(46, 11, 71));

        // Along the bottom row, each building is a solid run separated from its neighbour by a sky
        // column, starting one column right of a multiple of 12; the city ends at 720.
        const auto runs = solidRuns(*this, frmBrontix::kFieldHeight - 1, [&](int x, int y) { return solid(x, y); });
        // The upper bound follows from the narrowest building: 720 / 48 = 15.
        ASSERT_GE(runs.size(), 10u);
        ASSERT_LE(runs.size(), 15u);
        EXPECT_EQ(runs.front().first, 1);
        EXPECT_EQ(runs.back().second, 719);
        for (int y = 0; y < frmBrontix::kFieldHeight; y += 5) {
            EXPECT_FALSE(solid(720, y));
            EXPECT_FALSE(solid(721, y));
        }
        std::vector<int> roofs; // roof row of each building
        for (const auto& [first, last] : runs) {
            // The sky column to the left of a run counts as part of its building. A run from 1 to
            // 59 has left 0 and width 60, and the next building then begins at 60, with its first
            // solid column at 61.
            const int left = first - 1;
            EXPECT_EQ(left % 12, 0) << "building at " << first;
            const int w = last - left + 1;
            EXPECT_TRUE(w == 48 || w == 60 || w == 72 || w == 84) << "width " << w;
            // Looks down from the top of the field for the first solid row. The search must end,
            // because this column is solid on the bottom row.
            int top = 0;
            while (!solid(first, top))
                ++top;
            const int h = skyline::kGround - top;
            // Heights go in steps of 18, from 5 steps (90) to 12 steps (216).
            EXPECT_EQ(h % 18, 0);
            EXPECT_GE(h, 90);
            EXPECT_LE(h, 216);
            roofs.push_back(top);
            // The roof row is the body's top grey of a day or night shade.
            const int grey = platform::redOf(bld(first, top));
            const std::vector<int> greys = day ? std::vector<int>{150, 170, 125} : std::vector<int>{98, 85, 75};
            EXPECT_NE(std::find(greys.begin(), greys.end(), grey), greys.end()) << "grey " << grey;
        }

        // Every player stands on a roof, centred, bottom row on the roof line; players in order
        // left to right, the first half on the left part of the city.
        int previous = -1;
        for (int i = 0; i < c.players; ++i) {
            SCOPED_TRACE(i);
            const platform::PictureBox* p = b->Player[i];
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->isVisibleTo(b));
            const int centre = p->left() + p->width() / 2;
            // Finds the first building whose last column is not left of the player's centre. The
            // index k counts from 0 and also serves for roofs, which was filled in the same order.
            std::size_t k = 0;
            while (k < runs.size() && runs[k].second < centre)
                ++k;
            ASSERT_LT(k, runs.size());
            EXPECT_GE(k, 1u) << "the leftmost building never carries a player";
            // top + height is the first row below the sprite, so equality means that the sprite
            // ends directly above the roof row, with neither a gap nor an overlap.
            EXPECT_EQ(p->top() + p->height(), roofs[k]);
            // Strictly greater, so two players can never share a building.
            EXPECT_GT(static_cast<int>(k), previous);
            previous = static_cast<int>(k);
            if (c.players == 2) {
                // With indices from 0, player 0 must stand on the second to fourth building and
                // player 1 on the eighth to tenth. The city has at least ten buildings, so index 9
                // exists.
                EXPECT_TRUE(i == 0 ? (k >= 1 && k <= 3) : (k >= 7 && k <= 9)) << "building " << k;
            }
        }
    }
}

TEST_F(BattleTest, TheFourthPlayerOfATenBuildingCityStandsOnTheLastBuilding)
{
    // Seed 94 draws a city of exactly ten buildings and roof number 10 for player 3.
    BattleSetup setup;
    setup.players = 4;
    setup.seed = 94;
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    const auto runs = solidRuns(*this, frmBrontix::kFieldHeight - 1, [&](int x, int y) { return solid(x, y); });
    // The case depends on what this seed draws. If the construction takes its draws in another
    // order or number, this check fails first, and another seed with ten buildings has to be
    // found.
    ASSERT_EQ(runs.size(), 10u);
    const auto& [first, last] = runs.back();
    const platform::PictureBox* p = b->Player[3];
    EXPECT_LT(p->top(), frmBrontix::kOutTop) << "placed, not left below the field";
    const int centre = p->left() + p->width() / 2;
    EXPECT_GE(centre, first);
    EXPECT_LE(centre, last);
    int roof = 0;
    while (!solid(first, roof))
        ++roof;
    EXPECT_EQ(p->top() + p->height(), roof);
    // Comparing centres with the last building's first column shows that the other three players
    // stand further left.
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(b->Player[i]->left() + b->Player[i]->width() / 2, first) << "no one else on it";
}

TEST_F(BattleTest, RandomTimeOfDayDrawsDayAndNight)
{
    int days = 0;
    // The seeds are fixed at 100 to 111, so the outcome is the same on every run. At least one day
    // and one night must occur among the twelve rounds.
    const int rounds = 12;
    for (int s = 0; s < rounds; ++s) {
        BattleSetup setup;
        setup.seed = 100 + static_cast<std::uint64_t>(s);
        setup.timeOfDay = 1;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        days += b->blnDay ? 1 : 0;
        EXPECT_EQ(bg(0, 0), b->blnDay ? platform::rgb(3, 61, 155) : platform::rgb(46, 11, 71));
    }
    EXPECT_GT(days, 0);
    EXPECT_LT(days, rounds);
}

TEST_F(BattleTest, ClosingTheBattleEndsTheProgramOnlyWhileInGame)
{
    struct Case { bool inGame; bool ends; };
    const Case cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inGame);
        frmBrontix* b = restartBattle();
        ASSERT_NE(b, nullptr);
        // Cleared after the start of the battle, so the list compared below holds just what
        // closing it sends: one close of track 0, whether or not the program ends.
        platform::clearAudioLog();
        modMain::blnInGame = c.inGame;
        b->close(); // the close box
        EXPECT_EQ(platform::programEnded(), c.ends);
        const QString expected = QStringLiteral("close ") + mediaDir() + QStringLiteral("/midi/0.mid");
        EXPECT_EQ(testsupport::mediaCommands(), QStringList{expected});
        EXPECT_EQ(frmBrontix::current(), nullptr);
    }
}

TEST_F(BattleTest, ARoundAbandonedDuringItsPumpsStopsAndClosesTheLoadingWindow)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    platform::Form next; // the screen that follows, as the options screen after Start Over
    next.show();
    // A QPointer turns null when its object is destroyed, so the timers and the final check can
    // ask whether the battle still exists. The plain pointer b could not tell them.
    QPointer<frmBrontix> guard(b);
    // Turned off first, so that finding it on after GameLoad means that the round was built to its
    // end.
    b->tmrPind.setEnabled(false);
    // Timer `build` starts a new round; `closer`, due at the same moment, runs in its first pump
    // and closes the battle as the pause dialog's Start Over would.
    platform::Timer closer([&] {
        modMain::blnInGame = false;
        if (guard)
            guard->unload();
    }, 1);
    // Both flags start out as true, the failing value, so the test also fails if the build timer
    // never gets to its end.
    bool indicatorStarted = true;
    bool playersShown = true;
    platform::Timer build([&] {
        if (!guard)
            return;
        guard->GameLoad();
        // The battle has been unloaded by now but not yet destroyed, which is why it can still be
        // read here. Its destruction has to wait until GameLoad has returned.
        indicatorStarted = guard->tmrPind.isEnabled();
        playersShown = guard->Player[0]->isVisibleTo(guard);
    }, 1);
    // The build timer is enabled ahead of the closer because the case needs GameLoad to be under
    // way when the battle is closed.
    build.setEnabled(true);
    closer.setEnabled(true);
    platform::runFor(3);
    EXPECT_FALSE(indicatorStarted) << "the abandoned round went on to its end";
    EXPECT_FALSE(playersShown);
    EXPECT_EQ(frmLoading::current(), nullptr);
    EXPECT_FALSE(platform::programEnded());
    EXPECT_TRUE(guard.isNull()) << "the closed battle is destroyed";
}

TEST_F(BattleTest, ABattleClosedDuringTheCalibrationBuildsNoRound)
{
    // The match is set up by hand, since this test calls frmBrontix::get() itself and does not go
    // through startBattle.
    modMain::intPlayers = 2;
    modMain::intGameType = 1;
    modMain::dblGravity = 9.8;
    modMain::intBuildingHeight = 8;
    modMain::intTimeOfDay = 2;
    platform::setClockMode(platform::ClockMode::Virtual);
    // Fires during the one-second wait after the calibration.
    QPointer<frmBrontix> seen;
    // The calibration takes 720 ms on the virtual clock and the wait after it lasts until about
    // 1720, so 900 falls inside the wait. The test of seen lets the closer act once, even if the
    // timer fires again.
    platform::Timer closer([&] {
        if (frmBrontix* b = frmBrontix::current(); b && !seen) {
            seen = b;
            modMain::blnInGame = false;
            b->unload();
        }
    }, 900);
    closer.setEnabled(true);
    EXPECT_EQ(frmBrontix::get(), nullptr) << "the battle closed while it loaded";
    ASSERT_FALSE(seen.isNull());
    EXPECT_EQ(frmLoading::current(), nullptr);
    // A finished round would have put the first player's name and points in the title, so the bare
    // title shows that the construction never got that far.
    EXPECT_EQ(seen->windowTitle(), QStringLiteral("Brontix")) << "no round was built";
    EXPECT_FALSE(seen->tmrPind.isEnabled());
    // The closed battle is still there after get() returns, and it takes one more pump to destroy
    // it. The checks on seen therefore have to come before this line.
    platform::runFor(1);
    EXPECT_TRUE(seen.isNull());
}

} // namespace
