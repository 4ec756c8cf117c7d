// Checking a replay headless: the golden matches verified with no window, and what a damaged or
// tampered record, a missing character and a forged result come to; then the program's --check
// with no display at all.
#include "replay/replay_check.h"

#include "platform/system.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <variant>

namespace {

QString golden(const char* name) { return QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/") + QLatin1String(name); }

// A replay that cannot be read is noted as a test failure and comes back empty, because
// ADD_FAILURE does not leave the calling test. A caller that indexes into the throws must
// therefore check their number first.
replay::Replay read(const QString& path)
{
    std::variant<replay::Replay, QString> r = replay::readReplay(path);
    if (const QString* fault = std::get_if<QString>(&r))
        ADD_FAILURE() << fault->toStdString();
    return std::holds_alternative<replay::Replay>(r) ? std::get<replay::Replay>(r) : replay::Replay{};
}

class ReplayCheckTest : public testsupport::BrontixTest {
protected:
    void SetUp() override
    {
        // Google Test calls only the most derived SetUp, so the fixture's own must be called here.
        // The media directory is named after it, so that this setting is the one that stands when
        // a test starts.
        BrontixTest::SetUp();
        platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    }
};

} // namespace

TEST_F(ReplayCheckTest, TheGoldenMatchesVerifyHeadlessWithTheirRoundsAndResult)
{
    struct Case {
        const char* file;
        QStringList lines; // among the report's lines
    };
    // These lines hold the outcome of the recorded matches, so recording a golden replay anew
    // means writing its lines anew. The gunner's match has rounds ending at throws 10 and 12,
    // which the report gives as 1 to 10 and 11 to 12.
    const Case cases[] = {
        {"gunner-vs-veteran.brontix2-replay",
         {QStringLiteral("Player 2: Ben, Robo Brontix, the computer (Veteran)"), QStringLiteral("Round 1: throws 1 to 10"),
          QStringLiteral("Round 2: throws 11 to 12"),
          QStringLiteral("Result: 0 to 2 after 12 throws; points 6714, 62147; frags 0, 2"),
          QStringLiteral("Verified: each of the 12 throws ended in the state recorded.")}},
        {"four-computers-at-night.brontix2-replay",
         {QStringLiteral("Match: 2 vs 2, frag limit 1, gravity 9.8, wind extremity 15, by night"),
          QStringLiteral("Round 1: throws 1 to 5"), QStringLiteral("Verified: each of the 5 throws ended in the state recorded.")}},
        // Left during the match: verified as far as it goes.
        {"people-every-type.brontix2-replay",
         {QStringLiteral("Player 1: Anna, Classic Brontix, a person"),
          QStringLiteral("Result: 0 to 0 after 6 throws (the match was left before its end); points 0, 25000, 1149, 0; "
                         "frags 0, 1, 0, 0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const replay::Check check = replay::checkReplay(read(golden(c.file)));
        EXPECT_EQ(check.status, replay::kVerified) << check.fault.toStdString();
        EXPECT_TRUE(check.fault.isEmpty());
        // QStringList::contains compares whole entries, so a report line must match to the last
        // character; part of a line is not enough.
        for (const QString& line : c.lines)
            EXPECT_TRUE(check.report.contains(line)) << line.toStdString() << "\n" << check.report.join('\n').toStdString();
    }
}

TEST_F(ReplayCheckTest, ATamperedRecordAMissingCharacterOrAForgedResultIsNotVerified)
{
    const replay::Replay original = read(golden("gunner-vs-veteran.brontix2-replay"));
    // The edits below reach into throws 3 and 5 by index, and the read may have come back empty.
    // This assertion ends the test before that can happen.
    ASSERT_EQ(original.record.throws.size(), 12u);
    struct Case {
        const char* what;
        std::function<void(replay::Replay&)> edit;
        int status;
        QString fault;
    };
    // Indexes count from 0 and messages from 1, so throws[2] is throw 3. Flipping the lowest bit
    // of a hash is the smallest change there is. The new angle leaves the recorded hash alone, so
    // it is the throw played again that differs. The forged result raises 6714 points to 7714, and
    // the moved round claims to end at throw 9 where play ends it at 10.
    const Case cases[] = {
        {"throw 3 ends in another state", [](replay::Replay& r) { r.record.throws[2].hash ^= 1; }, replay::kDeparted,
         QStringLiteral("The recorded match departs from this game at throw 3: it ends in another state than it did "
                        "when it was recorded.")},
        {"throw 5 typed otherwise", [](replay::Replay& r) { r.record.throws[4].command.angle = QStringLiteral("5"); },
         replay::kDeparted,
         QStringLiteral("The recorded match departs from this game at throw 5: it ends in another state than it did "
                        "when it was recorded.")},
        {"a character this computer lacks", [](replay::Replay& r) { r.header.players[1].character = QStringLiteral("Dr Nobody"); },
         replay::kUnreadable, QStringLiteral("This replay needs the character \"Dr Nobody\", which this computer lacks.")},
        {"a forged result", [](replay::Replay& r) { r.result->points[0] += 1000; }, replay::kDeparted,
         QStringLiteral("The recorded match departs from this game: it ends with another result than the file says.")},
        {"a round moved", [](replay::Replay& r) { r.roundEnds[0] = 9; }, replay::kDeparted,
         QStringLiteral("The recorded match departs from this game: its rounds end at other throws than the file says.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits its own copy, so that a fault comes from one edit and not from those
        // before it.
        replay::Replay r = original;
        c.edit(r);
        const replay::Check check = replay::checkReplay(r);
        EXPECT_EQ(check.status, c.status);
        EXPECT_EQ(check.fault, c.fault);
        // The report is joined into one string here, so this looks for the word anywhere in the
        // text, not for a whole line.
        EXPECT_FALSE(check.report.join('\n').contains(QStringLiteral("Verified")));
    }
}

// The real program with no X server: no DISPLAY, no Qt platform named.
TEST_F(ReplayCheckTest, TheProgramChecksAReplayWithNoDisplay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile in(golden("gunner-vs-veteran.brontix2-replay"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString tampered = dir.filePath(QStringLiteral("tampered.brontix2-replay"));
    QFile out(tampered);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The first throw's hash, one digit changed.
    QByteArray changed = bytes;
    // The text searched for is 8 characters long, so the sum points at the first hash digit. When
    // nothing is found, indexOf gives -1 and the sum is 7, which the assertion below refuses
    // before the byte is touched.
    const qsizetype at = changed.indexOf("\"hash\":\"") + 8;
    ASSERT_GT(at, 8);
    // Any digit but 0 becomes 0, and 0 becomes 1, so the byte does change and is still a hex
    // digit. The file stays readable and fails only when throw 1 is compared, with status 2 and
    // not 1.
    changed[at] = changed[at] == '0' ? '1' : '0';
    out.write(changed);
    // Closing writes out what is still buffered; the program started below opens the file by its
    // name.
    out.close();
    const QString damaged = dir.filePath(QStringLiteral("damaged.brontix2-replay"));
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The object has no closing brace but its line has a line end, so this is a whole line that is
    // not JSON.
    cut.write("{\"kind\":\"header\"\n");
    cut.close();

    struct Case {
        QStringList arguments;
        int status;
        QString inOutput; // on standard output, or standard error when it fails
    };
    // The exit status tells three outcomes apart: 0 for a verified match, 2 for one that departs
    // from the game, 1 for a file that cannot be read or a wrong command line.
    const Case cases[] = {
        {{QStringLiteral("--check"), golden("gunner-vs-veteran.brontix2-replay")}, 0,
         QStringLiteral("Verified: each of the 12 throws ended in the state recorded.")},
        {{QStringLiteral("--check"), tampered}, 2, QStringLiteral("departs from this game at throw 1")},
        {{QStringLiteral("--check"), damaged}, 1, QStringLiteral("brontix2: ")},
        {{QStringLiteral("--check")}, 1, QStringLiteral("--check takes one replay file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // A command-line report, in English whatever language the player chose for the windows.
        env.insert(QStringLiteral("BRONTIX2_LANGUAGE"), QStringLiteral("de"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(BRONTIX_PROGRAM), c.arguments);
        // This is false when the program did not start or still runs after 60 seconds; either way
        // there is no exit code worth comparing.
        ASSERT_TRUE(p.waitForFinished(60000));
        // An exit code means something only after a normal exit, so a crash is reported by itself.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status);
        const QString said = QString::fromUtf8(c.status == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
        EXPECT_TRUE(said.contains(c.inOutput)) << said.toStdString();
    }

    // A file name that is not valid UTF-8 reaches its file, byte for byte (through the shell: a
    // QProcess argument is a QString); the report names it with its stray byte replaced.
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/r\xe9play.brontix2-replay";
    // The copy is made under an ASCII name and renamed by the C function, which takes the name as
    // bytes.
    ASSERT_TRUE(QFile::copy(golden("gunner-vs-veteran.brontix2-replay"), dir.filePath(QStringLiteral("latin1"))));
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath(QStringLiteral("latin1"))).constData(), latin1.constData()), 0);
    QProcess p;
    // After -c and the script, sh takes the next argument as $0 and the one after as $1, here the
    // program and the folder. The pattern matches only the renamed file, as no other name in the
    // folder begins with r. With exec the program takes the shell's place, so the exit code read
    // below is its own.
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --check \"$1\"/r*play.brontix2-replay"),
                                        QStringLiteral(BRONTIX_PROGRAM), dir.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString said = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Checking ") + dir.path() + QStringLiteral("/r\uFFFDplay.brontix2-replay\n")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Verified: each of the 12 throws"))) << said.toStdString();
}
