// Media entries that are not plain files: a FIFO, a folder, a link to an endless device and a
// sparse file of 2 GB, each put in the place of one media file of each kind. Every one must be
// treated exactly like the file missing: nothing blocks on it, nothing crashes, and memory stays
// about where it was.
#include "program/program_fixture.h"

#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "screens/frmCredits.h"
#include "screens/frmSplash.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

using namespace programtest;

namespace {

enum class Entry { Fifo, Folder, LinkToEndlessDevice, SparseTwoGigabytes };
enum class Kind { TitleFrame, CharacterBitmap, TurnMarker, Sound, SunAudio, Track, Credits };

const char* entryName(Entry e)
{
    switch (e) {
    case Entry::Fifo: return "Fifo";
    case Entry::Folder: return "Folder";
    case Entry::LinkToEndlessDevice: return "LinkToDevZero";
    case Entry::SparseTwoGigabytes: return "Sparse2GB";
    }
    return "";
}

const char* kindName(Kind k)
{
    switch (k) {
    case Kind::TitleFrame: return "TitleFrame";
    case Kind::CharacterBitmap: return "CharacterBitmap";
    case Kind::TurnMarker: return "TurnMarker";
    case Kind::Sound: return "Sound";
    case Kind::SunAudio: return "SunAudio";
    case Kind::Track: return "Track";
    case Kind::Credits: return "Credits";
    }
    return "";
}

QStringList filesOf(Kind k, const MediaCopy& media)
{
    switch (k) {
    case Kind::TitleFrame: return {QStringLiteral("characters/Robo Brontix2.bmp")};
    case Kind::CharacterBitmap: return {QStringLiteral("characters/Robo Brontix.bmp")};
    case Kind::TurnMarker: return {QStringLiteral("pIndication.bmp")};
    case Kind::Sound: return {QStringLiteral("sounds/brontix2intro.wav")};
    case Kind::SunAudio: return {QStringLiteral("Explosion-2.au")};
    case Kind::Track: return media.files().filter(QRegularExpression(QStringLiteral("^midi/")));
    case Kind::Credits: return {QStringLiteral("Credits.txt")};
    }
    return {};
}

// Puts an entry of the kind in the place of the file; false when the system refuses.
bool replaceWith(Entry e, const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    if (::unlink(p.constData()) != 0)
        return false;
    switch (e) {
    case Entry::Fifo: return ::mkfifo(p.constData(), 0600) == 0;
    case Entry::Folder: return ::mkdir(p.constData(), 0700) == 0;
    case Entry::LinkToEndlessDevice: return ::symlink("/dev/zero", p.constData()) == 0;
    case Entry::SparseTwoGigabytes: {
        const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool ok = fd >= 0 && ::ftruncate(fd, 2LL * 1024 * 1024 * 1024) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok;
    }
    }
    return false;
}

// The resident memory of this process, in MB.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// A battle's own growth, with the sound mixer and its synthesizer that the first track loads (over
// 60 MB under the address sanitizer); reading a 2 GB entry would be far more.
constexpr double kMemoryAllowanceMb = 256;

struct HostileCase {
    Kind kind;
    Entry entry;
};

std::vector<HostileCase> allCases()
{
    std::vector<HostileCase> out;
    for (Kind k : {Kind::TitleFrame, Kind::CharacterBitmap, Kind::TurnMarker, Kind::Sound, Kind::SunAudio,
                   Kind::Track, Kind::Credits})
        for (Entry e : {Entry::Fifo, Entry::Folder, Entry::LinkToEndlessDevice, Entry::SparseTwoGigabytes})
            out.push_back({k, e});
    return out;
}

class HostileEntryTest : public ProgramTest, public testing::WithParamInterface<HostileCase> {};

void playMatchWithMusic()
{
    frmSplash::get()->show();
    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    platform::runFor(1000);
    platform::waitMusicIdle();
}

} // namespace

// Each case is what the same screen does with the file missing: the title's box stays empty, the
// character is not offered, the marker is the plain placeholder, the sound and the track stay
// silent, the credits say at once that they are over.
TEST_P(HostileEntryTest, CountsAsAMissingFile)
{
    const HostileCase c = GetParam();
    MediaCopy media;
    for (const QString& f : filesOf(c.kind, media))
        ASSERT_TRUE(replaceWith(c.entry, media.file(f))) << f.toStdString();
    const double before = residentMb();

    switch (c.kind) {
    case Kind::TitleFrame:
        frmSplash::get()->show();
        platform::runFor(1);
        EXPECT_TRUE(frmSplash::current()->imgSplash[2 + frmSplash::kCharacters]->picture().isNull());
        EXPECT_FALSE(frmSplash::current()->imgSplash[2]->picture().isNull()) << "its other frame loads";
        break;
    case Kind::CharacterBitmap:
        ASSERT_NO_FATAL_FAILURE(openPlayerScreen());
        EXPECT_FALSE(offeredCharacters().contains(QStringLiteral("Robo Brontix")));
        EXPECT_EQ(offeredCharacters().size(), 5);
        break;
    case Kind::TurnMarker:
        ASSERT_NO_FATAL_FAILURE(playMatchWithMusic());
        EXPECT_EQ(frmBrontix::current()->imgPind->picture().size(), QSize(21, 21)) << "the placeholder";
        EXPECT_TRUE(playUntilMatchEnds());
        break;
    case Kind::Sound:
        frmSplash::get()->show();
        platform::runFor(1);
        EXPECT_EQ(testsupport::soundsPlayed().value(0), QStringLiteral("sounds/brontix2intro.wav"));
        EXPECT_FALSE(platform::soundPlaying());
        break;
    case Kind::SunAudio:
        ASSERT_NO_FATAL_FAILURE(playShortMatch());
        EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("Explosion-2.au")));
        break;
    case Kind::Track:
        ASSERT_NO_FATAL_FAILURE(playMatchWithMusic());
        EXPECT_FALSE(testsupport::mediaCommands().filter(QStringLiteral("play ")).isEmpty());
        EXPECT_FALSE(platform::musicPlaying());
        EXPECT_TRUE(playUntilMatchEnds());
        break;
    case Kind::Credits:
        ASSERT_NO_FATAL_FAILURE(playShortMatch());
        ASSERT_TRUE(clickButton(kEndDialog, "cmdCredits"));
        ASSERT_TRUE(runUntilShown(kCreditsScreen));
        EXPECT_TRUE(frmCredits::current()->blnCompleted) << "nothing to scroll: over at once";
        QTest::keyClick(frmCredits::current(), Qt::Key_Space);
        EXPECT_TRUE(runUntilShown(kTitleScreen));
        break;
    }
    EXPECT_LT(residentMb() - before, kMemoryAllowanceMb);
    EXPECT_FALSE(platform::programEnded());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfMedia, HostileEntryTest, testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             return std::string(kindName(info.param.kind)) + entryName(info.param.entry);
                         });
