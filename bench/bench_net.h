// What the network benchmarks share: a broker of their own (scripts/broker.sh in a temporary
// folder), a throw as real ones look, percentiles and the table's lines.
#pragma once

#include "net/messages.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace benchnet {

inline qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A throw as a real one looks: the war projectile's flight with the timers' uneven rhythm.
inline net::Turn realisticTurn(int seat, std::uint64_t hash)
{
    net::Turn t;
    t.before = {{model::StepKind::Weapon, 2}};
    t.record.player = static_cast<std::int16_t>(seat);
    t.record.command = {model::Weapon::War, QStringLiteral("63"), QStringLiteral("71")};
    for (int i = 0; i < 60; ++i) {
        t.record.steps.push_back({model::StepKind::Flight});
        if (i % 2 == 1 || i % 7 == 0)
            t.record.steps.push_back({model::StepKind::Collision});
    }
    for (std::uint32_t p = 1; p <= 12; ++p)
        t.record.steps.push_back({model::StepKind::Flight, 0, p});
    t.record.steps.push_back({model::StepKind::Collision});
    t.record.ended = true;
    t.record.hash = hash;
    return t;
}

inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

inline void report(const char* what, const std::vector<double>& ms)
{
    std::printf("%-26s %7zu deliveries   p50 %7.3f ms   p95 %7.3f ms   p99 %7.3f ms   max %8.3f ms\n", what, ms.size(),
                percentile(ms, 0.5), percentile(ms, 0.95), percentile(ms, 0.99), percentile(ms, 1.0));
}

// A group's broker of the bench's own on 127.0.0.1; stopped with the object.
struct Broker {
    QTemporaryDir dir;
    quint16 port = 0;
    qint64 pid = 0;
    bool start()
    {
        const QStringList args{QStringLiteral("start"), QStringLiteral("--dir"), folder()};
        QProcess p;
        p.start(QStringLiteral(BRONTIX_SOURCE_DIR "/scripts/broker.sh"), args);
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s", p.readAllStandardError().constData());
            return false;
        }
        port = static_cast<quint16>(read(QStringLiteral("port")).toUInt());
        pid = read(QStringLiteral("pid")).toLongLong();
        return port != 0;
    }
    QString folder() const { return dir.path() + QStringLiteral("/b"); }
    QString ca() const { return folder() + QStringLiteral("/ca.crt"); }
    QString key() const { return QString::fromLatin1(read(QStringLiteral("group.key"))); }
    QByteArray read(const QString& name) const
    {
        QFile f(folder() + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    ~Broker()
    {
        if (port != 0)
            QProcess::execute(QStringLiteral(BRONTIX_SOURCE_DIR "/scripts/broker.sh"),
                              {QStringLiteral("stop"), QStringLiteral("--dir"), folder()});
    }
};

// One broker carrying matches of four raw clients each, and spectators besides (bench_net_load.cpp).
int load(int matches, int seconds, int throwMs, int spectators);

} // namespace benchnet
