// An address as players type it: a host name or IP address with an optional port, "host:port",
// "[IPv6]:port" or a bare IPv6 address. Plain values: the windows check a typed address with it.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace net {

struct HostPort {
    QString host;  // a host name or an IP address (an IPv6 one without its brackets)
    quint16 port = 0;
    bool operator==(const HostPort&) const = default;
};

// The host and port of what was typed (blanks around it do not matter); the port is usualPort
// when none is typed. Nothing for an empty text, a port that is not 1 to 65535, more than one
// port ("127.0.0.1:47999:47018"), or a host name with characters no host name has.
std::optional<HostPort> parseHostPort(QStringView typed, quint16 usualPort);
// "host:port", an IPv6 host in brackets.
QString joinHostPort(const QString& host, quint16 port);

} // namespace net
