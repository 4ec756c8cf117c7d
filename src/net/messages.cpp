// Writing the messages: each type's fields into one compact JSON object.
#include "net/messages.h"

#include "net/steps_codec.h"
#include "shared/settings_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace net {

namespace {

// encodeMessage writes the four fields every message has and lets putBody add those of its type;
// nothing is validated here, as decodeMessage does that at the other end. The hex helpers serve
// both directions. The table is indexed by the value of MessageType, so its order must follow the
// enum: a name out of place would send one type under another's name, and typeNamed would read it
// back the same wrong way.
constexpr const char* kTypeNames[] = {"hello",  "welcome", "refuse",  "start",   "throw", "heartbeat",
                                      "leave",  "dropped", "catchup", "desync", "end", "watch", "chat"};

// readRoster accepts exactly these keys, so a key added on one side alone gets the welcome
// refused.
QJsonObject seatObject(const SeatEntry& e)
{
    QJsonObject o;
    o[QLatin1String("seat")] = e.seat;
    o[QLatin1String("name")] = e.name;
    o[QLatin1String("character")] = e.character;
    o[QLatin1String("peer")] = e.peer;
    o[QLatin1String("seq")] = e.seq;
    o[QLatin1String("connected")] = e.connected;
    return o;
}

// Writes into the object it is given, so a throw message gets these fields beside its header and a
// catch-up gets them in an object per throw. The record's ended flag is not sent; the reader sets
// it.
void putThrow(QJsonObject& o, int index, const Turn& turn)
{
    const model::ThrowRecord& t = turn.record;
    o[QLatin1String("index")] = index;
    o[QLatin1String("before")] = encodeSteps(turn.before);
    o[QLatin1String("player")] = t.player;
    o[QLatin1String("weapon")] = model::indexOf(t.command.weapon);
    o[QLatin1String("angle")] = t.command.angle;
    o[QLatin1String("velocity")] = t.command.velocity;
    o[QLatin1String("steps")] = encodeSteps(t.steps);
    o[QLatin1String("hash")] = hex64(t.hash);
}

void putBody(QJsonObject& o, const Message& m)
{
    switch (m.type) {
    case MessageType::Hello:
        o[QLatin1String("name")] = m.name;
        o[QLatin1String("character")] = m.character;
        o[QLatin1String("protocol")] = m.protocol;
        o[QLatin1String("rejoin")] = m.rejoinSeat;
        o[QLatin1String("have")] = m.throwsHeld;
        break;
    case MessageType::Chat: o[QLatin1String("text")] = m.text; break;
    case MessageType::Watch:
        o[QLatin1String("name")] = m.name;
        o[QLatin1String("protocol")] = m.protocol;
        break;
    case MessageType::Welcome: {
        o[QLatin1String("to")] = m.to;
        o[QLatin1String("assigned")] = m.assigned;
        o[QLatin1String("seed")] = hex64(m.seed);
        o[QLatin1String("settings")] = settingsjson::write(m.settings, settingsjson::Gravity::Tenths);
        QJsonArray roster;
        for (const SeatEntry& e : m.roster)
            roster.append(seatObject(e));
        o[QLatin1String("roster")] = roster;
        o[QLatin1String("started")] = m.started;
        break;
    }
    case MessageType::Refuse:
        o[QLatin1String("to")] = m.to;
        o[QLatin1String("reason")] = m.reason;
        break;
    case MessageType::Throw: putThrow(o, m.index, m.turn); break;
    case MessageType::Dropped:
        o[QLatin1String("lost")] = m.lost;
        o[QLatin1String("will")] = m.will;
        o[QLatin1String("reason")] = m.reason;
        break;
    case MessageType::CatchUp: {
        o[QLatin1String("to")] = m.to;
        o[QLatin1String("first")] = m.first;
        QJsonArray throws;
        // The numbers follow from the position: with first at 20, three throws go out as 20, 21
        // and 22, the run that readCatchUp insists on.
        for (std::size_t i = 0; i < m.throws.size(); ++i) {
            QJsonObject t;
            putThrow(t, m.first + static_cast<int>(i), m.throws[i]);
            throws.append(t);
        }
        o[QLatin1String("throws")] = throws;
        o[QLatin1String("last")] = m.last;
        break;
    }
    case MessageType::Desync:
        o[QLatin1String("index")] = m.index;
        o[QLatin1String("hash")] = hex64(m.hash);
        break;
    case MessageType::End: o[QLatin1String("reason")] = m.reason; break;
    case MessageType::Start:
    case MessageType::Heartbeat:
    case MessageType::Leave: break;
    }
}

} // namespace

// Compares the record field by field, so a field not named here makes no difference to equality.
bool Turn::operator==(const Turn& other) const
{
    const model::ThrowRecord& a = record;
    const model::ThrowRecord& b = other.record;
    return before == other.before && a.player == b.player && a.command == b.command && a.steps == b.steps
           && a.ended == b.ended && a.hash == b.hash;
}

QString typeName(MessageType type) { return QLatin1String(kTypeNames[static_cast<int>(type)]); }

// The compact form has no line breaks, and JSON escapes those inside strings, which the LAN
// carriers rely on for one message a line. QJsonObject sorts its keys, so the order of the
// assignments does not show in the output.
QByteArray encodeMessage(const Message& m)
{
    QJsonObject o;
    o[QLatin1String("type")] = typeName(m.type);
    o[QLatin1String("match")] = m.match;
    o[QLatin1String("seat")] = m.seat;
    o[QLatin1String("seq")] = m.seq;
    putBody(o, m);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Pads with zeros to full width, so 255 becomes 00000000000000ff. Text keeps all 64 bits, where a
// JSON number read as a double is exact only up to 53.
QString hex64(std::uint64_t value) { return QStringLiteral("%1").arg(value, 16, 16, QLatin1Char('0')); }

// Leaves value untouched when the length or a character is wrong. The characters are checked by
// hand because toULongLong alone would also take capitals or a 0x prefix; sixteen hex digits
// cannot overflow 64 bits.
bool parseHex64(const QString& text, std::uint64_t& value)
{
    if (text.size() != 16)
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    bool ok = false;
    value = text.toULongLong(&ok, 16);
    return ok;
}

} // namespace net
