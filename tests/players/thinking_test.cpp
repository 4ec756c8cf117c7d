// Thinking on a worker thread: the same decision as on this thread, the best so far when hurried,
// and nothing left running once cancelled or destroyed.
#include "synthetic_field.h"

#include "players/aim_search.h"
#include "players/thinking.h"

#include <gtest/gtest.h>

using playertest::field;

namespace {

// The tests stand the players on towers 0 and 2, which leaves the middle one between them as an
// obstacle.
const std::vector<playertest::Tower> kCity{{60, 60, 150}, {300, 72, 130}, {560, 60, 120}};

// A search that would take minutes: a budget of ten million flights.
players::Thinker::Job endlessSearch(std::shared_ptr<const players::Situation> s)
{
    // The pointer is captured by value, so the situation lives as long as the job does. Without
    // the token passed on, neither hurry nor cancel could cut the search short.
    return [s](std::stop_token stop) {
        players::SearchRules rules;
        rules.candidates = 10'000'000;
        return players::searchThrow(*s, {1, s->centreX(1), s->centreY(1), 0}, rules, std::move(stop));
    };
}

} // namespace

TEST(Thinking, TheWorkerComesToTheDecisionThisThreadWould)
{
    auto s = std::make_shared<const players::Situation>(field(kCity, {{0}, {2}}));
    players::ComputerPlayer here(players::Level::Veteran, 21);
    // Same level and seed as the other, but a separate player, so neither one's decisions disturb
    // the other's. The second round checks that they still agree after a first throw.
    players::ComputerPlayer there(players::Level::Veteran, 21);
    for (int throwNo = 0; throwNo < 2; ++throwNo) {
        SCOPED_TRACE(throwNo);
        const players::Decision expected = here.decide(*s);
        const std::unique_ptr<players::Thinker> thinker = there.think(s);
        const std::optional<players::Decision> d = thinker->wait();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->command, expected.command);
        EXPECT_EQ(d->candidates, expected.candidates);
        // Compared exactly, with no tolerance: the worker has to repeat the very same calculation.
        EXPECT_EQ(d->aim.error, expected.aim.error);
    }
    EXPECT_EQ(players::Thinker::running(), 0);
}

TEST(Thinking, HurriedItGivesTheBestFoundSoFar)
{
    auto s = std::make_shared<const players::Situation>(field(kCity, {{0}, {2}}));
    players::Thinker thinker(endlessSearch(s));
    // Comes straight after construction, when the worker may hardly have begun; even then a
    // complete command must result.
    thinker.hurry();
    const std::optional<players::Decision> d = thinker.wait();
    ASSERT_TRUE(d);
    // Fewer flights than the budget shows that the search was cut short, not finished.
    EXPECT_LT(d->candidates, 10'000'000);
    EXPECT_FALSE(d->command.angle.isEmpty());
    EXPECT_FALSE(d->command.velocity.isEmpty());
    EXPECT_EQ(thinker.poll(), d) << "the decision stays to be taken";
}

TEST(Thinking, CancelledOrDestroyedItLeavesNothingRunning)
{
    auto s = std::make_shared<const players::Situation>(field(kCity, {{0}, {2}}));
    {
        players::Thinker thinker(endlessSearch(s));
        thinker.cancel();
        EXPECT_EQ(players::Thinker::running(), 0);
        EXPECT_FALSE(thinker.poll()) << "no decision follows a cancel";
        // After a cancel, wait returns empty instead of blocking for a result.
        EXPECT_FALSE(thinker.wait());
    }
    // Two at once, destroyed without a cancel: running() counts across all thinkers, so zero below
    // means that both destructors ended their workers.
    auto thinker = std::make_unique<players::Thinker>(endlessSearch(s));
    auto second = std::make_unique<players::Thinker>(endlessSearch(s));
    thinker.reset();
    second.reset();
    EXPECT_EQ(players::Thinker::running(), 0);
}
