// The order of a replay's lines and the check of each line's members against the game's ranges.
#include "replay/replay_lines.h"

#include "battle/model/projectiles.h"
#include "battle/wind_rules.h"
#include "shared/settings_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace replay::lines {

namespace {

// The same length as the longest name versionName matches in takeHeader: one digit and up to 31
// more characters.
constexpr int kMaxGameVersionLength = 32;

std::optional<Fault> phrase(const QString& text) { return Fault{text, false}; }

// A character's name is the base of its bitmaps' file names: no dot (the base ends at the first),
// no folder separator, no control character.
bool characterNameValid(const QString& s)
{
    return !s.isEmpty() && std::none_of(s.begin(), s.end(), [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20
               || c.unicode() == 0x7f;
    });
}

// Appends the checked entries to players. Each entry gets its own Fields, so its fault is returned
// from there, and f only passes on what it already held. On a fault the entries before the bad one
// stay in players.
std::optional<Fault> readPlayers(Fields& f, const QJsonArray& list, std::vector<PlayerEntry>& players)
{
    for (const QJsonValue& v : list) {
        if (!v.isObject())
            return phrase(QCoreApplication::translate("replay", "a player's entry is not an object"));
        Fields p(v.toObject());
        PlayerEntry e;
        e.name = p.text("name", QT_TRANSLATE_NOOP("replay", "player's name"), modMain::kMaxNameLength);
        e.character = p.text("character", QT_TRANSLATE_NOOP("replay", "player's character"), kMaxCharacterLength);
        e.computerLevel = static_cast<int>(p.integer("computer", QT_TRANSLATE_NOOP("replay", "player's computer level"), 0, kMaxComputerLevel));
        // Fields::text accepts an empty string, so emptiness needs a test of its own.
        if (p.ok() && e.name.isEmpty())
            p.fail(QCoreApplication::translate("replay", "a player has no name"));
        if (p.ok() && !characterNameValid(e.character))
            p.fail(QCoreApplication::translate("replay", "the character \"%1\" cannot be a character's name").arg(shownText(e.character)));
        if (!p.ok())
            return phrase(p.fault());
        players.push_back(std::move(e));
    }
    return f.ok() ? std::nullopt : phrase(f.fault());
}

} // namespace

// Handles one line: parses it, then sends it by its "kind" to the method that checks it against
// the lines before. A fault can leave part of the line in m_replay, as takeHeader fills the header
// member by member, so callers should stop at the first one, as listReplay does.
std::optional<Fault> Sequence::take(QByteArrayView line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // Before the header, an unreadable line means the file is something else, which deserves a
        // whole sentence; after it, the same line is damage at a known place.
        if (!m_started)
            return Fault{QCoreApplication::translate("replay", "This file is not a Brontix 2 replay."), true};
        return phrase(QCoreApplication::translate("replay", "the line is not a JSON object"));
    }
    const QJsonObject object = doc.object();
    const QString kind = object.value(QLatin1StringView("kind")).toString();
    if (!m_started) {
        if (kind != QLatin1StringView("header"))
            return Fault{QCoreApplication::translate("replay", "This file is not a Brontix 2 replay."), true};
        return takeHeader(object);
    }
    // takeResult stores the result only when all its checks pass, so a stored result also marks
    // the end: whatever the kind, no line may follow.
    if (m_replay.result)
        return phrase(QCoreApplication::translate("replay", "it comes after the match's result"));
    if (kind == QLatin1StringView("prelude"))
        return takePrelude(object);
    if (kind == QLatin1StringView("throw"))
        return takeThrow(object);
    if (kind == QLatin1StringView("round"))
        return takeRound(object);
    if (kind == QLatin1StringView("steps"))
        return takeSteps(object);
    if (kind == QLatin1StringView("result"))
        return takeResult(object);
    if (kind == QLatin1StringView("header"))
        return phrase(QCoreApplication::translate("replay", "a second header"));
    return phrase(QCoreApplication::translate("replay", "the line is of a kind no replay holds"));
}

// The emptied throw stays in the list, because takeThrow and takeRound number throws by the list's
// size. m_budget and m_lastSteps are left alone, so the limits go on as if the steps were still
// here.
void Sequence::dropSteps()
{
    m_replay.record.prelude = {};
    if (!m_replay.record.throws.empty())
        m_replay.record.throws.back().steps = {};
}

// The order of checks matters: format first, then simulation, then the rest. A file from a newer
// version may differ in any other member, and its player should read that the version is wrong,
// not that some member is missing.
std::optional<Fault> Sequence::takeHeader(const QJsonObject& object)
{
    Fields f(object);
    Header& h = m_replay.header;
    h.format = static_cast<int>(f.integer("format", QT_TRANSLATE_NOOP("replay", "format"), 1, std::numeric_limits<int>::max()));
    // The newer version's name, when it looks like one, tells the player which version to get.
    static const QRegularExpression versionName(QRegularExpression::anchoredPattern(QStringLiteral("[0-9][0-9A-Za-z.+~-]{0,31}")));
    // Read past Fields on purpose: in a newer format a missing or odd name must not become the
    // fault. It is read again below, as a required member, once the format is known.
    QString game = object.value(QLatin1StringView("game")).toString();
    if (!versionName.match(game).hasMatch())
        game.clear();
    // A bad format member fails ok() and falls through; the reads that follow return defaults, and
    // its fault is returned after the list of players.
    if (f.ok() && h.format > kFormatVersion)
        return Fault{game.isEmpty()
                         ? QCoreApplication::translate("replay", "This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.")
                               .arg(gameVersion())
                         : QCoreApplication::translate("replay", "This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.")
                               .arg(game, gameVersion()),
                     true};
    h.simulation = static_cast<int>(f.integer("simulation", QT_TRANSLATE_NOOP("replay", "simulation version"), 1, std::numeric_limits<int>::max()));
    // Unlike the format, the simulation is refused on both sides: a version too old to be played
    // is as useless as one too new.
    if (f.ok() && (h.simulation < kOldestSimulationVersion || h.simulation > kSimulationVersion))
        return Fault{QCoreApplication::translate("replay", "This replay needs version %1 of the Brontix 2 simulation, and this version of the game "
                                    "plays version %2, so it cannot show that match.")
                         .arg(h.simulation)
                         .arg(kSimulationVersion),
                     true};
    h.gameVersion = f.text("game", QT_TRANSLATE_NOOP("replay", "game version"), kMaxGameVersionLength);
    h.seed = f.hex64("seed", QT_TRANSLATE_NOOP("replay", "seed"));
    h.began = beganOf(object); // for lists only: a time that does not read is no fault
    // headerLine leaves out a wind of zero, so a missing member is no fault and startWind keeps
    // its initial value.
    if (object.contains(QLatin1StringView("wind")))
        h.startWind = f.number("wind", QT_TRANSLATE_NOOP("replay", "starting wind"), 0, wind::strength(modMain::kWindExtremityMax, 1));

    if (f.ok() && !object.value(QLatin1StringView("settings")).isObject())
        f.fail(QCoreApplication::translate("replay", "the match settings are missing"));
    if (f.ok()) {
        // Fields of no setting are let be: a later version may add settings.
        const settingsjson::Read read =
            settingsjson::read(object.value(QLatin1StringView("settings")).toObject(), settingsjson::Gravity::Value);
        h.settings = read.settings;
        if (read.fault)
            f.fail(read.fault->reason());
    }

    // The settings must be read before this: they say how many play on each of the two sides. An
    // intGameType of 2 asks for exactly 4 entries. After an earlier fault the count comes from
    // default settings, but f.array then returns before using it.
    const qsizetype players = 2 * h.settings.intGameType;
    const QJsonArray list = f.array("players", QT_TRANSLATE_NOOP("replay", "list of players"), players, players);
    if (!f.ok())
        return phrase(f.fault());
    if (const std::optional<Fault> fault = readPlayers(f, list, h.players))
        return fault;
    // The record carries its own copy of what decides the match, next to the throws that later
    // lines add.
    m_replay.record.simulation = h.simulation;
    m_replay.record.seed = h.seed;
    m_replay.record.startWind = h.startWind;
    // Set last, so started() stays false for a header with any fault.
    m_started = true;
    return std::nullopt;
}

std::optional<Fault> Sequence::takePrelude(const QJsonObject& object)
{
    if (!m_replay.record.throws.empty())
        return phrase(QCoreApplication::translate("replay", "the steps before the first throw come after a throw"));
    // A flag rather than a look at the prelude's steps: these may be none, or already forgotten by
    // dropSteps.
    if (m_prelude)
        return phrase(QCoreApplication::translate("replay", "a second line of steps before the first throw"));
    m_prelude = true;
    Fields f(object);
    const QString steps = f.text("steps", QT_TRANSLATE_NOOP("replay", "steps"), kMaxLineBytes);
    if (!f.ok())
        return phrase(f.fault());
    const std::size_t before = m_replay.record.prelude.size();
    // m_budget starts at kMaxStepsPerMatch and is handed to each decoding, so the prelude, the
    // throws and the lines of more steps share one bound for the match.
    if (const std::optional<QString> fault = decodeSteps(steps.toUtf8(), m_replay.record.prelude, m_budget))
        return phrase(QCoreApplication::translate("replay", "the steps before the first throw: %1").arg(*fault));
    m_lastSteps = static_cast<std::int64_t>(m_replay.record.prelude.size() - before);
    return std::nullopt;
}

// The throw is built in a local and joins the list only after every check, so a faulty line never
// leaves a half-read throw behind.
std::optional<Fault> Sequence::takeThrow(const QJsonObject& object)
{
    std::vector<model::ThrowRecord>& throws = m_replay.record.throws;
    // Only the last throw may lack an end, where the match was broken off; anything thrown after
    // it would have no settled state to start from.
    if (!throws.empty() && !throws.back().ended)
        return phrase(QCoreApplication::translate("replay", "a throw after one that never ended"));
    if (static_cast<int>(throws.size()) >= kMaxThrows)
        return phrase(QCoreApplication::translate("replay", "the match holds more throws than a replay keeps (at most %1)").arg(kMaxThrows));
    // With 4 throws held the line must say 5. A lost, repeated or swapped line is thus noticed at
    // once instead of playing a different match.
    const int expected = static_cast<int>(throws.size()) + 1;
    Fields f(object);
    const std::int64_t number = f.integer("number", QT_TRANSLATE_NOOP("replay", "throw's number"), 1, kMaxThrows);
    if (f.ok() && number != expected)
        return phrase(QCoreApplication::translate("replay", "throw %1 comes where throw %2 should").arg(number).arg(expected));
    model::ThrowRecord t;
    const int players = static_cast<int>(m_replay.header.players.size());
    // The header fixed the number of players, so with four of them the thrower is 0 to 3 and can
    // index their list.
    t.player = static_cast<std::int16_t>(f.integer("player", QT_TRANSLATE_NOOP("replay", "thrower"), 0, players - 1));
    // After a fault integer() gives 0, its minimum, so weaponAt gets an index in range even on a
    // line about to be refused.
    t.command.weapon = model::weaponAt(static_cast<int>(f.integer("type", QT_TRANSLATE_NOOP("replay", "projectile type"), 0, model::kWeaponTypes - 1)));
    t.command.angle = f.text("angle", QT_TRANSLATE_NOOP("replay", "angle"), model::kMaxTypedDigits);
    t.command.velocity = f.text("velocity", QT_TRANSLATE_NOOP("replay", "velocity"), model::kMaxTypedDigits);
    // text() has only bounded the length; this checks the characters. Both values stay text, the
    // way the command holds them.
    if (f.ok() && !model::isTypedNumber(t.command.angle))
        f.fail(QCoreApplication::translate("replay", "the angle \"%1\" is not 1 to 3 digits").arg(shownText(t.command.angle)));
    if (f.ok() && !model::isTypedNumber(t.command.velocity))
        f.fail(QCoreApplication::translate("replay", "the velocity \"%1\" is not 1 to 3 digits").arg(shownText(t.command.velocity)));
    t.ended = f.boolean("ended", QT_TRANSLATE_NOOP("replay", "throw's end"));
    if (t.ended)
        t.hash = f.hex64("hash", QT_TRANSLATE_NOOP("replay", "state fingerprint"));
    const QString steps = f.text("steps", QT_TRANSLATE_NOOP("replay", "steps"), kMaxLineBytes);
    if (!f.ok())
        return phrase(f.fault());
    if (const std::optional<QString> fault = decodeSteps(steps.toUtf8(), t.steps, m_budget))
        return phrase(QCoreApplication::translate("replay", "throw %1: %2").arg(expected).arg(*fault));
    // Kept apart from the vector's size because dropSteps may empty the vector before a line of
    // more steps arrives.
    m_lastSteps = static_cast<std::int64_t>(t.steps.size());
    throws.push_back(std::move(t));
    return std::nullopt;
}

std::optional<Fault> Sequence::takeSteps(const QJsonObject& object)
{
    std::vector<model::ThrowRecord>& throws = m_replay.record.throws;
    if (throws.empty() || !throws.back().ended)
        return phrase(QCoreApplication::translate("replay", "more steps where no throw has ended"));
    // After a line of more steps behind throw 3, m_moreAfter is 3 and a second one is refused;
    // once throw 4 is in, the sizes differ and one is allowed again. The initial 0 never matches,
    // as the list is not empty here.
    if (m_moreAfter == throws.size())
        return phrase(QCoreApplication::translate("replay", "a second line of more steps after throw %1").arg(throws.size()));
    m_moreAfter = throws.size();
    Fields f(object);
    const QString steps = f.text("steps", QT_TRANSLATE_NOOP("replay", "steps"), kMaxLineBytes);
    if (!f.ok())
        return phrase(f.fault());
    std::vector<model::Step>& to = throws.back().steps;
    const std::size_t before = to.size();
    // m_lastSteps tells the decoder how many steps the throw already has, including dropped ones
    // that the size of the vector no longer shows.
    if (const std::optional<QString> fault = decodeSteps(steps.toUtf8(), to, m_budget, m_lastSteps))
        return phrase(QCoreApplication::translate("replay", "throw %1: %2").arg(throws.size()).arg(*fault));
    // Only the new steps are added. If a throw's 100 steps were dropped and this line brings 20,
    // before is 0, the size is 20 and the total becomes 120.
    m_lastSteps += static_cast<std::int64_t>(to.size() - before);
    return std::nullopt;
}

std::optional<Fault> Sequence::takeRound(const QJsonObject& object)
{
    const std::vector<model::ThrowRecord>& throws = m_replay.record.throws;
    Fields f(object);
    const std::int64_t after = f.integer("after", QT_TRANSLATE_NOOP("replay", "throw that ended the round"), 1, kMaxThrows);
    if (!f.ok())
        return phrase(f.fault());
    // The order of the two tests matters: after is at least 1, so when it equals the size the list
    // is not empty and back() may be called.
    if (after != static_cast<std::int64_t>(throws.size()) || !throws.back().ended)
        return phrase(QCoreApplication::translate("replay", "a round that ended with throw %1 comes after throw %2").arg(after).arg(throws.size()));
    // Looking at the last entry is enough: the number always equals the count of throws, which
    // never shrinks, so the list only rises.
    if (!m_replay.roundEnds.empty() && m_replay.roundEnds.back() == after)
        return phrase(QCoreApplication::translate("replay", "a second round that ended with throw %1").arg(after));
    m_replay.roundEnds.push_back(static_cast<int>(after));
    return std::nullopt;
}

// Uses only the header, so readTail can check a result without reading the throws; what depends on
// the other lines is left to takeResult. Points and frags are appended, so r must come in with
// both lists empty.
std::optional<Fault> readResult(const QJsonObject& object, const Header& header, Result& r)
{
    const int players = static_cast<int>(header.players.size());
    const int fragLimit = header.settings.intFragLimit;
    Fields f(object);
    r.complete = f.boolean("complete", QT_TRANSLATE_NOOP("replay", "match's end"));
    const QJsonArray won = f.array("roundsWon", QT_TRANSLATE_NOOP("replay", "rounds won"), 2, 2);
    const QJsonArray points = f.array("points", QT_TRANSLATE_NOOP("replay", "points"), players, players);
    const QJsonArray frags = f.array("frags", QT_TRANSLATE_NOOP("replay", "frags"), players, players);
    // won holds two entries, or none after a fault, so the index stays within the two sides of
    // roundsWon.
    for (qsizetype i = 0; i < won.size(); ++i)
        r.roundsWon[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(f.integerOf(won[i], "rounds won", 0, fragLimit));
    // Points may be negative, so the bounds are just those of the 32-bit type they are stored in.
    for (const QJsonValue& v : points)
        r.points.push_back(static_cast<std::int32_t>(
            f.integerOf(v, "points", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    for (const QJsonValue& v : frags)
        r.frags.push_back(static_cast<std::int16_t>(f.integerOf(v, "frags", 0, std::numeric_limits<std::int16_t>::max())));
    if (!f.ok())
        return phrase(f.fault());
    // With a limit of 3, a complete 3 to 1 passes and a complete 2 to 1 is refused. A match broken
    // off may stop at any score within the range.
    if (r.complete && std::max(r.roundsWon[0], r.roundsWon[1]) != fragLimit)
        return phrase(QCoreApplication::translate("replay", "the match is complete although no side won %1 rounds").arg(fragLimit));
    return std::nullopt;
}

std::optional<Fault> Sequence::takeResult(const QJsonObject& object)
{
    Result r;
    if (std::optional<Fault> fault = readResult(object, m_replay.header, r))
        return fault;
    // Each round won must have its own round line: 3 to 1 needs four of them. Losing one in the
    // middle of the file shows here.
    const int rounds = r.roundsWon[0] + r.roundsWon[1];
    if (rounds != static_cast<int>(m_replay.roundEnds.size()))
        return phrase(QCoreApplication::translate("replay", "the result counts %1 rounds where the replay ends %2").arg(rounds).arg(m_replay.roundEnds.size()));
    const std::vector<model::ThrowRecord>& throws = m_replay.record.throws;
    if (r.complete && !throws.back().ended) // a won round ended with a throw: there is one
        return phrase(QCoreApplication::translate("replay", "the match is complete although its last throw never ended"));
    // Storing the result closes the sequence: take() refuses every line after this.
    m_replay.result = std::move(r);
    return std::nullopt;
}

} // namespace replay::lines
