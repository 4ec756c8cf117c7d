// The table of bad inputs and faults: missing and broken media, odd credits files and character
// folders, an odd program folder, pasted throw values, no sound device and keys held across a
// round. Each case plays through the screen it affects and checks that nothing is lost or crashes.
#include "program/program_fixture.h"

#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "screens/frmCredits.h"
#include "screens/frmEndgame.h"
#include "screens/frmPlayer.h"
#include "screens/frmSplash.h"
#include "shared/modMain.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

using namespace programtest;

namespace {

const QString kTitle = QStringLiteral("Brontix 2 - The Return");
const QStringList kBuiltIn{"Classic Brontix", "Rapper Brontix", "Robo Brontix",
                           "Sorcerer Brontix", "Space Brontix",  "Suit Brontix"};

// The files of the pack but the music tracks, which the music clock draws at random (their own
// case below takes them all away at once).
std::vector<std::string> packFilesButMusic()
{
    std::vector<std::string> out;
    const QDir pack(QStringLiteral(BRONTIX_MEDIA_DIR));
    QDirIterator it(pack.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = pack.relativeFilePath(it.next());
        if (!rel.startsWith(QLatin1String("midi/")))
            out.push_back(rel.toStdString());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string caseName(const std::string& file)
{
    std::string name;
    for (const char c : file)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

QStringList offeredCharacters()
{
    QStringList out;
    if (const frmPlayer* p = frmPlayer::current())
        for (int i = 0; i < p->offeredCount(); ++i)
            out.append(modMain::strCharacters[static_cast<std::size_t>(i)]);
    return out;
}

// Title screen (with its dance), Start, Next: the first player screen, shown.
void openPlayerScreen()
{
    frmSplash::get()->show();
    platform::runFor(2 * frmSplash::kDanceIntervalMs);
    ASSERT_TRUE(clickButton(kTitle, QStringLiteral("Start")));
    ASSERT_TRUE(runUntilShown(QStringLiteral("Setup")));
    ASSERT_TRUE(clickButton(QStringLiteral("Setup"), QStringLiteral("Next")));
    ASSERT_TRUE(runUntilShown(QStringLiteral("Player 1")));
}

// A short "1 vs 1" match from the title screen to its end dialog.
void playShortMatch()
{
    frmSplash::get()->show();
    platform::runFor(1);
    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    ASSERT_TRUE(playUntilMatchEnds());
}

class MissingFileTest : public ProgramTest, public testing::WithParamInterface<std::string> {};

} // namespace

// A missing character bitmap takes its character off the player screen (the title screen's box
// for it stays empty); a missing hidden character is not unlocked by its code; any other missing
// file (sounds, the explosion, the turn marker, the credits) leaves its screen silent or shows a
// plain placeholder, and the match goes on to its end.
TEST_P(MissingFileTest, TheAffectedScreenGoesOnWithoutIt)
{
    const QString file = QString::fromStdString(GetParam());
    MediaCopy media;
    ASSERT_TRUE(media.remove(file));
    const QString character = file.startsWith(QLatin1String("characters/"))
        ? QFileInfo(file).completeBaseName().chopped(file.endsWith(QLatin1String("1.bmp"))
                                                         || file.endsWith(QLatin1String("2.bmp")) ? 1 : 0)
        : QString();

    if (kBuiltIn.contains(character)) {
        ASSERT_NO_FATAL_FAILURE(openPlayerScreen());
        QStringList expected = kBuiltIn;
        expected.removeOne(character);
        EXPECT_EQ(offeredCharacters(), expected);
        EXPECT_NE(frmPlayer::current()->txtName->text(), character);
        return;
    }
    if (!character.isEmpty()) { // Vexor or Tobrunk
        ASSERT_NO_FATAL_FAILURE(openPlayerScreen());
        typeInto(frmPlayer::current()->txtPname, character.toLower());
        EXPECT_EQ(offeredCharacters(), kBuiltIn) << "nothing to show: the code unlocks nothing";
        EXPECT_EQ(frmPlayer::current()->txtPname->text(), character.toLower());
        return;
    }
    if (file == QLatin1String("Credits.txt")) {
        ASSERT_NO_FATAL_FAILURE(playShortMatch());
        ASSERT_TRUE(clickButton(QStringLiteral("Game Over"), QStringLiteral("View Credits")));
        ASSERT_TRUE(runUntilShown(QStringLiteral("Brontix Credits")));
        EXPECT_TRUE(frmCredits::current()->blnCompleted) << "no credits to scroll: over at once";
        QTest::keyClick(frmCredits::current(), Qt::Key_Space);
        EXPECT_TRUE(runUntilShown(kTitle));
        return;
    }

    frmSplash::get()->show();
    platform::runFor(1);
    if (file == QLatin1String("pIndication.bmp")) {
        MatchSetup setup;
        setup.fragLimit = 1;
        ASSERT_NO_FATAL_FAILURE(startMatch(setup));
        platform::runFor(200);
        const frmBrontix* b = frmBrontix::current();
        EXPECT_TRUE(b->imgPind->isVisible());
        EXPECT_EQ(b->imgPind->picture().size(), QSize(21, 21)) << "the plain placeholder marker";
        ASSERT_TRUE(playUntilMatchEnds());
        return;
    }
    ASSERT_NO_FATAL_FAILURE(playTour());
    const QStringList sounds = testsupport::soundsPlayed();
    const bool announcement = file.endsWith(QLatin1String("Ban.wav"));
    if (!announcement) { // which type the award draws decides which announcement is asked for
        EXPECT_TRUE(sounds.contains(file)) << "the tour asks for every other sound";
    }
    EXPECT_FALSE(platform::programEnded());
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfThePack, MissingFileTest, testing::ValuesIn(packFilesButMusic()),
                         [](const auto& info) { return caseName(info.param); });
