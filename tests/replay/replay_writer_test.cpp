// The replay writer: a file that reads back after every line it wrote, the folder kept to the newest
// replays, and a folder, a disk or a record that fails costing one warning and nothing else.
#include "replay/replay_samples.h"

#include "replay/replay_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

using replaytest::sampleReplay;

namespace {

std::string text(const QString& s) { return s.toStdString(); }

const QDateTime kStarted(QDate(2027, 1, 3), QTime(2, 11, 25), Qt::UTC);

// The warnings Qt reports while it lives.
class Warnings {
public:
    Warnings() { m_previous = qInstallMessageHandler(&Warnings::take); }
    ~Warnings()
    {
        qInstallMessageHandler(m_previous);
        list().clear();
    }
    static QStringList& list()
    {
        static QStringList l;
        return l;
    }

private:
    static void take(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            list().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

std::variant<replay::Replay, QString> readBack(const replay::ReplayWriter& w) { return replay::readReplay(w.path()); }

// The file as it stands holds exactly these throws, whole, and nothing cut off.
void expectThrows(const replay::ReplayWriter& w, std::size_t throws)
{
    const std::variant<replay::Replay, QString> r = readBack(w);
    const replay::Replay* read = std::get_if<replay::Replay>(&r);
    ASSERT_NE(read, nullptr) << text(std::get<QString>(r));
    EXPECT_EQ(read->record.throws.size(), throws);
    EXPECT_EQ(read->note, QString());
}

QStringList replayNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    names.removeIf([](const QString& n) { return !replay::isReplayFileName(n); });
    return names;
}

QString fakeName(int minutes) { return replay::replayFileName(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60 * minutes), 0xabcdef); }

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

// The match is recorded as the battle's step tape records it: a throw's record gets the steps it
// takes after its flight ended (here its last k % 3 steps) only once it has been written.
TEST(ReplayWriter, EveryThrowIsInTheFileWholeAsSoonAsItHasEnded)
{
    QTemporaryDir dir;
    const replay::Replay sample = sampleReplay();
    Warnings warnings;
    replay::ReplayWriter w(sample.header, dir.filePath(QStringLiteral("new/replays")), kStarted);
    ASSERT_TRUE(w.active());
    const QString name = QFileInfo(w.path()).fileName();
    EXPECT_TRUE(name.startsWith(QLatin1StringView("20270103T021125Z-"))) << text(name);
    EXPECT_TRUE(replay::isReplayFileName(name));
    // A program killed at any moment between two lines leaves a replay of the throws that ended.
    expectThrows(w, 0);
    model::MatchRecord tape;
    tape.seed = sample.record.seed;
    tape.prelude = sample.record.prelude;
    std::size_t tails = 0;
    for (std::size_t k = 0; k < sample.record.throws.size(); ++k) {
        const model::ThrowRecord& whole = sample.record.throws[k];
        const std::size_t tail = std::min(k % 3, whole.steps.size());
        tails += tail > 0 ? 1 : 0;
        tape.throws.push_back(whole);
        tape.throws.back().steps.resize(whole.steps.size() - tail);
        w.appendThrow(tape);
        expectThrows(w, k + 1);
        for (const int after : sample.roundEnds)
            if (after == static_cast<int>(k) + 1)
                w.appendRoundEnd();
        tape.throws.back().steps = whole.steps;
        w.appendThrow(tape); // nothing ended since: the steps wait for the next throw
    }
    w.finish(*sample.result, tape);
    EXPECT_FALSE(w.active());
    EXPECT_TRUE(warnings.list().isEmpty()) << text(warnings.list().join(QLatin1Char('\n')));

    const std::variant<replay::Replay, QString> r = readBack(w);
    ASSERT_TRUE(std::holds_alternative<replay::Replay>(r)) << text(std::get<QString>(r));
    EXPECT_EQ(replaytest::difference(std::get<replay::Replay>(r), sample), "");
    QFile f(w.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaytest::linesOf(f.readAll()).size(), 11 + static_cast<qsizetype>(tails)) << "one line of more steps per tail";
}

TEST(ReplayWriter, TheFolderKeepsTheNewestHundredReplaysAndWhateverElseIsInIt)
{
    const struct {
        const char* name;
        QDateTime started;
        int firstKept; // of the 105 older replays, minutes 0 .. 104
    } cases[] = {
        {"a new match", kStarted, 6},
        {"a match begun before them all (the clock was set back)", kStarted.addYears(-5), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        for (int i = 0; i < 105; ++i)
            touch(dir.filePath(fakeName(i)));
        const QStringList others{QStringLiteral("my best match.brontix2-replay"), fakeName(0) + QStringLiteral(".bak"),
                                 QStringLiteral("20260101T000000Z-ABCDEF.brontix2-replay"), QStringLiteral("notes.txt")};
        for (const QString& n : others)
            touch(dir.filePath(n));

        replay::ReplayWriter w(sampleReplay().header, dir.path(), c.started);
        ASSERT_TRUE(w.active());
        QStringList expected;
        for (int i = c.firstKept; i < 105; ++i)
            expected.append(fakeName(i));
        expected.append(QFileInfo(w.path()).fileName());
        expected.sort();
        EXPECT_EQ(replayNames(dir.path()), expected);
        for (const QString& n : others)
            EXPECT_TRUE(QFileInfo::exists(dir.filePath(n))) << text(n) << " is not the writer's to delete";
    }
}

// A file that would hold only its header (and the steps before a first throw) is taken away again
// when the match ends, its writer goes or its first throw cannot be written; a throw, ended or
// still in flight, keeps it.
TEST(ReplayWriter, AMatchWithNoThrowLeavesNoFile)
{
    const replay::Replay sample = sampleReplay();
    model::MatchRecord none;
    none.seed = sample.record.seed;
    model::MatchRecord prelude = none;
    prelude.prelude = sample.record.prelude;
    model::MatchRecord inFlight = prelude;
    inFlight.throws = {sample.record.throws[0]};
    inFlight.throws[0].ended = false;
    model::MatchRecord refused = prelude;
    refused.throws = {sample.record.throws[0]};
    refused.throws[0].command.angle = QStringLiteral("-5");
    replay::Result nothing;
    nothing.points = {0, 0, 0, 0};
    nothing.frags = {0, 0, 0, 0};
    const struct {
        const char* name;
        const model::MatchRecord* record;
        bool finished;
        bool kept;
        int warnings;
    } cases[] = {
        {"no step, finished", &none, true, false, 0},
        {"steps before a throw, finished", &prelude, true, false, 0},
        {"no throw, writer gone unfinished", &prelude, false, false, 0},
        {"the first throw refused", &refused, true, false, 1},
        {"a throw in flight, finished", &inFlight, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        Warnings warnings;
        {
            replay::ReplayWriter w(sample.header, dir.path(), kStarted);
            ASSERT_TRUE(w.active());
            if (c.finished)
                w.finish(nothing, *c.record);
            EXPECT_FALSE(c.finished && w.active());
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.kept ? 1 : 0);
        EXPECT_EQ(warnings.list().size(), c.warnings) << text(warnings.list().join(QLatin1Char('\n')));
    }
}

// The trimming deletes only what the writer made and the player left as it was; a file dated in
// the future goes by when it was last written, so that it cannot hold its place for ever.
TEST(ReplayWriter, TrimmingSparesWhatThePlayerProtectedAndPlacesFilesDatedAhead)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString ahead = replay::replayFileName(now.addYears(1), 0x123456);
    const QString older = fakeName(-1); // before the 99 others
    const auto made = [](const QString& path, const QDateTime& modified) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const struct {
        const char* name;
        std::function<void(const QDir&)> add;
        QStringList deleted;
    } cases[] = {
        {"an older replay", [&](const QDir& d) { touch(d.filePath(older)); }, {older}},
        {"an older replay made read-only",
         [&](const QDir& d) {
             touch(d.filePath(older));
             ASSERT_TRUE(QFile::setPermissions(d.filePath(older), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
         },
         {}},
        {"a link named as an older replay, to a newer one",
         [&](const QDir& d) { ASSERT_TRUE(QFile::link(d.filePath(fakeName(50)), d.filePath(older))); }, {}},
        {"a link named as an older replay, to nothing",
         [&](const QDir& d) { ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("gone")), d.filePath(older))); }, {}},
        {"a folder named as an older replay", [&](const QDir& d) { ASSERT_TRUE(d.mkdir(older)); }, {}},
        {"dated a year ahead, written an hour ago", [&](const QDir& d) { made(d.filePath(ahead), now.addSecs(-3600)); },
         {fakeName(0)}},
        {"dated a year ahead, written before the others",
         [&](const QDir& d) { made(d.filePath(ahead), QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC)); }, {ahead}},
        {"dated a year ahead, written a year ahead", [&](const QDir& d) { made(d.filePath(ahead), now.addYears(1)); },
         {ahead}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QDir d(dir.path());
        for (int i = 0; i < 99; ++i)
            touch(d.filePath(fakeName(i)));
        const QString own = fakeName(1000);
        touch(d.filePath(own));
        c.add(d);
        EXPECT_EQ(replay::keepNewest(dir.path(), 100, own), c.deleted);
        EXPECT_TRUE(QFileInfo::exists(d.filePath(own)));
        QFile::setPermissions(d.filePath(older), QFileDevice::ReadOwner | QFileDevice::WriteOwner); // for its removal
    }
}

TEST(ReplayWriter, TwoMatchesBegunInTheSameSecondGetFilesOfTheirOwn)
{
    QTemporaryDir dir;
    const replay::Header header = sampleReplay().header;
    replay::ReplayWriter first(header, dir.path(), kStarted);
    replay::ReplayWriter second(header, dir.path(), kStarted);
    ASSERT_TRUE(first.active() && second.active());
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(replayNames(dir.path()).size(), 2);
}

TEST(ReplayWriter, AFolderThatCannotBeWrittenCostsOneWarningAndNothingElse)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("a file"));
    touch(blocker);
    const replay::Replay sample = sampleReplay();
    const struct {
        QString folder;
        std::string warning;
    } cases[] = {
        {blocker, "the folder " + text(blocker) + " cannot be made"},
        {blocker + QStringLiteral("/replays"), "the folder " + text(blocker) + "/replays cannot be made"},
        {QString(), "there is no folder to keep it in"}, // no place for the program's data was found
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.folder));
        Warnings warnings;
        replay::ReplayWriter w(sample.header, c.folder, kStarted);
        EXPECT_FALSE(w.active());
        w.appendThrow(sample.record);
        w.appendRoundEnd();
        w.finish(*sample.result, sample.record);
        ASSERT_EQ(warnings.list().size(), 1) << text(warnings.list().join(QLatin1Char('\n')));
        EXPECT_EQ(text(warnings.list().front()), "Brontix 2 keeps no more of this match's replay: " + c.warning);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("a file")});
}

// What the game hands the writer is checked as the reader would check it: a line the reader would
// refuse is not written, the file keeps what came before, and the writer is silent from then on.
TEST(ReplayWriter, ALineTheReaderWouldRefuseStopsTheWriterAfterTheLinesBefore)
{
    const replay::Replay sample = sampleReplay();
    const auto withSecond = [&](const std::function<void(model::ThrowRecord&)>& spoil) {
        model::MatchRecord r;
        r.seed = sample.record.seed;
        r.throws = {sample.record.throws[0], sample.record.throws[1], sample.record.throws[2]};
        spoil(r.throws[1]);
        return r;
    };
    const model::MatchRecord typedMinus = withSecond([](model::ThrowRecord& t) { t.command.angle = QStringLiteral("-5"); });
    const model::MatchRecord endless =
        withSecond([](model::ThrowRecord& t) { t.steps.assign(replay::kMaxStepsPerThrow + 1, {model::StepKind::Flight}); });
    const model::MatchRecord left = withSecond([](model::ThrowRecord& t) { t.ended = false; });
    model::MatchRecord first;
    first.seed = sample.record.seed;
    first.throws = {sample.record.throws[0]};
    const struct {
        const char* name;
        std::function<void(replay::ReplayWriter&)> misuse;
        std::size_t throwsKept;
        const char* warning;
    } cases[] = {
        {"an angle that was never typed", [&](replay::ReplayWriter& w) { w.appendThrow(typedMinus); }, 1,
         "its next line would not read back (the angle \"-5\" is not 1 to 3 digits)"},
        {"more steps than a throw can take", [&](replay::ReplayWriter& w) { w.appendThrow(endless); }, 1,
         "its next line would not read back (throw 2: it holds more steps than a throw can take (at most 1048576))"},
        {"a throw after one that never ended", [&](replay::ReplayWriter& w) { w.finish(*sample.result, left); }, 2,
         "its next line would not read back (a throw after one that never ended)"},
        {"a round ended twice",
         [&](replay::ReplayWriter& w) {
             w.appendRoundEnd();
             w.appendRoundEnd();
         },
         1, "its next line would not read back (a second round that ended with throw 1)"},
        {"a result of other rounds", [&](replay::ReplayWriter& w) { w.finish(*sample.result, first); }, 1,
         "its next line would not read back (the result counts 2 rounds where the replay ends 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        Warnings warnings;
        replay::ReplayWriter w(sample.header, dir.path(), kStarted);
        w.appendThrow(first);
        c.misuse(w);
        EXPECT_FALSE(w.active());
        w.appendThrow(sample.record); // silent now
        ASSERT_EQ(warnings.list().size(), 1);
        EXPECT_EQ(text(warnings.list().front()), std::string("Brontix 2 keeps no more of this match's replay: ") + c.warning);
        expectThrows(w, c.throwsKept);
    }
    // A header the reader would refuse makes no file at all.
    QTemporaryDir dir;
    Warnings warnings;
    replay::Header tooLong = sample.header;
    tooLong.players[0].name = QStringLiteral("Sixteen letters!");
    replay::ReplayWriter w(tooLong, dir.path(), kStarted);
    EXPECT_FALSE(w.active());
    EXPECT_EQ(warnings.list().size(), 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A full disk: the file may take only part of a line. The writer cuts the part off again, so the file
// ends with a whole line, and stops.
TEST(ReplayWriter, ALineTheDiskTakesOnlyPartOfIsCutOffAgain)
{
    QTemporaryDir dir;
    const replay::Replay sample = sampleReplay();
    Warnings warnings;
    replay::ReplayWriter w(sample.header, dir.path(), kStarted);
    model::MatchRecord tape;
    tape.prelude = sample.record.prelude;
    tape.throws = {sample.record.throws[0]};
    w.appendThrow(tape);
    const qint64 whole = QFileInfo(w.path()).size();

    // The file size limit stands for the full disk: a write beyond it writes up to the limit, the
    // next one nothing (with the signal it raises ignored).
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    limit.rlim_cur = static_cast<rlim_t>(whole + 40);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    tape.throws.push_back(sample.record.throws[1]);
    w.appendThrow(tape);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(w.active());
    ASSERT_EQ(warnings.list().size(), 1);
    // The system's reason for the write that took nothing, not Qt's "Unknown error" of the one that
    // took part.
    EXPECT_EQ(text(warnings.list().front()),
              "Brontix 2 keeps no more of this match's replay: writing " + text(w.path()) + " failed (File too large)");
    EXPECT_EQ(QFileInfo(w.path()).size(), whole);
    expectThrows(w, 1);
}

// A disk that fills up while a match is recorded: the warning gives the system's reason, and the
// file ends with its last whole line. Run by full_disk_test.sh on a small filesystem of its own
// (BRONTIX_SMALL_DISK), which the test fills.
TEST(ReplayWriter, DISABLED_AFullDiskSaysNoSpaceIsLeft)
{
    const QString disk = qEnvironmentVariable("BRONTIX_SMALL_DISK");
    ASSERT_FALSE(disk.isEmpty()) << "run by full_disk_test.sh";
    const replay::Replay sample = sampleReplay();
    Warnings warnings;
    replay::ReplayWriter w(sample.header, disk, kStarted);
    ASSERT_TRUE(w.active());
    {
        QFile filler(disk + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    // Each throw again until the writer stops: the space left in the file's last block runs out
    // within a line or at its start.
    model::MatchRecord tape;
    tape.prelude = sample.record.prelude;
    std::size_t appended = 0;
    for (; w.active() && appended < 1000; ++appended) {
        tape.throws.push_back(sample.record.throws[appended % 2]);
        w.appendThrow(tape);
    }
    EXPECT_FALSE(w.active());
    ASSERT_EQ(warnings.list().size(), 1);
    EXPECT_EQ(text(warnings.list().front()),
              "Brontix 2 keeps no more of this match's replay: writing " + text(w.path()) + " failed (No space left on device)");
    QFile::remove(disk + QStringLiteral("/filler"));
    expectThrows(w, appended - 1);
}

TEST(ReplayWriter, ReplayNamesAreTheWritersOwn)
{
    EXPECT_EQ(text(replay::replayFileName(kStarted, 0x5f3a2c)), "20270103T021125Z-5f3a2c.brontix2-replay");
    EXPECT_EQ(text(replay::replayFileName(QDateTime(QDate(2027, 1, 3), QTime(3, 11, 25), QTimeZone(3600)), 0x1000005)),
              "20270103T021125Z-000005.brontix2-replay")
        << "in UTC, and six hex digits";
    for (const char* other : {"20270103T021125Z-5f3a2c.brontix2-replay.part", "20270103T021125Z-5F3A2C.brontix2-replay",
                              "20270103-021125-5f3a2c.brontix2-replay", "x20270103T021125Z-5f3a2c.brontix2-replay",
                              "final.brontix2-replay"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(replay::isReplayFileName(QString::fromLatin1(other)));
    }
}
