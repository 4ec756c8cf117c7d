// The messages on the wire: every type reads back as written, the format itself in worked examples,
// and the table of what the decoder refuses, each with its reason.
#include "net_samples.h"

#include "net/steps_codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

using net::Message;
using net::MessageType;
using nettest::sample;

namespace {

// The list is written out by hand and nothing ties it to the enum, so a new message type gets its
// round trip only once it is added here.
const MessageType kAllTypes[] = {MessageType::Hello,     MessageType::Welcome, MessageType::Refuse,  MessageType::Start,
                                 MessageType::Throw,     MessageType::Heartbeat, MessageType::Leave, MessageType::Dropped,
                                 MessageType::CatchUp,   MessageType::Desync,  MessageType::End,     MessageType::Watch,
                                 MessageType::Chat};

// Encodes a message and parses it back into an object that can be edited, so a refusal case starts
// from what the encoder really writes.
QJsonObject objectOf(const Message& m) { return QJsonDocument::fromJson(net::encodeMessage(m)).object(); }

// Serialises through Qt rather than the game's encoder, so an edited object can carry what a
// Message has no way to hold, such as text where a number belongs.
QByteArray bytesOf(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

} // namespace

// Works by encoding, decoding and encoding again: equal bytes show that decoding lost nothing the
// encoder wrote. A field the encoder itself left out would pass that comparison unseen, which is
// why some values are also compared directly with the sample.
TEST(NetMessages, EveryTypeReadsBackAsItWasWritten)
{
    for (const MessageType type : kAllTypes) {
        SCOPED_TRACE(net::typeName(type).toStdString());
        const Message m = sample(type);
        const QByteArray wire = net::encodeMessage(m);
        // On the LAN a message ends at its '\n', so a line break inside one would cut it in two
        // for the reader.
        EXPECT_FALSE(wire.contains('\n')) << "one message, one line";
        const net::Decoded d = net::decodeMessage(wire);
        // This has to be an ASSERT, because the lines below dereference the message. A failure
        // here ends the whole test, so the types after this one are not tried.
        ASSERT_TRUE(d.message) << d.error.toStdString();
        EXPECT_EQ(net::encodeMessage(*d.message), wire);
        EXPECT_EQ(d.message->type, type);
        EXPECT_EQ(d.message->seat, m.seat);
        EXPECT_EQ(d.message->seq, m.seq);
    }
    // The values that matter most, field by field.
    const Message w = *net::decodeMessage(net::encodeMessage(sample(MessageType::Welcome))).message;
    // The seed uses all 64 bits, more than a JSON number read as a double holds exactly (53 bits).
    // It therefore travels as 16 hex digits of text, and this value would show any rounding or
    // loss of the top bit.
    EXPECT_EQ(w.seed, 0xfeedfacecafebeefu);
    // Gravity is a whole number of tenths on the wire: 12.5 goes out as 125 and must come back
    // with its fraction.
    EXPECT_EQ(w.settings.dblGravity, 12.5);
    EXPECT_EQ(w.settings.intFragLimit, 7);
    EXPECT_EQ(w.roster, sample(MessageType::Welcome).roster);
    const Message t = *net::decodeMessage(net::encodeMessage(sample(MessageType::Throw))).message;
    EXPECT_EQ(t.turn, nettest::sampleTurn(1));
    const Message c = *net::decodeMessage(net::encodeMessage(sample(MessageType::CatchUp))).message;
    EXPECT_EQ(c.throws, sample(MessageType::CatchUp).throws);
}

// Compares whole strings, so a renamed field, a number turned into text or a changed order of keys
// fails here even when encoder and decoder still agree with each other. QJsonObject keeps its keys
// sorted, hence the alphabetical order.
TEST(NetMessages, TheWireFormatInWorkedExamples)
{
    // The arguments 2 and 9 appear as seat and seq.
    EXPECT_EQ(net::encodeMessage(sample(MessageType::Heartbeat, 2, 9)).toStdString(),
              R"({"match":"40faeeaaf851","seat":2,"seq":9,"type":"heartbeat"})");
    // The adjacent literals join into one line with no break. Angle and velocity are text, while
    // index, player and weapon are numbers. In steps, a count after '*' repeats what stands before
    // it: (F*2C)*5 is FFC five times, so ten flight steps with a collision test after every second
    // one.
    EXPECT_EQ(net::encodeMessage(sample(MessageType::Throw, 1, 12)).toStdString(),
              R"({"angle":"270","before":"W2A1","hash":"0123456789abcdef","index":4,"match":"40faeeaaf851",)"
              R"("player":1,"seat":1,"seq":12,"steps":"(F*2C)*5F@1F@2F@3F@4F@5F@6FC","type":"throw",)"
              R"("velocity":"30","weapon":2})");
}

// Each case spoils a valid sample and expects both no message and the right reason. Checking the
// reason matters: without it, a case could pass because the decoder refused the input for
// something else.
TEST(NetMessages, RefusesWhatIsMalformedOversizedMistypedOrOutOfRange)
{
    using Edit = std::function<void(QJsonObject&)>;
    struct Case {
        const char* name;
        MessageType type;
        Edit edit;
        const char* why; // a part of the reason
    };
    // Assigning to a key that is absent adds it, which is how the unknown-field case is made. The
    // lambda keeps only the pointer to the key, so pass string literals, which outlive it.
    const auto set = [](const char* key, QJsonValue v) { return [key, v](QJsonObject& o) { o[QLatin1String(key)] = v; }; };
    const auto drop = [](const char* key) { return [key](QJsonObject& o) { o.remove(QLatin1String(key)); }; };
    // toObject() hands back a copy, so the changed inner object has to be stored in the outer one
    // again or the edit would be lost.
    const auto setIn = [](const char* outer, const char* key, QJsonValue v) {
        return [outer, key, v](QJsonObject& o) {
            QJsonObject inner = o[QLatin1String(outer)].toObject();
            inner[QLatin1String(key)] = v;
            o[QLatin1String(outer)] = inner;
        };
    };
    // Two copies are involved, the roster array and its entry, and both are written back from the
    // inside out. The index must be a position the sample's roster already has.
    const auto rosterSeat = [](int index, int seat) {
        return [index, seat](QJsonObject& o) {
            QJsonArray r = o[QLatin1String("roster")].toArray();
            QJsonObject e = r[index].toObject();
            e[QLatin1String("seat")] = seat;
            r[index] = e;
            o[QLatin1String("roster")] = r;
        };
    };
    // Range cases sit just outside the limits: gravity 4 and 201 for 5 .. 200, seat -2 and 4 for
    // -1 .. 3. Seat -1 is within range, so a heartbeat carrying it is refused by a different rule.
    // Some cases need two edits to reach theirs: a will must first have lost set to -1, or the
    // rule about naming its own sender would answer before the one about its number.
    const Case cases[] = {
        {"unknown type", MessageType::Heartbeat, set("type", QStringLiteral("shout")), "type: no message is called 'shout'"},
        {"type not text", MessageType::Heartbeat, set("type", 3), "type: a string expected"},
        {"an unknown field", MessageType::Heartbeat, set("extra", 1), "extra: not a field of this message"},
        {"a missing field", MessageType::Hello, drop("name"), "name: missing"},
        {"seat as text", MessageType::Heartbeat, set("seat", QStringLiteral("1")), "seat: a number expected"},
        {"seat too high", MessageType::Heartbeat, set("seat", 4), "seat: a whole number -1 .. 3 expected"},
        {"seat too low", MessageType::Heartbeat, set("seat", -2), "seat: a whole number -1 .. 3 expected"},
        {"a seatless heartbeat", MessageType::Heartbeat, set("seat", -1), "seat: only a joiner, a spectator or a last will"},
        {"a seated hello", MessageType::Hello, set("seat", 1), "seat: a joiner has no seat"},
        {"seq not whole", MessageType::Heartbeat, set("seq", 1.5), "seq: a whole number 0 .. 2147483647"},
        {"seq zero", MessageType::Heartbeat, set("seq", 0), "seq: counts from 1"},
        {"seq huge", MessageType::Heartbeat, set("seq", 1e15), "seq: a whole number"},
        {"not a match id", MessageType::Heartbeat, set("match", QStringLiteral("XYZXYZXYZXYZ")), "match: not a match id"},
        {"protocol zero", MessageType::Hello, set("protocol", 0), "protocol: a whole number 1 .. 1000"},
        {"a long name", MessageType::Hello, set("name", QStringLiteral("Bartholomew Bean")), "name: 0 .. 15 characters"},
        {"a name with a line break", MessageType::Hello, set("name", QStringLiteral("Ben\nDan")), "name: characters that are not allowed"},
        {"a name that turns text round", MessageType::Hello, set("name", QStringLiteral("Ben\u202Egnp.exe")), "name: characters that are not allowed"},
        {"a character as a path", MessageType::Hello, set("character", QStringLiteral("../../etc/passwd")), "character: characters that are not allowed"},
        {"a character with a dot", MessageType::Hello, set("character", QStringLiteral("Robo.bmp")), "character: characters that are not allowed"},
        {"no character", MessageType::Hello, set("character", QString()), "character: 1 .. 64 characters"},
        {"rejoin seat too high", MessageType::Hello, set("rejoin", 4), "rejoin: a whole number -1 .. 3"},
        {"gravity too strong", MessageType::Welcome, setIn("settings", "gravity", 201), "settings.gravity: a whole number 5 .. 200"},
        {"gravity too weak", MessageType::Welcome, setIn("settings", "gravity", 4), "settings.gravity: a whole number 5 .. 200"},
        {"gravity not in tenths", MessageType::Welcome, setIn("settings", "gravity", 9.8), "settings.gravity: a whole number"},
        {"three sides", MessageType::Welcome, setIn("settings", "gameType", 3), "settings.gameType: a whole number 1 .. 2"},
        {"a time of day that is none", MessageType::Welcome, setIn("settings", "timeOfDay", 4), "settings.timeOfDay: a whole number 1 .. 3"},
        {"frag limit too high", MessageType::Welcome, setIn("settings", "fragLimit", 51), "settings.fragLimit: a whole number 1 .. 50"},
        {"wind too wild", MessageType::Welcome, setIn("settings", "windExtremity", 36), "settings.windExtremity: a whole number 0 .. 35"},
        {"buildings too low", MessageType::Welcome, setIn("settings", "buildingHeight", 3), "settings.buildingHeight: a whole number 4 .. 12"},
        {"gusts as text", MessageType::Welcome, setIn("settings", "windGusts", QStringLiteral("yes")), "settings.windGusts: true or false expected"},
        {"an unknown setting", MessageType::Welcome, setIn("settings", "speed", 2), "speed: not a field"},
        {"a seed too short", MessageType::Welcome, set("seed", QStringLiteral("feedface")), "seed: 16 .. 16 characters"},
        {"a seed in capitals", MessageType::Welcome, set("seed", QStringLiteral("FEEDFACECAFEBEEF")), "seed: 16 lowercase hex digits"},
        {"the assigned seat unlisted", MessageType::Welcome, set("assigned", 3), "roster: the assigned seat is not in it"},
        {"a seat listed twice", MessageType::Welcome, rosterSeat(1, 0), "roster.seat: listed twice"},
        {"a seat the game type lacks", MessageType::Welcome,
         [&](QJsonObject& o) { setIn("settings", "gameType", 1)(o); rosterSeat(1, 2)(o); }, "roster.seat: a whole number 0 .. 1"},
        {"weapon out of range", MessageType::Throw, set("weapon", 4), "weapon: a whole number 0 .. 3"},
        {"player out of range", MessageType::Throw, set("player", 5), "player: a whole number 0 .. 3"},
        {"four digits", MessageType::Throw, set("angle", QStringLiteral("1234")), "angle: 1 .. 3 characters"},
        {"no digits", MessageType::Throw, set("velocity", QString()), "velocity: 1 .. 3 characters"},
        {"a sign", MessageType::Throw, set("velocity", QStringLiteral("-5")), "velocity: characters that are not allowed"},
        {"digits as a number", MessageType::Throw, set("angle", 45), "angle: a string expected"},
        {"a hash too short", MessageType::Throw, set("hash", QStringLiteral("0123456789abcde")), "hash: 16 .. 16 characters"},
        {"index negative", MessageType::Throw, set("index", -1), "index: a whole number 0 .."},
        {"steps outside the grammar", MessageType::Throw, set("steps", QStringLiteral("FQ")), "steps: no step is written 'Q'"},
        {"flight steps with no test between", MessageType::Throw, set("steps", QStringLiteral("CF*5C")),
         "steps: 5 flight steps without a collision test (at most 4)"},
        {"a flight before the throw", MessageType::Throw, set("before", QStringLiteral("W2F")),
         "before: a flight step or collision test before the throw"},
        {"a catch-up out of order", MessageType::CatchUp,
         [](QJsonObject& o) {
             // The sample needs at least two throws. An index of 7 is acceptable by itself; it is
             // refused because it does not follow on from the first throw's index.
             QJsonArray t = o[QLatin1String("throws")].toArray();
             QJsonObject second = t[1].toObject();
             second[QLatin1String("index")] = 7;
             t[1] = second;
             o[QLatin1String("throws")] = t;
         },
         "throws.index: out of order"},
        {"a will that names a seat", MessageType::Dropped, set("will", true), "lost: a last will names its own sender"},
        {"a will with a number", MessageType::Dropped,
         [&](QJsonObject& o) { set("will", true)(o); set("lost", -1)(o); }, "seq: a last will has number 0"},
        {"a reason too long", MessageType::End, set("reason", QString(201, QLatin1Char('x'))), "reason: 1 .. 200 characters"},
    };
    // The checks in the loop are EXPECTs, so one failing case does not hide the others; the trace
    // names the case that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so no edit carries over into the next.
        QJsonObject o = objectOf(sample(c.type));
        c.edit(o);
        const net::Decoded d = net::decodeMessage(bytesOf(o));
        EXPECT_FALSE(d.message);
        // The expected text may stand anywhere in the reason, so a case can leave out its
        // beginning or end.
        EXPECT_NE(d.error.indexOf(QLatin1String(c.why)), -1) << d.error.toStdString();
    }
}

// These inputs are given as raw bytes, since editing a message's object could never produce broken
// JSON, an array or an empty input.
TEST(NetMessages, RefusesWhatIsNoJsonObjectOrLargerThanTheBound)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* why;
    };
    // A well-formed heartbeat grown to one byte past the bound with blanks JSON allows.
    QByteArray big = net::encodeMessage(sample(MessageType::Heartbeat));
    // Position 1 is just after the opening brace, where JSON permits blanks. A heartbeat of 60
    // bytes would get 131073 - 60 = 131013 of them.
    big.insert(1, QByteArray(net::kMaxMessageBytes + 1 - big.size(), ' '));
    // The array is valid JSON and so gets a reason of its own. The padded heartbeat is valid too,
    // which leaves its size as the only ground for refusal.
    const Case cases[] = {
        {"cut short", QByteArrayLiteral(R"({"type":"heartbeat","ma)"), "not JSON: "},
        {"not JSON at all", QByteArrayLiteral("hello there"), "not JSON: "},
        {"an array", QByteArrayLiteral("[1,2,3]"), "not a JSON object"},
        {"empty", QByteArray(), "not JSON"},
        {"one byte too many", big, "oversized: 131073 bytes, at most 131072"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const net::Decoded d = net::decodeMessage(c.bytes);
        EXPECT_FALSE(d.message);
        // Stricter than the table of edited messages: here the reason must begin with the expected
        // text.
        EXPECT_TRUE(d.error.startsWith(QLatin1String(c.why))) << d.error.toStdString();
    }
    // Byte 1 is one of the blanks, so removing it leaves well-formed JSON of exactly 131072 bytes.
    // The table holds its own copy and is not affected.
    big.remove(1, 1);
    // Shows that the limit is inclusive, and that the padding was not what got the longer message
    // refused.
    EXPECT_TRUE(net::decodeMessage(big).message) << "the bound itself is allowed";
}
