// Replay files: a whole match (its seed, settings, players, and every throw with the order of its
// steps and the state it ended in) as JSON Lines, written line by line while the match is played
// and read back, as hostile input, to drive the same match again.
//
// One JSON object per line, each with a "kind" member (QJsonDocument writes the members of an object
// in alphabetical order; they are shown here in the order they are read), the lines in this order:
//   {"kind":"header","format":1,"game":"2.0.0","simulation":1,"seed":"00000000000007e3",
//    "settings":{"gravity":9.8,"gameType":1,"timeOfDay":1,"fragLimit":3,"windExtremity":20,
//                "buildingHeight":8,"windGusts":true,"music":true},
//    "players":[{"name":"Anna","character":"Classic Brontix","computer":0}, ...],
//    "began":"2027-01-03T02:11:25Z"}                           when the match began (UTC), for lists
//   {"kind":"prelude","steps":"..."}                           only when steps came before throw 1
//   {"kind":"throw","number":1,"player":0,"type":0,"angle":"45","velocity":"60","steps":"...",
//    "ended":true,"hash":"9c3f1e0a5b7d2468"}                   one per throw, numbered from 1
//   {"kind":"round","after":7}                                 a round ended with throw 7
//   {"kind":"steps","steps":"..."}                             more steps of the last throw
//   {"kind":"result","complete":true,"roundsWon":[3,1],"points":[...],"frags":[...],"seconds":412}
//                                                              last; seconds: how long the match took
// "began" and "seconds" only tell a list of replays what it shows without reading the whole file;
// playing a replay needs neither, and a file without them plays the same.
// A throw's record holds everything from the throw to the next one, but its line is written when its
// flight has ended, so that a match cut short keeps every throw that ended: what the throw took
// after that (a type chosen, arrow keys, a code) follows in one "steps" line before the next throw
// or the result. A throw that never ended (the match was left during its flight) has no "hash" and
// is the last throw.
// The seed and the hashes are 16 hex digits: a JSON number cannot hold 64 bits exactly. The angle
// and the velocity are the digits as typed ("045" stays "045"). A line is whole only with its line
// end: a last line without one was cut off (the program ended while writing it) and is left out.
//
// A step record is a string of tokens separated by single spaces:
//   steps  = [ token *( " " token ) ]
//   token  = kind [ arg ] [ "@" pause ] [ "*" count ]
//   kind   = "F" a flight tick | "C" a collision test        (no arg)
//          | "W" a type button, arg 0 .. 3 | "A" an arrow key, arg 0 .. 3 (left, up, right, down)
//          | "K" a typed code, arg 1 .. 3                     (the arg is required)
//   pause  = 1 .. kMaxPause: the battle's pause that ran the step; absent for the event loop (0)
//   count  = 2 .. : the same step this many times in a row
//   numbers are decimal with no sign and no leading zero
// For example "F*3 C F@2*4 W1 K2" is three flight ticks, a collision test, four flight ticks inside
// pause 2, a click on type 1 and the code "\ten mangoes".
#pragma once

#include "battle/model/step_tape.h"
#include "shared/modMain.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace replay {

// The layout of the file. A reader refuses a newer one by name ("made by a newer version").
constexpr int kFormatVersion = 1;
// The simulation the steps drive: a change that alters the simulation on purpose (a flight formula,
// a collision rule, the order of the random draws) bumps it, since an older record would depart
// from the new game at its first throw.
constexpr int kSimulationVersion = model::kSimulation;
constexpr int kOldestSimulationVersion = model::kOldestSimulation; // still played by its own rules

constexpr char kFileSuffix[] = ".brontix2-replay";
constexpr char kMimeType[] = "application/x-brontix2-replay";

// ---- Bounds. A file beyond them is refused before anything of that size is allocated.
// A flight ends by its 16-bit tick counter at the latest (32767 ticks); at the slowest calibrated
// flight interval (64 ms) that is 35 minutes, with a collision test every 60 ms and an arrow key
// read every 20 ms beside it: about 175,000 steps. 2^20 leaves room for over four hours of an arrow
// key held down before the next throw.
constexpr std::int64_t kMaxStepsPerThrow = std::int64_t{1} << 20;
// A match ends when one side has won the frag limit (at most 50): at most 99 rounds. 20,000 throws
// are about 200 a round over the longest match.
constexpr int kMaxThrows = 20000;
// A throw takes a few hundred steps (a two-second flight is about 60 ticks and 35 tests): 2^23 is
// over 400 per throw at the most throws, and keeps a match's steps within 64 MB of memory.
constexpr std::int64_t kMaxStepsPerMatch = std::int64_t{1} << 23;
// A pause is entered at most once per step or animation frame; no throw comes near 16 million.
constexpr std::uint32_t kMaxPause = (1u << 24) - 1;
// A throw's line holds about 3 bytes a step and rarely 10 KB; a run of steps that are all alike
// shrinks to one token. The longest possible throw, every step a distinct arrow key in its own
// pause ("A3@16777215 "), needs 12 MB.
constexpr std::int64_t kMaxLineBytes = std::int64_t{16} << 20;
// A long match of typical throws is a few MB; 64 MB also holds a few of the longest possible ones.
constexpr std::int64_t kMaxFileBytes = std::int64_t{64} << 20;
// A character is a bitmap's base name (its file name up to the first dot): one file name long.
constexpr int kMaxCharacterLength = 255;
constexpr int kMaxComputerLevel = 5;
// The writer keeps this many replays in its folder and deletes older ones.
constexpr int kKeptReplays = 100;

struct PlayerEntry {
    QString name;
    QString character;
    int computerLevel = 0; // 0: a person, 1 .. 5: a computer player of that level
    bool operator==(const PlayerEntry&) const = default;
};

struct Header {
    int format = kFormatVersion;
    QString gameVersion; // the program that wrote it, for the player's eyes only
    int simulation = kSimulationVersion;
    std::uint64_t seed = 0;
    double startWind = 0; // the record's startWind; written only when not 0
    QDateTime began;      // when the match began (UTC); invalid when the file does not say
    modMain::MatchSettings settings;
    std::vector<PlayerEntry> players; // 2 for "1 vs 1", 4 for "2 vs 2", in turn order
};

// How the match ended: complete when one side won the frag limit, not when it was left before.
struct Result {
    bool complete = false;
    std::array<std::int16_t, 2> roundsWon{}; // the left side's and the right side's
    std::vector<std::int32_t> points;        // one per player
    std::vector<std::int16_t> frags;         // one per player
    bool operator==(const Result&) const = default;
};

struct Replay {
    Header header;
    model::MatchRecord record;  // record.seed is header.seed
    std::vector<int> roundEnds; // a round ended with throw roundEnds[k] (counted from 1)
    std::optional<Result> result; // none: the match was not finished (or the file was cut off)
    QString note;               // empty, or a sentence on what of the file was left out
};

// The program's version ("2.0.0"), for Header::gameVersion.
QString gameVersion();
// A header for a new match: this version's format, game and simulation.
Header makeHeader(std::uint64_t seed, const modMain::MatchSettings& settings, std::vector<PlayerEntry> players);

// The longest match a list of replays believes a file's "seconds" about: a day (the game has no
// longer match in it; a larger value is shown as unknown).
constexpr std::int64_t kMaxMatchSeconds = 24 * 60 * 60;

// A replay's file name as a player reads it: the system's own name for it (not the program's handle
// on a name that is not valid UTF-8), its undecodable bytes shown as replacement characters.
QString shownName(const QString& path);

// ---- Reading. Either the replay or one sentence for the player saying what is wrong (naming the
// line when it is one line's fault). Never crashes, never allocates beyond the bounds above.
std::variant<Replay, QString> readReplay(const QString& path);
std::variant<Replay, QString> parseReplay(const QByteArray& bytes);

// ---- Writing. The bytes of a whole file as a writer writes them (tests and tools). A replay the
// reader would refuse gives an empty array.
QByteArray encodeReplay(const Replay& replay);
// A step record as its token string, and back. decodeSteps appends to out and draws its steps from
// budget (the match's steps still allowed), refusing a throw of more than kMaxStepsPerThrow with
// the steps it already has; a phrase naming the fault when the text is no step record.
QByteArray encodeSteps(std::span<const model::Step> steps);
std::optional<QString> decodeSteps(QByteArrayView text, std::vector<model::Step>& out, std::int64_t& budget,
                                   std::int64_t already = 0);

// ---- The replay folder.
// AppDataLocation + "/replays".
QString defaultFolder();
// "20270103T021125Z-5f3a2c.brontix2-replay": the time the match began (UTC, so that the names sort
// in the order the matches began) and a short unique part.
QString replayFileName(const QDateTime& startedUtc, std::uint32_t unique);
bool isReplayFileName(const QString& fileName);
// The start time a writer's file name tells ("20270103T021125Z-..."), in UTC; invalid for any other name.
QDateTime replayNameTime(const QString& fileName);
// Deletes the oldest replays until keep are left, never the file named own: only the writer's own,
// regular files by names it makes and not made read-only (a replay the player renamed, linked or
// protected stays, and does not count). Oldest by the time in the name; a name dated after now
// goes by the file's modification time instead, or first when that is in the future too. The
// names deleted, oldest first.
QStringList keepNewest(const QString& folder, int keep, const QString& own);

// Writes a match's replay as it is played: a new file at once with the header line, then a line per
// throw, per round end and the result. Each line goes out whole in one unbuffered write (the rest
// of it in another when the disk took only part), so a program killed at any moment leaves a file
// of whole lines (and at most one cut-off last line, which the reader leaves out), and nothing
// waits in a buffer to be flushed when the program ends. A write that fails is reported with the
// system's reason.
// Writing is synchronous, between throws: appending a throw of a two-second flight (about 90
// steps) takes 10 us with its check, one of the longest possible flight 2 ms, far below a flight
// tick. Whatever goes wrong (no folder, one that cannot be made or written, a full disk, a record
// the reader would refuse) costs only the replay: one warning on stderr, and the writer does
// nothing more. A match calls, in order:
//   ReplayWriter writer(makeHeader(seed, settings, players));    when the match begins
//   writer.appendThrow(tape.record());                             each time a throw has ended
//   writer.appendRoundEnd();                                       after it, when it ended a round
//   writer.finish(result, tape.record());                          when the match ends or is left
namespace lines {
class Sequence;
}

class ReplayWriter {
public:
    // Opens a new file in folder (made if missing), writes the header's line, then trims the folder
    // to the newest kKeptReplays replays.
    explicit ReplayWriter(const Header& header, const QString& folder = defaultFolder(),
                          const QDateTime& startedUtc = QDateTime::currentDateTimeUtc());
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    bool active() const { return m_active; }
    QString path() const { return m_file.fileName(); }

    // Call when a throw has ended: writes what record gained since the last call, that is the
    // prelude (with the first throw), the steps the previous throw took after its end, and the
    // throws that ended since (normally the one that just ended).
    void appendThrow(const model::MatchRecord& record);
    // The round ended with the last throw written: once per round, the match's last one too.
    void appendRoundEnd();
    // The last lines, when the match ends or is left: what record gained since the last call (a
    // throw still in flight written as not ended), then the result. Nothing is written after it.
    // A match that ended before its first throw leaves no file (nor does a writer destroyed then).
    void finish(const Result& result, const model::MatchRecord& record);

private:
    void writeGained(const model::MatchRecord& record, bool last);
    void writeLine(const QByteArray& line);
    void fail(const QString& why);
    void dropUnplayed();

    std::int64_t m_startMs = 0; // on the game's clock, when the match began
    QFile m_file;
    bool m_active = false;
    std::unique_ptr<lines::Sequence> m_check; // the lines so far, as the reader takes them
    qint64 m_written = 0;                     // bytes of whole lines in the file
    std::size_t m_throwsWritten = 0;
    std::size_t m_stepsWritten = 0;           // of the last throw written
};

} // namespace replay
