// The gate: a message is taken only from its seat's own connection, in its seat's order, and the
// host's kinds of message only from the host.
#include "net_samples.h"

#include "net/gate.h"

#include <gtest/gtest.h>

using net::MessageType;
using nettest::sample;

// One gate serves the whole test, so its state carries from row to row and on to the checks after
// the loop: moving or dropping a row changes the number a seat is due next.
TEST(NetGate, TakesEachSeatsMessagesFromItsOwnConnectionInOrder)
{
    net::Gate gate(nettest::sampleCode().matchId());
    // The third argument is the number already counted as taken: seat 1 starts at 1, so 2 is next
    // in the first row.
    gate.seat(0, QStringLiteral("host"), 0);
    gate.seat(1, QStringLiteral("anna"), 1);
    gate.seat(2, QStringLiteral("cleo"), 1, true); // over the broker: its first message may skip ahead

    struct Case {
        const char* name;
        net::Message message;
        const char* origin;
        bool relayed;
        const char* why; // empty: taken
    };
    // Seat 1 is due number 5 when this row and the other match's run, so the number cannot be what
    // refuses them.
    net::Message guestStart = sample(MessageType::Start);
    guestStart.seat = 1;
    guestStart.seq = 5;
    net::Message otherMatch = sample(MessageType::Heartbeat, 1, 5);
    otherMatch.match = QStringLiteral("0123456789ab");
    // A refused message must leave the count alone: 4 after 2 is refused, yet 3 is still taken
    // next, and then 4. Seat 2 jumps from 1 to 9 by its one allowed skip.
    const Case cases[] = {
        {"the next one", sample(MessageType::Heartbeat, 1, 2), "anna", false, ""},
        {"the same again", sample(MessageType::Heartbeat, 1, 2), "anna", false, "a repeated or old message: number 2 after 2 from seat 1"},
        {"one skipped", sample(MessageType::Heartbeat, 1, 4), "anna", false, "out of order: number 4 after 2 from seat 1"},
        {"the one after", sample(MessageType::Throw, 1, 3), "anna", false, ""},
        {"another connection's", sample(MessageType::Heartbeat, 1, 4), "cleo", false, "a forged seat: seat 1 is not this connection's"},
        {"passed on by the host", sample(MessageType::Heartbeat, 1, 4), "host", true, ""},
        {"an empty seat", sample(MessageType::Heartbeat, 3, 1), "dan", false, "a message from seat 3, which nobody has"},
        {"a start from a guest", guestStart, "anna", false, "a start from seat 1, not the host"},
        {"another match", otherMatch, "anna", false, "a message of another match"},
        {"skipping ahead once", sample(MessageType::Heartbeat, 2, 9), "cleo", false, ""},
        {"but not twice", sample(MessageType::Heartbeat, 2, 11), "cleo", false, "out of order: number 11 after 9 from seat 2"},
        {"a seated hello", sample(MessageType::Hello, 0, 1), "anna", false, "a hello from a connection that has a seat"},
        {"a joiner's hello", sample(MessageType::Hello, 0, 1), "dan", false, ""},
        {"its hello again", sample(MessageType::Hello, 0, 1), "dan", false, "a repeated hello"},
        {"a hello through the host", sample(MessageType::Hello, 0, 2), "host", true, "a hello passed on by the host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gate.admit(c.message, QString::fromLatin1(c.origin), c.relayed).toStdString(), c.why);
    }

    // A will has no seat or number to go by, only its connection: anna holds seat 1, dan is known
    // from the hello taken above, and eve is neither.
    net::Message will = sample(MessageType::Dropped);
    will.seat = net::kNoSeat;
    will.seq = 0;
    will.will = true;
    will.lost = net::kNoSeat;
    EXPECT_EQ(gate.admit(will, QStringLiteral("anna"), false), QString()) << "a seat's will";
    EXPECT_EQ(gate.admit(will, QStringLiteral("dan"), false), QString()) << "a joiner's will";
    EXPECT_EQ(gate.admit(will, QStringLiteral("eve"), false).toStdString(), "a last will of a connection that has no seat");

    gate.unseat(1);
    // Number 5 would be next in order here, so the refusal comes from the emptied seat alone.
    EXPECT_EQ(gate.admit(sample(MessageType::Heartbeat, 1, 5), QStringLiteral("anna"), false).toStdString(),
              "a message from seat 1, which nobody has");
}

TEST(NetGate, KeepsTheHellosOfABoundedNumberOfPeers)
{
    net::Gate gate(nettest::sampleCode().matchId());
    // Each name is new, so each hello must be taken even when the limit is long passed.
    for (int i = 0; i < 4 * net::Gate::kMaxJoiners; ++i)
        ASSERT_EQ(gate.admit(sample(MessageType::Hello, net::kNoSeat, 1), QStringLiteral("knock-") + QString::number(i), false),
                  QString());
    EXPECT_LE(gate.joinersKept(), net::Gate::kMaxJoiners);
    // The name is written out for a limit of 256, where 4 * 256 hellos end at knock-1023; another
    // limit needs another name here.
    EXPECT_EQ(gate.admit(sample(MessageType::Hello, net::kNoSeat, 1), QStringLiteral("knock-1023"), false).toStdString(),
              "a repeated hello")
        << "the latest are kept";
}
