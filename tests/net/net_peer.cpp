// A seat of a "1 vs 1" match played by a program of its own, for the broker tests to kill: it joins
// through the broker, says "seated N" on its standard output, and at every turn of its seat throws
// the sample throw. Usage: brontix2_net_peer PORT CA_FILE GROUP_KEY CODE NAME
#include "net/mqtt_carrier.h"
#include "net/session.h"
#include "net_samples.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: brontix2_net_peer PORT CA_FILE GROUP_KEY CODE NAME\n");
        return 2;
    }
    const std::optional<net::GroupKey> group = net::GroupKey::parse(QString::fromLocal8Bit(argv[3]));
    const std::optional<net::InviteCode> code = net::InviteCode::parse(QString::fromLocal8Bit(argv[4]));
    if (!code || !group)
        return 2;
    net::MatchSession session(net::brokerCarrier(*code, *group, QStringLiteral("127.0.0.1"),
                                                 static_cast<quint16>(QByteArray(argv[1]).toUInt()),
                                                 QString::fromLocal8Bit(argv[2])));
    QObject::connect(&session, &net::MatchSession::joined, [](int seat) {
        std::printf("seated %d\n", seat);
        std::fflush(stdout);
    });
    // "1 vs 1": after every throw of the other seat it is ours, and after ours the other seat's.
    QObject::connect(&session, &net::MatchSession::throwArrived, [&session](int index, const net::Turn&) {
        std::fprintf(stderr, "throw %d arrived\n", index);
        session.expectThrow(index + 1, session.seat());
        const bool sent = session.sendThrow(nettest::sampleTurn(session.seat(), 0x2000u + static_cast<std::uint64_t>(index + 1)));
        std::fprintf(stderr, "throw %d %s\n", index + 1, sent ? "sent" : "not sent");
        session.expectThrow(index + 2, 1 - session.seat());
    });
    QObject::connect(&session, &net::MatchSession::started, [&session] {
        std::fprintf(stderr, "started\n");
        session.expectThrow(0, net::kHostSeat);
    });
    QObject::connect(&session, &net::MatchSession::refused,
                     [](const QString& why) { std::fprintf(stderr, "refused: %s\n", qPrintable(why)); });
    QObject::connect(&session, &net::MatchSession::ended, [](const QString& why) {
        std::fprintf(stderr, "ended: %s\n", qPrintable(why));
        QCoreApplication::exit(1);
    });
    session.join(*code, {QString::fromLocal8Bit(argv[5]), QStringLiteral("Robo Brontix")});
    return QCoreApplication::exec();
}
