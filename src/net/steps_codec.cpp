// The step record's text: writing it with runs and groups, reading it back with every number and
// count bounded, and the schedule check of a record.
#include "net/steps_codec.h"

#include "battle/step_spelling.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace net {

namespace {

using model::Step;
using model::StepKind;

// Groups of up to this many tokens: the timers' rhythm is "F F C" at 32 ms, "F C" slower.
constexpr std::size_t kMaxGroupTokens = 6;
constexpr int kMaxNumberDigits = 10; // 4294967295, the largest pause number

// A within of 0 is left out, and the reader refuses a written "@0", so a pause number has one
// spelling.
QString tokenText(const Step& s)
{
    const steps::Spelling* k = steps::spellingOf(s.kind);
    QString t(QLatin1Char(k->letter));
    if (k->hasArg)
        t += QString::number(s.arg);
    if (s.within != 0)
        t += QLatin1Char('@') + QString::number(s.within);
    return t;
}

// Identical neighbours as one token with its count.
QString runsText(std::span<const Step> s)
{
    QString out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == s[i])
            ++j;
        // A step that stands alone gets no count, as the reader takes none below 2.
        out += tokenText(s[i]);
        if (j - i >= 2)
            out += QLatin1Char('*') + QString::number(j - i);
        i = j;
    }
    return out;
}

// tokens counts the steps of the unit, not its letters: F F C is 3, though it is written F*2C.
// tokens times repeats is how many steps the text stands for, and encodeSteps moves on by that
// many.
struct Group {
    std::size_t tokens = 0; // the group's length; 0: none worth writing
    std::size_t repeats = 0;
    QString text;
};

// The repeating pattern at the front of s that saves the most text, if any.
Group bestGroup(std::span<const Step> s)
{
    Group best;
    qsizetype bestSaving = 0;
    for (std::size_t p = 2; p <= kMaxGroupTokens && 2 * p <= s.size(); ++p) {
        const std::span<const Step> unit = s.first(p);
        if (std::all_of(unit.begin(), unit.end(), [&](const Step& x) { return x == unit[0]; }))
            continue; // a plain run says it shorter
        std::size_t k = 1;
        while ((k + 1) * p <= s.size() && std::equal(unit.begin(), unit.end(), s.begin() + static_cast<std::ptrdiff_t>(k * p)))
            ++k;
        if (k < 2)
            continue;
        const QString text = QLatin1Char('(') + runsText(unit) + QStringLiteral(")*") + QString::number(k);
        // The rival is the same steps written as plain runs. With one-letter tokens, F F C three
        // times is F*2CF*2CF*2C, 12 characters, against (F*2C)*3 with 8, which saves 4. Twice over
        // it is 8 against 8 and saves nothing.
        const qsizetype saving = runsText(s.first(k * p)).size() - text.size();
        // Strictly more: on a tie the shorter unit stays, and a group that saves nothing is not
        // used.
        if (saving > bestSaving) {
            bestSaving = saving;
            best = {p, k, text};
        }
    }
    return best;
}

// Goes over its text once: m_at and m_total are never set back, so another text needs a new
// Reader. Repeats are expanded on the way, with the steps held to the limit before they are added.
class Reader {
public:
    Reader(QStringView text, int maxSteps) : m_text(text), m_max(maxSteps) {}

    // The text in m_error is what tells a broken record from a finished one. A new check that
    // returned false without setting it would pass a cut-off record as good. Empty text is a
    // record of no steps.
    bool read(std::vector<Step>& steps, QString& why)
    {
        steps.clear();
        while (m_at < m_text.size()) {
            if (peek() == u'(') {
                if (!group(steps))
                    break;
            } else {
                Step s;
                std::uint64_t count = 1;
                if (!unit(s, count) || !reserve(count))
                    break;
                steps.insert(steps.end(), static_cast<std::size_t>(count), s);
            }
        }
        if (!m_error.isEmpty()) {
            why = m_error;
            steps.clear();
            return false;
        }
        return true;
    }

private:
    // Past the end this gives the null character, which is no digit and none of the marks looked
    // for, so looking ahead needs no bounds check.
    QChar peek() const { return m_at < m_text.size() ? m_text[m_at] : QChar(); }

    bool fail(const QString& what)
    {
        m_error = what + QStringLiteral(" at ") + QString::number(m_at);
        return false;
    }

    bool tooMany()
    {
        m_error = QStringLiteral("more than ") + QString::number(m_max) + QStringLiteral(" steps");
        return false;
    }

    // m_total never exceeds m_max, so the subtraction cannot wrap. With a limit of 100 and 90
    // steps taken, 10 more pass and 11 do not.
    bool reserve(std::uint64_t more)
    {
        if (more > m_max - m_total)
            return tooMany();
        m_total += more;
        return true;
    }

    // A decimal number from min to max, without a leading zero.
    bool number(std::uint64_t min, std::uint64_t max, std::uint64_t& value, const char* what)
    {
        const qsizetype start = m_at;
        value = 0;
        // isDigit also takes digits of other scripts, whose code minus '0' is not their value; the
        // bound of 128 keeps them out. At most ten digits fit easily in 64 bits, so the range
        // check sees the true number.
        while (m_at < m_text.size() && m_text[m_at].isDigit() && m_text[m_at].unicode() < 128) {
            if (m_at - start == kMaxNumberDigits)
                return fail(QLatin1String(what) + QStringLiteral(" too long"));
            value = value * 10 + static_cast<std::uint64_t>(m_text[m_at].unicode() - u'0');
            ++m_at;
        }
        if (m_at == start)
            return fail(QLatin1String(what) + QStringLiteral(" missing"));
        if (m_text[start] == u'0' && m_at - start > 1)
            return fail(QLatin1String(what) + QStringLiteral(" with a leading zero"));
        if (value < min || value > max)
            return fail(QLatin1String(what) + QStringLiteral(" out of range"));
        return true;
    }

    bool token(Step& s)
    {
        const QChar c = peek();
        // A wider character must be stopped before the cast to char, which could turn it into a
        // valid letter.
        const steps::Spelling* k = c.unicode() < 128 ? steps::spellingOf(static_cast<char>(c.unicode())) : nullptr;
        if (!k)
            return fail(QStringLiteral("no step is written '") + c + QLatin1Char('\''));
        ++m_at;
        s = {k->kind};
        if (k->hasArg) {
            // One digit: every argument has one (see step_spelling.h).
            const QChar d = peek();
            if (!d.isDigit() || d.unicode() >= 128 || d.digitValue() < k->argMin || d.digitValue() > k->argMax)
                return fail(QStringLiteral("an argument out of range"));
            s.arg = static_cast<std::int16_t>(d.digitValue());
            ++m_at;
        }
        if (peek() == u'@') {
            ++m_at;
            std::uint64_t within = 0;
            // The upper bound is what the 32-bit field holds, so the cast below loses nothing.
            if (!number(1, std::numeric_limits<std::uint32_t>::max(), within, "a pause number"))
                return false;
            s.within = static_cast<std::uint32_t>(within);
        }
        return true;
    }

    bool unit(Step& s, std::uint64_t& count)
    {
        if (!token(s))
            return false;
        count = 1;
        if (peek() == u'*') {
            ++m_at;
            return number(2, m_max, count, "a repeat count");
        }
        return true;
    }

    bool group(std::vector<Step>& steps)
    {
        ++m_at; // '('
        std::vector<Step> body;
        while (peek() != u')') {
            // Past the end peek never gives ')', so the loop has to look for the end itself.
            if (m_at >= m_text.size())
                return fail(QStringLiteral("a group left open"));
            if (peek() == u'(')
                return fail(QStringLiteral("a group inside a group"));
            Step s;
            std::uint64_t count = 1;
            if (!unit(s, count))
                return false;
            // The body alone is held to the whole limit before it grows; the steps read before the
            // group come in with reserve, once the repeats are known.
            if (count > m_max - body.size())
                return tooMany();
            body.insert(body.end(), static_cast<std::size_t>(count), s);
        }
        if (body.empty())
            return fail(QStringLiteral("an empty group"));
        ++m_at; // ')'
        if (peek() != u'*')
            return fail(QStringLiteral("a group without its repeat count"));
        ++m_at;
        std::uint64_t repeats = 0;
        if (!number(2, m_max, repeats, "a repeat count"))
            return false;
        // With a limit of 1000 and a body of 3 steps, 333 repeats pass and 334 do not. The check
        // for an empty body above keeps the divisor from being 0.
        if (repeats > m_max / body.size())
            return tooMany();
        if (!reserve(repeats * body.size()))
            return false;
        for (std::uint64_t r = 0; r < repeats; ++r)
            steps.insert(steps.end(), body.begin(), body.end());
        return true;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    std::uint64_t m_max;
    std::uint64_t m_total = 0;
    QString m_error;
};

} // namespace

QString encodeSteps(std::span<const model::Step> steps)
{
    QString out;
    for (std::size_t i = 0; i < steps.size();) {
        const std::span<const Step> rest = steps.subspan(i);
        const Group g = bestGroup(rest);
        // Where no group saves text, the whole run of equal steps is written instead, so i moves
        // on by at least one step either way.
        if (g.tokens > 0) {
            out += g.text;
            i += g.tokens * g.repeats;
            continue;
        }
        std::size_t j = i;
        while (j < steps.size() && steps[j] == steps[i])
            ++j;
        out += runsText(steps.subspan(i, j - i));
        i = j;
    }
    return out;
}

bool decodeSteps(QStringView text, std::vector<model::Step>& steps, QString& why, int maxSteps)
{
    // A negative limit would become a huge one in the reader's unsigned count; as 0 it admits just
    // the empty record.
    return Reader(text, std::max(maxSteps, 0)).read(steps, why);
}

bool plausibleSchedule(std::span<const model::Step> steps, QString& why)
{
    int flights = 0;
    int sinceTest = 0;
    // Pauses are numbered in the order they begin. A collision test's own pauses begin after every
    // pause seen before it, and end before a step at the test's level (or an outer one) runs again:
    // the steps between the test and that step with a newer pause number ran inside the test.
    std::uint32_t newest = 0;
    std::uint32_t testFloor = 0;
    bool insideTest = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        // Stands before the skip below because this total includes flight steps inside collision
        // tests, which sinceTest leaves out.
        if (s.kind == StepKind::Flight && ++flights > flight::kMaxFlightSteps) {
            why = QStringLiteral("more than ") + QString::number(flight::kMaxFlightSteps) + QStringLiteral(" flight steps");
            return false;
        }
        // Say a test runs in pause 3 when 4 is the newest seen: the floor is 4. A step in pause 5
        // then ran inside the test and is passed over, while one in pause 3 ends the test and is
        // checked as usual.
        if (insideTest && s.within > testFloor) {
            // Needed inside the test too: if pause 6 was seen here, the next test's floor must be
            // at least 6, or a later step in pause 6 would pass for one of that test's own.
            newest = std::max(newest, s.within);
            continue;
        }
        insideTest = false;
        if (s.kind == StepKind::Collision) {
            // A collision test nested in another is passed over above, so it does not get here and
            // the outer test's floor stays.
            sinceTest = 0;
            insideTest = true;
            testFloor = std::max(newest, s.within);
        } else if (s.kind == StepKind::Flight && ++sinceTest > kMaxFlightStepsBetweenTests) {
            // Exactly the limit still passes. The step number counts from 1, while the reader's
            // error positions count from 0.
            why = QString::number(sinceTest) + QStringLiteral(" flight steps without a collision test (at most ")
                  + QString::number(kMaxFlightStepsBetweenTests) + QStringLiteral(") at step ") + QString::number(i + 1);
            return false;
        }
        newest = std::max(newest, s.within);
    }
    return true;
}

} // namespace net
