// Addresses as players type them: a host name or address, a port after a colon, IPv6 in brackets,
// and everything else refused.
#include "net/host_port.h"

#include <gtest/gtest.h>

// Rows typed without a port expect the 8883 passed in as the default, and a typed port must lie in
// 1 to 65535.
TEST(HostPort, ReadsTheHostAndPortAsTyped)
{
    struct Case {
        const char* typed;
        const char* host; // nullptr: refused
        int port;
    };
    // Unbracketed text that is an IPv6 address is all host, so ::1 keeps the default port and
    // brackets are needed to add one. Without a double colon it takes exactly eight groups: seven
    // or nine are refused.
    const Case cases[] = {
        {"broker.example.org", "broker.example.org", 8883},
        {" broker.example.org:18883 ", "broker.example.org", 18883},
        {"127.0.0.1", "127.0.0.1", 8883},
        {"127.0.0.1:47018", "127.0.0.1", 47018},
        {"localhost:1", "localhost", 1},
        {"my-box:65535", "my-box", 65535},
        {"[::1]:9000", "::1", 9000},
        {"[fe80::1:2]", "fe80::1:2", 8883},
        {"::1", "::1", 8883},
        {"2001:db8::7", "2001:db8::7", 8883},
        {"::ffff:192.0.2.1", "::ffff:192.0.2.1", 8883},
        {"1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8", 8883},
        {"127.0.0.1:47999:47018", nullptr, 0}, // two ports
        {"127.0.0.1:", nullptr, 0},
        {"127.0.0.1:0", nullptr, 0},
        {"127.0.0.1:65536", nullptr, 0},
        {"127.0.0.1:+80", nullptr, 0},
        {"127.0.0.1:8O", nullptr, 0},
        {":8883", nullptr, 0},
        {"", nullptr, 0},
        {"   ", nullptr, 0},
        {"broker example.org", nullptr, 0},
        {"broker..example.org", nullptr, 0},
        {"-broker.example.org", nullptr, 0},
        {"broker/example", nullptr, 0},
        {"[::1", nullptr, 0},
        {"[::1]x", nullptr, 0},
        {"[broker.example.org]:80", nullptr, 0},
        {"1:2:3:4:5:6:7", nullptr, 0},
        {"1:2:3:4:5:6:7:8:9", nullptr, 0},
        {"1::2::3", nullptr, 0},
        {"12345::1", nullptr, 0},
        {"ab\xc3\xa9.example.org", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<net::HostPort> at = net::parseHostPort(QString::fromUtf8(c.typed), 8883);
        // A mismatch ends the test here, which keeps a null host in the table from reaching the
        // comparison below.
        ASSERT_EQ(at.has_value(), c.host != nullptr);
        if (at) {
            EXPECT_EQ(at->host.toStdString(), c.host);
            EXPECT_EQ(at->port, c.port);
        }
    }
}

TEST(HostPort, WritesAnIPv6HostInBrackets)
{
    EXPECT_EQ(net::joinHostPort(QStringLiteral("broker.example.org"), 8883).toStdString(), "broker.example.org:8883");
    EXPECT_EQ(net::joinHostPort(QStringLiteral("::1"), 9000).toStdString(), "[::1]:9000");
    // The default of 1 differs from 80, so the port has to come from the text. Without the
    // brackets, fe80::1:80 would itself read as an address and the port would be lost in it.
    EXPECT_EQ(net::parseHostPort(net::joinHostPort(QStringLiteral("fe80::1"), 80), 1), (net::HostPort{"fe80::1", 80}));
}
