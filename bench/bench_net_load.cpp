// One broker's load: matches of four raw libmosquitto clients each, all on one thread with its own
// poll loop (a thousand network threads would measure the bench, not the broker). Every client
// sends a heartbeat each second and a throw-sized message every few seconds on its seat topic,
// and hears its match's three others; spectators besides (clients that only listen, spread over the
// matches in turn) hear all four seats of theirs. The throw carries its send time in its hash field, so that
// each delivery is timed. The broker's CPU and memory come from /proc/<pid>/stat and status.
#include "bench_net.h"

#include "net/invite.h"
#include "net/mqtt_carrier.h"

#include <QRandomGenerator>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <poll.h>
#include <unistd.h>

namespace benchnet {

namespace {

// Being qint64, it makes products such as throwMs * kMs 64-bit: 5000 ms is 5'000'000'000 ns, more
// than an int holds.
constexpr qint64 kMs = 1'000'000; // nanoseconds
constexpr qint64 kHeartbeatNs = 1000 * kMs;
constexpr qint64 kDrainNs = 3000 * kMs; // for the last messages to arrive after the window
constexpr qint64 kMiscNs = 100 * kMs;   // keep-alive bookkeeping of every client

// Written by the callbacks and by pass, all on the one thread, so there are no locks. The heard
// and watched fields count deliveries, not messages: one throw heard by three seats adds 3.
struct Counters {
    qint64 throwsSent = 0;
    qint64 beatsSent = 0;
    qint64 throwsHeard = 0;
    qint64 beatsHeard = 0;
    qint64 throwsWatched = 0;    // heard by spectators
    qint64 beatsWatched = 0;
    qint64 throwsToWatch = 0;    // each throw sent, once for every spectator of its match
    qint64 beatsToWatch = 0;
    std::vector<double> watchLatencyMs;
    // Subscriptions acknowledged, one for each client; load opens its window when this reaches the
    // number of clients.
    int subscribed = 0;
    std::vector<double> latencyMs;
    // Set once the window starts and left on, so throws that arrive during the drain are timed
    // too.
    bool timing = false;
};

// What a client's callbacks are given: its match's topic filter, and whether it only watches.
struct Listener {
    QByteArray filter;
    bool spectator = false;
};

// An empty topic marks a spectator, and pass then publishes nothing for it. Copies share the mosq
// handle, which load destroys once at the end.
struct Client {
    mosquitto* mosq = nullptr;
    QByteArray topic;
    int watchers = 0; // the spectators of its match
    // Both due times are absolute nowNs values that pass moves on by whole periods.
    qint64 nextBeat = 0;
    qint64 nextThrow = 0;
};

Counters g_counts;

// Subscribing waits for the broker's acceptance, which arrives through a later pass. No Local
// keeps a client's own messages from coming back to it, so a message reaches three seats and not
// four. After a refusal the client never subscribes, and load's wait runs to its time limit.
void onConnect(mosquitto* m, void* obj, int rc)
{
    if (rc == 0)
        mosquitto_subscribe_v5(m, nullptr, static_cast<const Listener*>(obj)->filter.constData(), 1, MQTT_SUB_OPT_NO_LOCAL, nullptr);
    else
        std::fprintf(stderr, "connect refused: %s\n", mosquitto_reason_string(rc));
}

void onSubscribe(mosquitto*, void*, int, int, const int*) { ++g_counts.subscribed; }

// Called from within mosquitto_loop_read. The kind is found by a plain text search, so a payload
// without the throw marker counts as a heartbeat.
void onMessage(mosquitto*, void* obj, const mosquitto_message* msg)
{
    const bool spectator = static_cast<const Listener*>(obj)->spectator;
    // A view of the library's buffer without a copy, to be used only while this callback runs.
    const QByteArray payload = QByteArray::fromRawData(static_cast<const char*>(msg->payload), msg->payloadlen);
    if (!payload.contains("\"type\":\"throw\"")) {
        ++(spectator ? g_counts.beatsWatched : g_counts.beatsHeard);
        return;
    }
    ++(spectator ? g_counts.throwsWatched : g_counts.throwsHeard);
    const qsizetype at = payload.indexOf("\"hash\":\"");
    if (g_counts.timing && at >= 0) {
        // The 8 skips "hash":" with its quotes, and the next 16 characters are the send time in
        // hex. Sender and receiver share one process and clock, so the difference is the latency:
        // 2'500'000 ns gives 2.5 ms.
        const qint64 sent = static_cast<qint64>(payload.mid(at + 8, 16).toULongLong(nullptr, 16));
        (spectator ? g_counts.watchLatencyMs : g_counts.latencyMs).push_back(static_cast<double>(nowNs() - sent) / kMs);
    }
}

struct ProcStat {
    double cpuSeconds = 0;
    double rssMb = 0;
    double peakMb = 0;
};

// The CPU time is a running total since the process started, so callers subtract two readings.
// What cannot be read stays 0.
ProcStat procStat(qint64 pid)
{
    ProcStat s;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // The command name may itself hold spaces or parentheses, so the split starts after the
        // last one.
        const QByteArray line = stat.readAll();
        // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // State is f[0], so field n is f[n - 3], and 14 and 15 become 11 and 12. At 100 ticks a
        // second, 250 + 50 ticks make 3 s.
        if (f.size() > 12)
            s.cpuSeconds = static_cast<double>(f[11].toLongLong() + f[12].toLongLong()) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& l : status.readAll().split('\n')) {
            // simplified() turns the tabs and padding into single spaces, so a line with 5120 kB
            // yields 5120, or 5 MB. A line with no second word yields 0.
            const double kb = l.simplified().split(' ').value(1).toDouble();
            if (l.startsWith("VmRSS:"))
                s.rssMb = kb / 1024;
            else if (l.startsWith("VmHWM:"))
                s.peakMb = kb / 1024;
        }
    return s;
}

double ownCpuSeconds() { return static_cast<double>(clock()) / CLOCKS_PER_SEC; }

// One pass of the poll loop: reads and writes what is ready, then the due publishes.
void pass(std::vector<Client>& clients, std::vector<pollfd>& fds, bool publishing, const QByteArray& beat,
          const QByteArray& throwTemplate, qint64 throwNs, qint64& nextMisc)
{
    // Filled anew each pass, since a client wants POLLOUT only while it has output waiting. fds[i]
    // belongs to clients[i], so both vectors must have the same length.
    for (std::size_t i = 0; i < clients.size(); ++i) {
        fds[i].fd = mosquitto_socket(clients[i].mosq);
        fds[i].events = POLLIN | (mosquitto_want_write(clients[i].mosq) ? POLLOUT : 0);
        fds[i].revents = 0;
    }
    // The 5 ms limit lets due publishes go out even when no socket has anything to read.
    poll(fds.data(), fds.size(), 5);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        // Errors and hang-ups go to the read call as well, so that the library notices the broken
        // connection.
        if (fds[i].revents & (POLLIN | POLLERR | POLLHUP))
            mosquitto_loop_read(clients[i].mosq, 1);
        if (fds[i].revents & POLLOUT)
            mosquitto_loop_write(clients[i].mosq, 1);
    }
    // One reading serves the whole pass: a throw published late in the loop still carries this
    // time, so its latency includes the wait behind the earlier clients.
    const qint64 now = nowNs();
    if (now >= nextMisc) {
        for (Client& c : clients)
            mosquitto_loop_misc(c.mosq);
        nextMisc = now + kMiscNs;
    }
    if (!publishing)
        return;
    for (Client& c : clients) {
        if (c.topic.isEmpty())
            continue; // a spectator says nothing
        // At most one heartbeat per client and pass. The due time moves by a full period, not from
        // now, so a delay does not lower the rate: 2.5 s behind, the next three passes send one
        // each.
        if (now >= c.nextBeat) {
            mosquitto_publish(c.mosq, nullptr, c.topic.constData(), static_cast<int>(beat.size()), beat.constData(), 1, false);
            ++g_counts.beatsSent;
            g_counts.beatsToWatch += c.watchers;
            c.nextBeat += kHeartbeatNs;
        }
        if (now >= c.nextThrow) {
            // The template is shared by all clients, so the send time goes into a copy, in place
            // of the sixteen zeros.
            QByteArray t = throwTemplate;
            t.replace("0000000000000000", net::hex64(static_cast<std::uint64_t>(now)).toLatin1());
            mosquitto_publish(c.mosq, nullptr, c.topic.constData(), static_cast<int>(t.size()), t.constData(), 1, false);
            ++g_counts.throwsSent;
            g_counts.throwsToWatch += c.watchers;
            c.nextThrow += throwNs;
        }
    }
}

} // namespace

// Returns 0 only when the delivery counts match exactly, 1 otherwise or when the broker or a
// client fails to start. Needs at least one match, as codes[0] and w % matches are used, and a
// positive throwMs.
int load(int matches, int seconds, int throwMs, int spectators)
{
    mosquitto_lib_init();
    std::vector<net::InviteCode> codes;
    for (int m = 0; m < matches; ++m)
        codes.push_back(net::InviteCode::generate());
    Broker broker;
    if (!broker.start())
        return 1;
    const QByteArray groupKey = broker.key().toLatin1();
    const ProcStat idle = procStat(broker.pid);

    net::Message beatMsg;
    beatMsg.type = net::MessageType::Heartbeat;
    // Every match sends payloads with this first match's id; the broker routes by topic alone, so
    // they still reach the right seats.
    beatMsg.match = codes[0].matchId();
    beatMsg.seat = 1;
    beatMsg.seq = 4321;
    const QByteArray beat = net::encodeMessage(beatMsg);
    net::Message throwMsg = beatMsg;
    throwMsg.type = net::MessageType::Throw;
    throwMsg.index = 17;
    throwMsg.turn = realisticTurn(1, 0);
    const QByteArray throwTemplate = net::encodeMessage(throwMsg);

    std::vector<int> watchers(static_cast<std::size_t>(matches), 0);
    // Five spectators over three matches give 2, 2 and 1.
    for (int w = 0; w < spectators; ++w)
        ++watchers[static_cast<std::size_t>(w % matches)];
    std::vector<Listener> listeners; // seats' then spectators' of each match: never moved once made
    // The clients keep pointers into this vector, so it must not reallocate. Match m has its
    // seats' entry at 2m and its spectators' at 2m + 1.
    listeners.reserve(2 * static_cast<std::size_t>(matches));
    for (const net::InviteCode& c : codes) {
        const QByteArray filter = net::matchTopicFilter(c.matchId()).toUtf8();
        listeners.push_back({filter, false});
        listeners.push_back({filter, true});
    }
    std::vector<Client> clients;
    const QByteArray ca = broker.ca().toLocal8Bit();
    const qint64 connectStart = nowNs();
    for (int m = 0; m < matches; ++m)
        for (int s = 0; s < 4 + watchers[static_cast<std::size_t>(m)]; ++s) {
            const bool watching = s >= 4;
            // Client ids must differ, because a broker drops the older connection when an id is
            // used again. Seats end in -0 to -3, spectators in -w4 and up.
            const QString id = codes[static_cast<std::size_t>(m)].matchId() + (watching ? QStringLiteral("-w") : QStringLiteral("-"))
                               + QString::number(s);
            Client c;
            c.watchers = watchers[static_cast<std::size_t>(m)];
            c.mosq = mosquitto_new(id.toUtf8().constData(), true, &listeners[2 * static_cast<std::size_t>(m) + (watching ? 1 : 0)]);
            // No Local exists only in MQTT 5, so the version is set before connecting.
            mosquitto_int_option(c.mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
            // Without this, small packets could be held back by the TCP stack and the delay would
            // show up as broker latency.
            mosquitto_int_option(c.mosq, MOSQ_OPT_TCP_NODELAY, 1);
            mosquitto_username_pw_set(c.mosq, net::kGroupUser, groupKey.constData());
            mosquitto_tls_set(c.mosq, ca.constData(), nullptr, nullptr, nullptr, nullptr);
            mosquitto_connect_callback_set(c.mosq, onConnect);
            mosquitto_subscribe_callback_set(c.mosq, onSubscribe);
            mosquitto_message_callback_set(c.mosq, onMessage);
            if (mosquitto_connect(c.mosq, "127.0.0.1", broker.port, 30) != MOSQ_ERR_SUCCESS) {
                std::fprintf(stderr, "client %s could not connect\n", qPrintable(id));
                return 1;
            }
            if (!watching)
                c.topic = net::seatTopic(codes[static_cast<std::size_t>(m)].matchId(), id).toUtf8();
            clients.push_back(c);
        }
    std::vector<pollfd> fds(clients.size());
    qint64 nextMisc = 0;
    // These passes also carry the subscriptions out. Nothing is published yet, so no seat misses a
    // message for having joined late.
    while (g_counts.subscribed < static_cast<int>(clients.size()) && nowNs() - connectStart < 120'000 * kMs)
        pass(clients, fds, false, beat, throwTemplate, 0, nextMisc);
    const double connectS = static_cast<double>(nowNs() - connectStart) / 1e9;
    // The baseline for the CPU figure, which leaves out the cost of the TLS handshakes.
    const ProcStat connected = procStat(broker.pid);

    // The window: every client's beats and throws spread evenly over their periods.
    const qint64 throwNs = throwMs * kMs;
    const qint64 start = nowNs();
    for (Client& c : clients) {
        c.nextBeat = start + static_cast<qint64>(QRandomGenerator::global()->bounded(1000)) * kMs;
        c.nextThrow = start + static_cast<qint64>(QRandomGenerator::global()->bounded(throwMs)) * kMs;
    }
    g_counts.timing = true;
    const double ownBefore = ownCpuSeconds();
    while (nowNs() - start < seconds * 1000 * kMs)
        pass(clients, fds, true, beat, throwTemplate, throwNs, nextMisc);
    const double windowS = static_cast<double>(nowNs() - start) / 1e9;
    // Read before the drain, so that the CPU time and windowS cover the same span.
    const ProcStat busy = procStat(broker.pid);
    const double ownCpu = ownCpuSeconds() - ownBefore;
    const qint64 drainEnd = nowNs() + kDrainNs;
    // Reading goes on without new publishes; otherwise messages still under way would count as
    // lost.
    while (nowNs() < drainEnd)
        pass(clients, fds, false, beat, throwTemplate, throwNs, nextMisc);

    for (Client& c : clients) {
        mosquitto_disconnect(c.mosq);
        mosquitto_loop_write(c.mosq, 1);
        mosquitto_destroy(c.mosq);
    }
    const double inRate = static_cast<double>(g_counts.beatsSent + g_counts.throwsSent) / windowS;
    // Deliveries from the drain are included, since they answer publishes made in the window.
    const double outRate = static_cast<double>(g_counts.beatsHeard + g_counts.throwsHeard + g_counts.beatsWatched + g_counts.throwsWatched) / windowS;
    std::printf("%d matches, %d spectators besides, %zu TLS connections (all subscribed in %.1f s), a %d s window\n", matches,
                spectators, clients.size(), connectS, seconds);
    std::printf("each client: a %lld-byte heartbeat a second, a %lld-byte throw every %d ms\n",
                static_cast<long long>(beat.size()), static_cast<long long>(throwTemplate.size()), throwMs);
    std::printf("published %.0f msg/s, delivered %.0f msg/s; throws delivered %lld of %lld x 3, heartbeats %lld of %lld x 3\n",
                inRate, outRate, static_cast<long long>(g_counts.throwsHeard), static_cast<long long>(g_counts.throwsSent),
                static_cast<long long>(g_counts.beatsHeard), static_cast<long long>(g_counts.beatsSent));
    if (spectators > 0)
        std::printf("spectators: throws delivered %lld of %lld, heartbeats %lld of %lld\n",
                    static_cast<long long>(g_counts.throwsWatched), static_cast<long long>(g_counts.throwsToWatch),
                    static_cast<long long>(g_counts.beatsWatched), static_cast<long long>(g_counts.beatsToWatch));
    report("throw latency under load", g_counts.latencyMs);
    if (spectators > 0)
        report("throw latency to spectators", g_counts.watchLatencyMs);
    std::printf("broker CPU %.1f %% of one core over the window; RSS %.1f MB idle, %.1f MB connected, %.1f MB busy "
                "(peak %.1f MB); the bench's own CPU %.1f %%\n",
                100 * (busy.cpuSeconds - connected.cpuSeconds) / windowS, idle.rssMb, connected.rssMb, busy.rssMb,
                busy.peakMb, 100 * ownCpu / windowS);
    // A lost message breaks the equality, and so does a repeated one, which QoS 1 permits. 100
    // throws sent need 300 heard, and 200 watched if each match has two spectators.
    const bool all = g_counts.throwsHeard == 3 * g_counts.throwsSent && g_counts.beatsHeard == 3 * g_counts.beatsSent
                     && g_counts.throwsWatched == g_counts.throwsToWatch && g_counts.beatsWatched == g_counts.beatsToWatch;
    return all ? 0 : 1;
}

} // namespace benchnet
