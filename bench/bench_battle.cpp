// Micro figures of the battle: building a round, one flight step, one collision tick, a crater,
// MakeTransparent on a sprite, the simulation's own step and test, and whole simulated matches,
// all on the virtual clock.
#include "bench_support.h"

#include "battle/battle_pictures.h"
#include "battle/frmBrontix.h"
#include "battle/model/headless.h"
#include "battle/model/flight_sim.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "replay/match_recorder.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

// A fresh battle for each benchmark, closed afterwards.
struct Battle {
    explicit Battle(int players = 2) { w = benchsupport::openBattle(players, false); }
    explicit Battle(frmBrontix* opened) : w(opened) {}
    ~Battle()
    {
        modMain::blnInGame = false;
        w->unload();
        platform::runFor(1);
        platform::resetProgramEnded();
    }
    frmBrontix* w;
};

// Each round's loading window is closed at its end and destroyed once no handler is on the stack,
// which in the game is the next idle moment. runFor(0) is that moment here (it pumps nothing while
// pumps are suppressed): without it the closed windows would pile up, and every later round would
// pay for walking them when a window is activated.
void BM_RoundBuild(benchmark::State& state)
{
    Battle b;
    platform::setPumpsSuppressed(true);
    for (auto _ : state) {
        b.w->GameLoad();
        platform::runFor(0);
    }
    platform::setPumpsSuppressed(false);
}
BENCHMARK(BM_RoundBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Skyline(benchmark::State& state)
{
    Battle b;
    platform::setPumpsSuppressed(true);
    for (auto _ : state) {
        state.PauseTiming();
        b.w->picBld->setPicture(b.w->field.sky.image()); // the sky again, as each round starts
        state.ResumeTiming();
        b.w->DrawBuildings();
    }
    platform::setPumpsSuppressed(false);
}
BENCHMARK(BM_Skyline)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadField(benchmark::State& state)
{
    Battle b;
    const platform::Surface& field = b.w->field.skyline;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int y = 0; y < frmBrontix::kFieldHeight; ++y)
            for (int x = 0; x < frmBrontix::kFieldWidth; ++x)
                sum += field.point(x, y);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadField)->Unit(benchmark::kMicrosecond);

// A flight high above the city on a calm day: straight up at one pixel per unit of flight time,
// no gravity. It never leaves the field during the measurement (which would measure the end of a
// turn instead): it climbs 1 pixel per 10 steps from y = 100, and restarts before the field's top
// bound (1800 above) is near.
constexpr std::int16_t kFlightRestartTick = 15000; // 1500 pixels up

void prepareFlight(frmBrontix* w)
{
    w->battle.setTypedVelocity(1);
    w->intAngle = 90;
    w->intTick = 0;
    w->intWeapon = model::Weapon::Banana;
    w->intLaunchX = 300;
    w->intLaunchY = 100;
    modMain::dblGravity = 0;
    w->takeSettings();
    w->dblWind = 0;
    w->dblWindDrift = 0;
}

void BM_FlightStep(benchmark::State& state)
{
    Battle b;
    prepareFlight(b.w);
    const std::int16_t misses = b.w->intMisses[static_cast<std::size_t>(b.w->intPlayer)];
    for (auto _ : state) {
        b.w->tmrMain_Timer();
        if (b.w->intTick > kFlightRestartTick)
            b.w->intTick = 0;
    }
    if (b.w->intMisses[static_cast<std::size_t>(b.w->intPlayer)] != misses)
        state.SkipWithError("the flight left the field: the end of a turn was measured");
    b.w->tmrMain.setEnabled(false);
    b.w->tmrCollision.setEnabled(false);
}
BENCHMARK(BM_FlightStep)->Unit(benchmark::kNanosecond);

// A whole throw flown in advance to what it meets, against a copy of the round's field, as an aim
// search flies its candidates: a 45-degree banana at 60 into the wind and the skyline of a fresh round.
void BM_SimulatedThrow(benchmark::State& state)
{
    Battle b;
    const model::FieldCopy copy(b.w->fieldView());
    const model::FieldView& field = copy.view();
    const model::Flight flight = b.w->flightFor(45, 60);
    const model::Schedule schedule{b.w->tmrMain.interval(), b.w->tmrCollision.interval(), true};
    int steps = 0;
    for (auto _ : state) {
        const model::FlightEnd end = model::flyToFirstContact(field, b.w->intPlayer, flight, schedule);
        steps = end.steps;
        benchmark::DoNotOptimize(end);
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_SimulatedThrow)->Unit(benchmark::kMicrosecond);

// The simulation's flight step alone, as an aim search takes thousands of them: the same climb.
void BM_SimFlightStep(benchmark::State& state)
{
    model::Flight flight;
    flight.launchX = 300;
    flight.launchY = 100;
    flight.angle = 90;
    flight.velocity = 1;
    flight.gravity = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flight.step());
        if (flight.tick > kFlightRestartTick)
            flight.tick = 0;
    }
}
BENCHMARK(BM_SimFlightStep)->Unit(benchmark::kNanosecond);

// The simulation's collision test alone: every probe of it, in free sky between the players and low
// enough for the building probes.
void BM_SimCollisionTest(benchmark::State& state)
{
    Battle b;
    const model::FieldView field = b.w->fieldView();
    for (auto _ : state) {
        model::CollisionScan scan(b.w->intPlayer, 360, 200);
        benchmark::DoNotOptimize(scan.next(field));
    }
}
BENCHMARK(BM_SimCollisionTest)->Unit(benchmark::kNanosecond);

void BM_CollisionTick(benchmark::State& state)
{
    Battle b;
    b.w->imgProjectile->move(360, 200); // free sky between the players
    b.w->imgProjectile->show();
    for (auto _ : state)
        b.w->tmrCollision_Timer();
}
BENCHMARK(BM_CollisionTick)->Unit(benchmark::kNanosecond);

void BM_Crater(benchmark::State& state)
{
    Battle b;
    QTemporaryDir silent; // no sound files: the crater's drawing alone is measured
    platform::setProgramDirectory(silent.path());
    b.w->intWeapon = model::Weapon::War; // the war projectile's crater has no glow animation
    int x = 20;
    for (auto _ : state) {
        b.w->imgProjectile->move(x, 420);
        b.w->HitBuilding();
        x = x >= 690 ? 20 : x + 7;
    }
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
}
BENCHMARK(BM_Crater)->Unit(benchmark::kMicrosecond);

void BM_MakeTransparent(benchmark::State& state)
{
    Battle b;
    platform::PictureBox& p = *b.w->Player[0];
    for (auto _ : state) {
        state.PauseTiming();
        p.cls(); // the white pixels of the picture show again
        state.ResumeTiming();
        b.w->MakeTransparent(p, 0, 0, static_cast<float>(p.width()), static_cast<float>(p.height()));
    }
}
BENCHMARK(BM_MakeTransparent)->Unit(benchmark::kMicrosecond);

// A whole match of random throws on the virtual clock, from the battle's load to its summary.
void BM_FullMatch(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state) {
        platform::RandomStream aim(seed);
        platform::setRandomBase(seed++);
        Battle b;
        int throws = 0;
        while (!b.w->lbl1->isVisible() && throws < 400 && !b.w->isUnloaded()) {
            b.w->txtAngle->setText(QString::number(30 + static_cast<int>(aim.next() * 40)));
            b.w->txtVel->setText(QString::number(40 + static_cast<int>(aim.next() * 50)));
            b.w->cmdThrow_Click();
            platform::runUntil([&] { return !b.w->tmrMain.isEnabled() && b.w->txtAngle->isEnabled(); }, 60000);
            ++throws;
        }
        state.counters["throws"] = throws;
    }
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMillisecond)->Iterations(5);


// A throw that meets an opponent, found by flying a grid of candidates; a steep lob when none does.
model::Throw aimAtAnOpponent(const model::Battle& b, const model::Schedule& schedule)
{
    const model::FieldCopy field(b.fieldView());
    for (int velocity = 30; velocity <= 150; velocity += 2) {
        for (int angle = 15; angle <= 85; angle += 5) {
            const model::FlightEnd end =
                model::flyToFirstContact(field.view(), b.match.intPlayer, b.flightFor(angle, velocity), schedule);
            if (end.contact && end.contact->kind == model::Contact::Kind::Player)
                return {model::Weapon::Banana, QString::number(angle), QString::number(velocity)};
        }
    }
    return {model::Weapon::Banana, QStringLiteral("80"), QStringLiteral("50")};
}

model::Throw aimAtAnOpponent(const frmBrontix& f)
{
    return aimAtAnOpponent(f.battle, {f.tmrMain.interval(), f.tmrCollision.interval(), true});
}

constexpr std::uint64_t kMatchSeed = 4242; // the match the window and the headless battle both play

// The settings and players of the aimed matches, for a battle with no window.
model::Lineup headlessLineup(int fragLimit)
{
    model::Lineup l;
    l.settings.intFragLimit = static_cast<std::int16_t>(fragLimit);
    l.settings.blnMusic = false;
    l.players = 2;
    l.names = {QStringLiteral("Player 1"), QStringLiteral("Player 2")};
    l.characters = {QStringLiteral("Classic Brontix"), QStringLiteral("Robo Brontix")};
    return l;
}

// Whole "1 vs 1" matches at a frag limit, every throw aimed through the simulation and made with the
// Throw command, from the battle's load to its summary: the time per round played should not grow
// with the number of rounds.
void BM_AimedMatch(benchmark::State& state)
{
    std::uint64_t seed = 1;
    std::int64_t rounds = 0;
    std::int64_t throws = 0;
    for (auto _ : state) {
        platform::setRandomBase(seed++);
        benchsupport::setDefaultMatch(2, false);
        modMain::intFragLimit = static_cast<std::int16_t>(state.range(0));
        frmBrontix* w = frmBrontix::get();
        w->show();
        Battle b{w};
        while (!b.w->blnMatchOver && throws < 100000 && !b.w->isUnloaded()) {
            if (!b.w->Throw(aimAtAnOpponent(*b.w)))
                break;
            platform::runUntil([&] { return !b.w->tmrMain.isEnabled() && b.w->txtAngle->isEnabled(); }, 60000);
            ++throws;
        }
        rounds += b.w->intRoundsWon[0] + b.w->intRoundsWon[1];
    }
    state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
    state.counters["throws"] = benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kAvgIterations);
    state.counters["ms_per_round"] = benchmark::Counter(
        static_cast<double>(rounds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AimedMatch)->Arg(1)->Arg(5)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

// The throws of an aimed "1 vs 1" match to a frag limit from a seed, found once by a battle with no
// window: the same match can then be played through the window and headless.
const std::vector<model::Throw>& aimedThrows(int fragLimit)
{
    static std::map<int, std::vector<model::Throw>> found;
    std::vector<model::Throw>& throws = found[fragLimit];
    if (throws.empty()) {
        const model::Lineup lineup = headlessLineup(fragLimit);
        model::HeadlessBattle headless;
        model::Start start;
        start.seed = kMatchSeed;
        const model::Schedule schedule;
        headless.play(lineup, battlepics::castOf(lineup.characters, lineup.players), start,
                      [&](model::Battle& b) { return throws.emplace_back(aimAtAnOpponent(b, schedule)); }, 100000);
    }
    return throws;
}

// A whole match through the offscreen window on the virtual clock, its throws given: the battle's
// load and calibration, every round built, every throw flown, struck and scored, to the summary.
void BM_WindowMatch(benchmark::State& state)
{
    const std::vector<model::Throw>& throws = aimedThrows(static_cast<int>(state.range(0)));
    std::int64_t rounds = 0;
    std::uint64_t hash = 0;
    for (auto _ : state) {
        benchsupport::setDefaultMatch(2, false);
        modMain::intFragLimit = static_cast<std::int16_t>(state.range(0));
        modMain::strPlayerName[0] = QStringLiteral("Player 1");
        modMain::strPlayerName[1] = QStringLiteral("Player 2");
        frmBrontix::playNextMatchFrom(kMatchSeed, 0);
        frmBrontix* w = frmBrontix::get();
        w->show();
        Battle b{w};
        for (const model::Throw& t : throws) {
            if (b.w->blnMatchOver || !b.w->Throw(t))
                break;
            platform::runUntil([&] { return !b.w->tmrMain.isEnabled() && b.w->txtAngle->isEnabled(); }, 60000);
        }
        rounds += b.w->intRoundsWon[0] + b.w->intRoundsWon[1];
        hash = b.w->stateHash();
    }
    state.counters["hash_low"] = static_cast<double>(hash & 0xFFFF);
    state.counters["ms_per_round"] = benchmark::Counter(
        static_cast<double>(rounds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WindowMatch)->Arg(1)->Arg(5)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same matches played by the battle with no window: no widgets, no event loop, no timers. Its
// last fingerprint (hash_low) is the window's.
void BM_HeadlessMatch(benchmark::State& state)
{
    const std::vector<model::Throw>& throws = aimedThrows(static_cast<int>(state.range(0)));
    const model::Lineup lineup = headlessLineup(static_cast<int>(state.range(0)));
    const model::Cast cast = battlepics::castOf(lineup.characters, lineup.players);
    std::int64_t rounds = 0;
    std::uint64_t hash = 0;
    for (auto _ : state) {
        model::HeadlessBattle headless;
        model::Start start;
        start.seed = kMatchSeed;
        std::size_t next = 0;
        const model::HeadlessBattle::Outcome out = headless.play(
            lineup, cast, start, [&](model::Battle&) { return throws[std::min(next++, throws.size() - 1)]; },
            static_cast<int>(throws.size()));
        rounds += static_cast<std::int64_t>(out.roundEnds.size());
        hash = headless.battle.stateHash();
    }
    state.counters["hash_low"] = static_cast<double>(hash & 0xFFFF);
    state.counters["ms_per_round"] = benchmark::Counter(
        static_cast<double>(rounds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessMatch)->Arg(1)->Arg(5)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

// A match of 100 scattered throws (each turn's angle and velocity drawn from a fixed stream, so the
// rounds are long), played headless: its record.
model::MatchRecord scatteredRecord()
{
    const model::Lineup lineup = headlessLineup(50);
    model::HeadlessBattle player;
    platform::RandomStream aim(7);
    model::Start start;
    start.seed = 11;
    const auto scattered = [&](model::Battle&) {
        return model::Throw{model::Weapon::Banana, QString::number(20 + static_cast<int>(aim.next() * 60)),
                            QString::number(40 + static_cast<int>(aim.next() * 60))};
    };
    player.play(lineup, battlepics::castOf(lineup.characters, lineup.players), start, scattered, 100);
    return player.battle.record();
}

// Checking a 100-throw replay headless, as brontix2 --check does once the file is read: the match
// driven again from its record with every throw's state compared.
void BM_HeadlessCheck(benchmark::State& state)
{
    const model::Lineup lineup = headlessLineup(50);
    const model::Cast cast = battlepics::castOf(lineup.characters, lineup.players);
    const model::MatchRecord record = scatteredRecord();
    if (record.throws.size() != 100) {
        state.SkipWithError("the match did not reach 100 throws");
        return;
    }
    for (auto _ : state) {
        model::HeadlessBattle checker;
        if (checker.drive(lineup, cast, record).end != model::Battle::Drive::Finished)
            state.SkipWithError("the check departed from the record");
    }
}
BENCHMARK(BM_HeadlessCheck)->Unit(benchmark::kMillisecond)->Iterations(10);

// Seeking in a 100-throw replay played back in the window: to its end, the farthest a seek goes
// (the battle begins again and is driven to the throw, then the window shows it).
void BM_PlaybackSeek(benchmark::State& state)
{
    const model::Lineup lineup = headlessLineup(50);
    benchsupport::setDefaultMatch(2, false);
    modMain::intFragLimit = 50;
    modMain::strPlayerName[0] = lineup.names[0];
    modMain::strPlayerName[1] = lineup.names[1];
    frmBrontix::driveNextMatch(scatteredRecord());
    frmBrontix* w = frmBrontix::get();
    w->show();
    Battle b{w};
    if (b.w->playbackThrows() != 100) {
        state.SkipWithError("the playback does not hold 100 throws");
        return;
    }
    for (auto _ : state) {
        if (!b.w->seekTo(100))
            state.SkipWithError("the seek departed from the record");
    }
}
BENCHMARK(BM_PlaybackSeek)->Unit(benchmark::kMillisecond)->Iterations(10);

// An aimed "1 vs 1" match to three rounds from its load to its summary, closed at its end; recorded
// into folder when it is not empty. Its record, how it ended, and the replay's size in bytes (or 0).
struct AimedMatch {
    model::MatchRecord record;
    std::array<std::int16_t, 2> roundsWon{};
    qint64 replayBytes = 0;
};

AimedMatch playAimedMatch(std::uint64_t seed, const QString& folder)
{
    platform::setRandomBase(seed);
    benchsupport::setDefaultMatch(2, false);
    modMain::intFragLimit = 3;
    frmBrontix* w = frmBrontix::get();
    w->show();
    AimedMatch played;
    {
        Battle b{w};
        for (int n = 0; n < 200 && !b.w->blnMatchOver && !b.w->isUnloaded(); ++n) {
            if (!b.w->Throw(aimAtAnOpponent(*b.w)))
                break;
            platform::runUntil([&] { return !b.w->tmrMain.isEnabled() && b.w->txtAngle->isEnabled(); }, 60000);
        }
        played.record = b.w->matchRecord();
        played.roundsWon = b.w->intRoundsWon;
    }
    if (!folder.isEmpty()) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.brontix2-replay")}, QDir::Files, QDir::Time);
        played.replayBytes = files.isEmpty() ? 0 : files.first().size();
    }
    return played;
}

// The same matches played without and with their replay written (CPU time, which the recording
// adds to), and the size of each match's file.
void BM_ReplayRecording(benchmark::State& state)
{
    const bool recorded = state.range(0) != 0;
    QTemporaryDir folder;
    if (recorded)
        replay::recordEveryMatch(folder.path());
    std::uint64_t seed = 1;
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = std::max(bytes, playAimedMatch(seed++, recorded ? folder.path() : QString()).replayBytes);
    replay::stopRecording();
    state.SetLabel(recorded ? "recorded" : "not recorded");
    state.counters["largest_file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReplayRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// What recording adds to a match, measured alone: the writer's work for a played three-round match,
// done as the recorder does it (the file opened with its header, each throw appended as it ends,
// the result), against the same match's own CPU time (BM_ReplayRecording/0).
void BM_ReplayWriting(benchmark::State& state)
{
    const AimedMatch match = playAimedMatch(1, QString());
    const model::MatchRecord& played = match.record;
    const std::array<std::int16_t, 2> won = match.roundsWon;
    std::vector<model::MatchRecord> sofar; // the record as it stood as each throw ended
    for (std::size_t k = 1; k <= played.throws.size(); ++k) {
        model::MatchRecord r = played;
        r.throws.resize(k);
        sofar.push_back(std::move(r));
    }
    const replay::Header header = replay::makeHeader(played.seed, modMain::CurrentSettings(),
                                                     {{QStringLiteral("Anna"), QStringLiteral("Classic Brontix"), 0},
                                                      {QStringLiteral("Ben"), QStringLiteral("Robo Brontix"), 0}});
    QTemporaryDir folder;
    for (auto _ : state) {
        replay::ReplayWriter writer(header, folder.path());
        for (const model::MatchRecord& r : sofar) {
            writer.appendThrow(r);
            writer.appendRoundEnd(); // every throw of an aimed match ends its round
        }
        writer.finish({true, won, {0, 0}, {0, 0}}, played);
    }
}
BENCHMARK(BM_ReplayWriting)->Unit(benchmark::kMicrosecond);

// A recorded three-round match played back headless at full speed: the file read and checked, the
// battle loaded and every step of the record driven, with every fingerprint compared.
void BM_ReplayPlayback(benchmark::State& state)
{
    QTemporaryDir folder;
    replay::recordEveryMatch(folder.path());
    playAimedMatch(1, folder.path());
    replay::stopRecording();
    const QFileInfoList files = QDir(folder.path()).entryInfoList({QStringLiteral("*.brontix2-replay")}, QDir::Files);
    if (files.isEmpty()) {
        state.SkipWithError("no replay was written");
        return;
    }
    const QString path = files.first().filePath();
    for (auto _ : state) {
        if (replay::playReplayFile(path)) {
            state.SkipWithError("the replay cannot be read");
            return;
        }
        Battle b{frmBrontix::current()};
        frmBrontix::Drive d = frmBrontix::Drive::Stepped;
        while (d == frmBrontix::Drive::Stepped || d == frmBrontix::Drive::ThrowEnded)
            d = b.w->driveStep();
        if (d != frmBrontix::Drive::Finished)
            state.SkipWithError("the playback departed from the record");
    }
}
BENCHMARK(BM_ReplayPlayback)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
