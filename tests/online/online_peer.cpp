// One computer of a network game in a program of its own, for the network match tests to start,
// kill and read: the real battle on the virtual clock, offscreen, with the computer playing every
// seat of this computer. It reports on its standard output, a line each:
//   port N (a LAN host: the port the system gave it) | seated N | started | throw N (made so far) | dropped N | taken N | over HASH | stopped MESSAGE |
//   title (a message shows over the title screen) | message TEXT | battle (its window shows) |
//   ended (the program ended itself, as it does when no window of it is left open)
// Usage: brontix2_online_peer host|join|watch lan|broker PORT CODE NAME CHARACTER [--players 2|4]
//        [--remote SEATS] [--frags N] [--replays DIR] [--desync] [--take-over] [--real-clock]
//        [--leave-at-end] [--wind EXTREMITY] [--kept-wind PIXELS] [--offer] [--through-window]
// watch: a spectator (CHARACTER unused); it says watching once welcomed and caught N (throws) once
// its battle shows the match as it stands.
// A LAN host given PORT 0 listens on any port the system gives, and says which.
// --offer lists a broker host's game for the group.
// --kept-wind stands for the wind an earlier match on this computer ended in.
// --leave-at-end closes the battle the moment its match is over, as a player in a hurry does.
// --through-window joins as a player does: the Join window, filled in and clicked (host:port in
// its address box, the character it starts at), which closes once the match begins.
// --real-clock plays at the game's own pace in a window, to be watched on a desktop.
// The broker's CA comes from BRONTIX2_BROKER_CA, the group key from BRONTIX2_BROKER_KEY.
#include "battle/frmBrontix.h"
#include "online/match_link.h"
#include "online/network_game.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "players/computer_seats.h"
#include "replay/match_recorder.h"
#include "screens/frmEndgame.h"
#include "screens/frmJoin.h"
#include "screens/frmSplash.h"
#include "screens/network_windows.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kLevel = 3;             // the computer players of this computer
constexpr qint64 kLimitMs = 300'000;  // a peer left running by a failed test ends by itself
constexpr int kLingerMs = 1500;       // after the match: time for the last messages to go

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString option(const QStringList& args, const QString& name, const QString& otherwise = {})
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : otherwise;
}

// The battle waits for another computer: no game time needs to pass until a message comes.
bool waitingForTheNetwork()
{
    const frmBrontix* b = frmBrontix::current();
    return !b || (b->blnRemoteTurn && !b->isDriven());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brontix 2"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments();
    if (args.size() < 7) {
        std::fprintf(stderr, "usage: brontix2_online_peer host|join lan|broker PORT CODE NAME CHARACTER [options]\n");
        return 2;
    }
    const bool realClock = args.contains(QStringLiteral("--real-clock"));
    platform::setClockMode(realClock ? platform::ClockMode::Real : platform::ClockMode::Virtual);
    platform::loadFonts();
    platform::installKeyboard();
    platform::audioInit();
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    platform::setMessageBoxHandler([](const QString& text, const QString&) {
        if (const frmSplash* title = frmSplash::current(); title && title->isVisible())
            say(QStringLiteral("title")); // the message shows over the title
        say(QStringLiteral("message ") + text);
    });
    frmEndgame::serveBattles();
    screens::useNetworkWindows(brontix2_network_windows()); // linked here, as the tests' own main does
    players::seatComputers();
    replay::recordEveryMatch(option(args, QStringLiteral("--replays"), replay::defaultFolder()));

    const bool hosting = args.at(1) == QLatin1String("host");
    const bool watching = args.at(1) == QLatin1String("watch");
    online::Place place{args.at(2) == QLatin1String("lan") ? online::Route::Lan : online::Route::Broker,
                        QStringLiteral("127.0.0.1"), static_cast<quint16>(args.at(3).toUInt()), QString(),
                        qEnvironmentVariable("BRONTIX2_BROKER_KEY"), args.contains(QStringLiteral("--offer"))};
    place.anyPort = place.port == 0;
    const QString code = args.at(4);
    const bool desync = args.contains(QStringLiteral("--desync"));
    const bool takeOver = args.contains(QStringLiteral("--take-over"));
    const bool leaveAtEnd = args.contains(QStringLiteral("--leave-at-end"));

    QElapsedTimer wall;
    wall.start();
    qint64 quitAt = -1;
    const auto quitSoon = [&] {
        if (quitAt < 0)
            quitAt = wall.elapsed() + kLingerMs;
    };

    // The match's own reports, once it has started.
    bool bumped = false;
    frmBrontix::Listeners heard;
    heard.throwEnded = [&](const frmBrontix& b, const model::ThrowRecord&, bool) {
        say(QStringLiteral("throw ") + QString::number(b.matchRecord().throws.size()));
        if (desync && !std::exchange(bumped, true))
            frmBrontix::current()->lngPoints[0] += 1; // this computer's game now differs from the others'
    };
    heard.matchEnded = [&](const frmBrontix& b) {
        say(QStringLiteral("over ") + QString::number(b.stateHash(), 16));
        if (leaveAtEnd)
            QTimer::singleShot(0, [] {
                modMain::blnInGame = false;
                if (frmBrontix* battle = frmBrontix::current())
                    battle->unload(); // the session says goodbye
            });
        quitSoon();
    };
    frmBrontix::addListeners(heard);

    modMain::dblWindKept = option(args, QStringLiteral("--kept-wind"), QStringLiteral("0")).toDouble();
    const bool throughWindow = args.contains(QStringLiteral("--through-window"));
    std::unique_ptr<online::NetworkGame> game;
    online::NetworkGame* lobby = nullptr; // game, or the one the Join window holds
    if (hosting) {
        const int players = option(args, QStringLiteral("--players"), QStringLiteral("2")).toInt();
        modMain::MatchSettings settings;
        settings.intGameType = static_cast<std::int16_t>(players / 2);
        settings.intFragLimit = static_cast<std::int16_t>(option(args, QStringLiteral("--frags"), QStringLiteral("1")).toInt());
        settings.blnMusic = false;
        settings.intWindExtremity = static_cast<std::int16_t>(option(args, QStringLiteral("--wind"), QStringLiteral("20")).toInt());
        modMain::ApplySettings(settings);
        const QStringList remote = option(args, QStringLiteral("--remote"), QStringLiteral("1")).split(QLatin1Char(','));
        for (int k = 0; k < players; ++k) {
            const auto i = static_cast<std::size_t>(k);
            modMain::strPlayerName[i] = args.at(5) + QString::number(k + 1);
            modMain::strPlayerCharacter[i] = args.at(6);
            modMain::intPlayerLevel[i] = static_cast<std::int16_t>(remote.contains(QString::number(k)) ? modMain::kRemotePlayer : kLevel);
        }
        game = online::hostNetworkGame(place, net::InviteCode::parse(code));
        if (place.route == online::Route::Lan)
            say(QStringLiteral("port ") + QString::number(game->lanPort()));
    } else if (throughWindow) {
        frmJoin* j = frmJoin::get();
        j->show();
        j->txtCode->setText(code);
        j->txtAddress->setText(place.address + QLatin1Char(':') + QString::number(place.port));
        j->scrRoute->setValue(place.route == online::Route::Broker ? 1 : 0);
        j->txtGroupKey->setText(place.groupKey);
        j->txtPname->setText(args.at(5));
        (watching ? j->cmdWatch : j->cmdJoin)->click();
        lobby = dynamic_cast<online::NetworkGame*>(j->lobby());
        if (!lobby) {
            say(QStringLiteral("stopped the Join window opened no game"));
            return 4;
        }
        lobby->setOwnLevel(kLevel);
    } else {
        game = online::joinNetworkGame(place, code, args.at(5), args.at(6), watching);
        game->setOwnLevel(kLevel);
    }
    if (game)
        lobby = game.get();
    bool seatSaid = false;
    const auto lobbyChanged = [&] {
        if (net::MatchSession* s = lobby->session(); s && s->seat() != net::kNoSeat && !std::exchange(seatSaid, true))
            say(QStringLiteral("seated ") + QString::number(s->seat()));
        if (net::MatchSession* s = lobby->session(); s && s->watching() && s->phase() != net::MatchSession::Phase::Joining
                                                     && !std::exchange(seatSaid, true))
            say(QStringLiteral("watching"));
        if (lobby->canStart())
            QTimer::singleShot(0, lobby, [&] { lobby->start(); });
    };
    QObject::connect(lobby, &online::Lobby::changed, lobbyChanged);
    lobbyChanged(); // the host is seated at once
    QObject::connect(lobby, &online::Lobby::ended, [&](const QString& why) {
        say(QStringLiteral("stopped ") + why);
        quitSoon();
    });
    QObject::connect(lobby, &online::Lobby::started, [&] {
        say(QStringLiteral("started"));
        QTimer::singleShot(0, [&] {
            online::MatchLink* link = online::MatchLink::current();
            if (!link)
                return;
            net::MatchSession* s = &link->session();
            QObject::connect(s, &net::MatchSession::seatDropped, s, [&, link](int seat, const QString&) {
                say(QStringLiteral("dropped ") + QString::number(seat));
                if (takeOver)
                    link->letComputerPlay(seat);
            });
            QObject::connect(link, &online::MatchLink::caughtUp, link, [](int throws) { say(QStringLiteral("caught ") + QString::number(throws)); });
            QObject::connect(s, &net::MatchSession::takenOver, s, [](int seat) { say(QStringLiteral("taken ") + QString::number(seat)); });
            QObject::connect(link, &online::MatchLink::stopped, link, [&](const QString& why) {
                say(QStringLiteral("stopped ") + why);
                quitSoon();
            });
        });
    });

    bool battleSaid = false;
    QTimer wake; // the loop looks at the time even when no message comes
    wake.start(100);
    while (quitAt < 0 || wall.elapsed() < quitAt) {
        if (wall.elapsed() > kLimitMs) {
            say(QStringLiteral("timeout"));
            return 3;
        }
        if (platform::programEnded()) {
            say(QStringLiteral("ended"));
            return 0;
        }
        if (const frmBrontix* b = frmBrontix::current(); b && b->isVisible() && !std::exchange(battleSaid, true))
            say(QStringLiteral("battle"));
        if (realClock || waitingForTheNetwork())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        else
            platform::runFor(10);
    }
    if (frmBrontix* b = frmBrontix::current()) {
        modMain::blnInGame = false;
        b->unload();
    }
    platform::runFor(1);
    game.reset();
    platform::audioShutdown();
    return 0;
}
