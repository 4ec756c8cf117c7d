// Golden replays: matches recorded by this version and kept under tests/replay/golden. Each must be
// driven again to its recorded state hashes after every change that claims to keep the game as it
// is. A change that alters the simulation on purpose makes a new model::kSimulation: the golden
// replays of the older simulations stay and must still play by their own rules, and new ones are
// recorded beside them, with BRONTIX_GOLDEN_DIR=tests/replay/golden, by running the test program
// with --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_RecordTheGoldenReplays'.
#include "battle/battle_fixture.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "replay/match_recorder.h"
#include "replay/replay_file.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <variant>


namespace {

constexpr std::int64_t kMatchLimitMs = 30 * 60 * 1000;

QString goldenFolder() { return QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden"); }


class GoldenReplayTest : public battletest::BattleTest {
protected:
    // Drives the replay to its end on the media pack; the fault, or empty.
    QString driveToTheEnd(const replay::Replay& r)
    {
        platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
        platform::setClockMode(platform::ClockMode::Virtual);
        replay::playReplay(r);
        frmBrontix* b = frmBrontix::current();
        if (!b)
            return QStringLiteral("no battle");
        const frmBrontix::Drive d = battletest::driveToTheEnd(*b);
        return d == frmBrontix::Drive::Finished ? QString() : b->driveFault();
    }
};

} // namespace

TEST_F(GoldenReplayTest, EveryGoldenReplayPlaysBackToItsRecordedHashes)
{
    const QStringList files = QDir(goldenFolder()).entryList({QStringLiteral("*.brontix2-replay")}, QDir::Files);
    ASSERT_GE(files.size(), 3) << "the golden replays are missing from " << goldenFolder().toStdString();
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        std::variant<replay::Replay, QString> read = replay::readReplay(goldenFolder() + QLatin1Char('/') + file);
        ASSERT_TRUE(std::holds_alternative<replay::Replay>(read)) << std::get<QString>(read).toStdString();
        const replay::Replay& r = std::get<replay::Replay>(read);
        ASSERT_FALSE(r.record.throws.empty());
        EXPECT_EQ(driveToTheEnd(r), QString());
        testsupport::resetProgram();
    }
}

// Records the golden replays into BRONTIX_GOLDEN_DIR (see the top of this file).
TEST_F(GoldenReplayTest, DISABLED_RecordTheGoldenReplays)
{
    const QString folder = qEnvironmentVariable("BRONTIX_GOLDEN_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "set BRONTIX_GOLDEN_DIR";
    replay::recordEveryMatch(folder);
    const auto play = [&](battletest::BattleSetup setup, const std::function<void(frmBrontix*)>& script) {
        setup.mediaPack = true;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        script(b);
        testsupport::resetProgram();
    };
    // "1 vs 1", a gunner against a veteran, in a gusty wind, to two rounds.
    battletest::BattleSetup one;
    one.fragLimit = 2;
    one.windExtremity = 25;
    one.windGusts = true;
    one.levels = {2, 4, 0, 0};
    play(one, [](frmBrontix* b) { platform::runUntil([b] { return b->blnMatchOver; }, kMatchLimitMs); });
    // "2 vs 2", four computer players at four levels, at night, to one round.
    battletest::BattleSetup four;
    four.players = 4;
    four.timeOfDay = modMain::kNight;
    four.windExtremity = 15;
    four.fragLimit = 1;
    four.levels = {1, 3, 5, 2};
    play(four, [](frmBrontix* b) { platform::runUntil([b] { return b->blnMatchOver; }, kMatchLimitMs); });
    // People: a typed code, every type, a war head through its own building, a type changed in flight.
    battletest::BattleSetup people;
    people.players = 4;
    people.windExtremity = 30;
    people.windGusts = true;
    people.fragLimit = 50;
    play(people, [this](frmBrontix*) {
        battletest::typeCode("\\ten mangoes");
        const battletest::Turn turns[] = {{2, 270, 30}, {0, 45, 60}, {1, 60, 50}, {3, 50, 70}, {0, 80, 999}, {0, 30, 40, 2}};
        for (const battletest::Turn& t : turns)
            playTurn(t);
    });
    replay::stopRecording();
}
