// Computer players with no window: each turn's decision made from the battle model's situation and
// thrown through its door, a whole match played headless to its end.
#include "battle/battle_pictures.h"
#include "battle/model/headless.h"
#include "platform/system.h"
#include "players/battle_situation.h"
#include "players/computer_player.h"
#include "support/fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

class HeadlessDuelTest : public testsupport::BrontixTest {};

} // namespace

TEST_F(HeadlessDuelTest, TwoComputersPlayAWholeMatchWithNoWindow)
{
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    model::Lineup lineup;
    lineup.settings.intFragLimit = 2;
    lineup.settings.blnMusic = false;
    lineup.players = 2;
    lineup.names = {QStringLiteral("Anna"), QStringLiteral("Ben")};
    lineup.characters = {QStringLiteral("Classic Brontix"), QStringLiteral("Robo Brontix")};
    std::array<players::ComputerPlayer, 2> computers{players::ComputerPlayer(players::Level::Veteran, 1),
                                                     players::ComputerPlayer(players::Level::Ace, 2)};
    int decisions = 0;
    const auto play = [&](model::Battle& b) {
        ++decisions;
        const players::Situation s = players::situationOf(b, model::Schedule{});
        return computers[static_cast<std::size_t>(b.match.intPlayer)].decide(s).command;
    };
    model::HeadlessBattle headless;
    model::Start start;
    start.seed = 2027;
    const model::HeadlessBattle::Outcome out =
        headless.play(lineup, battlepics::castOf(lineup.characters, lineup.players), start, play, 200);

    EXPECT_TRUE(headless.battle.match.blnMatchOver);
    EXPECT_EQ(headless.battle.phase(), model::Phase::MatchOver);
    EXPECT_EQ(std::max(headless.battle.match.intRoundsWon[0], headless.battle.match.intRoundsWon[1]), 2);
    EXPECT_EQ(out.throws, decisions);
    EXPECT_EQ(out.roundEnds.size(), static_cast<std::size_t>(headless.battle.match.intRoundsWon[0]
                                                             + headless.battle.match.intRoundsWon[1]));
    // The match's record drives back to the same end.
    model::HeadlessBattle checker;
    EXPECT_EQ(checker.drive(lineup, battlepics::castOf(lineup.characters, lineup.players), headless.battle.record()).end,
              model::Battle::Drive::Finished);
    EXPECT_EQ(checker.battle.stateHash(), headless.battle.stateHash());
}

namespace {

// Seeded duels with no window: one computer throws at the same target five times at most, from a
// seat on either side of the field by turns, while the other player drops his projectile onto his
// own roof. Per throw, the distance from where it came down to the target's centre (0 once hit).
std::array<std::vector<double>, 5> missesByThrow(players::Level level, bool gusts, int duels)
{
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    model::Lineup lineup;
    lineup.settings.blnMusic = false;
    lineup.settings.blnWindGusts = gusts;
    lineup.settings.intFragLimit = 50;
    lineup.players = 2;
    lineup.names = {QStringLiteral("Anna"), QStringLiteral("Ben")};
    lineup.characters = {QStringLiteral("Classic Brontix"), QStringLiteral("Robo Brontix")};
    const model::Cast cast = battlepics::castOf(lineup.characters, lineup.players);
    const model::Throw drop{model::Weapon::Banana, QStringLiteral("90"), QStringLiteral("0")};
    std::array<std::vector<double>, 5> misses;
    for (int k = 0; k < duels; ++k) {
        const int seat = k % 2;
        players::ComputerPlayer cpu(level, 100 + static_cast<std::uint64_t>(k));
        int throws = 0;
        bool done = false;
        bool pending = false; // a throw of the computer's whose end is still to be read
        int wonBefore = 0;
        players::Situation before;
        model::Throw last;
        const auto settle = [&](const model::Battle& b) {
            if (!pending)
                return;
            pending = false;
            const auto t = static_cast<std::size_t>(throws - 1);
            const int other = 1 - seat;
            double miss = 0;
            if (b.match.intRoundsWon[static_cast<std::size_t>(seat)] == wonBefore) {
                const players::Landing l = players::landingOf(before, last, 1);
                miss = std::hypot(l.x - before.centreX(other), l.y - before.centreY(other));
            }
            misses[t].push_back(miss);
            done = miss == 0 || throws == 5 || b.match.intRoundsWon[static_cast<std::size_t>(other)] != 0;
            if (done) // a hit stays on target; after its own fall its last miss stands
                for (std::size_t n = t + 1; n < misses.size(); ++n)
                    misses[n].push_back(miss);
        };
        const auto play = [&](model::Battle& b) {
            settle(b);
            if (b.match.intPlayer != seat || done)
                return drop;
            before = players::situationOf(b, model::Schedule{});
            wonBefore = b.match.intRoundsWon[static_cast<std::size_t>(seat)];
            last = cpu.decide(before).command;
            ++throws;
            pending = true;
            return last;
        };
        model::HeadlessBattle headless;
        model::Start start;
        start.seed = 7000 + static_cast<std::uint64_t>(k);
        start.startWind = 0.1;
        headless.play(lineup, cast, start, play, 11);
        settle(headless.battle);
    }
    return misses;
}

double quantile(std::vector<double> v, double share)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[static_cast<std::size_t>(share * static_cast<double>(v.size() - 1) + 0.5)];
}

} // namespace

// Every level comes nearer its target from its first throw to its fifth, gusts on and off (a
// Rookie slowly): over 80 seeded duels the median miss falls, and so do the wider misses.
TEST_F(HeadlessDuelTest, EveryLevelComesNearerThrowByThrow)
{
    for (const bool gusts : {true, false}) {
        for (int lv = 0; lv < players::kLevels; ++lv) {
            const auto level = static_cast<players::Level>(lv);
            SCOPED_TRACE(testing::Message() << players::traitsOf(level).name << (gusts ? " gusts" : " still"));
            const std::array<std::vector<double>, 5> misses = missesByThrow(level, gusts, 80);
            ASSERT_EQ(misses[0].size(), 80u);
            ASSERT_EQ(misses[4].size(), 80u);
            // The median falls (an ace's may be a hit already), and by the fifth throw so do the
            // wider misses (three duels in four miss by less).
            const double median1 = quantile(misses[0], 0.5);
            EXPECT_LE(quantile(misses[2], 0.5), median1);
            EXPECT_LE(quantile(misses[4], 0.5), quantile(misses[2], 0.5));
            if (median1 > 0) {
                EXPECT_LT(quantile(misses[4], 0.5), median1 * 0.8);
            }
            const double wide1 = quantile(misses[0], 0.75);
            EXPECT_GT(wide1, 0) << "the first throw is aimed off the target";
            EXPECT_LT(quantile(misses[4], 0.75), wide1);
        }
    }
}
