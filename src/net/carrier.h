// A carrier moves a match's messages between the machines of a match: a LAN host and its clients
// over TCP, or every seat through an MQTT broker. It knows nothing of their meaning; it delivers each
// message with the name of the connection it came from (a peer), which the transport vouches for.
// Everything happens on the thread that owns the carrier (the UI thread), through Qt's event loop:
// no call blocks, and every result arrives as a signal.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace net {

class Carrier : public QObject {
    Q_OBJECT
public:
    enum class State {
        Closed,  // not yet opened, or closed by us
        Opening, // listening starts, or the connection is being made
        Open,    // messages flow
        Failed,  // the connection was lost or never made: errorText() says why
    };

    explicit Carrier(QObject* parent = nullptr) : QObject(parent) {}

    // Starts listening or connecting; stateChanged and failed tell how it goes.
    virtual void open() = 0;
    // Closes for good, politely (a broker publishes no last will). Nothing is delivered afterwards.
    virtual void close() = 0;
    // To everyone else in the match (a message meant for one peer says so itself: every seat sees
    // every message of a seat, so its sequence has no holes). Before the carrier is open, messages
    // wait and go out in order once it is; after it has closed or failed they are dropped.
    virtual void send(const QByteArray& message) = 0;
    // A LAN host passes a checked message from one client on to the others; where the transport
    // delivers to everyone itself (the broker), nothing.
    virtual void relay(const QString& fromPeer, const QByteArray& message) { (void)fromPeer; (void)message; }
    // A LAN host closes one client's connection; elsewhere nothing.
    virtual void disconnectPeer(const QString& peer) { (void)peer; }
    // A LAN host: the peer said hello and was given a seat, and hears the match from now on (what
    // send and relay carry). Until then it hears only what sendTo says to it, and is closed unless
    // it is admitted soon. Elsewhere nothing.
    virtual void admitPeer(const QString& peer) { (void)peer; }
    // To one peer only where the transport can (a LAN host's client); elsewhere to everyone, as send.
    virtual void sendTo(const QString& peer, const QByteArray& message)
    {
        (void)peer;
        send(message);
    }
    // Every message arrives through the host, which checked its sender (a LAN client): the peer
    // named with it is the host's, whoever wrote it.
    virtual bool relayed() const { return false; }
    // Our own connection's name, as the others' carriers name it.
    virtual QString selfPeer() const = 0;

    State state() const { return m_state; }
    QString errorText() const { return m_error; }

Q_SIGNALS:
    void stateChanged(net::Carrier::State state);
    void received(const QByteArray& message, const QString& peer);
    // A peer's connection is gone (a LAN host sees a client close); its seat is the session's business.
    void peerGone(const QString& peer, const QString& why);
    // One line for the players: the carrier can carry no more ("Lost the connection to the host: ...").
    void failed(const QString& why);
    // A message was thrown away before it could be read (a line over the size limit), in one line.
    void discarded(const QString& why);

protected:
    void setState(State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        Q_EMIT stateChanged(state);
    }
    void fail(const QString& why)
    {
        if (m_state == State::Failed || m_state == State::Closed)
            return;
        m_error = why;
        setState(State::Failed);
        Q_EMIT failed(why);
    }

private:
    State m_state = State::Closed;
    QString m_error;
};

} // namespace net
