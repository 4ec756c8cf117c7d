// Computer players with no window: each turn's decision made from the battle model's situation and
// thrown through its door, a whole match played headless to its end.
#include "battle/battle_pictures.h"
#include "battle/model/headless.h"
#include "platform/system.h"
#include "players/battle_situation.h"
#include "players/computer_player.h"
#include "support/fixture.h"

#include <array>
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
