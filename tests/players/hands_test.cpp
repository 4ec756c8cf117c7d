// The hands on the virtual clock: a second's thought at least, then the type, the angle digits, the
// velocity digits and Throw at a readable pace; a late decision, a hurried one, pause and resume,
// and cancel at any moment.
#include "synthetic_field.h"

#include "platform/clock.h"
#include "players/aim_search.h"
#include "players/hands.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The controls of a turn, logging each call with its moment on the game clock.
struct Controls : players::TurnControls {
    struct Call {
        std::int64_t at;
        QString what;
    };
    std::vector<Call> calls;
    // pressThrow logs the throw before it returns this, so a refused throw still stands in the
    // log.
    bool acceptThrow = true;
    std::function<void()> onVelocity; // runs inside typeVelocity

    // The moment comes from the platform clock, which SetUp makes virtual, so gaps between calls
    // can be checked in exact milliseconds.
    void log(const QString& what) { calls.push_back({platform::tickCount(), what}); }
    void chooseType(model::Weapon w) override { log(QStringLiteral("type ") + QString::number(model::indexOf(w))); }
    void typeAngle(const QString& digits) override { log(QStringLiteral("angle ") + digits); }
    // Each call carries the whole box so far, not the new key alone: 45 arrives as "angle 4", then
    // "angle 45".
    void typeVelocity(const QString& digits) override
    {
        log(QStringLiteral("velocity ") + digits);
        if (onVelocity)
            onVelocity();
    }
    bool pressThrow(const model::Throw& c) override
    {
        // The two strings go into one arg call, which fills %2 and %3 in a single pass; the number
        // has already taken %1.
        log(QStringLiteral("throw %1 %2 %3").arg(model::indexOf(c.weapon)).arg(c.angle, c.velocity));
        return acceptThrow;
    }
    QStringList whats() const
    {
        QStringList list;
        for (const Call& c : calls)
            list << c.what;
        return list;
    }
};

// A decision that a test makes ready when it likes, or that comes when hurried.
struct Scripted : players::PendingDecision {
    // Both pointers lead to locals of the test, which can thus still set the decision after Hands
    // has taken ownership of this object. Those locals must outlive it.
    std::optional<players::Decision>* ready;
    std::int64_t* hurriedAt;
    Scripted(std::optional<players::Decision>* r, std::int64_t* h) : ready(r), hurriedAt(h) {}
    std::optional<players::Decision> poll() override { return *ready; }
    void hurry() override
    {
        *hurriedAt = platform::tickCount();
        *ready = decision();
    }
    void cancel() override {}
    // Banana is weapon 0, and the tests expect no "type" call for it: the log starts at "angle 7".
    // Magnetic, weapon 3, does get its "type 3".
    static players::Decision decision()
    {
        players::Decision d;
        d.command = {model::Weapon::Banana, QStringLiteral("7"), QStringLiteral("105")};
        return d;
    }
};

players::Decision magnetAt45()
{
    players::Decision d;
    d.command = {model::Weapon::Magnetic, QStringLiteral("45"), QStringLiteral("62")};
    return d;
}

class HandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setClockMode(platform::ClockMode::Virtual);
        // Read after the switch to virtual time, so that both ends of every difference come from
        // the same clock.
        t0 = platform::tickCount();
    }
    std::int64_t t0 = 0;
    // As a fixture member this outlives the Hands that each test creates in its body and that
    // calls into it.
    Controls controls;
};

} // namespace

TEST_F(HandsTest, TypesTheThrowAtAReadablePaceAfterASecondsThought)
{
    players::Hands hands(controls);
    hands.start(players::madeDecision(magnetAt45()));
    EXPECT_EQ(hands.phase(), players::Hands::Phase::Thinking);
    // Ample time: the first key comes by 1100 ms and five gaps of at most 250 ms end by 2350.
    platform::runFor(5000);
    EXPECT_EQ(controls.whats(), (QStringList{"type 3", "angle 4", "angle 45", "velocity 6", "velocity 62", "throw 3 45 62"}));
    // Stops the test here on a wrong count, because the lines below read the front and index the
    // calls.
    ASSERT_EQ(controls.calls.size(), 6u);
    EXPECT_GE(controls.calls.front().at - t0, 1000) << "a second's thought before the first key";
    EXPECT_LE(controls.calls.front().at - t0, 1100);
    for (std::size_t i = 1; i < controls.calls.size(); ++i) {
        const std::int64_t gap = controls.calls[i].at - controls.calls[i - 1].at;
        EXPECT_GE(gap, 150) << i;
        EXPECT_LE(gap, 250) << i;
    }
    EXPECT_EQ(hands.phase(), players::Hands::Phase::Thrown);
}

// The first key waits for the decision; a decision still not made after five seconds is hurried.
TEST_F(HandsTest, WaitsForALateDecisionAndHurriesASlowOne)
{
    std::optional<players::Decision> ready;
    std::int64_t hurriedAt = -1;
    players::Hands hands(controls);
    hands.start(std::make_unique<Scripted>(&ready, &hurriedAt));
    // Well past the second's thought, so only the missing decision can be holding back the first
    // key.
    platform::runFor(2500);
    EXPECT_TRUE(controls.calls.empty());
    ready = Scripted::decision();
    // Long enough for the first key, due within 50 ms of the decision, and too short for a second,
    // which follows at least 150 ms later.
    platform::runFor(100);
    ASSERT_EQ(controls.whats(), QStringList{"angle 7"});
    EXPECT_LE(controls.calls.front().at - t0, 2550) << "the first key soon after the decision";

    controls.calls.clear();
    // Scripted reads through the pointer, so this makes the next turn start undecided. The same
    // Hands is started again with the first throw half typed, and none of its remaining keys may
    // appear in the new log.
    ready.reset();
    t0 = platform::tickCount();
    hands.start(std::make_unique<Scripted>(&ready, &hurriedAt));
    // The hurry falls at 5000 ms, which leaves 1000 ms for five calls with four gaps between them.
    platform::runFor(6000);
    EXPECT_EQ(hurriedAt - t0, 5000);
    EXPECT_EQ(controls.whats(), (QStringList{"angle 7", "velocity 1", "velocity 10", "velocity 105", "throw 0 7 105"}));
}

TEST_F(HandsTest, APauseHoldsTheTyping)
{
    players::Hands hands(controls);
    hands.start(players::madeDecision(magnetAt45()));
    platform::runFor(1300); // the type and the first digit
    ASSERT_EQ(controls.calls.size(), 2u);
    hands.pause();
    platform::runFor(3000);
    EXPECT_EQ(controls.calls.size(), 2u);
    const std::int64_t resumedAt = platform::tickCount();
    hands.resume();
    platform::runFor(3000);
    ASSERT_EQ(controls.calls.size(), 6u);
    // Measured from the resume, not from the last key: time spent paused does not count toward the
    // wait before the next digit.
    EXPECT_GE(controls.calls[2].at - resumedAt, 150);
    EXPECT_EQ(hands.phase(), players::Hands::Phase::Thrown);
}

TEST_F(HandsTest, ACancelStopsThinkingAndTypingAtOnce)
{
    // While thinking: a real search on its worker, far too long to end by itself.
    auto s = std::make_shared<const players::Situation>(playertest::field({{60, 60, 150}, {560, 60, 120}}, {{0}, {1}}));
    // The job holds its own shared pointer to the situation, so the field stays alive for as long
    // as the worker may read it. The stop token is handed on to the search, which is how a cancel
    // reaches it.
    players::Thinker::Job endless = [s](std::stop_token stop) {
        players::SearchRules rules;
        rules.candidates = 10'000'000;
        return players::searchThrow(*s, {1, s->centreX(1), s->centreY(1), 0}, rules, std::move(stop));
    };
    struct Case {
        const char* name;
        bool thinking;
        int cancelAtMs;
    };
    // 500 ms lies inside the second's thought. 1500 ms lies after the first key, due by 1100, and
    // before the throw, which cannot come earlier than 1000 + 5 * 150 = 1750.
    const Case cases[] = {{"while thinking", true, 500}, {"while typing", false, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controls.calls.clear();
        t0 = platform::tickCount();
        players::Hands hands(controls);
        hands.start(c.thinking ? std::make_unique<players::Thinker>(endless) : players::madeDecision(magnetAt45()));
        platform::runFor(c.cancelAtMs);
        EXPECT_EQ(hands.phase(), c.thinking ? players::Hands::Phase::Thinking : players::Hands::Phase::Typing);
        const std::size_t typed = controls.calls.size();
        hands.cancel();
        // Checked with no clock time run since the cancel: the worker must have ended by the time
        // cancel returns.
        EXPECT_EQ(players::Thinker::running(), 0);
        EXPECT_EQ(hands.phase(), players::Hands::Phase::Idle);
        platform::runFor(5000);
        EXPECT_EQ(controls.calls.size(), typed) << "nothing typed after the cancel";
    }
}

TEST_F(HandsTest, ACancelFromInsideAControlEndsTheTurn)
{
    players::Hands hands(controls);
    // The cancel arrives while Hands is still inside its own call to typeVelocity. Controls logs
    // before it runs this hook, so "velocity 6" is recorded, but "velocity 62" and the throw must
    // not follow.
    controls.onVelocity = [&] { hands.cancel(); }; // the battle closed as the first velocity digit went in
    hands.start(players::madeDecision(magnetAt45()));
    platform::runFor(5000);
    EXPECT_EQ(controls.whats(), (QStringList{"type 3", "angle 4", "angle 45", "velocity 6"}));
    EXPECT_EQ(hands.phase(), players::Hands::Phase::Idle);
}

TEST_F(HandsTest, AThrowTheBattleTurnsDownIsReported)
{
    controls.acceptThrow = false;
    players::Hands hands(controls);
    hands.start(players::madeDecision(magnetAt45()));
    platform::runFor(5000);
    EXPECT_EQ(hands.phase(), players::Hands::Phase::Refused);
    // The decision stays readable after the refusal; the assertion guards the dereference below.
    ASSERT_TRUE(hands.decision());
    EXPECT_EQ(hands.decision()->command, magnetAt45().command);
}
