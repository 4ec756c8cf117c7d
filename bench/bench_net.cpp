// Network figures, run by hand (not by ctest); each run starts its own broker with
// scripts/broker.sh on 127.0.0.1 and stops it.
//   brontix2_bench_net latency [throws]   a throw's delivery latency on loopback, from the thrower's
//                                         sendThrow to each other seat's throwArrived: four seats
//                                         on the LAN (host and three clients) and through the broker
//   brontix2_bench_net load [matches] [seconds] [throw interval ms]
//                                         one broker carrying four-seat matches (250 by default:
//                                         1,000 TLS connections), every client sending a heartbeat
//                                         each second and a throw-sized message every few seconds
//                                         to its match's three others: deliveries, their latency,
//                                         and the broker's CPU and memory from /proc
#include "bench_net.h"

#include "net/lan_carrier.h"
#include "net/mqtt_carrier.h"
#include "net/session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace benchnet;

void runLoop(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    QTimer wake; // the loop wakes at least this often to look at the limit
    wake.start(10);
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// ---- Latency: four sessions, throws in the "2 vs 2" order, each timed to every other seat.

std::vector<double> sessionLatencies(const std::vector<net::MatchSession*>& seats, int throws)
{
    const int order[] = {0, 2, 1, 3};
    std::vector<double> ms;
    qint64 sentAt = 0;
    for (std::size_t i = 0; i < seats.size(); ++i)
        QObject::connect(seats[i], &net::MatchSession::throwArrived, seats[i],
                         [&](int, const net::Turn&) { ms.push_back(static_cast<double>(nowNs() - sentAt) / 1e6); });
    for (int k = 0; k < throws; ++k) {
        const int thrower = order[k % 4];
        for (net::MatchSession* s : seats)
            s->expectThrow(k, thrower);
        const std::size_t before = ms.size();
        sentAt = nowNs();
        seats[static_cast<std::size_t>(thrower)]->sendThrow(realisticTurn(thrower, static_cast<std::uint64_t>(k)));
        runLoop([&] { return ms.size() == before + 3; }, 10000);
        if (ms.size() != before + 3) {
            std::fprintf(stderr, "throw %d did not reach every seat\n", k);
            return {};
        }
    }
    return ms;
}

template <class Make> std::vector<double> latencyOver(const net::InviteCode& code, int throws, Make make)
{
    std::vector<std::unique_ptr<net::MatchSession>> seats;
    modMain::MatchSettings twoVsTwo;
    twoVsTwo.intGameType = 2;
    for (int i = 0; i < 4; ++i) {
        seats.push_back(std::make_unique<net::MatchSession>(make(i)));
        seats.back()->useClock([] { return qint64(0); }); // nobody is dropped while the bench pauses
        if (i == 0)
            seats[0]->host(code, net::MatchSession::Player{QStringLiteral("Anna"), QStringLiteral("Classic Brontix")}, twoVsTwo, 1);
        else
            seats.back()->join(code, {QStringLiteral("Seat"), QStringLiteral("Robo Brontix")});
        runLoop([&] { return seats.back()->phase() != net::MatchSession::Phase::Idle
                             && seats.back()->phase() != net::MatchSession::Phase::Joining
                             && seats.back()->carrier().state() == net::Carrier::State::Open; }, 15000);
    }
    if (!seats[0]->start()) {
        std::fprintf(stderr, "the match did not fill\n");
        return {};
    }
    runLoop([&] { return std::all_of(seats.begin(), seats.end(), [](auto& s) { return s->phase() == net::MatchSession::Phase::Playing; }); }, 15000);
    std::vector<net::MatchSession*> raw;
    for (auto& s : seats)
        raw.push_back(s.get());
    return sessionLatencies(raw, throws);
}

int latency(int throws)
{
    const net::InviteCode code = net::InviteCode::generate();
    net::LanHost* host = nullptr;
    const std::vector<double> lan = latencyOver(code, throws, [&](int i) -> std::unique_ptr<net::Carrier> {
        if (i == 0) {
            auto h = std::make_unique<net::LanHost>(QHostAddress::LocalHost, 0);
            host = h.get();
            return h;
        }
        return std::make_unique<net::LanClient>(QStringLiteral("127.0.0.1"), host->port());
    });
    Broker broker;
    if (!broker.start())
        return 1;
    const net::GroupKey group = *net::GroupKey::parse(broker.key());
    const std::vector<double> mqtt = latencyOver(code, throws, [&](int) -> std::unique_ptr<net::Carrier> {
        return net::brokerCarrier(code, group, QStringLiteral("127.0.0.1"), broker.port, broker.ca());
    });
    const qsizetype size = net::encodeMessage([] {
        net::Message m;
        m.type = net::MessageType::Throw;
        m.match = QStringLiteral("0123456789ab");
        m.seat = 1;
        m.seq = 1234;
        m.turn = realisticTurn(1, 0);
        return m;
    }()).size();
    std::printf("a throw message of %lld bytes, %d throws, three receivers each\n", static_cast<long long>(size), throws);
    report("LAN (host relays)", lan);
    report("broker (TLS, QoS 1)", mqtt);
    return lan.empty() || mqtt.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto number = [&](int i, int fallback) { return args.size() > i ? args[i].toInt() : fallback; };
    if (args.size() >= 2 && args[1] == QLatin1String("latency"))
        return latency(number(2, 1000));
    if (args.size() >= 2 && args[1] == QLatin1String("load"))
        return benchnet::load(number(2, 250), number(3, 60), number(4, 3000), number(5, 0));
    std::fprintf(stderr, "usage: brontix2_bench_net latency [throws] | load [matches] [seconds] [throw interval ms] [spectators]\n");
    return 2;
}
