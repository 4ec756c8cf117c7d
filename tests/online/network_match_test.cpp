// Whole network matches, every computer a program of its own running the real battle with computer
// players at its seats: over the LAN and through the broker they end in the same state everywhere;
// a killed computer is announced, then rejoins or is played on by the host's computer; a game made
// to differ stops the match on both sides with both records saved; a lost host ends the joiner's.
#include "net_support.h"
#include "replay/replay_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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
        p.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRONTIX2_BROKER_CA"), QStringLiteral(BRONTIX_BROKER_DIR "/ca.crt"));
        env.insert(QStringLiteral("BRONTIX2_BROKER_KEY"), nettest::brokerGroupKey(QStringLiteral(BRONTIX_BROKER_DIR)));
        p.process.setProcessEnvironment(env);
        p.process.start(QStringLiteral(BRONTIX_ONLINE_PEER), args);
        EXPECT_TRUE(p.process.waitForStarted(10000)) << name.toStdString();
        return p;
    }
    // A host or a joiner of the match on route at port, with its replays in a folder of its own.
    Peer& host(const QString& route, quint16 port, const QString& code, QStringList more = {})
    {
        more << QStringLiteral("--replays") << replays(QStringLiteral("host"));
        return run(QStringLiteral("host"), QStringList{QStringLiteral("host"), route, QString::number(port), code,
                                                       QStringLiteral("Host"), QStringLiteral("Classic Brontix")}
                                               + more);
    }
    Peer& join(const QString& name, const QString& route, quint16 port, const QString& code, QStringList more = {})
    {
        more << QStringLiteral("--replays") << replays(name);
        return run(name, QStringList{QStringLiteral("join"), route, QString::number(port), code, name,
                                     QStringLiteral("Robo Brontix")}
                             + more);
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
};

TEST_F(NetworkMatchTest, TwoComputersPlayAWholeMatchOverTheLanToTheSameEnd)
{
    const quint16 port = 47231;
    Peer& h = host(QStringLiteral("lan"), port, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3")});
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& j = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0]);
    expectSameEnd({&h, &j});
    EXPECT_TRUE(j.has(QStringLiteral("throw 3"))) << "three rounds take three throws at the least";
    EXPECT_EQ(j.line(QStringLiteral("seated")), QStringLiteral("seated 1"));
}

TEST_F(NetworkMatchTest, AStillMatchPlaysInTheSameWindWhateverEachComputerPlayedBefore)
{
    // Without wind extremity a match keeps the wind the last one ended in, and that differs here.
    const quint16 port = 47238;
    Peer& h = host(QStringLiteral("lan"), port, kCodes[0],
                   {QStringLiteral("--frags"), QStringLiteral("2"), QStringLiteral("--wind"), QStringLiteral("0"),
                    QStringLiteral("--kept-wind"), QStringLiteral("0.3")});
    ASSERT_TRUE(waitFor([&] { return seated(h); }, kStepLimitMs)) << dump();
    Peer& j = join(QStringLiteral("Ben"), QStringLiteral("lan"), port, kCodes[0], {QStringLiteral("--kept-wind"), QStringLiteral("0.05")});
    expectSameEnd({&h, &j});
}

TEST_F(NetworkMatchTest, AHostLeavingTheMomentItsMatchEndsLetsTheOthersSeeTheLastThrow)
{
    // Its last throw and its goodbye arrive together: the joiner plays the throw out to the end.
    const quint16 port = 47237;
    Peer& h = host(QStringLiteral("lan"), port, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3"), QStringLiteral("--leave-at-end")});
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

TEST_F(NetworkMatchTest, AComputerGoneIsAnnouncedThenRejoinsOrIsPlayedOnByTheHost)
{
    struct Case {
        const char* name;
        const char* route;
        quint16 port; // 0: the broker's
        QString code;
        bool freeze;   // stopped, not killed: only its silence tells
        bool takeOver;
    };
    const Case cases[] = {
        {"killed, and back", "lan", 47232, kCodes[0], false, false},
        {"killed, and played on", "lan", 47233, kCodes[0], false, true},
        {"frozen, and played on", "broker", 0, kCodes[2], true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopAll();
        const QString route = QLatin1String(c.route);
        const quint16 port = c.port != 0 ? c.port : brokerPort();
        Peer& h = host(route, port, c.code,
                       c.takeOver ? QStringList{QStringLiteral("--take-over"), QStringLiteral("--frags"), QStringLiteral("2")}
                                  : QStringList{QStringLiteral("--frags"), QStringLiteral("2")});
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
        } else {
            Peer& again = join(QStringLiteral("Ben"), route, port, c.code);
            expectSameEnd({&h, &again});
            EXPECT_EQ(again.line(QStringLiteral("seated")), QStringLiteral("seated 1"));
            EXPECT_FALSE(h.has(QStringLiteral("taken")));
        }
    }
}

TEST_F(NetworkMatchTest, AGameOutOfStepStopsTheMatchOnBothSidesAndBothRecordsAreSaved)
{
    const quint16 port = 47234;
    Peer& h = host(QStringLiteral("lan"), port, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3")});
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
    const quint16 port = 47236;
    Peer& h = run(QStringLiteral("host"), {QStringLiteral("host"), QStringLiteral("lan"), QString::number(port), kCodes[0],
                                           QStringLiteral("Host"), QStringLiteral("Nobody Brontix")});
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
    const quint16 port = 47235;
    Peer& h = host(QStringLiteral("lan"), port, kCodes[0], {QStringLiteral("--frags"), QStringLiteral("3")});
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
