// The table of bad inputs, play: throw values pasted into the boxes, no sound device, and keys
// held down across a round change. Each case plays through the real windows and checks that
// nothing is lost or crashes.
#include "program/program_fixture.h"

#include "battle/frmBrontix.h"
#include "battle/frmLoading.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "screens/frmEndgame.h"
#include "screens/frmSplash.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace programtest;

// ---- Throw values pasted into the angle and velocity boxes.

namespace {

struct PasteCase {
    const char* name;
    const char* before; // already in the box
    const char* pasted;
    const char* after;  // what the box holds then
};

// A paste that would leave anything but digits is refused whole, as a typed non-digit is; a paste
// longer than the box's three digits keeps the digits that fit, as typing them would.
const PasteCase kPasteCases[] = {
    {"Digits", "", "45", "45"},
    {"LetterAmongDigitsIsRefused", "", "4a5", ""},
    {"MinusSignIsRefused", "", "-45", ""},
    {"PlusSignIsRefused", "", "+45", ""},
    {"LeadingBlankIsRefused", "", " 45", ""},
    {"TrailingBlankIsRefused", "", "45 ", ""},
    {"DecimalPointIsRefused", "", "4.5", ""},
    {"ArabicIndicDigitsAreRefused", "", "\xd9\xa4\xd9\xa5", ""},
    {"FullwidthDigitsAreRefused", "", "\xef\xbc\x94\xef\xbc\x95", ""},
    {"FourDigitsKeepTheFirstThree", "", "1234", "123"},
    {"DigitsAfterOneTypedFillTheBox", "9", "876", "987"},
    {"LetterAfterOneTypedLeavesIt", "9", "x", "9"},
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PasteTest : public ProgramTest, public testing::WithParamInterface<PasteCase> {};

} // namespace

TEST_P(PasteTest, PastedThrowValuesHoldDigitsOnly)
{
    const PasteCase& c = GetParam();
    frmSplash::get()->show();
    MatchSetup setup;
    setup.fragLimit = 1;
    setup.music = false;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    frmBrontix* b = frmBrontix::current();
    for (QLineEdit* box : {b->txtAngle, b->txtVel}) {
        SCOPED_TRACE(box == b->txtAngle ? "angle" : "velocity");
        QLineEdit* other = box == b->txtAngle ? b->txtVel : b->txtAngle;
        typeInto(other, QStringLiteral("50"));
        typeInto(box, QString::fromLatin1(c.before));
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after));
        EXPECT_EQ(b->cmdThrow->isEnabled(), !box->text().isEmpty());
        typeInto(other, QString());
    }
    if (QString::fromLatin1(c.after).isEmpty())
        return;
    // A pasted throw flies like a typed one.
    typeInto(b->txtAngle, QStringLiteral("60"));
    QApplication::clipboard()->setText(QStringLiteral("70"));
    b->txtVel->clear();
    QTest::keyClick(b->txtVel, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(b->cmdThrow, Qt::LeftButton);
    EXPECT_TRUE(b->tmrMain.isEnabled());
    EXPECT_TRUE(runUntilThrowEnds());
    EXPECT_TRUE(battleReady() || endDialogShown());
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteTest, testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- No sound device.

namespace {

enum class Device { Dummy, NoDeviceAtAll, NoDeviceFallsBackToDummy };

struct DeviceCase {
    const char* name;
    Device device;
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class SoundDeviceTest : public ProgramTest, public testing::WithParamInterface<DeviceCase> {
protected:
    void TearDown() override
    {
        ProgramTest::TearDown();
        ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::audioInit();
    }
};

} // namespace

// Whatever the sound device, the whole flow plays the same, silently, and every sound and track
// is still asked for.
TEST_P(SoundDeviceTest, TheWholeFlowPlaysSilently)
{
    switch (GetParam().device) {
    case Device::Dummy:
        break;
    case Device::NoDeviceAtAll:
        ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        break;
    case Device::NoDeviceFallsBackToDummy:
        ASSERT_TRUE(platform::audioShutdown(testsupport::kAudioCloseLimit));
        qputenv("SDL_AUDIODRIVER", "no-such-sound-device");
        EXPECT_TRUE(platform::audioInit());
        break;
    }
    EXPECT_TRUE(platform::audioIsSilent());
    frmSplash::get()->show();
    platform::runFor(1);
    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    platform::waitMusicIdle();
    ASSERT_TRUE(playUntilMatchEnds());
    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    ASSERT_TRUE(runUntilShown(kTitleScreen));
    const QStringList sounds = testsupport::soundsPlayed();
    for (const char* s : {"sounds/brontix2intro.wav", "sounds/classicB.wav", "sounds/gn.wav", "sounds/throw.wav",
                          "Explosion-2.au", "sounds/ge.wav"})
        EXPECT_TRUE(sounds.contains(QLatin1String(s))) << s;
    EXPECT_EQ(testsupport::mediaCommands().size(), 2) << "the track played, then closed";
    EXPECT_FALSE(platform::programEnded());
}

INSTANTIATE_TEST_SUITE_P(Devices, SoundDeviceTest,
                         testing::Values(DeviceCase{"DummyDriver", Device::Dummy},
                                         DeviceCase{"NoDeviceAtAll", Device::NoDeviceAtAll},
                                         DeviceCase{"NoDeviceFallsBackToDummy", Device::NoDeviceFallsBackToDummy}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Keys held down across a round change.

namespace {

// Each player stands on a roof: free just above his feet, solid just below, at his middle column.
void expectEveryoneOnARoof(const frmBrontix& b)
{
    for (int i = 0; i < modMain::intPlayers; ++i) {
        const platform::PictureBox* p = b.Player[i];
        const int x = p->left() + p->width() / 2;
        const int feet = p->top() + p->height();
        EXPECT_EQ(b.picBg->point(x, feet - 1), b.picBld->point(x, feet - 1)) << "player " << i;
        EXPECT_NE(b.picBg->point(x, feet), b.picBld->point(x, feet)) << "player " << i;
    }
}

class HeldKeyTest : public ProgramTest {
protected:
    // A "1 vs 1" match to 3 whose first throw kills; keys go down once that round is over.
    frmBrontix* killWithKeysHeld(const std::vector<int>& keys, const QString& code = QString())
    {
        frmSplash::get()->show();
        MatchSetup setup;
        setup.music = false;
        startMatch(setup);
        frmBrontix* b = frmBrontix::current();
        if (!b)
            return nullptr;
        typeCode(code);
        const auto aim = aimAt(*b, 1);
        EXPECT_TRUE(aim.has_value());
        // Down once the round is over, the kill's animations and the new round still to come.
        AtMoment press([b] { return b->blnRoundOver; },
                       [keys] {
                           for (const int k : keys)
                               platform::keyDown(k);
                       });
        EXPECT_TRUE(aim && throwAt(*aim));
        platform::runUntil([&] { return press.done(); }, kScreenLimitMs);
        EXPECT_TRUE(press.done());
        return b;
    }
};

} // namespace

TEST_F(HeldKeyTest, ArrowsHeldThroughTheNewRoundLeaveEveryoneOnTheirRoofs)
{
    for (const bool flyMode : {false, true}) {
        SCOPED_TRACE(flyMode ? "flight mode" : "no flight mode");
        frmBrontix* b = killWithKeysHeld({platform::vk::Left, platform::vk::Up},
                                         flyMode ? QStringLiteral("\\owl compass") : QString());
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));
        EXPECT_EQ(b->lblLeft->text(), QStringLiteral("1"));
        platform::runFor(2000); // still held: a held key is one press, read once
        expectEveryoneOnARoof(*b);
        platform::keyUp(platform::vk::Left);
        platform::keyUp(platform::vk::Up);

        // A fresh press works as ever: in flight mode it moves the player whose turn it is.
        const QPoint before = b->Player[b->intPlayer]->pos();
        holdKey(platform::vk::Left);
        EXPECT_EQ(b->Player[b->intPlayer]->pos(), before + QPoint(flyMode ? -3 : 0, 0));
        testsupport::resetProgram();
        platform::setClockMode(platform::ClockMode::Virtual);
    }
}

TEST_F(HeldKeyTest, EscapeHeldThroughTheNewRoundPausesOnceAndResumeGoesOn)
{
    frmBrontix* b = killWithKeysHeld({platform::vk::Escape});
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(platform::runUntil([&] { return !b->blnRoundOver && !frmLoading::current(); }, kScreenLimitMs));
    platform::runFor(2000);
    ASSERT_TRUE(shownWindow(kEndDialog));
    EXPECT_EQ(frmEndgame::current()->cmdPlay->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(modMain::blnPaused) << "no flight was running";
    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    platform::runFor(2000); // Escape still down, but pressed only once
    EXPECT_EQ(shownWindow(kEndDialog), nullptr);
    EXPECT_TRUE(battleReady());
    expectEveryoneOnARoof(*b);
    platform::keyUp(platform::vk::Escape);
    EXPECT_TRUE(playUntilMatchEnds());
}

TEST_F(HeldKeyTest, ACodeStartedBeforeTheNewRoundIsFinishedAfterIt)
{
    frmBrontix* b = killWithKeysHeld({platform::vk::Backslash});
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));
    platform::keyUp(platform::vk::Backslash);
    typeCode(QStringLiteral("ten mangoes"));
    EXPECT_TRUE(b->blnAllBananas);
    EXPECT_EQ(testsupport::soundsPlayed().last(), QStringLiteral("sounds/allBananas.wav"));
}

// ---- The pause dialog at awkward moments: while the battle loads, in flight, while a crater is
// cut, while a player explodes, during the victory dance and during the wait before the summary's
// dialog. Whatever the moment, Resume lets the battle go on, Start Over leaves only a fresh options
// screen (no battle, no dialog opening later) and Quit ends the program.

namespace {

enum class Throw { None, AtOpponent, AtBuilding };

struct PauseMoment {
    const char* name;
    Throw aimed; // the throw after the battle has loaded; the match is to 1
    std::function<bool(const frmBrontix&)> during;
};

const PauseMoment kPauseMoments[] = {
    {"WhileLoading", Throw::None, [](const frmBrontix& b) { return frmLoading::current() && !b.isVisible(); }},
    {"InFlight", Throw::AtOpponent,
     [](const frmBrontix& b) { return b.intTick >= 5 && (b.tmrMain.isEnabled() || modMain::blnPaused); }},
    {"WhileACraterIsCut", Throw::AtBuilding,
     [](const frmBrontix& b) { return b.tmrCollision.isEnabled() && !b.tmrMain.isEnabled(); }},
    {"WhileAPlayerExplodes", Throw::AtOpponent,
     [](const frmBrontix& b) { return b.tmrCollision.isEnabled() && !b.tmrMain.isEnabled() && !b.blnRoundOver; }},
    {"DuringTheVictoryDance", Throw::AtOpponent,
     [](const frmBrontix& b) { return b.blnRoundOver && !b.lbl1->isVisible(); }},
    {"BeforeTheEndDialog", Throw::AtOpponent, [](const frmBrontix& b) { return b.lbl1->isVisible(); }},
};

struct PauseCase {
    PauseMoment moment;
    const char* button;  // its caption, which names the case
    const char* control; // its object name, by which it is clicked
};

std::vector<PauseCase> pauseCases()
{
    std::vector<PauseCase> out;
    for (const PauseMoment& m : kPauseMoments)
        for (const auto& [button, control] : {std::pair{"Resume", "cmdPlay"}, std::pair{"Start Over", "cmdCredits"},
                                              std::pair{"Quit", "cmdQuit"}})
            out.push_back({m, button, control});
    return out;
}

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.moment.name << " " << c.button; }

class PauseMomentTest : public ProgramTest, public testing::WithParamInterface<PauseCase> {};

} // namespace

TEST_P(PauseMomentTest, EachButtonOfThePauseDialogDoesItsJob)
{
    const PauseCase& c = GetParam();
    const QString button = QLatin1String(c.button);
    frmSplash::get()->show();
    MatchSetup setup;
    setup.fragLimit = 1;
    bool wasDuring = false;
    AtMoment escape([&] { return frmBrontix::current() && c.moment.during(*frmBrontix::current()); },
                    [] { platform::keyDown(platform::vk::Escape); });
    AtMoment click([] { return shownWindow(kEndDialog) != nullptr; },
                   [&] {
                       platform::keyUp(platform::vk::Escape);
                       wasDuring = c.moment.during(*frmBrontix::current());
                       EXPECT_EQ(frmEndgame::current()->cmdPlay->text(), QStringLiteral("Resume"));
                       EXPECT_TRUE(clickButton(kEndDialog, c.control));
                   });
    ASSERT_NO_FATAL_FAILURE(enterMatch(setup));
    if (c.moment.aimed != Throw::None) {
        ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));
        const auto aim = aimAt(*frmBrontix::current(), c.moment.aimed == Throw::AtOpponent ? 1 : -1);
        ASSERT_TRUE(aim.has_value());
        ASSERT_TRUE(throwAt(*aim));
        ASSERT_TRUE(platform::runUntil([&] { return click.done(); }, kMatchLimitMs));
    }
    EXPECT_TRUE(wasDuring) << "the dialog opened at the moment it was asked for";
    platform::runFor(10000);

    if (button == QLatin1String("Quit")) {
        EXPECT_TRUE(platform::programEnded());
        EXPECT_TRUE(visibleTitles().isEmpty());
    } else if (button == QLatin1String("Start Over")) {
        EXPECT_FALSE(platform::programEnded());
        EXPECT_EQ(frmBrontix::current(), nullptr);
        EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("frmSetup")}) << "no dialog of the closed battle";
    } else {
        EXPECT_FALSE(platform::programEnded());
        ASSERT_TRUE(platform::runUntil([] { return battleReady() || endDialogShown(); }, kMatchLimitMs));
        EXPECT_EQ(endDialogShown(), c.moment.aimed == Throw::AtOpponent) << "a kill in a match to 1 ends it";
        EXPECT_TRUE(frmBrontix::current()->picUI->isEnabled() || endDialogShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, PauseMomentTest, testing::ValuesIn(pauseCases()), [](const auto& info) {
    std::string name = std::string(info.param.moment.name) + info.param.button;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
});

// Escape under the end dialog turns it into the pause dialog; Resume leaves the summary standing,
// and a second Escape still offers Start Over, so the players are never left without a way on.
TEST_F(ProgramTest, EscapeAtTheEndOfTheMatchStillLeadsToANewMatch)
{
    ASSERT_NO_FATAL_FAILURE(playShortMatch());
    holdKey(platform::vk::Escape);
    platform::runFor(100);
    ASSERT_NE(frmEndgame::current(), nullptr);
    EXPECT_EQ(frmEndgame::current()->lblCaption->text(), QStringLiteral("Game Paused"));
    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    platform::runFor(1000);
    ASSERT_NE(shownWindow(kEndDialog), nullptr) << "the finished match is not resumed";
    EXPECT_EQ(frmEndgame::current()->cmdPlay->text(), QStringLiteral("Play Again"));
    EXPECT_FALSE(frmBrontix::current()->picUI->isEnabled());
    EXPECT_TRUE(frmBrontix::current()->lbl1->isVisible()) << "the summary stays";
    holdKey(platform::vk::Escape);
    ASSERT_TRUE(runUntilShown(kEndDialog));
    ASSERT_TRUE(clickButton(kEndDialog, "cmdCredits"));
    ASSERT_TRUE(runUntilShown(kSetupScreen));
    EXPECT_FALSE(platform::programEnded());
}
