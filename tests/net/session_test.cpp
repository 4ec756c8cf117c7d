// The match session over an in-memory carrier, on a hand-set clock: seats, a scripted match in
// order, forged, out-of-turn and out-of-order messages refused, drops after three missed
// heartbeats, a rejoin with the throws so far, and every way a match ends.
#include "net_support.h"

#include <gtest/gtest.h>

using net::MatchSession;
using net::Message;
using net::MessageType;
using nettest::Heard;
using nettest::HubCarrier;
using nettest::waitFor;

namespace {

const MatchSession::Player kPlayers[] = {{QStringLiteral("Anna"), QStringLiteral("Classic Brontix")},
                                         {QStringLiteral("Ben"), QStringLiteral("Robo Brontix")},
                                         {QStringLiteral("Cleo"), QStringLiteral("Suit Brontix")},
                                         {QStringLiteral("Dan"), QStringLiteral("Space Brontix")}};

class SessionTest : public nettest::SessionsTest {
protected:
    MatchSession& add(const QString& id)
    {
        auto carrier = std::make_unique<HubCarrier>(m_hub, id);
        m_carriers.push_back(carrier.get());
        auto session = std::make_unique<MatchSession>(std::move(carrier));
        session->useClock(m_clock.clock());
        return keep(std::move(session));
    }

    // The host and three joiners, seated 1, 2, 3 in the order they asked, and the match started.
    void seatFour(bool start = true)
    {
        add(QStringLiteral("anna")).host(nettest::sampleCode(), kPlayers[0], nettest::twoVersusTwo(), 0xfeed);
        for (int i = 1; i < 4; ++i) {
            add(QStringLiteral("seat") + QString::number(i)).join(nettest::sampleCode(), kPlayers[i]);
            ASSERT_TRUE(waitFor([&] { return at(i).phase() == MatchSession::Phase::Lobby; }));
        }
        if (start) {
            ASSERT_TRUE(at(0).start());
            ASSERT_TRUE(waitFor([&] { return allStarted(); }));
        }
    }
    // Lets every message in flight arrive.
    static void settle()
    {
        for (int i = 0; i < 8; ++i) // a message, its answer, and what that sets off
            QCoreApplication::processEvents();
    }
    // Moves the clock in steps of the liveness check, every session polling at each.
    void advance(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += net::kLivenessCheckMs) {
            m_clock.now += net::kLivenessCheckMs;
            for (auto& s : m_sessions)
                if (s)
                    s->poll();
            settle();
        }
    }
    // A seat's machine vanishes without a word.
    void vanish(int i)
    {
        m_sessions[static_cast<std::size_t>(i)].reset();
        settle();
    }

    nettest::Hub m_hub;
    nettest::HandClock m_clock;
    std::vector<HubCarrier*> m_carriers;
};

// A carrier the test speaks through by hand, as a tampered client would.
struct Puppet {
    Puppet(nettest::Hub& hub, QString id) : carrier(hub, std::move(id)) { carrier.open(); }
    void say(Message m) { carrier.send(net::encodeMessage(m)); }
    Message hello(int protocol = net::kProtocolVersion)
    {
        Message m = nettest::sample(MessageType::Hello, net::kNoSeat, seq++);
        m.name = QStringLiteral("Dan");
        m.protocol = protocol;
        return m;
    }
    Message next(MessageType type, int seat) { return nettest::sample(type, seat, seq++); }
    HubCarrier carrier;
    qint64 seq = 1;
};

} // namespace

TEST_F(SessionTest, FourSeatsPlayAScriptedMatchAndEverySeatHasEveryThrowInOrder)
{
    seatFour();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(i).seat(), i);
        EXPECT_EQ(at(i).seed(), 0xfeedu);
        EXPECT_EQ(at(i).settings().intGameType, 2);
        ASSERT_EQ(at(i).roster().size(), 4u);
        EXPECT_EQ(at(i).roster()[3].name, QStringLiteral("Dan"));
    }
    nettest::playScript(sessions(), heards(), 12, nettest::kTwoVersusTwo);
}

TEST_F(SessionTest, RefusesForgedOutOfTurnAndOutOfOrderMessagesAndKeepsPlaying)
{
    add(QStringLiteral("anna")).host(nettest::sampleCode(), kPlayers[0], nettest::twoVersusTwo(), 1);
    for (int i = 1; i < 3; ++i)
        add(QStringLiteral("seat") + QString::number(i)).join(nettest::sampleCode(), kPlayers[i]);
    Puppet dan(m_hub, QStringLiteral("dan"));
    dan.say(dan.hello());
    ASSERT_TRUE(waitFor([&] { return at(0).roster().size() == 4; }));
    ASSERT_TRUE(at(0).start());
    settle();
    for (int i = 0; i < 3; ++i)
        at(i).expectThrow(0, 0);

    struct Case {
        const char* name;
        Message message;
        const char* why;
    };
    Message outOfTurn = dan.next(MessageType::Throw, 3);
    outOfTurn.index = 0;
    Message forged = dan.next(MessageType::Throw, 2); // seat 2 is Cleo's, not this connection's
    forged.index = 0;
    Message skipped = dan.next(MessageType::Heartbeat, 3);
    skipped.seq += 5;
    Message badSteps = nettest::sample(MessageType::Throw, 3, dan.seq++);
    badSteps.index = 1;
    badSteps.turn.record.steps.assign(6, {model::StepKind::Flight});
    const Case cases[] = {
        {"a throw when it is the host's turn", outOfTurn, "a throw by seat 3 when it is seat 0's turn"},
        {"a throw for another seat", forged, "a forged seat: seat 2 is"}, // "not this connection's", or "ours"
        {"a number skipped", skipped, "out of order: number 9 after 2 from seat 3"},
        {"a flight no machine could fly", badSteps, "steps: 5 flight steps without a collision test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i)
            heard(i).refused.clear();
        dan.say(c.message);
        settle();
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(heard(i).refused.size(), 1) << "seat " << i;
            EXPECT_NE(heard(i).refused[0].indexOf(QLatin1String(c.why)), -1) << heard(i).refused[0].toStdString();
            EXPECT_TRUE(heard(i).throws.empty());
        }
    }
    // The host's own throw still goes round.
    ASSERT_TRUE(at(0).sendThrow(nettest::sampleTurn(0)));
    EXPECT_TRUE(waitFor([&] { return heard(1).throws.size() == 1 && heard(2).throws.size() == 1; }));
    EXPECT_FALSE(at(1).sendThrow(nettest::sampleTurn(1))) << "not Ben's turn: nothing goes out";
}

TEST_F(SessionTest, ASeatSilentForThreeHeartbeatsIsDroppedAndComesBackWithTheThrowsSoFar)
{
    seatFour();
    const std::vector<net::Turn> first = nettest::playScript(sessions(), heards(), 5, nettest::kTwoVersusTwo);

    // Dan's last heartbeat goes out now; then his machine vanishes.
    advance(net::kHeartbeatMs);
    vanish(3);
    advance(net::kDropAfterMs);
    EXPECT_TRUE(heard(0).dropped.empty()) << "three seconds of silence are not yet more than three";
    advance(net::kLivenessCheckMs);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard(i).dropped, std::vector<int>{3});
        EXPECT_TRUE(heard(i).ended.isEmpty());
    }
    EXPECT_FALSE(at(0).roster()[3].connected);

    // Within the minute Dan is back, holding the first two throws: the host sends the other three.
    MatchSession& back = add(QStringLiteral("dan-again"));
    back.rejoin(nettest::sampleCode(), kPlayers[3], 3, {first[0], first[1]});
    ASSERT_TRUE(waitFor([&] { return heard(4).caughtUp >= 0; }));
    EXPECT_EQ(heard(4).caughtUp, 3);
    for (int k = 2; k < 5; ++k)
        back.expectThrow(k, nettest::kTwoVersusTwo[static_cast<std::size_t>(k) % 4]);
    EXPECT_EQ(back.turns(), at(0).turns());
    EXPECT_EQ(heard(4).throws.size(), 3u);
    EXPECT_TRUE(waitFor([&] { return heard(1).back == std::vector<int>{3}; }));
    EXPECT_EQ(heard(0).back, std::vector<int>{3});

    // And the match goes on with him.
    m_sessions[3] = std::move(m_sessions[4]);
    m_heard[3] = std::move(m_heard[4]);
    m_sessions.pop_back();
    m_heard.pop_back();
    nettest::playScript(sessions(), heards(), 4, nettest::kTwoVersusTwo, 5);
}

TEST_F(SessionTest, ASeatNotBackWithinTheMinuteEndsTheMatchForEveryone)
{
    seatFour();
    vanish(2);
    advance(net::kDropAfterMs + net::kLivenessCheckMs);
    EXPECT_EQ(heard(0).dropped, std::vector<int>{2});
    advance(net::kRejoinWindowMs);
    advance(net::kLivenessCheckMs);
    for (int i : {0, 1, 3})
        EXPECT_EQ(heard(i).ended.toStdString(), "Cleo did not come back within 60 s") << i;
    // A rejoin now finds nobody waiting.
    MatchSession& late = add(QStringLiteral("cleo-late"));
    late.rejoin(nettest::sampleCode(), kPlayers[2], 2, {});
    advance(net::kWelcomeWaitMs);
    EXPECT_EQ(heard(4).ended.toStdString(), "The host did not answer within 10 s");
}

TEST_F(SessionTest, AHostThatFallsSilentOrACarrierThatFailsEndsTheSessionWithItsReason)
{
    seatFour();
    m_carriers[2]->breakDown(QStringLiteral("Lost the connection to the broker: the connection was lost"));
    EXPECT_EQ(heard(2).ended.toStdString(), "Lost the connection to the broker: the connection was lost");
    EXPECT_EQ(at(2).phase(), MatchSession::Phase::Ended);

    vanish(0);
    advance(net::kDropAfterMs + net::kLivenessCheckMs);
    for (int i : {1, 3})
        EXPECT_EQ(heard(i).ended.toStdString(), "The host stopped answering") << i;
}

TEST_F(SessionTest, JoinersTheHostTurnsAwayHearWhy)
{
    seatFour(false);
    MatchSession& fifth = add(QStringLiteral("eve"));
    fifth.join(nettest::sampleCode(), {QStringLiteral("Eve"), QStringLiteral("Classic Brontix")});
    ASSERT_TRUE(waitFor([&] { return !heard(4).ended.isEmpty(); }));
    EXPECT_EQ(heard(4).ended.toStdString(), "The host turned us away: The match is full");

    MatchSession& impostor = add(QStringLiteral("mallory"));
    impostor.rejoin(nettest::sampleCode(), {QStringLiteral("Mallory"), QStringLiteral("Classic Brontix")}, 1, {});
    ASSERT_TRUE(waitFor([&] { return !heard(5).ended.isEmpty(); }));
    EXPECT_EQ(heard(5).ended.toStdString(), "The host turned us away: Seat 1 is not waiting for that player");

    Puppet older(m_hub, QStringLiteral("old"));
    QString refusal;
    QObject::connect(&older.carrier, &net::Carrier::received, &older.carrier, [&](const QByteArray& bytes, const QString&) {
        const net::Decoded d = net::decodeMessage(bytes);
        if (d.message && d.message->type == MessageType::Refuse && d.message->to == QLatin1String("old"))
            refusal = d.message->reason;
    });
    older.say(older.hello(2));
    ASSERT_TRUE(waitFor([&] { return !refusal.isEmpty(); }));
    EXPECT_EQ(refusal.toStdString(), "This match speaks network version 1 and the joiner version 2: both need the same Brontix 2");
    EXPECT_TRUE(heard(1).ended.isEmpty()) << "a refusal is for the joiner alone";

    ASSERT_TRUE(at(0).start());
    MatchSession& lateJoiner = add(QStringLiteral("late"));
    lateJoiner.join(nettest::sampleCode(), {QStringLiteral("Late"), QStringLiteral("Classic Brontix")});
    ASSERT_TRUE(waitFor([&] { return !heard(6).ended.isEmpty(); }));
    EXPECT_EQ(heard(6).ended.toStdString(), "The host turned us away: The match has started");
}

TEST_F(SessionTest, ADesyncOrALeaveDuringTheMatchEndsItForEverySeat)
{
    seatFour();
    nettest::playScript(sessions(), heards(), 2, nettest::kTwoVersusTwo);
    at(2).reportDesync(1, 0x99);
    ASSERT_TRUE(waitFor([&] { return !heard(3).ended.isEmpty(); }));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(heard(i).ended.toStdString(), "The game of seat 2 departed from the match at throw 2") << i;
}

TEST_F(SessionTest, ALeaveInTheLobbyFreesTheSeatAndDuringTheMatchEndsIt)
{
    seatFour(false);
    at(2).leave();
    EXPECT_EQ(heard(2).ended.toStdString(), "We left the match");
    ASSERT_TRUE(waitFor([&] { return heard(3).dropped == std::vector<int>{2}; }));
    EXPECT_EQ(at(0).roster().size(), 3u);
    EXPECT_FALSE(at(0).start()) << "a seat is empty";
    MatchSession& again = add(QStringLiteral("cleo2"));
    again.join(nettest::sampleCode(), kPlayers[2]);
    ASSERT_TRUE(waitFor([&] { return again.phase() == MatchSession::Phase::Lobby; }));
    EXPECT_EQ(again.seat(), 2) << "the freed seat";
    ASSERT_TRUE(at(0).start());
    settle();
    at(1).leave();
    ASSERT_TRUE(waitFor([&] { return !heard(3).ended.isEmpty(); }));
    EXPECT_EQ(heard(3).ended.toStdString(), "Ben left the match");
    EXPECT_EQ(heard(4).ended.toStdString(), "Ben left the match");
}
