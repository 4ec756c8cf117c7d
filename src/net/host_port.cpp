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

bool isHexGroup(QStringView g)
{
    return !g.isEmpty() && g.size() <= 4 && std::all_of(g.begin(), g.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

bool isIPv4(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](QStringView p) {
        return !p.isEmpty() && p.size() <= 3 && std::all_of(p.begin(), p.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })
               && p.toInt() <= 255;
    });
}

// Eight hex groups of at most four digits, or fewer with one "::" standing for the rest; the last
// two may be a dotted IPv4 address.
bool isIPv6(QStringView text)
{
    const qsizetype gap = text.indexOf(QStringLiteral("::"));
    // The search goes on one character after the first gap, so ":::" counts as two gaps and is
    // refused.
    if (gap >= 0 && text.indexOf(QStringLiteral("::"), gap + 1) >= 0)
        return false;
    QList<QStringView> groups;
    for (const QStringView side : {gap < 0 ? text : text.left(gap), gap < 0 ? QStringView() : text.mid(gap + 2)})
        if (!side.isEmpty())
            groups += side.split(u':');
    int count = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const bool last = i + 1 == groups.size() && (gap < 0 || !text.endsWith(QStringLiteral("::")));
        if (last && isIPv4(groups[i]))
            count += 2;
        else if (isHexGroup(groups[i]))
            ++count;
        else
            return false;
    }
    return gap >= 0 ? count < 8 : count == 8;
}

std::optional<quint16> portOf(QStringView digits)
{
    // Five digits at most keep toInt far from overflow, and signs or blanks never reach it.
    // "00080" reads as 80; "0" and "65536" fail the range below.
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
    // Brackets take only IPv6. "[::1]:47999" has its "]" at 4, so the host is the three characters
    // from 1, "::1", and the rest, ":47999", gives the port. "[::1]" keeps usualPort; "[::1]:"
    // fails on its empty port.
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
    // A colon commits to a port, so "host:" gives nothing instead of usualPort. In ":47999" the
    // port is good, but the host is left empty and isHostName refuses it.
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
    // The brackets keep the port's colon apart from the address's own, so that parseHostPort can
    // read the result back: "::1" and 47999 give "[::1]:47999". The host must come without
    // brackets, as HostPort keeps it.
    const QString shown = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shown + QLatin1Char(':') + QString::number(port);
}

} // namespace net
