// The lines of a replay file, each a JSON object: written from the match's values, and read back
// with every member checked, in an order the reader and the writer share (Sequence).
#pragma once

#include "replay/replay_file.h"

#include <QByteArrayView>
#include <QJsonObject>

namespace replay::lines {

// What is wrong with a line: a phrase ("the frag limit must be 1 to 50, not 1000000") that the
// reader puts after the line's number, or a whole sentence about the file (a newer format).
struct Fault {
    QString text;
    bool sentence = false;
};

// Text from the file as a message shows it: on one line (a control character becomes "?") and cut
// after kShownChars characters.
constexpr qsizetype kShownChars = 40;
QString shownText(const QString& text);

// Each line as written, with its line end.
QByteArray headerLine(const Header& header);
QByteArray preludeLine(std::span<const model::Step> steps);
QByteArray throwLine(int number, const model::ThrowRecord& record);
QByteArray roundLine(int after);
QByteArray stepsLine(std::span<const model::Step> steps);
// seconds: how long the match took, left out when negative.
QByteArray resultLine(const Result& result, std::int64_t seconds = -1);

// The members of a result line for a match of this header: its counts and their ranges (the order
// of the lines aside, which only a Sequence knows).
std::optional<Fault> readResult(const QJsonObject& object, const Header& header, Result& result);
// "began" of a header line: the time, or an invalid one when it is missing or no such time.
QDateTime beganOf(const QJsonObject& header);
// "seconds" of a result line, or -1 when it is missing or out of 0 .. kMaxMatchSeconds.
std::int64_t secondsOf(const QJsonObject& result);

// The members of a line object, checked one by one; the first fault is kept, and every later read
// gives a default value, so a decoder reads all it needs and then asks ok().
class Fields {
public:
    explicit Fields(const QJsonObject& object) : m_object(object) {}
    std::int64_t integer(const char* key, const char* what, std::int64_t min, std::int64_t max);
    std::int64_t integerOf(const QJsonValue& v, const char* what, std::int64_t min, std::int64_t max);
    double number(const char* key, const char* what, double min, double max);
    bool boolean(const char* key, const char* what);
    QString text(const char* key, const char* what, qsizetype maxLength);
    std::uint64_t hex64(const char* key, const char* what);
    QJsonArray array(const char* key, const char* what, qsizetype minSize, qsizetype maxSize);
    bool has(const char* key) const { return m_object.contains(QLatin1StringView(key)); }
    void fail(const QString& fault);
    bool ok() const { return m_fault.isEmpty(); }
    const QString& fault() const { return m_fault; }

private:
    QJsonValue member(const char* key, const char* what);
    QJsonObject m_object;
    QString m_fault;
};

// The lines of one replay in order: header first, the prelude before any throw, the throws numbered
// from 1, a round end right after the throw that ended it, at most one line of more steps after a
// throw that ended, the result last and nothing after it.
class Sequence {
public:
    // The next line, without its line end: a fault when it is not a replay line or cannot come here.
    std::optional<Fault> take(QByteArrayView line);
    bool started() const { return m_started; }
    const Replay& replay() const { return m_replay; }
    Replay takeReplay() { return std::move(m_replay); }
    // Forgets the steps of the line just taken (the writer's match keeps them); the bound on the
    // match's steps still counts them.
    void dropSteps();

private:
    std::optional<Fault> takeHeader(const QJsonObject& object);
    std::optional<Fault> takePrelude(const QJsonObject& object);
    std::optional<Fault> takeThrow(const QJsonObject& object);
    std::optional<Fault> takeRound(const QJsonObject& object);
    std::optional<Fault> takeSteps(const QJsonObject& object);
    std::optional<Fault> takeResult(const QJsonObject& object);

    Replay m_replay;
    bool m_started = false; // the header was taken
    bool m_prelude = false; // the prelude was taken
    std::int64_t m_budget = kMaxStepsPerMatch;
    std::int64_t m_lastSteps = 0;  // of the last throw (or the prelude), also when dropped
    std::size_t m_moreAfter = 0;   // the throw the last line of more steps followed; 0: none
};

} // namespace replay::lines
