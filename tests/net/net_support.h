// What the network tests share: waiting on Qt's event loop for a condition, a hand-set clock for
// heartbeats and drops, an in-memory carrier that delivers like a broker, and a match played to a
// script of throws over any carriers.
#pragma once

#include "net/carrier.h"
#include "net/session.h"
#include "net_samples.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace nettest {

// Runs the event loop (sockets, the broker client's handed-over callbacks) until done() holds or
// limitMs of wall time have passed. Returns done().
bool waitFor(const std::function<bool()>& done, int limitMs = 10000);

// Heartbeats and drops read this clock: it moves only when a test moves it.
struct HandClock {
    qint64 now = 1'000'000;
    net::MatchSession::Clock clock()
    {
        return [this] { return now; };
    }
};

// An in-memory transport: every member hears every other member's messages, named by the
// sender's id, in order, through the event loop (as the broker delivers).
class Hub;
class HubCarrier : public net::Carrier {
    Q_OBJECT
public:
    HubCarrier(Hub& hub, QString id);
    ~HubCarrier() override;
    void open() override;
    void close() override;
    void send(const QByteArray& message) override;
    QString selfPeer() const override { return m_id; }
    // The transport gives up, as a lost connection does.
    void breakDown(const QString& why) { fail(why); }
    void deliver(const QByteArray& message, const QString& from);

private:
    Hub& m_hub;
    QString m_id;
};

class Hub {
public:
    void join(HubCarrier* c) { m_members.push_back(c); }
    void leave(HubCarrier* c) { std::erase(m_members, c); }
    // What one member sent reaches the others.
    void carry(const QByteArray& message, const QString& from, const HubCarrier* sender);
    // Messages hold() picks wait in the hub until release(), as a slow network keeps them.
    std::function<bool(const QByteArray&)> hold;
    void release();

private:
    struct Held {
        QByteArray message;
        QString from;
        const HubCarrier* sender;
    };
    std::vector<HubCarrier*> m_members;
    std::vector<Held> m_held;
};

// Counts what a session reports.
struct Heard {
    std::vector<std::pair<int, net::Turn>> throws;
    std::vector<int> dropped;
    std::vector<int> back;
    QStringList refused;
    QString ended;
    int caughtUp = -1;
    bool started = false;
    void listen(net::MatchSession& s);
};

// A match of sessions, the host first, played to a script: throw k is made by seat order[k % n]
// (every seat is told whose turn it is, then that seat throws); after each throw every other seat
// must have it, in order and unchanged. Returns the throws made.
std::vector<net::Turn> playScript(const std::vector<net::MatchSession*>& sessions, std::vector<Heard*> heard,
                                  int throws, const std::vector<int>& order, int firstIndex = 0);

// Four players, one a seat, for the sessions of a test.
inline const net::MatchSession::Player kPlayers[] = {{QStringLiteral("Anna"), QStringLiteral("Classic Brontix")},
                                                     {QStringLiteral("Ben"), QStringLiteral("Robo Brontix")},
                                                     {QStringLiteral("Cleo"), QStringLiteral("Suit Brontix")},
                                                     {QStringLiteral("Dan"), QStringLiteral("Space Brontix")}};

// The four seats of a "2 vs 2" match as the turn passes them: 0, 2, 1, 3.
inline const std::vector<int> kTwoVersusTwo{0, 2, 1, 3};

inline modMain::MatchSettings twoVersusTwo()
{
    modMain::MatchSettings s;
    s.intGameType = 2;
    return s;
}

// A test's sessions, each with what it heard, kept in the order they were made.
class SessionsTest : public ::testing::Test {
protected:
    // The sessions go first, before the hub, clock or broker a fixture keeps for them.
    void TearDown() override
    {
        m_sessions.clear();
        m_heard.clear();
    }
    net::MatchSession& keep(std::unique_ptr<net::MatchSession> s)
    {
        m_heard.push_back(std::make_unique<Heard>());
        m_heard.back()->listen(*s);
        m_sessions.push_back(std::move(s));
        return *m_sessions.back();
    }
    net::MatchSession& at(int i) { return *m_sessions[static_cast<std::size_t>(i)]; }
    Heard& heard(int i) { return *m_heard[static_cast<std::size_t>(i)]; }
    bool allStarted() const
    {
        return std::all_of(m_heard.begin(), m_heard.end(), [](const auto& h) { return h->started; });
    }
    std::vector<net::MatchSession*> sessions() const
    {
        std::vector<net::MatchSession*> out;
        for (const auto& s : m_sessions)
            out.push_back(s.get());
        return out;
    }
    std::vector<Heard*> heards() const
    {
        std::vector<Heard*> out;
        for (const auto& h : m_heard)
            out.push_back(h.get());
        return out;
    }

    std::vector<std::unique_ptr<net::MatchSession>> m_sessions;
    std::vector<std::unique_ptr<Heard>> m_heard;
};

// The group key of the broker scripts/broker.sh set up in dir (its group.key); empty without one.
QString brokerGroupKey(const QString& dir);

} // namespace nettest
