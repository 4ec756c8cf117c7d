// The replay's lines as JSON objects (written through QJsonDocument, one compact object a line), and
// the checked reading of their members.
#include "replay/replay_lines.h"

#include "shared/settings_json.h"

#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace replay::lines {

namespace {

constexpr int kHexDigits = 16; // a 64-bit value, written with its leading zeros

// The readers here take numbers through a double, which is exact only up to 2^53, so a 64-bit
// value travels as text. 255 becomes "00000000000000ff"; Fields::hex64 insists on this fixed width
// and lower case.
QString hex64Text(std::uint64_t value)
{
    return QStringLiteral("%1").arg(static_cast<qulonglong>(value), kHexDigits, 16, QLatin1Char('0'));
}

// Compact JSON holds no line breaks, and one inside a string is escaped, so the only real newline
// is the one added here and a reader can split the file at newlines.
QByteArray lineOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

template <typename T>
QJsonArray arrayOf(const T& values)
{
    QJsonArray a;
    // Each count is widened to qint64, an integer type QJsonValue takes directly, so one template
    // serves lists of different widths.
    for (const auto v : values)
        a.append(static_cast<qint64>(v));
    return a;
}

} // namespace

QString shownText(const QString& text)
{
    // The cut comes first, so a huge text from the file costs no more than kShownChars characters
    // of work. The last line compares with the original's size: 40 characters are shown whole, 41
    // as the first 40 and "...".
    QString shown = text.left(kShownChars);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('?');
    return text.size() > kShownChars ? shown + QStringLiteral("...") : shown;
}

QByteArray headerLine(const Header& header)
{
    // Sequence::takeHeader reads the settings with the same Gravity::Value; the two must stay
    // alike.
    const QJsonObject settings = settingsjson::write(header.settings, settingsjson::Gravity::Value);
    QJsonArray players;
    for (const PlayerEntry& p : header.players)
        players.append(QJsonObject{{QStringLiteral("name"), p.name},
                                   {QStringLiteral("character"), p.character},
                                   {QStringLiteral("computer"), p.computerLevel}});
    QJsonObject line{{QStringLiteral("kind"), QStringLiteral("header")},
                     {QStringLiteral("format"), header.format},
                     {QStringLiteral("game"), header.gameVersion},
                     {QStringLiteral("simulation"), header.simulation},
                     {QStringLiteral("seed"), hex64Text(header.seed)},
                     {QStringLiteral("settings"), settings},
                     {QStringLiteral("players"), players}};
    if (header.startWind != 0)
        line.insert(QStringLiteral("wind"), header.startWind);
    // In UTC the ISO text ends in "Z". A local time would be written without an offset, and a
    // computer in another time zone would read it as a different moment.
    if (header.began.isValid())
        line.insert(QStringLiteral("began"), header.began.toUTC().toString(Qt::ISODate));
    return lineOf(line);
}

QByteArray preludeLine(std::span<const model::Step> steps)
{
    return lineOf({{QStringLiteral("kind"), QStringLiteral("prelude")},
                   {QStringLiteral("steps"), QString::fromLatin1(encodeSteps(steps))}});
}

// The number is the caller's to count: Sequence::takeThrow accepts only 1, 2, 3 and so on without
// a gap.
QByteArray throwLine(int number, const model::ThrowRecord& record)
{
    QJsonObject o{{QStringLiteral("kind"), QStringLiteral("throw")},
                  {QStringLiteral("number"), number},
                  {QStringLiteral("player"), record.player},
                  {QStringLiteral("type"), model::indexOf(record.command.weapon)},
                  {QStringLiteral("angle"), record.command.angle},
                  {QStringLiteral("velocity"), record.command.velocity},
                  {QStringLiteral("steps"), QString::fromLatin1(encodeSteps(record.steps))},
                  {QStringLiteral("ended"), record.ended}};
    // Only a throw that ended has a hash to compare; takeThrow asks for the member under the same
    // condition.
    if (record.ended)
        o.insert(QStringLiteral("hash"), hex64Text(record.hash));
    return lineOf(o);
}

QByteArray roundLine(int after)
{
    return lineOf({{QStringLiteral("kind"), QStringLiteral("round")}, {QStringLiteral("after"), after}});
}

// The line names no throw: takeSteps adds its steps to the last throw before it, so its place in
// the file matters.
QByteArray stepsLine(std::span<const model::Step> steps)
{
    return lineOf({{QStringLiteral("kind"), QStringLiteral("steps")},
                   {QStringLiteral("steps"), QString::fromLatin1(encodeSteps(steps))}});
}

QByteArray resultLine(const Result& result, std::int64_t seconds)
{
    QJsonObject line{{QStringLiteral("kind"), QStringLiteral("result")},
                     {QStringLiteral("complete"), result.complete},
                     {QStringLiteral("roundsWon"), arrayOf(result.roundsWon)},
                     {QStringLiteral("points"), arrayOf(result.points)},
                     {QStringLiteral("frags"), arrayOf(result.frags)}};
    // Zero is a real duration and is written; a negative one is left out, and secondsOf turns the
    // missing member back into -1.
    if (seconds >= 0)
        line.insert(QStringLiteral("seconds"), static_cast<qint64>(seconds));
    return lineOf(line);
}

QDateTime beganOf(const QJsonObject& header)
{
    constexpr qsizetype kLongestTime = 32; // "2027-01-03T02:11:25Z" and then some
    const QString text = header.value(QLatin1StringView("began")).toString();
    // The length is checked before parsing, so an overlong text is never handed to the date
    // parser.
    if (text.isEmpty() || text.size() > kLongestTime)
        return {};
    const QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    // A text without an offset is parsed as local time, so the result is brought to UTC whichever
    // way it was written.
    return t.isValid() ? t.toUTC() : QDateTime();
}

std::int64_t secondsOf(const QJsonObject& result)
{
    const QJsonValue v = result.value(QLatin1StringView("seconds"));
    const double d = v.toDouble(-1);
    // The range is checked while the value is still a double, since casting one that does not fit
    // the integer is undefined. 90 gives 90; 12.5, -3 and the text "90" all give -1.
    if (!v.isDouble() || d != std::floor(d) || d < 0 || d > static_cast<double>(kMaxMatchSeconds))
        return -1;
    return static_cast<std::int64_t>(d);
}

// ---- Fields

namespace {

// A member's name as the player reads it (marked where the member is read).
QString shownWhat(const char* what) { return QCoreApplication::translate("replay", what); }

} // namespace

// Later faults are dropped because they often follow from the first. The text must not be empty:
// ok() judges by emptiness, so an empty fault would count as none.
void Fields::fail(const QString& fault)
{
    if (m_fault.isEmpty())
        m_fault = fault;
}

QJsonValue Fields::member(const char* key, const char* what)
{
    if (!ok())
        return {};
    // A missing key gives an undefined value, while a JSON null is a value of its own: null passes
    // here and is refused by the caller's type check.
    const QJsonValue v = m_object.value(QLatin1StringView(key));
    if (v.isUndefined())
        fail(QCoreApplication::translate("replay", "the %1 is missing").arg(shownWhat(what)));
    return v;
}

std::int64_t Fields::integer(const char* key, const char* what, std::int64_t min, std::int64_t max)
{
    return integerOf(member(key, what), what, min, max);
}

// Also checks values without a key of their own, such as a list's entries. Any fault gives min, so
// the caller still gets a number inside its range.
std::int64_t Fields::integerOf(const QJsonValue& v, const char* what, std::int64_t min, std::int64_t max)
{
    if (!ok())
        return min;
    const double d = v.toDouble(std::nan(""));
    // JSON does not tell 3 from 3.0, so both are whole here; 2.5 differs from its floor and is
    // refused.
    if (!v.isDouble() || d != std::floor(d)) {
        fail(QCoreApplication::translate("replay", "the %1 must be a whole number").arg(shownWhat(what)));
        return min;
    }
    if (d < static_cast<double>(min) || d > static_cast<double>(max)) {
        fail(QCoreApplication::translate("replay", "the %1 must be %2 to %3, not %4").arg(shownWhat(what)).arg(min).arg(max).arg(settingsjson::shownNumber(d)));
        return min;
    }
    return static_cast<std::int64_t>(d);
}

double Fields::number(const char* key, const char* what, double min, double max)
{
    const QJsonValue v = member(key, what);
    if (!ok())
        return min;
    if (!v.isDouble()) {
        fail(QCoreApplication::translate("replay", "the %1 must be a number").arg(shownWhat(what)));
        return min;
    }
    const double d = v.toDouble();
    // Written as "not inside" so that a NaN, for which every comparison is false, would be refused
    // too.
    if (!(d >= min && d <= max)) {
        fail(QCoreApplication::translate("replay", "the %1 must be %2 to %3, not %4")
                 .arg(shownWhat(what), settingsjson::shownNumber(min), settingsjson::shownNumber(max), settingsjson::shownNumber(d)));
        return min;
    }
    return d;
}

bool Fields::boolean(const char* key, const char* what)
{
    const QJsonValue v = member(key, what);
    if (ok() && !v.isBool())
        fail(QCoreApplication::translate("replay", "the %1 must be true or false").arg(shownWhat(what)));
    return ok() && v.toBool();
}

QString Fields::text(const char* key, const char* what, qsizetype maxLength)
{
    const QJsonValue v = member(key, what);
    if (!ok())
        return {};
    if (!v.isString()) {
        fail(QCoreApplication::translate("replay", "the %1 must be text").arg(shownWhat(what)));
        return {};
    }
    QString s = v.toString();
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    if (s.size() > maxLength) {
        fail(QCoreApplication::translate("replay", "the %1 is longer than %2 characters").arg(shownWhat(what)).arg(maxLength));
        return {};
    }
    return s;
}

std::uint64_t Fields::hex64(const char* key, const char* what)
{
    // After a fault the text is empty and hex is false, but the ok() test below keeps the first
    // fault from being hidden. Upper case is refused, so each value has just one spelling.
    const QString s = text(key, what, kHexDigits);
    bool hex = s.size() == kHexDigits;
    for (const QChar c : s)
        hex = hex && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
    if (ok() && !hex) {
        fail(QCoreApplication::translate("replay", "the %1 must be %2 hex digits").arg(shownWhat(what)).arg(kHexDigits));
        return 0;
    }
    // Sixteen checked hex digits always fit 64 bits, so the conversion needs no error flag.
    return ok() ? s.toULongLong(nullptr, 16) : 0;
}

QJsonArray Fields::array(const char* key, const char* what, qsizetype minSize, qsizetype maxSize)
{
    const QJsonValue v = member(key, what);
    if (!ok())
        return {};
    if (!v.isArray()) {
        fail(QCoreApplication::translate("replay", "the %1 must be a list").arg(shownWhat(what)));
        return {};
    }
    QJsonArray a = v.toArray();
    if (a.size() < minSize || a.size() > maxSize) {
        fail(minSize == maxSize
                 ? QCoreApplication::translate("replay", "the %1 must hold %2 entries, not %3").arg(shownWhat(what)).arg(minSize).arg(a.size())
                 : QCoreApplication::translate("replay", "the %1 must hold %2 to %3 entries, not %4")
                       .arg(shownWhat(what)).arg(minSize).arg(maxSize).arg(a.size()));
        // An empty list on any fault lets callers loop over the result without asking ok() first.
        return {};
    }
    return a;
}

} // namespace replay::lines
