// Missing and broken media: every file of the pack taken away in turn, and files that are there
// but empty, garbage, cut short or lying in their headers. Each case plays through the screen
// that uses the file and checks that the game goes on, silent or with a plain placeholder.
#include "program/program_fixture.h"

#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "screens/frmCredits.h"
#include "screens/frmPlayer.h"
#include "screens/frmSplash.h"
#include "shared/modMain.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace programtest;

namespace {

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
        frmSplash::get()->show();
        platform::runFor(frmSplash::kDanceIntervalMs);
        const int column = static_cast<int>(kBuiltIn.indexOf(character));
        for (int k = 0; k < 2 * frmSplash::kCharacters; ++k) {
            const bool gone = (file.endsWith(QLatin1String("1.bmp")) && k == column)
                || (file.endsWith(QLatin1String("2.bmp")) && k == column + frmSplash::kCharacters);
            EXPECT_EQ(frmSplash::current()->imgSplash[k]->picture().isNull(), gone) << "box " << k;
        }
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
        ASSERT_TRUE(clickButton(kEndDialog, "cmdCredits"));
        ASSERT_TRUE(runUntilShown(kCreditsScreen));
        EXPECT_TRUE(frmCredits::current()->blnCompleted) << "no credits to scroll: over at once";
        QTest::keyClick(frmCredits::current(), Qt::Key_Space);
        EXPECT_TRUE(runUntilShown(kTitleScreen));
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

// ---- Broken media: files that are there but cannot be read, or lie in their headers.

namespace {

QByteArray packBytes(const QString& relative)
{
    QFile f(QStringLiteral(BRONTIX_MEDIA_DIR "/") + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray withWord(QByteArray bytes, int offset, quint32 value, bool bigEndian)
{
    if (bigEndian)
        qToBigEndian(value, bytes.data() + offset);
    else
        qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

enum class Screen { Characters, TitleFrame, TurnMarker, TitleSound, Explosion, Music };

// A 24-bit bitmap of the size, all pure white but one black pixel.
QByteArray bitmapOf(QSize size)
{
    QImage img(size, QImage::Format_RGB888);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

struct BrokenCase {
    const char* name;
    const char* file; // "midi/*" breaks every track
    Screen screen;
    std::function<QByteArray()> bytes;
    bool readable;    // the file still loads (a truncated bitmap keeps its declared size)
};

const QByteArray kGarbage = QByteArray("\x13\x37 not a picture, sound or tune \xff\xfe\x00\x01", 36).repeated(40);

const BrokenCase kBrokenCases[] = {
    {"EmptyCharacterFrame", "characters/Robo Brontix1.bmp", Screen::Characters, [] { return QByteArray(); }, false},
    {"GarbageCharacterFrame", "characters/Robo Brontix1.bmp", Screen::Characters, [] { return kGarbage; }, false},
    {"CharacterFrameOf100000Squared", "characters/Robo Brontix1.bmp", Screen::Characters,
     [] { return withWord(withWord(packBytes("characters/Robo Brontix1.bmp"), 18, 100000, false), 22, 100000, false); },
     false},
    {"CharacterFrameOf7BitsPerPixel", "characters/Robo Brontix1.bmp", Screen::Characters,
     [] { QByteArray b = packBytes("characters/Robo Brontix1.bmp"); b[28] = 7; return b; }, false},
    {"TruncatedCharacterFrame", "characters/Robo Brontix1.bmp", Screen::Characters,
     [] { return packBytes("characters/Robo Brontix1.bmp").left(200); }, true},
    {"EmptyTurnMarker", "pIndication.bmp", Screen::TurnMarker, [] { return QByteArray(); }, false},
    {"GarbageTurnMarker", "pIndication.bmp", Screen::TurnMarker, [] { return kGarbage; }, false},
    {"TurnMarkerOf30000Squared", "pIndication.bmp", Screen::TurnMarker,
     [] { return withWord(withWord(packBytes("pIndication.bmp"), 18, 30000, false), 22, 30000, false); }, false},
    {"TurnMarkerOf77x146", "pIndication.bmp", Screen::TurnMarker, [] { return bitmapOf({77, 146}); }, false},
    {"TurnMarkerOf76x146", "pIndication.bmp", Screen::TurnMarker, [] { return bitmapOf({76, 146}); }, true},
    {"TitleFrameOf76x147", "characters/Robo Brontix2.bmp", Screen::TitleFrame, [] { return bitmapOf({76, 147}); },
     false},
    {"TitleFrameOf76x146", "characters/Robo Brontix2.bmp", Screen::TitleFrame, [] { return bitmapOf({76, 146}); },
     true},
    {"EmptyIntro", "sounds/brontix2intro.wav", Screen::TitleSound, [] { return QByteArray(); }, false},
    {"GarbageIntro", "sounds/brontix2intro.wav", Screen::TitleSound, [] { return kGarbage; }, false},
    {"IntroAtOneHertz", "sounds/brontix2intro.wav", Screen::TitleSound,
     [] { return withWord(withWord(packBytes("sounds/brontix2intro.wav"), 24, 1, false), 28, 2, false); }, false},
    {"IntroOf200Channels", "sounds/brontix2intro.wav", Screen::TitleSound,
     [] { QByteArray b = packBytes("sounds/brontix2intro.wav"); b[22] = char(200); return b; }, false},
    {"EmptyExplosion", "Explosion-2.au", Screen::Explosion, [] { return QByteArray(); }, false},
    {"GarbageExplosion", "Explosion-2.au", Screen::Explosion, [] { return kGarbage; }, false},
    {"ExplosionAtOneHertz", "Explosion-2.au", Screen::Explosion,
     [] { return withWord(packBytes("Explosion-2.au"), 16, 1, true); }, false},
    {"ExplosionOfUnknownEncoding", "Explosion-2.au", Screen::Explosion,
     [] { return withWord(packBytes("Explosion-2.au"), 12, 99, true); }, false},
    {"ExplosionDataBeyondItsEnd", "Explosion-2.au", Screen::Explosion,
     [] { return withWord(packBytes("Explosion-2.au"), 4, 0x7ffffff0, true); }, false},
    {"EmptyTracks", "midi/*", Screen::Music, [] { return QByteArray(); }, true},
    {"GarbageTracks", "midi/*", Screen::Music, [] { return kGarbage; }, true},
    {"TracksWithAHugeTrackLength", "midi/*", Screen::Music,
     [] { return withWord(packBytes("midi/1.mid"), 18, 0x7ffffff0, true); }, true},
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// A battle with music left standing for twenty minutes: the music clock changes tracks on time
// (at least twice: no track lasts longer than seven minutes), then the match plays to its end.
void playWithMusicForTwentyMinutes()
{
    frmSplash::get()->show();
    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    platform::runFor(20 * 60 * 1000);
    const QStringList commands = testsupport::mediaCommands();
    EXPECT_GE(commands.filter(QRegularExpression(QStringLiteral("^play .*/midi/[0-9]+\\.mid$"))).size(), 3);
    EXPECT_TRUE(battleReady());
    EXPECT_TRUE(playUntilMatchEnds());
}

class BrokenFileTest : public ProgramTest, public testing::WithParamInterface<BrokenCase> {};

} // namespace

// Unreadable pictures count as missing (no character, the placeholder marker); unreadable sounds
// are silent; broken tracks are left to the synthesizer, which plays them as silence. Nothing
// crashes, and each screen goes on.
TEST_P(BrokenFileTest, TheScreenGoesOnAsIfTheFileWereSilentOrMissing)
{
    const BrokenCase& c = GetParam();
    MediaCopy media;
    const QStringList files = QString::fromLatin1(c.file) == QLatin1String("midi/*")
        ? media.files().filter(QRegularExpression(QStringLiteral("^midi/")))
        : QStringList{QString::fromLatin1(c.file)};
    for (const QString& f : files)
        ASSERT_TRUE(media.write(f, c.bytes()));

    switch (c.screen) {
    case Screen::Characters: {
        ASSERT_NO_FATAL_FAILURE(openPlayerScreen());
        EXPECT_EQ(offeredCharacters().contains(QStringLiteral("Robo Brontix")), c.readable);
        EXPECT_EQ(offeredCharacters().size(), c.readable ? 6 : 5);
        break;
    }
    case Screen::TitleFrame: {
        // A frame bigger than any character's would cover the title: the box stays empty.
        frmSplash::get()->show();
        platform::runFor(1);
        const QImage frame = frmSplash::current()->imgSplash[2 + frmSplash::kCharacters]->picture();
        EXPECT_EQ(frame.isNull(), !c.readable);
        EXPECT_EQ(frame.size(), c.readable ? QSize(76, 146) : QSize(0, 0));
        break;
    }
    case Screen::TurnMarker: {
        frmSplash::get()->show();
        MatchSetup setup;
        setup.fragLimit = 1;
        ASSERT_NO_FATAL_FAILURE(startMatch(setup));
        EXPECT_EQ(frmBrontix::current()->imgPind->picture().size(), c.readable ? QSize(76, 146) : QSize(21, 21))
            << "the placeholder unless the marker is readable";
        EXPECT_TRUE(playUntilMatchEnds());
        break;
    }
    case Screen::TitleSound:
        frmSplash::get()->show();
        platform::runFor(1);
        EXPECT_EQ(testsupport::soundsPlayed().value(0), QString::fromLatin1(c.file));
        EXPECT_FALSE(platform::soundPlaying());
        ASSERT_TRUE(clickButton(kTitleScreen, "cmdStart"));
        EXPECT_TRUE(runUntilShown(kSetupScreen));
        break;
    case Screen::Explosion:
        ASSERT_NO_FATAL_FAILURE(playShortMatch());
        EXPECT_TRUE(testsupport::soundsPlayed().contains(QString::fromLatin1(c.file)));
        break;
    case Screen::Music:
        ASSERT_NO_FATAL_FAILURE(playWithMusicForTwentyMinutes());
        break;
    }
    EXPECT_FALSE(platform::programEnded());
}

INSTANTIATE_TEST_SUITE_P(BrokenMedia, BrokenFileTest, testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, EveryTrackMissingLeavesTheBattleSilentAndTheMusicClockOnTime)
{
    MediaCopy media;
    for (const QString& f : media.files().filter(QRegularExpression(QStringLiteral("^midi/"))))
        ASSERT_TRUE(media.remove(f));
    ASSERT_NO_FATAL_FAILURE(playWithMusicForTwentyMinutes());
    platform::waitMusicIdle();
    EXPECT_FALSE(platform::musicPlaying());
}
