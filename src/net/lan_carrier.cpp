// The LAN carriers over Qt Network: the host's server and its clients' connections, line framing,
// and the one-line errors of a connection that fails.
#include "net/lan_carrier.h"

#include <QTimer>
#include <algorithm>

namespace net {

namespace {

constexpr int kConnectLimitMs = 10'000; // an address that never answers (no host there)

QString describe(const QString& host, quint16 port) { return host + QLatin1Char(':') + QString::number(port); }

// What went wrong with a connection to the host, in plain words that say what to do (the socket's
// own error text is the system's, in its words).
QString plainSocketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return LanClient::tr("nobody hosts a game there. Check the address and port, and that the host's game is open");
    case QAbstractSocket::HostNotFoundError:
        return LanClient::tr("no computer has that name. Check the address");
    case QAbstractSocket::RemoteHostClosedError:
        return LanClient::tr("the host closed the connection");
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
        return LanClient::tr("the network did not carry it. Check this computer's network connection");
    default:
        return LanClient::tr("the connection failed. Check the network and try again");
    }
}

} // namespace

QString tcpPeerName(const QHostAddress& address, quint16 port)
{
    bool v4 = false;
    const quint32 ipv4 = address.toIPv4Address(&v4);
    QString a = v4 ? QHostAddress(ipv4).toString() : address.toString();
    for (QChar& c : a)
        if (c == u':' || c == u'%')
            c = u'_';
    return QStringLiteral("tcp-") + a + QLatin1Char('-') + QString::number(port);
}

// ---- The host.

LanHost::LanHost(QHostAddress address, quint16 port, QObject* parent)
    : Carrier(parent), m_address(std::move(address)), m_port(port)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LanHost::accept);
}

LanHost::~LanHost() { close(); }

void LanHost::open()
{
    setState(State::Opening);
    if (!m_server.listen(m_address, m_port)) {
        fail(m_server.serverError() == QAbstractSocket::AddressInUseError
                 ? tr("Cannot host a game on port %1: another program uses it. Close that program and host again")
                       .arg(m_port)
                 : tr("Cannot host a game on port %1: this computer does not allow it. Check its network settings")
                       .arg(m_port));
        return;
    }
    setState(State::Open);
}

void LanHost::close()
{
    m_server.close();
    for (auto& [peer, client] : m_clients)
        if (client->socket) {
            // Cut off first: a disconnected signal during the close would call drop, which erases
            // from the map this loop is walking.
            client->socket->disconnect(this);
            client->socket->disconnectFromHost();
            client->socket->deleteLater();
        }
    m_clients.clear();
    if (state() != State::Failed)
        setState(State::Closed);
}

int LanHost::knocking() const
{
    return static_cast<int>(std::count_if(m_clients.begin(), m_clients.end(), [](const auto& c) { return !c.second->admitted; }));
}

void LanHost::closeOldestKnock()
{
    auto oldest = m_clients.end();
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it)
        if (!it->second->admitted && (oldest == m_clients.end() || it->second->order < oldest->second->order))
            oldest = it;
    if (oldest != m_clients.end())
        drop(oldest->first, tr("it made way for a newer connection"), false);
}

void LanHost::accept()
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Making way comes before the total is checked: the slot it frees can let the new
        // connection in even when all were taken. Only clients not yet admitted are closed for a
        // newcomer.
        if (knocking() >= kMaxKnocking)
            closeOldestKnock();
        if (static_cast<int>(m_clients.size()) >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            Q_EMIT discarded(QStringLiteral("a connection turned away: ") + QString::number(kMaxConnections)
                             + QStringLiteral(" are open already"));
            continue;
        }
        const QString peer = tcpPeerName(socket->peerAddress(), socket->peerPort());
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto client = std::make_shared<Client>();
        client->socket = socket;
        client->order = ++m_connected;
        m_clients[peer] = std::move(client);
        connect(socket, &QTcpSocket::readyRead, this, [this, peer] { readFrom(peer); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, peer] { drop(peer, tr("it closed the connection")); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, peer] { drop(peer, tr("its connection broke")); });
        // Its hello and the host's welcome take milliseconds; one that stays silent holds a slot.
        QTimer::singleShot(m_helloWaitMs, socket, [this, peer, order = m_connected] {
            const auto it = m_clients.find(peer);
            if (it != m_clients.end() && it->second->order == order && !it->second->admitted)
                drop(peer, QStringLiteral("it was not admitted within ") + QString::number(m_helloWaitMs) + QStringLiteral(" ms"),
                     false);
        });
    }
}

// Admission lets send and relay reach the peer, takes it out of knocking(), and makes its loss in
// drop always reported by peerGone. An unknown name is ignored.
void LanHost::admitPeer(const QString& peer)
{
    if (const auto it = m_clients.find(peer); it != m_clients.end())
        it->second->admitted = true;
}

void LanHost::readFrom(const QString& peer)
{
    const auto it = m_clients.find(peer);
    if (it == m_clients.end() || !it->second->socket)
        return;
    // The copy keeps the client and its reader alive while feed runs: a slot on received may drop
    // this peer, which erases the map's own pointer. Lines of clients not yet admitted are passed
    // on too, since a hello comes before admission.
    const std::shared_ptr<Client> client = it->second;
    const QByteArray data = client->socket->readAll();
    client->reader.feed(
        data,
        [this, peer](const QByteArray& line) {
            if (m_clients.count(peer) != 0) // what a connection closed meanwhile sent is not heard
                Q_EMIT received(line, peer);
        },
        [this, peer] {
            Q_EMIT discarded(QStringLiteral("a line over ") + QString::number(kMaxMessageBytes)
                             + QStringLiteral(" bytes from ") + peer);
        });
}

void LanHost::drop(const QString& peer, const QString& why, bool announce)
{
    const auto it = m_clients.find(peer);
    if (it == m_clients.end())
        return;
    if (QTcpSocket* socket = it->second->socket) {
        // Cut off before abort, whose disconnected signal would otherwise come back into drop. The
        // deletion is put off because drop may be running inside one of this socket's own signals.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    // Read before the erase. The name closeOldestKnock passes is the map's own key and ends with
    // the entry; that call, with announce false and a client not admitted, does not use it again.
    const bool admitted = it->second->admitted;
    m_clients.erase(it);
    if (announce || admitted)
        Q_EMIT peerGone(peer, why);
}

void LanHost::write(Client& client, const QString& peer, const QByteArray& line)
{
    if (!client.socket)
        return;
    // The bytes the socket still holds and the new line are counted together; a line that would
    // pass the limit is not written. Without the limit, a peer that stops reading would make the
    // buffer grow with each message.
    if (client.socket->bytesToWrite() + line.size() > kMaxUnsentBytes) {
        // Deferred: the caller may be walking the list of clients.
        QTimer::singleShot(0, this, [this, peer] { drop(peer, tr("it stopped reading")); });
        return;
    }
    client.socket->write(line);
}

void LanHost::send(const QByteArray& message)
{
    if (state() != State::Open)
        return;
    const QByteArray line = framedLine(message);
    for (auto& [peer, client] : m_clients)
        if (client->admitted)
            write(*client, peer, line);
}

// Admission is not asked for, so the host can answer a hello before it admits the peer. For an
// unknown peer nothing happens.
void LanHost::sendTo(const QString& peer, const QByteArray& message)
{
    if (state() != State::Open)
        return;
    if (const auto it = m_clients.find(peer); it != m_clients.end())
        write(*it->second, peer, framedLine(message));
}

void LanHost::relay(const QString& fromPeer, const QByteArray& message)
{
    if (state() != State::Open)
        return;
    const QByteArray line = framedLine(message);
    for (auto& [peer, client] : m_clients)
        if (peer != fromPeer && client->admitted)
            write(*client, peer, line);
}

// Unlike drop, this emits no peerGone, even for an admitted peer. The peer leaves the map at once,
// so nothing more is read from it or sent to it.
void LanHost::disconnectPeer(const QString& peer)
{
    const auto it = m_clients.find(peer);
    if (it == m_clients.end())
        return;
    if (QTcpSocket* socket = it->second->socket) {
        socket->disconnect(this);
        socket->disconnectFromHost(); // what was written still goes out first
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    m_clients.erase(it);
}

// ---- A client.

LanClient::LanClient(QString host, quint16 port, QObject* parent) : Carrier(parent), m_host(std::move(host)), m_port(port)
{
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        setState(State::Open);
        // Pending lines were framed when they were queued, so they go out as they stand, in one
        // write.
        if (!m_pending.isEmpty())
            m_socket.write(std::exchange(m_pending, {}));
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &LanClient::read);
    // A broken connection may raise both this signal and errorOccurred; lost reports the first and
    // ignores the other.
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { lost(plainSocketError(QAbstractSocket::RemoteHostClosedError)); });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) { lost(plainSocketError(e)); });
}

LanClient::~LanClient() { close(); }

void LanClient::open()
{
    setState(State::Opening);
    m_socket.connectToHost(m_host, m_port);
    // The timer is not cancelled; the state test makes it do nothing once the connection has
    // opened or failed. The 10'000 ms are shown as 10 s.
    QTimer::singleShot(kConnectLimitMs, this, [this] {
        if (state() == State::Opening)
            lost(tr("no answer within %1 s. Check the address, and that both computers are on one network")
                     .arg(kConnectLimitMs / 1000));
    });
}

void LanClient::close()
{
    if (state() == State::Closed)
        return;
    // Set before the disconnect, whose signal may come at once: lost would take our own close for
    // a lost connection.
    m_closing = true;
    m_pending.clear();
    m_socket.disconnectFromHost();
    if (state() != State::Failed)
        setState(State::Closed);
}

void LanClient::send(const QByteArray& message)
{
    // While opening, messages wait in m_pending, under the same limit as the host's unsent bytes.
    // One that would reach the limit, or that comes in any other state, is not kept.
    if (state() == State::Open)
        m_socket.write(framedLine(message));
    else if (state() == State::Opening && m_pending.size() + message.size() < LanHost::kMaxUnsentBytes)
        m_pending += framedLine(message);
}

// This matches the name the host gives this client only where no address translation lies between
// them. Until the socket is connected it has no local address or port to name.
QString LanClient::selfPeer() const { return tcpPeerName(m_socket.localAddress(), m_socket.localPort()); }

void LanClient::read()
{
    m_reader.feed(
        m_socket.readAll(), [this](const QByteArray& line) { Q_EMIT received(line, QStringLiteral("host")); },
        [this] {
            Q_EMIT discarded(QStringLiteral("a line over ") + QString::number(kMaxMessageBytes)
                             + QStringLiteral(" bytes from the host"));
        });
}

void LanClient::lost(const QString& why)
{
    if (m_closing || state() == State::Failed)
        return;
    // Read before fail changes the state, since it picks between a connection that was lost and
    // one that was never made.
    const bool wasOpen = state() == State::Open;
    fail((wasOpen ? tr("Lost the connection to the host at %1: %2") : tr("Could not reach the host at %1: %2"))
             .arg(describe(m_host, m_port), why));
    m_socket.abort(); // its signals find the carrier failed already
}

} // namespace net
