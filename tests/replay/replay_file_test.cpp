// The replay file: step records as tokens, a match that survives writing and reading exactly, every
// kind of bad file refused in one sentence, and a file cut off anywhere read as far as it is whole.
#include "replay/replay_samples.h"

#include "platform/system_names.h"
#include "replay/replay_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using model::Step;
using model::StepKind;
using replaytest::linesOf;
using replaytest::sampleReplay;

namespace {

std::string text(const QString& s) { return s.toStdString(); }

// The replay read from bytes, or a failure naming the message.
replay::Replay parsed(const QByteArray& bytes)
{
    // A refusal fails the test but does not stop it: the caller goes on with an empty replay, and
    // the comparisons that follow fail as well.
    std::variant<replay::Replay, QString> r = replay::parseReplay(bytes);
    if (const QString* error = std::get_if<QString>(&r)) {
        ADD_FAILURE() << "refused: " << text(*error);
        return {};
    }
    return std::get<replay::Replay>(std::move(r));
}

// The message a file was refused with. A file that reads gives a text no expected message equals,
// so the comparison fails and prints it, where std::get would throw.
QString refusal(const std::variant<replay::Replay, QString>& r)
{
    const QString* error = std::get_if<QString>(&r);
    return error ? *error : QStringLiteral("(read as a replay)");
}

// A line with one piece of its text replaced; the piece must be there.
QByteArray replaced(QByteArray line, const QByteArray& from, const QByteArray& to)
{
    // Without this check, a pattern that no longer occurs would leave the line as it was, and the
    // case would quietly test a good file. QByteArray::replace changes every occurrence, so a
    // pattern should be long enough to name just the piece meant.
    EXPECT_TRUE(line.contains(from)) << from.toStdString() << " is not in " << line.toStdString();
    return line.replace(from, to);
}

} // namespace

TEST(ReplaySteps, RunsOfLikeStepsShrinkToOneTokenAndReadBackExactly)
{
    // A token is a letter for the kind, then the argument if the kind takes one, then "@" and the
    // pause if it is not 0, then "*" and the length of the run if it is over 1. So F@2*4 is four
    // flight steps with a pause of 2, and W1 one weapon step with type 1. A run ends where kind,
    // argument or pause changes, which is why F@1 F@2 F@1 stays three tokens.
    const struct {
        std::vector<Step> steps;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{{StepKind::Flight}, {StepKind::Flight}, {StepKind::Flight}, {StepKind::Collision}, {StepKind::Flight, 0, 2},
          {StepKind::Flight, 0, 2}, {StepKind::Flight, 0, 2}, {StepKind::Flight, 0, 2}, {StepKind::Weapon, 1},
          {StepKind::Code, 2}},
         "F*3 C F@2*4 W1 K2"},
        {{{StepKind::Weapon, 0}, {StepKind::Arrow, 3, replay::kMaxPause}, {StepKind::Arrow, 3, replay::kMaxPause}},
         "W0 A3@16777215*2"},
        {{{StepKind::Flight, 0, 1}, {StepKind::Flight, 0, 2}, {StepKind::Flight, 0, 1}}, "F@1 F@2 F@1"},
        {std::vector<Step>(32767, Step{StepKind::Flight}), "F*32767"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(replay::encodeSteps(c.steps), QByteArray(c.text));
        std::vector<Step> back;
        // The decoder takes the number of steps it read out of this budget, so each case starts
        // with a full one. The run of 32767 brings 8388608 down to 8355841.
        std::int64_t budget = replay::kMaxStepsPerMatch;
        EXPECT_EQ(replay::decodeSteps(c.text, back, budget), std::nullopt);
        EXPECT_EQ(back, c.steps);
        EXPECT_EQ(budget, replay::kMaxStepsPerMatch - static_cast<std::int64_t>(c.steps.size()));
    }
    // Runs written apart read the same.
    std::vector<Step> apart;
    std::int64_t budget = replay::kMaxStepsPerMatch;
    // The encoder would write these steps as F*4. The decoder takes 1 + 2 + 1 steps all the same,
    // so a reader must not expect the shortest form.
    EXPECT_EQ(replay::decodeSteps("F F*2 F", apart, budget), std::nullopt);
    EXPECT_EQ(apart, std::vector<Step>(4, Step{StepKind::Flight}));
}

TEST(ReplaySteps, ATokenOutsideTheGrammarOrTheGameIsRefusedByName)
{
    // Several cases stand just past a bound. A pause may be 16777215 and not 16777216. A throw may
    // hold 1048576 steps, so F*1048577 fails alone and F*1048576 fails with one C behind it. The
    // count of twenty nines does not fit 64 bits and must be refused, not wrapped round to a small
    // number. The two bytes of a non-ASCII letter are shown as two question marks.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"X", "\"X\" is not a step Brontix 2 records"},
        {"F C x1", "\"x1\" is not a step Brontix 2 records"},
        {"F5", "\"F5\" is not a step Brontix 2 records"},       // flight ticks take no arg
        {"W", "\"W\" is not a step Brontix 2 records"},         // a type button needs its type
        {"W4", "\"W4\" is not a step Brontix 2 records"},       // types 0 .. 3
        {"A-1", "\"A-1\" is not a step Brontix 2 records"},
        {"K0", "\"K0\" is not a step Brontix 2 records"},       // codes 1 .. 3
        {"K4", "\"K4\" is not a step Brontix 2 records"},
        {"W01", "\"W01\" is not a step Brontix 2 records"},     // no leading zeros
        {"F@0", "\"F@0\" is not a step Brontix 2 records"},     // the event loop is written without "@"
        {"F@16777216", "\"F@16777216\" is not a step Brontix 2 records"},
        {"F*1", "\"F*1\" is not a step Brontix 2 records"},
        {"F*99999999999999999999", "\"F*99999999999999999999\" is not a step Brontix 2 records"},
        {"C  F", "\"C\" is not a step Brontix 2 records"},      // one blank between tokens
        {"C ", "\"C\" is not a step Brontix 2 records"},
        {" C", "\" C\" is not a step Brontix 2 records"},
        {"F\xc3\xa9", "\"F??\" is not a step Brontix 2 records"},
        {"F*1048577", "it holds more steps than a throw can take (at most 1048576)"},
        {"F*1048576 C", "it holds more steps than a throw can take (at most 1048576)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Step> steps;
        std::int64_t budget = replay::kMaxStepsPerMatch;
        const std::optional<QString> fault = replay::decodeSteps(c.text, steps, budget);
        // The next line dereferences the optional, so a text that was wrongly accepted has to end
        // the test here.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(text(*fault), c.fault);
    }
    // The match's bound is drawn on across throws.
    std::vector<Step> steps;
    // The first call takes 6 of the 10 and leaves 4, so 5 more do not fit, though they are far
    // below what one throw may hold. The message names the constant bound, not the smaller budget
    // passed in.
    std::int64_t budget = 10;
    EXPECT_EQ(replay::decodeSteps("F*6", steps, budget), std::nullopt);
    EXPECT_EQ(text(replay::decodeSteps("C*5", steps, budget).value_or(QString())),
              "the match holds more steps than a replay keeps (at most 8388608)");
}

TEST(ReplayFile, AMatchSurvivesWritingAndReadingExactlyTheWholeHashIncluded)
{
    const replay::Replay sample = sampleReplay();
    const QByteArray bytes = replay::encodeReplay(sample);
    ASSERT_FALSE(bytes.isEmpty());
    const replay::Replay back = parsed(bytes);
    // The difference is an empty text when both replays agree; otherwise it is printed with the
    // failure.
    EXPECT_EQ(replaytest::difference(sample, back), "");
    EXPECT_EQ(back.note, QString());
    // A JSON number read as a double is exact only up to 2^53, so a hash with all 64 bits set
    // would come back changed if it were not kept as text.
    EXPECT_EQ(back.record.throws[0].hash, 0xFFFFFFFFFFFFFFFFull);
    // In double arithmetic 0.1 * 197 is 19.700000000000003 and not 19.7. The comparison is exact,
    // so the value must be written with enough digits to give the same double again.
    EXPECT_EQ(back.header.settings.dblGravity, 0.1 * 197);
    EXPECT_EQ(back.record.throws[1].command.angle, QStringLiteral("045")) << "as typed";

    // One line of each kind, in order; 64-bit values as hex text.
    const QList<QByteArray> lines = linesOf(bytes);
    // Header, prelude, six throws, two rounds and the result make 11. The indexes below, up to 10,
    // rely on it.
    ASSERT_EQ(lines.size(), 11);
    // The keys of a line stand in alphabetical order, as "after" before "kind" shows in the round
    // line. The exact texts here and in the edits further down depend on that order.
    EXPECT_TRUE(lines[0].startsWith(R"({"format":1,)")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(R"("kind":"header")"));
    EXPECT_TRUE(lines[0].contains(R"("seed":"fedcba9876543210")"));
    EXPECT_EQ(lines[1], QByteArray(R"({"kind":"prelude","steps":"K2 W1 W0"})" "\n"));
    EXPECT_TRUE(lines[2].contains(R"("hash":"ffffffffffffffff")"));
    EXPECT_TRUE(lines[3].contains(R"("hash":"0000000000000001")"));
    EXPECT_EQ(lines[6], QByteArray(R"({"after":4,"kind":"round"})" "\n"));
    EXPECT_TRUE(lines[10].contains(R"("kind":"result")"));

    // A throw left during its flight has no fingerprint, and ends the throws.
    replay::Replay left = sample;
    // Four things must change together. The throw has no end and so no hash, the round that ended
    // with it goes, and the result counts the one round that is left; a result that counts other
    // rounds than the file holds is refused.
    left.record.throws.back().ended = false;
    left.record.throws.back().hash = 0;
    left.roundEnds.pop_back();
    left.result = replay::Result{false, {1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}};
    const replay::Replay leftBack = parsed(replay::encodeReplay(left));
    EXPECT_EQ(replaytest::difference(left, leftBack), "");
    // Throw 6 is now at index 8, behind the header, the prelude, throws 1 to 4, their round and
    // throw 5.
    EXPECT_FALSE(linesOf(replay::encodeReplay(left))[8].contains("hash"));
}

// Every bad file, made from the sample's lines: 0 header, 1 prelude, 2 .. 5 throws 1 .. 4, 6 the
// round after throw 4, 7 .. 8 throws 5 .. 6, 9 the round after throw 6, 10 the result.
TEST(ReplayFile, ABadFileIsRefusedInOneSentenceThatNamesItsLine)
{
    const QList<QByteArray> good = linesOf(replay::encodeReplay(sampleReplay()));
    // The edits address lines by index, from 0 to 10. If the sample grows or shrinks, they would
    // hit other lines, so the test stops here.
    ASSERT_EQ(good.size(), 11);
    using Lines = QList<QByteArray>;
    const auto edit = [&](int line, const QByteArray& from, const QByteArray& to) {
        Lines l = good;
        l[line] = replaced(l[line], from, to);
        return l.join();
    };
    const auto without = [&](int line) {
        Lines l = good;
        l.removeAt(line);
        return l.join();
    };
    const auto moved = [&](int from, int to) {
        Lines l = good;
        l.move(from, to);
        return l.join();
    };
    const auto inserted = [&](int at, const QByteArray& line) {
        Lines l = good;
        l.insert(at, line);
        return l.join();
    };
    // The new line has to bring its own line end, or it would run into the line after it.
    const auto instead = [&](int at, const QByteArray& line) {
        Lines l = good;
        l[at] = line;
        return l.join();
    };
    // At 1048576 bytes this is well under the 16 MB a line may have, so it is the limit of 15
    // characters that refuses the name.
    const QByteArray megabyteName(1 << 20, 'n');
    const std::string ours = text(replay::gameVersion());
    // The version is taken from the program, so the pattern still occurs in the header after the
    // version changes.
    const QByteArray game = R"("format":1,"game":")" + replay::gameVersion().toUtf8() + '"';
    const struct {
        const char* name;
        QByteArray bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "The replay file is empty."},
        {"another kind of file", QByteArray("GIF89a\x01\x00\x01\x00\n", 11), "This file is not a Brontix 2 replay."},
        {"another kind of file with no line end", QByteArray("\x89PNG\r\x1a\x00", 7), "This file is not a Brontix 2 replay."},
        {"JSON of another kind", "{\"kind\":\"picture\"}\n", "This file is not a Brontix 2 replay."},
        {"the header not first", moved(0, 2), "This file is not a Brontix 2 replay."},
        {"cut off in the header", good[0].left(40), "The replay file is cut off inside its first line."},
        {"a newer format", edit(0, game, R"("format":2,"game":"3.1.0")"),
         "This replay was made by a newer version of Brontix 2 (3.1.0); this version (" + ours + ") cannot read it."},
        {"a newer format from a version of no version's name", edit(0, game, R"("format":2,"game":"3.1\n\u0007")"),
         "This replay was made by a newer version of Brontix 2; this version (" + ours + ") cannot read it."},
        {"another simulation", edit(0, R"("simulation":2)", R"("simulation":3)"),
         "This replay needs version 3 of the Brontix 2 simulation, and this version of the game plays version 2, so "
         "it cannot show that match."},
        {"a frag limit of a million", edit(0, R"("fragLimit":2)", R"("fragLimit":1000000)"),
         "The replay is damaged at line 1: the frag limit must be 1 to 50, not 1000000."},
        {"gravity out of range", edit(0, R"("gravity":19.700000000000003)", R"("gravity":1e300)"),
         "The replay is damaged at line 1: the gravity must be 0.5 to 20, not 1e+300."},
        {"a fractional game type", edit(0, R"("gameType":2)", R"("gameType":1.5)"),
         "The replay is damaged at line 1: the game type must be a whole number."},
        {"a missing setting", edit(0, R"("music":true,)", ""), "The replay is damaged at line 1: the music setting is missing."},
        {"a name of a megabyte", edit(0, R"("name":"Anna")", "\"name\":\"" + megabyteName + '"'),
         "The replay is damaged at line 1: the player's name is longer than 15 characters."},
        {"a character's name of two lines", edit(0, R"("Classic Brontix")", R"("Classic\nBrontix")"),
         "The replay is damaged at line 1: the character \"Classic?Brontix\" cannot be a character's name."},
        {"a character outside the characters folder", edit(0, R"("Classic Brontix")", R"("../../../etc/passwd")"),
         "The replay is damaged at line 1: the character \"../../../etc/passwd\" cannot be a character's name."},
        {"four players for 1 vs 1", edit(0, R"("gameType":2)", R"("gameType":1)"),
         "The replay is damaged at line 1: the list of players must hold 2 entries, not 4."},
        {"a seed that is no hex", edit(0, R"("seed":"fedcba9876543210")", R"("seed":"fedcba987654321g")"),
         "The replay is damaged at line 1: the seed must be 16 hex digits."},
        {"a starting wind past any extremity", edit(0, R"("seed":"fedcba9876543210")", R"("seed":"fedcba9876543210","wind":0.37)"),
         "The replay is damaged at line 1: the starting wind must be 0 to 0.36, not 0.37."},
        {"a starting wind that is no number", edit(0, R"("seed":"fedcba9876543210")", R"("seed":"fedcba9876543210","wind":"calm")"),
         "The replay is damaged at line 1: the starting wind must be a number."},
        {"a second header", inserted(2, good[0]), "The replay is damaged at line 3: a second header."},
        {"the prelude after a throw", moved(1, 2), "The replay is damaged at line 3: the steps before the first throw come after a throw."},
        {"throws out of order", moved(3, 2), "The replay is damaged at line 3: throw 2 comes where throw 1 should."},
        {"a throw missing", without(4), "The replay is damaged at line 5: throw 4 comes where throw 3 should."},
        {"a negative angle", edit(2, R"("angle":"270")", R"("angle":"-5")"),
         "The replay is damaged at line 3: the angle \"-5\" is not 1 to 3 digits."},
        {"an angle as a number", edit(2, R"("angle":"270")", R"("angle":270)"),
         "The replay is damaged at line 3: the angle must be text."},
        {"a thrower who is not playing", edit(3, R"("player":2)", R"("player":4)"),
         "The replay is damaged at line 4: the thrower must be 0 to 3, not 4."},
        {"an unknown projectile", edit(3, R"("type":0)", R"("type":9)"),
         "The replay is damaged at line 4: the projectile type must be 0 to 3, not 9."},
        {"a fingerprint cut short", edit(3, R"("hash":"0000000000000001")", R"("hash":"1")"),
         "The replay is damaged at line 4: the state fingerprint must be 16 hex digits."},
        {"a step of an unknown kind", edit(3, R"("steps":"F*2 C)", R"("steps":"F*2 Q)"),
         "The replay is damaged at line 4: throw 2: \"Q\" is not a step Brontix 2 records."},
        {"a step out of range", edit(1, "W1", "W7"),
         "The replay is damaged at line 2: the steps before the first throw: \"W7\" is not a step Brontix 2 records."},
        {"more steps than a throw could take", edit(3, R"("steps":"F*2 C)", R"("steps":"F*1048576 C)"),
         "The replay is damaged at line 4: throw 2: it holds more steps than a throw can take (at most 1048576)."},
        {"a round before its throw", moved(6, 5), "The replay is damaged at line 6: a round that ended with throw 4 comes after throw 3."},
        {"a round ended twice", inserted(7, good[6]), "The replay is damaged at line 8: a second round that ended with throw 4."},
        {"more steps before any throw", inserted(1, R"({"kind":"steps","steps":"F"})" "\n"),
         "The replay is damaged at line 2: more steps where no throw has ended."},
        {"two lines of more steps after one throw",
         inserted(3, R"({"kind":"steps","steps":"F"})" "\n" R"({"kind":"steps","steps":"C"})" "\n"),
         "The replay is damaged at line 5: a second line of more steps after throw 1."},
        {"more steps than a throw could take, in two lines", inserted(3, R"({"kind":"steps","steps":"F*1048576"})" "\n"),
         "The replay is damaged at line 4: throw 1: it holds more steps than a throw can take (at most 1048576)."},
        {"a line after the result", good.join() + good[2], "The replay is damaged at line 12: it comes after the match's result."},
        {"a result that counts other rounds", without(9),
         "The replay is damaged at line 10: the result counts 2 rounds where the replay ends 1."},
        {"a result beyond the frag limit", edit(10, R"("roundsWon":[2,0])", R"("roundsWon":[3,0])"),
         "The replay is damaged at line 11: the rounds won must be 0 to 2, not 3."},
        {"a line of no known kind", instead(6, R"({"kind":"chat","text":"gg"})" "\n"),
         "The replay is damaged at line 7: the line is of a kind no replay holds."},
        {"a line that is no JSON", instead(6, "round after 4\n"),
         "The replay is damaged at line 7: the line is not a JSON object."},
        {"a line of 16 MB", good[0] + QByteArray(replay::kMaxLineBytes, ' ') + '\n',
         "The replay is damaged at line 2: the line is longer than any replay line (16 MB)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole sentence is compared, so a change to the wording of a message has to be made
        // here too.
        EXPECT_EQ(text(refusal(replay::parseReplay(c.bytes))), c.message);
    }
}

TEST(ReplayFile, AFileThatIsNoReplayIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A sparse file of 2 GB: no byte of it is written, and none is read.
    const QString huge = dir.filePath(QStringLiteral("huge") + QLatin1StringView(replay::kFileSuffix));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing only sets the length. The 2 is made 64 bits wide before the shift because 2 << 30
    // is 2147483648, one more than a 32-bit int holds; it is the 2048 MB of the message.
    ASSERT_TRUE(file.resize(std::int64_t{2} << 30));
    file.close();
    const QString missing = dir.filePath(QStringLiteral("missing.brontix2-replay"));
    // The folder and /dev/zero exist but are not regular files. Reading /dev/zero would never come
    // to an end, so it must be refused for what it is and not by counting its bytes.
    const struct {
        QString path;
        std::string message;
    } cases[] = {
        {huge, "The file is too large to be a Brontix 2 replay (2048 MB; a replay is at most 64 MB)."},
        {missing, "There is no replay file at " + text(missing) + "."},
        {dir.path(), text(dir.path()) + " is not a replay file."},
        {QStringLiteral("/dev/zero"), "/dev/zero is not a replay file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.path));
        EXPECT_EQ(text(refusal(replay::readReplay(c.path))), c.message);
    }
    // The parser has a size limit of its own for bytes that did not come through readReplay. One
    // byte too many still shows as 64 MB in the message.
    EXPECT_EQ(text(refusal(replay::parseReplay(QByteArray(replay::kMaxFileBytes + 1, '\n')))),
              "The file is too large to be a Brontix 2 replay (64 MB; a replay is at most 64 MB).");
}

TEST(ReplayFile, AFileCutOffAnywhereReadsAsTheWholeLinesBeforeTheCut)
{
    replay::Replay sample = sampleReplay();
    // The minimum keeps a throw of fewer than 6 steps as it is; a plain resize to 6 would fill it
    // up with default steps.
    for (model::ThrowRecord& t : sample.record.throws) // shorter throws, so that every cut is read
        t.steps.resize(std::min<std::size_t>(t.steps.size(), 6));
    const QByteArray bytes = replay::encodeReplay(sample);
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> lines = linesOf(bytes);
    const qsizetype headerEnd = lines[0].size();
    // The throws in the lines that end at or before each byte count.
    std::vector<std::size_t> wholeThrows(static_cast<std::size_t>(bytes.size()) + 1, 0);
    std::size_t throwsSoFar = 0;
    qsizetype at = 0;
    // Each line writes the count so far from its own end to the end of the table, and later lines
    // write over the rest. If throw 1 ended at byte 500 and throw 2 at 600, entries 500 to 599
    // would say 1 and those from 600 on 2. The table has one entry more than there are bytes, as a
    // cut may keep from none to all of them.
    for (const QByteArray& line : lines) {
        if (line.contains(R"("kind":"throw")"))
            ++throwsSoFar;
        at += line.size();
        for (qsizetype n = at; n <= bytes.size(); ++n)
            wholeThrows[static_cast<std::size_t>(n)] = throwsSoFar;
    }

    for (qsizetype n = 0; n <= bytes.size(); ++n) {
        SCOPED_TRACE(n);
        const std::variant<replay::Replay, QString> r = replay::parseReplay(bytes.left(n));
        // The header's size includes its line end, so a header that lacks only that byte still
        // counts as cut off. From n equal to headerEnd on, the file must read.
        if (n < headerEnd) {
            EXPECT_EQ(text(refusal(r)), n == 0 ? "The replay file is empty." : "The replay file is cut off inside its first line.");
            continue;
        }
        const replay::Replay* cut = std::get_if<replay::Replay>(&r);
        ASSERT_NE(cut, nullptr) << text(refusal(r));
        // A cut right after a line end looks like a shorter file that is whole, so there is
        // nothing to note; a cut anywhere else must leave a note. The index is valid because n is
        // at least the header's size here.
        const bool atLineEnd = bytes[n - 1] == '\n';
        EXPECT_EQ(cut->note.isEmpty(), atLineEnd) << text(cut->note);
        // A throw whose line lacks only its line end is not counted. The assertion also keeps the
        // loop below inside the sample's throws.
        ASSERT_EQ(cut->record.throws.size(), wholeThrows[static_cast<std::size_t>(n)]);
        for (std::size_t i = 0; i < cut->record.throws.size(); ++i)
            EXPECT_EQ(cut->record.throws[i].steps, sample.record.throws[i].steps);
        // The result is the last line, so it is there only when no byte has gone, the final line
        // end included.
        EXPECT_EQ(cut->result.has_value(), n == bytes.size());
    }
    EXPECT_EQ(text(std::get<replay::Replay>(replay::parseReplay(bytes.chopped(1))).note),
              "The replay file is cut off in line 11; the match is kept up to throw 6.");
    EXPECT_EQ(text(std::get<replay::Replay>(replay::parseReplay(bytes.left(headerEnd + 3))).note),
              "The replay file is cut off in line 2, before its first throw.");
}

// A file name that is not valid UTF-8, as the command line gives it: the replay reads, and what is
// said of such a name shows the name itself (its stray bytes replaced), not the program's handle.
TEST(ReplayFile, ANameThatIsNotUtf8ReadsAndIsShownAsItself)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    // The byte E9 would begin a sequence of three bytes in UTF-8, and the p behind it cannot
    // continue one. FF, in the folder's name below, occurs nowhere in UTF-8.
    const QByteArray good = base + "/r\xe9play.brontix2-replay";
    const QByteArray folder = base + "/f\xe9ld\xff.brontix2-replay";
    const QByteArray bytes = replay::encodeReplay(replaytest::sampleReplay());
    // The file is made with the system's own calls, which take the name as bytes. O_EXCL makes the
    // call fail if the name is already there.
    const int fd = ::open(good.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    // write may store fewer bytes than asked; a shortened file would be read as a cut-off replay,
    // so the full count is required.
    ASSERT_EQ(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(fd);
    // This is a folder with a replay's suffix: the name exists and ends as it should, and it is
    // still refused because it is no file.
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QString shownBase = QDir::toNativeSeparators(dir.path());
    const QString bad = QString(QChar::ReplacementCharacter);
    const struct {
        QByteArray name;
        QString said; // empty: it reads
    } cases[] = {
        {good, QString()},
        {folder, shownBase + QStringLiteral("/f") + bad + QStringLiteral("ld") + bad + QStringLiteral(".brontix2-replay is not a replay file.")},
        {base + "/gon\xe9.brontix2-replay",
         QStringLiteral("There is no replay file at ") + shownBase + QStringLiteral("/gon") + bad + QStringLiteral(".brontix2-replay.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The conversion must keep the stray bytes in some form, so that readReplay can find the
        // file again. Plain decoding as UTF-8 would put replacement characters in their place and
        // name a file that does not exist. Those characters belong only in the message.
        const QString path = platform::fromSystemName(c.name);
        const std::variant<replay::Replay, QString> read = replay::readReplay(path);
        if (c.said.isEmpty()) {
            EXPECT_TRUE(std::holds_alternative<replay::Replay>(read));
            continue;
        }
        // std::get throws on the wrong alternative, so a name that was read after all ends the
        // test here with a plain failure.
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_EQ(std::get<QString>(read).toStdString(), c.said.toStdString());
    }
}
