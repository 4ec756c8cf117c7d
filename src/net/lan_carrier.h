// The LAN carriers: the host listens on TCP and passes what its clients say on to the others; a
// client connects to the host's address. One message a line, newline-delimited, at most
// kMaxMessageBytes a line. A peer is named by its TCP address and port as both ends see them
// ("tcp-192.168.1.7-53122"), so a client knows its own name without being told.
#pragma once

#include "net/carrier.h"
#include "net/line_reader.h"
#include "net/protocol.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <memory>

namespace net {

// The peer name of one end of a TCP connection (an IPv4 address seen through IPv6 reads as IPv4).
QString tcpPeerName(const QHostAddress& address, quint16 port);

class LanHost : public Carrier {
    Q_OBJECT
public:
    // Connections held at once: the seats, and a few joiners or rejoiners knocking (connected, no
    // seat yet). A knock over the bound closes the oldest knock, so connections that never say
    // hello cannot shut the seats' players out.
    static constexpr int kMaxKnocking = 8;
    static constexpr int kMaxConnections = kMaxSeats + kMaxWatchers + kMaxKnocking;
    // A knocking connection not admitted within this is closed, in ms of wall time.
    static constexpr int kHelloWaitMs = 5000;
    // A client that leaves this much unread is cut off rather than buffered without end.
    static constexpr qint64 kMaxUnsentBytes = 8 * kMaxMessageBytes;

    explicit LanHost(QHostAddress address = QHostAddress::Any, quint16 port = kLanPort, QObject* parent = nullptr);
    ~LanHost() override;

    void open() override;
    void close() override;
    void send(const QByteArray& message) override;
    void relay(const QString& fromPeer, const QByteArray& message) override;
    void disconnectPeer(const QString& peer) override;
    void admitPeer(const QString& peer) override;
    void sendTo(const QString& peer, const QByteArray& message) override;
    QString selfPeer() const override { return QStringLiteral("host"); }
    // Tests: a shorter wait for a knocking connection's admission.
    void setHelloWait(int ms) { m_helloWaitMs = ms; }

    // The port it listens on (the one chosen when it was asked for port 0); 0 before it listens.
    quint16 port() const { return m_server.serverPort(); }
    // The address it listens on, as given.
    const QHostAddress& address() const { return m_address; }
    int connections() const { return static_cast<int>(m_clients.size()); }
    int knocking() const;

private:
    struct Client {
        QPointer<QTcpSocket> socket;
        LineReader reader{kMaxMessageBytes};
        bool admitted = false;
        quint64 order = 0; // when it connected, in the order of connections
    };
    void accept();
    void readFrom(const QString& peer);
    // Closes the connection; peerGone tells the session unless it was only knocking and announce is false.
    void drop(const QString& peer, const QString& why, bool announce = true);
    void write(Client& client, const QString& peer, const QByteArray& line);
    void closeOldestKnock();

    QTcpServer m_server;
    QHostAddress m_address;
    quint16 m_port;
    // Shared: a client closed while its lines are read (a hello turned away) lives until they are.
    std::map<QString, std::shared_ptr<Client>> m_clients;
    quint64 m_connected = 0;
    int m_helloWaitMs = kHelloWaitMs;
};

class LanClient : public Carrier {
    Q_OBJECT
public:
    // host: a name or an address as the player typed it, or as a LAN offer gave it.
    explicit LanClient(QString host, quint16 port = kLanPort, QObject* parent = nullptr);
    ~LanClient() override;

    void open() override;
    void close() override;
    void send(const QByteArray& message) override;
    bool relayed() const override { return true; }
    QString selfPeer() const override;

private:
    void read();
    void lost(const QString& why);

    QTcpSocket m_socket;
    QString m_host;
    quint16 m_port;
    LineReader m_reader{kMaxMessageBytes};
    QByteArray m_pending; // lines sent before the connection was made
    bool m_closing = false;
};

} // namespace net
