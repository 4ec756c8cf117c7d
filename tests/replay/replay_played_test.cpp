// Played matches written by the replay writer while they are played, read back from their files,
// and driven again from what the files hold: every throw ends in the state it ended in when played.
#include "battle/battle_fixture.h"
#include "program/program_fixture.h"

#include "players/computer_seats.h"
#include "replay/match_recorder.h"
#include "replay/replay_file.h"
#include "replay/replay_samples.h"
#include "screens/frmEndgame.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <optional>

using battletest::tap;

namespace {

using battletest::Turn;

// Every type, a war head digging through its own building, a throw that leaves the field.
const Turn kTurns[] = {{2, 270, 30}, {0, 45, 60}, {1, 60, 50}, {3, 50, 70}, {0, 80, 999}, {0, 30, 40}};

battletest::BattleSetup setupOf(const replay::Header& h)
{
    battletest::BattleSetup s;
    s.players = static_cast<std::int16_t>(2 * h.settings.intGameType);
    s.windExtremity = h.settings.intWindExtremity;
    s.windGusts = h.settings.blnWindGusts;
    s.fragLimit = h.settings.intFragLimit;
    s.gravity = h.settings.dblGravity;
    s.buildingHeight = h.settings.intBuildingHeight;
    s.timeOfDay = h.settings.intTimeOfDay;
    for (std::size_t i = 0; i < h.players.size(); ++i) {
        s.names[i] = h.players[i].name;
        s.characters[i] = h.players[i].character;
    }
    return s;
}

replay::Header headerOf(const battletest::BattleSetup& s, std::uint64_t seed)
{
    const modMain::MatchSettings m = battletest::settingsOf(s);
    std::vector<replay::PlayerEntry> players;
    for (int i = 0; i < s.players; ++i)
        players.push_back({s.names[static_cast<std::size_t>(i)], s.characters[static_cast<std::size_t>(i)], 0});
    return replay::makeHeader(seed, m, players);
}

// The one replay the recorder left in the folder, read back (and its path); nothing, with a test
// failure saying why, when there is not exactly one or it does not read.
std::optional<replay::Replay> theOnlyReplayIn(const QTemporaryDir& dir, QString* path = nullptr)
{
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.brontix2-replay")}, QDir::Files);
    if (files.size() != 1) {
        ADD_FAILURE() << files.size() << " replays in the folder, not one";
        return std::nullopt;
    }
    if (path)
        *path = dir.filePath(files[0]);
    std::variant<replay::Replay, QString> read = replay::readReplay(dir.filePath(files[0]));
    if (const QString* why = std::get_if<QString>(&read)) {
        ADD_FAILURE() << why->toStdString();
        return std::nullopt;
    }
    return std::get<replay::Replay>(std::move(read));
}

// The next round is built and the next player may throw.
bool waitsForAThrow(const frmBrontix& b)
{
    return !b.tmrMain.isEnabled() && !b.tmrCollision.isEnabled() && b.txtAngle->isEnabled() && !b.blnRoundOver;
}


class ReplayPlayedTest : public battletest::BattleTest {
protected:
    // After the throw that just ended: its line, and the round's when it ended one.
    void written(replay::ReplayWriter& writer, int roundsBefore)
    {
        writer.appendThrow(battle()->matchRecord());
        if (battle()->intRoundsWon[0] + battle()->intRoundsWon[1] > roundsBefore) {
            writer.appendRoundEnd();
            m_roundEnds.push_back(static_cast<int>(battle()->matchRecord().throws.size()));
        }
        m_played.push_back(battle()->stateHash());
    }

    replay::Result resultNow(bool complete) const
    {
        const frmBrontix* b = battle();
        const int players = modMain::intPlayers;
        return {complete, b->intRoundsWon, std::vector<std::int32_t>(b->lngPoints.begin(), b->lngPoints.begin() + players),
                std::vector<std::int16_t>(b->intFrags.begin(), b->intFrags.begin() + players)};
    }

    // The file read back holds the match as played; driven from it, a new battle ends each throw alike.
    void expectDrivenAlike(const QString& path, const battletest::BattleSetup& setup, const replay::Result& result)
    {
        std::variant<replay::Replay, QString> read = replay::readReplay(path);
        ASSERT_TRUE(std::holds_alternative<replay::Replay>(read)) << std::get<QString>(read).toStdString();
        replay::Replay r = std::get<replay::Replay>(std::move(read));
        replay::Replay expected;
        expected.header = headerOf(setup, battle()->matchRecord().seed);
        expected.record = battle()->matchRecord();
        expected.roundEnds = m_roundEnds;
        expected.result = result;
        EXPECT_EQ(replaytest::difference(r, expected), "");

        frmBrontix::driveNextMatch(std::move(r.record));
        frmBrontix* b = restartBattle(setupOf(r.header));
        ASSERT_NE(b, nullptr);
        std::vector<std::uint64_t> driven;
        EXPECT_EQ(battletest::driveToTheEnd(*b, &driven), frmBrontix::Drive::Finished) << b->driveFault().toStdString();
        EXPECT_EQ(driven, m_played);
    }

    std::vector<std::uint64_t> m_played;
    std::vector<int> m_roundEnds;
};

} // namespace

TEST_F(ReplayPlayedTest, AMatchOfEveryTypeAndACodeIsDrivenAgainFromItsFile)
{
    const battletest::BattleSetup setup = battletest::gustyTwoVsTwo();
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    QTemporaryDir dir;
    replay::ReplayWriter writer(headerOf(setup, b->matchRecord().seed), dir.path());
    ASSERT_TRUE(writer.active());

    // "\ten mangoes" before the first throw: every type on offer, and steps in the prelude.
    battletest::typeCode("\\ten mangoes");
    for (const Turn& t : kTurns) {
        const int roundsBefore = b->intRoundsWon[0] + b->intRoundsWon[1];
        ASSERT_TRUE(playTurn(t)); // the type clicked is a step of the throw before, taken after its end
        written(writer, roundsBefore);
    }
    b->picSelect_Click(0); // after the last throw: written with the result
    ASSERT_FALSE(b->matchRecord().prelude.empty());
    const replay::Result result = resultNow(false);
    writer.finish(result, b->matchRecord());
    expectDrivenAlike(writer.path(), setup, result);
}

// Aimed throws to the frag limit: round ends, the rounds built between them, the summary.
TEST_F(ReplayPlayedTest, AWholeMatchToItsFragLimitIsDrivenAgainFromItsFile)
{
    battletest::BattleSetup setup;
    setup.fragLimit = 2;
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    QTemporaryDir dir;
    replay::ReplayWriter writer(headerOf(setup, b->matchRecord().seed), dir.path());
    for (int n = 0; n < 20 && !b->blnMatchOver; ++n) {
        const programtest::Aim aim = programtest::aimAt(*b, 1 - b->intPlayer).value_or(programtest::Aim{45, 60});
        const int roundsBefore = b->intRoundsWon[0] + b->intRoundsWon[1];
        ASSERT_TRUE(throwAt(aim.angle, aim.velocity));
        ASSERT_TRUE(platform::runUntil([b] { return b->blnMatchOver || waitsForAThrow(*b); }, programtest::kMatchLimitMs));
        written(writer, roundsBefore);
    }
    ASSERT_TRUE(b->blnMatchOver);
    EXPECT_EQ(std::max(b->intRoundsWon[0], b->intRoundsWon[1]), 2);
    EXPECT_EQ(m_roundEnds.size(), static_cast<std::size_t>(b->intRoundsWon[0] + b->intRoundsWon[1]));
    const replay::Result result = resultNow(true);
    writer.finish(result, b->matchRecord());
    expectDrivenAlike(writer.path(), setup, result);
}

// The game's own recording: a match of two computer players written while it is played, then
// played back from its file in the battle window, its throws coming from the file alone.
TEST_F(ReplayPlayedTest, EveryMatchIsRecordedAndItsFilePlaysBackWithoutTheComputerPlayers)
{
    QTemporaryDir dir;
    replay::recordEveryMatch(dir.path());
    battletest::BattleSetup setup;
    setup.fragLimit = 1;
    setup.levels = {2, 4, 0, 0};
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(platform::runUntil([b] { return b->blnMatchOver; }, programtest::kMatchLimitMs));
    const std::uint64_t lastHash = b->matchRecord().throws.back().hash;
    const std::size_t throws = b->matchRecord().throws.size();
    testsupport::resetProgram(); // the battle closes: the file is complete
    replay::stopRecording();

    QString path;
    const std::optional<replay::Replay> read = theOnlyReplayIn(dir, &path);
    ASSERT_TRUE(read.has_value());
    const replay::Replay& r = *read;
    ASSERT_TRUE(r.result.has_value());
    EXPECT_TRUE(r.result->complete);
    EXPECT_EQ(r.header.players[1].computerLevel, 4);
    EXPECT_EQ(r.record.throws.size(), throws);

    // Played back where it was played: the same characters' bitmaps.
    platform::setProgramDirectory(mediaDir());
    ASSERT_EQ(replay::playReplayFile(path), std::nullopt);
    frmBrontix* shown = frmBrontix::current();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isDriven());
    tap(platform::vk::Key0 + 8);
    bool computerPlayed = false;
    ASSERT_TRUE(platform::runUntil(
        [&] {
            computerPlayed = computerPlayed || players::computerTurnUnderWay();
            return shown->playbackFinished();
        },
        programtest::kMatchLimitMs))
        << testsupport::messageBoxes().join(QLatin1Char('|')).toStdString() << " current " << (frmBrontix::current() != nullptr);
    EXPECT_FALSE(computerPlayed) << "the file's throws are played, not the computer's";
    EXPECT_EQ(shown->stateHash(), lastHash);
    EXPECT_EQ(modMain::strPlayerName[0], setup.names[0]);

    // A file that cannot be played says why, and no battle opens.
    testsupport::resetProgram();
    const std::optional<QString> fault = replay::playReplayFile(dir.filePath(QStringLiteral("none.brontix2-replay")));
    ASSERT_TRUE(fault.has_value());
    EXPECT_FALSE(fault->isEmpty());
    EXPECT_EQ(frmBrontix::current(), nullptr);
}

// A replay naming characters this computer lacks names them before anything plays: no battle
// opens, where it would otherwise depart from its record at the first throw.
TEST_F(ReplayPlayedTest, AReplayWithACharacterThisComputerLacksNamesItAndOpensNoBattle)
{
    struct Case {
        const char* name;
        std::array<const char*, 2> characters;
        const char* sentence;
    };
    const Case cases[] = {
        {"one missing", {"Classic Brontix", "Dr Nobody"}, "This replay needs the character \"Dr Nobody\", which this computer lacks."},
        {"both missing", {"Dr Nobody", "Mrs Nobody"},
         "This replay needs the characters \"Dr Nobody\", \"Mrs Nobody\", which this computer lacks."},
        {"one missing twice", {"Dr Nobody", "Dr Nobody"}, "This replay needs the character \"Dr Nobody\", which this computer lacks."},
    };
    std::variant<replay::Replay, QString> golden =
        replay::readReplay(QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/gunner-vs-veteran.brontix2-replay"));
    ASSERT_TRUE(std::holds_alternative<replay::Replay>(golden));
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::resetProgram();
        platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
        replay::Replay r = std::get<replay::Replay>(golden);
        r.header.players[0].character = QString::fromLatin1(c.characters[0]);
        r.header.players[1].character = QString::fromLatin1(c.characters[1]);
        const QString path = dir.filePath(QStringLiteral("lacking.brontix2-replay"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(replay::encodeReplay(r));
        file.close();
        EXPECT_EQ(replay::playReplayFile(path), std::optional<QString>(QString::fromLatin1(c.sentence)));
        EXPECT_EQ(frmBrontix::current(), nullptr);
    }
}

// A golden match played back in the window from its start to its end, on the game clock: at 8x every
// wait of the battle is an eighth as long (the flights, the pauses between throws, the impacts, the
// rounds' building, the dance, the points' rise), so the whole playback takes about an eighth as long.
TEST_F(ReplayPlayedTest, EightTimesThePacePlaysTheWholeMatchBackAboutEightTimesFaster)
{
    const auto playbackMs = [this](int speed) -> std::int64_t {
        testsupport::resetProgram();
        platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR)); // the golden match's characters
        platform::setClockMode(platform::ClockMode::Virtual);
        const QString golden = QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/gunner-vs-veteran.brontix2-replay");
        if (replay::playReplayFile(golden))
            return -1;
        frmBrontix* shown = frmBrontix::current();
        if (!shown)
            return -1;
        const std::int64_t start = platform::tickCount();
        if (speed != 1)
            tap(platform::vk::Key0 + speed);
        if (!platform::runUntil([&] { return shown->playbackFinished(); }, programtest::kMatchLimitMs))
            return -1;
        return platform::tickCount() - start;
    };
    const std::int64_t normal = playbackMs(1);
    const std::int64_t fast = playbackMs(8);
    ASSERT_GT(normal, 0);
    ASSERT_GT(fast, 0);
    EXPECT_GE(static_cast<double>(normal) / static_cast<double>(fast), 7.0) << normal << " ms at 1x, " << fast << " ms at 8x";
}

// Seeking in a golden match, forwards, backwards and by rounds: each throw's state is the one
// recorded for it, and the playback goes on from there to the match's end.
TEST_F(ReplayPlayedTest, SeekingToAnyThrowShowsTheStateRecordedForIt)
{
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR)); // the golden match's characters
    const QString golden = QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/gunner-vs-veteran.brontix2-replay");
    ASSERT_EQ(replay::playReplayFile(golden), std::nullopt);
    frmBrontix* b = frmBrontix::current();
    ASSERT_NE(b, nullptr);
    const model::MatchRecord record = b->matchRecord();
    const int n = b->playbackThrows();
    ASSERT_EQ(n, 12);
    std::vector<int> order;
    for (int t = 1; t <= n; ++t)
        order.push_back(t);
    for (int t = n; t >= 1; --t)
        order.push_back(t);
    for (const int t : {7, 2, 12, 1})
        order.push_back(t);
    for (const int t : order) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(b->seekTo(t)) << b->driveFault().toStdString();
        EXPECT_EQ(b->playbackPosition(), t);
        EXPECT_EQ(b->stateHash(), record.throws[static_cast<std::size_t>(t - 1)].hash);
    }
    // The board shows a player's line from the end of his first throw, as in play: after throw 1
    // only its thrower's, after throw 2 (the other player's) both.
    const auto first = static_cast<std::size_t>(record.throws[0].player);
    ASSERT_NE(record.throws[1].player, record.throws[0].player);
    ASSERT_TRUE(b->seekTo(1));
    EXPECT_FALSE(b->lblPlayerPoints[first]->text().isEmpty());
    EXPECT_TRUE(b->lblPlayerPoints[1 - first]->text().isEmpty()) << b->lblPlayerPoints[1 - first]->text().toStdString();
    ASSERT_TRUE(b->seekTo(2));
    EXPECT_FALSE(b->lblPlayerPoints[1 - first]->text().isEmpty());

    // The rounds of this match end with throws 10 and 12.
    EXPECT_EQ(b->roundStartAfter(3), 10);
    EXPECT_EQ(b->roundStartBefore(11), 10);
    EXPECT_EQ(b->roundStartBefore(10), 0);
    EXPECT_EQ(b->roundStartAfter(10), 12);

    ASSERT_TRUE(b->seekTo(5));
    EXPECT_TRUE(b->windowTitle().endsWith(QStringLiteral("throw 6 of 12, round 1"))) << b->windowTitle().toStdString();
    EXPECT_FALSE(b->blnMatchOver);
    tap(platform::vk::Key0 + 8);
    ASSERT_TRUE(platform::runUntil([&] { return b->playbackFinished(); }, programtest::kMatchLimitMs));
    EXPECT_EQ(b->stateHash(), record.throws.back().hash);
    EXPECT_TRUE(b->blnMatchOver);

    ASSERT_TRUE(platform::runUntil([] { return frmEndgame::current() != nullptr; }, 10000)) << "the end's choices";

    // Back from the summary: the field stands again, the summary and the end's choices go.
    ASSERT_TRUE(b->seekTo(11));
    platform::runFor(1);
    EXPECT_EQ(frmEndgame::current(), nullptr);
    EXPECT_FALSE(b->blnMatchOver);
    EXPECT_TRUE(b->lbl1->isHidden());
    EXPECT_TRUE(b->picUI->isEnabled());
    EXPECT_EQ(b->stateHash(), record.throws[10].hash);
}

// A recorded match whose last throw departs from its record says so before its summary and end
// choices, not over them: neither is ever shown, and the battle closes with the message.
TEST_F(ReplayPlayedTest, ADepartureAtTheLastThrowShowsBeforeTheSummary)
{
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR)); // the golden match's characters
    std::variant<replay::Replay, QString> read =
        replay::readReplay(QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/gunner-vs-veteran.brontix2-replay"));
    ASSERT_TRUE(std::holds_alternative<replay::Replay>(read));
    replay::Replay r = std::get<replay::Replay>(std::move(read));
    r.record.throws.back().hash ^= 1;
    replay::playReplay(r);
    QPointer<frmBrontix> b(frmBrontix::current());
    ASSERT_FALSE(b.isNull());
    bool summaryShown = false;
    bool choicesShown = false;
    platform::Timer sampler([&] {
        summaryShown = summaryShown || (b && !b->lbl1->isHidden());
        choicesShown = choicesShown || frmEndgame::current() != nullptr;
    }, 1);
    sampler.setEnabled(true);
    tap(platform::vk::Key0 + 8);
    ASSERT_TRUE(platform::runUntil([&] { return b.isNull() || b->isUnloaded(); }, programtest::kMatchLimitMs));
    EXPECT_FALSE(summaryShown);
    EXPECT_FALSE(choicesShown);
    ASSERT_FALSE(testsupport::messageBoxes().isEmpty());
    EXPECT_TRUE(testsupport::messageBoxes().last().contains(QStringLiteral("departs from this game at throw 12")))
        << testsupport::messageBoxes().last().toStdString();
}

// Every computer of a network game writes the same header: a player at another computer, and a
// computer player at this one, are both written as people (the other computer does not know the
// level of ours).
TEST_F(ReplayPlayedTest, APlayerAtAnotherComputerIsRecordedAsAPerson)
{
    QTemporaryDir dir;
    replay::recordEveryMatch(dir.path());
    battletest::BattleSetup setup;
    setup.players = 4;
    setup.levels = {0, modMain::kRemotePlayer, 3, modMain::kRemotePlayer};
    ASSERT_NE(startBattle(setup), nullptr);
    ASSERT_TRUE(throwAndWait(45, 50));
    testsupport::resetProgram();
    replay::stopRecording();

    const std::optional<replay::Replay> read = theOnlyReplayIn(dir);
    ASSERT_TRUE(read.has_value());
    const replay::Replay& r = *read;
    ASSERT_EQ(r.header.players.size(), 4u);
    for (const replay::PlayerEntry& p : r.header.players)
        EXPECT_EQ(p.computerLevel, 0) << p.name.toStdString();
    EXPECT_EQ(r.record.throws.size(), 1u);
}

// A match left before its first throw leaves no replay: there is nothing in it to play back. One
// left during its first flight keeps that throw.
TEST_F(ReplayPlayedTest, AMatchLeftBeforeItsFirstThrowLeavesNoReplay)
{
    for (const bool thrown : {false, true}) {
        SCOPED_TRACE(thrown ? "left in the first flight" : "left before the first throw");
        QTemporaryDir dir;
        replay::recordEveryMatch(dir.path());
        ASSERT_NE(restartBattle(battletest::BattleSetup{}), nullptr);
        tap(platform::vk::Up); // a step before the first throw
        if (thrown) {
            ASSERT_TRUE(throwAt(45, 50));
        }
        testsupport::resetProgram();
        replay::stopRecording();
        const QStringList left = QDir(dir.path()).entryList(QDir::Files);
        EXPECT_EQ(left.size(), thrown ? 1 : 0) << left.join(QLatin1Char(' ')).toStdString();
    }
}

// Matches one after another in one program, each to its summary: every file reads back whole.
TEST_F(ReplayPlayedTest, MatchesInARowEachLeaveAWholeReplay)
{
    QTemporaryDir dir;
    replay::recordEveryMatch(dir.path());
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        battletest::BattleSetup setup;
        setup.fragLimit = 3;
        setup.seed = seed;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);
        for (int n = 0; n < 60 && !b->blnMatchOver; ++n) {
            const programtest::Aim aim = programtest::aimAt(*b, 1 - b->intPlayer).value_or(programtest::Aim{45, 60});
            ASSERT_TRUE(throwAt(aim.angle, aim.velocity));
            ASSERT_TRUE(platform::runUntil([b] { return b->blnMatchOver || waitsForAThrow(*b); }, programtest::kMatchLimitMs));
        }
        ASSERT_TRUE(b->blnMatchOver);
    }
    testsupport::resetProgram();
    replay::stopRecording();
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.brontix2-replay")}, QDir::Files);
    ASSERT_EQ(files.size(), 3);
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        std::variant<replay::Replay, QString> read = replay::readReplay(dir.filePath(f));
        ASSERT_TRUE(std::holds_alternative<replay::Replay>(read)) << std::get<QString>(read).toStdString();
        const replay::Replay& r = std::get<replay::Replay>(read);
        ASSERT_TRUE(r.result.has_value()) << "the file is whole, to its result";
        EXPECT_TRUE(r.result->complete);
        EXPECT_EQ(r.roundEnds.size(), static_cast<std::size_t>(r.result->roundsWon[0] + r.result->roundsWon[1]));
    }
}

// Recording stopped and started again writes each match once.
TEST_F(ReplayPlayedTest, RecordingStartedAgainWritesEachThrowOnce)
{
    QTemporaryDir dir;
    replay::recordEveryMatch(dir.path());
    replay::stopRecording();
    replay::recordEveryMatch(dir.path());
    battletest::BattleSetup setup;
    setup.fragLimit = 1;
    frmBrontix* b = startBattle(setup);
    ASSERT_NE(b, nullptr);
    for (int n = 0; n < 60 && !b->blnMatchOver; ++n) {
        const programtest::Aim aim = programtest::aimAt(*b, 1 - b->intPlayer).value_or(programtest::Aim{45, 60});
        ASSERT_TRUE(throwAt(aim.angle, aim.velocity));
        ASSERT_TRUE(platform::runUntil([b] { return b->blnMatchOver || waitsForAThrow(*b); }, programtest::kMatchLimitMs));
    }
    const std::size_t throws = b->matchRecord().throws.size();
    testsupport::resetProgram();
    replay::stopRecording();
    const std::optional<replay::Replay> read = theOnlyReplayIn(dir);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.throws.size(), throws);
    EXPECT_TRUE(read->result.has_value());
}

// A match without wind extremity begins in the wind the last match ended in: its file carries that
// wind, so that it plays back alike in a program that has played nothing before.
TEST_F(ReplayPlayedTest, AStillMatchAfterAWindyOneKeepsItsStartingWindInItsFile)
{
    const double left = windLeftByAWindyBattle();
    ASSERT_GT(left, 0.0);

    QTemporaryDir dir;
    replay::recordEveryMatch(dir.path());
    battletest::BattleSetup still; // extremity 0, no gusts
    still.seed = 77;
    frmBrontix* b = startBattle(still);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->dblWind, left);
    for (const Turn& t : {kTurns[1], kTurns[2]}) {
        ASSERT_TRUE(throwAt(t.angle, t.velocity));
        ASSERT_TRUE(runUntilTurnChanges());
        m_played.push_back(b->stateHash());
    }
    replay::stopRecording();
    testsupport::resetProgram(); // a program that has played nothing: no wind kept

    std::optional<replay::Replay> read = theOnlyReplayIn(dir);
    ASSERT_TRUE(read.has_value());
    replay::Replay r = std::move(*read);
    EXPECT_EQ(r.header.startWind, left);
    EXPECT_EQ(r.record.startWind, left);

    frmBrontix::driveNextMatch(std::move(r.record));
    frmBrontix* again = restartBattle(setupOf(r.header));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->dblWind, left);
    std::vector<std::uint64_t> driven;
    EXPECT_EQ(battletest::driveToTheEnd(*again, &driven), frmBrontix::Drive::Finished) << again->driveFault().toStdString();
    EXPECT_EQ(driven, m_played);
}
