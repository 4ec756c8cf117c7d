// Reading a message from the network: size, JSON, then every field of its type checked before any
// of it is used; a throw's steps must make a schedule that a real machine could have run.
#include "net/messages.h"

#include "net/invite.h"
#include "net/json_fields.h"
#include "net/steps_codec.h"
#include "shared/modMain.h"
#include "shared/settings_json.h"

#include <QJsonDocument>
#include <QSet>

namespace net {

namespace {

// decodeMessage turns one message's bytes into a Message or a one-line reason for refusing it. It
// checks size, JSON and type first, reads the fields every message has, hands the rest to readBody
// and ends with the rules that tie seat, number and type together. A JsonFields carries the
// verdict: the readers note a failure on it, and a nested object gets its own reader, which the
// outer one adopts. The Message is handed out only when no failure stands, so a reader may store a
// bad value on the way.
constexpr qint64 kMaxSeq = 0x7FFF'FFFF; // a heartbeat a second would take 68 years to reach it
constexpr int kMaxCharacterLength = 64;
constexpr int kMaxReasonLength = 200;
constexpr int kMaxPeerLength = 40;
constexpr int kMaxProtocol = 1000;  // any version is read, so that the host can name the mismatch

// Asks typeName for each enumerator in turn, so one table of names serves both directions. The
// loop ends at Chat because that is the last enumerator: a type added after it is not recognised
// until this bound moves.
std::optional<MessageType> typeNamed(const QString& name)
{
    for (int t = 0; t <= static_cast<int>(MessageType::Chat); ++t)
        if (typeName(static_cast<MessageType>(t)) == name)
            return static_cast<MessageType>(t);
    return std::nullopt;
}

// Gives 0 when the field fails, and 0 is also a valid value, so a caller has to look at f.ok() and
// not at the result.
std::uint64_t hexField(JsonFields& f, const char* key)
{
    const QString text = f.text(key, TextKind::Token, 16, 16);
    std::uint64_t value = 0;
    if (f.ok() && !parseHex64(text, value))
        f.fail(QLatin1String(key), QStringLiteral("16 lowercase hex digits expected"));
    return value;
}

// The steps before a throw: no flight runs, so no flight step or collision test.
bool plausibleLeadIn(const std::vector<model::Step>& steps, QString& why)
{
    for (const model::Step& s : steps) {
        if (s.kind == model::StepKind::Flight || s.kind == model::StepKind::Collision) {
            why = QStringLiteral("a flight step or collision test before the throw");
            return false;
        }
    }
    // An empty list ends here too: a throw needs no steps before it.
    return true;
}

void readThrow(JsonFields& f, int& index, Turn& turn)
{
    model::ThrowRecord& t = turn.record;
    index = static_cast<int>(f.integer("index", 0, kMaxThrows - 1));
    const QString before = f.text("before", TextKind::Token, 0, static_cast<int>(kMaxMessageBytes));
    t.player = static_cast<std::int16_t>(f.integer("player", 0, kMaxSeats - 1));
    t.command.weapon = model::weaponAt(static_cast<int>(f.integer("weapon", 0, model::kWeaponTypes - 1)));
    t.command.angle = f.text("angle", TextKind::Digits, 1, model::kMaxTypedDigits);
    t.command.velocity = f.text("velocity", TextKind::Digits, 1, model::kMaxTypedDigits);
    const QString steps = f.text("steps", TextKind::Token, 0, static_cast<int>(kMaxMessageBytes));
    t.hash = hexField(f, "hash");
    // The flag is not on the wire, yet Turn::operator== compares it, so an ended turn equals its
    // copy read back only if it is set here.
    t.ended = true; // a throw goes out once it has ended
    QString why;
    // Steps are decoded only once the plain fields have passed, and judged for plausibility only
    // if they decoded. The two lists have different rules: flight steps are refused before the
    // throw but belong after it, where plausibleSchedule judges them.
    if (f.ok() && (!decodeSteps(before, turn.before, why) || !plausibleLeadIn(turn.before, why)))
        f.fail(QStringLiteral("before"), why);
    if (f.ok() && (!decodeSteps(steps, t.steps, why) || !plausibleSchedule(t.steps, why)))
        f.fail(QStringLiteral("steps"), why);
}

// A settings fault in the words of the other fields' reasons.
QString reasonOf(const settingsjson::Fault& fault)
{
    using Kind = settingsjson::Fault::Kind;
    switch (fault.kind) {
    case Kind::Missing:
        return QStringLiteral("missing");
    case Kind::NotANumber:
        return QStringLiteral("a number expected");
    case Kind::NotBoolean:
        return QStringLiteral("true or false expected");
    // Both faults share the sentence after the switch, which names the bounds: for a setting from
    // 1 to 10, 2.5 and 11 get the same reason.
    case Kind::NotWhole:
    case Kind::OutOfRange:
        break;
    }
    return QStringLiteral("a whole number ") + settingsjson::shownNumber(fault.min) + QStringLiteral(" .. ")
           + settingsjson::shownNumber(fault.max) + QStringLiteral(" expected");
}

// Returns what was read even on a fault. The fault reaches the caller through outer.adopt, so the
// result counts only while outer is still ok.
modMain::MatchSettings readSettings(JsonFields& outer, const QJsonObject& o)
{
    JsonFields f(o, QStringLiteral("settings."));
    // Has to be the same Gravity form that putBody gives to settingsjson::write, or the two ends
    // would disagree on the number's meaning.
    const settingsjson::Read read = settingsjson::read(o, settingsjson::Gravity::Tenths);
    if (read.fault)
        f.fail(read.fault->key, reasonOf(*read.fault));
    f.only(settingsjson::kKeys); // every machine of the match must play by the same settings
    outer.adopt(f);
    return read.settings;
}

// Needs m.settings and m.assigned filled in already: the first sets which seats exist, the second
// is looked up in the finished list.
void readRoster(JsonFields& outer, const QJsonArray& entries, Message& m)
{
    QSet<int> seats;
    // Game type 2 makes 4 seats, so an entry for seat 3 passes and one for seat 4 is refused, even
    // where kMaxSeats would allow it.
    const int seatCount = 2 * m.settings.intGameType;
    for (qsizetype i = 0; i < entries.size() && outer.ok(); ++i) {
        if (!entries[i].isObject()) {
            outer.fail(QStringLiteral("roster"), QStringLiteral("objects expected"));
            return;
        }
        JsonFields f(entries[i].toObject(), QStringLiteral("roster."));
        SeatEntry e;
        e.seat = static_cast<int>(f.integer("seat", 0, seatCount - 1));
        e.name = f.text("name", TextKind::Plain, 0, modMain::kMaxNameLength);
        e.character = f.text("character", TextKind::Character, 1, kMaxCharacterLength);
        e.peer = f.text("peer", TextKind::Peer, 1, kMaxPeerLength);
        e.seq = f.integer("seq", 0, kMaxSeq);
        e.connected = f.boolean("connected");
        f.only({"seat", "name", "character", "peer", "seq", "connected"});
        // The range alone would let two entries claim one seat with different peers.
        if (f.ok() && seats.contains(e.seat))
            f.fail(QStringLiteral("seat"), QStringLiteral("listed twice"));
        // A failed entry is still noted and pushed. That does no harm: adopting its failure ends
        // the loop, and decodeMessage then discards the whole message.
        seats.insert(e.seat);
        outer.adopt(f);
        m.roster.push_back(e);
    }
    // A spectator's welcome assigns kNoSeat and skips this test. A player's own seat must be
    // listed.
    if (outer.ok() && m.assigned != kNoSeat && !seats.contains(m.assigned))
        outer.fail(QStringLiteral("roster"), QStringLiteral("the assigned seat is not in it"));
}

void readWelcome(JsonFields& f, Message& m)
{
    m.to = f.text("to", TextKind::Peer, 1, kMaxPeerLength);
    m.assigned = static_cast<int>(f.integer("assigned", kNoSeat, kMaxSeats - 1));
    m.seed = hexField(f, "seed");
    // The settings are read before the roster because readRoster works out the number of seats
    // from them; with the order swapped it would use the default game type.
    const QJsonObject settings = f.object("settings");
    if (f.ok())
        m.settings = readSettings(f, settings);
    const QJsonArray roster = f.array("roster", kMaxSeats);
    if (f.ok())
        readRoster(f, roster, m);
    m.started = f.boolean("started");
    f.only({"type", "match", "seat", "seq", "to", "assigned", "seed", "settings", "roster", "started"});
}

void readCatchUp(JsonFields& f, Message& m)
{
    m.to = f.text("to", TextKind::Peer, 1, kMaxPeerLength);
    m.first = static_cast<int>(f.integer("first", 0, kMaxThrows - 1));
    const QJsonArray throws = f.array("throws", kMaxThrows);
    for (qsizetype i = 0; i < throws.size() && f.ok(); ++i) {
        if (!throws[i].isObject()) {
            f.fail(QStringLiteral("throws"), QStringLiteral("objects expected"));
            break;
        }
        JsonFields t(throws[i].toObject(), QStringLiteral("throws."));
        int index = 0;
        Turn turn;
        readThrow(t, index, turn);
        t.only({"index", "before", "player", "weapon", "angle", "velocity", "steps", "hash"});
        // With first at 40 the entries must be numbered 40, 41, 42 and so on, so a gap, a repeat
        // or a swap is refused. As readThrow keeps each index below kMaxThrows, a piece cannot run
        // past the last possible throw either.
        if (t.ok() && index != m.first + i)
            t.fail(QStringLiteral("index"), QStringLiteral("out of order"));
        f.adopt(t);
        m.throws.push_back(std::move(turn));
    }
    m.last = f.boolean("last");
    f.only({"type", "match", "seat", "seq", "to", "first", "throws", "last"});
}

void readBody(JsonFields& f, Message& m)
{
    switch (m.type) {
    case MessageType::Hello:
        m.name = f.text("name", TextKind::Plain, 0, modMain::kMaxNameLength);
        m.character = f.text("character", TextKind::Character, 1, kMaxCharacterLength);
        m.protocol = static_cast<int>(f.integer("protocol", 1, kMaxProtocol));
        m.rejoinSeat = static_cast<int>(f.integer("rejoin", kNoSeat, kMaxSeats - 1));
        // A count and not an index, so kMaxThrows itself is allowed, while an index stops one
        // below it.
        m.throwsHeld = static_cast<int>(f.integer("have", 0, kMaxThrows));
        f.only({"type", "match", "seat", "seq", "name", "character", "protocol", "rejoin", "have"});
        break;
    case MessageType::Chat:
        m.text = f.text("text", TextKind::Plain, 1, kMaxChatLength);
        f.only({"type", "match", "seat", "seq", "text"});
        break;
    case MessageType::Watch:
        m.name = f.text("name", TextKind::Plain, 0, modMain::kMaxNameLength);
        m.protocol = static_cast<int>(f.integer("protocol", 1, kMaxProtocol));
        f.only({"type", "match", "seat", "seq", "name", "protocol"});
        break;
    case MessageType::Welcome: readWelcome(f, m); break;
    case MessageType::Refuse:
        m.to = f.text("to", TextKind::Peer, 1, kMaxPeerLength);
        m.reason = f.text("reason", TextKind::Plain, 1, kMaxReasonLength);
        f.only({"type", "match", "seat", "seq", "to", "reason"});
        break;
    case MessageType::Throw:
        readThrow(f, m.index, m.turn);
        f.only({"type", "match", "seat", "seq", "index", "before", "player", "weapon", "angle", "velocity", "steps",
                "hash"});
        break;
    case MessageType::Dropped:
        m.lost = static_cast<int>(f.integer("lost", kNoSeat, kMaxSeats - 1));
        m.will = f.boolean("will");
        m.reason = f.text("reason", TextKind::Plain, 0, kMaxReasonLength);
        f.only({"type", "match", "seat", "seq", "lost", "will", "reason"});
        // The two fields must agree: will true goes with lost at kNoSeat, will false with a real
        // seat. A last will that names seat 2 is refused, and so is an announcement that names
        // none.
        if (f.ok() && m.will != (m.lost == kNoSeat))
            f.fail(QStringLiteral("lost"), QStringLiteral("a last will names its own sender, an announcement a seat"));
        break;
    case MessageType::CatchUp: readCatchUp(f, m); break;
    case MessageType::Desync:
        // A desync uses the message's own index and hash; a throw's hash is in its turn's record
        // instead.
        m.index = static_cast<int>(f.integer("index", 0, kMaxThrows - 1));
        m.hash = hexField(f, "hash");
        f.only({"type", "match", "seat", "seq", "index", "hash"});
        break;
    case MessageType::End:
        m.reason = f.text("reason", TextKind::Plain, 1, kMaxReasonLength);
        f.only({"type", "match", "seat", "seq", "reason"});
        break;
    case MessageType::Start:
    case MessageType::Heartbeat:
    case MessageType::Leave: f.only({"type", "match", "seat", "seq"}); break;
    }
}

Decoded refused(const QString& why) { return {std::nullopt, why}; }

} // namespace

Decoded decodeMessage(const QByteArray& bytes)
{
    // Comes before the parsing, so an oversized message costs no JSON work.
    if (bytes.size() > kMaxMessageBytes)
        return refused(QStringLiteral("oversized: ") + QString::number(bytes.size()) + QStringLiteral(" bytes, at most ")
                       + QString::number(kMaxMessageBytes));
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return refused(QStringLiteral("not JSON: ") + parse.errorString() + QStringLiteral(" at byte ")
                       + QString::number(parse.offset));
    if (!doc.isObject())
        return refused(QStringLiteral("not a JSON object"));
    const QJsonObject o = doc.object();

    JsonFields f(o);
    Message m;
    const QString type = f.text("type", TextKind::Token, 1, 16);
    // Without a known type there is no telling which fields belong, so these two failures return
    // at once instead of waiting for the check at the end.
    if (!f.ok())
        return refused(f.error());
    const std::optional<MessageType> t = typeNamed(type);
    if (!t)
        return refused(QStringLiteral("type: no message is called '") + type + QLatin1Char('\''));
    m.type = *t;
    m.match = f.text("match", TextKind::Token, 12, 12);
    if (f.ok() && !isMatchId(m.match))
        f.fail(QStringLiteral("match"), QStringLiteral("not a match id"));
    // The ranges here still admit kNoSeat and 0. Whether they are right depends on the type and
    // the will flag, which are known only after readBody.
    m.seat = static_cast<int>(f.integer("seat", kNoSeat, kMaxSeats - 1));
    m.seq = f.integer("seq", 0, kMaxSeq);
    if (f.ok())
        readBody(f, m);
    // Only a joiner or a spectator has no seat, and only a last will (made before any other message, so it
    // cannot know its place in the sequence) has no number; a last will may come from a joiner.
    const bool lastWill = m.type == MessageType::Dropped && m.will;
    const bool knock = m.type == MessageType::Hello || m.type == MessageType::Watch;
    if (f.ok() && m.seat == kNoSeat && !knock && !lastWill)
        f.fail(QStringLiteral("seat"), QStringLiteral("only a joiner, a spectator or a last will has no seat"));
    // Both directions are tested at once: a chat with number 0 is refused, and so is a last will
    // with number 3.
    if (f.ok() && (m.seq == 0) != lastWill)
        f.fail(QStringLiteral("seq"), lastWill ? QStringLiteral("a last will has number 0") : QStringLiteral("counts from 1"));
    // This holds for a rejoiner as well: its hello gives its old seat in rejoin, never in seat.
    if (f.ok() && knock && m.seat != kNoSeat)
        f.fail(QStringLiteral("seat"), QStringLiteral("a joiner has no seat until its welcome, a spectator none"));
    if (!f.ok())
        return refused(f.error());
    return {std::move(m), {}};
}

} // namespace net
