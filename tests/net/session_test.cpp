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

using nettest::kPlayers;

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
        {"a throw when it is the host's turn", outOfTurn, "a throw by seat 3 for seat 3 when it is seat 0's turn"},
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

// A throw that comes before its turn from a connection whose turn it will not be waits unheeded:
// it neither marks the turn as another computer's nor keeps the genuine throw of its number out.
TEST_F(SessionTest, AnEarlyOrForgedThrowNeverHoldsATurnNorShutsOutTheGenuineOne)
{
    add(QStringLiteral("anna")).host(nettest::sampleCode(), kPlayers[0], nettest::twoVersusTwo(), 1);
    for (int i = 1; i < 3; ++i) {
        add(QStringLiteral("seat") + QString::number(i)).join(nettest::sampleCode(), kPlayers[i]);
        ASSERT_TRUE(waitFor([&] { return at(i).phase() == MatchSession::Phase::Lobby; }));
    }
    Puppet dan(m_hub, QStringLiteral("dan"));
    dan.say(dan.hello());
    ASSERT_TRUE(waitFor([&] { return at(0).roster().size() == 4 && at(2).roster().size() == 4; }));
    ASSERT_TRUE(at(0).start());
    settle();
    const auto early = [&](int index, int forSeat) {
        Message m = dan.next(MessageType::Throw, 3);
        m.index = index;
        m.turn = nettest::sampleTurn(forSeat, 0xbad0u + static_cast<std::uint64_t>(index));
        dan.say(m);
        settle();
    };

    // Throw 1 is the host's: Dan's, sent before the host's battle got there, waits but holds nothing.
    early(0, 3);
    EXPECT_FALSE(at(0).throwWaiting(0, 0)) << "the host's own turn stays the host's to play";
    for (int i = 0; i < 3; ++i)
        at(i).expectThrow(0, 0);
    EXPECT_NE(heard(0).refused.join(QLatin1Char(';')).indexOf(QLatin1String("a throw by seat 3 for seat 3 when it is seat 0's turn")), -1)
        << heard(0).refused.join(QLatin1Char(';')).toStdString();
    ASSERT_TRUE(at(0).sendThrow(nettest::sampleTurn(0, 0x100)));
    ASSERT_TRUE(waitFor([&] { return heard(1).throws.size() == 1 && heard(2).throws.size() == 1; }));

    // Throw 2 is Cleo's: Dan throws for her first, then Cleo's own comes; both wait, hers is taken.
    early(1, 2);
    at(2).expectThrow(1, 2);
    ASSERT_TRUE(at(2).sendThrow(nettest::sampleTurn(2, 0x200)));
    settle();
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(at(i).throwWaiting(1, 2));
        at(i).expectThrow(1, 2);
        ASSERT_EQ(heard(i).throws.size(), i == 0 ? 1u : 2u) << "the host's own throw 1 did not arrive, it went";
        EXPECT_EQ(heard(i).throws.back().first, 1);
        EXPECT_EQ(heard(i).throws.back().second.record.hash, 0x200u) << "Cleo's, not Dan's";
        EXPECT_EQ(at(i).turns(), at(2).turns());
    }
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

// Every computer stands still for four seconds (its battle loading on a busy machine): the
// heartbeats sent meanwhile wait unread, and nobody is dropped for a silence nobody could hear.
TEST_F(SessionTest, AComputerThatStoodStillJudgesNobodyBeforeItHasReadWhatWaited)
{
    seatFour();
    advance(net::kHeartbeatMs);
    m_clock.now += 4000; // no poll ran meanwhile
    for (auto& s : m_sessions)
        s->poll();
    settle();
    advance(net::kLivenessCheckMs);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(heard(i).dropped.empty());
        EXPECT_TRUE(heard(i).ended.isEmpty()) << heard(i).ended.toStdString();
    }

    // A seat that really went is still announced.
    vanish(3);
    advance(net::kDropAfterMs + net::kLivenessCheckMs);
    EXPECT_EQ(heard(0).dropped, std::vector<int>{3});
}

TEST_F(SessionTest, ASeatNotBackWithinTheMinuteIsTakenOverByTheHost)
{
    seatFour();
    std::vector<int> taken[4];
    for (int i = 0; i < 4; ++i)
        QObject::connect(&at(i), &MatchSession::takenOver, &at(i), [&taken, i](int seat) { taken[i].push_back(seat); });
    vanish(2);
    advance(net::kDropAfterMs + net::kLivenessCheckMs);
    EXPECT_EQ(heard(0).dropped, std::vector<int>{2});
    advance(net::kRejoinWindowMs);
    EXPECT_TRUE(taken[0].empty()) << "the minute is not over";
    advance(net::kLivenessCheckMs);
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(taken[i], std::vector<int>{2});
        EXPECT_TRUE(heard(i).ended.isEmpty());
        EXPECT_EQ(at(i).speakerOf(2), net::kHostSeat);
    }
    EXPECT_TRUE(at(0).owns(2));
    EXPECT_FALSE(at(0).takeOver(2)) << "taken once";

    // The host throws for Cleo's seat now, and the others take it.
    for (int i : {0, 1, 3})
        at(i).expectThrow(0, 2);
    ASSERT_TRUE(at(0).sendThrow(nettest::sampleTurn(2)));
    EXPECT_TRUE(waitFor([&] { return heard(1).throws.size() == 1 && heard(3).throws.size() == 1; }));
    EXPECT_TRUE(heard(1).refused.isEmpty()) << heard(1).refused.join(QLatin1Char(';')).toStdString();

    // A rejoin now finds nobody waiting.
    MatchSession& late = add(QStringLiteral("cleo-late"));
    late.rejoin(nettest::sampleCode(), kPlayers[2], 2, {});
    ASSERT_TRUE(waitFor([&] { return !heard(4).ended.isEmpty(); }));
    EXPECT_EQ(heard(4).ended.toStdString(), "The host turned us away: Seat 2 is not waiting for that player. Rejoin under the name you played with");
}

TEST_F(SessionTest, TheHostsConnectionThrowsForEverySeatPlayedAtItsComputerAndNoOtherDoes)
{
    // Anna and Cleo play at the host's computer; Ben and Dan join and take seats 1 and 3.
    add(QStringLiteral("anna")).host(nettest::sampleCode(), {{0, kPlayers[0]}, {2, kPlayers[2]}}, nettest::twoVersusTwo(), 7);
    add(QStringLiteral("ben")).join(nettest::sampleCode(), kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return at(1).phase() == MatchSession::Phase::Lobby; }));
    Puppet dan(m_hub, QStringLiteral("dan"));
    dan.say(dan.hello());
    ASSERT_TRUE(waitFor([&] { return at(0).roster().size() == 4 && at(1).roster().size() == 4; }));
    EXPECT_EQ(at(1).seat(), 1);
    EXPECT_EQ(at(0).roster()[3].peer, QStringLiteral("dan"));
    EXPECT_EQ(at(1).speakerOf(2), net::kHostSeat);
    EXPECT_EQ(at(1).speakerOf(3), 3);
    ASSERT_TRUE(at(0).start());
    settle();

    // Throws 1 and 2 are Anna's and Cleo's; both go out from the host.
    for (int k = 0; k < 2; ++k) {
        const int seat = nettest::kTwoVersusTwo[static_cast<std::size_t>(k)];
        at(0).expectThrow(k, seat);
        at(1).expectThrow(k, seat);
        ASSERT_TRUE(at(0).sendThrow(nettest::sampleTurn(seat, 0x100u + static_cast<std::uint64_t>(k)))) << k;
        ASSERT_TRUE(waitFor([&] { return heard(1).throws.size() == static_cast<std::size_t>(k) + 1; }));
        EXPECT_EQ(heard(1).throws.back().second.record.player, seat);
    }
    EXPECT_FALSE(at(1).sendThrow(nettest::sampleTurn(2))) << "Ben's connection has no seat 2";

    // Throw 3 is Ben's: Dan's connection throwing for him is refused by everyone; Ben's own goes.
    at(0).expectThrow(2, 1);
    at(1).expectThrow(2, 1);
    Message forged = dan.next(MessageType::Throw, 3);
    forged.index = 2;
    forged.turn = nettest::sampleTurn(1);
    dan.say(forged);
    settle();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(heard(i).refused.size(), 1);
        EXPECT_NE(heard(i).refused[0].indexOf(QLatin1String("a throw by seat 3 for seat 1 when it is seat 1's turn")), -1)
            << heard(i).refused[0].toStdString();
    }
    ASSERT_TRUE(at(1).sendThrow(nettest::sampleTurn(1, 0x555)));
    ASSERT_TRUE(waitFor([&] { return heard(0).throws.size() == 1; }));
    EXPECT_EQ(heard(0).throws[0].first, 2);
    EXPECT_EQ(at(0).turns(), at(1).turns());
}

TEST_F(SessionTest, APlayerWhoseProgramRestartedGetsItsSeatBackByNameWithEveryThrow)
{
    seatFour();
    const std::vector<net::Turn> first = nettest::playScript(sessions(), heards(), 3, nettest::kTwoVersusTwo);
    vanish(1);
    advance(net::kDropAfterMs + net::kLivenessCheckMs);
    ASSERT_EQ(heard(0).dropped, std::vector<int>{1});
    MatchSession& again = add(QStringLiteral("ben-again"));
    again.join(nettest::sampleCode(), kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return heard(4).caughtUp >= 0; }));
    EXPECT_EQ(again.seat(), 1);
    EXPECT_TRUE(heard(4).started);
    EXPECT_EQ(heard(4).caughtUp, 3);
    for (int k = 0; k < 3; ++k) {
        again.expectThrow(k, nettest::kTwoVersusTwo[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(k == 2 || again.throwWaiting(k + 1, nettest::kTwoVersusTwo[static_cast<std::size_t>(k) + 1])) << k;
    }
    EXPECT_EQ(again.turns(), first) << "Ben's own throw 3 comes back too";
    EXPECT_TRUE(heard(4).refused.isEmpty()) << heard(4).refused.join(QLatin1Char(';')).toStdString();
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
    EXPECT_EQ(heard(4).ended.toStdString(), "The host turned us away: The match is full. Join the host's next match");

    MatchSession& impostor = add(QStringLiteral("mallory"));
    impostor.rejoin(nettest::sampleCode(), {QStringLiteral("Mallory"), QStringLiteral("Classic Brontix")}, 1, {});
    ASSERT_TRUE(waitFor([&] { return !heard(5).ended.isEmpty(); }));
    EXPECT_EQ(heard(5).ended.toStdString(), "The host turned us away: Seat 1 is not waiting for that player. Rejoin under the name you played with");

    Puppet older(m_hub, QStringLiteral("old"));
    QString refusal;
    QObject::connect(&older.carrier, &net::Carrier::received, &older.carrier, [&](const QByteArray& bytes, const QString&) {
        const net::Decoded d = net::decodeMessage(bytes);
        if (d.message && d.message->type == MessageType::Refuse && d.message->to == QLatin1String("old"))
            refusal = d.message->reason;
    });
    older.say(older.hello(1)); // a release 2.1 joiner
    ASSERT_TRUE(waitFor([&] { return !refusal.isEmpty(); }));
    EXPECT_EQ(refusal.toStdString(), "This match speaks network version 3 and the joiner version 1. Both computers need the same release of Brontix 2");
    EXPECT_TRUE(heard(1).ended.isEmpty()) << "a refusal is for the joiner alone";

    ASSERT_TRUE(at(0).start());
    MatchSession& lateJoiner = add(QStringLiteral("late"));
    lateJoiner.join(nettest::sampleCode(), {QStringLiteral("Late"), QStringLiteral("Classic Brontix")});
    ASSERT_TRUE(waitFor([&] { return !heard(6).ended.isEmpty(); }));
    EXPECT_EQ(heard(6).ended.toStdString(), "The host turned us away: The match has started. Join the host's next match");
}

// A flood of hellos into a full match: the host answers a few a second and logs a few lines,
// not one refusal to every seat and one line per hello.
TEST_F(SessionTest, AFloodOfHellosCostsAFewRefusalsAndLogLinesASecond)
{
    seatFour(false);
    int refusals = 0;
    Puppet watcher(m_hub, QStringLiteral("watcher"));
    QObject::connect(&watcher.carrier, &net::Carrier::received, &watcher.carrier, [&](const QByteArray& bytes, const QString&) {
        const net::Decoded d = net::decodeMessage(bytes);
        refusals += d.message && d.message->type == MessageType::Refuse;
    });
    static int logged = 0;
    logged = 0;
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString&) {
        logged += c.category && QByteArray(c.category) == "brontix2.net";
    });
    constexpr int kHellos = 500;
    for (int i = 0; i < kHellos; ++i) {
        Message h = watcher.hello();
        h.name = QStringLiteral("Flood");
        watcher.say(h);
    }
    settle();
    qInstallMessageHandler(before);
    EXPECT_EQ(heard(0).refused.size(), kHellos) << "each is still turned away";
    EXPECT_EQ(refusals, 2 * net::kRefusalsPerSecond) << "the clock stood still: the burst, and no more";
    EXPECT_EQ(logged, 2 * net::kLogLinesPerSecond);

    // A second later the bound lets a few more through, and the next line counts those not logged.
    m_clock.now += 1000;
    logged = 0;
    QString line;
    static QString* lastLine = nullptr;
    lastLine = &line;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { *lastLine = text; });
    watcher.say(watcher.hello());
    settle();
    qInstallMessageHandler(before);
    EXPECT_EQ(refusals, 2 * net::kRefusalsPerSecond + 1);
    EXPECT_NE(line.indexOf(QStringLiteral("(and ") + QString::number(kHellos - 2 * net::kLogLinesPerSecond)
                           + QStringLiteral(" more not logged)")),
              -1)
        << line.toStdString();
}

// A restarted Join window starts at the first character: the seat waiting for its player keeps
// the character its battle has, on the host and on the rejoiner, so both stay in step.
TEST_F(SessionTest, ARejoinKeepsTheSeatsCharacterWhateverTheJoinerChose)
{
    seatFour();
    nettest::playScript(sessions(), heards(), 2, nettest::kTwoVersusTwo);
    vanish(1);
    advance(net::kDropAfterMs + net::kLivenessCheckMs);
    ASSERT_EQ(heard(0).dropped, std::vector<int>{1});
    MatchSession& again = add(QStringLiteral("ben-again"));
    again.join(nettest::sampleCode(), {kPlayers[1].name, QStringLiteral("Classic Brontix")});
    ASSERT_TRUE(waitFor([&] { return heard(4).caughtUp >= 0; }));
    EXPECT_EQ(again.seat(), 1);
    for (MatchSession* s : {&at(0), &again, &at(2)}) {
        ASSERT_EQ(s->roster().size(), 4u);
        EXPECT_EQ(s->roster()[1].character, kPlayers[1].character);
    }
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

// Spectators: one asks before the start, one after five throws. Both are welcomed without a seat,
// the late one with the five throws at once; every throw reaches both, nobody waits for them, and
// nothing they send counts: a forged throw, a heartbeat, a goodbye.
TEST_F(SessionTest, SpectatorsBeforeAndMidwayHaveEveryThrowAndCannotTouchTheMatch)
{
    add(QStringLiteral("anna")).host(nettest::sampleCode(), kPlayers[0], nettest::twoVersusTwo(), 0xfeed);
    MatchSession& early = add(QStringLiteral("early"));
    early.watch(nettest::sampleCode(), {QStringLiteral("Eve"), QString()});
    ASSERT_TRUE(waitFor([&] { return early.phase() == MatchSession::Phase::Lobby; }));
    EXPECT_EQ(early.seat(), net::kNoSeat);
    EXPECT_TRUE(early.watching());
    EXPECT_EQ(at(0).watchers(), 1);
    for (int i = 1; i < 4; ++i) {
        add(QStringLiteral("seat") + QString::number(i)).join(nettest::sampleCode(), kPlayers[i]);
        ASSERT_TRUE(waitFor([&] { return at(i + 1).phase() == MatchSession::Phase::Lobby; }));
        EXPECT_EQ(at(i + 1).seat(), i) << "the spectator took no seat";
    }
    EXPECT_EQ(at(0).roster().size(), 4u);
    ASSERT_TRUE(at(0).start());
    ASSERT_TRUE(waitFor([&] { return allStarted(); }));
    const std::vector<MatchSession*> players{&at(0), &at(2), &at(3), &at(4)};
    const std::vector<Heard*> playersHeard{&heard(0), &heard(2), &heard(3), &heard(4)};
    const auto watchAll = [](MatchSession& s, int from, int to) {
        for (int k = from; k < to; ++k)
            s.expectThrow(k, nettest::kTwoVersusTwo[static_cast<std::size_t>(k) % 4]);
    };
    nettest::playScript(players, playersHeard, 5, nettest::kTwoVersusTwo);
    watchAll(early, 0, 5);
    EXPECT_EQ(early.turns(), at(0).turns());

    MatchSession& late = add(QStringLiteral("late"));
    late.watch(nettest::sampleCode(), {QStringLiteral("Fay"), QString()});
    ASSERT_TRUE(waitFor([&] { return heard(5).caughtUp >= 0; }));
    EXPECT_EQ(heard(5).caughtUp, 5);
    EXPECT_EQ(late.turns(), at(0).turns()) << "the throws so far, taken at once";
    EXPECT_TRUE(heard(5).throws.empty()) << "none of them comes through throwArrived";
    EXPECT_EQ(at(0).watchers(), 2);

    // What a spectator says is refused everywhere and passed on by nobody.
    Message forged = nettest::sample(MessageType::Throw, net::kNoSeat, 2);
    forged.index = 5;
    forged.turn = nettest::sampleTurn(0, 0x5);
    late.carrier().send(net::encodeMessage(forged));
    Message asSeat = nettest::sample(MessageType::Throw, 0, 2);
    asSeat.index = 5;
    asSeat.turn = nettest::sampleTurn(0, 0x6);
    late.carrier().send(net::encodeMessage(asSeat));
    settle();
    for (MatchSession* s : players)
        EXPECT_EQ(s->turns().size(), 5u);
    EXPECT_FALSE(heard(0).refused.isEmpty());
    for (Heard* h : playersHeard)
        h->refused.clear();

    // Nobody waits for them: silent for ten seconds, they are never dropped, and they send nothing.
    const qsizetype refusedBefore = heard(2).refused.size();
    watchAll(early, 5, 5);
    advance(10'000);
    for (Heard* h : playersHeard) {
        EXPECT_TRUE(h->dropped.empty());
        EXPECT_TRUE(h->ended.isEmpty());
    }
    EXPECT_EQ(heard(2).refused.size(), refusedBefore) << "a spectator's heartbeat would be refused";
    nettest::playScript(players, playersHeard, 4, nettest::kTwoVersusTwo, 5);
    watchAll(early, 5, 9);
    watchAll(late, 5, 9);
    EXPECT_EQ(early.turns(), at(0).turns());
    EXPECT_EQ(late.turns(), at(0).turns());
    EXPECT_EQ(heard(1).throws.size(), 9u);
    EXPECT_EQ(heard(5).throws.size(), 4u);

    // A spectator's goodbye and its game out of step end only its own session.
    late.reportDesync(6, 0xbad);
    early.leave();
    settle();
    EXPECT_EQ(early.phase(), MatchSession::Phase::Ended);
    for (Heard* h : playersHeard)
        EXPECT_TRUE(h->ended.isEmpty());
    nettest::playScript(players, playersHeard, 1, nettest::kTwoVersusTwo, 9);
}

// Spectators are bounded: the host welcomes twice kWatchersPerSecond at one instant and at most
// kMaxWatchers at once; the others are told why, and a repeated watch is refused by its number.
TEST_F(SessionTest, SpectatorsAreBoundedInNumberAndPaceAndToldWhyWhenTurnedAway)
{
    seatFour(false);
    std::vector<std::unique_ptr<Puppet>> crowd;
    int welcomed = 0;
    QStringList reasons;
    const auto wave = [&](int count) {
        for (int i = 0; i < count; ++i) {
            crowd.push_back(std::make_unique<Puppet>(m_hub, QStringLiteral("eye") + QString::number(crowd.size())));
            Puppet& p = *crowd.back();
            QObject::connect(&p.carrier, &net::Carrier::received, &p.carrier,
                             [&, id = p.carrier.selfPeer()](const QByteArray& bytes, const QString&) {
                                 const net::Decoded d = net::decodeMessage(bytes);
                                 if (!d.message || d.message->to != id)
                                     return;
                                 welcomed += d.message->type == MessageType::Welcome && d.message->assigned == net::kNoSeat;
                                 if (d.message->type == MessageType::Refuse)
                                     reasons << d.message->reason;
                             });
            Message w = p.next(MessageType::Watch, net::kNoSeat);
            w.name = QStringLiteral("Eye");
            p.say(w);
            p.say(w); // a repeat
        }
        settle();
    };
    wave(12);
    EXPECT_EQ(welcomed, 2 * net::kWatchersPerSecond);
    EXPECT_EQ(reasons, QStringList(4, QStringLiteral("Too many spectators are arriving at once. Try again in a moment")));
    m_clock.now += 3000;
    reasons.clear();
    wave(12);
    EXPECT_EQ(welcomed, net::kMaxWatchers);
    EXPECT_EQ(at(0).watchers(), net::kMaxWatchers);
    EXPECT_EQ(reasons, QStringList(4, QStringLiteral("The match has as many spectators as it takes (16)")));
    EXPECT_EQ(at(0).roster().size(), 4u) << "no spectator is a seat";
    EXPECT_TRUE(at(0).start()) << "nor keeps the match from starting";
}

// The lobby's chat: a seat's line reaches every other seat and spectator as the plain text it is,
// trimmed and at most kMaxChatLength characters; a spectator cannot speak, nor can a line of
// control characters go; a seat that floods is heard kChatBurst times at once and then once a
// second, by everyone, whatever it sends.
TEST_F(SessionTest, TheChatCarriesBoundedPlainLinesAtAPaceEachReaderKeeps)
{
    add(QStringLiteral("anna")).host(nettest::sampleCode(), kPlayers[0], nettest::twoVersusTwo(), 0xfeed);
    MatchSession& ben = add(QStringLiteral("ben"));
    ben.join(nettest::sampleCode(), kPlayers[1]);
    ASSERT_TRUE(waitFor([&] { return ben.phase() == MatchSession::Phase::Lobby; }));
    MatchSession& eve = add(QStringLiteral("eve"));
    eve.watch(nettest::sampleCode(), {QStringLiteral("Eve"), QString()});
    ASSERT_TRUE(waitFor([&] { return eve.phase() == MatchSession::Phase::Lobby; }));
    std::vector<std::vector<std::pair<int, QString>>> lines(3);
    for (int i = 0; i < 3; ++i)
        QObject::connect(&at(i), &MatchSession::chatted, &at(i), [&lines, i](int seat, const QString& text) {
            lines[static_cast<std::size_t>(i)].push_back({seat, text});
        });

    EXPECT_TRUE(ben.sendChat(QStringLiteral("  hello <b>all</b>  ")));
    settle();
    for (const auto& heardHere : lines)
        EXPECT_EQ(heardHere, (std::vector<std::pair<int, QString>>{{1, QStringLiteral("hello <b>all</b>")}}));
    EXPECT_TRUE(ben.sendChat(QString(250, QLatin1Char('x'))));
    settle();
    ASSERT_EQ(lines[2].size(), 2u);
    EXPECT_EQ(lines[2][1].second, QString(200, QLatin1Char('x')));
    struct Refused {
        const char* why;
        MatchSession* from;
        QString text;
    };
    for (const Refused& c : {Refused{"empty", &ben, QStringLiteral("   ")}, Refused{"a control character", &ben, QStringLiteral("ring\u0007")},
                             Refused{"a spectator", &eve, QStringLiteral("let me play")}}) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(c.from->sendChat(c.text));
    }

    // A seat of its own that floods (a tampered client): its hello seats it at seat 2.
    Puppet dan(m_hub, QStringLiteral("dan"));
    dan.say(dan.hello());
    settle();
    ASSERT_EQ(at(0).roster().size(), 3u);
    for (int i = 0; i < 20; ++i) {
        Message m = dan.next(MessageType::Chat, 2);
        m.text = QStringLiteral("spam ") + QString::number(i);
        dan.say(m);
    }
    Message tooLong = nettest::sample(MessageType::Chat, 2, dan.seq); // refused unread: its number stays free
    tooLong.text = QString(net::kMaxChatLength + 1, QLatin1Char('y'));
    dan.say(tooLong);
    settle();
    const auto fromDan = [&](int i) {
        return std::count_if(lines[static_cast<std::size_t>(i)].begin(), lines[static_cast<std::size_t>(i)].end(),
                             [](const auto& l) { return l.first == 2; });
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fromDan(i), net::kChatBurst) << "reader " << i;
    EXPECT_TRUE(std::any_of(heard(0).refused.begin(), heard(0).refused.end(), [](const QString& w) { return w.contains(QLatin1String("text")); }))
        << "the line over 200 characters is refused as it is read";
    m_clock.now += 1000;
    Message later = dan.next(MessageType::Chat, 2);
    later.text = QStringLiteral("sorry");
    dan.say(later);
    settle();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fromDan(i), net::kChatBurst + 1) << "reader " << i;
}
