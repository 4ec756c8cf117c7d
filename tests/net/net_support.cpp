// The network tests' shared helpers.
#include "net_support.h"

#include <QFile>

#include <algorithm>
#include <gtest/gtest.h>

namespace nettest {

// Asks done() before running any events, so a condition that already holds returns at once. It is
// asked again when the limit has passed, so it should have no side effects. The limit is checked
// only between rounds of events, so a slow handler can overrun it.
bool waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake; // the loop wakes at least this often to look at the limit
    wake.start(10);
    while (!done()) {
        if (elapsed.elapsed() > limitMs)
            return done();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The hub keeps a bare pointer and the destructor calls back into it, so the hub must outlive its
// carriers.
HubCarrier::HubCarrier(Hub& hub, QString id) : m_hub(hub), m_id(std::move(id)) { m_hub.join(this); }

HubCarrier::~HubCarrier() { m_hub.leave(this); }

void HubCarrier::open()
{
    setState(State::Opening);
    // Open is reached on a later turn of the loop. By then a close() or breakDown() may have come
    // first, and the check keeps that state.
    QTimer::singleShot(0, this, [this] {
        if (state() == State::Opening)
            setState(State::Open);
    });
}

void HubCarrier::close()
{
    if (state() != State::Failed)
        setState(State::Closed);
}

void HubCarrier::send(const QByteArray& message)
{
    // Sending while still opening counts, so a test can open a carrier and speak before the loop
    // has run.
    if (state() == State::Opening || state() == State::Open)
        m_hub.carry(message, m_id, this);
}

void HubCarrier::deliver(const QByteArray& message, const QString& from)
{
    // The state is read on arrival, so a message queued before close() is dropped.
    if (state() == State::Open || state() == State::Opening)
        Q_EMIT received(message, from);
}

void Hub::carry(const QByteArray& message, const QString& from, const HubCarrier* sender)
{
    if (hold && hold(message)) {
        m_held.push_back({message, from, sender});
        return;
    }
    // Queued calls let send() return before anyone reacts, and keep each receiver's order. With c
    // as the context, Qt discards calls still pending for a destroyed member.
    for (HubCarrier* c : m_members)
        if (c != sender)
            QMetaObject::invokeMethod(c, [c, message, from] { c->deliver(message, from); }, Qt::QueuedConnection);
}

void Hub::release()
{
    // Cleared first, or carry() would put the same messages back on hold.
    hold = nullptr;
    // The sender is only compared as a pointer, never followed, so one that has left is harmless;
    // its held messages are dropped.
    for (const Held& h : std::exchange(m_held, {}))
        if (std::find(m_members.begin(), m_members.end(), h.sender) != m_members.end())
            carry(h.message, h.from, h.sender);
}

// The slots write into this object for as long as the session lives, so a Heard must outlive its
// session and stay at its address.
void Heard::listen(net::MatchSession& s)
{
    QObject::connect(&s, &net::MatchSession::throwArrived, &s,
                     [this](int index, const net::Turn& t) { throws.emplace_back(index, t); });
    QObject::connect(&s, &net::MatchSession::seatDropped, &s, [this](int seat, const QString&) { dropped.push_back(seat); });
    QObject::connect(&s, &net::MatchSession::seatBack, &s, [this](int seat) { back.push_back(seat); });
    QObject::connect(&s, &net::MatchSession::refused, &s, [this](const QString& why) { refused.append(why); });
    QObject::connect(&s, &net::MatchSession::ended, &s, [this](const QString& why) { ended = why; });
    QObject::connect(&s, &net::MatchSession::caughtUp, &s, [this](int n) { caughtUp = n; });
    QObject::connect(&s, &net::MatchSession::started, &s, [this] { started = true; });
}

// Position i in sessions and heard must be seat i, and order must not be empty. With order 0, 2,
// 1, 3, throw 5 falls to order[1], seat 2.
std::vector<net::Turn> playScript(const std::vector<net::MatchSession*>& sessions, std::vector<Heard*> heard,
                                  int throws, const std::vector<int>& order, int firstIndex)
{
    const auto seatOf = [&](int k) { return order[static_cast<std::size_t>(k) % order.size()]; };
    // Leaves out throws below firstIndex, which an earlier script left in the same Heard.
    const auto heardSince = [&](std::size_t i) {
        return std::count_if(heard[i]->throws.begin(), heard[i]->throws.end(),
                             [&](const auto& t) { return t.first >= firstIndex; });
    };
    std::vector<net::Turn> made;
    std::vector<std::ptrdiff_t> remote(sessions.size(), 0);
    for (int k = firstIndex; k < firstIndex + throws; ++k) {
        const int seat = seatOf(k);
        for (net::MatchSession* s : sessions)
            s->expectThrow(k, seat);
        // Each throw has its own hash and angle, so that a mix-up shows.
        net::Turn t = sampleTurn(seat, 0x1000u + static_cast<std::uint64_t>(k));
        t.record.command.angle = QString::number(10 + k);
        EXPECT_TRUE(sessions[static_cast<std::size_t>(seat)]->sendThrow(t)) << "throw " << k;
        made.push_back(t);
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            if (static_cast<int>(i) == seat)
                continue;
            // A seat's own throws do not come back to it through throwArrived, so only the others'
            // are counted.
            ++remote[i];
            // An ended session stops the wait early instead of using up the limit; the check on
            // ended below reports it.
            EXPECT_TRUE(waitFor([&] { return heardSince(i) >= remote[i] || !heard[i]->ended.isEmpty(); }))
                << "seat " << i << " waits for throw " << k;
        }
    }
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "seat " << i);
        const std::vector<net::Turn>& all = sessions[i]->turns();
        EXPECT_GE(all.size(), made.size());
        if (all.size() < made.size())
            continue;
        // Only the tail is compared, as turns() also holds earlier throws: after 5 and then 4
        // more, the last 4 of 9.
        EXPECT_TRUE(std::equal(made.begin(), made.end(), all.end() - static_cast<std::ptrdiff_t>(made.size())));
        int expected = firstIndex;
        for (const auto& [index, turn] : heard[i]->throws) {
            if (index < firstIndex)
                continue;
            // Steps over this seat's own throws: for seat 2 in the order 0, 2, 1, 3 the indices
            // heard are 0, 2, 3, 4, 6.
            while (seatOf(expected) == static_cast<int>(i))
                ++expected;
            EXPECT_EQ(index, expected) << "in order";
            EXPECT_EQ(turn, made[static_cast<std::size_t>(index - firstIndex)]);
            ++expected;
        }
        EXPECT_TRUE(heard[i]->refused.isEmpty()) << heard[i]->refused.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(heard[i]->ended.isEmpty()) << heard[i]->ended.toStdString();
    }
    return made;
}

QString brokerGroupKey(const QString& dir)
{
    QFile f(dir + QStringLiteral("/group.key"));
    // Trimming keeps a line break at the file's end out of the key.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QString();
}

} // namespace nettest
