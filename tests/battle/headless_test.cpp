// The battle with no window: a match it plays is a match the window plays back to the same states,
// and a record the window made plays back headless; every throw's state the same on both.
#include "battle_fixture.h"

#include "battle/battle_pictures.h"
#include "battle/model/headless.h"
#include "battle/typed_codes.h"
#include "platform/system.h"

using battletest::BattleSetup;
using battletest::BattleTest;

namespace {

model::Lineup lineupOf(const BattleSetup& setup)
{
    model::Lineup l;
    l.settings = battletest::settingsOf(setup);
    l.players = setup.players;
    for (std::size_t k = 0; k < model::kMaxPlayers; ++k) {
        l.names[k] = setup.names[k];
        l.characters[k] = setup.characters[k];
    }
    return l;
}

// Every type in turn, from the third throw on, once the first turn has typed the code that offers
// them all; scattered numbers from a stream of their own.
class Scripted {
public:
    model::Throw operator()(model::Battle& b)
    {
        if (m_made == 0)
            b.step({model::StepKind::Code, static_cast<std::int16_t>(typedcodes::Code::AllBananas)});
        const auto type = static_cast<model::Weapon>(m_made >= 2 ? m_made % model::kWeaponTypes : 0);
        ++m_made;
        return {type, QString::number(25 + static_cast<int>(m_aim.next() * 60)),
                QString::number(35 + static_cast<int>(m_aim.next() * 70))};
    }

private:
    platform::RandomStream m_aim{31};
    int m_made = 0;
};

} // namespace

TEST_F(BattleTest, AMatchPlayedHeadlessPlaysBackInTheWindowToTheSameStates)
{
    BattleSetup setup = battletest::gustyTwoVsTwo();
    setup.mediaPack = true;
    setup.fragLimit = 2;
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    const model::Lineup lineup = lineupOf(setup);

    model::HeadlessBattle headless;
    model::Start start;
    start.seed = 77;
    const model::HeadlessBattle::Outcome played = headless.play(
        lineup, battlepics::castOf(lineup.characters, lineup.players), start, Scripted(), 60);
    const model::MatchRecord record = headless.battle.record();
    ASSERT_GE(played.throws, 8);
    ASSERT_EQ(record.throws.size(), static_cast<std::size_t>(played.throws));

    frmBrontix::driveNextMatch(record);
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    std::vector<std::uint64_t> hashes;
    EXPECT_EQ(battletest::driveToTheEnd(*b, &hashes), frmBrontix::Drive::Finished) << b->driveFault().toStdString();
    ASSERT_EQ(hashes.size(), record.throws.size());
    for (std::size_t i = 0; i < hashes.size(); ++i)
        EXPECT_EQ(hashes[i], record.throws[i].hash) << "throw " << i + 1;
    EXPECT_EQ(b->stateHash(), headless.battle.stateHash());
    EXPECT_EQ(b->intRoundsWon, headless.battle.match.intRoundsWon);
}

TEST_F(BattleTest, AMatchPlayedInTheWindowPlaysBackHeadless)
{
    BattleSetup setup = battletest::gustyTwoVsTwo(5);
    setup.mediaPack = true;
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    const battletest::Turn turns[] = {{0, 45, 60}, {0, 70, 40}, {0, 30, 90, 0}, {0, 60, 55}, {0, 50, 70}, {0, 80, 30}};
    for (const battletest::Turn& t : turns)
        ASSERT_TRUE(playTurn(t));
    const model::MatchRecord record = b->matchRecord();
    ASSERT_EQ(record.throws.size(), std::size(turns));

    model::HeadlessBattle headless;
    const model::Lineup lineup = lineupOf(setup);
    const model::HeadlessBattle::Outcome out =
        headless.drive(lineup, battlepics::castOf(lineup.characters, lineup.players), record);
    EXPECT_EQ(out.end, model::Battle::Drive::Finished) << headless.battle.driveFault().toStdString();
    EXPECT_EQ(out.throws, static_cast<int>(std::size(turns)));
    EXPECT_EQ(headless.battle.stateHash(), b->stateHash());
}
