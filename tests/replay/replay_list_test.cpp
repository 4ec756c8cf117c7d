// The replay folder as the browser lists it: each file from its header and its last lines only,
// newest first, a file that cannot be played listed with why, and what the writer adds for it.
#include "replay/replay_list.h"

#include "platform/clock.h"
#include "platform/system.h"
#include "replay/replay_lines.h"
#include "replay/replay_samples.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kGolden = QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/");

QByteArray goldenBytes(const char* name)
{
    QFile f(kGolden + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sample match with every character one the media pack has.
replay::Replay playableSample()
{
    replay::Replay r = replaytest::sampleReplay();
    r.header.players[3].character = QStringLiteral("Space Brontix");
    return r;
}

// A file in the folder, its modification time set (UTC).
void put(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes, const QDateTime& modified)
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

QDateTime utc(int day, int hour, int minute = 0) { return QDateTime(QDate(2027, 1, day), QTime(hour, minute), Qt::UTC); }

class ReplayListTest : public testsupport::BrontixTest {};

} // namespace

// A folder of good, damaged and foreign files: every replay file listed (the foreign one not), newest
// first, each with what its header and its end tell, and the ones that cannot be played with why.
TEST_F(ReplayListTest, AFolderOfGoodDamagedAndForeignFilesListsEveryReplayWithWhyOrWhat)
{
    QTemporaryDir dir;
    const QByteArray golden = goldenBytes("gunner-vs-veteran.brontix2-replay");
    ASSERT_FALSE(golden.isEmpty());
    const QByteArray header = replaytest::linesOf(golden).first();
    QByteArray future = header;
    future.replace("\"format\":1", "\"format\":7").replace("\"game\":\"2.0.0\"", "\"game\":\"3.1.0\"");
    QByteArray badLimit = header;
    badLimit.replace("\"fragLimit\":2", "\"fragLimit\":1000");
    const QList<QByteArray> goldenLines = replaytest::linesOf(golden);
    const QByteArray cutOff = goldenLines[0] + goldenLines[1] + goldenLines[2] + "{\"kind\":\"thr";
    const QByteArray endDamaged = goldenLines[0] + goldenLines[1] + "{\"kind\":\"result\",\"complete\":tru\n";
    QByteArray unknownCharacter = replay::encodeReplay(replaytest::sampleReplay()); // "König" is no character here

    struct Case {
        const char* name;
        QByteArray bytes;
        QDateTime modified;
        const char* why;   // a part of the reason it cannot be played; empty: it can
        int throws;        // -1: unknown
        bool result;
    };
    const Case cases[] = {
        {"gunner-vs-veteran.brontix2-replay", golden, utc(4, 10), "", 12, true},
        {"cut.brontix2-replay", cutOff, utc(4, 9), "", 2, false},
        {"future.brontix2-replay", future, utc(4, 8), "made by a newer version of Brontix 2 (3.1.0)", -1, false},
        {"limit.brontix2-replay", badLimit, utc(4, 7), "damaged at line 1: the frag limit must be 1 to 50", -1, false},
        {"end.brontix2-replay", endDamaged, utc(4, 6), "damaged at its end", -1, false},
        {"koenig.brontix2-replay", unknownCharacter, utc(4, 5), "needs the character \"K\u00f6nig\"", 6, true},
        {"notes.brontix2-replay", "shopping: bananas\n", utc(4, 4), "not a Brontix 2 replay", -1, false},
        {"empty.brontix2-replay", "", utc(4, 3), "not a Brontix 2 replay", -1, false},
    };
    for (const Case& c : cases)
        put(dir, QString::fromUtf8(c.name), c.bytes, c.modified);
    put(dir, QStringLiteral("notes.txt"), "not listed\n", utc(4, 11));

    const std::vector<replay::ListedReplay> listed = replay::listFolder(dir.path());
    ASSERT_EQ(listed.size(), std::size(cases)) << "every replay file, and nothing else";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Case& c = cases[i];
        const replay::ListedReplay& l = listed[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QFileInfo(l.path).fileName(), QString::fromUtf8(c.name)) << "newest first";
        EXPECT_EQ(l.began, c.modified) << "no time in the header or the name: the file's";
        if (*c.why == '\0')
            EXPECT_TRUE(l.playable()) << l.unplayable.toStdString();
        else
            EXPECT_TRUE(l.unplayable.contains(QString::fromUtf8(c.why))) << l.unplayable.toStdString();
        EXPECT_EQ(l.throws, c.throws);
        EXPECT_EQ(l.result.has_value(), c.result);
        EXPECT_EQ(l.seconds, -1) << "only the writer of this version says how long";
    }
    // What the golden match's header and result tell.
    const replay::ListedReplay& g = listed[0];
    ASSERT_TRUE(g.header && g.result);
    EXPECT_EQ(g.header->players.size(), 2u);
    EXPECT_EQ(g.header->players[1].name, QStringLiteral("Ben"));
    EXPECT_EQ(g.header->players[1].computerLevel, 4);
    EXPECT_EQ(g.header->settings.intFragLimit, 2);
    EXPECT_TRUE(g.result->complete);
    EXPECT_EQ(g.result->roundsWon, (std::array<std::int16_t, 2>{0, 2}));
}

// The writer puts the match's start in the header and its length in the result line: the list
// tells a renamed replay's date and every replay's minutes, and the full reader plays it the same.
TEST_F(ReplayListTest, TheWritersStartAndLengthReachTheListAndARenamedFileKeepsThem)
{
    QTemporaryDir dir;
    const replay::Replay sample = playableSample();
    const QDateTime began = utc(3, 2, 11).addSecs(25);
    {
        replay::ReplayWriter writer(sample.header, dir.path(), began.addMSecs(789));
        ASSERT_TRUE(writer.active());
        // The rounds end with throws 4 and 6, as the match told the writer.
        model::MatchRecord firstRound = sample.record;
        firstRound.throws.resize(4);
        writer.appendThrow(firstRound);
        writer.appendRoundEnd();
        writer.appendThrow(sample.record);
        writer.appendRoundEnd();
        platform::runFor(7 * 60 * 1000 + 20 * 1000); // the match's seven minutes and twenty seconds
        writer.finish(*sample.result, sample.record);
    }
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    ASSERT_TRUE(QFile::rename(dir.filePath(files[0]), dir.filePath(QStringLiteral("Final.brontix2-replay"))));
    const QString path = dir.filePath(QStringLiteral("Final.brontix2-replay"));

    const replay::ListedReplay l = replay::listReplay(path);
    EXPECT_TRUE(l.playable()) << l.unplayable.toStdString();
    EXPECT_EQ(l.began, began) << "the header's, to the second";
    EXPECT_EQ(l.seconds, 440);
    EXPECT_EQ(l.throws, 6);
    ASSERT_TRUE(l.result.has_value());
    EXPECT_EQ(*l.result, *sample.result);

    const std::variant<replay::Replay, QString> read = replay::readReplay(path);
    ASSERT_TRUE(std::holds_alternative<replay::Replay>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<replay::Replay>(read).header.began, began);
    EXPECT_EQ(replaytest::difference(std::get<replay::Replay>(read), sample), std::string());
}

// The reads stay within their bounds: a last throw longer than the tail read leaves its number
// unknown but the result is still read; a header longer than any is no replay; a time or a length
// that does not read is left unknown, never a fault.
TEST_F(ReplayListTest, ReadsStayWithinTheirBoundsAndOddValuesAreLeftUnknown)
{
    QTemporaryDir dir;
    const replay::Replay sample = playableSample();
    QList<QByteArray> lines = replaytest::linesOf(replay::encodeReplay(sample));

    // The last throw's steps alone fill more than the tail read: a flight of alternating steps.
    QByteArray steps;
    while (steps.size() <= replay::kListedTailBytes)
        steps += "F C ";
    steps.chop(1);
    QByteArray longThrow = lines[lines.size() - 3]; // throw 6, then its round, then the result
    const qsizetype at = longThrow.indexOf("\"steps\":\"") + 9;
    longThrow.replace(at, longThrow.indexOf('"', at) - at, steps);
    QList<QByteArray> longLast = lines;
    longLast[longLast.size() - 3] = longThrow;
    put(dir, QStringLiteral("long.brontix2-replay"), replaytest::joined(longLast), utc(4, 1));
    const replay::ListedReplay l = replay::listReplay(dir.filePath(QStringLiteral("long.brontix2-replay")));
    EXPECT_TRUE(l.playable()) << l.unplayable.toStdString();
    EXPECT_EQ(l.throws, -1);
    EXPECT_TRUE(l.result.has_value());

    put(dir, QStringLiteral("wide.brontix2-replay"), "{\"kind\":\"header\"," + QByteArray(replay::kListedHeaderBytes, ' ') + "}\n",
        utc(4, 1));
    EXPECT_TRUE(replay::listReplay(dir.filePath(QStringLiteral("wide.brontix2-replay"))).unplayable.contains(QStringLiteral("not a Brontix 2 replay")));

    struct Odd {
        const char* began;
        const char* seconds;
    };
    for (const Odd& o : {Odd{"\"yesterday\"", "-5"}, Odd{"42", "1e9"}, Odd{"\"2027-13-45T99:00:00Z\"", "\"ten\""}}) {
        SCOPED_TRACE(o.began);
        QList<QByteArray> odd = lines;
        odd.first().insert(1, QByteArray("\"began\":") + o.began + ",");
        odd.last().insert(odd.last().size() - 2, QByteArray(",\"seconds\":") + o.seconds);
        put(dir, QStringLiteral("20270104T050000Z-abcdef.brontix2-replay"), replaytest::joined(odd), utc(4, 9));
        const replay::ListedReplay r = replay::listReplay(dir.filePath(QStringLiteral("20270104T050000Z-abcdef.brontix2-replay")));
        EXPECT_TRUE(r.playable()) << r.unplayable.toStdString();
        EXPECT_EQ(r.began, utc(4, 5)) << "the writer's name tells it";
        EXPECT_EQ(r.seconds, -1);
    }
    EXPECT_TRUE(replay::listFolder(dir.filePath(QStringLiteral("missing"))).empty());
}
