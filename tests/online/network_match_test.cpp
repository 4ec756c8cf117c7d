// Whole network matches, every computer a program of its own running the real battle with computer
// players at its seats: over the LAN and through the broker they end in the same state everywhere;
// a killed computer is announced, then rejoins or is played on by the host's computer; a game made
// to differ stops the match on both sides with both records saved; a lost host ends the joiner's.
#include "net/lan_carrier.h"
#include "net/messages.h"
#include "net/protocol.h"
#include "net_samples.h"
#include "net_support.h"
#include "replay/replay_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>
#include <list>
#include <variant>

namespace {

constexpr int kMatchLimitMs = 240'000; // a whole match of computer players; they need far less
constexpr int kStepLimitMs = 30'000;   // a start, a seat, a drop

const QStringList kCodes = QStringLiteral(BRONTIX_MATCH_CODES).split(QLatin1Char(','));

// Runs the event loop until done() holds or limitMs of wall time have passed. Returns done().
bool waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

struct Peer {
    QProcess process;
    QStringList lines;
    QStringList errors; // its standard error, where it was kept (else it goes to ours)
    QString name;
    // The first line that starts with prefix, or empty.
    QString line(const QString& prefix) const
    {
        for (const QString& l : lines)
            if (l.startsWith(prefix))
                return l;
        return {};
    }
    bool has(const QString& prefix) const { return !line(prefix).isEmpty(); }
};

class NetworkMatchTest : public ::testing::Test {
protected:
    void TearDown() override { stopAll(); }
    void stopAll()
    {
        for (Peer& p : m_peers) {
            p.process.kill();
            p.process.waitForFinished(5000);
        }
        m_peers.clear();
    }
    Peer& run(const QString& name, const QStringList& args)
    {
        Peer& p = m_peers.emplace_back();
        p.name = name;
        QObject::connect(&p.process, &QProcess::readyReadStandardOutput, [&p] {
            while (p.process.canReadLine())
                p.lines.append(QString::fromUtf8(p.process.readLine()).trimmed());
        });
        if (m_keepErrors)
            QObject::connect(&p.process, &QProcess::readyReadStandardError, [&p] {
                p.errors += QString::fromUtf8(p.process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            });
        else
            p.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRONTIX2_BROKER_CA"), QStringLiteral(BRONTIX_BROKER_DIR "/ca.crt"));
        env.insert(QStringLiteral("BRONTIX2_BROKER_KEY"), nettest::brokerGroupKey(QStringLiteral(BRONTIX_BROKER_DIR)));
        p.process.setProcessEnvironment(env);
        p.process.start(QStringLiteral(BRONTIX_ONLINE_PEER), args);
        EXPECT_TRUE(p.process.waitForStarted(10000)) << name.toStdString();
        return p;
    }
    // A host or a joiner of the match on route at port, with its replays in a folder of its own. A
    // LAN host is given port 0 and listens where the system lets it (lanPort says where), so that
    // runs side by side never meet.
    Peer& host(const QString& route, quint16 port, const QString& code, QStringList more = {},
               const QString& character = QStringLiteral("Classic Brontix"))
    {
        more << QStringLiteral("--replays") << replays(QStringLiteral("host"));
        return run(QStringLiteral("host"),
                   QStringList{QStringLiteral("host"), route, QString::number(port), code, QStringLiteral("Host"), character}
                       + more);
    }
    // The port a LAN host said it listens on, once it has said it; 0 if it never does.
    quint16 lanPort(const Peer& h)
    {
        if (!waitFor([&] { return h.has(QStringLiteral("port ")); }, kStepLimitMs))
            return 0;
        return static_cast<quint16>(h.line(QStringLiteral("port ")).mid(5).toUInt());
    }
    Peer& join(const QString& name, const QString& route, quint16 port, const QString& code, QStringList more = {})
    {
        more << QStringLiteral("--replays") << replays(name);
        return run(name, QStringList{QStringLiteral("join"), route, QString::number(port), code, name,
                                     QStringLiteral("Robo Brontix")}
                             + more);
    }
    // A spectator of the match, with its replays in a folder of its own.
    Peer& watch(const QString& name, const QString& route, quint16 port, const QString& code)
    {
        return run(name, QStringList{QStringLiteral("watch"), route, QString::number(port), code, name, QStringLiteral("-"),
                                     QStringLiteral("--replays"), replays(name)});
    }
    // The one replay a peer saved.
    replay::Replay savedReplay(const QString& who)
    {
        const QDir folder(replays(who));
        const QStringList files = folder.entryList({QStringLiteral("*.brontix2-replay")}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << who.toStdString();
        if (files.isEmpty())
            return {};
        auto read = replay::readReplay(folder.filePath(files[0]));
        EXPECT_TRUE(std::holds_alternative<replay::Replay>(read)) << who.toStdString();
        return std::holds_alternative<replay::Replay>(read) ? std::get<replay::Replay>(std::move(read)) : replay::Replay{};
    }
    // A match of a host and a joiner, one spectator there before the start and one coming in
    // midway: both see it to the same end, the late one caught up at once, and every computer
    // saves the same replay.
    void watchAMatch(const QString& route, quint16 port, const QString& code)
    {
        Peer& h = host(route, port, code, {QStringLiteral("--frags"), QStringLiteral("5")});
        if (route == QLatin1String("lan"))
            port = lanPort(h);
        ASSERT_NE(port, 0) << dump();
        ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
        Peer& early = watch(QStringLiteral("Eve"), route, port, code);
        ASSERT_TRUE(waitFor([&] { return early.has(QStringLiteral("watching")); }, kStepLimitMs)) << dump();
        Peer& j = join(QStringLiteral("Ben"), route, port, code);
        ASSERT_TRUE(waitFor([&] { return h.has(QStringLiteral("throw 3")); }, kMatchLimitMs)) << dump();
        Peer& late = watch(QStringLiteral("Fay"), route, port, code);
        expectSameEnd({&h, &j, &early, &late});
        EXPECT_FALSE(early.has(QStringLiteral("seated"))) << dump();
        EXPECT_EQ(early.line(QStringLiteral("caught")), QString()) << "there from the start: nothing to catch up";
        // The throws so far end (the replay's recorder hears each) before the battle shows the field.
        const QString caught = late.line(QStringLiteral("caught "));
        const int so = caught.mid(7).toInt();
        EXPECT_GE(so, 3) << dump();
        const qsizetype at = late.lines.indexOf(caught);
        EXPECT_EQ(late.lines.indexOf(QStringLiteral("throw ") + QString::number(so)), at - 1) << dump();
        ASSERT_TRUE(waitFor([&] {
            return std::all_of(m_peers.begin(), m_peers.end(), [](const Peer& p) { return p.process.state() == QProcess::NotRunning; });
        }, kStepLimitMs));
        const replay::Replay ours = savedReplay(QStringLiteral("host"));
        for (const QString& who : {QStringLiteral("Ben"), QStringLiteral("Eve"), QStringLiteral("Fay")}) {
            SCOPED_TRACE(who.toStdString());
            const replay::Replay theirs = savedReplay(who);
            EXPECT_EQ(theirs.header.players, ours.header.players);
            EXPECT_EQ(theirs.header.seed, ours.header.seed);
            ASSERT_EQ(theirs.record.throws.size(), ours.record.throws.size());
            for (std::size_t k = 0; k < ours.record.throws.size(); ++k) {
                EXPECT_EQ(theirs.record.throws[k].hash, ours.record.throws[k].hash) << "throw " << k;
                EXPECT_EQ(theirs.record.throws[k].steps.size(), ours.record.throws[k].steps.size()) << "throw " << k;
            }
        }
    }
    QString replays(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    static quint16 brokerPort()
    {
        QFile f(QStringLiteral(BRONTIX_BROKER_DIR "/port"));
        return f.open(QIODevice::ReadOnly) ? static_cast<quint16>(f.readAll().trimmed().toUInt()) : 0;
    }
    static bool seated(const Peer& p) { return p.has(QStringLiteral("seated")); }
    // Every peer reports the end of the match; their final states are the same.
    void expectSameEnd(const std::vector<Peer*>& peers)
    {
        const auto over = [&] { return std::all_of(peers.begin(), peers.end(), [](Peer* p) { return p->has(QStringLiteral("over")); }); };
        const auto stopped = [&] { return std::any_of(peers.begin(), peers.end(), [](Peer* p) { return p->has(QStringLiteral("stopped")); }); };
        ASSERT_TRUE(waitFor([&] { return over() || stopped(); }, kMatchLimitMs) && over()) << dump();
        for (Peer* p : peers) {
            SCOPED_TRACE(p->name.toStdString());
            EXPECT_EQ(p->line(QStringLiteral("over")), peers[0]->line(QStringLiteral("over")));
            EXPECT_FALSE(p->has(QStringLiteral("stopped"))) << dump();
        }
    }
    std::string dump() const
    {
        QString out;
        for (const Peer& p : m_peers)
            out += p.name + QStringLiteral(": ") + p.lines.join(QStringLiteral(" | ")) + QLatin1Char('\n');
        return out.toStdString();
    }

    QTemporaryDir m_dir;
    std::list<Peer> m_peers;
    bool m_keepErrors = false; // the next peers' standard error is kept in Peer::errors
};

TEST_F(NetworkMatchTest, TwoComputersPlayAWholeMatchOverTheLanToTheSameEnd)
{
    Peer& h = host(QStringLiteral("lan"), 0, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3")});
    const quint16 port = lanPort(h);
    ASSERT_NE(port, 0) << dump();
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& j = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0]);
    expectSameEnd({&h, &j});
    EXPECT_TRUE(j.has(QStringLiteral("throw 3"))) << "three rounds take three throws at the least";
    EXPECT_EQ(j.line(QStringLiteral("seated")), QStringLiteral("seated 1"));

    // Both computers saved the match, the header alike (each seat is played by the computer at one
    // of them), the throws the same.
    ASSERT_TRUE(waitFor([&] { return h.process.state() == QProcess::NotRunning && j.process.state() == QProcess::NotRunning; },
                        kStepLimitMs));
    std::vector<replay::Replay> saved;
    for (const QString& who : {QStringLiteral("host"), QStringLiteral("Ben")}) {
        const QDir folder(replays(who));
        const QStringList files = folder.entryList({QStringLiteral("*.brontix2-replay")}, QDir::Files);
        ASSERT_EQ(files.size(), 1) << who.toStdString();
        auto read = replay::readReplay(folder.filePath(files[0]));
        ASSERT_TRUE(std::holds_alternative<replay::Replay>(read)) << std::get<QString>(read).toStdString();
        saved.push_back(std::get<replay::Replay>(std::move(read)));
    }
    EXPECT_EQ(saved[0].header.players, saved[1].header.players);
    EXPECT_EQ(saved[0].header.seed, saved[1].header.seed);
    EXPECT_EQ(saved[0].record.throws.size(), saved[1].record.throws.size());
}

// A hostile client at a LAN game: twelve connections that never say hello, and knocks that flood
// the host with hellos under another game's code. The joiner still gets in and the match ends the
// same on both computers; the silent connections hear nothing of it and are closed; the floods get
// a few refusals a second and the host logs a few lines a second, not one for each hello.
TEST_F(NetworkMatchTest, AHostileClientShutsNobodyOutOfALanGameAndHearsNothingOfIt)
{
    m_keepErrors = true;
    Peer& h = host(QStringLiteral("lan"), 0, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3")});
    const quint16 port = lanPort(h);
    ASSERT_NE(port, 0) << dump();
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    ASSERT_TRUE(waitFor([&] {
        return std::none_of(silent.begin(), silent.end(), [](const auto& s) {
            return s->state() == QAbstractSocket::ConnectingState || s->state() == QAbstractSocket::HostLookupState;
        });
    }, kStepLimitMs)) << "each connected (the oldest may have made way for newer ones since)";

    // Knocks with hundreds of hellos each, under a code that is not the game's.
    net::Message hello = nettest::sample(net::MessageType::Hello, net::kNoSeat, 1);
    hello.match = net::InviteCode::parse(u"3HJK-5MNP")->matchId();
    constexpr int kKnocks = 40;
    constexpr int kHellosPerKnock = 500;
    QByteArray flood;
    for (int i = 0; i < kHellosPerKnock; ++i) {
        hello.seq = i + 1;
        flood += net::encodeMessage(hello) + '\n';
    }
    int refusals = 0;
    for (int k = 0; k < kKnocks; ++k) {
        QTcpSocket knock;
        knock.connectToHost(QStringLiteral("127.0.0.1"), port);
        knock.write(flood);
        ASSERT_TRUE(waitFor([&] { return knock.state() == QAbstractSocket::UnconnectedState; }, kStepLimitMs))
            << "the host closes a knock under another code";
        refusals += static_cast<int>(knock.readAll().count('\n'));
    }
    Peer& j = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0]);
    expectSameEnd({&h, &j});

    EXPECT_GE(refusals, 1) << "a knock under another code hears why";
    EXPECT_LT(refusals, kKnocks) << "refusals are bounded, not one a knock";
    const qsizetype logged = std::count_if(h.errors.begin(), h.errors.end(),
                                           [](const QString& l) { return l.contains(QLatin1String("dropped a message")); });
    EXPECT_LT(logged, 200) << "a line each for " << kKnocks * kHellosPerKnock << " hellos";
    for (const auto& s : silent) {
        EXPECT_EQ(s->bytesAvailable(), 0) << "a connection without a seat heard the match";
        EXPECT_TRUE(waitFor([&] { return s->state() == QAbstractSocket::UnconnectedState; }, 2 * net::LanHost::kHelloWaitMs));
    }
}

TEST_F(NetworkMatchTest, SpectatorsBeforeAndMidwayWatchALanMatchToItsEndAndSaveItsReplay)
{
    watchAMatch(QStringLiteral("lan"), 0, kCodes[0]);
}

TEST_F(NetworkMatchTest, SpectatorsBeforeAndMidwayWatchABrokerMatchToItsEndAndSaveItsReplay)
{
    watchAMatch(QStringLiteral("broker"), brokerPort(), kCodes[5]);
}

TEST_F(NetworkMatchTest, AStillMatchPlaysInTheSameWindWhateverEachComputerPlayedBefore)
{
    // Without wind extremity a match keeps the wind the last one ended in, and that differs here.
    Peer& h = host(QStringLiteral("lan"), 0, kCodes[0],
                   {QStringLiteral("--frags"), QStringLiteral("2"), QStringLiteral("--wind"), QStringLiteral("0"),
                    QStringLiteral("--kept-wind"), QStringLiteral("0.3")});
    const quint16 port = lanPort(h);
    ASSERT_NE(port, 0) << dump();
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& j = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0], {QStringLiteral("--kept-wind"), QStringLiteral("0.05")});
    expectSameEnd({&h, &j});
}

TEST_F(NetworkMatchTest, AHostLeavingTheMomentItsMatchEndsLetsTheOthersSeeTheLastThrow)
{
    // Its last throw and its goodbye arrive together: the joiner plays the throw out to the end.
    Peer& h = host(QStringLiteral("lan"), 0, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3"), QStringLiteral("--leave-at-end")});
    const quint16 port = lanPort(h);
    ASSERT_NE(port, 0) << dump();
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& j = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0]);
    expectSameEnd({&h, &j});
    ASSERT_TRUE(waitFor([&] { return j.process.state() == QProcess::NotRunning; }, kStepLimitMs));
    EXPECT_FALSE(j.has(QStringLiteral("message"))) << dump();
}

TEST_F(NetworkMatchTest, FourComputersPlayAWholeMatchThroughTheBrokerToTheSameEnd)
{
    // The host's computer plays seats 0 and 2; the two joiners take 1 and 3.
    const quint16 port = brokerPort();
    ASSERT_NE(port, 0);
    Peer& h = host(QStringLiteral("broker"), port, kCodes[1],
                   {QStringLiteral("--players"), QStringLiteral("4"), QStringLiteral("--remote"), QStringLiteral("1,3"),
                    QStringLiteral("--frags"), QStringLiteral("2")});
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& ben = join(QStringLiteral("Ben"), QStringLiteral("broker"), port, kCodes[1]);
    ASSERT_TRUE(waitFor([&] { return seated(ben); }, kStepLimitMs)) << dump();
    Peer& dan = join(QStringLiteral("Dan"), QStringLiteral("broker"), port, kCodes[1]);
    expectSameEnd({&h, &ben, &dan});
    EXPECT_TRUE(dan.has(QStringLiteral("throw 2")));
    EXPECT_EQ(ben.line(QStringLiteral("seated")), QStringLiteral("seated 1"));
    EXPECT_EQ(dan.line(QStringLiteral("seated")), QStringLiteral("seated 3"));
}

// A player back through a restarted program joins through the Join window, which closes as the
// match begins and starts at the first character, not his: his battle opens every time (the
// program must not end for want of an open window while the throws so far arrive) and plays on
// in step.
TEST_F(NetworkMatchTest, AComputerGoneIsAnnouncedThenRejoinsOrIsPlayedOnByTheHost)
{
    struct Case {
        const char* name;
        bool lan; // else the broker
        QString code;
        bool freeze;   // stopped, not killed: only its silence tells
        bool takeOver;
        bool window = false; // back through the Join window of a restarted program
    };
    // Broker cases play under codes of their own: tests run side by side on one broker.
    const Case cases[] = {
        {"killed, and back", true, kCodes[0], false, false},
        {"killed, and played on", true, kCodes[0], false, true},
        {"frozen, and played on", false, kCodes[2], true, true},
        {"restarted, and back over the LAN", true, kCodes[0], false, false, true},
        {"restarted, and back through the broker", false, kCodes[3], false, false, true},
        {"restarted, and back through the broker again", false, kCodes[4], false, false, true},
        {"restarted, and back through the broker once more", false, kCodes[3], false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopAll();
        const QString route = c.lan ? QStringLiteral("lan") : QStringLiteral("broker");
        Peer& h = host(route, c.lan ? 0 : brokerPort(), c.code,
                       c.takeOver ? QStringList{QStringLiteral("--take-over"), QStringLiteral("--frags"), QStringLiteral("2")}
                                  : QStringList{QStringLiteral("--frags"), QStringLiteral("2")});
        const quint16 port = c.lan ? lanPort(h) : brokerPort();
        ASSERT_NE(port, 0) << dump();
        ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
        Peer& ben = join(QStringLiteral("Ben"), route, port, c.code);
        ASSERT_TRUE(waitFor([&] { return ben.has(QStringLiteral("throw 2")); }, kMatchLimitMs)) << dump();
        if (c.freeze)
            ::kill(static_cast<pid_t>(ben.process.processId()), SIGSTOP);
        else
            ben.process.kill();
        ASSERT_TRUE(waitFor([&] { return h.has(QStringLiteral("dropped 1")); }, kStepLimitMs)) << dump();
        if (c.takeOver) {
            ASSERT_TRUE(waitFor([&] { return h.has(QStringLiteral("taken 1")); }, kStepLimitMs)) << dump();
            expectSameEnd({&h});
            continue;
        }
        Peer& again = join(QStringLiteral("Ben"), route, port, c.code,
                           c.window ? QStringList{QStringLiteral("--through-window")} : QStringList{});
        if (c.window) {
            ASSERT_TRUE(waitFor([&] { return again.has(QStringLiteral("battle")) || again.has(QStringLiteral("ended")); },
                                kStepLimitMs))
                << dump();
            EXPECT_FALSE(again.has(QStringLiteral("ended"))) << dump();
        }
        expectSameEnd({&h, &again});
        EXPECT_EQ(again.line(QStringLiteral("seated")), QStringLiteral("seated 1"));
        EXPECT_FALSE(h.has(QStringLiteral("taken")));
    }
}

TEST_F(NetworkMatchTest, AGameOutOfStepStopsTheMatchOnBothSidesAndBothRecordsAreSaved)
{
    Peer& h = host(QStringLiteral("lan"), 0, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3")});
    const quint16 port = lanPort(h);
    ASSERT_NE(port, 0) << dump();
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& ben = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0], {QStringLiteral("--desync")});
    ASSERT_TRUE(waitFor([&] { return h.has(QStringLiteral("message")) && ben.has(QStringLiteral("message")); }, kMatchLimitMs))
        << dump();
    for (Peer* p : {&h, &ben}) {
        SCOPED_TRACE(p->name.toStdString());
        const QString message = p->line(QStringLiteral("message"));
        // Found by the computer that drove throw 2 (whichever of the two it was), heard by the other.
        EXPECT_TRUE(message.contains(QRegularExpression(QStringLiteral("went out of step.* at throw 2\\b"))))
            << message.toStdString();
        EXPECT_FALSE(p->has(QStringLiteral("over")));
        // Each keeps both records (its own, and the throws as they came) and says where.
        const QString folder = replays(p->name);
        EXPECT_TRUE(message.contains(folder)) << message.toStdString();
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.brontix2-replay")}, QDir::Files);
        ASSERT_GE(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
        for (const QString& f : files) {
            SCOPED_TRACE(f.toStdString());
            const auto read = replay::readReplay(folder + QLatin1Char('/') + f);
            ASSERT_TRUE(std::holds_alternative<replay::Replay>(read)) << std::get<QString>(read).toStdString();
            EXPECT_GE(std::get<replay::Replay>(read).record.throws.size(), 2u);
        }
    }
}

TEST_F(NetworkMatchTest, ACharacterAComputerLacksStopsTheMatchWithAMessage)
{
    Peer& h = host(QStringLiteral("lan"), 0, kCodes[0], {}, QStringLiteral("Nobody Brontix"));
    const quint16 port = lanPort(h);
    ASSERT_NE(port, 0) << dump();
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& ben = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0]);
    ASSERT_TRUE(waitFor([&] { return h.has(QStringLiteral("message")) && ben.has(QStringLiteral("message")); }, kStepLimitMs))
        << dump();
    for (Peer* p : {&h, &ben})
        EXPECT_EQ(p->line(QStringLiteral("message")).toStdString(),
                  "message This computer does not have Host1's character, Nobody Brontix: the match cannot be played here.")
            << p->name.toStdString();
    EXPECT_FALSE(ben.has(QStringLiteral("throw")));
}

TEST_F(NetworkMatchTest, TheHostLostEndsTheJoinersMatchWithItsMessage)
{
    Peer& h = host(QStringLiteral("lan"), 0, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3")});
    const quint16 port = lanPort(h);
    ASSERT_NE(port, 0) << dump();
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& ben = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0]);
    ASSERT_TRUE(waitFor([&] { return ben.has(QStringLiteral("throw 1")); }, kMatchLimitMs)) << dump();
    h.process.kill();
    ASSERT_TRUE(waitFor([&] { return ben.has(QStringLiteral("message")); }, kStepLimitMs)) << dump();
    EXPECT_TRUE(ben.line(QStringLiteral("message")).startsWith(QStringLiteral("message The match stopped: ")))
        << ben.line(QStringLiteral("message")).toStdString();
    EXPECT_TRUE(ben.has(QStringLiteral("title"))) << "the message shows over the title";
    EXPECT_TRUE(waitFor([&] { return ben.process.state() == QProcess::NotRunning; }, kStepLimitMs)) << "the joiner's program never hangs on the lost host";
}

} // namespace
