// A step record as a string of tokens ("F*12 C F@2 W1"), and back (the grammar is in replay_file.h).
#include "replay/replay_file.h"

#include "battle/step_spelling.h"

#include <QCoreApplication>

namespace replay {

namespace {

constexpr int kMaxNumberDigits = 12;       // past any bound here; no overflow of 64 bits
constexpr qsizetype kShownTokenChars = 24; // a longer token is cut in a fault's text

// The parts go out in the order decodeSteps reads them: letter, argument, @within, *count. A
// within of 0 and a count of 1 are left out, and decodeSteps refuses both when spelled out, so
// "@0" or "*1" never reads back.
void appendToken(QByteArray& out, const model::Step& step, std::int64_t count)
{
    const steps::Spelling* k = steps::spellingOf(step.kind);
    if (!out.isEmpty())
        out += ' ';
    out += k->letter;
    if (k->hasArg)
        out += QByteArray::number(step.arg);
    if (step.within != 0)
        out += '@' + QByteArray::number(step.within);
    if (count > 1)
        out += '*' + QByteArray::number(count);
}

// Reads a decimal number at pos (no sign, no leading zero); -1 when there is none.
std::int64_t readNumber(QByteArrayView text, qsizetype& pos)
{
    const qsizetype start = pos;
    std::int64_t value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // A thirteenth digit gives -1 before it is added, so value stays below 10^12.
        if (pos - start >= kMaxNumberDigits)
            return -1;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    // A lone "0" is a number; "07" and an empty run of digits are not.
    if (pos == start || (text[start] == '0' && pos - start > 1))
        return -1;
    return value;
}

QString shownToken(QByteArrayView text, qsizetype start)
{
    qsizetype end = start + 1; // at least the character found wrong
    while (end < text.size() && text[end] != ' ' && end - start < kShownTokenChars)
        ++end;
    // Latin-1 turns each byte into one character, so the loop below puts one '?' for each byte
    // outside printable ASCII.
    QString token = QString::fromLatin1(text.sliced(start, end - start));
    for (QChar& c : token)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            c = QLatin1Char('?');
    // The dots appear only when the length limit cut the token, not when it ended at a blank or at
    // the end of the text.
    if (end < text.size() && text[end] != ' ')
        token += QStringLiteral("...");
    return token;
}

QString badToken(QByteArrayView text, qsizetype start)
{
    return QCoreApplication::translate("replay", "\"%1\" is not a step Brontix 2 records").arg(shownToken(text, start));
}

} // namespace

// Each run of equal neighbours becomes one token: F, F, C gives "F*2 C", while F, C, F stays three
// tokens. No steps give an empty array, which decodeSteps accepts as no steps.
QByteArray encodeSteps(std::span<const model::Step> steps)
{
    QByteArray out;
    std::size_t i = 0;
    while (i < steps.size()) {
        std::size_t j = i + 1;
        while (j < steps.size() && steps[j] == steps[i])
            ++j;
        appendToken(out, steps[i], static_cast<std::int64_t>(j - i));
        i = j;
    }
    return out;
}

// Returns nullopt on success, else the fault's text. Steps are appended to out, and budget falls
// by as many, token by token, so after a fault both still reflect the tokens before the bad one.
// The caller passes in already the steps that count towards this throw's limit before this text.
std::optional<QString> decodeSteps(QByteArrayView text, std::vector<model::Step>& out, std::int64_t& budget,
                                   std::int64_t already)
{
    std::int64_t taken = already;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = pos;
        const steps::Spelling* k = steps::spellingOf(text[pos++]);
        if (!k)
            return badToken(text, start);
        model::Step step{k->kind, 0, 0};
        if (k->hasArg) {
            const std::int64_t arg = readNumber(text, pos);
            if (arg < k->argMin || arg > k->argMax)
                return badToken(text, start);
            step.arg = static_cast<std::int16_t>(arg);
        }
        if (pos < text.size() && text[pos] == '@') {
            const std::int64_t within = readNumber(text, ++pos);
            // A missing or overlong number comes back as -1 and fails the lower bound, so it needs
            // no test of its own; the same holds for the count below.
            if (within < 1 || within > kMaxPause)
                return badToken(text, start);
            step.within = static_cast<std::uint32_t>(within);
        }
        std::int64_t count = 1;
        if (pos < text.size() && text[pos] == '*') {
            count = readNumber(text, ++pos);
            if (count < 2)
                return badToken(text, start);
        }
        if (pos < text.size()) {
            // One blank, then the next token: nothing else may follow a token.
            if (text[pos] != ' ' || pos + 1 == text.size() || text[pos + 1] == ' ')
                return badToken(text, start);
            ++pos;
        }
        // Both limits are tested before the insert, because a few characters such as
        // "F*999999999999" could otherwise ask for a vast amount of memory. Comparing with what
        // remains also avoids adding an unchecked count to taken.
        if (count > kMaxStepsPerThrow - taken)
            return QCoreApplication::translate("replay", "it holds more steps than a throw can take (at most %1)").arg(kMaxStepsPerThrow);
        if (count > budget)
            return QCoreApplication::translate("replay", "the match holds more steps than a replay keeps (at most %1)").arg(kMaxStepsPerMatch);
        taken += count;
        budget -= count;
        out.insert(out.end(), static_cast<std::size_t>(count), step);
    }
    return std::nullopt;
}

} // namespace replay
