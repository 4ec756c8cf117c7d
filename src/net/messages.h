// The messages of network play: one JSON object each, with its type, the match's id, the sender's
// seat and the sender's sequence number, and the fields of its type. Every message read from the
// network goes through decodeMessage first, which checks each field's type and range and the
// plausibility of a throw's steps, and says in one line why it refuses a message.
//
//   hello     a joiner's name, character and protocol version; a rejoiner's seat and throws held
//   welcome   the host gives a joiner (named by its peer id) a seat: the match seed, settings, roster
//   refuse    the host turns a joiner away, with the reason
//   start     the host starts the match: every seat builds the same rounds from the seed
//   throw     a throw: its number in the match, the steps its player made before it, player, type,
//             typed digits, the steps from the throw to the end of its flight, the hash after it
//   heartbeat every second from every seat
//   leave     a seat leaves for good
//   dropped   a seat was lost (announced by the host, or the broker's last will of the seat itself)
//   catchup   the throws so far, for a rejoiner, in pieces that each fit a message
//   desync    a seat's state after a throw differs from the thrower's: its own hash
//   end       the match is over for everyone, with the reason
//   watch     a spectator's name and protocol version: it asks to watch, and never gets a seat
//   chat      a seat's line of plain text for the others (the lobby's chat)
#pragma once

#include "battle/model/step_tape.h"
#include "net/protocol.h"
#include "shared/modMain.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace net {

enum class MessageType { Hello, Welcome, Refuse, Start, Throw, Heartbeat, Leave, Dropped, CatchUp, Desync, End, Watch, Chat };
// The type's name on the wire ("hello", "catchup", ...).
QString typeName(MessageType type);

// A seat of the match as the host lists it.
struct SeatEntry {
    int seat = 0;
    QString name;       // as the player typed it: show it as plain text
    QString character;  // a character's base name (no path, no dot)
    QString peer;       // the carrier's name for the seat's connection
    qint64 seq = 0;     // the seat's last sequence number that the host has
    bool connected = true;
    bool operator==(const SeatEntry&) const = default;
};

// A throw as it travels. The step tape files the keys and type buttons of a turn under the record of
// the throw before it (or the match's prelude); a remote machine needs them with the throw they
// lead to, so they travel apart: before holds the steps from the end of the previous throw's flight
// to this throw, record the steps from this throw to the end of its flight (what
// frmBrontix::Listeners::throwEnded hands over). joinTurns (net/turns.h) puts them back together.
struct Turn {
    std::vector<model::Step> before; // type buttons, arrows and codes only: no flight is running
    model::ThrowRecord record;       // ended, with the hash after it
    bool operator==(const Turn& other) const;
};

struct Message {
    MessageType type = MessageType::Heartbeat;
    QString match;        // the match id (12 hex digits)
    int seat = kNoSeat;   // the sender's seat; kNoSeat for a joiner before its welcome
    qint64 seq = 0;       // the sender's sequence number, from 1 up by one; 0 only in a last will

    // hello, watch
    QString name;
    QString character;
    int protocol = kProtocolVersion;
    int rejoinSeat = kNoSeat; // the seat a rejoiner had
    int throwsHeld = 0;       // the throws a rejoiner already has

    // welcome, refuse, catchup: the peer they answer
    QString to;
    // welcome: the seat given, kNoSeat to a spectator
    int assigned = kNoSeat;
    std::uint64_t seed = 0;
    modMain::MatchSettings settings;
    std::vector<SeatEntry> roster;
    bool started = false;

    // throw (index and turn), desync (index and hash)
    int index = 0;
    Turn turn;
    std::uint64_t hash = 0;

    // dropped
    int lost = kNoSeat; // the seat lost; kNoSeat in a last will: the sender itself
    bool will = false;

    // catchup
    int first = 0;
    std::vector<Turn> throws;
    bool last = true;

    // refuse, dropped, end: one line for the players
    QString reason;
    // chat: plain text, at most kMaxChatLength characters
    QString text;
};

// The message as compact JSON (no line break inside). Fields that the type does not carry are left
// out. Encoding a message that breaks the rules gives a message that decodeMessage refuses.
QByteArray encodeMessage(const Message& message);

struct Decoded {
    std::optional<Message> message;
    QString error; // why it was refused, one line; empty when message holds
};

// Reads one message from the network: at most kMaxMessageBytes, a JSON object with exactly the
// fields of its type, each of its type and in its range, text fields without control characters
// (names at most modMain::kMaxNameLength characters), typed digits of one to three characters,
// and a throw's steps a real machine could have made (plausibleSchedule; no flight step or collision
// test before the throw). A throw's player must be its sender's seat.
Decoded decodeMessage(const QByteArray& bytes);

// The 64-bit fingerprints and seeds as 16 lowercase hex digits, and back (false for anything else).
QString hex64(std::uint64_t value);
bool parseHex64(const QString& text, std::uint64_t& value);

} // namespace net
