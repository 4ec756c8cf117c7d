// Reading a typed "host:port": the port split off at the last colon unless the colons are an IPv6
// address's, the host checked as a name or an address.
#include "net/host_port.h"

#include <QList>
#include <algorithm>

namespace net {

namespace {

constexpr qsizetype kMaxHostName = 253;
constexpr qsizetype kMaxLabel = 63;

bool isHostName(QStringView host)
{
    if (host.isEmpty() || host.size() > kMaxHostName)
        return false;
    for (const QStringView label : host.split(u'.')) {
        if (label.isEmpty() || label.size() > kMaxLabel || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        const bool plain = std::all_of(label.begin(), label.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
        });
        if (!plain)
            return false;
    }
    return true;
}

// Hex groups and colons (a dotted IPv4 tail allowed), with "::" at most once: the shape of an
// IPv6 address. The connection itself tells a wrong one.
bool isIPv6(QStringView text)
{
    if (text.count(u':') < 2 || text.size() > 45 || text.count(QStringLiteral("::")) > 1 || text.contains(QStringLiteral(":::")))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u':' || c == u'.';
    });
}

std::optional<quint16> portOf(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 5
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int port = digits.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

} // namespace

std::optional<HostPort> parseHostPort(QStringView typed, quint16 usualPort)
{
    const QStringView text = typed.trimmed();
    HostPort out{QString(), usualPort};
    QStringView host = text;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        const QStringView rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            const std::optional<quint16> port = portOf(rest.mid(1));
            if (!port)
                return std::nullopt;
            out.port = *port;
        }
        if (!isIPv6(host))
            return std::nullopt;
        out.host = host.toString();
        return out;
    }
    const qsizetype colons = text.count(u':');
    if (colons > 1) {
        // No brackets: only a bare IPv6 address has more than one colon.
        if (!isIPv6(text))
            return std::nullopt;
        out.host = text.toString();
        return out;
    }
    if (colons == 1) {
        const qsizetype colon = text.indexOf(u':');
        const std::optional<quint16> port = portOf(text.mid(colon + 1));
        if (!port)
            return std::nullopt;
        out.port = *port;
        host = text.left(colon);
    }
    if (!isHostName(host))
        return std::nullopt;
    out.host = host.toString();
    return out;
}

QString joinHostPort(const QString& host, quint16 port)
{
    const QString shown = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shown + QLatin1Char(':') + QString::number(port);
}

} // namespace net
