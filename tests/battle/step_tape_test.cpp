// The step tape: a match recorded at one flight interval and driven again from its record at another
// ends every throw in the same state, and a record that departs from the game is refused by name.
#include "battle/battle_fixture.h"
#include "battle/battle_state.h"

#include "battle/model/step_tape.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <span>
#include <vector>

using battletest::BattleTest;
using battletest::tap;
using model::Step;
using model::StepKind;

TEST(StepTape, FilesEachStepUnderThePauseThatRanItAndFeedsItBackThere)
{
    model::StepTape tape;
    tape.startRecording(7, 0);
    tape.log({StepKind::Arrow, 1});
    tape.beginThrow(2, {model::Weapon::War, QStringLiteral("270"), QStringLiteral("30")});
    tape.log({StepKind::Flight});
    tape.log({StepKind::Collision});
    const std::uint32_t outer = tape.enterPause(); // an impact's wait
    tape.log({StepKind::Flight});
    const std::uint32_t inner = tape.enterPause(); // a pump inside a step that ran in the wait
    tape.log({StepKind::Code, 3});
    tape.leavePause();
    tape.log({StepKind::Flight}); // back in the outer wait
    tape.leavePause();
    tape.log({StepKind::Flight}); // the event loop again
    tape.endThrow(0xABCD);

    EXPECT_EQ(outer, 1u);
    EXPECT_EQ(inner, 2u);
    const model::MatchRecord& r = tape.record();
    EXPECT_EQ(r.seed, 7u);
    EXPECT_EQ(r.prelude, (std::vector<Step>{{StepKind::Arrow, 1, 0}}));
    ASSERT_EQ(r.throws.size(), 1u);
    EXPECT_EQ(r.throws[0].player, 2);
    EXPECT_TRUE(r.throws[0].ended);
    EXPECT_EQ(r.throws[0].hash, 0xABCDu);
    const std::vector<Step> expected{{StepKind::Flight, 0, 0}, {StepKind::Collision, 0, 0}, {StepKind::Flight, 0, 1},
                                     {StepKind::Code, 3, 2},   {StepKind::Flight, 0, 1},    {StepKind::Flight, 0, 0}};
    EXPECT_EQ(r.throws[0].steps, expected);

    // Driven, each pause hands out exactly its own steps, and the event loop only its own.
    model::StepTape fed;
    fed.startDriving(r);
    EXPECT_EQ(fed.take(0), (Step{StepKind::Arrow, 1, 0}));
    EXPECT_TRUE(fed.stepsUsedUp());
    ASSERT_NE(fed.nextFedThrow(), nullptr);
    fed.beginThrow(2, r.throws[0].command);
    EXPECT_TRUE(fed.take(0).has_value());
    EXPECT_TRUE(fed.take(0).has_value());
    EXPECT_FALSE(fed.take(0).has_value()) << "the next step ran inside a pause";
    const std::uint32_t wait = fed.enterPause();
    EXPECT_TRUE(fed.take(wait).has_value());
    const std::uint32_t pump = fed.enterPause();
    EXPECT_FALSE(fed.take(wait).has_value()) << "not the outer wait's";
    EXPECT_EQ(fed.take(pump), (Step{StepKind::Code, 3, 2}));
    fed.leavePause();
    EXPECT_TRUE(fed.take(wait).has_value());
    fed.leavePause();
    EXPECT_TRUE(fed.take(0).has_value());
    EXPECT_TRUE(fed.stepsUsedUp());
    EXPECT_EQ(fed.nextFedThrow(), nullptr);
}

namespace {

using battletest::Turn;

// "2 vs 2" in a gusty wind. War thrown straight down digs through the thrower's own building low
// enough to pay points while it flies on (flight steps inside the points' waits); the others crater,
// vaporize, leave the field, or change type in flight.
const Turn kTurns[] = {
    {2, 270, 30}, {0, 45, 60}, {1, 60, 50}, {3, 50, 70}, {0, 80, 999}, {0, 30, 40, 2},
    {2, 10, 70},  {0, 45, 45}, {3, 35, 55}, {0, 60, 65, 3}, {1, 40, 60}, {2, 270, 45},
};

battletest::BattleSetup gustySetup() { return battletest::gustyTwoVsTwo(); }

class StepTapeTest : public BattleTest {
protected:
    // Plays the turns at a flight interval (0: as calibrated); the match's record comes back, and the
    // fingerprint after each throw as the battle computed it then.
    model::MatchRecord play(int flightMs, std::vector<std::uint64_t>& hashes, std::span<const Turn> turns = kTurns,
                            bool realClock = false)
    {
        battletest::BattleSetup setup = gustySetup();
        setup.realClock = realClock;
        frmBrontix* b = restartBattle(setup);
        if (!b)
            return {};
        if (flightMs > 0)
            b->tmrMain.setInterval(flightMs);
        battletest::typeCode("\\ten mangoes"); // every type on offer to every player
        for (const Turn& t : turns) {
            EXPECT_TRUE(playTurn(t));
            hashes.push_back(b->stateHash());
        }
        return b->matchRecord();
    }

    // Drives a record at another flight interval; the fingerprint after each throw it ended.
    frmBrontix::Drive drive(model::MatchRecord record, int flightMs, std::vector<std::uint64_t>& hashes)
    {
        frmBrontix::driveNextMatch(std::move(record));
        frmBrontix* b = restartBattle(gustySetup());
        if (!b)
            return frmBrontix::Drive::Failed;
        b->tmrMain.setInterval(flightMs);
        return battletest::driveToTheEnd(*b, &hashes);
    }
};

} // namespace

TEST_F(StepTapeTest, AMatchDrivenFromItsRecordAtAnotherFlightIntervalEndsEveryThrowAlike)
{
    std::vector<std::uint64_t> recorded;
    const model::MatchRecord record = play(23, recorded);
    ASSERT_EQ(record.throws.size(), std::size(kTurns));
    bool stepsInPauses = false;
    for (std::size_t i = 0; i < record.throws.size(); ++i) {
        EXPECT_TRUE(record.throws[i].ended) << "throw " << i + 1;
        EXPECT_EQ(record.throws[i].hash, recorded[i]) << "throw " << i + 1;
        for (const Step& s : record.throws[i].steps)
            stepsInPauses = stepsInPauses || (s.kind == StepKind::Flight && s.within != 0);
    }
    EXPECT_TRUE(stepsInPauses) << "war digging low flies on while its points rise";

    // The same typed throws played live at another interval end otherwise: the interval matters ...
    std::vector<std::uint64_t> live;
    play(41, live);
    EXPECT_NE(live, recorded);

    // ... and the record makes it not matter.
    std::vector<std::uint64_t> driven;
    EXPECT_EQ(drive(record, 41, driven), frmBrontix::Drive::Finished) << battle()->driveFault().toStdString();
    EXPECT_EQ(driven, recorded);
}

TEST_F(StepTapeTest, AMatchRecordedOnTheRealClockEndsEveryThrowAlikeDrivenOnTheVirtualOne)
{
    // A few throws in real time, at this machine's calibrated interval and its timers' jitter.
    const Turn turns[] = {{2, 270, 30}, {0, 45, 60}, {3, 50, 70}, {0, 30, 40, 2}};
    std::vector<std::uint64_t> recorded;
    const model::MatchRecord record = play(0, recorded, turns, true);
    ASSERT_EQ(record.throws.size(), std::size(turns));
    platform::setClockMode(platform::ClockMode::Virtual);
    std::vector<std::uint64_t> driven;
    EXPECT_EQ(drive(record, 45, driven), frmBrontix::Drive::Finished) << battle()->driveFault().toStdString();
    EXPECT_EQ(driven, recorded);
}

TEST_F(StepTapeTest, ARecordThatDepartsFromTheGameStopsAtTheThrowItNames)
{
    std::vector<std::uint64_t> recorded;
    const model::MatchRecord record = play(32, recorded);
    ASSERT_GE(record.throws.size(), 4u);

    const struct {
        const char* name;
        std::function<void(model::MatchRecord&)> spoil;
        const char* fault;
    } cases[] = {
        {"another fingerprint", [](model::MatchRecord& r) { r.throws[2].hash ^= 1; },
         "at throw 3: it ends in another state"},
        {"the step that ended the flight left out",
         [](model::MatchRecord& r) {
             std::vector<Step>& s = r.throws[1].steps;
             const auto last = std::find_if(s.rbegin(), s.rend(), [](const Step& x) {
                 return x.within == 0 && (x.kind == StepKind::Flight || x.kind == StepKind::Collision);
             });
             s.erase(std::next(last).base());
         },
         "at throw 2: its steps ran out before its flight ended"},
        {"a flight step too many after the flight ended",
         [](model::MatchRecord& r) { r.throws[3].steps.push_back({StepKind::Flight}); },
         "at throw 4: a step that could not have happened there"},
        {"the throw of someone whose turn it is not",
         [](model::MatchRecord& r) { r.throws[1].player = r.throws[0].player; },
         "at throw 2: the throw could not be made at that turn"},
        {"a type nobody holds", [](model::MatchRecord& r) { r.prelude.clear(); },
         "at throw 1: the throw could not be made at that turn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::MatchRecord spoilt = record;
        c.spoil(spoilt);
        std::vector<std::uint64_t> driven;
        EXPECT_EQ(drive(spoilt, 32, driven), frmBrontix::Drive::Failed);
        EXPECT_TRUE(battle()->driveFault().contains(QLatin1String(c.fault))) << battle()->driveFault().toStdString();
    }
}

TEST_F(StepTapeTest, PlaybackPacesTheRecordAndTakesTheViewersKeys)
{
    std::vector<std::uint64_t> recorded;
    const model::MatchRecord record = play(32, recorded);
    ASSERT_FALSE(recorded.empty());

    frmBrontix::driveNextMatch(record);
    frmBrontix* b = restartBattle(gustySetup());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->windowTitle().contains(QLatin1String(" - Replay 1x - throw 1 of "))) << b->windowTitle().toStdString();

    // The first throw's numbers stand in the boxes before it flies.
    ASSERT_TRUE(platform::runUntil([&] { return b->tmrMain.isEnabled(); }, 5000));
    EXPECT_EQ(b->txtAngle->text(), record.throws[0].command.angle);
    EXPECT_EQ(b->txtVel->text(), record.throws[0].command.velocity);

    EXPECT_TRUE(b->txtAngle->isReadOnly()) << "the viewer's keys steer the playback, not the boxes";

    // Paused, nothing moves; resumed, it goes on. A tap let go before the next look still counts.
    platform::keyDown(platform::vk::Space);
    platform::keyUp(platform::vk::Space);
    platform::runFor(40);
    EXPECT_TRUE(b->windowTitle().contains(QLatin1String(" - Replay paused - throw 1 of ")));
    const int tick = b->intTick;
    platform::runFor(2000);
    EXPECT_EQ(b->intTick, tick);
    tap(platform::vk::Space);
    platform::runFor(200);
    EXPECT_GT(b->intTick, tick);

    // 8 times the pace; N skips the rest of a throw at once.
    tap(platform::vk::Key0 + 8);
    EXPECT_TRUE(b->windowTitle().contains(QLatin1String(" - Replay 8x - throw ")));
    ASSERT_TRUE(platform::runUntil([&] { return !b->tmrMain.isEnabled(); }, 60000));
    ASSERT_TRUE(platform::runUntil([&] { return b->tmrMain.isEnabled() && b->intTick > 3; }, 60000));
    tap(platform::vk::KeyA + ('N' - 'A'));
    EXPECT_FALSE(b->tmrMain.isEnabled()) << "the throw ran to its end";

    // Played to the end, the match stands as it did when it was recorded.
    ASSERT_TRUE(platform::runUntil([&] { return b->playbackFinished(); }, 600000));
    EXPECT_EQ(b->stateHash(), recorded.back());
    EXPECT_TRUE(testsupport::messageBoxes().isEmpty());

    // Escape leaves.
    tap(platform::vk::Escape);
    EXPECT_EQ(frmBrontix::current(), nullptr);
}

TEST_F(StepTapeTest, PlaybackOfARecordThatDepartsSaysWhereAndCloses)
{
    std::vector<std::uint64_t> recorded;
    model::MatchRecord record = play(32, recorded);
    ASSERT_GE(record.throws.size(), 2u);
    record.throws[1].hash ^= 1;
    frmBrontix::driveNextMatch(record);
    frmBrontix* b = restartBattle(gustySetup());
    ASSERT_NE(b, nullptr);
    testsupport::messageBoxes().clear();
    ASSERT_TRUE(platform::runUntil([] { return frmBrontix::current() == nullptr; }, 600000));
    ASSERT_EQ(testsupport::messageBoxes().size(), 1);
    EXPECT_TRUE(testsupport::messageBoxes()[0].contains(QLatin1String("at throw 2: it ends in another state")))
        << testsupport::messageBoxes()[0].toStdString();
}

// Network play's base: a second battle of the same match, fed each remote turn (the steps taken
// before the throw, the throw and its steps) while it records, ends each throw in the state the
// first one did and holds the same record.
TEST_F(StepTapeTest, RemoteTurnsFedIntoAPlayedMatchEndAlikeAndAreRecordedAlike)
{
    std::vector<std::uint64_t> recorded;
    const model::MatchRecord played = play(32, recorded);
    ASSERT_EQ(played.throws.size(), std::size(kTurns));

    // A turn's steps after its flight came before the next throw: everything after the step that
    // ended the flight (the last flight step or collision test run from the event loop) and the
    // steps that ran inside it.
    const auto splitAtFlightEnd = [](const std::vector<Step>& steps) {
        auto end = steps.end();
        for (auto it = steps.begin(); it != steps.end(); ++it)
            if (it->within == 0 && (it->kind == StepKind::Flight || it->kind == StepKind::Collision))
                end = it + 1;
        while (end != steps.end() && end->within != 0)
            ++end;
        return std::pair{std::vector<Step>(steps.begin(), end), std::vector<Step>(end, steps.end())};
    };

    frmBrontix* b = restartBattle(gustySetup());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isDriven());
    std::vector<Step> before = played.prelude;
    for (std::size_t i = 0; i < played.throws.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "throw " << i + 1);
        auto [flight, after] = splitAtFlightEnd(played.throws[i].steps);
        model::ThrowRecord turn = played.throws[i];
        turn.steps = flight;
        ASSERT_TRUE(b->driveRemoteTurn(before, turn));
        EXPECT_FALSE(b->driveRemoteTurn({}, turn)) << "one turn at a time";
        // The players here cannot throw or choose for the remote player meanwhile.
        b->picSelect_Click(0);
        frmBrontix::Drive d = frmBrontix::Drive::Stepped;
        for (int n = 0; n < 100000 && d == frmBrontix::Drive::Stepped; ++n)
            d = b->driveStep();
        ASSERT_EQ(d, frmBrontix::Drive::ThrowEnded) << b->driveFault().toStdString();
        EXPECT_EQ(b->stateHash(), recorded[i]);
        EXPECT_FALSE(b->isDriven()) << "the timers and the players are back";
        before = after;
    }
    EXPECT_EQ(b->matchRecord().prelude, played.prelude);
    for (std::size_t i = 0; i + 1 < played.throws.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "throw " << i + 1);
        EXPECT_EQ(b->matchRecord().throws[i].steps, played.throws[i].steps);
        EXPECT_EQ(b->matchRecord().throws[i].hash, played.throws[i].hash);
        EXPECT_EQ(b->matchRecord().throws[i].command, played.throws[i].command);
    }

    // A fed turn that departs is named by its number: the first throw is player 1's, not player 2's.
    model::ThrowRecord wrong = played.throws[0];
    wrong.player = 1;
    frmBrontix* again = restartBattle(gustySetup());
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->driveRemoteTurn(played.prelude, wrong));
    frmBrontix::Drive d = frmBrontix::Drive::Stepped;
    for (int n = 0; n < 100000 && d == frmBrontix::Drive::Stepped; ++n)
        d = again->driveStep();
    EXPECT_EQ(d, frmBrontix::Drive::Failed);
    EXPECT_TRUE(again->driveFault().contains(QLatin1String("at throw 1: the throw could not be made")))
        << again->driveFault().toStdString();
}
