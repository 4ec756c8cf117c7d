// A spectator joining a match under way: how long from its watch to the battle showing the field
// as it stands. A match of two computer players is played here first to the given throw (on the
// virtual clock) and cut into the turns the network carries; a LAN host on loopback holds them,
// and each run a spectator asks to watch, is welcomed with the throws so far, and its battle runs
// them at once. The battle's own waits (the loading window's calibration, the first round built)
// are on the virtual clock, as in the tests: under the real clock the loading window's second
// comes first, before any of this.
// Usage: brontix2_bench_watch [throws] [runs]
#include "bench_support.h"

#include "battle/frmBrontix.h"
#include "net/lan_carrier.h"
#include "net/session.h"
#include "net/turns.h"
#include "online/match_link.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

constexpr std::uint64_t kSeed = 0x5eed'0100;
constexpr qint64 kLimitMs = 60'000;

// Runs the event loop on wall time until done() holds; false when it never does.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < kLimitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
    return done();
}

// A match of two computer players to `throws` throws, as turns.
std::vector<net::Turn> playTo(int throws)
{
    benchsupport::setDefaultMatch(2, false);
    modMain::intFragLimit = 50; // long enough
    modMain::intPlayerLevel[0] = modMain::intPlayerLevel[1] = 3;
    std::vector<std::size_t> ends;
    bool collecting = true;
    frmBrontix::Listeners heard;
    heard.throwEnded = [&](const frmBrontix&, const model::ThrowRecord& r, bool) {
        if (collecting)
            ends.push_back(r.steps.size());
    };
    frmBrontix::addListeners(heard);
    frmBrontix::playNextMatchFrom(kSeed, 0);
    frmBrontix* w = frmBrontix::get();
    w->show();
    platform::runUntil([&] { return static_cast<int>(ends.size()) >= throws || w->blnMatchOver; }, 24LL * 3600 * 1000);
    collecting = false;
    std::vector<net::Turn> turns = net::splitRecord(w->matchRecord(), ends);
    turns.resize(std::min<std::size_t>(turns.size(), static_cast<std::size_t>(throws)));
    modMain::blnInGame = false;
    w->unload();
    platform::runFor(1);
    platform::resetProgramEnded();
    return turns;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int throws = args.size() > 1 ? args[1].toInt() : 100;
    const int runs = args.size() > 2 ? args[2].toInt() : 5;
    benchsupport::startServices(false);

    const std::vector<net::Turn> turns = playTo(throws);
    if (static_cast<int>(turns.size()) < throws) {
        std::fprintf(stderr, "the match ended after %zu throws\n", turns.size());
        return 1;
    }
    // The host: both seats its own, the throws made again through its session.
    const net::InviteCode code = *net::InviteCode::parse(u"K7M2-QX9P");
    auto hostCarrier = std::make_unique<net::LanHost>(QHostAddress(QHostAddress::LocalHost), 0);
    net::LanHost* lan = hostCarrier.get();
    net::MatchSession host(std::move(hostCarrier));
    std::map<int, net::MatchSession::Player> ours;
    for (int k = 0; k < 2; ++k)
        ours[k] = {modMain::strPlayerName[static_cast<std::size_t>(k)], modMain::strPlayerCharacter[static_cast<std::size_t>(k)]};
    modMain::MatchSettings settings = modMain::CurrentSettings();
    host.host(code, ours, settings, kSeed);
    if (!waitFor([&] { return lan->state() == net::Carrier::State::Open; }) || !host.start()) {
        std::fprintf(stderr, "the host did not open\n");
        return 1;
    }
    for (int k = 0; k < throws; ++k) {
        host.expectThrow(k, turns[static_cast<std::size_t>(k)].record.player);
        if (!host.sendThrow(turns[static_cast<std::size_t>(k)])) {
            std::fprintf(stderr, "throw %d was not taken\n", k + 1);
            return 1;
        }
    }

    std::vector<double> welcomed, shown;
    for (int run = 0; run < runs; ++run) {
        modMain::intPlayerLevel[0] = modMain::intPlayerLevel[1] = 0;
        auto spectator = std::make_unique<net::MatchSession>(std::make_unique<net::LanClient>(QStringLiteral("127.0.0.1"), lan->port()));
        net::MatchSession* s = spectator.get();
        QElapsedTimer t;
        bool caught = false;
        double arrivedMs = -1;
        QObject::connect(s, &net::MatchSession::caughtUp, s, [&] { arrivedMs = static_cast<double>(t.nsecsElapsed()) / 1e6; });
        QObject::connect(s, &net::MatchSession::started, s, [&] {
            QTimer::singleShot(0, [&] { online::MatchLink::begin(std::move(spectator), 0); });
        });
        t.start();
        s->watch(code, {QStringLiteral("Eve"), QString()});
        const bool ok = waitFor([&] {
            const frmBrontix* b = frmBrontix::current();
            caught = b && arrivedMs >= 0 && static_cast<int>(b->matchRecord().throws.size()) == throws && !b->isDriven();
            return caught;
        });
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (!ok) {
            std::fprintf(stderr, "run %d: the spectator's battle never showed throw %d\n", run + 1, throws);
            return 1;
        }
        welcomed.push_back(arrivedMs);
        shown.push_back(ms);
        if (frmBrontix* b = frmBrontix::current()) {
            modMain::blnInGame = false;
            b->unload();
        }
        platform::runFor(1);
        platform::resetProgramEnded();
        waitFor([&] { return host.watchers() == 0; });
    }
    std::sort(welcomed.begin(), welcomed.end());
    std::sort(shown.begin(), shown.end());
    std::printf("spectator at throw %d over the LAN on loopback, %d runs: the throws so far here after %.1f ms (median), "
                "the field shown after %.1f ms (median; worst %.1f ms; goal <= 500)\n",
                throws, runs, benchsupport::percentile(welcomed, 0.5), benchsupport::percentile(shown, 0.5), shown.back());
    return 0;
}
