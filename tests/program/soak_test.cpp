// The soak: many whole matches (BRONTIX_SOAK_MATCHES, 1000 by default) on the virtual clock, each
// with random settings and random or aimed throws of every projectile type, played through the real
// battle window as a player would and closed through the end dialog; every few matches computer
// players of varied levels take some seats, now and then all of them. No match may hang or crash,
// and memory must not grow from match to match.
#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "players/computer_seats.h"
#include "screens/frmCredits.h"
#include "screens/frmEndgame.h"
#include "screens/frmSplash.h"
#include "screens/setup_rules.h"
#include "shared/modMain.h"
#include "shared/numeric.h"
#include "program/program_fixture.h"
#include "program/soak_aim.h"
#include "support/fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <unistd.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define BRONTIX_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRONTIX_SOAK_ASAN 1
#endif
#endif

using soak::Shot;

namespace {

constexpr int kDefaultMatches = 1000;
constexpr int kWarmUpMatches = 50;           // memory is compared from here to the end
constexpr double kRssSlackMiB = 8;
constexpr int kMaxThrowsPerMatch = 400;      // far more than aimed throws ever need
constexpr int kStuckThrows = 4;              // throws without a hit before the thorough aim
constexpr int kNuke = 1;                     // the nuke's type button
// Clock time for one throw with its round change, or the summary and its 5 s wait: a flight may run
// to its 32767-step limit at 32 ms a step.
constexpr std::int64_t kThrowLimitMs = 40LL * 60 * 1000;
constexpr std::int64_t kScreenLimitMs = 60000;
constexpr int kIntoFlightMs = 40;            // a step or two into a flight, for the pause
constexpr std::uint32_t kSoakSeed = 20241218;
// Every kComputerEvery-th match seats computer players beside people; every kAllComputersEvery-th
// of those seats only computers, of kAllComputersLowest and up, in the default wind and gravity.
// A person seat breaks a deadlock with its thorough aim and the nuke; computers alone in a gale at
// the lowest gravity may miss for hundreds of throws.
constexpr int kComputerEvery = 5;
constexpr int kAllComputersEvery = 5;
constexpr int kAllComputersLowest = 3;

const QString kCharacters[] = {QStringLiteral("Classic Brontix"), QStringLiteral("Rapper Brontix"),
                               QStringLiteral("Robo Brontix"),    QStringLiteral("Sorcerer Brontix"),
                               QStringLiteral("Space Brontix"),   QStringLiteral("Suit Brontix"),
                               QStringLiteral("Vexor"),           QStringLiteral("Tobrunk")};

// BRONTIX_SOAK_MATCHES: how many matches (1000 by default). BRONTIX_SOAK_FIRST: the number of the
// first one (0 by default), so that a failing match can be played again alone.
int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int n = qgetenv(name).toInt(&ok);
    return ok && n >= 0 ? n : fallback;
}

// What the program holds: the heap's free pages go back to the system first, or the reading swings
// by 15 MiB from match to match with whatever the allocator happens to keep for reuse.
double residentMiB()
{
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

enum class Ending { PlayAgain, ViewCredits, Quit };

struct Settings {
    int players = 2;
    int timeOfDay = 1;
    int windExtremity = 20;
    bool gusts = true;
    int buildingHeight = 8;
    int fragLimit = 3;
    int gravityTenths = 98;
    bool music = false;
    bool allTypes = false; // "\ten mangoes"
    bool flyMode = false;  // "\owl compass"
    Ending ending = Ending::PlayAgain;
    std::array<QString, 4> characters;
    std::array<std::int16_t, 4> levels{}; // 0 a person, 1 .. 5 the computer at that level
};

std::string describe(int match, const Settings& s)
{
    QString levels;
    for (int i = 0; i < s.players; ++i)
        levels += QString::number(s.levels[static_cast<std::size_t>(i)]);
    return QStringLiteral("match %1: %2 players, time %3, wind %4%5, height %6, frags %7, gravity %8%9%10%11, levels %12")
        .arg(match).arg(s.players).arg(s.timeOfDay).arg(s.windExtremity).arg(s.gusts ? " gusts" : "")
        .arg(s.buildingHeight).arg(s.fragLimit).arg(setup::gravityText(s.gravityTenths))
        .arg(s.music ? ", music" : "").arg(s.allTypes ? ", all types" : "").arg(s.flyMode ? ", fly mode" : "")
        .arg(levels).toStdString();
}

// The seats of a computer match: each a person or a computer of any level, at least one of each;
// or, for every kAllComputersEvery-th, computers only, in the default wind and gravity.
void rollLevels(Settings& s, int match, std::mt19937& g)
{
    const auto in = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    const int k = s.players;
    if ((match / kComputerEvery) % kAllComputersEvery == 0) {
        for (int i = 0; i < k; ++i)
            s.levels[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(in(kAllComputersLowest, 5));
        const modMain::MatchSettings defaults;
        s.windExtremity = defaults.intWindExtremity;
        s.gusts = defaults.blnWindGusts;
        s.gravityTenths = static_cast<int>(std::lround(defaults.dblGravity * 10));
        return;
    }
    const int person = in(0, k - 1);
    const int computer = (person + in(1, k - 1)) % k;
    for (int i = 0; i < k; ++i) {
        const int level = i == person ? 0 : i == computer ? in(1, 5) : in(0, 5);
        s.levels[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(level);
    }
}

Settings rollSettings(std::mt19937& g)
{
    const auto in = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    Settings s;
    s.players = in(1, 2) * 2;
    s.timeOfDay = in(1, 3);
    s.windExtremity = in(0, 35);
    s.gusts = in(0, 1) == 1;
    s.buildingHeight = in(4, 12);
    s.fragLimit = in(1, 3);
    s.gravityTenths = in(5, 200);
    s.music = in(0, 9) == 0; // each track loads a synthesizer: now and then is enough
    s.allTypes = in(0, 2) == 0;
    s.flyMode = in(0, 3) == 0;
    s.ending = static_cast<Ending>(in(0, 2));
    for (QString& c : s.characters)
        c = kCharacters[in(0, 7)];
    return s;
}

// The shared values as the options screen's Next and the player screen leave them.
void applySettings(const Settings& s)
{
    modMain::intGameType = static_cast<std::int16_t>(s.players / 2);
    modMain::intPlayers = static_cast<std::int16_t>(s.players);
    modMain::intTimeOfDay = static_cast<std::int16_t>(s.timeOfDay);
    modMain::dblGravity = num::Val(setup::gravityText(s.gravityTenths));
    modMain::intFragLimit = static_cast<std::int16_t>(s.fragLimit);
    modMain::intWindExtremity = static_cast<std::int16_t>(s.windExtremity);
    modMain::intBuildingHeight = static_cast<std::int16_t>(s.buildingHeight);
    modMain::blnMusic = s.music;
    modMain::blnWindGusts = s.gusts;
    modMain::intPlayerLevel.fill(0);
    for (int i = 0; i < 4; ++i) {
        modMain::strPlayerName[i] = QStringLiteral("Soak %1").arg(i + 1);
        modMain::strPlayerCharacter[i] = s.characters[i];
        modMain::intPlayerLevel[static_cast<std::size_t>(i)] = s.levels[static_cast<std::size_t>(i)];
    }
}

using programtest::holdKey;
using programtest::typeCode;
using programtest::typeInto;

bool battleReady()
{
    const frmBrontix* b = frmBrontix::current();
    return b && !b->isUnloaded() && b->txtAngle->isEnabled() && !b->tmrMain.isEnabled()
        && !b->tmrCollision.isEnabled() && !frmEndgame::current();
}

// The summary is drawn and the end dialog shown with its end-of-match captions.
bool matchOver()
{
    const frmBrontix* b = frmBrontix::current();
    const frmEndgame* d = frmEndgame::current();
    return b && d && d->isVisible() && d->use() == frmEndgame::Use::MatchEnd && b->lbl1->isVisible();
}

// Any digits the boxes take: mostly a plausible throw, now and then anything up to 999.
Shot randomShot(std::mt19937& g)
{
    const auto in = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    if (in(0, 9) == 0)
        return {in(0, 999), in(0, 999)};
    return {in(0, 180), in(0, 200)};
}

// Clicks one of the projectile type buttons on offer (the banana's is always there).
void chooseType(frmBrontix& b, std::mt19937& g)
{
    std::vector<int> offered;
    for (int j = 0; j < 4; ++j)
        if (b.picSelect[j]->isVisible())
            offered.push_back(j);
    ASSERT_FALSE(offered.empty());
    const int j = offered[g() % offered.size()];
    QTest::mouseClick(b.picSelect[j], Qt::LeftButton);
    EXPECT_EQ(b.intWeapon, model::weaponAt(j));
}

// Pauses the flight with Escape and resumes it from the dialog.
void pauseAndResume()
{
    holdKey(platform::vk::Escape);
    frmEndgame* d = frmEndgame::current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lblCaption->text(), QStringLiteral("Game Paused"));
    QTest::mouseClick(d->cmdPlay, Qt::LeftButton); // "Resume"
    platform::runFor(1);
}

class SoakTest : public testsupport::BrontixTest {
protected:
    void playMatch(int match, const Settings& s, std::mt19937& g);
    void typeCodes(frmBrontix& b, const Settings& s);
    void throwOnce(const Settings& s, std::mt19937& g, int fruitless);
    void awaitComputer();
    void closeMatch(Ending ending);

    std::array<int, 4> m_thrown{}; // throws of each projectile type by the soak's people
    int m_computerThrows = 0;
    int m_computerMatches = 0;
};

void SoakTest::typeCodes(frmBrontix& b, const Settings& s)
{
    if (s.allTypes) {
        typeCode(QStringLiteral("\\ten mangoes"));
        EXPECT_TRUE(b.blnAllBananas);
        EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/allBananas.wav")));
    }
    if (s.flyMode) {
        typeCode(QStringLiteral("\\owl compass"));
        EXPECT_TRUE(b.blnFlyMode);
        EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/flyMode.wav")));
    }
}

// Mostly aimed, sometimes anything the boxes take. When a round goes on for kStuckThrows throws
// without a hit (wind and skyline may hide an opponent from every quick aim), the thrower searches
// every throw, and failing that takes a nuke to an opponent's building, typing the all-types code
// first if need be.
void SoakTest::throwOnce(const Settings& s, std::mt19937& g, int fruitless)
{
    frmBrontix& b = *frmBrontix::current();
    const auto chance = [&g](int percent) { return std::uniform_int_distribution<int>(1, 100)(g) <= percent; };
    if (s.flyMode && chance(20)) // the thrower steps aside before throwing
        holdKey(platform::vk::Left + static_cast<int>(g() % 4));
    ASSERT_NO_FATAL_FAILURE(chooseType(b, g));
    std::optional<Shot> shot;
    if (fruitless >= kStuckThrows) {
        shot = soak::shotAtOpponent(b, g, true);
        if (!shot && b.picSelect[kNuke]->isVisible()) {
            QTest::mouseClick(b.picSelect[kNuke], Qt::LeftButton);
            shot = soak::shotAtOpponentsBuilding(b);
        } else if (!shot && !b.blnAllBananas) {
            typeCode(QStringLiteral("\\ten mangoes")); // a nuke is offered from the next turn on
        }
    } else if (chance(60)) {
        shot = soak::shotAtOpponent(b, g, false);
    }
    const Shot thrown = shot.value_or(randomShot(g));
    typeInto(b.txtAngle, QString::number(thrown.angle));
    typeInto(b.txtVel, QString::number(thrown.velocity));
    QTest::mouseClick(b.cmdThrow, Qt::LeftButton);
    ASSERT_TRUE(b.tmrMain.isEnabled()) << "angle " << thrown.angle << ", velocity " << thrown.velocity;
    ++m_thrown[static_cast<std::size_t>(model::indexOf(b.intWeapon))];
    if (chance(3)) {
        platform::runFor(kIntoFlightMs);
        if (b.tmrMain.isEnabled())
            pauseAndResume();
    }
    ASSERT_TRUE(platform::runUntil([] { return battleReady() || matchOver(); }, kThrowLimitMs))
        << "angle " << thrown.angle << ", velocity " << thrown.velocity << ", type " << model::kindOf(b.intWeapon).name;
}

// A computer's turn: it thinks, types and throws by itself; the soak waits for its flight to end.
void SoakTest::awaitComputer()
{
    const frmBrontix& b = *frmBrontix::current();
    ASSERT_TRUE(platform::runUntil([&b] { return b.tmrMain.isEnabled() || matchOver(); }, kThrowLimitMs))
        << "the computer never threw";
    ++m_computerThrows;
    ASSERT_TRUE(platform::runUntil([] { return battleReady() || matchOver(); }, kThrowLimitMs));
}

void SoakTest::playMatch(int match, const Settings& s, std::mt19937& g)
{
    SCOPED_TRACE(describe(match, s));
    applySettings(s);
    platform::setClockMode(platform::ClockMode::Virtual);
    platform::setRandomBase(kSoakSeed + static_cast<std::uint64_t>(match));
    frmBrontix::get()->show();
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));
    typeCodes(*frmBrontix::current(), s);
    int throws = 0;
    int fruitless = 0; // throws since the last hit
    while (!matchOver()) {
        ASSERT_LT(throws++, kMaxThrowsPerMatch);
        const frmBrontix& b = *frmBrontix::current();
        const QString before = b.strDead + b.lblLeft->text() + QLatin1Char(':') + b.lblRight->text();
        if (s.levels[static_cast<std::size_t>(b.intPlayer)] > 0)
            ASSERT_NO_FATAL_FAILURE(awaitComputer());
        else
            ASSERT_NO_FATAL_FAILURE(throwOnce(s, g, fruitless));
        const frmBrontix& after = *frmBrontix::current();
        fruitless = after.strDead + after.lblLeft->text() + QLatin1Char(':') + after.lblRight->text() == before
                        ? fruitless + 1
                        : 0;
        if (s.allTypes && battleReady()) {
            for (const platform::PictureBox* icon : frmBrontix::current()->picSelect)
                EXPECT_TRUE(icon->isVisible()); // every type offered on every turn
        }
    }
    const frmBrontix& b = *frmBrontix::current();
    const int left = static_cast<int>(num::Val(b.lblLeft->text()));
    const int right = static_cast<int>(num::Val(b.lblRight->text()));
    EXPECT_EQ(std::max(left, right), s.fragLimit);
    EXPECT_LT(std::min(left, right), s.fragLimit);
    ASSERT_NO_FATAL_FAILURE(closeMatch(s.ending));
}

void SoakTest::closeMatch(Ending ending)
{
    frmEndgame* d = frmEndgame::current();
    switch (ending) {
    case Ending::PlayAgain:
        QTest::mouseClick(d->cmdPlay, Qt::LeftButton);
        ASSERT_TRUE(platform::runUntil([] { return frmSplash::current() != nullptr; }, kScreenLimitMs));
        frmSplash::current()->unload();
        break;
    case Ending::ViewCredits:
        QTest::mouseClick(d->cmdCredits, Qt::LeftButton);
        ASSERT_TRUE(platform::runUntil([] { return frmCredits::current() != nullptr; }, kScreenLimitMs));
        platform::runFor(500); // a little scrolling
        QTest::keyClick(frmCredits::current(), Qt::Key_Escape);
        ASSERT_TRUE(platform::runUntil([] { return frmSplash::current() != nullptr; }, kScreenLimitMs));
        frmSplash::current()->unload();
        break;
    case Ending::Quit:
        QTest::mouseClick(d->cmdQuit, Qt::LeftButton);
        EXPECT_TRUE(platform::programEnded());
        testsupport::resetProgram(); // the program ended: its hidden windows go with it
        break;
    }
    platform::runFor(1);
    EXPECT_EQ(frmBrontix::current(), nullptr);
    EXPECT_EQ(frmEndgame::current(), nullptr);
    // Every window closed on the way is destroyed, none is left behind hidden.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << QApplication::topLevelWidgets().size() << " windows left";
    platform::waitMusicIdle(); // the closed track is released before memory is read
}

TEST_F(SoakTest, ManyMatchesEndAtTheirSummaryWithoutGrowingMemory)
{
    const int matches = std::max(1, envNumber("BRONTIX_SOAK_MATCHES", kDefaultMatches));
    const int first = envNumber("BRONTIX_SOAK_FIRST", 0);
    const int warmUp = std::max(1, std::min(kWarmUpMatches, matches / 2));
    double warmRss = 0;
    for (int m = first; m < first + matches; ++m) {
        std::mt19937 g(kSoakSeed + static_cast<std::uint32_t>(m)); // each match plays the same alone
        Settings s = rollSettings(g);
        if (m % kComputerEvery == 0) {
            rollLevels(s, m, g);
            ++m_computerMatches;
        }
        testsupport::resetProgram();
        ASSERT_NO_FATAL_FAILURE(playMatch(m, s, g));
        if (m + 1 - first == warmUp)
            warmRss = residentMiB();
    }
    const double endRss = residentMiB();
    std::printf("soak: %d matches, resident %.1f MiB after %d, %.1f MiB at the end; thrown %d bananas, %d nukes, "
                "%d war, %d magnetic; %d matches with computer players, who threw %d times\n",
                matches, warmRss, warmUp, endRss, m_thrown[0], m_thrown[1], m_thrown[2], m_thrown[3],
                m_computerMatches, m_computerThrows);
    if (matches >= kWarmUpMatches) {
        for (const int n : m_thrown)
            EXPECT_GT(n, 0); // so many matches throw every type
        EXPECT_GT(m_computerThrows, 0);
    }
    RecordProperty("rss_after_warm_up_kib", static_cast<int>(warmRss * 1024));
    RecordProperty("rss_at_end_kib", static_cast<int>(endRss * 1024));
#ifndef BRONTIX_SOAK_ASAN
    if (matches > warmUp) {
        EXPECT_LE(endRss - warmRss, kRssSlackMiB);
    }
#endif
    // Under AddressSanitizer freed memory waits in its quarantine, so the resident size says nothing
    // about growth there; LeakSanitizer checks for leaks at exit instead.
}

} // namespace
